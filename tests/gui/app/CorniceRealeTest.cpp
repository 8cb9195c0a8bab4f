// Kept positions under a real window manager, which frames a window only once
// it is shown: a window reopened again and again, from the kept position it
// stored when it closed, opens where it closed, frame and all.  Offscreen there
// is no frame, so this runs only on a real display (tests/support/
// ConGestoreFinestre.sh starts one with a window manager).
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QTest>

#include "core/app/Impostazioni.h"
#include "core/archive/FileArchivio.h"
#include "core/program/Programma.h"
#include "gui/app/Aiuto.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/archive/Ricerca.h"
#include "support/CartellaProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/Sistemata.h"
#include "support/SupportoArchivio.h"

namespace {

// A manager on a busy machine may take seconds to frame or move a window:
// every wait ends as soon as the state it waits for holds, and gives up only
// after this long.
constexpr int Attesa = 60000;

bool Vicini(const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 2; }

// Waits until the window's frame stands at `dove` (within 2 pixels); false
// when it never did.
bool CorniceIn(const QWidget& w, const QPoint& dove) {
    return QTest::qWaitFor([&] { return w.windowHandle() && Vicini(w.windowHandle()->framePosition(), dove); },
                           Attesa);
}

// Whether the window's frame is centred over `sopra`'s (within 2 pixels).
bool Centrata(const QWidget& w, const QWidget& sopra) {
    const QPoint a = w.windowHandle()->frameGeometry().center();
    const QPoint b = sopra.windowHandle()->frameGeometry().center();
    return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2;
}
// Waits until it is.
bool CentrataSu(const QWidget& w, const QWidget& sopra) {
    return QTest::qWaitFor([&] { return Centrata(w, sopra); }, Attesa);
}


}  // namespace

TEST(CorniceReale, UnaFinestraRiapertaSiApreDoveSiEraChiusa) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    QWidget principale;
    principale.setWindowTitle("Programma del Quintastella");
    principale.resize(900, 600);
    principale.show();
    // The manager may still be starting: it frames the windows already shown too.
    auto incorniciata = [](const QWidget& w) { return w.windowHandle() && !w.windowHandle()->frameMargins().isNull(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(principale); }, Attesa)) << "nessun gestore di finestre";
    // A kept position, and none (the first opening centred over the owner).
    for (const QPoint tenuto : {QPoint(300, 200), QPoint(0, 0)}) {
        ImpostazioniShell imp;
        imp.PosizioniFinestre[71] = ATwip(tenuto.x());
        imp.PosizioniFinestre[72] = ATwip(tenuto.y());
        QPoint atteso = tenuto;
        for (int apertura = 1; apertura <= 5; ++apertura) {
            SCOPED_TRACE(std::to_string(tenuto.x()) + " " + std::to_string(apertura));
            // As the program's dialogs do: placed when made, sized by their layout when shown.
            QDialog d(&principale);
            PrendiPosizione(&d, imp, 71);
            d.setWindowTitle("Impostazione di Ricerca");
            auto* righe = new QVBoxLayout(&d);
            righe->addWidget(new QLabel("Concorsi in Gioco =  30"));
            d.show();
            // The manager frames the window a moment after it is shown: it
            // appears where it stays, with no jump.
            ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(d) && d.windowHandle()->isExposed(); }, Attesa))
                << "nessuna cornice";
            const QPoint subito = d.windowHandle()->framePosition();
            if (apertura == 1 && atteso.isNull()) {
                // Centred over the owner, frame and all.
                EXPECT_TRUE(CentrataSu(d, principale));
                atteso = d.windowHandle()->framePosition();
            }
            EXPECT_TRUE(CorniceIn(d, atteso));
            const QPoint dove = d.windowHandle()->framePosition();
            EXPECT_LE((dove - atteso).manhattanLength(), 2) << dove.x() << "," << dove.y();
            EXPECT_LE((dove - subito).manhattanLength(), 2) << subito.x() << "," << subito.y();
            SalvaPosizione(&d, imp, 71);
            d.close();
        }
    }
}

