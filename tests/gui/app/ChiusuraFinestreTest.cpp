// Every child window of the main window closes one way, whatever asks: its
// own button, Escape (where the window has it) and the close box of its
// frame.  After each, only the forecast window and the conditions overview
// stay among the main window's children, and the window opens again from its
// menu item.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "core/archive/StatisticheArchivio.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/FinestraProva.h"

namespace {

enum class Modo { Pulsante, Esc, Casella };

struct Figlia {
    const char* voce;      // menu item (or button) that opens it
    const char* nome;      // the window's objectName
    const char* pulsante;  // its closing button
    bool esc;              // Escape closes it
};

// The windows the main window shows as its children.
const Figlia Figlie[] = {
    {"StatistTutte_0", "DebuGG", "SpoglioVai_1", false},
    {"StatistTutte_1", "StatisticheS", "ComandiF_5", true},
    {"StatistTutte_2", "StatAnalisi", "commComputer", true},
    {"StatistTutte_3", "StatAnalisi2", "commComputer", true},
    {"StatistTutte_4", "StatAnalisi3", "ComandiF_5", true},
    {"StatistTutte_5", "StatAnalisi4", "ComandiF_5", true},
    {"StatistTutte_6", "NumeriSpia", "Cancella", true},
    {"StatistTutte_7", "StatAmbi", "ComandiF_5", true},
    {"StatistTutte_8", "StataaTerni", "ComandiF_5", true},
    {"StatistTutte_10", "StatisticheSEuroNum", "ComandiF_5", true},
    {"StatistTutte_11", "StatAnalisi5", "ComandiF_5", true},
    {"StatistTutte_12", "StatAmbiEurNum", "ComandiF_5", true},
    {"StatistTutte_14", "StatRitardatari", "Cancella_3", true},
    {"Condizioni_4", "video", "Statvideo_10", false},
    {"ColonneSistema_1", "ColonneSulVideo", "TastiColViveo_11", true},
    {"MenuColVincenti_0", "Ridotti", "TastiColViveo_7", false},
    {"Cadenze", "Cadenze", "Command1", false},
};

// The main window's child frames, once the closed ones are gone.
std::string Figli(Quintastella& f) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList nomi;
    for (QMdiSubWindow* s : f.Area()->subWindowList())
        nomi << (s->widget() ? s->widget()->objectName() : QStringLiteral("<cornice vuota>"));
    nomi.sort();
    return nomi.join(' ').toStdString();
}

QWidget* Aperta(Quintastella& f, const char* nome) {
    for (QMdiSubWindow* s : f.Area()->subWindowList())
        if (s->widget() && s->widget()->objectName() == nome && s->isVisible()) return s->widget();
    return nullptr;
}

struct Principale : FinestraProva {
    Principale() : FinestraProva(1000, 10) {
        CalcolaStatisticheArchivio(p);
        f.Servizi.AvviaSviluppo();  // the columns the viewer needs
        f.AbilitaComandiColonne();
        f.AbilitaVoce("Condizioni_4", true);
        // "Numeri Spia" has a hidden item: shown here, it runs as the others.
        f.Azione("StatistTutte_6")->setVisible(true);
    }
};

}  // namespace

TEST(ChiusuraFinestre, OgniFigliaSiChiudeConLaSuaCornice) {
    Principale t;
    Quintastella& f = t.f;
    ASSERT_GT(t.p.Sistema.NumColonneInMemoria, 0);
    const std::string restano = Figli(f);
    ASSERT_EQ(restano, "CondizioniInGioco Pronostico");
    for (const Figlia& w : Figlie) {
        for (Modo modo : {Modo::Pulsante, Modo::Esc, Modo::Casella}) {
            SCOPED_TRACE(std::string(w.nome) + " " + std::to_string(static_cast<int>(modo)));
            f.Esegui(w.voce);
            QWidget* finestra = Aperta(f, w.nome);
            ASSERT_NE(finestra, nullptr) << "not opened from " << w.voce;
            QApplication::processEvents();
            switch (modo) {
            case Modo::Pulsante: {
                auto* b = finestra->findChild<QAbstractButton*>(w.pulsante);
                ASSERT_NE(b, nullptr) << w.pulsante;
                b->click();
                break;
            }
            case Modo::Esc:
                // The key as the user presses it: to the focus of the active window.
                f.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
                ASSERT_TRUE(finestra->isAncestorOf(QApplication::focusWidget()) || finestra->hasFocus());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QTest::qWait(200);  // a button's shortcut clicks it after its animation
                break;
            case Modo::Casella: CorniceFiglia(finestra)->close(); break;
            }
            if (modo == Modo::Esc && !w.esc) {
                // A window without an Escape key stays whole.
                EXPECT_NE(Aperta(f, w.nome), nullptr);
                ASSERT_TRUE(ChiudiFinestra(Aperta(f, w.nome)));
            }
            EXPECT_EQ(Figli(f), restano);
        }
        // It opens again from its menu item, and goes.
        f.Esegui(w.voce);
        QWidget* ancora = Aperta(f, w.nome);
        ASSERT_NE(ancora, nullptr) << "not reopened";
        EXPECT_TRUE(ancora->isVisible());
        ASSERT_TRUE(ChiudiFinestra(ancora));
        EXPECT_EQ(Figli(f), restano);
    }
}
