#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/crossword/CedolinaCruciverba.h"
#include "core/crossword/SpoglioCruciverba.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/ticketoffice/Immagini.h"
#include "gui/crossword/Cruciverba.h"
#include "gui/crossword/CruciverbaApri.h"
#include "gui/crossword/CruciverbaInformazioni.h"
#include "gui/crossword/CruciverbaSpoglio.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "support/EuroNumeriProva.h"
#include "support/FinestraProva.h"
#include "support/InVista.h"
#include "support/QuandoModale.h"
#include "support/StampaPdf.h"
#include "support/TastiNonDiGioco.h"
#include "support/TestoIntero.h"

namespace {

template <typename T> T* Trova(QWidget* w, const char* nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome;
    return t;
}

void Azione(QWidget* w, const char* nome) {
    QAction* a = w->findChild<QAction*>(nome);
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_TRUE(a->isEnabled()) << nome;
    a->trigger();
}

// Types `numero` into cell (r, c) of the editor's grid as a user does.
void Scrivi(QWidget* editore, int r, int c, int numero) {
    auto* g = Trova<QTableWidget>(editore, "MsCruc");
    g->item(r, c)->setText(QString::number(numero));
}

void Seleziona(QWidget* editore, std::initializer_list<std::pair<int, int>> celle) {
    auto* g = Trova<QTableWidget>(editore, "MsCruc");
    g->clearSelection();
    for (const auto& [r, c] : celle) g->item(r, c)->setSelected(true);
}

// A 5 x 5 schema "cinque" of the numbers 1..25, 1 fixed, the corner 5
// closed, with its main diagonals.
void SchemaCinque(StatoCruciverba& s) {
    NuovoSchema(s, 5, 5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) s.CaselleSchema[r][c] = static_cast<int16_t>(r * 5 + c + 1);
    s.CaselleSchema[0][0] += SchemaFisso;
    s.CaselleSchema[0][4] += SchemaChiuso;
    s.DiagonaliPrincipali = 1;
    s.NomeSchema = "cinque";
}

// The editor's "Cedolina" from the menu item, with `azione` run on the coupon
// window (which the action closes); true when the coupon opened.
bool ApriCedolina(FinestraProva& fp, const std::function<void(QWidget*)>& azione) {
    bool vista = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        QuandoAperta("CruciverbaInformazioni", [&](QWidget* ced) {
            vista = true;
            azione(ced);
        });
        Azione(w, "Informazioni");
        qobject_cast<QDialog*>(w)->reject();
    });
    fp.f.Esegui("Condizioni_5");
    return vista;
}

}  // namespace

