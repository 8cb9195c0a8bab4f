#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <filesystem>

#include "core/program/ProcedureSistema.h"
#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/printing/FileTaratura.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/program/Quintastella.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/GestionePanello.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/PannelloCreazone.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/ColonnePronostico.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/RisposteSalvare.h"
#include "support/StampaPdf.h"

namespace {

template <class T = QPushButton> T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

void Clic(QWidget* w, const QString& nome) { QTest::mouseClick(Trova(w, nome), Qt::LeftButton); }

void CopiaModello(const CartellaProva& c, const std::string& nome) {
    for (const char* estensione : {".txx", ".txr"})
        std::filesystem::copy_file(CartellaDatiInstallati() / "nebu" / (nome + estensione), c / ("nebu/" + nome + estensione));
}

// The main window over a folder with the slip model "FRANCIA" as model 1 and
// its calibration, the numbers 1..n in play with two EuroNumeri, developed.
struct SviluppoSulModelloUno {
    CartellaProva c;
    const bool modello = (CopiaModello(c, "FRANCIA"), true);
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    Quintastella f{p, d};
    explicit SviluppoSulModelloUno(int n) {
        EXPECT_TRUE(f.Avvia());
        f.show();
        p.Varie.ModelloSchedina = 1;
        ScegliModelloSchedina(p.Varie, p.Cartella);
        LeggiTaratura(p.Cartella, p.Varie.NomeTaratura, p.Impostazioni);
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
        EXPECT_TRUE(f.Servizi.AvviaSviluppo);
        if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    }
};

// Every column of the numbers 1..n in the store, as a development leaves them.
void Sviluppa(Programma& p, int n) {
    std::array<int32_t, 51> stato{};
    for (int k = 1; k <= n; ++k) stato[k] = NumeroInGioco;
    int32_t r = 0;
    for (const auto& colonna : ColonneIntegrali(stato)) std::copy(colonna.begin(), colonna.end(), p.Sistema.Colonne.Riga(++r));
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = r;
}

// The centre of a mark of model 1 (calibration after "Reset") in mm on the
// PDF printer: a slip unit is 1/100 mm from the corner of its printable area,
// 5 mm in from the sheet's edges.
QPointF CentroMarca(int pannello, int numero) {
    const int colonna = (numero - 1) / 10, riga = (numero - 1) % 10;
    const double x = 1100 + (pannello - 1) * (400 * 5 + 770) + colonna * 400 + 105;
    const double y = 3150 + riga * 389 + 105;
    return {5 + x / 100, 5 + y / 100};
}

// Width and height in mm of the dark run through a point of a page at 10 pixels a mm.
QSizeF MisuraMarca(const QImage& pagina, QPointF mm) {
    const int cx = qRound(mm.x() * 10), cy = qRound(mm.y() * 10);
    auto scuro = [&](int x, int y) { return qGray(pagina.pixel(x, y)) < 128; };
    int l = cx, r = cx, t = cy, b = cy;
    while (l > 0 && scuro(l - 1, cy)) --l;
    while (r + 1 < pagina.width() && scuro(r + 1, cy)) ++r;
    while (t > 0 && scuro(cx, t - 1)) --t;
    while (b + 1 < pagina.height() && scuro(cx, b + 1)) ++b;
    return {(r - l + 1) / 10.0, (b - t + 1) / 10.0};
}

}  // namespace

