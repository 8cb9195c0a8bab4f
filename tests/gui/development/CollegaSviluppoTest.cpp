#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {
// Scripted answers that can look at the windows as each message is shown.
struct DomandeGuardate : DomandeProva {
    std::function<void(const Messaggio&)> AlMessaggio;
    int Avviso(const Messaggio& m) override {
        if (AlMessaggio) AlMessaggio(m);
        return DomandeProva::Avviso(m);
    }
};

// The started main window with the numbers 1..n in play and two EuroNumeri.
struct Finestra {
    CartellaProva c;
    Programma p;
    DomandeGuardate d;
    Quintastella f{p, d};
    Finestra(int32_t capacita, int n) : p(c.Percorso(), capacita) {
        EXPECT_TRUE(f.Avvia());
        f.show();
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    }
    // A guarantee of 6 - `tipo` numbers (`codice`) at `percento` coverage.
    void Garanzia(int tipo, int codice, float percento) {
        p.Sistema.TipoSviluppo = tipo;
        p.Sistema.CodiceSistema = codice;
        p.Sistema.CoperturaPercento = percento;
    }
};
}  // namespace

TEST(CollegaSviluppo, SviluppaColonneDalMenuRiempieIlSistema) {
    Finestra w(1000, 10);
    Programma& p = w.p;
    Quintastella& f = w.f;
    ASSERT_TRUE(static_cast<bool>(f.Servizi.AvviaSviluppo));
    f.Servizi.AvviaSviluppo();
    EXPECT_EQ(p.Sistema.NumColonneFinali, 252);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 252);
    EXPECT_FALSE(p.SviluppoInCorso);
    const uint8_t* ultima = p.Sistema.Colonne.Riga(252);
    EXPECT_EQ(std::vector<int>(ultima, ultima + 5), (std::vector<int>{6, 7, 8, 9, 10}));
}

// The stop button shows only while a run goes on; pressing it cancels the run,
// which leaves no column, and everything is enabled again afterwards.
TEST(CollegaSviluppo, IlTastoStopInterrompeLoSviluppo) {
    Finestra w(2200000, 50);
    Programma& p = w.p;
    Quintastella& f = w.f;
    auto* stop = f.findChild<QPushButton*>("CalcSviluppo_2");
    auto* statistico = f.findChild<QPushButton*>("CalcSviluppo_8");
    ASSERT_TRUE(stop && statistico);
    EXPECT_FALSE(stop->isVisible());
    bool visibileDurante = false;
    bool menuDurante = true;
    QString condizionateDurante;
    int barraDurante = 0;
    // The run yields once before its first column and then at each progress
    // step: the second yield finds the first step drawn.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            visibileDurante = stop->isVisible() && !statistico->isVisible();
            condizionateDurante = f.findChild<QLabel*>("Labba_4")->text();
            barraDurante = f.findChild<QProgressBar*>("PictCalcolo")->value();
            menuDurante = f.menuBar()->isEnabled();
            stop->click();
        });
    });
    f.Servizi.AvviaSviluppo();
    EXPECT_TRUE(visibileDurante);
    // The first progress step has drawn the bar and the counters.
    EXPECT_GT(barraDurante, 0);
    EXPECT_GT(condizionateDurante.trimmed().toInt(), 0);
    EXPECT_FALSE(menuDurante);
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_FALSE(stop->isVisible());
    EXPECT_TRUE(statistico->isVisible());
    EXPECT_TRUE(f.menuBar()->isEnabled());
    EXPECT_FALSE(f.VoceAbilitata("MenuColSistema"));
}

// A guarantee at 50 %: the forecast window shows the represented columns, the
// reduction factor and the kept columns, the status bar the final count.
TEST(CollegaSviluppo, RiduzioneDiCoperturaMostraRappresentateEFattore) {
    Finestra w(100000, 12);
    Programma& p = w.p;
    Quintastella& f = w.f;
    w.Garanzia(SviluppoGaranzia4, 2, 50);
    f.Servizi.AvviaSviluppo();
    const int kept = p.Sistema.NumColonneFinali;
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, 792);
    auto testo = [&f](const char* nome) { return f.findChild<QLabel*>(nome)->text(); };
    EXPECT_EQ(testo("Labba_4"), " 792");
    EXPECT_EQ(testo("Labba_3"), " " + QString::number(kept));
    EXPECT_EQ(testo("Labba_9"), " " + QString::number(p.Sistema.NumColonneRappresentate));
    EXPECT_NE(testo("Labba_8"), "0");
    EXPECT_EQ(f.TestoPannello(4), "Colonne finali =  " + QString::number(kept));
    EXPECT_TRUE(f.VoceAbilitata("MenuColSistema"));
}

