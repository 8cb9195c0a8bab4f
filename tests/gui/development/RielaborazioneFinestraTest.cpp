// The re-working of a saved column system from the windows: the system saved,
// opened for re-working with its own conditions in the system manager, then
// "Sviluppa" on the forecast window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "core/program/Programma.h"
#include "gui/app/Quintastella.h"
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
    }

    // Saves the integral of 1..n with the difference set-up of 3 under `nome`,
    // starts a new system, then opens the saved one for re-working with its
    // own conditions.
    void SalvaERiapri(int n, const QString& nome) {
        SistemaCorrente& s = p.Sistema;
        p.Varie.SalvaColonneConSistema = 1;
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
        QuandoModale([nome](QWidget* w) {
            auto* testo = w->findChild<QLineEdit*>("TextNome");
            testo->setText(nome);
            QTest::keyClick(testo, Qt::Key_Return);
        });
        f.Esegui("MenuFile_5");
        f.Esegui("MenuFile_1");
        p.Impostazioni.PosizioniFinestre[21] = 1;
        QuandoModale([nome](QWidget* w) {
            auto* griglia = w->findChild<QTableWidget*>("MSFGestioneS");
            for (int i = 0; i < griglia->rowCount(); ++i)
                if (griglia->item(i, 1)->text() == nome) griglia->setCurrentCell(i, 1);
            w->findChild<QCheckBox*>("CheckRical")->click();
            w->findChild<QRadioButton*>("OptRielaborazione_1")->click();
            w->findChild<QPushButton*>("CommApri")->click();
        });
        f.Esegui("MenuFile_2");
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
