#include <gtest/gtest.h>

#include <QScreen>

#include <QAction>
#include <QImage>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <functional>
#include <set>

#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"
#include "core/ticketoffice/FilePiramide.h"
#include "gui/app/Geometria.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "gui/ticketoffice/CedolinaConDisegno.h"
#include "support/EuroNumeriProva.h"
#include "support/FinestraProva.h"
#include "support/InVista.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/RisposteSalvare.h"
#include "support/TastiNonDiGioco.h"
#include "support/TestoIntero.h"

namespace {

template <class T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

QAction* Azione(QWidget* w, const char* chiave) { return Trova<QAction>(w, chiave); }

void ClicCella(QWidget* w, int k) { QTest::mouseClick(Trova(w, QString("LabNumeri_%1").arg(k)), Qt::LeftButton); }

void ClicNumero(QWidget* w, int n, Qt::MouseButton tasto = Qt::LeftButton) {
    auto* g = Trova<QTableWidget>(w, "MsCasuale");
    const QRect r = g->visualRect(g->model()->index((n - 1) / 10, (n - 1) % 10));
    QTest::mouseClick(g->viewport(), tasto, {}, r.center());
}

// Waits for the modal window `nome` to open and close while `azione` runs.
bool Aperta(const QString& nome, const std::function<void(QWidget*)>& dentro, const std::function<void()>& azione) {
    bool vista = false;
    QuandoAperta(nome, [&](QWidget* w) {
        vista = true;
        dentro(w);
    });
    azione();
    return vista;
}

const int Forma[] = {4, 5, 6, 13, 14, 15, 22, 23};
const int InGioco[] = {3, 9, 14, 20, 26, 33, 41};
constexpr int Fissa = 17;

// The store holds the design spread on the chosen numbers, each column sorted.
void ColonneDeiNumeriScelti(const Programma& p) {
    const std::set<int> scelti = {3, 9, 14, 17, 20, 26, 33, 41};
    ASSERT_EQ(p.Sistema.NumColonneInMemoria, 4);
    for (int32_t r = 1; r <= 4; ++r) {
        const uint8_t* c = p.Sistema.Colonne.Riga(r);
        EXPECT_TRUE(std::is_sorted(c, c + 5)) << r;
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(scelti.count(c[i])) << r;
        EXPECT_TRUE(std::find(c, c + 5, Fissa) != c + 5) << r;
    }
    const uint8_t* prima = p.Sistema.Colonne.Riga(1);
    EXPECT_EQ(std::vector<int>(prima, prima + 5), (std::vector<int>{3, 9, 14, 17, 20}));
}

}  // namespace