TEST(CruciverbaFinestra, SchemaSviluppatoControllatoStampatoDalMenu) {
    FinestraProva fp(20000);
    Programma& p = fp.p;
    p.Sistema.SistemaModificato = false;
    p.Stampa.StampanteCorrente = "PDF";
    const StatoCruciverba& s = p.Cruciverba;

    // A 7 x 7 schema: numbers 1..49, two cells closed, two numbers fixed.
    bool aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        EXPECT_EQ(s.RigheGriglia, 7);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) Scrivi(w, r, c, r * 7 + c + 1);
        Seleziona(w, {{0, 6}, {6, 0}});
        Trova<QPushButton>(w, "ComCasella_1")->click();
        Seleziona(w, {{3, 3}, {2, 4}});
        Trova<QPushButton>(w, "ComCasella_0")->click();
        EXPECT_EQ(s.CaselleSchema[3][3], 125);
        EXPECT_EQ(s.CaselleSchema[0][6], 207);
        EXPECT_GT(s.ColonneSchema, 0);
        Azione(w, "Sviluppa");
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);
    EXPECT_FALSE(s.SchemaCambiato);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, s.ColonneSchema);
    int64_t somma = 0;
    for (const LineaGriglia& l : LineeGriglia(s))
        for (const SistemaLinea& sl : SistemiDellaLinea(s, l))
            somma += s.ColonneSistemaLinea[sl.Lunghezza()][CodiceGaranzia(s, sl.Tipo, sl.Lunghezza(), sl.Fisse)][sl.Fisse];
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, somma);
    EXPECT_EQ(p.Sistema.NomeSistema, "cruciverba");

    // The check with five marks, the prospect, the save under a name and the list.
    int righe = -1, pagine = -1;
    QString totale, costoQuote;
    p.Varie.CostoColonna = 10000;
    p.Varie.CoppieEuroNumeri = 1;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;  // a prospect is of a play
    p.Sistema.NumColonneRidotte = 7;
    aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        QuandoAperta("CruciverbaSpoglio", [&](QWidget* sp) {
            auto* finestra = qobject_cast<CruciverbaSpoglio*>(sp);
            for (int n : {1, 9, 17, 25, 40}) finestra->SegnaNumero(n);
            finestra->SegnaNumero(41);  // a sixth is refused
            EXPECT_EQ(p.NumeriVincenti[41], 0);
            Trova<QPushButton>(sp, "SpoglioVai_1")->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return finestra->StatoSpoglio().isEmpty(); }, 10000));
            righe = Trova<QTableWidget>(sp, "MSFPunT")->rowCount();
            totale = Trova<QTableWidget>(sp, "MSPunti")->item(0, 1)->text();
            Trova<QPushButton>(sp, "SpoglioVai_3")->click();
        });
        Azione(w, "CruciverbaSpoglio");
        QuandoAperta("frm_PrinterPreview", [&](QWidget* a) {
            pagine = Trova<QLineEdit>(a, "Text1")->text().toInt();
            qobject_cast<QDialog*>(a)->reject();
        });
        Azione(w, "AnteprimaProspetto");
        // "Quote" on the schema's own columns, whatever the system's count was.
        QuandoAperta("Quote", [&](QWidget* q) {
            costoQuote = Trova<QLabel>(q, "Labba_2")->text();
            qobject_cast<QDialog*>(q)->reject();
        });
        Azione(w, "Quote");
        EXPECT_EQ(p.Sistema.NumColonneRidotte, 7);
        QuandoAperta("GestioneSalva", [&](QWidget* g) {
            Trova<QLineEdit>(g, "TextNome")->setText("sette");
            Trova<QPushButton>(g, "CommChiudi_0")->click();
        });
        Azione(w, "SalvaConNome");
        qobject_cast<QDialog*>(w)->reject();
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);
    const ElencoLinee elenco = LeggiSistemiCruciverba(p.Cartella);
    EXPECT_EQ(righe, static_cast<int>(elenco.Testi.size()));
    EXPECT_GT(righe, 0);
    EXPECT_FALSE(totale.isEmpty());
    EXPECT_EQ(pagine, 1);
    EXPECT_EQ(s.NomeSchema, "sette");
    EXPECT_EQ(ElencaSchemi(p.Cartella), std::vector<std::string>{"sette"});
    CalcolaCostoSistema(p.Sistema, p.Varie, s.ColonneSchema);
    EXPECT_EQ(costoQuote.toStdString(), p.Sistema.CostoSistemaTesto);
    EXPECT_NE(s.ColonneSchema, 7);

    // The participants' sheets offer the saved schema.
    QStringList schede;
    QuandoAperta("DatiClienti", [&](QWidget* w) {
        auto* c = Trova<QComboBox>(w, "DataSchede");
        for (int i = 0; i < c->count(); ++i) schede << c->itemText(i);
        qobject_cast<QDialog*>(w)->reject();
    });
    fp.f.Esegui("Ricevitori_4");
    EXPECT_TRUE(schede.contains("sette.sck")) << schede.join(",").toStdString();
}

TEST(CruciverbaFinestra, SpoglioRifiutaUnElencoVecchioEApriSceglieLoSchema) {
    FinestraProva fp(2000);
    Programma& p = fp.p;
    // Columns in the store that no development of this schema wrote.
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 3;
    p.NumeriVincenti[1] = 1;
    {
        CruciverbaSpoglio finestra(p, fp.d, &fp.f);
        finestra.Comando(1);
        EXPECT_TRUE(finestra.StatoSpoglio().isEmpty());
        ASSERT_FALSE(fp.d.chieste.empty());
        EXPECT_EQ(fp.d.chieste.back().Titolo, "Spoglio Cruciverba:");
    }
    p.Cruciverba.NomeSchema = "uno";
    SalvaSchema(p.Cartella, p.Cruciverba);
    CruciverbaApri apri(p, fp.d, &fp.f);
    Trova<QPushButton>(&apri, "CommApri")->click();
    EXPECT_EQ(apri.Scelto(), "uno");
}

