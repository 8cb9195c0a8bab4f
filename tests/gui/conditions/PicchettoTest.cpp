/*
 * Drives the weight-table window and the weighted-sum window with clicks and keys, then checks the
 * grids, the shared tables in Programma and the files on disk. The windows meet in PicchettoRiga,
 * where each sum row names the weight table it uses, 0 meaning the plain sum; when "OK" in the
 * first window closes gaps between tables, those names have to follow. Weights and sum limits are
 * held in hundredths, so 12,34 is 1234. Tables, rows and numbers count from 1, but PicchettoRiga
 * counts rows from 0. Edits reach the shared tables before "OK", which is why "Annulla" has to put
 * them back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "core/program/Programma.h"
#include "core/conditions/Picchetto.h"
#include "core/conditions/RighePicchetto.h"
#include "gui/app/Aiuto.h"
#include "gui/app/Disegni.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/PicchettoS.h"
#include "gui/conditions/PicchettoSomma.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {

struct Finestra : FinestraProva {
    explicit Finestra(int n) : FinestraProva(5000, n) {}
};

// The search goes by class as well as by name, so a widget of another class under the same name
// counts as missing.
template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

// Finds the cell through the model index, not through an item, so a cell that has no item can be
// clicked too. The click goes to the viewport, the widget that receives a table's mouse events.
void ClicCella(QTableWidget* g, int r, int c, Qt::MouseButton b = Qt::LeftButton) {
    const QPoint punto = g->visualRect(g->model()->index(r, c)).center();
    QTest::mouseClick(g->viewport(), b, {}, punto);
}

// Types `testo` into the cell (r, c) of a grid with the in-grid editor: a
// letter opens the box (and is discarded), then the text, then Enter.
void Digita(QWidget* finestra, QTableWidget* g, int r, int c, const QString& testo) {
    // The current cell decides where the text lands, so it is set before the key that opens the
    // box.
    g->setFocus();
    g->setCurrentCell(r, c);
    QTest::keyClick(g, Qt::Key_Z);
    auto* box = Trova<QLineEdit>(finestra, "Text1");
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(box->isVisible());
    // Empties the box of whatever it opened with, so the result depends on `testo` alone.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, testo);
    QTest::keyClick(box, Qt::Key_Return);
}

// A cell without an item reads as an empty string, the same as a cell with no text.
QString Cella(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

}  // namespace

// ------------------------------------------------------------------ weight tables

TEST(PicchettoS, DigitazioneSchedeEOKDalMenu) {
    Finestra w(10);
    // An ASSERT_ that fails inside the callback returns from the callback only. This flag is set
    // on its last line, so the test can tell that every step ran.
    bool provato = false;
    QuandoModale([&](QWidget* m) {
        auto* s = qobject_cast<PicchettoS*>(m);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->windowTitle(), "Generazione e inserimento Picchetto");
        auto* g = Trova<QTableWidget>(m, "Picchetto90");
        EXPECT_EQ(Cella(g, 0, 1), "0");
        EXPECT_EQ(g->currentRow(), 0);
        EXPECT_EQ(g->currentColumn(), 1);
        // The key that opens the box is its first character, in place of the cell's text.
        g->setFocus();
        QTest::keyClick(g, Qt::Key_7);
        auto* box = Trova<QLineEdit>(m, "Text1");
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(box->text(), "7");
        EXPECT_EQ(Cella(g, 0, 1), "7");
        // The cell follows each key while the box is still open: 7, then 712.
        QTest::keyClicks(box, "12");
        EXPECT_EQ(Cella(g, 0, 1), "712");
        QTest::keyClick(box, Qt::Key_Escape);  // undoes nothing
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(Cella(g, 0, 1), "712");
        // Two decimals are kept: the 5 is dropped and 12,34 stays.
        Digita(m, g, 0, 1, "12,345");
        EXPECT_EQ(Cella(g, 0, 1), "12,34");
        Digita(m, g, 1, 1, "1,2,-.3");  // a second comma, a minus and a point refused
        EXPECT_EQ(Cella(g, 1, 1), "1,23");
        // Values stop at 9999, which the file then holds as 999900 hundredths.
        Digita(m, g, 2, 3, "10001");
        EXPECT_EQ(Cella(g, 2, 3), "9999");
        Digita(m, g, 3, 3, "0,00");
        EXPECT_EQ(Cella(g, 3, 3), "0");
        // Tab 2 and back: the typed values again, in the table too.
        auto* schede = Trova<QTabBar>(m, "TabStrip1");
        // Each tab is another weight table shown in the same grid, so the cell that held 12,34 now
        // reads 0.
        schede->setCurrentIndex(1);
        EXPECT_EQ(Cella(g, 0, 1), "0");
        // Columns 1, 3, 5, 7 and 9 hold ten numbers each: row 0 of column 9 is number 41, and row
        // 2 of column 3 is 13. 0,29 is a telling value, because 0.29 * 100 falls just under 29 in
        // a double and cutting it off would store 28.
        Digita(m, g, 0, 9, "0,29");
        schede->setCurrentIndex(0);
        EXPECT_EQ(Cella(g, 0, 1), "12,34");
        // The shared table already holds the typed value, though "OK" has not been pressed yet.
        EXPECT_EQ(w.p.Condizioni.ValoriPicchetti[1][1], 1234);
        EXPECT_EQ(w.p.Condizioni.ValoriPicchetti[2][41], 29);
        Trova<QPushButton>(m, "Cancella_1")->click();
        provato = true;
    });
    w.f.Esegui("Condizioni_12");
    ASSERT_TRUE(provato);
    TabellePicchetti file{};
    ASSERT_EQ(LeggiPicchetti(w.c / FilePicchetti, file).Valori, 500);
    EXPECT_EQ(file[1][1], 1234);
    EXPECT_EQ(file[1][2], 123);
    EXPECT_EQ(file[1][13], 999900);
    EXPECT_EQ(file[2][41], 29);
    // Compares every weight, so a value written to a wrong place shows up even where no single
    // check looks.
    EXPECT_EQ(file, w.p.Condizioni.ValoriPicchetti);
}

TEST(PicchettoS, AnnullaRipristinaEOKCompattaConLeRighe) {
    Finestra w(10);
    TabellePicchetti v{};
    // Tables 2 and 4 are filled and 1 and 3 left empty, so "OK" has gaps to close.
    v[2][5] = 100;
    v[4][7] = 200;
    // Saved before any window is built: the test never fills the shared tables itself, so the
    // values compared after "Annulla" can only have come from this file.
    SalvaPicchetti(w.c / FilePicchetti, v);
    const std::string prima = w.c.Leggi(FilePicchetti);
    {
        // "Annulla" after a change of tab: the file and the tables as they were.
        PicchettoS s(w.p, w.d);
        s.show();
        auto* g = Trova<QTableWidget>(&s, "Picchetto90");
        Digita(&s, g, 0, 1, "5");
        // The change of tab comes after typing, so "Annulla" must also undo an edit on a table no
        // longer shown.
        Trova<QTabBar>(&s, "TabStrip1")->setCurrentIndex(2);
        Trova<QPushButton>(&s, "Cancella_3")->click();
        Trova<QPushButton>(&s, "Cancella_0")->click();
        EXPECT_EQ(w.c.Leggi(FilePicchetti), prima);
        EXPECT_EQ(w.p.Condizioni.ValoriPicchetti, v);
    }
    {
        // The close box without changes writes nothing.
        PicchettoS s(w.p, w.d);
        s.show();
        s.close();
        // The gaps at tables 1 and 3 are still there: closing without a change does not renumber.
        EXPECT_FALSE(s.Rinumerazione());
    }
    // Row 1 names table 4 and row 2 names table 2. After "OK" table 2 becomes 1 and table 4
    // becomes 2, so the rows must read 2 and 1.
    w.p.Condizioni.PicchettoRiga[0] = 4;
    w.p.Condizioni.PicchettoRiga[1] = 2;
    PicchettoS s(w.p, w.d);
    s.show();
    Trova<QPushButton>(&s, "Cancella_1")->click();
    TabellePicchetti file{};
    LeggiPicchetti(w.c / FilePicchetti, file);
    EXPECT_EQ(file[1][5], 100);
    EXPECT_EQ(file[2][7], 200);
    // The moved table leaves no copy at its former place.
    EXPECT_TRUE(PicchettoVuoto(file, 4));
    EXPECT_EQ(w.p.Condizioni.PicchettoRiga[0], 2);
    EXPECT_EQ(w.p.Condizioni.PicchettoRiga[1], 1);
}

TEST(PicchettoS, GenerazioneDallArchivio) {
    Finestra w(10);
    PicchettoS s(w.p, w.d);
    s.show();
    auto* g = Trova<QTableWidget>(&s, "Picchetto90");
    Digita(&s, g, 0, 1, "3");
    // No working archive: a message, the grid as it was.
    std::filesystem::remove(w.c / "nebu/archivio2.cna");
    Trova<QPushButton>(&s, "Cancella_2")->click();
    // Stops the test when nothing was asked, since back() on an empty container is undefined.
    ASSERT_FALSE(w.d.chieste.empty());
    EXPECT_EQ(w.d.chieste.back().Titolo, "Archivio non leggibile:");
    EXPECT_EQ(Cella(g, 0, 1), "3");
    // Two draws: number 1 in the last one, 2 in the first one.
    w.c.Scrivi("nebu/archivio2.cna", "02 03 04 05 06\r\n01 07 08 09 10\r\n");
    // Matches the two draws just written.
    w.p.Archivio.ConcorsiInGioco = 2;
    Trova<QRadioButton>(&s, "OptGenerazione_2")->click();
    Trova<QPushButton>(&s, "Cancella_2")->click();
    // The delay counts the draws since a number last came out, and the last line is the newest
    // draw: 1 is in it, so 0; 2 is one draw older, so 1; 50 never came out and gets the full 2.
    EXPECT_EQ(Cella(g, 0, 1), "0");   // Ritardo of 1
    EXPECT_EQ(Cella(g, 1, 1), "1");   // of 2
    EXPECT_EQ(Cella(g, 9, 9), "2");   // 50, never drawn
    s.close();  // after "Inserisci" the close box writes
    TabellePicchetti file{};
    LeggiPicchetti(w.c / FilePicchetti, file);
    // Generated values are stored in hundredths like typed ones: a delay of 1 becomes 100.
    EXPECT_EQ(file[1][2], 100);
    EXPECT_EQ(file[1][50], 200);
}

// The question mark is the help picture: it opens the window's page and
// neither the search settings nor a generation.  The search settings keep a
// button of their own, with their own picture, which then generates.
TEST(PicchettoS, IlPuntoInterrogativoApreLAiutoLaRicercaHaIlSuoPulsante) {
    Finestra w(10);
    w.c.Scrivi("nebu/archivio2.cna", "02 03 04 05 06\r\n01 07 08 09 10\r\n");
    w.p.Archivio.ConcorsiInGioco = 2;
    PicchettoS s(w.p, w.d, &w.f);
    s.show();
    auto* g = Trova<QTableWidget>(&s, "Picchetto90");
    // A typed 3 marks the grid: it must survive the help button and be replaced by the generation.
    Digita(&s, g, 0, 1, "3");
    auto* aiuto = Trova<QPushButton>(&s, "ImageHelp");
    auto* ricerca = Trova<QPushButton>(&s, "Cancella_6");
    // QIcon has no comparison operator, so both pictures are drawn at the same size and compared
    // pixel by pixel.
    auto figura = [](const QIcon& i) { return i.pixmap(24, 24).toImage(); };
    EXPECT_EQ(figura(ricerca->icon()), figura(IconaRicercaArchivio()));
    EXPECT_NE(figura(aiuto->icon()), figura(ricerca->icon()));

    bool ricercaAperta = false;
    auto chiudiRicerca = [&ricercaAperta] {
        // The zero timer fires at the next turn of the event loop. If the click opens the search
        // window, that turn happens inside its modal loop, the one place from which it can still
        // be closed. The name check leaves other windows alone.
        QTimer::singleShot(0, [&ricercaAperta] {
            if (auto* r = QApplication::activeModalWidget(); r && r->objectName() == "Ricerca") {
                ricercaAperta = true;
                r->close();
            }
        });
    };
    // Armed before the click, because a click that opens a modal window does not return until that
    // window closes.
    chiudiRicerca();
    QTest::mouseClick(aiuto, Qt::LeftButton);
    // Lets the pending timer fire now. Without this the flag would prove nothing, and the timer
    // could still be waiting when the search window opens further down.
    QApplication::processEvents();
    EXPECT_FALSE(ricercaAperta);
    EXPECT_EQ(Cella(g, 0, 1), "3");
    auto* pagina = w.f.findChild<FinestraAiuto*>("Aiuto");
    ASSERT_NE(pagina, nullptr);
    EXPECT_TRUE(pagina->isVisible());
    EXPECT_TRUE(pagina->PaginaMostrata().path().endsWith("/PicchettoS.html")) << pagina->PaginaMostrata().toString().toStdString();
    EXPECT_TRUE(w.d.chieste.empty());
    pagina->hide();

    chiudiRicerca();
    ricerca->click();
    EXPECT_TRUE(ricercaAperta);
    // No kind of generation was chosen here, so the default one runs: 1 was drawn once in the two
    // draws, and 50 not at all.
    EXPECT_EQ(Cella(g, 0, 1), "1");  // the draws of 1 ("Usciti")
    EXPECT_EQ(Cella(g, 9, 9), "0");
}

// ------------------------------------------------------------------ weighted sum

TEST(PicchettoSomma, RigaDiSommaDalMenuSviluppa183Colonne) {
    Finestra w(10);
    bool provato = false;
    QuandoModale([&](QWidget* m) {
        ASSERT_EQ(m->objectName(), "PicchettoSomma");
        EXPECT_EQ(m->windowTitle(), "Somma + Somma Picchetto");
        EXPECT_TRUE(Trova<QCheckBox>(m, "CheckCol")->isChecked());  // a new condition starts in force
        QTest::mouseClick(Trova<QRadioButton>(m, "Option1_1"), Qt::LeftButton);
        auto* quadrante = Trova<QTableWidget>(m, "MSFQuadrante");
        // The quadrant has ten numbers to a row, so 1 to 10 are the cells of row 0, with n in
        // column n - 1.
        for (int n = 1; n <= 10; ++n) ClicCella(quadrante, 0, n - 1);
        auto* grande = Trova<QTableWidget>(m, "MSFGrande");
        // The expected text comes from the program's own formatter, given a row with entries 1 to
        // 10 set; entry 0 stays unused.
        EXPECT_EQ(Cella(grande, 0, 1).toStdString(), TestoRigaPicchetto([] {
                      RigaNumeri r{};
                      for (int x = 1; x <= 10; ++x) r[x] = 1;
                      return r;
                  }()));
        EXPECT_EQ(Cella(grande, 0, 2), "Somma");
        EXPECT_EQ(Trova<QLabel>(m, "texstat")->text(), " 10");
        // The limits are the smallest and largest sums of five of these numbers: 1+2+3+4+5 = 15
        // and 6+7+8+9+10 = 40.
        EXPECT_EQ(Trova<QGroupBox>(m, "Frame1")->title(), " Somma Ammessa:    Min =  15    Max =  40");
        auto* punti = Trova<QTableWidget>(m, "MSFPunti");
        Digita(m, punti, 1, 1, "15");
        Digita(m, punti, 1, 2, "30");
        // Index 0 holds the row's Min and index 5 its Max.
        EXPECT_EQ(w.p.Condizioni.IntervalliPicchetto[1][0], 1500);
        EXPECT_EQ(w.p.Condizioni.IntervalliPicchetto[1][5], 3000);
        Trova<QPushButton>(m, "Cancella_1")->click();
        provato = true;
    });
    w.f.Esegui("CondProgramma_34");
    ASSERT_TRUE(provato);
    const TabelleCondizioni& t = w.p.Condizioni;
    EXPECT_EQ(t.NumRighePicchetto, 1);
    EXPECT_EQ(t.CondAttiva[CondSommaPicchetto], 1);
    EXPECT_EQ(t.PicchettoRiga[0], 0);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    w.f.Servizi.AvviaSviluppo();
    // Of the 252 columns, 69 have a sum from 31 to 40; the range 15 to 30 keeps the other 183.
    EXPECT_EQ(w.p.Sistema.NumColonneCondizionate, 183);
}

TEST(PicchettoSomma, AnnullaDopoIlRicalcoloRipristinaERilasciaIlRisultato) {
    Finestra w(10);
    TabelleCondizioni& t = w.p.Condizioni;
    t.NumRighePicchetto = 1;
    for (int x = 1; x <= 10; ++x) t.NumeriRighePicchetto[1][x] = 1;
    t.IntervalliPicchetto[1][0] = 1500;
    // 15 to 40 covers every possible sum, so the first count keeps all 252 columns and a tighter
    // limit shows at once.
    t.IntervalliPicchetto[1][5] = 4000;
    t.CondAttiva[CondSommaPicchetto] = 1;
    // `auto` drops the reference, so this is a full copy that the window's edits cannot reach.
    const auto prima = t;
    w.f.Servizi.AvviaSviluppo();
    ASSERT_EQ(w.p.Sistema.NumColonneCondizionate, 252);
    // Switched on only after the first count, so the recount to 183 is the one set off by the
    // typed limit.
    w.p.Varie.CalcoloImmediato = 1;
    PicchettoSomma e(w.f);
    e.show();
    Digita(&e, Trova<QTableWidget>(&e, "MSFPunti"), 1, 2, "30");
    EXPECT_EQ(w.p.Sistema.NumColonneCondizionate, 183);  // the live recount ran
    EXPECT_TRUE(e.RicalcoloEseguito());
    // "Annulla" is Cancella_5 in this window, while in PicchettoS it is Cancella_0; here
    // Cancella_0 deletes rows.
    Trova<QPushButton>(&e, "Cancella_5")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(t.IntervalliPicchetto, prima.IntervalliPicchetto);
    EXPECT_EQ(t.NumRighePicchetto, 1);
    EXPECT_EQ(t.NumeriRighePicchetto, prima.NumeriRighePicchetto);
    // The 183 columns were counted with a Max of 30 that no longer applies, so the result is
    // dropped and no columns stay in memory.
    EXPECT_FALSE(w.p.Sistema.SviluppoEseguito);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
}

TEST(PicchettoSomma, IntervalliSullaRigaCorrenteEGuasti) {
    Finestra w(10);
    TabelleCondizioni& t = w.p.Condizioni;
    t.NumRighePicchetto = 3;
    for (int r = 1; r <= 3; ++r) {
        t.NumeriRighePicchetto[r][r] = 1;
        // Each row gets its own Max, 1, 2 and 3, so an edit that lands on a wrong row can be seen.
        t.IntervalliPicchetto[r][5] = 100 * r;
    }
    PicchettoSomma e(w.f);
    e.show();
    // The window opens on the last row, so the limits typed next belong to row 3.
    EXPECT_EQ(e.RigaCorrente(), 3);
    auto* punti = Trova<QTableWidget>(&e, "MSFPunti");
    Digita(&e, punti, 1, 2, "150");
    EXPECT_EQ(t.IntervalliPicchetto[3][5], 15000);
    // Column 3 ("Recupero") opens nothing.
    punti->setFocus();
    punti->setCurrentCell(1, 3);
    QTest::keyClick(punti, Qt::Key_5);
    EXPECT_FALSE(Trova<QLineEdit>(&e, "Text1")->isVisible());
    // A Min above its Max: "Errore:" at "OK", the window stays open on that row.
    Digita(&e, punti, 1, 1, "200");
    // The Max is 150 by now. A Min of 200 is accepted while typing, and the two are compared only
    // at "OK".
    Trova<QPushButton>(&e, "Cancella_1")->click();
    EXPECT_TRUE(e.isVisible());
    // This error is recorded in caselle, not in chieste as the other messages are.
    ASSERT_FALSE(w.d.caselle.empty());
    EXPECT_EQ(w.d.caselle.back().Titolo, "Errore:");
    // 100 is below 150 again, so the same button now closes the window.
    Digita(&e, punti, 1, 1, "100");
    Trova<QPushButton>(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(t.NumRighePicchetto, 3);
}

TEST(PicchettoSomma, EliminaRigheTreCinqueDiOtto) {
    Finestra w(10);
    TabelleCondizioni& t = w.p.Condizioni;
    t.NumRighePicchetto = 8;
    // Every field of row r carries a value made from r, so after the deletion each field tells
    // which row it came from. PicchettoRiga is written at r - 1.
    for (int r = 1; r <= 8; ++r) {
        t.NumeriRighePicchetto[r][r] = 1;
        t.IntervalliPicchetto[r][5] = 100 * r;
        t.LivelliPicchetto[r][1] = static_cast<uint8_t>(r);
        t.PicchettoRiga[r - 1] = static_cast<uint8_t>(r % 3);
    }
    PicchettoSomma e(w.f);
    e.show();
    auto* grande = Trova<QTableWidget>(&e, "MSFGrande");
    grande->setCurrentCell(2, 1);
    // The selection is made after setCurrentCell(), which would otherwise replace it. Grid rows 2
    // to 4 are rows 3 to 5 in the question.
    grande->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 2), true);
    w.d.risposte = {RispostaNo};
    Trova<QPushButton>(&e, "Cancella_0")->click();
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Righe[1], "Eliminare le colonne dalla=  3 Alla=  5");
    // After "No" row 3 is still in its place.
    EXPECT_EQ(Cella(grande, 2, 1).trimmed(), "3");
    // Selected afresh, so the second attempt does not rest on what the refused one left selected.
    grande->setCurrentCell(2, 1);
    grande->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 2), true);
    w.d.risposte = {RispostaSi};
    Trova<QPushButton>(&e, "Cancella_0")->click();
    // Rows 6, 7 and 8 move up to 3, 4 and 5, and the sixth line of the grid becomes empty.
    EXPECT_EQ(Cella(grande, 2, 1).trimmed(), "6");
    EXPECT_EQ(Cella(grande, 4, 1).trimmed(), "8");
    EXPECT_TRUE(Cella(grande, 5, 1).isEmpty());
    // Column 0 numbers the grid's lines, not the data, so the labels still run on to 50.
    EXPECT_EQ(Cella(grande, 4, 0), " 5");
    EXPECT_EQ(Cella(grande, 49, 0), " 50");
    EXPECT_EQ(e.RigheMostrate(), 5);
    EXPECT_EQ(t.IntervalliPicchetto[3][5], 600);
    EXPECT_EQ(t.LivelliPicchetto[5][1], 8);
    // PicchettoRiga[2] belongs to row 3 and must hold what row 6 had; this table moves up with the
    // others despite its different base.
    EXPECT_EQ(t.PicchettoRiga[2], 6 % 3);
    EXPECT_EQ(t.IntervalliPicchetto[6][5], 0);  // the rows moved up are not left behind
    Trova<QPushButton>(&e, "Cancella_1")->click();
    EXPECT_EQ(t.NumRighePicchetto, 5);
}

TEST(PicchettoSomma, QuadranteTastiTrascinamentoEUnaRigaSvuotata) {
    Finestra w(10);
    TabelleCondizioni& t = w.p.Condizioni;
    t.NumRighePicchetto = 2;
    t.NumeriRighePicchetto[1][5] = 1;
    t.NumeriRighePicchetto[2][6] = 1;
    t.IntervalliPicchetto[1][5] = t.IntervalliPicchetto[2][5] = 100;
    PicchettoSomma e(w.f);
    e.show();
    auto* quadrante = Trova<QTableWidget>(&e, "MSFQuadrante");
    auto* grande = Trova<QTableWidget>(&e, "MSFGrande");
    // "+" at 50 sets it and moves to 1; "-" on a number out of the set moves on.
    quadrante->setFocus();
    // Row 4, column 9 is 4 * 10 + 9 + 1 = 50, the last number, so the step forward wraps to 1.
    quadrante->setCurrentCell(4, 9);
    QTest::keyClick(quadrante, Qt::Key_Plus);
    // The window opened on row 2, so the keys and the drag change that row and leave row 1 with
    // its 5.
    EXPECT_EQ(e.NumeriRigaCorrente()[50], 1);
    EXPECT_EQ(quadrante->currentRow(), 0);
    EXPECT_EQ(quadrante->currentColumn(), 0);
    QTest::keyClick(quadrante, Qt::Key_Minus);
    EXPECT_EQ(e.NumeriRigaCorrente()[1], 0);
    EXPECT_EQ(quadrante->currentColumn(), 1);
    // A right click changes nothing; a left drag over 1..5 puts them in.
    ClicCella(quadrante, 1, 1, Qt::RightButton);
    EXPECT_EQ(e.NumeriRigaCorrente()[12], 0);
    auto centro = [&](int n) { return quadrante->visualRect(quadrante->model()->index(0, n - 1)).center(); };
    QTest::mousePress(quadrante->viewport(), Qt::LeftButton, {}, centro(1));
    for (int n = 1; n <= 5; ++n) {
        // In a drag, a move event names no button of its own but reports the left one as held. The
        // event is built by hand to carry exactly that.
        QMouseEvent moto(QEvent::MouseMove, centro(n), quadrante->viewport()->mapToGlobal(centro(n)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(quadrante->viewport(), &moto);
    }
    QTest::mouseRelease(quadrante->viewport(), Qt::LeftButton, {}, centro(5));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(e.NumeriRigaCorrente()[n], 1) << n;
    // Row 2 now holds 1 to 6 and 50, so its text starts with 1. The same first digit shows later
    // that it has moved up to row 1.
    EXPECT_EQ(Cella(grande, 1, 1).trimmed().left(1), "1");
    // Row 1: its only number out by a click deletes it, without a question.
    grande->setCurrentCell(0, 1);
    ASSERT_EQ(e.RigaCorrente(), 1);
    // Column 4 is number 5, all that row 1 holds. A row without numbers cannot stay, so it goes at
    // once, unlike with Cancella_0, which asks first.
    ClicCella(quadrante, 0, 4);
    EXPECT_TRUE(w.d.chieste.empty());
    EXPECT_EQ(e.RigheMostrate(), 1);
    EXPECT_EQ(Cella(grande, 0, 1).trimmed().left(1), "1");
    EXPECT_TRUE(Cella(grande, 1, 1).isEmpty());
}

TEST(PicchettoSomma, InsiemiSalvatiEImportati) {
    Finestra w(10);
    TabelleCondizioni& t = w.p.Condizioni;
    t.NumRighePicchetto = 2;
    t.NumeriRighePicchetto[1][5] = t.NumeriRighePicchetto[2][6] = 1;
    t.IntervalliPicchetto[1][5] = t.IntervalliPicchetto[2][5] = 100;
    t.PicchettoRiga[1] = 3;
    t.CondAttiva[CondSommaPicchetto] = 1;
    std::string nome = "picchetto";
    // Supplies the name for saving. `nome` is captured by reference, so changing it below changes
    // the next answer.
    w.f.Servizi.GestioneSalva = [&](const std::string&) { return nome; };
    PicchettoSomma e(w.f);
    e.show();
    Trova<QPushButton>(&e, "Cancella_7")->click();  // a reserved name is refused
    ASSERT_FALSE(w.d.chieste.empty());
    EXPECT_EQ(w.d.chieste.back().Titolo, "Nome non valido:");
    // The refused name must not have put anything into the weight-table file.
    EXPECT_EQ(w.c.Leggi(FilePicchetti), "");
    nome = "due righe";
    Trova<QPushButton>(&e, "Cancella_7")->click();
    const std::string salvato = w.c.Leggi("picchetto/due righe.txt");
    // One line, then 76 for each row: 153 line ends for two rows, the last line closed as well.
    EXPECT_EQ(std::count(salvato.begin(), salvato.end(), '\n'), 1 + 76 * 2);
    // Imported after the two rows in force: four rows.
    QuandoModale([](QWidget* m) {
        auto* g = m->findChild<QTableWidget*>();
        ASSERT_NE(g, nullptr);
        g->setCurrentCell(0, 1);
        m->findChild<QPushButton*>("CommApri")->click();
    });
    Trova<QPushButton>(&e, "Cancella_6")->click();
    EXPECT_EQ(t.NumRighePicchetto, 4);
    auto* grande = Trova<QTableWidget>(&e, "MSFGrande");
    // Imported row 4 is a copy of row 2 and keeps the table it named, 3.
    EXPECT_EQ(Cella(grande, 3, 2), " 3");
    EXPECT_EQ(t.NumeriRighePicchetto[3][5], 1);
    // A damaged file is not imported.
    w.c.Scrivi("picchetto/due righe.txt", salvato.substr(0, salvato.size() / 2));
    // Half the text is left in the file. The import is all or nothing: no row is added and the
    // count stays at 4.
    QuandoModale([](QWidget* m) {
        m->findChild<QTableWidget*>()->setCurrentCell(0, 1);
        m->findChild<QPushButton*>("CommApri")->click();
    });
    Trova<QPushButton>(&e, "Cancella_6")->click();
    EXPECT_EQ(w.d.chieste.back().Titolo, "Colonne non importate:");
    EXPECT_EQ(t.NumRighePicchetto, 4);
    Trova<QPushButton>(&e, "Cancella_1")->click();
    EXPECT_EQ(t.NumRighePicchetto, 4);
}

TEST(PicchettoSomma, LaCompattazioneRinumeraLaRigaInGriglia) {
    Finestra w(10);
    TabellePicchetti v{};
    v[2][5] = 100;
    v[4][7] = 200;
    SalvaPicchetti(w.c / FilePicchetti, v);
    TabelleCondizioni& t = w.p.Condizioni;
    t.NumRighePicchetto = 1;
    t.NumeriRighePicchetto[1][7] = 1;
    // The row uses table 4, which becomes table 2 once the empty 1 and 3 are closed up.
    t.PicchettoRiga[0] = 4;
    t.IntervalliPicchetto[1][5] = 100;
    PicchettoSomma e(w.f);
    e.show();
    auto* grande = Trova<QTableWidget>(&e, "MSFGrande");
    EXPECT_EQ(Cella(grande, 0, 2), " 4");
    // Cancella_2 opens the weight-table window; its "OK" alone, with nothing typed, is enough to
    // close the gaps.
    QuandoModale([](QWidget* m) { m->findChild<QPushButton*>("Cancella_1")->click(); });
    Trova<QPushButton>(&e, "Cancella_2")->click();
    EXPECT_EQ(Cella(grande, 0, 2), " 2");
    EXPECT_TRUE(Trova<QRadioButton>(&e, "Option2_2")->isChecked());
    // The row's only number, 7, weighs 2,00 in the moved table, so a column sums to 0 without it
    // and to 2 with it.
    EXPECT_EQ(Trova<QGroupBox>(&e, "Frame1")->title(), " Somma Ammessa:    Min =  0    Max =  2");
    // "Annulla" puts back the row naming the table at its new place.
    Trova<QPushButton>(&e, "Cancella_5")->click();
    // Restoring the 4 would name a table that is now empty: the renumbering was already confirmed
    // in the other window.
    EXPECT_EQ(t.PicchettoRiga[0], 2);
    EXPECT_EQ(t.ValoriPicchetti[2][7], 200);
}

TEST(PicchettoS, UnaScritturaFallitaEDetta) {
    Finestra w(10);
    std::filesystem::remove_all(w.c / "picchetto");
    // An ordinary file takes the folder's name, so no file can be created beneath it and the save
    // has to fail.
    w.c.Scrivi("picchetto", "non una cartella");
    PicchettoS s(w.p, w.d);
    s.show();
    Trova<QPushButton>(&s, "Cancella_1")->click();
    ASSERT_FALSE(w.d.chieste.empty());
    EXPECT_EQ(w.d.chieste.back().Titolo, "Picchetto non salvato:");
    EXPECT_EQ(w.c.Leggi("picchetto"), "non una cartella");
}

// The ranges typed in MSFPunti keep every key typed: the key that opens the
// box is its first character and replaces the cell's text, a click opens it
// with the text selected; Escape keeps what the keys wrote.
TEST(PicchettoSomma, IlPrimoTastoDigitatoResta) {
    // One case: the keys typed, the key that closes the box, and the Min expected in the table.
    struct Caso {
        const char* tasti;
        Qt::Key fine;
        int32_t min;  // hundredths
    };
    // Six cases, each opened by key and by click. A lost first key would show: 15 would end as
    // 500, not 1500. ",5" reads as 0,5, so 50, and 100001 stops at 9999.
    for (const bool clic : {false, true})
        for (const Caso c : {Caso{"15", Qt::Key_Return, 1500}, Caso{"10", Qt::Key_Return, 1000},
                             Caso{"12,5", Qt::Key_Return, 1250}, Caso{",5", Qt::Key_Return, 50},
                             Caso{"100001", Qt::Key_Return, 999900}, Caso{"7", Qt::Key_Escape, 700}}) {
            // A new window and new tables for each case, so a value left by one cannot pass for
            // the result of the next.
            Finestra w(10);
            TabelleCondizioni& t = w.p.Condizioni;
            t.NumRighePicchetto = 1;
            for (int x = 1; x <= 10; ++x) t.NumeriRighePicchetto[1][x] = 1;
            PicchettoSomma e(w.f);
            e.show();
            auto* punti = Trova<QTableWidget>(&e, "MSFPunti");
            auto* box = Trova<QLineEdit>(&e, "Text1");
            ASSERT_EQ(punti->item(1, 1)->text(), "0");
            punti->setFocus();
            punti->setCurrentCell(1, 1);
            const QString tasti = c.tasti;
            if (clic) {
                // The click opens the box with the 0 selected, so the first key replaces it and
                // all keys go to the box. In the other branch the first key goes to the grid and
                // only the rest to the box.
                ClicCella(punti, 1, 1);
                ASSERT_TRUE(box->isVisible());
                QTest::keyClicks(box, tasti);
            } else {
                QTest::keyClicks(punti, tasti.left(1));
                ASSERT_TRUE(box->isVisible());
                QTest::keyClicks(box, tasti.mid(1));
            }
            QTest::keyClick(box, c.fine);
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(t.IntervalliPicchetto[1][0], c.min) << c.tasti << (clic ? " clic" : " tasto");
        }
}
