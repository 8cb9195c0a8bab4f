// A window wider than the screen (a child: than the main window's area) that
// cannot give up height scrolls sideways only: the horizontal bar's room is
// added to its height (a fixed one: still after the rule has eased its limits
// to fit it; a layout's: where its least height leaves no room for the bar),
// so that no vertical bar scrolls the few pixels the bar takes.  A window
// laid out by hand whose height is free lays its controls out by the height
// it shows instead, and its content follows that height.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/FinestraProva.h"
#include "support/Sistemata.h"
#include "support/DomandeProva.h"
#include "support/InVista.h"

namespace {

// A window of fixed size, `oltre` pixels wider than `larghezza`, its controls by hand.
void Larga(QWidget* w, int larghezza, int oltre) {
    w->setFixedSize(larghezza + oltre, 300);
    auto* fondo = new QPushButton("OK", w);
    fondo->setGeometry(larghezza + oltre - 90, 264, 80, 26);
}

void SoloDiLato(QWidget* finestra, int altezzaCornice, int altezza) {
    auto* vista = finestra->findChild<QScrollArea*>("ScorrimentoFinestra");
    ASSERT_NE(vista, nullptr);
    EXPECT_GT(vista->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(vista->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(vista->verticalScrollBar()->isVisible());
    const int barra = finestra->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, finestra);
    EXPECT_EQ(altezzaCornice, altezza + barra);
}

// A window of fixed size laid out by hand, 40 pixels wider than `larghezza`,
// whose controls end 40 pixels short of `larghezza` (room for a scroll bar
// beside them): the rest is its border.
QPushButton* ConBordo(QWidget* w, int larghezza, int altezza) {
    w->setFixedSize(larghezza + 40, altezza);
    auto* fondo = new QPushButton("OK", w);
    fondo->setGeometry(larghezza - 120, altezza - 36, 80, 26);
    return fondo;
}

// Whether `finestra` scrolls sideways: a view that has a sideways range.
bool ScorreDiLato(const QWidget* finestra) {
    auto* vista = finestra->findChild<QScrollArea*>("ScorrimentoFinestra");
    return vista && (vista->horizontalScrollBar()->maximum() > 0 || vista->horizontalScrollBar()->isVisible());
}

// A window of free size laid out by hand, as the program's windows that
// follow their size are: a grid down to a row of buttons at the foot.
class Seguente : public QDialog {
public:
    Seguente(int larghezza, int altezza) {
        griglia_ = new QLabel("Elenco", this);
        fondo_ = new QPushButton("OK", this);
        resize(larghezza, altezza);
    }
    QPushButton* Fondo() const { return fondo_; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        const int h = AltezzaVisibile(this);
        griglia_->setGeometry(10, 10, LarghezzaVisibile(this) - 20, h - 56);
        fondo_->setGeometry(10, h - 36, 80, 26);
    }

private:
    QLabel* griglia_;
    QPushButton* fondo_;
};

}  // namespace

TEST(ScorrimentoFinestra, UnaFinestraAManoDiAltezzaLiberaPiuLargaDelloSchermoNonScorreInAltezza) {
    QObject proprietario;
    TieniSulloSchermo(&proprietario);
    const QRect utile = QApplication::primaryScreen()->availableGeometry();
    struct Caso {
        const char* nome;
        int altezza;
        bool scorreInAltezza;
    };
    // Taller than the screen too, it scrolls both ways, its controls where it laid them.
    for (const Caso& caso :
         {Caso{"lower than the screen", 300, false}, Caso{"taller too", utile.height() + 200, true}}) {
        SCOPED_TRACE(caso.nome);
        Seguente d(utile.width() + 300, caso.altezza);
        d.show();
        ASSERT_TRUE(AttendiSistemate());  // the second look, once the showing is done
        auto* vista = d.findChild<QScrollArea*>("ScorrimentoFinestra");
        ASSERT_NE(vista, nullptr);
        EXPECT_GT(vista->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(vista->verticalScrollBar()->isVisible(), caso.scorreInAltezza);
        const int fondo = d.Fondo()->mapTo(vista->widget(), QPoint(0, d.Fondo()->height())).y();
        if (caso.scorreInAltezza) {
            EXPECT_EQ(fondo, caso.altezza - 10);
        } else {
            EXPECT_EQ(vista->verticalScrollBar()->maximum(), 0);
            // Nothing below what the view shows.
            EXPECT_EQ(vista->widget()->height(), vista->viewport()->height());
            EXPECT_EQ(fondo, vista->viewport()->height() - 10);
        }
    }
}

TEST(ScorrimentoFinestra, UnaFinestraPiuLargaDelloSchermoScorreSoloDiLato) {
    QObject proprietario;
    TieniSulloSchermo(&proprietario);
    for (const bool disposta : {false, true}) {
        SCOPED_TRACE(disposta ? "layout" : "fixed, by hand");
        QDialog d;
        const int schermo = d.screen()->availableGeometry().width();
        if (disposta) {
            auto* righe = new QVBoxLayout(&d);
            righe->setContentsMargins(0, 0, 0, 0);
            auto* tabella = new QLabel("Statistiche");
            tabella->setMinimumSize(schermo + 300, 300);
            righe->addWidget(tabella);
        } else {
            Larga(&d, schermo, 300);
        }
        d.show();
        ASSERT_TRUE(AttendiSistemate());  // the second look, once the showing is done
        SoloDiLato(&d, d.height(), 300);
    }
}

TEST(ScorrimentoFinestra, UnaFigliaFissaPiuLargaDellAreaScorreSoloDiLato) {
    QObject proprietario;
    TieniSulloSchermo(&proprietario);
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    Quintastella f{p, d};
    ASSERT_TRUE(f.Avvia());
    f.show();
    ASSERT_TRUE(AttendiSistemate());
    const QRect area = f.Area()->viewport()->rect();
    auto* larga = new QWidget;
    larga->setObjectName("Larga");
    Larga(larga, area.width(), 300);
    f.MostraFiglia(larga);
    ASSERT_TRUE(AttendiSistemate());
    QMdiSubWindow* cornice = CorniceFiglia(larga);
    ASSERT_NE(cornice, nullptr);
    EXPECT_TRUE(area.contains(cornice->geometry()));
    SoloDiLato(larga, larga->height(), 300);
}

// A window of fixed size wider than the room it has only by the border beyond
// its controls gives the border up rather than scroll sideways to it: on the
// screen, in the main window's area, and taller than the screen too, where it
// scrolls down only.
TEST(ScorrimentoFinestra, UnBordoOltreLoSchermoNonScorreDiLato) {
    QObject proprietario;
    TieniSulloSchermo(&proprietario);
    FinestraProva principale(1000);
    Quintastella& f = principale.f;
    const QRect utile = QApplication::primaryScreen()->availableGeometry();
    const QRect area = f.Area()->viewport()->rect();
    struct Caso {
        const char* nome;
        bool figlia;
        int altezza;
    };
    for (const Caso& caso :
         {Caso{"on the screen", false, 300}, Caso{"taller than the screen", false, utile.height() + 200},
          Caso{"in the area", true, 300}}) {
        SCOPED_TRACE(caso.nome);
        auto* w = new QWidget;
        w->setObjectName("ConBordo");
        const int larghezza = caso.figlia ? area.width() : utile.width();
        QPushButton* fondo = ConBordo(w, larghezza, caso.altezza);
        QWidget* cornice = w;
        if (caso.figlia) {
            f.MostraFiglia(w);
            cornice = CorniceFiglia(w);
            ASSERT_NE(cornice, nullptr);
        } else {
            w->show();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return Sistemata(*cornice); }));
        QCoreApplication::processEvents();
        EXPECT_FALSE(ScorreDiLato(w));
        EXPECT_LE(w->width(), larghezza + 40);
        if (caso.figlia) {
            EXPECT_TRUE(area.contains(cornice->geometry()));
        }
        const auto* vista = w->findChild<QScrollArea*>("ScorrimentoFinestra");
        if (caso.altezza > utile.height()) {
            // Down it scrolls to the controls at its foot, and sideways it shows them whole.
            ASSERT_NE(vista, nullptr);
            EXPECT_GT(vista->verticalScrollBar()->maximum(), 0);
            const QRect r(fondo->mapTo(vista->viewport(), QPoint(0, 0)), fondo->size());
            EXPECT_LE(r.right(), vista->viewport()->width() - 1);
        } else {
            EXPECT_TRUE(TuttoInVista(w, fondo));
        }
        delete cornice;
    }
}