// The coupon from the editor's "Cedolina": the schema's texts, a colour chosen
// by a click and by the arrow keys, the diagonals' colour, the personal text,
// the print to PDF from the preview and "OK" keeping colours and texts; a
// second opening changed and closed by "Annulla" keeps nothing.
TEST(CruciverbaFinestra, CedolinaColoriStampaOkEAnnulla) {
    FinestraProva fp(20000);
    Programma& p = fp.p;
    namespace fs = std::filesystem;
    fs::copy(CartellaDatiInstallati() / "immagini/Natale", fp.c / "immagini/Natale", fs::copy_options::recursive);
    fp.c.Scrivi("immagini/Cartella.txt", "Natale\\\r\n");
    p.Sistema.SistemaModificato = false;
    p.Stampa.StampanteCorrente = "PDF";
    p.Sistema.StatoEuroNumeri.fill(0);
    p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[7] = 1;
    SchemaCinque(p.Cruciverba);

    // Developed first, then split in two shares.
    QuandoAperta("Cruciverba", [&](QWidget* w) { Azione(w, "Sviluppa"); });
    fp.f.Esegui("Condizioni_5");
    ASSERT_EQ(p.Sistema.NomeSistema, "cinque");
    p.Sistema.NumeroQuote = 2;

    const std::string pdf = (fp.c / "cedolina.pdf").string();
    ASSERT_TRUE(ApriCedolina(fp, [&](QWidget* ced) {
        EXPECT_EQ(ced->windowTitle(), "Cedolina Cruciverba:  cinque.sck");
        EXPECT_EQ(Trova<QLabel>(ced, "Label1_6")->text(), " 5  X  5");
        EXPECT_EQ(Trova<QLabel>(ced, "Label1_2")->text(), "Euronumeri = 3, 7,");
        EXPECT_EQ(Trova<QLabel>(ced, "Label1_21")->text(), "2");
        EXPECT_EQ(Trova<QLabel>(ced, "Label1_16")->text(), QString::number(p.Sistema.NumColonneInMemoria));
        EXPECT_EQ(Trova<QGroupBox>(ced, "Frame1")->title(), "Numeri in Gioco 24");
        EXPECT_EQ(Trova<QComboBox>(ced, "List3")->currentText(), "Natale");
        auto* numeri = Trova<QTableWidget>(ced, "MsCasuale");
        auto* schema = Trova<QTableWidget>(ced, "MsCruc");
        EXPECT_EQ(numeri->item(4, 9)->text(), "-");
        EXPECT_EQ(schema->item(0, 0)->text(), "1");
        EXPECT_EQ(schema->item(0, 4)->text(), "");

        // "Casella Numeri" red: a click two rows down, then the arrow key up.
        Trova<QPushButton>(ced, "ComChiudi_3")->click();
        EXPECT_TRUE(Trova<QGroupBox>(ced, "Frame7")->isVisible());
        Trova<QAbstractButton>(ced, "OptColora_1")->click();
        auto* palette = Trova<QTableWidget>(ced, "MSFlexColore");
        palette->setFocus();
        palette->setCurrentCell(2, 2);
        EXPECT_EQ(numeri->item(0, 0)->background().color(), QColor(0xFF, 0x80, 0x00));
        QTest::keyClick(palette, Qt::Key_Up);
        EXPECT_EQ(numeri->item(0, 0)->background().color(), QColor(255, 0, 0));
        EXPECT_EQ(numeri->item(4, 9)->background().color(), QColor(Qt::white));
        // "Diagonali:" green: the square schema's diagonals, its closed corner black.
        Trova<QAbstractButton>(ced, "OptColora_10")->click();
        palette->cellClicked(4, 2);
        EXPECT_EQ(schema->item(1, 1)->background().color(), QColor(0, 255, 0));
        EXPECT_EQ(schema->item(3, 1)->background().color(), QColor(0, 255, 0));
        EXPECT_EQ(schema->item(0, 1)->background().color(), QColor(Qt::white));
        EXPECT_EQ(schema->item(0, 4)->background().color(), QColor(1, 0, 0));
        Trova<QPushButton>(ced, "ComChiudi_2")->click();
        EXPECT_FALSE(Trova<QGroupBox>(ced, "Frame7")->isVisible());
        Trova<QLineEdit>(ced, "TexScritta")->setText("  Buone feste a tutti i giocatori del bar Sport  ");

        // The print: the preview, then the PDF; the controls come back.
        StampaDallAnteprima(pdf);
        Trova<QPushButton>(ced, "ComStampa")->click();
        EXPECT_TRUE(Trova<QPushButton>(ced, "ComChiudi_0")->isVisible());
        Trova<QPushButton>(ced, "ComChiudi_0")->click();
    }));
    EXPECT_EQ(PaginePdf(pdf), 1);
    {
        // The coupon alone, at its size from 2, 7 mm: no strip of the dialog's
        // grey beyond its right or bottom edge.
        const QImage pagina = PrimaPaginaPdf(pdf);
        ASSERT_FALSE(pagina.isNull());
        int destra = -1, basso = -1;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (qGray(pagina.pixel(x, y)) < 250) destra = std::max(destra, x), basso = std::max(basso, y);
        const double mm = 25.4 / 1440 * 10;  // page pixels a twip
        EXPECT_LE(destra, qRound((2 + 11160 * 25.4 / 1440) * 10 + 3)) << destra / 10.0;
        EXPECT_LE(basso, qRound((7 + 8085 * 25.4 / 1440) * 10 + 3)) << basso / 10.0;
        EXPECT_GT(destra, qRound(2 * 10 + 11000 * mm));
    }
    const ColoriCedolina colori = LeggiColoriCedolina(p.Cartella);
    EXPECT_EQ(colori[1], 255);
    EXPECT_EQ(colori[10], 0x00FF00);
    const std::string salvati = fp.c.Leggi(FileColoriCedolina);
    EXPECT_EQ(salvati, "0\r\n255\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 65280\r\n");
    FileImmagini immagini;
    LeggiFileImmagini(fp.c / "immagini/Natale/cartac.txt", immagini);
    EXPECT_EQ(immagini.Scritte[0], "Buone feste a tutti i giocatori del bar ");

    // Changed, then "Annulla": the files stay as they were.
    ASSERT_TRUE(ApriCedolina(fp, [&](QWidget* ced) {
        Trova<QAbstractButton>(ced, "OptColora_1")->click();
        Trova<QTableWidget>(ced, "MSFlexColore")->cellClicked(0, 4);
        Trova<QLineEdit>(ced, "TexScritta")->setText("Altro");
        Trova<QPushButton>(ced, "ComChiudi_1")->click();
    }));
    EXPECT_EQ(fp.c.Leggi(FileColoriCedolina), salvati);
    LeggiFileImmagini(fp.c / "immagini/Natale/cartac.txt", immagini);
    EXPECT_EQ(immagini.Scritte[0], "Buone feste a tutti i giocatori del bar ");

    // Destroyed while shown with the focus in the personal text: the focus
    // leaves after the window's own data is gone (a sanitizer build sees it).
    {
        CruciverbaInformazioni ced(p, fp.d, &fp.f);
        ced.show();
        ced.activateWindow();
        Trova<QLineEdit>(&ced, "TexScritta")->setFocus();
        QApplication::processEvents();
    }
    EXPECT_EQ(fp.c.Leggi(FileColoriCedolina), salvati);
}

