#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/Azzeramenti.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/TastiNonDiGioco.h"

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
            return !sviluppoVero || vero();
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

    QTest::keyClick(t.Griglia(), Qt::Key_F11);  // "Imposta sistema", as the menu shows
    EXPECT_EQ(imposta, 1);
    EXPECT_EQ(sequele, 0);

    // A key held down: its repeats run nothing, the release at the end runs it.
    QTest::keyPress(t.Griglia(), Qt::Key_F5);
    QKeyEvent ripetuto(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(t.Griglia(), &ripetuto);
    EXPECT_EQ(t.sviluppi, 1);
    QTest::keyRelease(t.Griglia(), Qt::Key_F5);
    EXPECT_EQ(t.sviluppi, 2);
    // A release whose press went to another control runs nothing.
    QTest::keyPress(t.Euro(), Qt::Key_F5);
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
    EXPECT_EQ(imposta, 2);
}

// Every key the menus show does what its item does, pressed in the main
// window, in the forecast window and in the conditions overview (which hands
// F2..F12 on to the forecast window).  While its item is disabled the key
// does nothing, except F8 in those two windows: it says that there are no
// columns to print.  F5 develops (counted by the fixture); F2 ends the program.
TEST(PronosticoTasti, OgniTastoDeiMenuFaCioCheFaLaSuaVoce) {
    struct Caso {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        const char* voce;
        bool serveColonne;
    };
    const Caso casi[] = {
        {Qt::Key_F3, {}, "MenuFile_2", false},        {Qt::Key_F4, {}, "ColonneSistema_5", true},
        {Qt::Key_F6, {}, "ColonneSistema_1", true},   {Qt::Key_F7, {}, "ColonneSistema_2", true},
        {Qt::Key_F8, {}, "MenuStampa_2", true},       {Qt::Key_F9, {}, "MenuArchivio_1", false},
        {Qt::Key_F11, {}, "Condizioni_1", false},     {Qt::Key_F12, {}, "Condizioni_5", false},
        {Qt::Key_A, Qt::ControlModifier, "Ricevitori_0", false},
        // The development brings columns, the exit ends the fixture: they come last.
        {Qt::Key_F5, {}, "Condizioni_3", false},      {Qt::Key_F2, {}, "MenuFile_11", false},
    };
    const char* finestre[] = {"principale", "pronostico", "panoramica"};
    for (const bool conColonne : {false, true}) {
        for (int finestra = 0; finestra < 3; ++finestra) {
            SCOPED_TRACE(std::string(finestre[finestra]) + (conColonne ? " con colonne" : " senza colonne"));
            Tasti t(true);
            if (conColonne) {
                t.f.Servizi.AvviaSviluppo();
                t.sviluppi = 0;
                ASSERT_GT(t.p.Sistema.NumColonneInMemoria, 0);
                t.f.AbilitaComandiColonne();
            }
            QWidget* bersaglio = finestra == 0   ? static_cast<QWidget*>(&t.f)
                                 : finestra == 1 ? t.Griglia()
                                                 : TrovaCondizioniInGioco(t.f)->findChild<QWidget*>("MSFlexGrid3");
            ASSERT_NE(bersaglio, nullptr);
            QHash<QString, int> eseguite;
            for (const Caso& k : casi)
                if (k.tasto != Qt::Key_F2 && k.tasto != Qt::Key_F5)
                    t.f.RegistraComando(k.voce, [&eseguite, voce = QString(k.voce)] { ++eseguite[voce]; });
            for (const Caso& k : casi) {
                SCOPED_TRACE(k.voce);
                auto* azione = t.f.findChild<QAction*>(k.voce);
                ASSERT_NE(azione, nullptr);
                EXPECT_EQ(azione->shortcut(), QKeySequence(k.tasto | k.modificatori));  // what the menu shows
                const bool abilitata = conColonne || !k.serveColonne;
                const size_t messaggi = t.d.chieste.size();
                eseguite.clear();
                t.sviluppi = 0;
                if (finestra == 0) {
                    t.f.activateWindow();
                    t.f.setFocus();
                } else {
                    bersaglio->setFocus();
                }
                if (k.tasto == Qt::Key_F2) t.d.risposte = {RispostaNo};  // the save question of the changed system
                QTest::keyClick(bersaglio, k.tasto, k.modificatori);
                if (k.tasto == Qt::Key_F2) {
                    EXPECT_FALSE(t.f.isVisible());  // after its own save question
                    continue;
                } else if (k.tasto == Qt::Key_F5) {
                    EXPECT_EQ(t.sviluppi, 1);
                } else {
                    EXPECT_EQ(eseguite.value(k.voce), abilitata ? 1 : 0);
                    EXPECT_EQ(eseguite.size(), abilitata ? 1 : 0);
                }
                const bool avviso = k.tasto == Qt::Key_F8 && !abilitata && finestra > 0;
                const auto inesistenti = std::count_if(t.d.chieste.begin() + static_cast<std::ptrdiff_t>(messaggi),
                                                       t.d.chieste.end(), [](const Messaggio& m) {
                                                           return m.Titolo == "Colonne inesistenti:";
                                                       });
                EXPECT_EQ(inesistenti, avviso ? 1 : 0);
            }
        }
    }
}

