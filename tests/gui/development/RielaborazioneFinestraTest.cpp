// The re-working of a saved column system from the windows: the system saved,
// opened for re-working in the system manager, then "Sviluppa" on the
// forecast window; and the counters a saved system shows again once opened.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

namespace {

struct Finestra {
    CartellaProva c;
    Programma p;
    DomandeProva d;
    Quintastella f{p, d};
    Finestra() : p(c.Percorso(), 100000) {
        EXPECT_TRUE(f.Avvia());
        f.show();
        p.Varie.SalvaColonneConSistema = 1;
    }

    // Saves the current system under `nome` ("Salva col nome") and starts a new one.
    void Salva(const QString& nome) {
        QuandoModale([nome](QWidget* w) {
            auto* testo = w->findChild<QLineEdit*>("TextNome");
            testo->setText(nome);
            QTest::keyClick(testo, Qt::Key_Return);
        });
        f.Esegui("MenuFile_5");
        f.Esegui("MenuFile_1");
    }
    // Opens the saved systems `nomi` one after the other in one system
    // manager, the first for re-working with the option `opzione` (below 0:
    // a plain opening); the manager closes after the last.
    void Apri(const QStringList& nomi, int opzione = -1) {
        p.Impostazioni.PosizioniFinestre[21] = 1;
        QuandoModale([nomi, opzione](QWidget* w) {
            auto* griglia = w->findChild<QTableWidget*>("MSFGestioneS");
            for (int k = 0; k < nomi.size(); ++k) {
                for (int i = 0; i < griglia->rowCount(); ++i)
                    if (griglia->item(i, 1)->text() == nomi[k]) griglia->setCurrentCell(i, 1);
                if (k == 0 && opzione >= 0) {
                    w->findChild<QCheckBox*>("CheckRical")->click();
                    w->findChild<QRadioButton*>(QString("OptRielaborazione_%1").arg(opzione))->click();
                }
                w->findChild<QPushButton*>("CommApri")->click();
            }
        });
        f.Esegui("MenuFile_2");
    }
    // Saves the integral of 1..n with the difference set-up of 3 under `nome`,
    // starts a new system, then opens the saved one for re-working with its
    // own conditions.
    void SalvaERiapri(int n, const QString& nome) {
        SistemaCorrente& s = p.Sistema;
        for (int x = 1; x <= n; ++x) s.StatoNumeri[x] = NumeroInGioco;
        s.StatoEuroNumeri[1] = s.StatoEuroNumeri[2] = 1;
        int32_t r = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c)
                    for (int d = c + 1; d <= n; ++d)
                        for (int e = d + 1; e <= n; ++e) {
                            ++r;
                            const int numeri[5] = {a, b, c, d, e};
                            for (int k = 0; k < 5; ++k) s.Colonne(r, k + 1) = static_cast<uint8_t>(numeri[k]);
                        }
        s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = r;
        s.TipoSviluppo = 0;
        s.CodiceSistema = 23;
        s.SistemaModificato = true;
        Salva(nome);
        Apri({nome}, 1);
    }
    // The forecast da..a with the EuroNumeri `euro`, "Somma totale" from
    // `somma` to `finoA` and the guarantee `garanzia` (0: integral) at `copertura` %.
    void Sistema(int da, int a, std::initializer_list<int> euro, int somma, int finoA, int garanzia = 0,
                 float copertura = 100) {
        SistemaCorrente& s = p.Sistema;
        for (int x = da; x <= a; ++x) s.StatoNumeri[x] = NumeroInGioco;
        for (int e : euro) s.StatoEuroNumeri[e] = 1;
        CalcolaCoppieEuroNumeri(p.Varie, p.Sistema);
        p.Condizioni.CondAttiva[CondSommaTotale] = 1;
        for (int v = somma; v <= finoA; ++v) p.Condizioni.StatiSomma[1][v] = ValorePresenza;
        s.TipoSviluppo = garanzia ? 6 - garanzia : SviluppoIntegrale;
        s.CodiceSistema = garanzia;
        s.CoperturaPercento = copertura;
        s.SistemaModificato = true;
    }
    QString Testo(const char* nome) const { return f.findChild<QLabel*>(nome)->text(); }
};

}  // namespace

TEST(RielaborazioneFinestra, SistemaConDifferenzaRielaborato) {
    Finestra w;
    w.SalvaERiapri(7, "sette");
    Programma& p = w.p;
    ASSERT_EQ(p.Sistema.ModoRielaborazione, 1);
    ASSERT_EQ(p.Sistema.ColonneDaRielaborare, 21);
    w.f.findChild<QPushButton*>("CalcSviluppo_0")->click();
    // Any two columns of seven numbers share three: the first column alone stays.
    EXPECT_EQ(w.f.TestoPannello(4), "Colonne finali =  1");
    EXPECT_EQ(w.Testo("Labba_4"), " 21");
    EXPECT_EQ(w.Testo("Labba_5"), " 20");
    EXPECT_EQ(w.Testo("Labba_3"), " 1");
    EXPECT_EQ(w.Testo("Labba_7"), "0");
    // A difference between columns shows the kept columns on light cyan.
    EXPECT_EQ(w.f.findChild<QLabel*>("Labba_3")->palette().color(QPalette::Window), QColor(128, 255, 255));
    EXPECT_EQ(p.Sistema.NumColonneFinali, 1);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Differ. tra Colonne 3");
    EXPECT_TRUE(w.d.chieste.empty());
}

