// The report preview on the screen it opens on: whole on it with its toolbar
// in view, the wheel over the page moving the page, and the dialogs it opens
// centred on it.  The window tests run these on a desktop's screen and again
// on one of 1024 x 720 (tests/CMakeLists.txt), where the preview is taller
// than the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/InVista.h"
#include "support/QuandoModale.h"
#include "support/StampantiProva.h"

namespace {

struct AmbienteAnteprima {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva domande;
    QObject regola;

    AmbienteAnteprima() {
        p.Stampa.StampanteCorrente = StampantePdf;
        TieniSulloSchermo(&regola);
    }

    // A one-page report previewed; `azione` runs on the preview once it is
    // shown and whole on the screen, and closes it.
    void Mostra(const std::function<void(F_Anteprima&)>& azione) {
        MotoreReport report(p, domande, nullptr);
        DideVazer& m = report.Motore();
        m.Anteprima(true);
        m.PrintLeft(20, 20, "Prima riga");
        m.PrintLeft(20, 280, "Ultima riga");
        bool vista = false;
        report.Ospite().Preparata = [&](F_Anteprima& f) {
            QTimer::singleShot(0, &f, [&] {
                vista = true;
                const bool intera = QTest::qWaitFor(
                    [&] { return f.isVisible() && f.screen()->availableGeometry().contains(f.frameGeometry()); });
                EXPECT_TRUE(intera) << f.frameGeometry().width() << "x" << f.frameGeometry().height();
                if (intera) azione(f);
                f.reject();
            });
        };
        m.EndDoc();
        EXPECT_TRUE(vista);
    }
};

// A turn of the mouse wheel over `w` at `punto`, as the window system gives it.
void Rotella(QWidget* w, QPoint punto, QPoint gradi) {
    QWheelEvent e(QPointF(punto), QPointF(w->mapToGlobal(punto)), QPoint(), gradi, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Given straight to the application, as the window system's are, so that
    // what the widget leaves goes on to the widgets under it (sendEvent would
    // make it a synthesized one, which stops where it lands).
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);
}

}  // namespace

// The toolbar's commands stay in view whatever the wheel does; the wheel over
// the page (or the area round it) moves the page down and back, and across.
TEST(AnteprimaSulloSchermo, TheWheelOverThePageMovesThePageAndTheToolbarStaysInView) {
    AmbienteAnteprima a;
    a.Mostra([](F_Anteprima& f) {
        auto* foglio = f.findChild<QWidget*>("PicPrinter");
        auto* area = f.findChild<QWidget*>("PicContainer");
        auto* vs = f.findChild<QScrollBar*>("VScroll1");
        auto* hs = f.findChild<QScrollBar*>("HScroll1");
        auto* barra = f.findChild<QToolBar*>("Toolbar1");
        auto comandi = [&] {
            std::vector<const QWidget*> v;
            for (const char* chiave : {"Stampa", "PaginaCorrente", "Chiudi"})
                v.push_back(barra->widgetForAction(f.findChild<QAction*>(chiave)));
            for (const char* casella : {"Text1", "TxtPag"}) v.push_back(f.findChild<QLineEdit*>(casella));
            return v;
        };
        auto tuttiInVista = [&] {
            for (const QWidget* w : comandi())
                if (!TuttoInVista(&f, w)) return false;
            return true;
        };
        EXPECT_TRUE(tuttiInVista());
        // A4 at 100 % is taller than the page's area on either screen.
        ASSERT_GT(vs->maximum(), 0);
        // The bar across shows only for a sheet wider than its area, in view then.
        EXPECT_TRUE(InVista(&f, vs).height() == vs->height() && (hs->isHidden() || InVista(&f, hs).width() == hs->width()));
        const QPoint posBarra = barra->mapTo(&f, QPoint(0, 0));
        const int y0 = foglio->y();
        Rotella(foglio, QPoint(50, 50), QPoint(0, -120));
        EXPECT_GT(vs->value(), 0);
        EXPECT_LT(foglio->y(), y0);
        EXPECT_EQ(barra->mapTo(&f, QPoint(0, 0)), posBarra);
        EXPECT_TRUE(tuttiInVista());
        // Past the end it stops there; back up over the grey area beside the page.
        for (int i = 0; i < 200; ++i) Rotella(foglio, QPoint(50, 50), QPoint(0, -120));
        EXPECT_EQ(vs->value(), vs->maximum());
        for (int i = 0; i < 200; ++i) Rotella(area, QPoint(2, 2), QPoint(0, 120));
        EXPECT_EQ(vs->value(), 0);
        EXPECT_EQ(foglio->y(), y0);
        EXPECT_EQ(barra->mapTo(&f, QPoint(0, 0)), posBarra);
        EXPECT_TRUE(tuttiInVista());
        // A sideways turn moves the page across, where it is wider than its area.
        f.findChild<QComboBox*>("CmbZoom")->setCurrentIndex(48);
        ASSERT_GT(hs->maximum(), 0);
        EXPECT_EQ(InVista(&f, hs).width(), hs->width());
        Rotella(foglio, QPoint(50, 50), QPoint(-120, 0));
        EXPECT_GT(hs->value(), 0);
        EXPECT_EQ(vs->value(), 0);
    });
}

// The page choice ("Stampa") and the page set-up (the printer button) open
// centred on the preview, frame and all, as the file dialogs do.  Offscreen no
// window has a frame, so this runs under a window manager
// (tests/support/ConGestoreFinestre.sh).
TEST(CorniceReale, TheDialogsOfTheReportPreviewOpenCentredOnIt) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "nessun gestore di finestre";
    AmbienteAnteprima a;
    UsaStampantiProva stampanti;
    stampanti.Aggiungi("Margini34", 3.4, a.c / "margini34.pdf");
    ASSERT_TRUE(ScegliStampante(a.p, "Margini34"));
    auto incorniciata = [](const QWidget* w) {
        return w->isVisible() && w->windowHandle() && !w->windowHandle()->frameMargins().isNull() &&
               w->windowHandle()->isExposed();
    };
    a.Mostra([&](F_Anteprima& f) {
        // Generous limits: a manager on a busy machine takes its time, and each wait ends once its state holds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return incorniciata(&f); }, 60000)) << "nessun gestore di finestre";
        for (const char* chiave : {"Stampa", "ShowPrinter"}) {
            SCOPED_TRACE(chiave);
            bool aperta = false;
            QuandoApreSopra(&f, [&](QWidget* d) {
                aperta = true;
                // Framed, then wherever the manager and the program leave it.
                auto scarto = [&] {
                    return d->windowHandle()->frameGeometry().center() - f.windowHandle()->frameGeometry().center();
                };
                const bool centrata = QTest::qWaitFor(
                    [&] { return incorniciata(d) && std::abs(scarto().x()) <= 1 && std::abs(scarto().y()) <= 1; },
                    60000);
                EXPECT_TRUE(centrata) << d->objectName().toStdString() << " off the centre by " << scarto().x() << ","
                                      << scarto().y();
                static_cast<QDialog*>(d)->reject();
            });
            f.findChild<QAction*>(chiave)->trigger();
            EXPECT_TRUE(aperta);
        }
    });
}
