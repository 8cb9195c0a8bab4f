// Every child window of the main window closes one way, whatever asks: its
// own button, Escape (where the window has it) and the close box of its
// frame.  After each, only the forecast window and the conditions overview
// stay among the main window's children, and the window opens again from its
// menu item.  Opened so, at the program's size, each shows its texts whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "core/program/ProcedureArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/DomandeQt.h"
#include "gui/statistics/UscitaGrigliaQt.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "VerificaTesti.h"

namespace {

// A button clicked by its shortcut stays down while its animation runs, and
// clicks when it is over: until then the key has not done its work.
QSet<const QAbstractButton*> PulsantiPremuti(const QWidget* finestra) {
    QSet<const QAbstractButton*> giu;
    if (finestra)
        for (const QAbstractButton* b : finestra->findChildren<QAbstractButton*>())
            if (b->isDown()) giu.insert(b);
    return giu;
}
// No button of the window is down but those that were before the key (the
// one whose click opened a dialog still is).
bool NessunPulsantePremuto(const QWidget* finestra, const QSet<const QAbstractButton*>& prima = {}) {
    return PulsantiPremuti(finestra).subtract(prima).isEmpty();
}

}  // namespace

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
    {"StatistTutte_0", "DebuGG", "SpoglioVai_1", true},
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
    {"Condizioni_4", "video", "Statvideo_10", true},
    {"ColonneSistema_1", "ColonneSulVideo", "TastiColViveo_11", true},
    {"MenuColVincenti_0", "Ridotti", "TastiColViveo_7", true},
    {"Cadenze", "Cadenze", "Command1", true},
};

// The windows the menu items open modally, one of each kind; null: the
// window closes by an item of its own menu bar, not by a button.
const Figlia Modali[] = {
    {"MenuFile_2", "GestioneSistemi", "CommApriEsci", true},
    {"MenuFile_5", "GestioneSalva", "CommChiudi_1", true},
    {"MenuFile_6", "Importa", "ComChiudi", true},
    {"MenuFile_9", "ImportaDaTesto", "Command1", true},
    {"CondProgramma_1", "CondBaricentro", "Cancella_0", true},
    {"CondProgramma_4", "CondizUguVerticale", "Cancella_3", true},
    {"CondProgramma_5", "ConBuconero", "Cancella_3", true},
    {"CondProgramma_8", "CondizAmbo", "Cancella_0", true},
    {"CondProgramma_21", "CondizCifre", "Comm_0", true},
    {"CondProgramma_23", "CondResti", "Cancella_0", true},
    {"CondProgramma_24", "ColAndOr", "Cancella_4", true},
    {"CondProgramma_34", "PicchettoSomma", "Cancella_5", true},
    {"CondProgramma_37", "RendimentoCondizioni", nullptr, true},
    {"CondProgramma_39", "RendimentoCondizione", "Cancella", true},
    {"CondProgramma_41", "Links", "CommOkAnn_0", true},
    {"CondProgramma_44", "livellazione", "ComButt_0", true},
    {"Condizioni_2", "StatComputer", "commComputer_3", true},
    {"Condizioni_5", "Cruciverba", nullptr, true},
    {"Condizioni_8", "Sequele1", "Cancella_0", true},
    {"Condizioni_12", "PicchettoS", "Cancella_0", true},
    {"ColonneSistema_2", "spoglio", "SpoglioVai_3", true},
    {"ColonneSistema_4", "Comfronto", "Esci_0", true},
    {"ColonneSistema_5", "Comfronto2", "ComandiF_5", true},
    {"ColonneSistema_6", "Confrontiamo", "esci_0", true},
    {"MenuColVincenti_2", "Quote", "CommQuote_1", true},
    {"MenuColVincenti_7", "UnisciColonne", "CommElimina_3", true},
    {"MenuColVincenti_8", "ConfrontaColonne", "CommElimina_3", true},
    {"ElabCondiz_1", "InsCondizione", "Command3", true},
    {"MenuArchivio_4", "CopiaArchivio", "Command1", true},
    {"MenuArchivio_7", "Ricerca", "Cancella_1", true},
    {"MenuStampa_4", "ImpostaStampante", "Annulla", true},
    {"MenuStampa_7", "Montepremi", "PulsanteGiu_2", true},
    {"Ricevitori_0", "GestRidotti", "CommApri_2", true},
    {"Ricevitori_4", "DatiClienti", "ComPulsanti_4", true},
    {"MenHelp_6", "Forum", "cmdOK", true},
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
    QStringList difetti;
    for (const Figlia& w : Figlie) {
        for (Modo modo : {Modo::Pulsante, Modo::Esc, Modo::Casella}) {
            SCOPED_TRACE(std::string(w.nome) + " " + std::to_string(static_cast<int>(modo)));
            f.Esegui(w.voce);
            QWidget* finestra = Aperta(f, w.nome);
            ASSERT_NE(finestra, nullptr) << "not opened from " << w.voce;
            QApplication::processEvents();
            if (modo == Modo::Pulsante) difetti << VerificaTesti(finestra, w.nome);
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
                // A button's shortcut clicks it once its animation is over: a
                // window with the key goes, one without it has no button down.
                if (w.esc)
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !Aperta(f, w.nome); }, 60000));
                else
                    EXPECT_TRUE(QTest::qWaitFor([&] { return NessunPulsantePremuto(Aperta(f, w.nome)); }, 60000));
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
    // Opened from its menu item inside the program's frame, each child shows its texts whole.
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
}