// The shares chosen in the editor reach the coupon, though "Cedolina" first
// develops the schema into a new system; and every chosen EuroNumero and every
// figure stands whole in its box, up to the dearest play of the schema.
TEST(CruciverbaFinestra, CedolinaConLeQuoteOgniEuroNumeroEImportiInteri) {
    for (const int scelti : {2, 7, 12}) {
        for (const char* quote : {"1", "551", "9999"}) {
            SCOPED_TRACE(std::to_string(scelti) + " EuroNumeri, " + quote + " quote");
            FinestraProva fp(20000);
            Programma& p = fp.p;
            p.Sistema.SistemaModificato = false;
            const std::string elenco = ScegliPrimiEuroNumeri(p, scelti);
            p.Varie.CostoColonna = 599000;
            // A 7 x 7 schema of the numbers 1..49: over a million euros at that price.
            NuovoSchema(p.Cruciverba, 7, 7);
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 7; ++c) p.Cruciverba.CaselleSchema[r][c] = static_cast<int16_t>(r * 7 + c + 1);
            p.Cruciverba.NomeSchema = "sette";
            bool vista = false;
            QuandoAperta("Cruciverba", [&](QWidget* w) {
                QuandoAperta("Quote", [&](QWidget* q) {
                    Trova<QLineEdit>(q, "Quotes")->setText(quote);
                    Trova<QPushButton>(q, "CommQuote_0")->click();
                });
                Azione(w, "Quote");
                QuandoAperta("CruciverbaInformazioni", [&](QWidget* ced) {
                    vista = true;
                    EXPECT_EQ(Trova<QLabel>(ced, "Label1_21")->text().toStdString(), quote);
                    auto* euro = Trova<QLabel>(ced, "Label1_2");
                    EXPECT_EQ(euro->text().toStdString(), "Euronumeri =" + elenco);
                    EXPECT_GE(euro->font().pointSizeF(), 7);
                    if (scelti == 12 && std::string(quote) == "1") {
                        EXPECT_GE(Trova<QLabel>(ced, "Label1_22")->text().size(), 14);
                    }
                    for (const char* nome : {"Label1_2", "Label1_16", "Label1_19", "Label1_21", "Label1_22"})
                        EXPECT_TRUE(TestoInteroNelRiquadro(Trova<QLabel>(ced, nome)));
                    Trova<QPushButton>(ced, "ComChiudi_1")->click();
                });
                Azione(w, "Informazioni");
                qobject_cast<QDialog*>(w)->reject();
            });
            fp.f.Esegui("Condizioni_5");
            EXPECT_TRUE(vista);
            EXPECT_EQ(std::to_string(p.Sistema.NumeroQuote), quote);
        }
    }
}