// The toolbar's keys count only the numbers: without EuroNumeri the run
// service refuses, with the develop button's message once, no column, and
// "Condizioni sul sistema" is not loaded again for a result that is not there.
TEST(CollegaSviluppo, LaBarraSenzaEuroNumeriNonSviluppa) {
    for (const char* tasto : {"SviluppaLeColonne", "SoloCalcolo"}) {
        Finestra w(1000, 10);
        w.p.Sistema.StatoEuroNumeri.fill(0);
        w.p.Varie.ModoFinestraCondizioni = 1;
        int ricariche = 0;
        w.f.Servizi.RicaricaCondizioniSulSistema = [&] { ++ricariche; };
        w.f.Esegui(tasto);
        ASSERT_EQ(w.d.chieste.size(), 1u) << tasto;
        EXPECT_EQ(w.d.chieste[0].Titolo, "Sviluppo:") << tasto;
        EXPECT_EQ(w.d.chieste[0].Righe[1], "scegliere almeno 2 EuroNumeri (ora 0)") << tasto;
        EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0) << tasto;
        EXPECT_EQ(ricariche, 0) << tasto;
    }
}

// Garanzia 2 on 1..20 at 97 %: the greedy cover would keep 5 columns, the full
// design has 4 and is kept, and the user is told ("Copertura:").  When the
// notice shows, the forecast window and the status bar already show the final
// counters of the run, the ones that stay after it, and so does the label of
// a window that started a live recount.
TEST(CollegaSviluppo, CoperturaDettaSuiContatoriFinali) {
    for (const int32_t codice : {int32_t{CalcoloPronostico}, int32_t{CalcoloStatComputer}}) {
        SCOPED_TRACE(codice);
        Finestra w(100000, 20);
        Programma& p = w.p;
        Quintastella& f = w.f;
        w.Garanzia(SviluppoGaranzia2, 2, 97);
        auto contatori = [&f] {
            std::vector<std::string> t;
            for (const char* nome : {"Labba_2", "Labba_3", "Labba_4", "Labba_5", "Labba_8", "Labba_9"})
                t.push_back(f.findChild<QLabel*>(nome)->text().toStdString());
            t.push_back(f.TestoPannello(4).toStdString());
            return t;
        };
        std::string etichetta;
        f.Servizi.FinestraCalcolo = codice;
        if (codice != CalcoloPronostico)
            f.Servizi.DisegnaFinestraCalcolo = [&](const DisegnoAvanzamento& d) {
                if (d.Etichetta) etichetta = d.LabSegno;
            };
        std::optional<std::vector<std::string>> allAvviso;
        std::string etichettaAllAvviso;
        w.d.AlMessaggio = [&](const Messaggio& m) {
            if (m.Titolo != "Copertura:") return;
            allAvviso = contatori();
            etichettaAllAvviso = etichetta;
        };
        f.Servizi.AvviaSviluppo();
        w.d.AlMessaggio = {};
        f.Servizi.FinestraCalcolo = CalcoloPronostico;
        f.Servizi.DisegnaFinestraCalcolo = {};
        ASSERT_EQ(p.Sistema.NumColonneFinali, 4);
        ASSERT_TRUE(allAvviso);
        // "Col. ridotte", "Col. condizionate", "Col. Eliminate", "Col. Rappr." and the status bar.
        EXPECT_EQ((*allAvviso)[1], " 4");
        EXPECT_EQ((*allAvviso)[2], " 15504");
        EXPECT_EQ((*allAvviso)[3], " 15500");
        EXPECT_EQ((*allAvviso)[5], " 15504");
        EXPECT_EQ((*allAvviso)[6], "Colonne finali =  4");
        EXPECT_EQ(*allAvviso, contatori());
        EXPECT_EQ(etichettaAllAvviso, codice == CalcoloPronostico ? "" : "Sistema 4");
    }
}

// A run that keeps no column leaves the column commands disabled, also after
// a run that had enabled them.
TEST(CollegaSviluppo, UnoSviluppoSenzaColonneLasciaIComandiDisabilitati) {
    Finestra w(1000, 10);
    w.f.Servizi.AvviaSviluppo();
    ASSERT_TRUE(w.f.VoceAbilitata("MenuColSistema"));
    w.p.Condizioni.CondAttiva[CondSommaTotale] = 1;
    w.p.Condizioni.StatiSomma[1][240] = ValorePresenza;  // a sum no column of 1..10 reaches
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
    EXPECT_FALSE(w.f.VoceAbilitata("MenuColSistema"));
    EXPECT_FALSE(w.f.VoceAbilitata("ColonneVideo"));
}