// A modal window opened from its menu item goes by its button, Escape and its
// close box, leaves nothing behind, and opens again.
TEST(ChiusuraFinestre, OgniFinestraModaleSiChiude) {
    Principale t;
    Quintastella& f = t.f;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const std::string restano = Figli(f);
    QStringList difetti;
    QSet<QString> controllate;
    for (const Figlia& w : Modali) {
        for (Modo modo : {Modo::Pulsante, Modo::Esc, Modo::Casella, Modo::Pulsante}) {
            if (modo == Modo::Pulsante && !w.pulsante) continue;
            SCOPED_TRACE(std::string(w.nome) + " " + std::to_string(static_cast<int>(modo)));
            bool aperta = false;
            auto forzata = std::make_shared<bool>(false);
            std::function<void(QWidget*)> chiudi = [&, forzata](QWidget* finestra) {
                // A window busy with the run it starts on opening (the wait
                // cursor) only stops it when asked to close: it is closed once idle.
                if (QApplication::overrideCursor()) {
                    QTimer::singleShot(10, finestra, [&chiudi, finestra] { chiudi(finestra); });
                    return;
                }
                QPointer<QWidget> resta(finestra);
                // A window that does not go is closed for the next row, and the row fails.
                QTimer::singleShot(3000, [resta, forzata] {
                    if (!resta || !resta->isVisible()) return;
                    *forzata = true;
                    if (auto* d = qobject_cast<QDialog*>(resta.data())) d->done(QDialog::Rejected);
                });
                switch (modo) {
                case Modo::Pulsante:
                    if (auto* b = finestra->findChild<QAbstractButton*>(w.pulsante)) b->click();
                    else ADD_FAILURE() << "no button " << w.pulsante;
                    break;
                case Modo::Esc:
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : finestra,
                                    Qt::Key_Escape);
                    if (!w.esc) {
                        // A window without an Escape key stays; its button closes it.
                        EXPECT_TRUE(resta && resta->isVisible());
                        if (resta) resta->findChild<QAbstractButton*>(w.pulsante)->click();
                    }
                    break;
                case Modo::Casella: finestra->close(); break;
                }
            };
            QuandoAperta(w.nome, [&, primo = !controllate.contains(w.nome)](QWidget* finestra) {
                aperta = true;
                if (primo) {
                    QApplication::processEvents();
                    difetti << VerificaTesti(finestra, w.nome);
                }
                chiudi(finestra);
            });
            controllate.insert(w.nome);
            f.Esegui(w.voce);
            QApplication::processEvents();
            EXPECT_TRUE(aperta) << "not opened from " << w.voce;
            EXPECT_FALSE(*forzata) << "did not close";
            EXPECT_EQ(Figli(f), restano);
            for (QWidget* altra : QApplication::topLevelWidgets())
                EXPECT_FALSE(altra != &f && altra->isVisible()) << altra->objectName().toStdString();
            t.d.risposte.clear();
        }
    }
    // Opened from its menu item over the program's window, each shows its texts whole.
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
}