// The crossword's shares are the crossword's: set from its editor (the bar
// and "OK") while a saved system is in use, they leave that system unmarked
// and its files as they were, so "Cedolina" develops the schema asking
// nothing, and the coupon and the system the schema becomes carry them.  Once
// the schema's columns are the system in use, its shares are that system's.
TEST(CruciverbaFinestra, LeQuoteDelloSchemaNonSonoDelSistemaInUso) {
    FinestraProva fp(20000, 7);
    Programma& p = fp.p;
    fp.f.Servizi.AvviaSviluppo();
    p.Varie.SalvaColonneConSistema = 1;
    p.Sistema.NomeSistema = "banco";
    ASSERT_TRUE(SalvaSistema(p).Riuscito);
    ASSERT_FALSE(p.Sistema.SistemaModificato);
    const std::string sse = fp.c.Leggi("quv/banco.sse"), cna = fp.c.Leggi("quv/banco.cna");
    const int32_t quoteBanco = p.Sistema.NumeroQuote;
    SchemaCinque(p.Cruciverba);
    auto dividi = [](QWidget* q, int barra, const char* scritte) {
        Trova<QScrollBar>(q, "HScrSequele2")->setValue(barra);
        Trova<QLineEdit>(q, "Quotes")->setText(scritte);
        Trova<QPushButton>(q, "CommQuote_0")->click();
    };
    QString quoteCedolina;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        QuandoAperta("Quote", [&](QWidget* q) { dividi(q, 2, "3"); });
        Azione(w, "Quote");
        EXPECT_FALSE(p.Sistema.SistemaModificato);
        EXPECT_EQ(p.Sistema.NumeroQuote, quoteBanco);
        QuandoAperta("CruciverbaInformazioni", [&](QWidget* ced) {
            quoteCedolina = Trova<QLabel>(ced, "Label1_21")->text();
            Trova<QPushButton>(ced, "ComChiudi_1")->click();
        });
        Azione(w, "Informazioni");
        qobject_cast<QDialog*>(w)->reject();
    });
    fp.f.Esegui("Condizioni_5");
    for (const Messaggio& m : fp.d.chieste) EXPECT_EQ(m.Righe[2].find("Salvare il sistema?"), std::string::npos);
    EXPECT_EQ(fp.c.Leggi("quv/banco.sse"), sse);
    EXPECT_EQ(fp.c.Leggi("quv/banco.cna"), cna);
    EXPECT_EQ(quoteCedolina, "3");
    EXPECT_EQ(p.Sistema.NomeSistema, "cinque");
    EXPECT_EQ(p.Sistema.NumeroQuote, 3);

    // The schema's columns in use: the editor's shares are the system's.
    p.Sistema.SistemaModificato = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        QuandoAperta("Quote", [&](QWidget* q) { dividi(q, 4, "5"); });
        Azione(w, "Quote");
        qobject_cast<QDialog*>(w)->reject();
    });
    fp.f.Esegui("Condizioni_5");
    EXPECT_EQ(p.Sistema.NumeroQuote, 5);
    EXPECT_TRUE(p.Sistema.SistemaModificato);
}

