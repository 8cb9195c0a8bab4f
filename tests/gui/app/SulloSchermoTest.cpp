// Whole on the screen: a window that opens or grows partly off the available
// screen (a child of the main window off its area) is moved as little as
// needed, and made smaller with its content scrolling only where it is larger
// than the screen.  The cases stand against the screen's edges, whatever its size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "core/program/Programma.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/analysis/ComuneAnalisi.h"
#include "gui/app/Geometria.h"
#include "gui/crossword/CruciverbaSpoglio.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/ColonnePronostico.h"
#include "support/Sistemata.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/InVista.h"
#include "support/QuandoModale.h"

namespace {

struct Regola {
    QObject proprietario;
    Regola() { TieniSulloSchermo(&proprietario); }
};

QRect Schermo(const QWidget& w) { return w.screen()->availableGeometry(); }

// What the window system tells of a window once it is up, and the program's
// second look at it.
void Attendi() { ASSERT_TRUE(AttendiSistemate()); }

}  // namespace

TEST(SulloSchermo, UnaFinestraInParteFuoriSiSpostaQuantoBastaUnaDentroRestaDovE) {
    Regola r;
    const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso {
        QPoint posta;
        QSize dimensioni;
        // Where its frame's top-left goes; (-1, -1) for the right and bottom edges.
        QPoint attesa;
    };
    const Caso casi[] = {
        {{130, 90}, {200, 120}, {130, 90}},              // in range: kept exactly
        {{s.right() - 99, 100}, {200, 120}, {-1, 100}},  // past the right edge: in by as much
        {{10, s.bottom() - 39}, {200, 120}, {10, -1}},   // past the bottom edge
        {{0, 0}, {s.width(), 120}, {0, 0}},              // as wide as the screen, in range
    };
    for (const bool cornice : {true, false}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(cornice ? "cornice " : "senza cornice ") + std::to_string(c.posta.x()) + "," +
                         std::to_string(c.posta.y()));
            QDialog d;
            if (!cornice) d.setWindowFlag(Qt::FramelessWindowHint);
            d.resize(c.dimensioni);
            d.move(c.posta);
            d.show();
            Attendi();
            const QRect fuori = d.frameGeometry();
            const QRect schermo = Schermo(d);
            EXPECT_TRUE(schermo.contains(fuori)) << fuori.x() << "," << fuori.y();
            const QPoint attesa(c.attesa.x() < 0 ? schermo.right() + 1 - fuori.width() : c.attesa.x(),
                                c.attesa.y() < 0 ? schermo.bottom() + 1 - fuori.height() : c.attesa.y());
            if (c.dimensioni.width() + (fuori.width() - d.width()) <= schermo.width()) {
                EXPECT_EQ(fuori.topLeft(), attesa);
            }
            EXPECT_EQ(d.findChild<QScrollArea*>("ScorrimentoFinestra") == nullptr,
                      fuori.width() - d.width() + c.dimensioni.width() <= schermo.width());
            // Growing past the edge moves it in again.
            d.resize(d.width(), 300);
            EXPECT_TRUE(schermo.contains(d.frameGeometry()));
        }
    }
}

// A kept position that would put the window partly off the screen, as after a
// restart on another screen: the window opens wholly on it, moved as little as
// needed; one in range keeps it.
TEST(SulloSchermo, UnaPosizioneTenutaInParteFuoriSiApreSulloSchermo) {
    Regola r;
    ImpostazioniShell imp;
    imp.PosizioniFinestre[71] = ATwip(QGuiApplication::primaryScreen()->availableGeometry().right() - 109);
    imp.PosizioniFinestre[72] = ATwip(40);
    QDialog d;
    d.resize(300, 200);
    PrendiPosizione(&d, imp, 71);
    d.show();
    Attendi();
    EXPECT_EQ(d.frameGeometry().right(), Schermo(d).right());
    EXPECT_EQ(d.frameGeometry().y(), 40);
    SalvaPosizione(&d, imp, 71);
    d.close();
    // Reopened from what it stored: where it closed.
    QDialog di_nuovo;
    di_nuovo.resize(300, 200);
    PrendiPosizione(&di_nuovo, imp, 71);
    di_nuovo.show();
    Attendi();
    EXPECT_EQ(di_nuovo.frameGeometry().topLeft(), d.frameGeometry().topLeft());
}

