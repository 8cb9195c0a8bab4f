// The boxes that take only digits keep the standard editing keys: Ctrl+A
// selects what the box holds, so the next digit replaces it (a "7" followed
// by Ctrl+A and "5" reads "5", not "75"); a paste passes when it brings only
// digits.  One box of each family of filters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "core/program/Programma.h"
#include "gui/archive/Ricerca.h"
#include "gui/conditions/EditorCellaGriglia.h"
#include "gui/app/SceltaDaA.h"
#include "gui/printing/F_SelPagine.h"
#include "gui/system/StatComputer.h"
#include "gui/ticketoffice/Quote.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SupportoArchivio.h"

namespace {

// Member order matters: the folder must exist before Programma takes its path, and it outlives
// Programma because members are destroyed in reverse order.
struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
};

// A window and its digit box.
struct Campo {
    // Owns the box too, through Qt's parent tree; the plain pointer below is valid only while this
    // window lives.
    std::unique_ptr<QWidget> finestra;
    QLineEdit* casella = nullptr;
};

// Takes ownership of w and looks the box up by objectName among its descendants. A wrong name
// gives a null box, which the test's ASSERT_NE catches.
Campo InFinestra(QWidget* w, const char* nome) { return {std::unique_ptr<QWidget>(w), w->findChild<QLineEdit*>(nome)}; }

}  // namespace

TEST(CampiCifre, CtrlAEIncollaNelleCaselleDiSoleCifre) {
    struct Caso {
        const char* nome;
        std::function<Campo(Ambiente&)> apri;
    };
    const Caso casi[] = {
        {"Quote", [](Ambiente& a) { return InFinestra(new Quote(a.p, a.d), "Quotes"); }},
        {"StatComputer", [](Ambiente& a) { return InFinestra(new StatComputer(a.p, a.d), "texNumComp"); }},
        {"Ricerca",
         [](Ambiente& a) {
             a.c.Scrivi("nebu/archivio.cna", FileDaRighe(ArchivioProva(20)));
             auto* w = new Ricerca(a.p, a.d, false);
             w->findChild<QRadioButton*>("OptEsaminare_2")->setChecked(true);  // the selection's boxes
             return InFinestra(w, "TextColUsc_1");
         }},
        {"F_SelPagine", [](Ambiente& a) { return InFinestra(new F_SelPagine(a.p, a.d), "Text1_0"); }},
        {"EditorCellaGriglia",
         [](Ambiente&) {
             auto* griglia = new QTableWidget(2, 2);
             // The callback accepts every cell, so no cell rule gets in the way of the keys under
             // test.
             auto* editore = new EditorCellaGriglia(griglia, "Text1", [](int, int) { return true; });
             griglia->setCurrentCell(1, 1);
             editore->Apri();
             return InFinestra(griglia, "Text1");
         }},
        {"SceltaDaA",
         [](Ambiente&) {
             auto* w = new QWidget;
             auto* da = new QLineEdit(w);
             auto* a = new QLineEdit(w);
             auto* barraDa = new QScrollBar(w);
             auto* barraA = new QScrollBar(w);
             for (QScrollBar* b : {barraDa, barraA}) b->setRange(1, 1000);
             new SceltaDaA(da, barraDa, a, barraA, w);
             // The upper end starts at 900, so the 7, 5 and 12 entered in the lower box all stay
             // below it.
             a->setText("900");
             // These boxes have no objectName, so InFinestra could not find them; the pair is
             // built by hand.
             return Campo{std::unique_ptr<QWidget>(w), da};
         }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Ambiente a;
        // Declared after the environment so that it is destroyed first: the windows were built on
        // that environment's program and questions.
        Campo campo = k.apri(a);
        ASSERT_NE(campo.casella, nullptr);
        campo.finestra->show();
        QLineEdit* c = campo.casella;
        c->setFocus();
        c->setText("7");
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(c->selectedText(), "7");
        QTest::keyClick(c, Qt::Key_5);
        // Trimmed because only the digits matter here, not spaces around them.
        EXPECT_EQ(c->text().trimmed(), "5");

        QApplication::clipboard()->setText("12");
        // Selecting first makes the paste replace the 5; without it the box would read "512".
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c->text().trimmed(), "12");
        QApplication::clipboard()->setText("3x");  // not digits: the paste is dropped
        // No Ctrl+A this time: the caret stands after "12", so a filter that kept just the digit
        // of "3x" would show up as "123".
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c->text().trimmed(), "12");
    }
}
