// The distance and digit-sum editors as the user meets them: from the menu,
// one value admitted, OK, the development's count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "core/conditions/EditoriGriglia.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {

// Fixes the first constructor argument at 1000, so each test states just how many numbers are in
// play.
struct Finestra : FinestraProva {
    explicit Finestra(int n) : FinestraProva(1000, n) {}
};

QTableWidget* Griglia(QWidget* e, const char* nome) { return e->findChild<QTableWidget*>(nome); }
QPushButton* Pulsante(QWidget* e, const char* nome) { return e->findChild<QPushButton*>(nome); }

// Row 0 and column 0 are headings, so values start at cell (1, 1); a click on a heading acts on
// the whole line, as the digit grid shows further down.
void Clic(QWidget* e, int riga, int colonna, Qt::MouseButton b = Qt::LeftButton) {
    QTableWidget* g = Griglia(e, "MSFlexGrid2");
    QTest::mouseClick(g->viewport(), b, {}, g->visualItemRect(g->item(riga, colonna)).center());
}

// Each editor from its menu item with 1..10 in play: one value of its first
// kind (or the chosen pair) admitted by a click on the cell showing it.
TEST(EditoriDistanza, DalMenuUnSoloValoreSviluppa) {
    struct Caso {
        const char* voce;
        const char* finestra;
        int genere;  // row of MSFlexGrid1
        const char* valore;
        // Columns expected from the development once that single value is admitted.
        int colonne;
    };
    // The counts can be checked by hand. Distance 4 leaves the runs of five consecutive numbers,
    // 1-5 to 6-10, hence 6. Centre 3 takes the sums 15 to 19, whose mean is 3 and a fraction:
    // 1+1+2+3+5 = 12. For the last pair, fourth and fifth number at distance 1, the first four are
    // any four of 1..9 and the fifth follows, hence 126.
    for (const Caso c : {Caso{"CondProgramma_11", "CondizioniTre", 0, "4", 6},
                         Caso{"CondProgramma_1", "CondBaricentro", 0, "3", 12},
                         Caso{"CondProgramma_30", "CondDecUnita", 0, "0", 126},
                         Caso{"CondProgramma_29", "Condizioni4", 9, "1", 126}}) {
        // A new window for each case, so that a value admitted in one editor cannot narrow the
        // count of the next.
        Finestra w(10);
        ASSERT_TRUE(w.f.VoceAbilitata(c.voce)) << c.voce;
        bool aperta = false;
        // The handler is set before the menu command because the modal window holds Esegui until
        // it closes. The flag proves that the handler ran; without it a window that never opened
        // would skip the checks inside.
        QuandoModale([&](QWidget* e) {
            aperta = e->objectName() == c.finestra;
            QTableWidget* generi = Griglia(e, "MSFlexGrid1");
            EXPECT_EQ(generi->currentRow(), 0) << c.voce;
            QTest::mouseClick(generi->viewport(), Qt::LeftButton, {}, generi->visualItemRect(generi->item(c.genere, 0)).center());
            QTableWidget* g = Griglia(e, "MSFlexGrid2");
            // The cell is found by its text because the layout changes with the editor: the digit
            // grid starts from 0, others from 1.
            for (int r = 1; r < g->rowCount(); ++r)
                for (int k = 1; k < g->columnCount(); ++k)
                    if (g->item(r, k)->text() == c.valore) Clic(e, r, k);
            Pulsante(e, "Cancella_1")->click();
        });
        w.f.Esegui(c.voce);
        ASSERT_TRUE(aperta) << c.voce;
        w.f.Servizi.AvviaSviluppo();
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, c.colonne) << c.voce;
    }
}