// Larger than the screen: as large as the screen, its controls in a view that
// scrolls to each of them, found by their names, in their places.
TEST(SulloSchermo, UnaFinestraPiuGrandeDelloSchermoScorre) {
    Regola r;
    // Wider and taller than the screen; its far button near its bottom-right corner.
    const QSize grande = QGuiApplication::primaryScreen()->availableGeometry().size() + QSize(200, 100);
    const QRect pulsante(grande.width() - 100, grande.height() - 50, 80, 26);
    for (const bool disposta : {false, true}) {
        SCOPED_TRACE(disposta ? "layout" : "by hand");
        QDialog d;
        QPushButton* lontano = nullptr;
        if (disposta) {
            auto* righe = new QVBoxLayout(&d);
            auto* alto = new QLabel("Statistiche");
            alto->setMinimumSize(grande);
            righe->addWidget(alto);
            lontano = new QPushButton("Chiudi");
            righe->addWidget(lontano);
        } else {
            d.resize(grande);
            lontano = new QPushButton("Chiudi", &d);
            lontano->setGeometry(pulsante);
        }
        lontano->setObjectName("Lontano");
        d.show();
        Attendi();
        const QRect schermo = Schermo(d);
        EXPECT_EQ(d.frameGeometry().size(), schermo.size());
        EXPECT_TRUE(schermo.contains(d.frameGeometry()));
        auto* vista = d.findChild<QScrollArea*>("ScorrimentoFinestra");
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->geometry(), d.rect());
        EXPECT_EQ(d.findChild<QPushButton*>("Lontano"), lontano);
        if (!disposta) {
            EXPECT_EQ(lontano->geometry(), pulsante);
        }
        EXPECT_GT(vista->horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(vista->verticalScrollBar()->maximum(), 0);
        if (!disposta) {
            vista->ensureWidgetVisible(lontano);
            EXPECT_TRUE(vista->viewport()->rect().contains(
                QRect(lontano->mapTo(vista->viewport(), QPoint(0, 0)), lontano->size())));
        }
        // It grows (a panel opens): still on the screen, the content as large as asked.
        d.resize(grande.width() + 200, grande.height());
        EXPECT_TRUE(schermo.contains(d.frameGeometry()));
        if (!disposta) {
            EXPECT_EQ(vista->widget()->width(), grande.width() + 200);
        }
    }
    // A layout whose smallest size fits the screen gives way, with no view that scrolls.
    QDialog cede;
    auto* righe = new QVBoxLayout(&cede);
    righe->addWidget(new QLabel("Ritardi:"));
    cede.resize(grande.width(), 300);
    cede.show();
    Attendi();
    EXPECT_TRUE(Schermo(cede).contains(cede.frameGeometry()));
    EXPECT_EQ(cede.findChild<QScrollArea*>("ScorrimentoFinestra"), nullptr);
}