// The stop button during a run: nothing is kept.
TEST(RielaborazioneFinestra, StopDuranteLaCorsa) {
    Finestra w;
    w.SalvaERiapri(15, "quindici");  // 3,003 columns: the run yields at the 2,500th
    Programma& p = w.p;
    ASSERT_EQ(p.Sistema.ColonneDaRielaborare, 3003);
    auto* stop = w.f.findChild<QPushButton*>("CalcSviluppo_2");
    bool visibile = false;
    QTimer::singleShot(0, [&] {
        visibile = stop->isVisible();
        stop->click();
    });
    w.f.findChild<QPushButton*>("CalcSviluppo_0")->click();
    EXPECT_TRUE(visibile);
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(w.f.TestoPannello(4), "Colonne finali = 0");
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_FALSE(stop->isVisible());
}

// The columns of one system re-worked with the conditions of another: the
// other brings its conditions and the forecast they measure, the columns keep
// the EuroNumeri they are played with, and nothing is eliminated before the run.
TEST(RielaborazioneFinestra, ConLeCondizioniDiUnAltroSistema) {
    Finestra w;
    Programma& p = w.p;
    p.Varie.CostoColonna = 5000;  // 0,50
    w.Sistema(20, 29, {3, 8, 11}, 110, 127);  // 213 columns of 252
    w.f.findChild<QPushButton*>("CalcSviluppo_0")->click();
    ASSERT_EQ(p.Sistema.NumColonneFinali, 213);
    ASSERT_EQ(w.Testo("Labba_2"), "319,50");
    w.Salva("int10");
    w.Sistema(1, 50, {1, 2}, 99, 154, 4, 90);  // g4 at 90 %, not developed
    w.Salva("g4c90");

    w.Apri({"int10", "g4c90"}, 2);
    ASSERT_EQ(p.Sistema.ModoRielaborazione, 1);
    EXPECT_EQ(p.Sistema.NomeSistema, "int10");
    EXPECT_EQ(w.Testo("Labba_0"), " 50");
    EXPECT_EQ(w.Testo("Labba_1"), " 2118760");
    EXPECT_EQ(w.Testo("Labba_4"), " 213");
    EXPECT_EQ(w.Testo("Labba_5"), " 0");     // was 2,118,547
    EXPECT_EQ(w.Testo("Labba_2"), "319,50");  // was 106,50, with the other's one pair
    EXPECT_EQ(w.f.TestoPannello(4), "Colonne finali =  213");
    auto* euro = w.f.findChild<QTableWidget*>("MSFlEuroNumP");
    for (int e = 1; e <= 12; ++e) {
        const bool scelto = e == 3 || e == 8 || e == 11;
        EXPECT_EQ(p.Sistema.StatoEuroNumeri[e], scelto ? 1 : 0) << e;
        EXPECT_EQ(euro->item(0, e - 1)->background().color() == QColor(255, 255, 0), scelto) << e;
    }

    // The run: every column passes the other's sums, the coverage reduction
    // keeps some of them, each played with the three pairs.
    w.f.findChild<QPushButton*>("CalcSviluppo_0")->click();
    const SistemaCorrente& s = p.Sistema;
    ASSERT_EQ(s.NumColonneCondizionate, 213);
    ASSERT_GT(s.NumColonneRidotte, 0);
    EXPECT_EQ(w.Testo("Labba_5"), " " + QString::number(s.NumColonneRappresentate - s.NumColonneRidotte));
    EXPECT_EQ(w.Testo("Labba_2"), QString::fromStdString(TestoCosto(int64_t{s.NumColonneRidotte} * 3 * 5000)));
}

// "Col. Eliminate" after the run and once the saved system is opened again:
// with a fixed number the columns without it are none of the system's; below
// full coverage the reduction counts the columns it represented.
TEST(RielaborazioneFinestra, ColonneEliminateDopoLoSviluppoERiaperto) {
    const struct Caso {
        const char* nome;
        bool fisso;
        int numeri, garanzia;
        float copertura;
    } casi[] = {{"un fisso", true, 7, 0, 100}, {"copertura 90", false, 14, 4, 90}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Finestra w;
        w.Sistema(1, k.numeri, {1, 2}, 15, 40, k.garanzia, k.copertura);
        if (k.fisso) {
            auto* griglia = TrovaPronostico(w.f)->findChild<QTableWidget*>("MSFlexGrid3");
            griglia->setFocus();
            griglia->setCurrentCell(0, 0);
            QTest::keyClick(griglia, Qt::Key_F);  // number 1 fixed
        }
        ASSERT_EQ(w.p.Sistema.StatoNumeri[1], k.fisso ? NumeroCapogioco : NumeroInGioco);
        w.f.findChild<QPushButton*>("CalcSviluppo_0")->click();
        const SistemaCorrente& s = w.p.Sistema;
        const QString atteso = k.fisso ? " 0" : " " + QString::number(s.NumColonneRappresentate - s.NumColonneRidotte);
        if (k.fisso) {
            EXPECT_EQ(w.Testo("Labba_1"), " 15");
            EXPECT_EQ(w.Testo("Labba_4"), " 15");
        } else {
            EXPECT_LT(s.NumColonneRappresentate, s.NumColonneCondizionate);
        }
        EXPECT_EQ(w.Testo("Labba_5"), atteso);  // was 6 with the fixed number
        w.Salva("eliminate");
        w.Apri({"eliminate"});
        EXPECT_EQ(w.Testo("Labba_5"), atteso);  // was the conditioned columns' figure below full coverage
    }
}