TEST(PiramideFinestra, DalMenuAlSalvataggioEAllaChiusura) {
    FinestraProva w(5000, 8);
    Programma& p = w.p;
    w.c.Scrivi("nebu/nomir.rid", "R5N08F0G35V01 2\r\nR5N07F1G45V01 4\r\nR4N07F1G34V01 3\r\n");
    w.f.Servizi.AvviaSviluppo();
    ASSERT_EQ(p.Sistema.NumColonneInMemoria, 56);
    const auto pronostico = p.Sistema.StatoNumeri;
    const std::vector<uint8_t> ultima(p.Sistema.Colonne.Riga(56), p.Sistema.Colonne.Riga(56) + 5);

    Piramide salvata;
    const bool aperta = Aperta("CedolinaConDisegno", [&](QWidget* m) {
        auto* f = qobject_cast<CedolinaConDisegno*>(m);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Ridotti a Piramide  -  Nome Sistema   = quv0.psc");
        const int stretta = f->width();
        Azione(f, "SelezionaNumeri")->trigger();
        EXPECT_TRUE(Trova(f, "Frame2")->isVisible());
        // The panel opens beside the coupon, the window widening for it, and hides none of it;
        // on a screen too narrow for both the window stays on it and its content scrolls.
        const QWidget* scorrevole = f->findChild<QWidget*>("ContenutoFinestra");
        const QWidget* tela = scorrevole ? scorrevole : f;
        const QRect pannello(Trova(f, "Frame2")->mapTo(tela, QPoint(0, 0)), Trova(f, "Frame2")->size());
        EXPECT_FALSE(pannello.intersects(QRect(Trova(f, "Cedola")->mapTo(tela, QPoint(0, 0)), Trova(f, "Cedola")->size())));
        EXPECT_LE(pannello.right(), tela->width() - 1);
        EXPECT_GT(tela->width(), stretta);
        EXPECT_TRUE(f->screen()->availableGeometry().contains(f->frameGeometry()));

        // No shape yet: the grid refuses the number.
        ClicNumero(f, 3);
        ASSERT_EQ(w.d.caselle.size(), 1u);
        EXPECT_EQ(w.d.caselle[0].Titolo, "Crea la Forma da voler giocare:");
        EXPECT_EQ(f->Stato().NumeriScelti[3], 0);

        for (int k : Forma) ClicCella(f, k);
        EXPECT_EQ(Trova<QLabel>(f, "LabNT")->text(), "N° 8");
        for (int n : InGioco) ClicNumero(f, n);
        ClicNumero(f, Fissa, Qt::RightButton);
        auto* inserisci = Trova<QPushButton>(f, "commInserisci");
        EXPECT_TRUE(inserisci->isEnabled());
        EXPECT_EQ(Trova<QLabel>(f, "LabNumeri_6")->text(), "14");
        EXPECT_EQ(Trova<QLabel>(f, "LabNumeri_13")->text(), "17");
        // Only the design with 7 numbers in play, one fixed and five a column.
        auto* elenco = Trova<QComboBox>(f, "CombRid");
        ASSERT_EQ(elenco->count(), 2);
        elenco->setCurrentIndex(1);
        emit elenco->activated(1);
        EXPECT_EQ(Trova<QLabel>(f, "LabCondizIns_2")->text(), "Colonne     = 4");
        // The coupon's texts stand clear: the design's description within its box (short of
        // "Convalida"), the bottom line under the name and the EuroNumeri.
        auto* descrizione = Trova<QLabel>(f, "LabCondizIns_0");
        EXPECT_LE(QFontMetrics(descrizione->font()).horizontalAdvance(descrizione->text()), descrizione->width());
        EXPECT_LE(descrizione->geometry().right(), Trova<QLabel>(f, "Label1_0")->geometry().left());
        for (const char* testo : {"LabCondizIns_3", "LabCondizIns_4"})
            EXPECT_LE(Trova<QLabel>(f, testo)->geometry().bottom(), Trova<QLabel>(f, "Image1_0")->geometry().top()) << testo;
        QTest::mouseClick(inserisci, Qt::LeftButton);
        for (const char* c : {"StampaSchedine", "StampaTabulato", "Spoglio", "StampaCedolina"})
            EXPECT_TRUE(Azione(f, c)->isEnabled()) << c;

        // The bet slips: slips only, the pyramid's name and shares, its description kept after.
        EXPECT_TRUE(Aperta("ImpostaStampa", [&](QWidget* s) {
            EXPECT_EQ(p.Stampa.SegnaleFinestre, "Piramide");
            EXPECT_EQ(p.Sistema.NomeSistema, "quv0");
            EXPECT_FALSE(Trova(s, "OpCedola_2")->isEnabled());
            s->close();
        }, [&] { Azione(f, "StampaSchedine")->trigger(); }));
        EXPECT_EQ(p.Stampa.SegnaleFinestre, "");
        EXPECT_EQ(p.Sistema.DescrizioneSistema, "Ridotto Gar.di 1   '4' con 5 N°");

        EXPECT_TRUE(Aperta("Frm_P2", [&](QWidget* t) {
            ColonneDeiNumeriScelti(p);
            EXPECT_EQ(p.Sistema.NomeSistema, "quv0");
            qobject_cast<QDialog*>(t)->reject();
        }, [&] { Azione(f, "StampaTabulato")->trigger(); }));
        EXPECT_TRUE(Aperta("spoglio", [&](QWidget* s) {
            ColonneDeiNumeriScelti(p);
            for (int i : {4, 7, 9}) EXPECT_FALSE(Trova(s, QString("SpoglioVai_%1").arg(i))->isVisible()) << i;
            EXPECT_TRUE(Trova(s, "SpoglioVai_5")->isVisible());
            s->close();
        }, [&] { Azione(f, "Spoglio")->trigger(); }));

        // A click in the grid: the design chosen again, a command asks for "Inserisci".
        ClicNumero(f, 41);
        ClicNumero(f, 41);
        elenco->setCurrentIndex(1);
        emit elenco->activated(1);
        EXPECT_TRUE(Azione(f, "StampaTabulato")->isEnabled());
        QTest::mouseClick(Trova<QPushButton>(f, "ComChiudi_0"), Qt::LeftButton);
        EXPECT_FALSE(Trova(f, "Frame2")->isVisible());
        EXPECT_EQ(f->width(), stretta);
        Azione(f, "StampaTabulato")->trigger();
        EXPECT_EQ(w.d.caselle.back().Titolo, "Pronostico Modificato:");
        EXPECT_TRUE(Trova(f, "Frame2")->isVisible());
        EXPECT_FALSE(Azione(f, "Spoglio")->isEnabled());
        QTest::mouseClick(inserisci, Qt::LeftButton);
        EXPECT_TRUE(Azione(f, "Spoglio")->isEnabled());

        // Saved under its name without a question, then a new board, then opened again.
        Trova<QLineEdit>(f, "TexScritta")->setText("Auguri, e vinci");
        QTest::keyClicks(Trova<QLineEdit>(f, "TexScritta"), "!");
        Azione(f, "Salva")->trigger();
        ASSERT_TRUE(std::filesystem::exists(w.c / "piramide/quv0.psc"));
        salvata = f->Stato();
        Azione(f, "Nuovo")->trigger();
        EXPECT_EQ(f->NomePiramide(), "quv1");
        EXPECT_EQ(ContaCaselle(f->Stato()), 0);
        EXPECT_TRUE(Aperta("CedolinaConDisApri", [&](QWidget* a) {
            EXPECT_EQ(Trova<QLineEdit>(a, "Text1")->text(), "quv0");
            QTest::mouseClick(Trova<QPushButton>(a, "CommApri"), Qt::LeftButton);
        }, [&] { Azione(f, "Apri")->trigger(); }));
        EXPECT_EQ(f->NomePiramide(), "quv0");
        for (int k = 1; k <= CellePiramide; ++k) {
            EXPECT_EQ(f->Stato().Celle[k].Stato, salvata.Celle[k].Stato) << k;
            EXPECT_EQ(f->Stato().Celle[k].Testo, salvata.Celle[k].Testo) << k;
            EXPECT_EQ(Trova<QLabel>(f, QString("LabNumeri_%1").arg(k))->text().toStdString(), salvata.Celle[k].Testo);
        }
        EXPECT_EQ(f->Stato().NumeriScelti, salvata.NumeriScelti);
        EXPECT_EQ(elenco->currentIndex(), 1);
        EXPECT_EQ(Trova<QLineEdit>(f, "TexScritta")->text(), "Auguri, e vinci!");
        EXPECT_FALSE(f->FormaModificata());

        // The coupon on the PDF printer, which becomes the listing printer too:
        // one page, and the cells outside the shape come back.
        auto* stampanti = Trova<QComboBox>(f, "Combo1");
        stampanti->setCurrentIndex(stampanti->findText("PDF"));
        emit stampanti->activated(stampanti->currentIndex());
        EXPECT_EQ(p.Impostazioni.StampanteTabulato, "PDF");
        const std::string pdf = (w.c / "cedola.pdf").string();
        StampaDallAnteprima(pdf);
        Azione(f, "StampaCedolina")->trigger();
        EXPECT_EQ(PaginePdf(pdf), 1);
        EXPECT_FALSE(Trova(f, "LabNumeri_1")->isHidden());
        EXPECT_FALSE(Trova(f, "ComSinDest_1")->isHidden());

        // Deleted from the open list with "Sì": the file goes, nothing is opened.
        w.d.risposte.push_back(RispostaSi);
        EXPECT_TRUE(Aperta("CedolinaConDisApri", [&](QWidget* a) {
            QTest::mouseClick(Trova<QPushButton>(a, "CommGestione"), Qt::LeftButton);
            EXPECT_EQ(w.d.caselle.back().Titolo, "Eliminare il sistema  = quv0");
            EXPECT_EQ(Trova<QLineEdit>(a, "Text1")->text(), "");
            QTest::mouseClick(Trova<QPushButton>(a, "ComChiudi"), Qt::LeftButton);
        }, [&] { Azione(f, "Apri")->trigger(); }));
        EXPECT_FALSE(std::filesystem::exists(w.c / "piramide/quv0.psc"));
        EXPECT_EQ(f->NomePiramide(), "quv0");

        Azione(f, "Chiudi")->trigger();
    }, [&] { w.f.Esegui("Ricevitori_3"); });
    ASSERT_TRUE(aperta);

    // The system the window found is back, columns included.
    EXPECT_EQ(p.Sistema.StatoNumeri, pronostico);
    ASSERT_EQ(p.Sistema.NumColonneInMemoria, 56);
    EXPECT_EQ(std::vector<uint8_t>(p.Sistema.Colonne.Riga(56), p.Sistema.Colonne.Riga(56) + 5), ultima);
}