// With no EuroNumero chosen the coupon still opens ("Euronumeri =") but its
// print refuses as every print road does: no preview, nothing printed.
TEST(CruciverbaFinestra, CedolinaSenzaEuroNumeriNonSiStampa) {
    FinestraProva fp(20000);
    Programma& p = fp.p;
    p.Stampa.StampanteCorrente = "PDF";
    p.Sistema.StatoEuroNumeri.fill(0);
    SchemaCinque(p.Cruciverba);
    bool anteprima = false;
    QString euronumeri;
    std::vector<Messaggio> detti;
    ASSERT_TRUE(ApriCedolina(fp, [&](QWidget* ced) {
        euronumeri = Trova<QLabel>(ced, "Label1_2")->text();
        // A preview that opens is seen and closed (while the coupon lives).
        auto* sorveglia = new QTimer(ced);
        QObject::connect(sorveglia, &QTimer::timeout, ced, [&anteprima] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m->objectName() != "F_Anteprima") return;
            anteprima = true;
            m->close();
        });
        sorveglia->start(10);
        const size_t prima = fp.d.chieste.size();
        Trova<QPushButton>(ced, "ComStampa")->click();
        QApplication::processEvents();
        sorveglia->stop();
        detti.assign(fp.d.chieste.begin() + static_cast<std::ptrdiff_t>(prima), fp.d.chieste.end());
        EXPECT_TRUE(Trova<QPushButton>(ced, "ComStampa")->isVisible());
        Trova<QPushButton>(ced, "ComChiudi_1")->click();
    }));
    EXPECT_EQ(euronumeri, "Euronumeri =");
    EXPECT_FALSE(anteprima);
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_EQ(detti[0].Titolo, "Stampa:");
    EXPECT_EQ(detti[0].Righe[1], "scegliere almeno 2 EuroNumeri (ora 0)");
}

// With no category in use, a switch leaves the chosen category's file as it
// was and shows its texts; a start picture beyond the four pictures is drawn
// at random, and "OK" writes the one drawn.
TEST(CruciverbaFinestra, CedolinaCambioCategoriaSenzaCategoriaInUso) {
    FinestraProva fp(1000);
    Programma& p = fp.p;
    namespace fs = std::filesystem;
    fs::copy(CartellaDatiInstallati() / "immagini/Calcio", fp.c / "immagini/Calcio", fs::copy_options::recursive);
    fp.c.Scrivi(FileCartellaImmagini, "\r\n");  // an empty line: no category in use
    FileImmagini calcio;
    calcio.ImmagineScelta = 7;
    calcio.OpzioneDisegno = 1;
    calcio.Scritte[0] = "Forza ragazzi";
    ScriviFileImmagini(fp.c / "immagini/Calcio/cartac.txt", calcio);
    NuovoSchema(p.Cruciverba, 5, 5);

    CruciverbaInformazioni ced(p, fp.d, &fp.f);
    auto* categorie = Trova<QComboBox>(&ced, "List3");
    EXPECT_EQ(categorie->currentIndex(), -1);
    categorie->setCurrentIndex(0);
    categorie->activated(0);
    auto* foto = Trova<QComboBox>(&ced, "CombFoto");
    ASSERT_EQ(foto->count(), 4);
    const int scelta = foto->currentIndex();
    EXPECT_GE(scelta, 0);
    EXPECT_LT(scelta, 4);
    foto->setCurrentIndex(0);
    foto->activated(0);
    EXPECT_EQ(Trova<QLineEdit>(&ced, "TexScritta")->text(), "Forza ragazzi");
    Trova<QPushButton>(&ced, "ComChiudi_0")->click();
    FileImmagini letto;
    LeggiFileImmagini(fp.c / "immagini/Calcio/cartac.txt", letto);
    EXPECT_EQ(letto.ImmagineScelta, scelta);
    EXPECT_EQ(letto.OpzioneDisegno, 1);
    EXPECT_EQ(letto.Scritte[0].substr(0, 13), "Forza ragazzi");
    EXPECT_EQ(LeggiCartellaImmagini(p.Cartella), "Calcio");
}