TEST(SchedineFinestre, F8PreviewAndPdfPrintOfTheSlipsOfTenNumbers) {
    SviluppoSulModelloUno t(10);
    CartellaProva& c = t.c;
    Programma& p = t.p;
    DomandeProva& d = t.d;
    Quintastella& f = t.f;
    ASSERT_EQ(p.Sistema.NumColonneInMemoria, 252);
    p.Stampa.StampanteCorrente = p.Impostazioni.StampanteSchedine = "PDF";
    p.Impostazioni.StampanteTabulato = "Tabulati";
    const std::string pdf = (c / "schedine.pdf").string();

    int pagineAnteprima = 0;
    std::string stampanteAnteprima;
    bool aperta = false;
    QuandoAperta("ImpostaStampa", [&](QWidget* w) {
        aperta = true;
        EXPECT_EQ(Trova<QLineEdit>(w, "Textboxx_6")->text(), " 51");
        EXPECT_EQ(Trova<QScrollBar>(w, "HScrollOrizz_6")->maximum(), 51);
        EXPECT_TRUE(Trova<QRadioButton>(w, "OpCedola_2")->isEnabled());  // the coupon data were written
        QuandoAperta("frm_PrinterPreview", [&](QWidget* anteprima) {
            pagineAnteprima = Trova<QLineEdit>(anteprima, "Text1")->text().toInt();
            stampanteAnteprima = p.Impostazioni.StampanteTabulato;  // what the preview prints on
            qobject_cast<QDialog*>(anteprima)->reject();
        });
        Clic(w, "PulsStampa_1");
        EXPECT_EQ(p.Impostazioni.StampanteTabulato, "Tabulati");
        d.risposte.push_back(RispostaSi);
        RispondiFile(pdf);
        Clic(w, "PulsStampa_0");
        Clic(w, "PulsanteGiu_1");
    });
    QTest::keyClick(TrovaPronostico(f), Qt::Key_F8);
    EXPECT_TRUE(aperta);
    EXPECT_EQ(pagineAnteprima, 51);
    EXPECT_EQ(stampanteAnteprima, "PDF");  // the slip printer
    ASSERT_FALSE(d.chieste.empty());
    EXPECT_EQ(d.chieste.back().Titolo, "Stampante in corso... PDF");
    EXPECT_EQ(p.Stampa.SegnaleFinestre, "Stampato");
    EXPECT_EQ(PaginePdf(pdf), 51);
    // Slip 1 holds 1 2 3 4 5, 1 2 3 4 6 ... 1 2 3 4 9 on its five panels.
    const QImage pagina = PrimaPaginaPdf(pdf);
    ASSERT_FALSE(pagina.isNull());
    auto scuro = [&](QPointF mm) { return qGray(pagina.pixel(qRound(mm.x() * 10), qRound(mm.y() * 10))) < 128; };
    for (int pannello = 1; pannello <= 5; ++pannello) {
        for (int n : {1, 2, 3, 4}) EXPECT_TRUE(scuro(CentroMarca(pannello, n))) << pannello << " " << n;
        EXPECT_TRUE(scuro(CentroMarca(pannello, 4 + pannello))) << pannello;
        EXPECT_FALSE(scuro(CentroMarca(pannello, 10))) << pannello;
    }
    // True to size: a mark of 210 x 210 units is 2.10 mm square.
    const QSizeF marca = MisuraMarca(pagina, CentroMarca(5, 1));
    EXPECT_NEAR(marca.width(), 2.1, 0.1);
    EXPECT_NEAR(marca.height(), 2.1, 0.1);
    // "Chiudi" kept the options.
    EXPECT_TRUE(std::filesystem::exists(c / "nebu/variestampa.txt"));
}

// A coupon that would give each share 0,00 (one column at 0,50 in 450
// shares) is asked for before the preview or the print: "No" opens nothing,
// "Sì" goes on.  The listing asks the same.
TEST(SchedineFinestre, UnaQuotaDaZeroCentesimiVieneChiestaPrimaDellaStampa) {
    SviluppoSulModelloUno t(5);
    Programma& p = t.p;
    DomandeProva& d = t.d;
    Quintastella& f = t.f;
    p.Varie.CostoColonna = 5000;
    ASSERT_EQ(p.Sistema.NumColonneInMemoria, 1);
    p.Sistema.NumeroQuote = 450;
    p.Stampa.StampanteCorrente = p.Impostazioni.StampanteSchedine = p.Impostazioni.StampanteTabulato = "PDF";
    const auto chiesta = [&d] {
        return !d.chieste.empty() &&
               d.chieste.back().Righe[0] == "Con 450 quote ogni quota costa meno di un centesimo:";
    };
    // Every preview and listing window that opens is counted and closed.
    int anteprime = 0, listati = 0;
    QTimer guardia;
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w || (w->objectName() != "frm_PrinterPreview" && w->objectName() != "StampaTab")) return;
        ++(w->objectName() == "StampaTab" ? listati : anteprime);
        w->reject();
    });
    guardia.start(10);
    bool aperta = false;
    QuandoAperta("ImpostaStampa", [&](QWidget* w) {
        aperta = true;
        Trova<QRadioButton>(w, "OpCedola_1")->click();
        d.risposte = {RispostaNo};
        Clic(w, "PulsStampa_1");
        EXPECT_TRUE(chiesta());
        EXPECT_EQ(anteprime, 0);
        d.chieste.clear();
        d.risposte = {RispostaSi};
        Clic(w, "PulsStampa_1");
        EXPECT_TRUE(chiesta());
        EXPECT_EQ(anteprime, 1);
        Clic(w, "PulsanteGiu_1");
    });
    f.Esegui("MenuStampa_2");
    EXPECT_TRUE(aperta);

    p.Sistema.NumColonneCondizionate = 1;
    d.chieste.clear();
    d.risposte = {RispostaNo};
    f.Esegui("MenuStampa_3");
    EXPECT_TRUE(chiesta());
    EXPECT_EQ(listati, 0);
}