// The "#" panel and the colours' open in view: on a screen too narrow for the
// window widened for them, its content scrolls to show the panel whole.
// Every chosen EuroNumero stands on the coupon, clear of the system's lines,
// and every figure whole in its box up to the dearest play: a design of the
// whole store of columns at the dearest column with all 66 pairs, in 1000 shares.
TEST(PiramideFinestra, OgniEuroNumeroEOgniImportoInteri) {
    for (const int scelti : {2, 7, 12}) {
        SCOPED_TRACE(std::to_string(scelti) + " EuroNumeri");
        FinestraProva w(5000, 8);
        Programma& p = w.p;
        w.c.Scrivi("nebu/nomir.rid", "R5N07F1G45V01 2118760\r\n");
        const std::string elenco = "Euronumeri" + ScegliPrimiEuroNumeri(p, scelti);
        p.Varie.CostoColonna = 599000;
        CedolinaConDisegno f(p, w.d, &w.f);
        f.show();
        Azione(&f, "SelezionaNumeri")->trigger();
        for (int k : Forma) ClicCella(&f, k);
        for (int n : InGioco) ClicNumero(&f, n);
        ClicNumero(&f, Fissa, Qt::RightButton);
        auto* ridotti = Trova<QComboBox>(&f, "CombRid");
        ASSERT_EQ(ridotti->count(), 2);
        ridotti->setCurrentIndex(1);
        emit ridotti->activated(1);
        Trova<QWidget>(&f, "Frame2")->hide();
        auto* euro = Trova<QLabel>(&f, "LabCondizIns_4");
        EXPECT_EQ(euro->text().toStdString(), elenco);
        EXPECT_GE(euro->font().pointSizeF(), 7);
        EXPECT_TRUE(TestoInteroNelRiquadro(euro));
        for (const int quote : {1, 1000}) {
            SCOPED_TRACE(quote);
            Trova<QScrollBar>(&f, "VScQuote")->setValue(quote);
            for (const char* nome : {"LabQSana", "LabCosto", "LabQuota2", "LabCondizIns_0", "LabCondizIns_2"})
                EXPECT_TRUE(TestoInteroNelRiquadro(Trova<QLabel>(&f, nome)));
        }
    }
}

