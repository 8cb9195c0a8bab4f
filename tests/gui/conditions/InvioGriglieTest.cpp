// Return and Enter on the condition editors' grids and strips keep the grid's
// own meaning (they move on as any other key, toggle where every key toggles)
// and never reach the window's "OK"; the levels editor's grids follow the one
// rule of the boards of the play.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <tuple>

#include "core/program/Programma.h"
#include "gui/conditions/ColAndOr.h"
#include "gui/conditions/Livellazione.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/TastiNonDiGioco.h"

namespace {

// What the grids of a window show and what the condition tables hold.
auto Stato(QWidget* e, const Programma& p) {
    QStringList testi;
    for (const QTableWidget* g : e->findChildren<QTableWidget*>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) testi << (g->item(r, c) ? g->item(r, c)->text() : QString());
    const TabelleCondizioni& t = p.Condizioni;
    return std::make_tuple(testi, t.CondAttiva, t.StatiValori, t.SchemiPariDispari, t.QuadriInOrDaIndovinare,
                           t.LivelliMescolati);
}

}  // namespace

// The count grid of "Numeri Pari:" and both grids of the parity patterns,
// opened from the menu: Return and Enter move the cursor one cell right,
// change nothing and leave the editor open.
TEST(InvioGriglie, ConteggiESchemiSpostanoSoltanto) {
    struct Caso {
        const char* voce;
        const char* griglia;
        int riga, colonna;
    };
    const Caso casi[] = {
        {"CondProgramma_17", "MSFColFilRis", 0, 2},  // "Numeri Pari:", the counts
        {"CondProgramma_18", "MSFColFilRis", 0, 2},  // the parity patterns' counts
        {"CondProgramma_18", "MSFColFil", 0, 1},     // the patterns
    };
    FinestraProva w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    for (const Caso& c : casi)
        for (const TastoNonDiGioco& k : TastiInvio()) {
            SCOPED_TRACE(std::string(c.voce) + " " + c.griglia + " " + k.Nome);
            bool aperta = false;
            QuandoModale([&](QWidget* e) {
                aperta = true;
                auto* g = e->findChild<QTableWidget*>(c.griglia);
                ASSERT_TRUE(g);
                g->setFocus();
                g->setCurrentCell(c.riga, c.colonna);
                const auto prima = Stato(e, w.p);
                Premi(g, k);
                EXPECT_TRUE(e->isVisible());
                EXPECT_TRUE(Stato(e, w.p) == prima);
                EXPECT_EQ(g->currentRow(), c.riga);
                EXPECT_EQ(g->currentColumn(), c.colonna + 1);
                if (e->isVisible()) static_cast<QDialog*>(e)->reject();  // "Annulla"
            });
            w.f.Esegui(c.voce);
            EXPECT_TRUE(aperta);
        }
}

// The frame editor: on the frames-in-OR strip Return and Enter toggle the
// current count as every typed key does there; on the frame's number board
// they change nothing, on its presences they move on, on the frame list they
// switch to the current frame; none of them presses "OK".
TEST(InvioGriglie, QuadriAndOrNonChiudono) {
    FinestraProva w(1000, 10);
    for (const char* nome : {"MSFQuadro", "MSFQuadrante", "MSFColFilRis", "MSFlQuadri"})
        for (const TastoNonDiGioco& k : TastiInvio()) {
            SCOPED_TRACE(std::string(nome) + " " + k.Nome);
            ColAndOr e(w.f);
            e.show();
            auto* g = e.findChild<QTableWidget*>(nome);
            ASSERT_TRUE(g);
            const bool quadri = std::string(nome) == "MSFQuadro";
            g->setFocus();
            g->setCurrentCell(0, quadri ? 0 : 3);
            const auto prima = Stato(&e, w.p);
            const uint8_t quadro = w.p.Condizioni.QuadriInOrDaIndovinare[0];
            Premi(g, k);
            EXPECT_TRUE(e.isVisible());
            if (quadri) {
                EXPECT_NE(w.p.Condizioni.QuadriInOrDaIndovinare[0], quadro);
            } else {
                EXPECT_TRUE(Stato(&e, w.p) == prima);
                EXPECT_EQ(g->currentColumn(), std::string(nome) == "MSFColFilRis" ? 4 : 3);
            }
            if (e.isVisible()) e.findChild<QPushButton*>("Cancella_4")->click();  // "Annulla"
        }
}

// The levels editor's grids under the one rule: a chord (Ctrl+Delete,
// Ctrl+Return, Ctrl+Space), Tab, Escape or a key that only moves blanks no
// cell, toggles no level and opens no editor; Return toggles a level of the
// mixed grid and opens the editor on a Min, closing nothing; Delete still
// blanks a cell.
TEST(InvioGriglie, LivelliSottoLaRegolaDeiTasti) {
    FinestraProva w(1000, 10);
    w.p.Condizioni.CondAttiva[1] = 1;
    w.p.Condizioni.LivelliValori[1][0] = 3;  // level 3 in use: a mixed level may take it
    std::vector<TastoNonDiGioco> tasti = TastiNonDiGioco();
    tasti.push_back({"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier});
    tasti.push_back({"Alt+Space", Qt::Key_Space, Qt::AltModifier});
    tasti.push_back({"Ctrl+Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier});
    struct Cella {
        const char* griglia;
        int riga, colonna;
    };
    for (const Cella c : {Cella{"MSFLivello", 2, 1}, Cella{"MSFLiv2", 2, 3}, Cella{"MSFLiv2", 2, 41}})
        for (const TastoNonDiGioco& k : tasti) {
            SCOPED_TRACE(std::string(c.griglia) + " " + std::to_string(c.colonna) + " " + k.Nome);
            Livellazione l(w.f);
            l.show();
            auto* g = l.findChild<QTableWidget*>(c.griglia);
            g->setFocus();
            g->setCurrentCell(c.riga, c.colonna);
            const auto prima = Stato(&l, w.p);
            Premi(g, k);
            EXPECT_TRUE(Stato(&l, w.p) == prima);
            EXPECT_FALSE(l.findChild<QLineEdit*>("ListUna")->isVisible());
            EXPECT_FALSE(l.findChild<QLineEdit*>("ListDue")->isVisible());
            if (l.isVisible()) l.findChild<QPushButton*>("ComButt_0")->click();
        }
    for (const TastoNonDiGioco& k : TastiInvio()) {
        SCOPED_TRACE(k.Nome);
        Livellazione l(w.f);
        l.show();
        auto* m = l.findChild<QTableWidget*>("MSFLiv2");
        m->setFocus();
        m->setCurrentCell(2, 3);
        const uint8_t prima = w.p.Condizioni.LivelliMescolati[3][2];
        Premi(m, k);
        EXPECT_TRUE(l.isVisible());
        EXPECT_NE(w.p.Condizioni.LivelliMescolati[3][2], prima);
        auto* g = l.findChild<QTableWidget*>("MSFLivello");
        g->setFocus();
        g->setCurrentCell(2, 1);
        Premi(g, k);
        EXPECT_TRUE(l.isVisible());
        EXPECT_TRUE(l.findChild<QLineEdit*>("ListUna")->isVisible());
        g->setFocus();
        g->setCurrentCell(3, 1);
        QTest::keyClick(g, Qt::Key_Delete);
        EXPECT_EQ(g->item(3, 1)->text(), "");
        l.findChild<QPushButton*>("ComButt_0")->click();
    }
}
