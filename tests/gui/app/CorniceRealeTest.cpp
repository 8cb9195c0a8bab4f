// Kept positions under a real window manager, which frames a window only once
// it is shown: a window reopened again and again, from the kept position it
// stored when it closed, opens where it closed, frame and all.  Offscreen there
// is no frame, so this runs only on a real display (tests/support/
// ConGestoreFinestre.sh starts one with a window manager).
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QTest>

#include "core/app/Impostazioni.h"
#include "core/program/Programma.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "support/CartellaProva.h"
#include "support/QuandoModale.h"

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
            ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(d) && d.windowHandle()->isExposed(); }, 5000))
                << "nessuna cornice";
            const QPoint subito = d.windowHandle()->framePosition();
            QTest::qWait(300);
            const QPoint dove = d.windowHandle()->framePosition();
            EXPECT_LE((dove - subito).manhattanLength(), 2) << subito.x() << "," << subito.y();
            if (apertura == 1 && atteso.isNull()) {
                // Centred over the owner, frame and all.
                const QRect sopra = principale.windowHandle()->frameGeometry();
                EXPECT_LE(std::abs(d.windowHandle()->frameGeometry().center().x() - sopra.center().x()), 2);
                EXPECT_LE(std::abs(d.windowHandle()->frameGeometry().center().y() - sopra.center().y()), 2);
                atteso = dove;
            }
            EXPECT_LE((dove - atteso).manhattanLength(), 2) << dove.x() << "," << dove.y();
            SalvaPosizione(&d, imp, 71);
            d.close();
        }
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(servita); }, 10000)) << "nessun gestore di finestre";
        QRect cornice;
        QuandoAperta("DialogoFile", [&](QWidget* d) {
            if (QTest::qWaitFor([&] { return incorniciata(*d) && d->windowHandle()->isExposed(); }, 5000)) {
                QTest::qWait(300);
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