// Each panel opens whole, the coupon whole beside it, on a small screen too
// (run on 1024 x 720 by ctest), where the window widened for the panel beside
// the side column scrolled sideways, the board's left out of view.
TEST(PiramideFinestra, IPannelliSiApronoInVista) {
    FinestraProva w(5000);
    const bool aperta = Aperta(
        "CedolinaConDisegno",
        [&](QWidget* f) {
            for (const auto& [chiave, nome] :
                 {std::pair{"SelezionaNumeri", "Frame2"}, std::pair{"CambiaColori", "Frame1"}}) {
                SCOPED_TRACE(chiave);
                Azione(f, chiave)->trigger();
                QWidget* pannello = Trova(f, nome);
                EXPECT_TRUE(QTest::qWaitFor([&] { return TuttoInVista(f, pannello); }))
                    << InVista(f, pannello).width() << " of " << pannello->width() << " px in view";
                EXPECT_TRUE(f->screen()->availableGeometry().contains(f->frameGeometry()));
                // The coupon, and its board, stay in view beside it: the window is not scrolled sideways.
                QWidget* cedola = Trova(f, "Cedola");
                EXPECT_TRUE(TuttoInVista(f, cedola)) << InVista(f, cedola).width() << " of " << cedola->width();
                EXPECT_FALSE(QRect(pannello->mapTo(f, QPoint(0, 0)), pannello->size())
                                 .intersects(QRect(cedola->mapTo(f, QPoint(0, 0)), cedola->size())));
                if (auto* scorre = f->findChild<QScrollArea*>("ScorrimentoFinestra")) {
                    EXPECT_EQ(scorre->horizontalScrollBar()->maximum(), 0);
                }
                // Over the side column, where it must, the panel stands above it.
                for (const QPoint dove : {QPoint(4, 30), QPoint(pannello->width() / 2, pannello->height() / 2)}) {
                    const QWidget* sopra = f->childAt(pannello->mapTo(f, dove));
                    EXPECT_TRUE(sopra == pannello || pannello->isAncestorOf(sopra));
                }
            }
            Azione(f, "Chiudi")->trigger();
        },
        [&] { w.f.Esegui("Ricevitori_3"); });
    EXPECT_TRUE(aperta);
}