// The main window's first start: 1024 x 720 where that fits on the available
// screen, frame and all, else as large as the screen lets it.  The window tests
// run it on a desktop's screen and again on one of 1024 x 720 (tests/CMakeLists.txt).
TEST(SulloSchermo, LaPrincipaleAlPrimoAvvioStaSulloSchermo) {
    struct Caso {
        QRect utile;
        QMargins cornice;
        QSize attesa;
    };
    const Caso casi[] = {
        {QRect(0, 0, 1600, 1000), QMargins(2, 25, 2, 2), QSize(1024, 720)},
        {QRect(0, 0, 1024, 720), QMargins(2, 25, 2, 2), QSize(1020, 693)},
        {QRect(0, 0, 1024, 720), QMargins(), QSize(1024, 720)},
        {QRect(0, 30, 1024, 690), QMargins(1, 1, 1, 1), QSize(1022, 688)},
        {QRect(0, 0, 800, 600), QMargins(2, 25, 2, 2), QSize(796, 573)},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(MisuraEntro(QSize(1024, 720), k.cornice, k.utile), k.attesa)
            << k.utile.width() << "x" << k.utile.height();

    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    Quintastella f(p, d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    Attendi();
    const QRect schermo = Schermo(f);
    const QMargins m = f.windowHandle()->frameMargins();
    const QSize bordo(m.left() + m.right(), m.top() + m.bottom());
    SCOPED_TRACE("schermo " + std::to_string(schermo.width()) + "x" + std::to_string(schermo.height()));
    EXPECT_TRUE(schermo.contains(f.frameGeometry())) << f.frameGeometry().x() << "," << f.frameGeometry().y() << " "
                                                     << f.frameGeometry().width() << "x" << f.frameGeometry().height();
    EXPECT_EQ(f.size(), QSize(1024, 720).boundedTo(schermo.size() - bordo));
    // From then on its size is the user's.
    f.resize(700, 500);
    Attendi();
    EXPECT_EQ(f.size(), QSize(700, 500));
}

// A child of the main window: within its area, moved as little as needed;
// larger than the area, as large as the area with its content scrolling.
TEST(SulloSchermo, UnaFinestraFigliaStaNellAreaDellaPrincipale) {
    Regola r;
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    Quintastella f{p, d};
    ASSERT_TRUE(f.Avvia());
    f.show();
    Attendi();
    const QRect area = f.Area()->viewport()->rect();
    auto* piccola = new QWidget;
    piccola->setObjectName("Piccola");
    piccola->setMinimumSize(200, 100);
    f.MostraFiglia(piccola);
    QMdiSubWindow* cornice = CorniceFiglia(piccola);
    ASSERT_NE(cornice, nullptr);
    cornice->move(area.width() - 50, 20);
    piccola->setMinimumSize(200, 150);  // it grows where it stands
    Attendi();
    EXPECT_TRUE(area.contains(cornice->geometry()));
    EXPECT_EQ(cornice->geometry().right(), area.right());
    EXPECT_EQ(cornice->y(), 20);

    auto* grande = new QWidget;
    grande->setObjectName("Grande");
    grande->setMinimumSize(area.width() + 300, area.height() + 200);
    auto* fondo = new QPushButton("OK", grande);
    fondo->setObjectName("Fondo");
    fondo->setGeometry(area.width() + 200, area.height() + 150, 80, 26);
    f.MostraFiglia(grande);
    Attendi();
    QMdiSubWindow* grandeCornice = CorniceFiglia(grande);
    ASSERT_NE(grandeCornice, nullptr);
    EXPECT_TRUE(area.contains(grandeCornice->geometry())) << grandeCornice->width() << "x" << grandeCornice->height();
    auto* vista = grande->findChild<QScrollArea*>("ScorrimentoFinestra");
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(grande->findChild<QPushButton*>("Fondo"), fondo);
    EXPECT_GT(vista->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(vista->verticalScrollBar()->maximum(), 0);
}

// The clerk's windows opened from their menu items lie whole on the screen,
// a small one too (run on 1024 x 720 by ctest): no view scrolls them
// sideways and every control of theirs is in view.
TEST(SulloSchermo, LeFinestreDelBancoStannoIntereSenzaScorrereDiLato) {
    struct Caso {
        const char* voce;
        const char* finestra;
        std::vector<const char*> controlli;
        const char* apri = nullptr;  // the caption of a button that opens the window's panels first
    };
    const Caso casi[] = {
        {"Ricevitori_4", "DatiClienti",
         {"MSFlNomiClienti", "MSFlPartec", "ComInserisci", "Frame1", "Frame2", "ComSalva", "ComPulsanti_3",
          "ComStampa_1", "ComPulsanti_4"}},
        {"MenuArchivio_1", "ColonneUscite",
         {"MSFlexGrid6", "FramGrande", "Frame1", "MSFlexGrid1", "AggElim_1", "AggElim_0", "AggElim_3", "AggElim_2"}},
        {"Ricevitori_0", "GestRidotti", {"MSFGestioneS", "Frame3", "MSFlexGrid2", "Frame5", "CommApri_0", "CommApri_2"}},
        {"CondProgramma_16", "CondizCifree", {"MSFColFilRis", "Frame1", "MSFlexGrid2", "Frame3", "MSFlexGrid1"},
         "Statistiche"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        FinestraProva t(1000);
        bool vista = false;
        QuandoAperta(c.finestra, [&](QWidget* w) {
            vista = true;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (c.apri && b->text() == c.apri) b->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return Sistemata(*w); }));
            QApplication::processEvents();
            EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
            if (auto* scorre = w->findChild<QScrollArea*>("ScorrimentoFinestra")) {
                EXPECT_EQ(scorre->horizontalScrollBar()->maximum(), 0);
            }
            for (const char* nome : c.controlli) {
                SCOPED_TRACE(nome);
                auto* controllo = w->findChild<QWidget*>(nome);
                ASSERT_NE(controllo, nullptr);
                EXPECT_TRUE(TuttoInVista(w, controllo))
                    << InVista(w, controllo).width() << " of " << controllo->width() << " px in view";
            }
            for (const QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isVisibleTo(w)) {
                    EXPECT_TRUE(TuttoInVista(w, b)) << b->objectName().toStdString();
                }
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
        });
        t.f.Esegui(c.voce);
        EXPECT_TRUE(vista);
    }
}

// The windows that show results in a table (the checks, the reports of wins,
// the statistics grids), opened after a development, lie whole on the screen,
// a small one too (run on 1024 x 720 by ctest), and every table of theirs
// shows its last column with no scroll bar to reach it: "Spoglio:" hid its
// last categories ("5+1", "5+2", "N°Sch.") behind one.
TEST(SulloSchermo, LeFinestreDeiRisultatiMostranoLUltimaColonna) {
    FinestraProva t(5000, 8);
    t.f.Servizi.AvviaSviluppo();
    ASSERT_EQ(t.p.Sistema.NumColonneFinali, 56);
    const auto intera = [](QWidget* w) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Sistemata(*w); }));
        QApplication::processEvents();
        if (const QMdiSubWindow* cornice = CorniceFiglia(w))
            EXPECT_TRUE(cornice->mdiArea()->viewport()->rect().contains(cornice->geometry()));
        else
            EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
        if (auto* scorre = w->findChild<QScrollArea*>("ScorrimentoFinestra")) {
            EXPECT_EQ(scorre->horizontalScrollBar()->maximum(), 0);
        }
        for (const QTableView* v : w->findChildren<QTableView*>()) {
            if (!v->isVisibleTo(w) || !v->model() || v->model()->columnCount() == 0) continue;
            SCOPED_TRACE(v->objectName().toStdString());
            const int ultima = v->model()->columnCount() - 1;
            EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
            EXPECT_LE(v->columnViewportPosition(ultima) + v->columnWidth(ultima), v->viewport()->width());
            EXPECT_TRUE(TuttoInVista(w, v)) << InVista(w, v).width() << " of " << v->width() << " px in view";
        }
    };
    // The check's grid takes its widths from the figures its first check wrote.
    const auto controllato = [](QWidget* w) {
        const QTableView* v = w->findChild<QTableView*>("MSFVincite");
        return QTest::qWaitFor([v] {
            const int n = v->model()->rowCount();
            return n > 0 && v->model()->index(n - 1, 0).data().toString() == "Vincite";
        });
    };
    const struct {
        const char* voce;
        const char* finestra;
        std::function<bool(QWidget*)> pronta;
    } modali[] = {{"ColonneSistema_2", "spoglio", controllato}, {"ColonneSistema_3", "Tortaa", {}},
                  {"ColonneSistema_4", "Comfronto", {}},        {"ColonneSistema_5", "Comfronto2", {}},
                  {"ColonneSistema_6", "Confrontiamo", {}},     {"MenuColVincenti_8", "ConfrontaColonne", {}}};
    for (const auto& k : modali) {
        SCOPED_TRACE(k.finestra);
        bool vista = false;
        // An analysis window runs its count as it opens, and a close asked
        // meanwhile only stops the count: it is looked at once the count is
        // over, from the window's own loop.
        std::function<void(QWidget*)> guarda = [&](QWidget* w) {
            if (auto* a = qobject_cast<FinestraAnalisi*>(w); a && a->InCorso()) {
                QTimer::singleShot(10, w, [&guarda, w] { guarda(w); });
                return;
            }
            vista = true;
            if (k.pronta) {
                EXPECT_TRUE(k.pronta(w));
            }
            intera(w);
            qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
        };
        QuandoAperta(k.finestra, guarda);
        t.f.Esegui(k.voce);
        EXPECT_TRUE(vista);
    }
    for (const char* voce : {"StatistTutte_1", "StatistTutte_2", "StatistTutte_3", "StatistTutte_4", "StatistTutte_5",
                             "StatistTutte_7", "StatistTutte_8", "StatistTutte_10", "StatistTutte_11",
                             "StatistTutte_12", "StatistTutte_14"}) {
        SCOPED_TRACE(voce);
        t.f.Esegui(voce);
        QMdiSubWindow* cornice = t.f.Area()->activeSubWindow();
        ASSERT_NE(cornice, nullptr);
        intera(cornice->widget());
        ChiudiFinestra(cornice->widget());
    }
    CruciverbaSpoglio cruciverba(t.p, t.d, &t.f);
    cruciverba.show();
    intera(&cruciverba);
}

