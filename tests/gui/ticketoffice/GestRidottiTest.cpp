#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/ticketoffice/RidottiImmediati.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/BancoRicevitoria.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/TastiNonDiGioco.h"

namespace {

template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

using Banco = BancoRicevitoria;

// Closes the window once it opens, again and again while it stays open (a
// chart asked to close during its run only stops it).
void ChiudiQuandoAperta(const QString& nome, bool& vista) {
    QuandoAperta(nome, [&vista](QWidget* w) {
        vista = true;
        auto* timer = new QTimer(w);
        QObject::connect(timer, &QTimer::timeout, w, [w] { qobject_cast<QDialog*>(w)->reject(); });
        timer->start(20);
    });
}

}  // namespace

// Every listing and analysis button opens its window over the design and the
// user's system comes back whole; a confirmed print appends the played record.
TEST(GestRidotti, FinestreDelRidottoEStampaRegistrata) {
    Banco t;
    bool aperta = false;
    QuandoAperta("GestRidotti", [&](QWidget* w) {
        aperta = true;
        EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Pronostico    12 + 0 Fisse");
        auto* elenco = Trova<QTableWidget>(w, "MSFGestioneS");
        ASSERT_GT(elenco->rowCount(), 2);
        EXPECT_EQ(elenco->item(0, 5)->text().left(7), "R5N12F0");
        EXPECT_EQ(t.p.Stampa.SegnaleFinestre, "N12F0");
        EXPECT_FALSE(Trova<QLabel>(w, "LabNumCol")->text().isEmpty());
        auto* statistiche = Trova<QTableWidget>(w, "MSFlexGrid2");
        EXPECT_EQ(statistiche->item(1, 0)->text(), "Uno");  // after the first separator
        // Every text whole in its column, and the widest share any record holds.
        const QFontMetrics fm(statistiche->font());
        for (int c = 0; c < 8; ++c) {
            int serve = c >= 1 && c != 6 ? fm.horizontalAdvance("100,000") : 0;
            for (int r = 0; r < statistiche->rowCount(); ++r)
                if (const QTableWidgetItem* it = statistiche->item(r, c)) serve = std::max(serve, fm.horizontalAdvance(it->text()));
            EXPECT_GE(statistiche->columnWidth(c), serve + 6) << c;
        }
        EXPECT_EQ(statistiche->horizontalScrollBar()->maximum(), 0);
        const char* finestre[] = {"Frm_P2", "Comfronto2", "Comfronto", "Confrontiamo", "Tortaa", "spoglio"};
        for (int i = 0; i < 6; ++i) {
            bool vista = false;
            ChiudiQuandoAperta(finestre[i], vista);
            Trova<QPushButton>(w, QString("ComTabulato_%1").arg(i))->click();
            EXPECT_TRUE(vista) << finestre[i];
            t.SistemaDiPrima();
        }
        // The print, confirmed: a played record of 7 + rows lines.
        t.p.Stampa.StampanteCorrente = t.p.Impostazioni.StampanteSchedine = "PDF";
        const std::string pdf = (t.c / "schedine.pdf").string();
        bool stampa = false;
        QuandoAperta("ImpostaStampa", [&](QWidget* s) {
            stampa = true;
            EXPECT_TRUE(std::filesystem::file_size(t.c / "giocate/cedolina.txt") > 0);
            if (auto* solo = s->findChild<QAbstractButton*>("OpCedola_0")) solo->click();
            t.d.risposte.push_back(RispostaSi);
            RispondiFile(pdf);
            Trova<QPushButton>(s, "PulsStampa_0")->click();
            Trova<QPushButton>(s, "PulsanteGiu_1")->click();
        });
        Trova<QPushButton>(w, "CommApri_1")->click();
        EXPECT_TRUE(stampa);
        t.SistemaDiPrima();
        std::string registro;
        ASSERT_TRUE(LeggiByteFile(t.c / "giocate/c123.cna", registro));
        const int righe = static_cast<int>(std::count(registro.begin(), registro.end(), '\n'));
        EXPECT_EQ(righe, 7 + elenco->item(0, 6)->text().trimmed().toInt());
        Trova<QPushButton>(w, "CommApri_2")->click();
    });
    t.f.Esegui("Ricevitori_0");
    EXPECT_TRUE(aperta);
    t.SistemaDiPrima();
    EXPECT_EQ(t.c.Leggi("giocate/cedolina.txt"), "");  // emptied at closing
    EXPECT_EQ(t.p.Stampa.SegnaleFinestre, "");
}