TEST(EditoriDistanza, BaricentroPariCinquantaECoppiaIniziale) {
    Finestra w(50);
    w.p.Editori.TipoCondizione = 2;
    {
        // The inner scope destroys this editor before the next ones open on the same tables.
        EditoreGrigliaValori e(w.f, EditoreBaricentro());
        e.show();
        QLabel* l = e.findChild<QLabel*>("Label1");
        ASSERT_TRUE(l);
        EXPECT_TRUE(l->isVisible());
        // In the even kind the first cell shows 0 instead of 1, and the value 50 is admitted by
        // clicking this label. In kind 1 the cells start from 1 and the label hides.
        EXPECT_EQ(l->text(), "50");
        EXPECT_EQ(Griglia(&e, "MSFlexGrid2")->item(1, 1)->text(), "0");
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_EQ(w.p.Condizioni.StatiBaricentro[2][50], ValorePresenza);
        e.ScegliGenere(1);
        EXPECT_FALSE(l->isVisible());
        EXPECT_EQ(Griglia(&e, "MSFlexGrid2")->item(1, 1)->text(), "1");
        Pulsante(&e, "Cancella_1")->click();
    }
    EXPECT_EQ(w.p.Condizioni.StatiBaricentro[2][50], ValorePresenza);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondBaricentroPari], 1);

    // Levels are stored at the condition's id less 100. This one is set before the editors open,
    // so the list must show it from the start.
    w.p.Condizioni.LivelliCondizioni[CondDistTraNumeri12 - 100] = 3;
    // Types 1 to 10 choose the pair, one row lower: 7 opens row 6. Types 0 and 11 fall outside
    // that range and open the first pair.
    for (auto [tipo, riga] : {std::pair{7, 6}, std::pair{0, 0}, std::pair{11, 0}}) {
        w.p.Editori.TipoCondizione = tipo;
        EditoreGrigliaValori e(w.f, EditoreDistanzaTraNumeri());
        e.show();
        QTableWidget* generi = Griglia(&e, "MSFlexGrid1");
        EXPECT_EQ(generi->currentRow(), riga) << tipo;
        EXPECT_EQ(generi->item(riga, 0)->background().color(), QColor(0, 255, 255));
        if (riga == 0) {
            EXPECT_EQ(e.findChild<QComboBox*>("Combos")->currentIndex(), 3);  // the first pair's level
        }
        // One box for each pair of the five positions: 4+3+2+1 = 10.
        EXPECT_EQ(e.findChildren<QCheckBox*>().size(), 10u);
        Pulsante(&e, "Cancella_0")->click();
    }
    // The digit grid: no "SB"/"TC", 0-based codes.
    w.p.Editori.TipoCondizione = 2;
    EditoreGrigliaValori e(w.f, EditoreSommaDecUnita());
    e.show();
    // The row shown and the table index differ here: type 2 opens kind 3, while its states are in
    // row 2 of StatiSommaDecUnita.
    EXPECT_EQ(e.Genere(), 3);
    EXPECT_FALSE(Pulsante(&e, "ComConRec_6")->isVisible());
    // Fifteen values a row, counted from 0: row 4, column 15 holds 3*15 + 14 = 59.
    EXPECT_EQ(Griglia(&e, "MSFlexGrid2")->item(4, 15)->text(), "59");
    // A click on the heading of column 3 admits that whole column: code 2 and then every fifteenth
    // one, 17, 32 and 47. "Cancella_0" then puts them back.
    Clic(&e, 0, 3);
    for (int v : {2, 17, 32, 47}) EXPECT_EQ(w.p.Condizioni.StatiSommaDecUnita[2][v], ValorePresenza) << v;
    Pulsante(&e, "Cancella_0")->click();
    EXPECT_EQ(w.p.Condizioni.StatiSommaDecUnita[2][17], ValoreEscluso);
}

}  // namespace

// "Pronostico" among the "Per Statistiche:" buttons belongs to "Somma" and
// "Casella" alone.
TEST(EditoriDistanza, PronosticoSoloInSommaECasella) {
    struct Caso {
        const char* voce;
        bool pronostico;
    };
    for (const Caso c : {Caso{"CondProgramma_28", true}, Caso{"CondProgramma_2", true}, Caso{"CondProgramma_11", false},
                         Caso{"CondProgramma_1", false}, Caso{"CondProgramma_30", false},
                         Caso{"CondProgramma_29", false}, Caso{"CondProgramma_19", false}}) {
        Finestra w(10);
        bool aperta = false;
        QuandoModale([&](QWidget* e) {
            aperta = true;
            // The statistics panel must be opened first, since a button inside a hidden parent
            // reports itself as not visible. "ComandiF_3", expected in every case, confirms that
            // the panel is open.
            Pulsante(e, "Cancella_2")->click();
            auto* b = Pulsante(e, "ComandiF_1");
            ASSERT_TRUE(b) << c.voce;
            EXPECT_EQ(b->isVisible(), c.pronostico) << c.voce;
            EXPECT_TRUE(Pulsante(e, "ComandiF_3")->isVisible()) << c.voce;
            Pulsante(e, "Cancella_0")->click();
        });
        w.f.Esegui(c.voce);
        EXPECT_TRUE(aperta) << c.voce;
    }
}

