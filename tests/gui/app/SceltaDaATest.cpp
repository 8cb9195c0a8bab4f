// The bounds of a typed value in the range chooser's texts, in each form the
// windows set: what the text shows and where its bar goes, for the numbers
// a paste can bring (too long for any bound, past the bar, below 1, with
// leading zeros).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "gui/app/SceltaDaA.h"

namespace {

enum class Forma { Condizioni, Ricerca, Ritardi };

// The forms of the condition windows, of the archive search and of the late
// numbers (whose bound, the draw shown, stands below the bars' 300).
OpzioniSceltaDaA Opzioni(Forma f) {
    using O = OpzioniSceltaDaA;
    switch (f) {
    case Forma::Condizioni: return {};
    case Forma::Ricerca:
        return {O::Tasti::CifreAscii, O::Lettura::Intero64, O::Riscrittura::FuoriLimiti, O::Ordine::FineModifica, false,
                true, {}};
    case Forma::Ritardi:
        return {O::Tasti::CifreESpazi, O::Lettura::Intero32, O::Riscrittura::Sempre, O::Ordine::FineModificaEBarra,
                false, false, [] { return 250; }};
    }
    return {};
}

}  // namespace

TEST(SceltaDaA, LimitiDelValoreDigitato) {
    const struct {
        Forma forma;
        const char* incollato;
        bool inTesta;  // pasted before the 7 A holds, not over it
        const char* testo;
        int barra;
    } casi[] = {
        {Forma::Condizioni, "25000000000000000000000", false, "300", 300},  // too long: the maximum
        {Forma::Ricerca, "25000000000000000000000", false, "0", 0},         // no 64-bit number
        {Forma::Ritardi, "25000000000000000000000", false, "0", 7},
        {Forma::Ricerca, "9999999999", false, "300", 300},
        {Forma::Ritardi, "9999999999", false, "0", 7},  // no 32-bit number
        {Forma::Condizioni, "260", false, "260", 260},
        {Forma::Ritardi, "260", false, "250", 250},  // the window's bound, not the bar's
        {Forma::Condizioni, "0", false, "0", 0},
        {Forma::Ricerca, "0", false, "0", 0},
        {Forma::Ritardi, "0", false, "0", 7},  // below 1 the bar stays
        {Forma::Condizioni, "00", true, "7", 7},
        {Forma::Ricerca, "00", true, "007", 7},  // within bounds, as typed
        {Forma::Ritardi, "00", true, "7", 7},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.incollato) + " in forma " + std::to_string(static_cast<int>(c.forma)));
        QWidget w;
        auto* testoDa = new QLineEdit(&w);
        auto* testoA = new QLineEdit(&w);
        auto* barraDa = new QScrollBar(Qt::Horizontal, &w);
        auto* barraA = new QScrollBar(Qt::Horizontal, &w);
        const int minimo = c.forma == Forma::Ritardi ? 1 : 0;
        for (QScrollBar* b : {barraDa, barraA}) b->setRange(minimo, 300);
        auto* scelta = new SceltaDaA(testoDa, barraDa, testoA, barraA, &w, Opzioni(c.forma));
        scelta->Sposta(0, 1);
        scelta->Sposta(1, 7);
        ASSERT_EQ(testoA->text(), "7");
        w.show();
        testoA->setFocus();
        if (c.inTesta) QTest::keyClick(testoA, Qt::Key_Home);
        else testoA->selectAll();
        QApplication::clipboard()->setText(c.incollato);
        QTest::keyClick(testoA, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(testoA->text().toStdString(), c.testo);
        EXPECT_EQ(barraA->value(), c.barra);
        EXPECT_EQ(scelta->A(), c.barra);
    }
}