// Help > Help opens centred over the main window, frame and all, wholly on the
// screen; closed by Escape and opened again, it is where it was.
TEST(CorniceReale, LAiutoSiApreAlCentroDellaPrincipaleEPoiDoveEra) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    FinestraProva w(1000);
    w.f.showNormal();
    auto incorniciata = [](const QWidget& x) {
        return x.windowHandle() && !x.windowHandle()->frameMargins().isNull() && x.windowHandle()->isExposed();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(w.f) && Sistemata(w.f); }, Attesa))
        << "nessun gestore di finestre";
    // Moved once the manager has it (a request before may be lost to its own
    // placing), and where the window system says it stands before the help
    // is centred on it.
    const QRect voluta(260, 180, 1100, 700);
    w.f.setGeometry(voluta);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect g = w.f.windowHandle()->geometry();
            return Sistemata(w.f) && Vicini(g.topLeft(), voluta.topLeft()) && g.size() == voluta.size();
        },
        Attesa));
    w.f.Azione("MenHelp_1")->trigger();
    auto* aiuto = w.f.findChild<FinestraAiuto*>("Aiuto");
    ASSERT_NE(aiuto, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(*aiuto) && Sistemata(*aiuto); }, Attesa))
        << aiuto->Errore().toStdString();
    const bool centrata = CentrataSu(*aiuto, w.f);
    const QRect cornice = aiuto->windowHandle()->frameGeometry();
    const QRect sopra = w.f.windowHandle()->frameGeometry();
    EXPECT_TRUE(centrata) << "aiuto " << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x"
                          << cornice.height() << " sopra " << sopra.x() << "," << sopra.y() << " " << sopra.width()
                          << "x" << sopra.height();
    EXPECT_LE(std::abs(cornice.center().x() - sopra.center().x()), 2) << cornice.x() << "," << cornice.y();
    EXPECT_LE(std::abs(cornice.center().y() - sopra.center().y()), 2) << cornice.x() << "," << cornice.y();
    EXPECT_TRUE(aiuto->screen()->availableGeometry().contains(cornice));

    QTest::keyClick(aiuto->findChild<QWidget*>("Pagina"), Qt::Key_Escape);
    ASSERT_FALSE(aiuto->isVisible());
    w.f.Azione("MenHelp_1")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(*aiuto); }, Attesa));
    EXPECT_TRUE(CorniceIn(*aiuto, cornice.topLeft()));
    const QPoint dove = aiuto->windowHandle()->framePosition();
    EXPECT_LE((dove - cornice.topLeft()).manhattanLength(), 2) << dove.x() << "," << dove.y();
}

// The main window's first start, framed by the manager: 1024 x 720 where that
// fits on the available screen, frame and all, else as large as the screen
// lets it, wholly on it.  Run on a screen of 1600 x 1000 and of 1024 x 720.
TEST(CorniceReale, LaPrincipaleAlPrimoAvvioStaSulloSchermo) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    FinestraProva w(1000);
    QWindow* finestra = w.f.windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finestra->frameMargins().isNull() && finestra->isExposed(); }, Attesa))
        << "nessun gestore di finestre";
    const QRect schermo = w.f.screen()->availableGeometry();
    // Fitted once the manager has framed it: wholly on the screen, at its size.
    auto attesa = [&] {
        const QMargins m = finestra->frameMargins();
        return QSize(1024, 720).boundedTo(schermo.size() - QSize(m.left() + m.right(), m.top() + m.bottom()));
    };
    const bool entrata = QTest::qWaitFor(
        [&] { return schermo.contains(finestra->frameGeometry()) && w.f.size() == attesa(); }, Attesa);
    const QRect cornice = finestra->frameGeometry();
    SCOPED_TRACE("schermo " + std::to_string(schermo.width()) + "x" + std::to_string(schermo.height()));
    EXPECT_TRUE(entrata && schermo.contains(cornice))
        << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x" << cornice.height();
    EXPECT_EQ(w.f.size(), attesa());
}

// Ricerca kept partly off the screen (as after a restart on a smaller screen)
// opens wholly on it, frame and all, moved as little as needed, and opens
// there again.
TEST(CorniceReale, RicercaTenutaInParteFuoriSiApreSulloSchermo) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    FinestraProva w(1000);
    auto incorniciata = [](const QWidget& f) {
        return f.windowHandle() && !f.windowHandle()->frameMargins().isNull() && f.windowHandle()->isExposed();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(w.f); }, Attesa)) << "nessun gestore di finestre";
    const QRect schermo = w.f.screen()->availableGeometry();
    auto& pos = w.p.Impostazioni.PosizioniFinestre;
    pos[71] = ATwip(schermo.right() - 150);
    pos[72] = ATwip(100);
    QPoint prima;
    for (int apertura = 1; apertura <= 2; ++apertura) {
        SCOPED_TRACE(apertura);
        Ricerca r(w.p, w.d, false, &w.f);
        r.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(r); }, Attesa)) << "nessuna cornice";
        // Moved on the screen by the on-screen rule once the frame is known.
        (void)QTest::qWaitFor([&] { return Sistemata(r) && schermo.contains(r.windowHandle()->frameGeometry()); },
                              Attesa);
        if (apertura == 2) CorniceIn(r, prima);
        const QRect fuori = r.windowHandle()->frameGeometry();
        EXPECT_TRUE(schermo.contains(fuori)) << fuori.x() << "," << fuori.y() << " " << fuori.width();
        EXPECT_LE(std::abs(fuori.right() - schermo.right()), 2) << fuori.right();
        EXPECT_LE(std::abs(fuori.y() - 100), 2) << fuori.y();
        if (apertura == 2) {
            EXPECT_LE((fuori.topLeft() - prima).manhattanLength(), 2);
        }
        prima = fuori.topLeft();
        r.reject();
    }
}