// With no EuroNumero chosen the print refuses as every print road does,
// before anything goes out: no slip window, no coupon text, no played record,
// and the user's system as it was.
TEST(GestRidotti, SenzaEuroNumeriLaStampaRifiuta) {
    Banco t;
    t.p.Sistema.StatoEuroNumeri.fill(0);
    t.p.Stampa.StampanteCorrente = t.p.Impostazioni.StampanteSchedine = "PDF";
    bool aperta = false, stampa = false;
    QuandoAperta("GestRidotti", [&](QWidget* w) {
        aperta = true;
        QuandoModale([&](QWidget* m) {
            if (m->objectName() != "ImpostaStampa") return;
            stampa = true;
            qobject_cast<QDialog*>(m)->reject();
        });
        Trova<QPushButton>(w, "CommApri_1")->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(stampa);
        EXPECT_EQ(t.c.Leggi("giocate/cedolina.txt"), "");
        t.SistemaDiPrima();
        Trova<QPushButton>(w, "CommApri_2")->click();
    });
    t.f.Esegui("Ricevitori_0");
    ASSERT_TRUE(aperta);
    ASSERT_EQ(t.d.chieste.size(), 1u);
    EXPECT_EQ(t.d.chieste[0].Titolo, "Stampa:");
    EXPECT_EQ(t.d.chieste[0].Righe[1], "scegliere almeno 2 EuroNumeri (ora 0)");
    EXPECT_FALSE(std::filesystem::exists(t.c / "giocate/c123.cna"));
}

// "&Adatta al pronostico" on the first design: the forecast window and the
// store show the design; the current system keeps its name.
TEST(GestRidotti, AdattaAlPronostico) {
    Banco t;
    int righe = 0;
    QuandoAperta("GestRidotti", [&](QWidget* w) {
        auto* elenco = Trova<QTableWidget>(w, "MSFGestioneS");
        righe = elenco->item(0, 6)->text().trimmed().toInt();
        Trova<QScrollBar>(w, "HScrQuoteS")->setValue(4);
        Trova<QPushButton>(w, "CommApri_0")->click();
    });
    t.f.Esegui("Ricevitori_0");
    const SistemaCorrente& s = t.p.Sistema;
    ASSERT_GT(righe, 0);
    EXPECT_EQ(s.NumColonneInMemoria, righe);
    EXPECT_EQ(s.NumColonneRidotte, righe);
    EXPECT_EQ(s.NumColonneCondizionate, 0);
    EXPECT_EQ(s.NomeSistema, "mio");
    EXPECT_EQ(s.NumeroQuote, 4);
    EXPECT_EQ(s.TipoOrtogonale, 0);
    EXPECT_TRUE(s.SistemaModificato);
    for (int r = 1; r <= righe; ++r)
        for (int k = 1; k <= 5; ++k) {
            EXPECT_GE(s.Colonne(r, k), 1);
            EXPECT_LE(s.Colonne(r, k), 12);
        }
    Pronostico* pr = TrovaPronostico(t.f);
    ASSERT_NE(pr, nullptr);
    EXPECT_EQ(pr->Contatore(3).trimmed().toInt(), righe);
    EXPECT_TRUE(t.f.VoceAbilitata("ColonneSistema_2"));
    EXPECT_TRUE(t.f.PulsanteBarra(20)->isEnabled());  // from the menu "Solo Calcolo" stays

    // From the forecast window's button 5 an adopted design also turns it off.
    QuandoAperta("GestRidotti", [&](QWidget* w) { Trova<QPushButton>(w, "CommApri_0")->click(); });
    Trova<QPushButton>(pr, "CalcSviluppo_5")->click();
    EXPECT_EQ(s.NumColonneInMemoria, righe);
    EXPECT_FALSE(t.f.PulsanteBarra(20)->isEnabled());
}