// On a screen of 1024 x 720 the picture's choice ("0", the category,
// "Cambia Colori") stands whole in view and clear of the picture, its frame
// and the text block below, whatever picture shows.
TEST(CruciverbaInformazioni, SuUnoSchermoPiccoloLaSceltaDellImmagineStaLibera) {
    FinestraProva fp(1000);
    SchemaCinque(fp.p.Cruciverba);
    namespace fs = std::filesystem;
    fs::copy(CartellaDatiInstallati() / "immagini/Calcio", fp.c / "immagini/Calcio", fs::copy_options::recursive);
    ScriviCartellaImmagini(fp.p.Cartella, "Calcio");
    ASSERT_TRUE(ApriCedolina(fp, [&](QWidget* ced) {
        EXPECT_TRUE(ced->screen()->availableGeometry().contains(ced->frameGeometry()));
        auto* foto = Trova<QComboBox>(ced, "CombFoto");
        auto* immagine = Trova<QLabel>(ced, "ImagCheVoglio");
        EXPECT_EQ(foto->count(), 4);
        for (int i = 0; i < foto->count(); ++i) {
            SCOPED_TRACE(i);
            foto->setCurrentIndex(i);
            foto->activated(i);
            EXPECT_TRUE(immagine->isVisibleTo(ced));
            for (const char* nome : {"CombFoto", "List3", "ComChiudi_3"}) {
                SCOPED_TRACE(nome);
                auto* c = Trova<QWidget>(ced, nome);
                EXPECT_TRUE(TuttoInVista(ced, c));
                const QRect r(c->mapTo(ced, QPoint(0, 0)), c->size());
                for (const char* sotto : {"FramImmagine", "ImagCheVoglio", "Frame2"}) {
                    const QWidget* s = Trova<QWidget>(ced, sotto);
                    EXPECT_FALSE(r.intersects(QRect(s->mapTo(ced, QPoint(0, 0)), s->size()))) << sotto;
                }
            }
        }
        Trova<QPushButton>(ced, "ComChiudi_1")->click();
    }));
}