TEST(SchedineFinestre, PrintWindowRefusalsModesAndRange) {
    CartellaProva c;
    Programma p(c.Percorso(), 300);
    p.Sistema.Colonne.Alloca(300);
    DomandeProva d;
    p.Varie.ModelloSchedina = 9;
    p.Varie.NomeTaratura = "PERSONAL1";
    {
        ImpostaStampa w(p, d);
        EXPECT_FALSE(w.Aperta());
        EXPECT_EQ(d.chieste.back().Titolo, "Colonne inesistenti:");
    }
    // The store full: further columns went to the overflow file.
    p.Sistema.NumColonneInMemoria = 300;
    p.Sistema.NumColonneFinali = 1287;
    {
        ImpostaStampa w(p, d);
        EXPECT_FALSE(w.Aperta());
        EXPECT_EQ(d.chieste.back().Righe[1], "Troppe colonne!");
    }
    Sviluppa(p, 8);  // 56 columns on 3 x 2 panels: 10 slips
    p.Impostazioni.PannelliOrizzontali = 3;
    p.Impostazioni.PannelliVerticali = 2;
    c.Scrivi("nebu/variestampa.txt", " 1  2  0  1 \r\n");
    // A calibrated model, so that the preview opens.
    ScriviValoriTaratura(c.Percorso(), "PERSONAL1", {}, p.Impostazioni);
    ScriviFormaTaratura(c.Percorso(), "PERSONAL1", {});
    {
        ImpostaStampa w(p, d);
        ASSERT_TRUE(w.Aperta());
        EXPECT_EQ(w.Conteggio().NumeroSchedine, 10);
        EXPECT_EQ(Trova<QLabel>(&w, "LabConteggio")->text(), "Colonne: 56\nSchedine: 10 (6 colonne a schedina)");
        // A saved "Con Disegno" without coupon data comes up as "Con Cedolina".
        EXPECT_EQ(w.ModoStampa(), 1);
        EXPECT_FALSE(Trova<QRadioButton>(&w, "OpCedola_2")->isEnabled());
        EXPECT_FALSE(Trova(&w, "PulsanteGiu_4")->isHidden());
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto* dal = Trova<QScrollBar>(&w, "HScrollOrizz_5");
        auto* al = Trova<QScrollBar>(&w, "HScrollOrizz_6");
        al->setFocus();
        al->setValue(4);
        dal->setValue(7);
        dal->setFocus();  // leaving "al" brings the first slip down to it
        EXPECT_EQ(dal->value(), 4);
        EXPECT_EQ(Trova<QLineEdit>(&w, "Textboxx_5")->text(), " 4");
        dal->setValue(6);
        al->setFocus();  // leaving "Stampa dal" raises the last slip to it
        EXPECT_EQ(al->value(), 6);
        // The range typed in its boxes, as a user types: Enter sets a slip
        // number typed (a number outside 1..10 gives way to the bar's value),
        // letters do not type.
        struct Battuta {
            const char* casella;
            const char* tasti;
            int dal, al;
        };
        const Battuta battute[] = {
            {"Textboxx_5", "2", 2, 6}, {"Textboxx_6", "3", 2, 3}, {"Textboxx_5", "0", 2, 3},
            {"Textboxx_6", "11", 2, 3}, {"Textboxx_6", "1x0", 2, 10}, {"Textboxx_5", "5", 5, 10},
            {"Textboxx_6", "4", 4, 4}, {"Textboxx_5", "2", 2, 4},
        };
        for (const Battuta& b : battute) {
            auto* casella = Trova<QLineEdit>(&w, b.casella);
            casella->setFocus();
            casella->selectAll();
            QTest::keyClicks(casella, b.tasti);
            QTest::keyClick(casella, Qt::Key_Return);
            EXPECT_TRUE(w.isVisible());  // Enter starts nothing
            EXPECT_EQ(dal->value(), b.dal) << b.casella << " " << b.tasti;
            EXPECT_EQ(al->value(), b.al) << b.casella << " " << b.tasti;
            EXPECT_EQ(Trova<QLineEdit>(&w, "Textboxx_5")->text(), " " + QString::number(b.dal));
            EXPECT_EQ(Trova<QLineEdit>(&w, "Textboxx_6")->text(), " " + QString::number(b.al));
        }
        // The preview takes the range the boxes show, even one typed and not left.
        auto* ultimo = Trova<QLineEdit>(&w, "Textboxx_6");
        ultimo->selectAll();
        QTest::keyClicks(ultimo, "3");
        int pagine = 0;
        QuandoAperta("frm_PrinterPreview", [&](QWidget* a) {
            pagine = Trova<QLineEdit>(a, "Text1")->text().toInt();
            qobject_cast<QDialog*>(a)->reject();
        });
        Clic(&w, "PulsStampa_1");
        EXPECT_EQ(pagine, 2);  // slips 2 and 3
        w.close();  // the close box keeps the saved options
    }
    EXPECT_EQ(c.Leggi("nebu/variestampa.txt"), " 1  2  0  1 \r\n");
    p.Stampa.SegnaleFinestre = "Piramide";
    p.Impostazioni.PannelliOrizzontali = p.Impostazioni.PannelliVerticali = 1;
    ScriviValoriTaratura(c.Percorso(), "PERSONAL1", {}, p.Impostazioni);
    {
        ImpostaStampa w(p, d);
        EXPECT_EQ(Trova<QLabel>(&w, "LabConteggio")->text(), "Colonne: 56\nSchedine: 56 (1 colonna a schedina)");
        EXPECT_EQ(w.ModoStampa(), 0);
        EXPECT_FALSE(Trova<QRadioButton>(&w, "OpCedola_2")->isEnabled());
    }
}

