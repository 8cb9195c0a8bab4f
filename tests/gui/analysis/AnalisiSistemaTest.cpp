#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/program/Programma.h"
#include "core/system/FileColonne.h"
#include "gui/analysis/ComuneAnalisi.h"
#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Tortaa.h"
#include "gui/program/Quintastella.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/LetturaXlsx.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"

namespace {

template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

// The main window after the integral development of the numbers 1..8 (56 columns).
struct Finestra {
    CartellaProva c;
    Programma p;
    DomandeProva d;
    Quintastella f{p, d};
    explicit Finestra(int capacita = 5000) : p(c.Percorso(), capacita) {
        EXPECT_TRUE(f.Avvia());
        f.show();
        for (int x = 1; x <= 8; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
        f.Servizi.AvviaSviluppo();
        EXPECT_EQ(p.Sistema.NumColonneFinali, 56);
    }
};

// Waits for the window's run to end (the run starts at its first activation).
template <class W> void Attendi(W* w) {
    QElapsedTimer t;
    t.start();
    do QTest::qWait(5);
    while ((w->InCorso() || t.elapsed() < 50) && t.elapsed() < 10000);
}

std::vector<QStringList> Testi(QTableWidget* g) {
    std::vector<QStringList> v;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < 7; ++c) l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        v.push_back(l);
    }
    return v;
}

TEST(GraficoVinciteFinestra, CalcolaRiapreSalvatoESvuotaConLoSviluppo) {
    Finestra w;
    bool visto = false;
    QuandoModale([&](QWidget* m) {
        auto* g = qobject_cast<Comfronto*>(m);
        ASSERT_NE(g, nullptr);
        Attendi(g);
        EXPECT_EQ(Trova<QLabel>(g, "Label1_5")->text(), "100,0000");
        EXPECT_EQ(Trova<QLabel>(g, "Label1_4")->text(), "000,0000");
        EXPECT_NEAR(Trova(g, "Picture1_5")->height(), Mm(69), 1);
        EXPECT_EQ(Trova<QPushButton>(g, "Esci_0")->text(), "Chiudi");
        visto = true;
        Trova<QPushButton>(g, "Esci_0")->click();
    });
    w.f.Esegui("ColonneSistema_4");
    ASSERT_TRUE(visto);
    ASSERT_TRUE(w.p.Analisi.GraficoSalvato());
    // Reopened: the saved chart at once, no run.
    visto = false;
    QuandoModale([&](QWidget* m) {
        auto* g = qobject_cast<Comfronto*>(m);
        EXPECT_FALSE(g->InCorso());
        EXPECT_EQ(Trova<QLabel>(g, "Label1_5")->text(), "100,0000");
        visto = true;
        g->close();
    });
    w.f.Esegui("Probabilita");
    EXPECT_TRUE(visto);
    w.f.Servizi.AvviaSviluppo();
    EXPECT_FALSE(w.p.Analisi.GraficoSalvato());
}

TEST(DistribuzioneVinciteFinestra, SezioniSalvataggioEStopAlTerzoPasso) {
    Finestra w;
    std::vector<QStringList> completa;
    QuandoModale([&](QWidget* m) {
        auto* g = qobject_cast<Comfronto2*>(m);
        ASSERT_NE(g, nullptr);
        Attendi(g);
        completa = Testi(Trova<QTableWidget>(g, "MSFlexGrid2"));
        g->close();
    });
    w.f.Esegui("ColonneSistema_5");
    // k = 1: one class and the closing row; k = 2..5: separator, one class, closing row.
    ASSERT_EQ(completa.size(), 14u);
    EXPECT_EQ(completa[0], QStringList({"Uno", "", "", "", "", " 35", "100,000"}));
    EXPECT_EQ(completa[3], QStringList({"Due", "", "", "", " 20", " 30", "100,000"}));
    EXPECT_EQ(completa[12], QStringList({"Cinque", " 1", " 15", " 30", " 10", " 0", "100,000"}));
    ASSERT_EQ(w.p.Analisi.UltimaDistribuzione.size(), 14u);
    const auto salvata = w.p.Analisi.UltimaDistribuzione;

    // A second run stopped at the end of step 3: steps 1-2 stay, the saved table too.
    std::vector<QStringList> fermata;
    QuandoModale([&](QWidget* m) {
        auto* g = qobject_cast<Comfronto2*>(m);
        EXPECT_FALSE(g->InCorso());  // the saved table, shown at once
        EXPECT_EQ(Testi(Trova<QTableWidget>(g, "MSFlexGrid2")), completa);
        g->Osservatore = [g](int k) {
            if (k == 3) g->close();  // the close box stops the run; the window stays
        };
        Trova<QPushButton>(g, "ComandiF_1")->click();
        Attendi(g);
        fermata = Testi(Trova<QTableWidget>(g, "MSFlexGrid2"));
        EXPECT_TRUE(g->isVisible());
        EXPECT_TRUE(Trova<QPushButton>(g, "ComandiF_1")->isEnabled());
        g->close();
    });
    w.f.Esegui("DistVincite");
    EXPECT_EQ(fermata, std::vector<QStringList>(completa.begin(), completa.begin() + 5));
    EXPECT_EQ(w.p.Analisi.UltimaDistribuzione, salvata);
}