TEST(PiramideFinestra, RidottoManomessoNonLasciaColonne) {
    FinestraProva w(5000);
    Programma& p = w.p;
    // A design file whose second row names four numbers only.
    w.c.Scrivi("nebu/nomir.rid", "R5N43F0G35V01 2\r\n");
    w.c.Scrivi("ridotti/R5N43F0G35V01.cna", "1 2 3 4 5\r\n1 2 3 4\r\n");
    CedolinaConDisegno f(p, w.d);
    for (int k = 1; k <= 43; ++k) f.CliccaCella(k);
    for (int n = 1; n <= 43; ++n) f.CliccaNumero(n);
    f.ScegliRidotto(1);
    f.Inserisci();
    w.d.risposte.push_back(RispostaNo);
    f.Comando("StampaTabulato");
    ASSERT_FALSE(w.d.chieste.empty());
    EXPECT_EQ(w.d.chieste.back().Titolo, "Ridotto manomesso:");
    EXPECT_FALSE(f.ColonneCaricate());
    EXPECT_FALSE(f.findChild<QAction*>("StampaTabulato")->isEnabled());
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
}

TEST(PiramideFinestra, ListaDiApertura) {
    FinestraProva w(5000);
    Programma& p = w.p;
    Piramide spostata;
    for (int k : {1, 2, 10, 11}) CliccaCellaPiramide(spostata, k);
    SpostaRigaPiramide(spostata, 2);
    spostata.NumeriScelti[7] = spostata.NumeriScelti[8] = 1;
    spostata.NumeriScelti[9] = 2;
    spostata.NumeriScelti[10] = 1;
    DisponiNumeri(spostata);
    SalvaPiramide(p.Cartella, "alfa", spostata);
    w.c.Scrivi("piramide/beta.psc", TestoFilePiramide(spostata).substr(0, 200));
    SalvaPiramide(p.Cartella, "gamma", Piramide{});

    CedolinaConDisegno f(p, w.d);
    const std::string nome = f.NomePiramide();
    // The preview of the first row: its second row moved left; a damaged file
    // is refused on opening and the window keeps what it shows.
    EXPECT_TRUE(Aperta("CedolinaConDisApri", [&](QWidget* a) {
        auto* cella1 = Trova<QLabel>(a, "LabNumeri_1");
        auto* cella10 = Trova<QLabel>(a, "LabNumeri_10");
        EXPECT_EQ(cella10->text(), "9");
        EXPECT_EQ(cella1->x() - cella10->x(), DaTwip(150));
        EXPECT_EQ(a->windowTitle(), "Apri Sistema   = alfa.psc");
        auto* g = Trova<QTableWidget>(a, "MSFGestioneS");
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->item(0, 2)->text(), "Numeri: 4   Fisse 1");
        QTest::keyClick(g, Qt::Key_Delete);  // any key opens the current row
    }, [&] { f.Comando("Apri"); }));
    EXPECT_EQ(f.NomePiramide(), "alfa");
    EXPECT_EQ(f.Stato().Celle[10].Testo, "9");

    EXPECT_TRUE(Aperta("CedolinaConDisApri", [&](QWidget* a) {
        auto* g = Trova<QTableWidget>(a, "MSFGestioneS");
        g->setCurrentCell(1, 1);
        QTest::mouseClick(Trova<QPushButton>(a, "CommApri"), Qt::LeftButton);
    }, [&] { f.Comando("Apri"); }));
    ASSERT_FALSE(w.d.chieste.empty());
    EXPECT_EQ(w.d.chieste.back().Titolo, "Sistema non leggibile:");
    EXPECT_EQ(f.NomePiramide(), "alfa");
    EXPECT_EQ(f.Stato().Celle[10].Testo, "9");

    // A delete that fails is told and keeps its row; "No" keeps everything;
    // "Annulla" after browsing opens nothing.
    EXPECT_TRUE(Aperta("CedolinaConDisApri", [&](QWidget* a) {
        auto* g = Trova<QTableWidget>(a, "MSFGestioneS");
        g->setCurrentCell(2, 1);
        std::filesystem::remove(w.c / "piramide/gamma.psc");
        std::filesystem::create_directories(w.c / "piramide/gamma.psc/dentro");
        w.d.risposte = {RispostaSi};
        QTest::mouseClick(Trova<QPushButton>(a, "CommGestione"), Qt::LeftButton);
        EXPECT_EQ(w.d.chieste.back().Titolo, "Errore:");
        EXPECT_EQ(g->rowCount(), 3);
        g->setCurrentCell(0, 1);
        w.d.risposte = {RispostaNo};
        QTest::mouseClick(Trova<QPushButton>(a, "CommGestione"), Qt::LeftButton);
        EXPECT_EQ(g->rowCount(), 3);
        EXPECT_TRUE(std::filesystem::exists(w.c / "piramide/alfa.psc"));
        QTest::mouseClick(Trova<QPushButton>(a, "ComChiudi"), Qt::LeftButton);
    }, [&] { f.Comando("Apri"); }));
    EXPECT_EQ(f.NomePiramide(), "alfa");
}

