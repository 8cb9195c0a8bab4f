#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "core/system/Azzeramenti.h"
#include "gui/app/Quintastella.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

namespace {

// The main window with its forecast window in front, a forecast of ten
// numbers and two EuroNumeri, and every development counted.
struct Tasti {
    CartellaProva c;
    Programma p{c.Percorso(), 5000};
    DomandeProva d;
    Quintastella f{p, d};
    QWidget* pronostico = nullptr;
    int sviluppi = 0;
    Tasti(bool sviluppoVero = false) {
        EXPECT_TRUE(f.Avvia());
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        pronostico = f.findChild<QWidget*>("Pronostico");
        for (int n = 11; n <= 20; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
        auto vero = f.Servizi.AvviaSviluppo;
        f.Servizi.AvviaSviluppo = [this, vero, sviluppoVero] {
            ++sviluppi;
            if (sviluppoVero) vero();
        };
        Griglia()->setFocus();
    }
    QTableWidget* Griglia() { return pronostico->findChild<QTableWidget*>("MSFlexGrid3"); }
    QTableWidget* Euro() { return pronostico->findChild<QTableWidget*>("MSFlEuroNumP"); }
};

}  // namespace

// A function key pressed in the forecast window runs the window's own
// command once: the main menu's shortcut of the same key does not fire too.
TEST(PronosticoTasti, IlTastoFunzioneDelPronosticoAgisceUnaVolta) {
    Tasti t;
    int apri = 0, sequele = 0, imposta = 0;
    t.f.RegistraComando("MenuFile_2", [&] {
        ++apri;
        AzzeraSistema(t.p);  // a system opened
    });
    t.f.RegistraComando("Condizioni_8", [&] { ++sequele; });
    t.f.RegistraComando("Condizioni_1", [&] { ++imposta; });

    QTest::keyClick(t.Griglia(), Qt::Key_F5);
    EXPECT_EQ(t.sviluppi, 1);

    QTest::keyClick(t.Griglia(), Qt::Key_F11);  // "Condizioni uno", not "Imposta sistema"
    EXPECT_EQ(sequele, 1);
    EXPECT_EQ(imposta, 0);

    // A key held down: its repeats run nothing, the release at the end runs it.
    QKeyEvent ripetuto(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(t.Griglia(), &ripetuto);
    EXPECT_EQ(t.sviluppi, 1);
    QTest::keyRelease(t.Griglia(), Qt::Key_F5);
    EXPECT_EQ(t.sviluppi, 2);

    t.f.ScriviPannello(1, "Previsione Colonne = 999");
    QTest::keyClick(t.Griglia(), Qt::Key_F3);
    EXPECT_EQ(apri, 1);
    EXPECT_EQ(t.f.TestoPannello(1), "Previsione Colonne = 0");  // the forecast's own follow-up

    // Outside the forecast window the main menu's shortcut works as ever.
    t.f.setFocus();
    t.pronostico->clearFocus();
    QTest::keyClick(&t.f, Qt::Key_F11);
    EXPECT_EQ(imposta, 1);
}

// Enter develops from the forecast window.
TEST(PronosticoTasti, InvioSviluppa) {
    Tasti t;
    QTest::keyClick(t.Griglia(), Qt::Key_Return);
    EXPECT_EQ(t.sviluppi, 1);
    QTest::keyClick(t.Euro(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(t.sviluppi, 2);
    EXPECT_EQ(t.p.Sistema.StatoEuroNumeri[1], 1);
}

// Tab and Shift+Tab leave the EuroNumeri strip without changing a number.
TEST(PronosticoTasti, TabEsceDagliEuroNumeri) {
    Tasti t;
    for (const Qt::Key tasto : {Qt::Key_Tab, Qt::Key_Backtab}) {
        t.Euro()->setFocus();
        t.Euro()->setCurrentCell(0, 0);
        const auto prima = t.p.Sistema.StatoEuroNumeri;
        QTest::keyClick(t.Euro(), tasto, tasto == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(t.p.Sistema.StatoEuroNumeri, prima);
        EXPECT_FALSE(t.Euro()->hasFocus()) << tasto;
    }
}

// With the immediate calculation on, each key develops again; the next key
// changes the next number, not number 1.
TEST(PronosticoTasti, LaCellaRestaDoveLaLascianoITasti) {
    Tasti t(true);
    t.p.Varie.CalcoloImmediato = 1;
    t.p.Varie.CalcoloReale = 1;
    t.Griglia()->setCurrentCell(0, 2);
    QTest::keyClicks(t.Griglia(), "ss");
    EXPECT_EQ(t.sviluppi, 2);
    EXPECT_EQ(t.p.Sistema.StatoNumeri[3], NumeroInGioco);
    EXPECT_EQ(t.p.Sistema.StatoNumeri[4], NumeroInGioco);
    EXPECT_EQ(t.p.Sistema.StatoNumeri[1], NumeroEscluso);
    EXPECT_EQ(t.Griglia()->currentColumn(), 4);
    EXPECT_GT(t.p.Sistema.NumColonneFinali, 0);
}

// The opening of "Imposta sistema" reaches the main window: an orthogonal
// set-up turns off "Condizioni sul sistema", "Statistiches" and "SoloCalcolo";
// a difference "SoloCalcolo"; no window of conditions the first two.
TEST(PronosticoComandi, LApertureDiImpostaSistemaArrivaAllaFinestraPrincipale) {
    struct Caso { int32_t ortogonale, codice, sviluppo, modo; bool condizioni, solo; };
    const Caso casi[] = {
        {1, 4, 3, 1, false, false},
        {0, 23, 1, 1, true, false},
        {0, 5, 1, 0, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        Tasti t;
        t.p.Varie.ModoFinestraCondizioni = c.modo;
        t.p.Sistema.TipoOrtogonale = c.ortogonale;
        t.p.Sistema.CodiceSistema = c.codice;
        t.p.Sistema.TipoSviluppo = c.sviluppo;
        for (const char* k : {"Condizioni_4", "Statistiches", "SoloCalcolo"}) t.f.AbilitaVoce(k, true);
        QuandoModale([](QWidget* w) { w->findChild<QPushButton*>("CalcSviluppo_0")->click(); });  // "Annulla"
        t.pronostico->findChild<QPushButton*>("CalcSviluppo_4")->click();
        EXPECT_EQ(t.f.VoceAbilitata("Condizioni_4"), c.condizioni);
        EXPECT_EQ(t.f.VoceAbilitata("Statistiches"), c.condizioni);
        EXPECT_EQ(t.f.VoceAbilitata("SoloCalcolo"), c.solo);
    }
}

// A number group colours its numbers and the counters follow them; the
// current cell ends on the last number in play.
TEST(PronosticoComandi, UnGruppoDiNumeriColoraLeSueCelleERicontaIlPronostico) {
    Tasti t;
    auto* pronostico = qobject_cast<Pronostico*>(t.pronostico);
    t.p.Sistema.StatoNumeri[21] = NumeroCapogioco;
    pronostico->MostraPronostico();
    pronostico->ScriviContatore(5, " 7");
    t.f.Esegui("Cadenze");
    auto* lista = t.f.Area()->findChild<QComboBox*>("Combo1_0");
    ASSERT_NE(lista, nullptr);
    const int indice = lista->findText("Cadenze 1");
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
    for (int n : {1, 21, 31, 41}) {
        EXPECT_EQ(t.p.Sistema.StatoNumeri[n], NumeroInGioco) << n;
        EXPECT_EQ(t.Griglia()->item((n - 1) / 10, (n - 1) % 10)->background().color(), QColor(255, 0, 0)) << n;
    }
    EXPECT_EQ(pronostico->Contatore(0), " " + QString::number(t.p.Sistema.ContaNumeriInGioco()));
    EXPECT_EQ(pronostico->Contatore(5), "0");
    EXPECT_EQ(pronostico->Contatore(6), "0");  // 21 was fixed, the group puts it in play
    EXPECT_EQ(t.Griglia()->currentRow(), 4);
    EXPECT_EQ(t.Griglia()->currentColumn(), 0);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
}

// "Apri" (button 3) writes its labels only after a system was opened.
TEST(PronosticoComandi, ApriAnnullatoNonScriveNulla) {
    Tasti t;
    auto* pronostico = qobject_cast<Pronostico*>(t.pronostico);
    bool apre = false;
    t.f.RegistraComando("MenuFile_2", [&] {
        if (!apre) return;  // the user chose "Annulla"
        AzzeraSistema(t.p);
        t.p.Sistema.CodiceSistema = 23;
    });
    pronostico->ScriviContatore(7, " 3");
    t.f.ScriviPannello(1, "Previsione Colonne = 12");
    auto* apri = t.pronostico->findChild<QPushButton*>("CalcSviluppo_3");
    apri->click();
    EXPECT_EQ(pronostico->Contatore(7), " 3");
    EXPECT_EQ(t.f.TestoPannello(1), "Previsione Colonne = 12");
    apre = true;
    apri->click();
    EXPECT_EQ(pronostico->Contatore(7), "0");
    EXPECT_EQ(t.f.TestoPannello(1), "Previsione Colonne = 0");
}