// A modal window that closes itself (Escape in the help over a modal window)
// closes; a dialog of its own open over it keeps it.
TEST(ChiusuraFinestre, UnaFinestraModaleSiChiudeSeNessunSuoDialogoEAperto) {
    QWidget finestra(nullptr, Qt::Window);
    finestra.setWindowModality(Qt::ApplicationModal);
    finestra.show();
    QDialog sopra(&finestra);
    sopra.setModal(true);
    sopra.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &sopra);
    EXPECT_FALSE(ChiudiFinestra(&finestra));
    EXPECT_TRUE(finestra.isVisible());
    sopra.hide();
    ASSERT_EQ(QApplication::activeModalWidget(), &finestra);
    EXPECT_TRUE(ChiudiFinestra(&finestra));
    EXPECT_FALSE(finestra.isVisible());
}

// A dialog opened over a child window (the print preview, the page set-up
// opened from it, a file dialog, a question) takes the keys while it is open.
// Escape given to the main window, which a window manager may leave active
// under the dialog, does not close the window under it, nor does a close asked
// meanwhile; Escape in the dialog closes the dialog alone.  The window stays,
// the program runs, and the window closes once the dialog is gone.
TEST(ChiusuraFinestre, EscInUnDialogoChiudeIlDialogoNonLaFinestraSotto) {
    Principale t;
    Quintastella& f = t.f;
    struct Caso {
        const char* dialogo;
        std::function<void(QWidget*)> apri;  // opens it over the window
    };
    // The print preview and its page set-up, from the statistics windows' print button.
    const auto anteprima = [](QWidget* finestra) { finestra->findChild<QAbstractButton*>("ComandiF_3")->click(); };
    const auto impostazione = [](QWidget* finestra) {
        QuandoAperta("F_Anteprima", [](QWidget* a) {
            a->findChild<QAction*>("ShowPrinter")->trigger();
            qobject_cast<QDialog*>(a)->reject();
        });
        finestra->findChild<QAbstractButton*>("ComandiF_3")->click();
    };
    // A file dialog and a question, as any window opens them.
    const auto file = [&t](QWidget* finestra) { ScegliFileStatistica(t.p, finestra, "File testo (*.txt)"); };
    const auto domanda = [](QWidget* finestra) {
        DomandeQt domande(finestra);
        Messaggio m;
        m.Titolo = "Quintastella";
        m.Righe[0] = "Domanda";
        domande.Avviso(m);
    };
    std::vector<std::pair<const Figlia*, Caso>> casi;
    for (const Figlia& w : Figlie) {
        if (!w.esc) continue;
        // "Frequenza dei 50 Numeri" and "Analisi degli Ambi" print through the preview.
        if (std::string(w.nome) == "StatAnalisi4" || std::string(w.nome) == "StatAmbi") {
            casi.push_back({&w, {"F_Anteprima", anteprima}});
            casi.push_back({&w, {"ProprietaStampante", impostazione}});
        }
        casi.push_back({&w, {"DialogoFile", file}});
        casi.push_back({&w, {"Avviso", domanda}});
    }
    for (const auto& [w, caso] : casi) {
        SCOPED_TRACE(std::string(w->nome) + " " + caso.dialogo);
        f.Esegui(w->voce);
        QPointer<QWidget> finestra = Aperta(f, w->nome);
        ASSERT_TRUE(finestra);
        bool aperto = false;
        QuandoAperta(caso.dialogo, [&](QWidget* dialogo) {
            aperto = true;
            QPointer<QWidget> d(dialogo);
            // The key reaches the window under the dialog, as the window system gives it.
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));
            const QSet<const QAbstractButton*> giaPremuti = PulsantiPremuti(finestra);
            QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
            // A button's shortcut clicks it once its animation is over.
            EXPECT_TRUE(QTest::qWaitFor([&] { return NessunPulsantePremuto(finestra, giaPremuti); }, 60000));
            EXPECT_TRUE(finestra && finestra->isVisible());
            EXPECT_FALSE(ChiudiFinestra(finestra));
            EXPECT_TRUE(d && d->isVisible());
            // Escape in the dialog closes the dialog.
            if (!d) return;
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d || QApplication::activeWindow() == d; }));
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d.data(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d || !d->isVisible(); }, 60000));
            EXPECT_FALSE(d && d->isVisible());
            if (auto* resta = qobject_cast<QDialog*>(d.data()); resta && resta->isVisible()) resta->reject();
        });
        caso.apri(finestra);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(aperto);
        ASSERT_TRUE(finestra && finestra->isVisible());
        EXPECT_TRUE(ChiudiFinestra(finestra));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(finestra);
    }
}