// Return and Enter keep the meaning of the grid they are pressed on: on the
// number board they move the cursor on and change no number, on the EuroNumeri
// strip they toggle the current one as every key there does; neither
// develops, the immediate calculation on or not.
TEST(PronosticoTasti, InvioSulleGriglieNonSviluppa) {
    Tasti t;
    t.p.Varie.CalcoloImmediato = 1;
    for (const TastoNonDiGioco& k : TastiInvio()) {
        SCOPED_TRACE(k.Nome);
        t.Griglia()->setFocus();
        t.Griglia()->setCurrentCell(0, 9);  // 10: on to 11
        const auto numeri = t.p.Sistema.StatoNumeri;
        Premi(t.Griglia(), k);
        EXPECT_EQ(t.p.Sistema.StatoNumeri, numeri);
        EXPECT_EQ(t.Griglia()->currentRow(), 1);
        EXPECT_EQ(t.Griglia()->currentColumn(), 0);
        t.Euro()->setFocus();
        t.Euro()->setCurrentCell(0, 5);
        const auto euro = t.p.Sistema.StatoEuroNumeri;
        Premi(t.Euro(), k);
        EXPECT_NE(t.p.Sistema.StatoEuroNumeri[6], euro[6]);
        EXPECT_EQ(t.Euro()->currentColumn(), 6);
        EXPECT_EQ(t.sviluppi, 0);
    }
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

// On the EuroNumeri strip a key toggles the current EuroNumero, but a
// modifier pressed alone is no key, a menu's shortcut belongs to the menu,
// and a chord with Ctrl, Alt or Meta, Escape or a function key belongs to the
// window: none of them changes the forecast, whether the item is enabled or
// not.
TEST(PronosticoTasti, ModificatoriEScorciatoieNonToccanoGliEuroNumeri) {
    struct Caso {
        const char* nome;
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        bool voceAbilitata;
        bool commuta;
    };
    const Caso casi[] = {
        {"Shift", Qt::Key_Shift, {}, true, false},
        {"Ctrl", Qt::Key_Control, {}, true, false},
        {"Alt", Qt::Key_Alt, {}, true, false},
        {"Meta", Qt::Key_Meta, {}, true, false},
        {"AltGr", Qt::Key_AltGr, {}, true, false},
        {"Caps Lock", Qt::Key_CapsLock, {}, true, false},
        {"Num Lock", Qt::Key_NumLock, {}, true, false},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, true, false},  // "Ridotti Immediati"
        {"Ctrl+A, item disabled", Qt::Key_A, Qt::ControlModifier, false, false},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, true, false},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, true, false},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, true, false},
        {"Ctrl+Shift+X", Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, true, false},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, true, false},
        {"Alt+Shift+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, true, false},
        {"Meta+X", Qt::Key_X, Qt::MetaModifier, true, false},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, true, false},
        {"Escape", Qt::Key_Escape, {}, true, false},
        {"F12", Qt::Key_F12, {}, true, false},
        {"Shift+F4", Qt::Key_F4, Qt::ShiftModifier, true, false},
        {"X", Qt::Key_X, {}, true, true},
        {"Keypad 7", Qt::Key_7, Qt::KeypadModifier, true, true},
        {"Shift+X", Qt::Key_X, Qt::ShiftModifier, true, true},
        {"Space", Qt::Key_Space, {}, true, true},
    };
    Tasti t;
    int ridotti = 0;
    t.f.RegistraComando("Ricevitori_0", [&] { ++ridotti; });
    int cruciverba = 0;  // F12, the window's own key
    t.f.RegistraComando("Condizioni_5", [&] { ++cruciverba; });
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        t.f.AbilitaVoce("Ricevitori_0", k.voceAbilitata);
        t.Euro()->setFocus();
        t.Euro()->setCurrentCell(0, 5);
        const auto prima = t.p.Sistema.StatoEuroNumeri;
        const int ridottiPrima = ridotti;
        // A modifier alone has no text; the other keys go through the shortcut map, as a real press does.
        if ((k.tasto >= Qt::Key_Shift && k.tasto <= Qt::Key_ScrollLock) || k.tasto == Qt::Key_AltGr)
            QTest::sendKeyEvent(QTest::Click, t.Euro(), k.tasto, QString(), k.modificatori);
        else
            QTest::keyClick(t.Euro(), k.tasto, k.modificatori);
        auto atteso = prima;
        if (k.commuta) atteso[6] = prima[6] ? 0 : 1;
        EXPECT_EQ(t.p.Sistema.StatoEuroNumeri, atteso);
        EXPECT_EQ(t.Euro()->item(0, 5)->background().color(), atteso[6] ? QColor(255, 255, 0) : QColor(0, 0, 0));
        const bool menu = k.tasto == Qt::Key_A && k.voceAbilitata;
        EXPECT_EQ(ridotti, ridottiPrima + (menu ? 1 : 0));  // the menu's own work is done
    }
    EXPECT_EQ(cruciverba, 1);
}