// The forecast grid's gestures, the random forecast and an incompatible design.
TEST(GestRidotti, PronosticoELista) {
    Banco t;
    QuandoAperta("GestRidotti", [&](QWidget* w) {
        auto* griglia = Trova<QTableWidget>(w, "MSFlexGrid3");
        auto* elenco = Trova<QTableWidget>(w, "MSFGestioneS");
        griglia->setFocus();
        griglia->setCurrentCell(1, 2);  // 13
        QTest::keyClick(griglia, Qt::Key_F);
        EXPECT_EQ(griglia->currentRow() * 10 + griglia->currentColumn() + 1, 14);
        EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Pronostico    12 + 1 Fisse");
        EXPECT_EQ(t.p.Stampa.SegnaleFinestre, "N12F1");
        const QRect cella = griglia->visualItemRect(griglia->item(0, 0));
        QTest::mouseClick(griglia->viewport(), Qt::RightButton, {}, cella.center());  // 1 in play: out
        EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Pronostico    11 + 1 Fisse");
        Trova<QPushButton>(w, "CommCanc")->click();
        // every name of the shipped names file, commands off
        EXPECT_EQ(elenco->rowCount(), static_cast<int>(LeggiNomiRidotti(t.c.Percorso()).size()));
        EXPECT_FALSE(Trova<QPushButton>(w, "CommApri_0")->isEnabled());
        auto* conta = Trova<QLineEdit>(w, "texNumComp");
        QTest::keyClicks(conta, "75");
        EXPECT_EQ(conta->text(), "50");
        conta->clear();
        QTest::keyClicks(conta, "8");
        Trova<QPushButton>(w, "commComputer")->click();
        EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Pronostico    8 + 0 Fisse");
        EXPECT_TRUE(Trova<QPushButton>(w, "CommApri_0")->isEnabled());
        // Sorting by "Costo": most columns first, then fewest.
        elenco->horizontalHeader()->sectionClicked(4);
        const int primo = elenco->item(0, 4)->text().trimmed().toInt();
        EXPECT_GE(primo, elenco->item(elenco->rowCount() - 1, 4)->text().trimmed().toInt());
        EXPECT_EQ(Trova<QLabel>(w, "LabNumCol")->text().trimmed().toInt(), primo);
        w->close();
    });
    t.f.Esegui("Ricevitori_0");
    t.SistemaDiPrima();
}

// The window's forecast board follows the one rule of the boards of the play:
// a chord, a function key, Escape, Tab or a key that only moves changes no
// number; a plain "F" still fixes the current one.
TEST(GestRidotti, SoloUnTastoDiGiocoCambiaIlPronostico) {
    Banco t;
    QuandoAperta("GestRidotti", [&](QWidget* w) {
        auto* griglia = Trova<QTableWidget>(w, "MSFlexGrid3");
        auto* titolo = Trova<QGroupBox>(w, "Frame1");
        const QString prima = titolo->title();
        for (const TastoNonDiGioco& k : TastiNonDiGioco()) {
            SCOPED_TRACE(k.Nome);
            if (!w->isVisible()) w->show();  // Escape closed it
            griglia->setFocus();
            griglia->setCurrentCell(1, 2);  // 13
            Premi(griglia, k);
            EXPECT_EQ(titolo->title(), prima);
        }
        griglia->setCurrentCell(1, 2);
        QTest::keyClick(griglia, Qt::Key_F);
        EXPECT_NE(titolo->title(), prima);
        w->close();
    });
    t.f.Esegui("Ricevitori_0");
    t.SistemaDiPrima();
}

// With a count typed for a random forecast, Return and Enter on the board move
// the cursor on as any other key there and draw no forecast; typed in the
// count's box they draw none either: no button of the window is the default.
TEST(GestRidotti, InvioSulPronosticoSpostaSoltanto) {
    Banco t;
    QuandoAperta("GestRidotti", [&](QWidget* w) {
        auto* griglia = Trova<QTableWidget>(w, "MSFlexGrid3");
        auto* titolo = Trova<QGroupBox>(w, "Frame1");
        auto* conta = Trova<QLineEdit>(w, "texNumComp");
        conta->setFocus();
        QTest::keyClicks(conta, "10");
        const QString prima = titolo->title();
        for (const TastoNonDiGioco& k : TastiInvio()) {
            SCOPED_TRACE(k.Nome);
            griglia->setFocus();
            griglia->setCurrentCell(1, 9);  // 20: on to 21
            Premi(griglia, k);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(titolo->title(), prima);
            EXPECT_EQ(griglia->currentRow(), 2);
            EXPECT_EQ(griglia->currentColumn(), 0);
            conta->setFocus();
            Premi(conta, k);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(titolo->title(), prima);
        }
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        w->close();
    });
    t.f.Esegui("Ricevitori_0");
    t.SistemaDiPrima();
}