// A file dialog opens centred over the window it serves, frame and all, and a
// window near the screen's edge gets its dialog wholly on the screen.
TEST(CorniceReale, UnDialogoDiFileSiApreAlCentroDellaFinestraCheServe) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    auto incorniciata = [](const QWidget& w) { return w.windowHandle() && !w.windowHandle()->frameMargins().isNull(); };
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint dove : {QPoint(300, 150), schermo.bottomRight() - QPoint(260, 160)}) {
        SCOPED_TRACE(std::to_string(dove.x()) + "," + std::to_string(dove.y()));
        QDialog servita;
        servita.setWindowTitle("Statistiche");
        servita.resize(240, 140);
        servita.move(dove);
        servita.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(servita); }, Attesa)) << "nessun gestore di finestre";
        QRect cornice;
        QuandoAperta("DialogoFile", [&](QWidget* d) {
            if (QTest::qWaitFor([&] { return incorniciata(*d) && d->windowHandle()->isExposed(); }, Attesa)) {
                // Wholly on the screen, and centred over the window it serves where that fits.
                (void)QTest::qWaitFor(
                    [&] {
                        const QRect c = d->windowHandle()->frameGeometry();
                        return schermo.contains(c) && (dove.x() != 300 || Centrata(*d, servita));
                    },
                    Attesa);
                cornice = d->windowHandle()->frameGeometry();
            }
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        ScegliFile(p, &servita, 2, "Salva ", "quv0", "File testo (*.txt)", QString::fromStdString(c.Percorso().string()));
        ASSERT_TRUE(cornice.isValid()) << "nessuna cornice";
        EXPECT_TRUE(schermo.contains(cornice)) << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x"
                                               << cornice.height();
        if (dove.x() == 300) {
            const QPoint centro = servita.windowHandle()->frameGeometry().center();
            EXPECT_LE((cornice.center() - centro).manhattanLength(), 2)
                << cornice.center().x() << "," << cornice.center().y() << " / " << centro.x() << "," << centro.y();
        }
    }
}

// Four windows the menus open (the search settings, the systems' manager, a
// condition editor, the download), each reopened five times, and once more
// after a restart (a new main window on the positions the first one kept),
// open where they closed, frame and all.
TEST(CorniceReale, LeFinestreDeiMenuSiRiapronoDoveSiEranoChiuse) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    struct Caso {
        const char* voce;
        const char* nome;
        QPoint chiusa;  // where its frame was when it closed last
    } casi[] = {
        {"MenuArchivio_7", "Ricerca", {}},
        {"MenuFile_2", "GestioneSistemi", {}},
        {"CondProgramma_1", "CondBaricentro", {}},
        {"MenuArchivio_2", "Collegamento", {}},
    };
    auto incorniciata = [](const QWidget& x) {
        return x.windowHandle() && !x.windowHandle()->frameMargins().isNull() && x.windowHandle()->isExposed();
    };
    std::array<int32_t, 121> tenute{};
    for (int avvio = 1; avvio <= 2; ++avvio) {
        FinestraProva w(1000);
        if (avvio == 2) w.p.Impostazioni.PosizioniFinestre = tenute;
        // The download window needs a master ending on a draw.
        w.c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(200)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(w.f); }, Attesa)) << "nessun gestore di finestre";
        for (Caso& k : casi) {
            for (int apertura = 1; apertura <= (avvio == 1 ? 6 : 1); ++apertura) {
                SCOPED_TRACE(std::string(k.nome) + " avvio " + std::to_string(avvio) + " apertura " +
                             std::to_string(apertura));
                bool vista = false;
                QuandoAperta(k.nome, [&](QWidget* d) {
                    vista = true;
                    if (QTest::qWaitFor([&] { return incorniciata(*d); }, Attesa)) {
                        if (avvio == 1 && apertura == 1) {
                            // Placed by the program first...
                            (void)QTest::qWaitFor([&] { return Sistemata(*d); }, Attesa);
                            // ... then put by the user somewhere of its own.
                            d->windowHandle()->setFramePosition(QPoint(333, 177));
                            // The manager moves it in its own time: wait until it stands there.
                            CorniceIn(*d, QPoint(333, 177));
                        } else {
                            CorniceIn(*d, k.chiusa);
                            const QPoint dove = d->windowHandle()->framePosition();
                            EXPECT_LE((dove - k.chiusa).manhattanLength(), 2)
                                << dove.x() << "," << dove.y() << " / " << k.chiusa.x() << "," << k.chiusa.y();
                        }
                        k.chiusa = d->windowHandle()->framePosition();
                    }
                    QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
                    if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
                });
                w.f.Esegui(k.voce);
                EXPECT_TRUE(vista);
            }
        }
        tenute = w.p.Impostazioni.PosizioniFinestre;
    }
}