// The forecast board and its EuroNumeri strip follow the one rule of the
// boards of the play: a reflex Ctrl+S, Ctrl+Plus, Meta+Plus or F5, or an
// arrow, Home or Insert, leaves the forecast as it stands (F5 still
// develops); a plain "+" still puts the current number in play.
TEST(PronosticoTasti, SoloUnTastoDiGiocoCambiaIlPronostico) {
    Tasti t;
    for (QTableWidget* g : {t.Griglia(), t.Euro()})
        for (const TastoNonDiGioco& k : TastiNonDiGioco()) {
            SCOPED_TRACE(g->objectName().toStdString() + " " + k.Nome);
            g->setFocus();
            g->setCurrentCell(0, 3);
            const auto numeri = t.p.Sistema.StatoNumeri;
            const auto euro = t.p.Sistema.StatoEuroNumeri;
            Premi(g, k);
            EXPECT_EQ(t.p.Sistema.StatoNumeri, numeri);
            EXPECT_EQ(t.p.Sistema.StatoEuroNumeri, euro);
        }
    EXPECT_GE(t.sviluppi, 2);  // F5 is the window's: it develops
    t.Griglia()->setFocus();
    t.Griglia()->setCurrentCell(0, 3);
    QTest::keyClick(t.Griglia(), Qt::Key_Plus);
    EXPECT_EQ(t.p.Sistema.StatoNumeri[4], NumeroInGioco);
}