TEST(PiramideFinestra, SalvaColNomeEImmagineDellaCedola) {
    FinestraProva w(5000);
    Programma& p = w.p;
    SalvaPiramide(p.Cartella, "alfa", Piramide{});
    // A picture of 40 x 30 mm in the category of Cartella.txt.
    w.c.Scrivi("immagini/Cartella.txt", "Natale\\\r\n");
    QImage figura(qRound(30 * 96 / 25.4), qRound(40 * 96 / 25.4), QImage::Format_RGB32);
    figura.fill(Qt::red);
    std::filesystem::create_directories(w.c / "immagini/Natale");
    ASSERT_TRUE(figura.save(QString::fromStdString((w.c / "immagini/Natale/albero.bmp").string())));

    CedolinaConDisegno f(p, w.d);
    EXPECT_EQ(Trova<QComboBox>(&f, "List3")->currentText(), "Natale");
    EXPECT_EQ(Trova<QComboBox>(&f, "CombFoto")->count(), 1);
    auto* immagine = Trova<QLabel>(&f, "ImagCheVoglio");
    EXPECT_NEAR(immagine->height(), 58 * 96 / 25.4, 1);
    EXPECT_NEAR(immagine->width(), 43 * 96 / 25.4, 1);
    EXPECT_NEAR(immagine->x() + immagine->width() / 2.0, 155 * 96 / 25.4, 1);

    // Another category: the files of the one left are written.
    auto* categorie = Trova<QComboBox>(&f, "List3");
    categorie->setCurrentIndex(categorie->findText("Calcio"));
    emit categorie->activated(categorie->currentIndex());
    EXPECT_EQ(w.c.Leggi("immagini/Natale/cartpir.txt").substr(0, 8), " 0  0 \r\n");
    EXPECT_EQ(Trova<QComboBox>(&f, "CombFoto")->itemText(0), "0");

    // "Salva" asks nothing; save-as over an existing file asks, and "No" keeps the name.
    f.Comando("Salva");
    EXPECT_TRUE(w.d.chieste.empty());
    EXPECT_TRUE(std::filesystem::exists(w.c / "piramide/quv0.psc"));
    w.d.risposte = {RispostaNo};
    QuandoAperta("GestioneSalva", [](QWidget* g) {
        auto* nome = Trova<QLineEdit>(g, "TextNome");
        nome->clear();
        QTest::keyClicks(nome, "alfa");
        QTest::mouseClick(Trova<QPushButton>(g, "CommChiudi_0"), Qt::LeftButton);
    });
    f.Comando("SalvaColNome");
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Righe[2], "Sostituire il file?");
    EXPECT_EQ(f.NomePiramide(), "quv0");
    QuandoAperta("GestioneSalva", [](QWidget* g) {
        auto* nome = Trova<QLineEdit>(g, "TextNome");
        nome->clear();
        QTest::keyClicks(nome, "beta");
        QTest::mouseClick(Trova<QPushButton>(g, "CommChiudi_0"), Qt::LeftButton);
    });
    f.Comando("SalvaColNome");
    EXPECT_EQ(f.NomePiramide(), "beta");
    EXPECT_EQ(f.windowTitle(), "Ridotti a Piramide  -  Nome Sistema   = beta.psc");
    EXPECT_TRUE(std::filesystem::exists(w.c / "piramide/beta.psc"));
}