// An excluded value out of reach of 1..10: light grey with black digits in the
// distance, centre and pair-distance editors (the digit-sum one too, though
// its fixed range leaves no value out of reach), black in "Somma" and "Casella".
TEST(EditoriDistanza, ValoriFuoriPortata) {
    struct Caso {
        const DescrizioneEditoreGriglia* d;
        bool grigio;
    };
    for (const Caso c : {Caso{&EditoreDistanza(), true}, Caso{&EditoreBaricentro(), true},
                         Caso{&EditoreDistanzaTraNumeri(), true},
                         Caso{&EditoreSomma(), false}, Caso{&EditoreCasella(), false}}) {
        Finestra w(10);
        EditoreGrigliaValori e(w.f, *c.d);
        QTableWidget* g = Griglia(&e, "MSFlexGrid2");
        int neri = 0, grigi = 0;
        for (int r = 1; r < g->rowCount(); ++r)
            for (int k = 1; k < g->columnCount(); ++k) {
                const QTableWidgetItem* it = g->item(r, k);
                // Cells without a value are skipped, so their background cannot be counted as an
                // excluded value.
                if (!it || it->text().isEmpty()) continue;
                const QColor sfondo = it->background().color();
                if (sfondo == QColor(0, 0, 0)) ++neri;
                if (sfondo == QColor(224, 224, 224)) {
                    ++grigi;
                    EXPECT_EQ(it->foreground().color(), QColor(0, 0, 0)) << c.d->Titolo;
                }
            }
        // Both colours are checked, so an editor that mixed them would fail.
        EXPECT_EQ(neri > 0, !c.grigio) << c.d->Titolo;
        EXPECT_EQ(grigi > 0, c.grigio) << c.d->Titolo;
    }
}

// With all fifty in play a pair's cells are white up to the largest distance
// a column gives it and out of reach past it: 46 for 1-2 and 4-5, 49 for 1-5.
TEST(EditoriDistanza, DistanzaTraNumeriFinoAllaPiuLarga) {
    Finestra w(50);
    // The largest distance leaves the other numbers at the edges: 1-47-48-49-50 gives 46 to the
    // first pair, 1-2-3-4-50 gives 46 to the last, and 50 less 1 gives 49 to the outer pair.
    for (auto [tipo, massima] : {std::pair{1, 46}, std::pair{4, 49}, std::pair{10, 46}}) {
        w.p.Editori.TipoCondizione = tipo;
        EditoreGrigliaValori e(w.f, EditoreDistanzaTraNumeri());
        e.show();
        QTableWidget* g = Griglia(&e, "MSFlexGrid2");
        for (int v : {massima, massima + 1}) {
            // Ten values a row from 1, after the headings: 46 is at row 5, column 6, and 50 at row
            // 5, column 10.
            const QTableWidgetItem* it = g->item((v - 1) / 10 + 1, (v - 1) % 10 + 1);
            ASSERT_EQ(it->text(), QString::number(v));
            EXPECT_EQ(it->background().color(), v == massima ? QColor(255, 255, 255) : QColor(224, 224, 224))
                << tipo << " " << v;
        }
        Pulsante(&e, "Cancella_0")->click();
    }
}

// Under an orthogonal type "Distanza Tra Numeri" shows no recount panel and
// develops nothing at an edit; "Distanza" keeps its live recount.
TEST(EditoriDistanza, DistanzaTraNumeriSenzaRicalcoloOrtogonale) {
    for (const bool traNumeri : {true, false}) {
        Finestra w(10);
        w.p.Sistema.TipoOrtogonale = 1;
        w.p.Varie.CalcoloImmediato = 1;
        int sviluppi = 0;
        // The real service is copied before being replaced; the counting wrapper calls the copy,
        // as calling the member would call itself without end.
        const auto sviluppo = w.f.Servizi.AvviaSviluppo;
        w.f.Servizi.AvviaSviluppo = [&] {
            ++sviluppi;
            return sviluppo();
        };
        bool aperta = false;
        QuandoModale([&](QWidget* e) {
            aperta = true;
            EXPECT_EQ(e->findChild<QWidget*>("FramSviluppo")->isVisible(), !traNumeri);
            Clic(e, 1, 4);
            Pulsante(e, "Cancella_0")->click();
        });
        w.f.Esegui(traNumeri ? "CondProgramma_29" : "CondProgramma_11");
        EXPECT_TRUE(aperta);
        // The single click gives one development in "Distanza"; closing with "Cancella_0" must add
        // none.
        EXPECT_EQ(sviluppi, traNumeri ? 0 : 1);
    }
}