TEST(SchedineFinestre, CalibrationEditorResetSaveReopenTestSlipAndUnsavedClose) {
    CartellaProva c;
    Programma p(c.Percorso(), 10);
    DomandeProva d;
    p.Varie.ModelloSchedina = 1;
    p.Varie.NomeTaratura = "FRANCIA";
    p.Stampa.StampanteCorrente = p.Impostazioni.StampanteSchedine = "PDF";
    c.Scrivi("nebu/variestampa.txt", " 1  2  1  3 \r\n");
    {
        PannelloCreazone w(p, d);
        EXPECT_EQ(w.windowTitle(), "Taratura Stampa  -  Nome taratura = FRANCIA");
        // No calibration yet: the range checks give the defaults.
        EXPECT_EQ(Trova<QLabel>(&w, "LabFinestre_3")->text(), "30");
        w.show();
        Clic(&w, "CommOkAnn_2");
        EXPECT_TRUE(Trova<QWidget>(&w, "Frame2")->isVisible());
        Clic(&w, "CommOkAnn_3");
        EXPECT_EQ(Trova<QLabel>(&w, "LabFinestre_2")->text(), "3150");
        Clic(&w, "ComPosStampa_4");  // 10 to the right
        EXPECT_EQ(Trova<QLabel>(&w, "LabFinestre_1")->text(), "1110");
        Clic(&w, "ComPosStampa_3");
        Clic(&w, "CommOkAnn_2");
        // Numbers down five columns of ten: block rows 11-16 of the first five columns.
        Trova<QRadioButton>(&w, "OptVerOri_1")->click();
        Trova<QRadioButton>(&w, "OptScrittaN_1")->click();
        auto* griglia = Trova<QTableWidget>(&w, "MSFlStampa");
        for (int colonna = 0; colonna < 5; ++colonna)
            for (int riga = 10; riga < 16; ++riga)
                QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {},
                                  griglia->visualRect(griglia->model()->index(riga, colonna)).center());
        auto* combo = Trova<QComboBox>(&w, "CombNumeri");
        combo->setCurrentIndex(49);
        emit combo->activated(49);
        EXPECT_EQ(griglia->item(9, 0)->text(), "10");
        EXPECT_EQ(griglia->item(0, 1)->text(), "11");
        Clic(&w, "TastiColViveo_1");
        EXPECT_FALSE(w.Modificata());
        // The test slip: every number of the five panels, preview of one page.
        int pagine = 0;
        std::string stampante;
        p.Impostazioni.StampanteTabulato = "Tabulati";
        QuandoAperta("frm_PrinterPreview", [&](QWidget* a) {
            pagine = Trova<QLineEdit>(a, "Text1")->text().toInt();
            stampante = p.Impostazioni.StampanteTabulato;  // what the preview prints on: the slip printer
            qobject_cast<QDialog*>(a)->reject();
        });
        Clic(&w, "CommOkAnn_5");
        EXPECT_EQ(pagine, 1);
        EXPECT_EQ(stampante, "PDF");
        EXPECT_EQ(p.Impostazioni.StampanteTabulato, "Tabulati");
        Clic(&w, "CommOkAnn_1");  // nothing pending: closes without asking
        EXPECT_TRUE(d.chieste.empty());
    }
    const std::string txx = c.Leggi("nebu/FRANCIA.txx");
    EXPECT_EQ(txx.substr(0, txx.find('\n') + 1), " 3150  1100  400  389  210  1000  1  210 \r\n");
    EXPECT_EQ(c.Leggi("nebu/variestampa.txt").substr(0, 14), " 1  2  1  3 \r\n");  // item 3 as it was read
    // Saved as the shipped layout of model 1 is.
    std::string spedito;
    ASSERT_TRUE(LeggiByteFile(CartellaDatiInstallati() / "nebu/FRANCIA.txr", spedito));
    EXPECT_EQ(c.Leggi("nebu/FRANCIA.txr"), spedito);
    ScegliModelloSchedina(p.Varie, p.Cartella);
    EXPECT_EQ(p.Varie.ColonnePannello, 5);
    EXPECT_EQ(p.Varie.RighePannello, 10);

    // Reopened: the saved values; a change closed with "No" leaves the program's panels as saved.
    p.Impostazioni.PannelliOrizzontali = 5;
    {
        PannelloCreazone w(p, d);
        EXPECT_EQ(Trova<QLabel>(&w, "LabFinestre_1")->text(), "1100");
        EXPECT_EQ(Trova<QTableWidget>(&w, "MSFlStampa")->item(0, 1)->text(), "11");
        Trova<QRadioButton>(&w, "OptPannelli_2")->click();
        EXPECT_EQ(p.Impostazioni.PannelliOrizzontali, 2);
        d.risposte = {RispostaAnnulla};
        Clic(&w, "CommOkAnn_1");
        EXPECT_EQ(d.chieste.back().Righe[2], "Salvare la Taratura?  FRANCIA");
        EXPECT_EQ(w.result(), 0);
        d.risposte = {RispostaNo};
        w.show();
        Clic(&w, "CommOkAnn_1");
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(p.Impostazioni.PannelliOrizzontali, 5);

    // A file that cannot be written is told and the window stays open.
    std::filesystem::remove(c / "nebu/FRANCIA.txr");
    std::filesystem::create_directories(c / "nebu/FRANCIA.txr");
    {
        PannelloCreazone w(p, d);
        w.show();
        Trova<QRadioButton>(&w, "OptPannelli_3")->click();
        d.risposte = {RispostaSi};
        Clic(&w, "CommOkAnn_1");
        EXPECT_EQ(d.chieste.back().Titolo, "Errore:");
        EXPECT_TRUE(w.isVisible());
        w.reject();
    }
}

