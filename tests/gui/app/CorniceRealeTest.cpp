// Kept positions under a real window manager, which frames a window only once
// it is shown: a window reopened again and again, from the kept position it
// stored when it closed, opens where it closed, frame and all.  Offscreen there
// is no frame, so this runs only on a real display (tests/support/
// ConGestoreFinestre.sh starts one with a window manager).
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>
#include <QTest>

#include "core/app/Impostazioni.h"
#include "gui/app/Geometria.h"

TEST(CorniceReale, UnaFinestraRiapertaSiApreDoveSiEraChiusa) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    QWidget principale;
    principale.setWindowTitle("Programma del Quintastella");
    principale.resize(900, 600);
    principale.show();
    // The manager may still be starting: it frames the windows already shown too.
    auto incorniciata = [](const QWidget& w) { return w.windowHandle() && !w.windowHandle()->frameMargins().isNull(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(principale); }, 10000))
        << "nessun gestore di finestre";
    ImpostazioniShell imp;
    imp.PosizioniFinestre[71] = ATwip(300);
    imp.PosizioniFinestre[72] = ATwip(200);
    for (int apertura = 1; apertura <= 5; ++apertura) {
        // As the program's dialogs do: placed when made, sized by their layout when shown.
        QDialog d(&principale);
        PrendiPosizione(&d, imp, 71);
        d.setWindowTitle("Impostazione di Ricerca");
        auto* righe = new QVBoxLayout(&d);
        righe->addWidget(new QLabel("Concorsi in Gioco =  30"));
        d.show();
        // The manager frames the window a moment after it is shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(d); }, 5000))
            << "nessuna cornice";
        QTest::qWait(300);
        const QPoint dove = d.windowHandle()->framePosition();
        EXPECT_LE((dove - QPoint(300, 200)).manhattanLength(), 2) << apertura << ": " << dove.x() << "," << dove.y();
        SalvaPosizione(&d, imp, 71);
        d.close();
    }
}