// A live recount (a window's own code) is not locked: menus and forecast
// buttons stay usable, only the toolbar stops; the forecast shows "Condizioni
// sul sistema" during an enumeration when the set-up asks for that window.
TEST(CollegaSviluppo, IlRicalcoloDiUnaFinestraNonBloccaMenuEPronostico) {
    Finestra w(1000, 10);
    Quintastella& f = w.f;
    w.p.Varie.ModoFinestraCondizioni = 1;
    auto* sviluppa = f.findChild<QPushButton*>("CalcSviluppo_0");
    auto* condizioni = f.findChild<QPushButton*>("CalcSviluppo_9");
    auto* barra = f.findChild<QToolBar*>();
    ASSERT_TRUE(sviluppa && condizioni && barra);
    struct Durante {
        bool menu = false, pulsante = false, barra = true, condizioni = false;
    };
    auto prova = [&](int32_t codice) {
        Durante d;
        f.Servizi.FinestraCalcolo = codice;
        f.Servizi.DisegnaFinestraCalcolo = [&](const DisegnoAvanzamento&) {
            d = {f.menuBar()->isEnabled(), sviluppa->isEnabled(), barra->isEnabled(), condizioni->isVisible()};
        };
        f.Servizi.AvviaSviluppo();
        f.Servizi.FinestraCalcolo = CalcoloPronostico;
        f.Servizi.DisegnaFinestraCalcolo = {};
        return d;
    };
    const Durante ricalcolo = prova(CalcoloStatComputer);
    EXPECT_TRUE(ricalcolo.menu);
    EXPECT_TRUE(ricalcolo.pulsante);
    EXPECT_FALSE(ricalcolo.barra);
    EXPECT_TRUE(ricalcolo.condizioni);
    const Durante bloccato = prova(CalcoloPronostico);
    EXPECT_FALSE(bloccato.menu);
    EXPECT_FALSE(bloccato.pulsante);
    EXPECT_FALSE(bloccato.barra);
    EXPECT_FALSE(condizioni->isVisible());
    EXPECT_TRUE(f.menuBar()->isEnabled());
    EXPECT_TRUE(barra->isEnabled());
}

// While a run goes on, nothing of the last one stands beside its counters.
TEST(CollegaSviluppo, DuranteUnoSviluppoNienteDelPrecedente) {
    Finestra w(1000, 10);
    Quintastella& f = w.f;
    auto etichetta = [&f](const char* nome) { return f.findChild<QLabel*>(nome); };
    etichetta("Labba_9")->setText(" 1906905");
    etichetta("Labba_8")->setText("80,09");
    etichetta("Labba_2")->setText("11.904,00");
    std::optional<QStringList> primo;
    f.Servizi.DisegnaFinestraCalcolo = [&](const DisegnoAvanzamento&) {
        if (!primo) primo = QStringList{etichetta("Labba_9")->text(), etichetta("Labba_8")->text(), etichetta("Labba_2")->text()};
    };
    f.Servizi.AvviaSviluppo();
    f.Servizi.DisegnaFinestraCalcolo = {};
    ASSERT_TRUE(primo);
    EXPECT_EQ(*primo, (QStringList{"0", "0", ""}));
}

// The orthogonal run draws its bar on the forecast window at the forecast's
// scale, never on the window that started it, and leaves no counter of an
// earlier run beside its columns.  "1 Punti con 3 estratti" over twelve
// numbers has no ready design, so the run develops its columns.
TEST(CollegaSviluppo, LOrtogonaleDisegnaSulPronostico) {
    Finestra w(100000, 12);
    Quintastella& f = w.f;
    Programma& p = w.p;
    p.Sistema.NumColonneRappresentate = 492;
    p.Sistema.TipoOrtogonale = 8;
    p.Sistema.CodiceSistema = 1;
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    auto* pict = f.findChild<QProgressBar*>("PictCalcolo");
    int massimo = 0;
    QObject::connect(pict, &QProgressBar::valueChanged, [&](int v) { massimo = std::max(massimo, v); });
    int barreAltrove = 0;
    f.Servizi.FinestraCalcolo = CalcoloStatComputer;
    f.Servizi.DisegnaFinestraCalcolo = [&](const DisegnoAvanzamento& d) { barreAltrove += d.Barra; };
    f.Servizi.AvviaSviluppo();
    f.Servizi.FinestraCalcolo = CalcoloPronostico;
    f.Servizi.DisegnaFinestraCalcolo = {};
    ASSERT_GT(p.Sistema.NumColonneFinali, 0);
    EXPECT_EQ(barreAltrove, 0);
    EXPECT_EQ(massimo, 1000);
    auto testo = [&f](const char* nome) { return f.findChild<QLabel*>(nome)->text(); };
    EXPECT_EQ(testo("Labba_9"), " 0");
    EXPECT_EQ(testo("Labba_8"), "0");
}