// A moved position or a blocked cell is asked for at every way out, not only
// at "OK": "Sì" saves the calibration, "No" closes and leaves its files as
// they were, "Annulla" and the closed box keep the window open with the
// change.  A window left as it was opened closes without a word.
TEST(SchedineFinestre, CalibrationChangedIsAskedForAtEveryClosing) {
    struct Chiusura {
        const char* nome;
        std::function<void(PannelloCreazone&)> chiudi;
    };
    const Chiusura chiusure[] = {
        {"Escape", [](PannelloCreazone& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](PannelloCreazone& w) { w.close(); }},
        {"Annulla", [](PannelloCreazone& w) { Clic(&w, "CommOkAnn_0"); }},
    };
    // A change, and what the saved calibration files hold of it.
    struct Modifica {
        const char* nome;
        std::function<void(PannelloCreazone&)> fai;
        std::function<bool(const CartellaProva&)> salvata;
    };
    const Modifica modifiche[] = {
        {"position",
         [](PannelloCreazone& w) {
             Clic(&w, "CommOkAnn_2");
             Clic(&w, "ComPosStampa_4");  // 10 to the right
         },
         [](const CartellaProva& c) {
             ValoriTaratura v;
             ImpostazioniShell pannelli;
             return LeggiValoriTaratura(c.Percorso(), "PERSONAL1", v, pannelli).empty() && v.PosizioneStampaX == 1010;
         }},
        {"cell",
         [](PannelloCreazone& w) {
             auto* griglia = Trova<QTableWidget>(&w, "MSFlStampa");
             QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {},
                               griglia->visualRect(griglia->model()->index(0, 0)).center());
         },
         [](const CartellaProva& c) {
             FormaTaratura f;
             return LeggiStatoCaselle(c.Percorso(), "PERSONAL1", f).empty() && f.StatoCaselle[0][0] == CasellaBloccata;
         }},
    };
    for (const Modifica& m : modifiche)
        for (const Chiusura& k : chiusure)
            for (const RispostaSalvare& r : RisposteSalvare) {
                SCOPED_TRACE(std::string(m.nome) + ", " + k.nome + ", " + r.nome);
                CartellaProva c;
                Programma p(c.Percorso(), 10);
                DomandeProva d;
                p.Varie.ModelloSchedina = 9;
                p.Varie.NomeTaratura = "PERSONAL1";
                ImpostazioniShell pannelli;
                pannelli.PannelliOrizzontali = 3;
                pannelli.PannelliVerticali = 2;
                pannelli.DistanzaPannelliOrizzontale = 300;
                pannelli.DistanzaPannelliVerticale = 300;
                ScriviValoriTaratura(c.Percorso(), "PERSONAL1", {3000, 1000, 400, 389, 210, 1000, 1, 210}, pannelli);
                const std::string txx = c.Leggi("nebu/PERSONAL1.txx");
                PannelloCreazone w(p, d);
                w.show();
                k.chiudi(w);
                EXPECT_TRUE(d.chieste.empty());
                EXPECT_FALSE(w.isVisible());

                w.show();
                m.fai(w);
                d.risposte = r.risposte;
                k.chiudi(w);
                ASSERT_EQ(d.chieste.size(), 1u);
                EXPECT_EQ(d.chieste[0].Modo, ModoAvvisoSiNoAnnulla);
                EXPECT_EQ(d.chieste[0].Righe[2], "Salvare la Taratura?  PERSONAL1");
                EXPECT_EQ(w.isVisible(), !r.chiusa);
                if (r.salvata) {
                    EXPECT_TRUE(m.salvata(c));
                } else {
                    EXPECT_EQ(c.Leggi("nebu/PERSONAL1.txx"), txx);
                    EXPECT_FALSE(std::filesystem::exists(c / "nebu/PERSONAL1.txr"));
                }
                if (!r.chiusa) {
                    // Still there to save: "Sì" now writes it.
                    EXPECT_TRUE(w.Modificata());
                    d.risposte = {RispostaSi};
                    k.chiudi(w);
                    EXPECT_FALSE(w.isVisible());
                    EXPECT_TRUE(m.salvata(c));
                }
            }
}