// "Spoglio:" after a check whose figures take seven digits (all 50 numbers,
// 2,118,760 columns, with the twelve EuroNumeri), in the test's font and in
// the larger one of a common desktop: the window stays within the screen, a
// small one too (run on 1024 x 720 by ctest), nothing of it scrolled
// sideways, and its grid scrolls to its last column, "N°Sch.", within its own
// view.  The window took the grid's whole width, 1,054 px on such a desktop,
// and no bar reached "5+2" and "N°Sch.".
TEST(SulloSchermo, SpoglioConDodiciEuroNumeriStaNelloSchermoELaGrigliaScorre) {
    FinestraProva t(2118760, 50);
    for (int e = 1; e <= 12; ++e) t.p.Sistema.StatoEuroNumeri[e] = 1;
    int32_t r = 0;
    for (const auto& c : ColonneIntegrali(t.p.Sistema.StatoNumeri))
        std::copy(c.begin(), c.end(), t.p.Sistema.Colonne.Riga(++r));
    ASSERT_EQ(r, 2118760);
    t.p.Sistema.NumColonneInMemoria = t.p.Sistema.NumColonneFinali = r;
    t.f.AbilitaComandiColonne();
    // The winning column 1 2 3 4 5: no winning EuroNumero, so each column is
    // played with 66 losing pairs; "2" counts 141,900 columns x 66 = 9,365,400.
    std::string vincente;
    for (int n = 1; n <= 50; ++n) vincente += n <= 5 ? " 1 \r\n" : " 0 \r\n";
    const QFont carattere = QApplication::font();
    for (const double punti : {carattere.pointSizeF(), 11.0}) {
        SCOPED_TRACE(punti);
        QFont f = carattere;
        f.setPointSizeF(punti);
        QApplication::setFont(f);
        t.c.Scrivi("nebu/colonnavincente.txt", vincente);
        bool vista = false;
        int attese = 0;
        // The check runs from the window's showing and lets events through:
        // the window is looked at once it is over, from its own event loop.
        std::function<void(QWidget*)> controlla = [&](QWidget* w) {
            auto* v = w->findChild<QTableView*>("MSFVincite");
            ASSERT_NE(v, nullptr);
            const int n = v->model()->rowCount();
            if (n == 0 || v->model()->index(n - 1, 0).data().toString() != "Vincite") {
                if (++attese < 6000)
                    QTimer::singleShot(20, w, [&controlla, w] { controlla(w); });
                else
                    qobject_cast<QDialog*>(w)->done(QDialog::Rejected);  // never over: the test fails
                return;
            }
            vista = true;
            EXPECT_EQ(v->model()->index(n - 1, 2).data().toString(), " 9365400");
            EXPECT_TRUE(QTest::qWaitFor([&] { return Sistemata(*w); }));
            QApplication::processEvents();
            EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()))
                << w->frameGeometry().width() << " px wide";
            if (auto* scorre = w->findChild<QScrollArea*>("ScorrimentoFinestra")) {
                EXPECT_EQ(scorre->horizontalScrollBar()->maximum(), 0);
            }
            EXPECT_TRUE(TuttoInVista(w, v)) << InVista(w, v).width() << " of " << v->width() << " px in view";
            const int ultima = v->model()->columnCount() - 1;
            EXPECT_EQ(v->model()->headerData(ultima, Qt::Horizontal).toString(), "N°Sch.");
            v->scrollTo(v->model()->index(n - 1, ultima));
            QApplication::processEvents();
            EXPECT_GE(v->columnViewportPosition(ultima), 0);
            EXPECT_LE(v->columnViewportPosition(ultima) + v->columnWidth(ultima), v->viewport()->width());
            qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
        };
        QuandoAperta("spoglio", [&](QWidget* w) { QTimer::singleShot(0, w, [&controlla, w] { controlla(w); }); });
        t.f.Esegui("ColonneSistema_2");
        EXPECT_TRUE(vista);
    }
    QApplication::setFont(carattere);
}