TEST(DistribuzioneSegniFinestra, ContaAncheIlFileDiEccedenza) {
    Finestra w(20);  // 20 columns in memory, 36 in the overflow file
    ASSERT_EQ(w.p.Sistema.NumColonneInMemoria, 20);
    bool visto = false;
    QuandoModale([&](QWidget* m) {
        auto* t = qobject_cast<Tortaa*>(m);
        ASSERT_NE(t, nullptr);
        Attendi(t);
        auto* tab = Trova<QTableWidget>(t, "MSFLStatistiche");
        EXPECT_EQ(tab->item(1, 1)->text(), " 35");
        EXPECT_EQ(tab->item(8, 1)->text(), " 35");
        EXPECT_EQ(tab->item(9, 1)->text(), " 0");
        EXPECT_NEAR(Trova(t, "PictNome_1")->height(), Mm(43.125), 1);
        visto = true;
        t->close();
    });
    w.f.Esegui("ColonneSistema_3");
    ASSERT_TRUE(visto);
    EXPECT_EQ(w.p.Analisi.DistribuzioneNumeri[1], 35);

    // The two other windows refuse a system partly in the overflow file.
    for (const char* comando : {"ColonneSistema_4", "ColonneSistema_5"}) {
        w.d.chieste.clear();
        w.f.Esegui(comando);
        ASSERT_EQ(w.d.chieste.size(), 1u) << comando;
        EXPECT_EQ(w.d.chieste[0].Righe[1], "Troppe colonne,");
        EXPECT_EQ(w.d.chieste[0].Titolo, "Colonne N°=  56");
    }

    // A damaged overflow line: the message, the window closes, nothing is kept.
    w.p.Analisi.Azzera();
    w.c.Scrivi(FileEccedenza, "  1  2  3  4  5\r\nrotta\r\n");
    w.d.chieste.clear();
    w.f.Esegui("ColonneSistema_3");
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Righe[2], "non è sviluppato, sviluppa il sistema prima!");
    EXPECT_FALSE(w.p.Analisi.NumeriSalvati());
}

// The three printouts (each a single page, saved as PDF from the preview) and the
// two exports of the distribution, from the windows' own buttons.
TEST(AnalisiFinestre, StampeDiUnaPaginaEdEsportazioniDaiTasti) {
    Finestra w;
    const std::string txt = (w.c / "distribuzione.txt").string(), xlsx = (w.c / "distribuzione.xlsx").string();
    bool visto = false;
    QuandoModale([&](QWidget* m) {
        auto* g = qobject_cast<Comfronto2*>(m);
        ASSERT_NE(g, nullptr);
        Attendi(g);
        RispondiFile(txt);
        Trova<QPushButton>(g, "ComandiF_2")->click();
        RispondiFile(xlsx);
        Trova<QPushButton>(g, "ComandiF_0")->click();
        StampaDallAnteprima((w.c / "distribuzione.pdf").string());
        Trova<QPushButton>(g, "ComandiF_3")->click();
        visto = true;
        g->close();
    });
    w.f.Esegui("ColonneSistema_5");
    ASSERT_TRUE(visto);
    EXPECT_EQ(w.c.Leggi("distribuzione.txt"), TestoDistribuzioneVincite(w.p.Analisi.UltimaDistribuzione));
    const FoglioLetto foglio = LeggiXlsx(xlsx);
    for (const char* cella : {"A1", "B1", "C1", "D1", "E1", "F1", "G1"}) {
        EXPECT_EQ(foglio.Celle[cella].Sfondo, "FF00FFFF") << cella;
        EXPECT_FALSE(foglio.Celle[cella].Testo.isEmpty()) << cella;
    }
    EXPECT_EQ(foglio.Celle["A2"].Testo, "Uno");
    EXPECT_FALSE(foglio.Celle["A2"].Numero);
    // The figures are numbers a spreadsheet computes with.
    EXPECT_TRUE(foglio.Celle["G2"].Numero);
    EXPECT_EQ(foglio.Celle["G2"].Testo, "100");
    EXPECT_EQ(PaginePdf((w.c / "distribuzione.pdf").string()), 1);
    // No heading or figure is cut, in the file or on the page.
    const QString pagina = TestoPdf((w.c / "distribuzione.pdf").string());
    const QString file = QString::fromStdString(w.c.Leggi("distribuzione.txt"));
    for (const char* testo : {"Numeri Indovinati", "Quattro", "Di Fare..", "100,000"}) {
        EXPECT_TRUE(pagina.contains(testo)) << testo << "\n" << pagina.toStdString();
        EXPECT_TRUE(file.contains(testo)) << testo;
    }
    EXPECT_TRUE(file.contains("Numeri Indovinati Cinque"));

    // The chart and the number distribution print a picture of the window.
    for (const char* comando : {"ColonneSistema_4", "ColonneSistema_3"}) {
        const std::string pdf = (w.c / (std::string(comando) + ".pdf")).string();
        visto = false;
        QuandoModale([&](QWidget* m) {
            auto* f = qobject_cast<FinestraAnalisi*>(m);
            ASSERT_NE(f, nullptr);
            Attendi(f);
            StampaDallAnteprima(pdf);
            Trova<QPushButton>(f, "ComStampa")->click();
            visto = true;
            f->close();
        });
        w.f.Esegui(comando);
        EXPECT_TRUE(visto) << comando;
        EXPECT_EQ(PaginePdf(pdf), 1) << comando;
    }
    EXPECT_TRUE(w.d.chieste.empty());
}

}  // namespace