TEST(SchedineFinestre, CalibrationArrowsMoveByTheirStepWithoutTheLoadChecks) {
    CartellaProva c;
    Programma p(c.Percorso(), 10);
    DomandeProva d;
    p.Varie.ModelloSchedina = 9;
    p.Varie.NomeTaratura = "PERSONAL1";
    // Values at the edges of the load's ranges: position -995, numbers 4000 across, mark 1 high, panels 5000 down.
    ValoriTaratura v{-995, 0, 4000, 400, 1, 1000, 1, 210};
    ImpostazioniShell pannelli;
    pannelli.PannelliOrizzontali = 3;
    pannelli.PannelliVerticali = 2;
    pannelli.DistanzaPannelliOrizzontale = 1;
    pannelli.DistanzaPannelliVerticale = 5000;
    ScriviValoriTaratura(c.Percorso(), "PERSONAL1", v, pannelli);
    struct Caso {
        const char* freccia;
        const char* etichetta;
        const char* atteso;
    } casi[] = {
        {"ComSpazAB_5", "LabFinestre_5", "0"},       // mark height 1, up: no floor
        {"ComSpazAB_4", "LabFinestre_3", "4001"},    // numbers across 4000, right
        {"ComSpazAB_13", "LabFinestre_8", "5010"},   // panels down 5000, down
        {"ComPosStampa_1", "LabFinestre_2", "-1000"},  // position -995, up: the floor
        {"ComSpazAB_14", "LabFinestre_7", "1"},      // panels across 1, left: the floor
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.freccia);
        PannelloCreazone w(p, d);
        w.show();
        Clic(&w, "CommOkAnn_2");
        Clic(&w, k.freccia);
        EXPECT_EQ(Trova<QLabel>(&w, k.etichetta)->text(), k.atteso);
    }
}