// A changed drawing is asked for before any way of closing drops it: "Sì"
// saves it under its name and closes, "No" closes without a file, "Annulla"
// and the closed box keep the window open with the drawing.
TEST(PiramideFinestra, IlDisegnoCambiatoVieneChiestoAllaChiusura) {
    struct Chiusura {
        const char* nome;
        std::function<void(CedolinaConDisegno&)> chiudi;
    };
    const Chiusura chiusure[] = {
        {"Escape", [](CedolinaConDisegno& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"Chiudi of the toolbar", [](CedolinaConDisegno& f) { Azione(&f, "Chiudi")->trigger(); }},
        {"Chiudi", [](CedolinaConDisegno& f) { QTest::mouseClick(Trova<QPushButton>(&f, "CommChiudi"), Qt::LeftButton); }},
    };
    for (const Chiusura& c : chiusure) {
        for (const RispostaSalvare& r : RisposteSalvare) {
            SCOPED_TRACE(std::string(c.nome) + ", " + r.nome);
            FinestraProva w(5000);
            std::filesystem::create_directories(w.c / "immagini/Varie");  // where "Chiudi" keeps the picture's choice
            CedolinaConDisegno f(w.p, w.d);
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            // Unchanged, it closes without a word.
            c.chiudi(f);
            EXPECT_TRUE(w.d.chieste.empty());
            EXPECT_FALSE(f.isVisible());

            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            for (int k : {4, 5, 6}) ClicCella(&f, k);
            w.d.risposte = r.risposte;
            c.chiudi(f);
            ASSERT_EQ(w.d.chieste.size(), 1u);
            EXPECT_EQ(w.d.chieste[0].Modo, ModoAvvisoSiNoAnnulla);
            EXPECT_EQ(w.d.chieste[0].Righe[2], "Salvare il disegno?  quv0.psc");
            EXPECT_EQ(f.isVisible(), !r.chiusa);
            EXPECT_EQ(std::filesystem::exists(w.c / "piramide/quv0.psc"), r.salvata);
            if (r.salvata) {
                Piramide letta;
                LeggiPiramide(w.c / "piramide/quv0.psc", letta);
                EXPECT_EQ(ContaCaselle(letta), 3);
            }
            if (!r.chiusa) {
                EXPECT_EQ(Trova<QLabel>(&f, "LabNT")->text(), "N° 3");
                EXPECT_TRUE(f.DisegnoCambiato());
                w.d.risposte = {RispostaNo};
                c.chiudi(f);
                EXPECT_FALSE(f.isVisible());
            }
        }
    }
}

// "Nuovo" and "Apri" drop the drawing too: they ask first, and "Annulla"
// keeps it; a saved drawing goes without a question.
TEST(PiramideFinestra, NuovoEApriChiedonoDelDisegnoCambiato) {
    FinestraProva w(5000);
    SalvaPiramide(w.p.Cartella, "alfa", Piramide{});
    CedolinaConDisegno f(w.p, w.d);
    for (int k : {4, 5, 6}) f.CliccaCella(k);
    f.Comando("Nuovo");  // the closed box
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(ContaCaselle(f.Stato()), 3);
    w.d.risposte = {RispostaAnnulla};
    QuandoAperta("CedolinaConDisApri", [](QWidget* a) {
        auto* nome = Trova<QLineEdit>(a, "Text1");
        nome->clear();
        QTest::keyClicks(nome, "alfa");
        QTest::mouseClick(Trova<QPushButton>(a, "CommApri"), Qt::LeftButton);
    });
    f.Comando("Apri");
    ASSERT_EQ(w.d.chieste.size(), 2u);
    EXPECT_EQ(ContaCaselle(f.Stato()), 3);
    EXPECT_EQ(f.NomePiramide(), "quv0");

    w.d.risposte = {RispostaSi};
    f.Comando("Nuovo");
    ASSERT_EQ(w.d.chieste.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(w.c / "piramide/quv0.psc"));
    EXPECT_EQ(ContaCaselle(f.Stato()), 0);
    EXPECT_EQ(f.NomePiramide(), "quv1");
    EXPECT_FALSE(f.DisegnoCambiato());
    f.CliccaCella(7);
    f.Comando("Salva");
    f.Comando("Nuovo");
    EXPECT_EQ(w.d.chieste.size(), 3u);
}

// The pyramid's number grid follows the one rule of the boards of the play:
// a chord, a function key, Return, Escape, Tab or a key that only moves
// chooses no number, and Return closes nothing (Escape asks for the drawing,
// and the closed box keeps the window); a plain Space still puts the current
// number in play.
TEST(PiramideFinestra, SoloUnTastoDiGiocoSceglieUnNumero) {
    FinestraProva w(5000);
    CedolinaConDisegno f(w.p, w.d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (int k : Forma) ClicCella(&f, k);
    Azione(&f, "SelezionaNumeri")->trigger();
    auto* g = Trova<QTableWidget>(&f, "MsCasuale");
    for (const auto* tasti : {&TastiNonDiGioco(), &TastiInvio()})
        for (const TastoNonDiGioco& k : *tasti) {
            SCOPED_TRACE(k.Nome);
            g->setFocus();
            g->setCurrentCell(0, 3);
            const auto prima = f.Stato().NumeriScelti;
            Premi(g, k);
            EXPECT_EQ(f.Stato().NumeriScelti, prima);
            EXPECT_TRUE(f.isVisible());
        }
    g->setCurrentCell(0, 3);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(f.Stato().NumeriScelti[4], 1);
    w.d.risposte = {RispostaNo};
    f.close();
}