// A changed schema is asked for wherever it would be lost or left: the
// editor's Escape, "Nuovo", another schema, and the exit.  "Annulla" and the
// closed box keep it, "No" goes on without saving, "Sì" saves it first.
TEST(CruciverbaFinestra, LoSchemaCambiatoVieneChiesto) {
    FinestraProva fp(2000);
    Programma& p = fp.p;
    p.Sistema.SistemaModificato = false;
    const StatoCruciverba& s = p.Cruciverba;
    StatoCruciverba altro;
    NuovoSchema(altro, 5, 5);
    altro.NomeSchema = "altro";
    SalvaSchema(p.Cartella, altro);
    auto domande = [&] { return fp.d.chieste.size(); };

    bool aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        auto* editore = qobject_cast<QDialog*>(w);
        Scrivi(w, 0, 0, 7);
        // Escape: the closed box and "Annulla" keep the editor open with the schema.
        for (const std::deque<int>& r : {std::deque<int>{}, std::deque<int>{RispostaAnnulla}}) {
            fp.d.risposte = r;
            const size_t prima = domande();
            QTest::keyClick(w, Qt::Key_Escape);
            ASSERT_EQ(domande(), prima + 1);
            EXPECT_EQ(fp.d.chieste.back().Modo, ModoAvvisoSiNoAnnulla);
            EXPECT_EQ(fp.d.chieste.back().Righe[2], "Salvare lo schema?  ");
            EXPECT_TRUE(editore->isVisible());
        }
        // "Nuovo" and another schema: "Annulla" keeps the cells.
        fp.d.risposte = {RispostaAnnulla};
        Azione(w, "Nuovo");
        EXPECT_EQ(s.CaselleSchema[0][0], 7);
        fp.d.risposte = {RispostaAnnulla};
        QuandoAperta("CruciverbaApri", [](QWidget* a) { Trova<QPushButton>(a, "CommApri")->click(); });
        Azione(w, "Apri");
        EXPECT_EQ(s.CaselleSchema[0][0], 7);
        EXPECT_EQ(s.NomeSchema, "");
        // "Sì" on another schema: a name is asked, the schema saved, the other opened.
        fp.d.risposte = {RispostaSi};
        QuandoAperta("CruciverbaApri", [](QWidget* a) { Trova<QPushButton>(a, "CommApri")->click(); });
        QuandoAperta("GestioneSalva", [](QWidget* g) {
            Trova<QLineEdit>(g, "TextNome")->setText("mio");
            Trova<QPushButton>(g, "CommChiudi_0")->click();
        });
        const size_t prima = domande();
        Azione(w, "Apri");
        EXPECT_EQ(domande(), prima + 1);
        EXPECT_TRUE(std::filesystem::exists(PercorsoSchema(p.Cartella, "mio")));
        EXPECT_EQ(s.NomeSchema, "altro");
        // Unchanged since opened: Escape closes without a word.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(domande(), prima + 1);
        EXPECT_FALSE(editore->isVisible());
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);

    // Changed, then Escape with "No": the editor closes and the schema stays in
    // memory; the user said No, so the exit asks nothing more of it.
    aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        Scrivi(w, 1, 1, 9);
        fp.d.risposte = {RispostaNo};
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);
    EXPECT_EQ(s.CaselleSchema[1][1], 9);
    EXPECT_FALSE(s.SchemaDaSalvare);

    // Changed and developed (the development closes the editor): the exit asks.
    aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) Scrivi(w, r, c, r * 5 + c + 1);
        Azione(w, "Sviluppa");
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);
    EXPECT_TRUE(s.SchemaDaSalvare);
    p.Sistema.SistemaModificato = false;
    const size_t prima = domande();
    for (const std::deque<int>& r : {std::deque<int>{}, std::deque<int>{RispostaAnnulla}}) {
        fp.d.risposte = r;
        EXPECT_FALSE(fp.f.close());
    }
    EXPECT_EQ(domande(), prima + 2);
    EXPECT_EQ(fp.d.chieste.back().Righe[2], "Salvare lo schema?  altro.sck");
    fp.d.risposte = {RispostaSi};
    EXPECT_TRUE(fp.f.close());
    StatoCruciverba letto;
    ASSERT_FALSE(ApriSchema(p.Cartella, "altro", letto));
    EXPECT_EQ(letto.CaselleSchema[4][4], 25);
}

// The schema grid follows the one rule of the boards of the play: a chord, a
// function key, Return, Escape, Tab or a key that only moves writes no number
// in a cell and Return closes nothing (Escape asks for the changed schema, and
// the closed box keeps it); a digit typed still opens the cell, and Return
// writes it.
TEST(CruciverbaFinestra, SoloUnTastoDiGiocoScriveNelloSchema) {
    FinestraProva fp(2000);
    const StatoCruciverba& s = fp.p.Cruciverba;
    bool aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        Scrivi(w, 0, 0, 7);
        auto* g = Trova<QTableWidget>(w, "MsCruc");
        for (const auto* tasti : {&TastiNonDiGioco(), &TastiInvio()})
            for (const TastoNonDiGioco& k : *tasti) {
                SCOPED_TRACE(k.Nome);
                g->setFocus();
                g->setCurrentCell(1, 1);
                const auto prima = s.CaselleSchema;
                Premi(g, k);
                EXPECT_EQ(s.CaselleSchema, prima);
                EXPECT_TRUE(w->isVisible());
                for (const QLineEdit* casella : g->findChildren<QLineEdit*>())
                    EXPECT_FALSE(casella->isVisible());  // no cell opened
            }
        g->setFocus();
        g->setCurrentCell(1, 1);
        QTest::keyClick(g, Qt::Key_5);
        QLineEdit* casella = nullptr;
        for (QLineEdit* l : g->findChildren<QLineEdit*>())
            if (l->isVisible()) casella = l;
        ASSERT_NE(casella, nullptr);
        EXPECT_EQ(casella->text(), "5");
        QTest::keyClick(casella, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.CaselleSchema[1][1] == 5; }));  // the box closes after the key
        fp.d.risposte = {RispostaNo};
        qobject_cast<QDialog*>(w)->reject();
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);
}