TEST(SchedineFinestre, CalibrationChooserListsOpensAndDeletes) {
    CartellaProva c;
    Programma p(c.Percorso(), 10);
    DomandeProva d;
    c.Scrivi("nebu/FRANCIA.txx", "");
    c.Scrivi("nebu/FRANCIA.txr", "");
    c.Scrivi("nebu/uk.TXX", "");
    c.Scrivi("nebu/note.txt", "");
    p.PercorsoScelto = ".txx";
    {
        GestionePanello w(p, d);
        auto* g = Trova<QTableWidget>(&w, "MSFGestioneS");
        ASSERT_EQ(g->rowCount(), 2);
        EXPECT_EQ(g->item(0, 0)->text(), "Taratura");
        EXPECT_EQ(g->item(1, 1)->text(), "uk");
        w.show();
        d.risposte = {RispostaNo};
        Clic(&w, "CommGestione");
        EXPECT_TRUE(std::filesystem::exists(c / "nebu/FRANCIA.txx"));
        d.risposte = {RispostaSi};
        Clic(&w, "CommGestione");
        EXPECT_EQ(d.chieste.back().Righe[2], "Eliminare la taratura..?   = FRANCIA.txx");
        EXPECT_FALSE(std::filesystem::exists(c / "nebu/FRANCIA.txx"));
        EXPECT_FALSE(std::filesystem::exists(c / "nebu/FRANCIA.txr"));
        ASSERT_EQ(g->rowCount(), 1);
        QTest::keyClick(g, Qt::Key_Down);  // any key but Delete opens the current entry
    }
    EXPECT_EQ(p.PercorsoScelto, "uk.txx");
    // The last row stays: its delete takes the files and leaves the name; a
    // second delete asks again and empties the row.
    c.Scrivi("nebu/uk.txr", "");
    p.PercorsoScelto = ".txx";
    {
        GestionePanello w(p, d);
        auto* g = Trova<QTableWidget>(&w, "MSFGestioneS");
        w.show();
        d.risposte = {RispostaSi};
        Clic(&w, "CommGestione");
        EXPECT_FALSE(std::filesystem::exists(c / "nebu/uk.TXX"));
        EXPECT_FALSE(std::filesystem::exists(c / "nebu/uk.txr"));
        ASSERT_EQ(g->rowCount(), 1);
        EXPECT_EQ(g->item(0, 1)->text(), "uk");
        const std::size_t chieste = d.chieste.size();
        d.risposte = {RispostaSi};
        Clic(&w, "CommGestione");
        EXPECT_EQ(d.chieste.size(), chieste + 1);
        ASSERT_EQ(g->rowCount(), 1);
        EXPECT_EQ(g->item(0, 1)->text(), "");
        Clic(&w, "CommApriEsci");
    }
    c.Scrivi("quv/prova.cna", "");
    p.PercorsoScelto = "";
    {
        GestionePanello w(p, d);
        EXPECT_FALSE(w.ModoTarature());
        EXPECT_FALSE(Trova(&w, "CommGestione")->isEnabled());
        Clic(&w, "CommApriEsci");
    }
    EXPECT_EQ(p.PercorsoScelto, "");
}
