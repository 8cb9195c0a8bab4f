// The remainder and digit editors on the shared count table: opened from the
// menu with the live recount (counts checked against the measures directly),
// the remainders' level and in-force columns, the digits' clear column, the
// grids that the panel follows, and the closing rules of each window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/misure/Misure.h"
#include "gui/app/Geometria.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoriCifre.h"
#include "gui/app/RegistroEditori.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

QTableWidget* Griglia(QWidget* e, const char* nome) { return e->findChild<QTableWidget*>(nome); }
QPushButton* Pulsante(QWidget* e, const char* nome) { return e->findChild<QPushButton*>(nome); }
QPoint Centro(QTableWidget* g, int riga, int colonna) { return g->visualItemRect(g->item(riga, colonna)).center(); }
QString Segno(QWidget* e) { return e->findChild<QLabel*>("LabSegno")->text(); }

void Tasti(QTableWidget* g, int riga, int colonna, const QString& testo) {
    g->setCurrentCell(riga, colonna);
    for (QChar ch : testo) QTest::keyClick(g, ch.toLatin1());
}

void Muovi(QTableWidget* g, int riga, int colonna, Qt::MouseButtons tasti = Qt::NoButton) {
    QMouseEvent m(QEvent::MouseMove, Centro(g, riga, colonna), g->viewport()->mapToGlobal(Centro(g, riga, colonna)),
                  Qt::NoButton, tasti, {});
    QApplication::sendEvent(g->viewport(), &m);
}

void ScegliLivello(QWidget* e, const char* nome, int indice) {
    auto* c = e->findChild<QComboBox*>(nome);
    ASSERT_TRUE(c) << nome;
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

// The columns of 1..10 whose measure passes, counted directly.
int64_t Colonne(const std::function<bool(const ColonnaNumeri&)>& passa) {
    int64_t n = 0;
    ColonnaNumeri c{};
    for (c[0] = 1; c[0] <= 6; ++c[0])
        for (c[1] = static_cast<uint8_t>(c[0] + 1); c[1] <= 7; ++c[1])
            for (c[2] = static_cast<uint8_t>(c[1] + 1); c[2] <= 8; ++c[2])
                for (c[3] = static_cast<uint8_t>(c[2] + 1); c[3] <= 9; ++c[3])
                    for (c[4] = static_cast<uint8_t>(c[3] + 1); c[4] <= 10; ++c[4]) n += passa(c);
    return n;
}

}  // namespace

// From the menu, 1..10 in play, recount on: one admitted cell of each editor
// keeps the columns the measure admits; "OK" writes the tables and the
// in-force flag; "Annulla" after a recount restores them and drops the result.
TEST(EditoriCifre, DalMenuConRicalcolo) {
    struct Caso {
        const char* voce;
        const char* finestra;
        const char* griglia;
        int riga, colonna;
        int64_t attese;
        std::function<bool(const ColonnaNumeri&)> passa;
        std::function<bool(const TabelleCondizioni&)> scritta;
    };
    const std::vector<Caso> casi{
        {"CondProgramma_23", "CondResti", "MSFlResto", 1, 1, 84, [](const ColonnaNumeri& c) { return RestoSomma(c, 3) == 0; },
         [](const TabelleCondizioni& t) { return t.StatiResti[1][0] == ValorePresenza && t.CondAttiva[101] == 1 && t.CondAttiva[100] == 0; }},
        {"CondProgramma_21", "CondizCifre", "MSFColFilRis", 0, 2, 126,
         [](const ColonnaNumeri& c) { return AnalizzaCifre(c).OccorrenzeCifre[0] == 1; },
         [](const TabelleCondizioni& t) { return t.StatiPresenzaCifra[0][1] == ValorePresenza && t.CondAttiva[131] == 1 && t.CondAttiva[132] == 0; }},
        {"CondProgramma_16", "CondizCifree", "MSFColFilRis", 0, 6, 70,
         [](const ColonnaNumeri& c) { return AnalizzaCifre(c).NumeroDiCifre == 6; },
         [](const TabelleCondizioni& t) { return t.StatiNumeroCifre[6] == ValorePresenza && t.CondAttiva[110] == 1; }},
        {"CondProgramma_22", "CondizCifrePerCasella", "MSFColFilRis_4", 1, 0, 126,
         [](const ColonnaNumeri& c) { return CifraPosizione(c, 97) == 0; },
         [](const TabelleCondizioni& t) { return t.StatiPosizioneCifra[9][0] == ValorePresenza && t.CondAttiva[97] == 1 && t.CondAttiva[88] == 0; }},
        {"CondProgramma_31", "ConDecPiuUniDiff", "MSFColFilRis2", 0, 7, -1,
         [](const ColonnaNumeri& c) { const auto a = AnalizzaCifre(c); return a.DecineDifferenti + a.UnitaDifferenti == 6; },
         [](const TabelleCondizioni& t) { return t.StatiDecineUnitaDiff[6] == ValorePresenza && t.CondAttiva[79] == 1 && t.CondAttiva[45] == 0; }},
    };
    for (const Caso& x : casi) {
        SCOPED_TRACE(x.finestra);
        FinestraProva w(1000, 10);
        w.p.Varie.CalcoloImmediato = 1;
        w.p.Editori.TipoCondizione = 1;
        const int64_t attese = Colonne(x.passa);
        if (x.attese >= 0) {
            EXPECT_EQ(attese, x.attese);
        }
        ASSERT_TRUE(w.f.HaComando(x.voce));
        bool aperta = false;
        QuandoModale([&](QWidget* e) {
            aperta = e->objectName() == x.finestra;
            Tasti(Griglia(e, x.griglia), x.riga, x.colonna, " ");
            EXPECT_EQ(Segno(e), "Sistema " + QString::number(attese));
            EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, attese);
            e->findChild<QPushButton*>(QString(x.finestra) == "CondizCifre" ? "Comm_1" : "Cancella_1")->click();
        });
        w.f.Esegui(x.voce);
        ASSERT_TRUE(aperta);
        EXPECT_TRUE(x.scritta(w.p.Condizioni));
        EXPECT_TRUE(w.p.Sistema.SistemaModificato);

        // "Annulla" after a recount: the tables as they were, the result dropped.
        const TabelleCondizioni prima = w.p.Condizioni;
        QuandoModale([&](QWidget* e) {
            Tasti(Griglia(e, x.griglia), x.riga, x.colonna, "-");
            EXPECT_GT(w.p.Sistema.NumColonneInMemoria, attese);
            const char* annulla = QString(x.finestra) == "CondizCifre" ? "Comm_0"
                                  : QString(x.finestra) == "CondResti"   ? "Cancella_0"
                                                                         : "Cancella_3";
            e->findChild<QPushButton*>(annulla)->click();
        });
        w.f.Esegui(x.voce);
        EXPECT_TRUE(x.scritta(w.p.Condizioni));
        EXPECT_EQ(w.p.Condizioni.CondAttiva, prima.CondAttiva);
        EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
    }
}

// "Resti": empty divisors open "Attivo" and go off at "OK", unreported; the
// cells a divisor cannot leave are black, empty and inert; "R" makes a
// recovery, the level column cycles; a recovery without level asks per divisor.
TEST(EditoriCifre, RestiLivelloEAttivazione) {
    FinestraProva w(1000, 10);
    auto& t = w.p.Condizioni;
    QuandoModale([&](QWidget* e) {
        QTableWidget* g = Griglia(e, "MSFlResto");
        EXPECT_EQ(e->windowTitle(), "Resti");
        for (int r = 0; r < 8; ++r) EXPECT_EQ(g->item(r, 14)->text(), "Attivo");
        EXPECT_EQ(g->item(0, 12)->text(), "Livello -->");
        EXPECT_EQ(g->item(0, 13)->text(), "--");
        EXPECT_EQ(g->item(0, 3)->text(), "");  // divisor 2 leaves no remainder 2
        EXPECT_EQ(g->item(0, 3)->background().color(), QColor(0, 0, 0));
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("CondProgramma_23");
    for (int id = 100; id <= 107; ++id) EXPECT_EQ(t.CondAttiva[static_cast<size_t>(id)], 0);
    EXPECT_FALSE(w.p.Sistema.SistemaModificato);

    EditoreConteggi e(w.f, TabellaResti());
    e.show();
    QTableWidget* g = Griglia(&e, "MSFlResto");
    Tasti(g, 0, 2, " ");  // divisor 2, remainder 1: the cursor stays, the next cell cannot occur
    EXPECT_EQ(t.StatiResti[0][1], ValorePresenza);
    EXPECT_EQ(g->currentColumn(), 2);
    Tasti(g, 0, 3, " ");  // an impossible cell ignores keys
    EXPECT_EQ(t.StatiResti[0][2], ValoreEscluso);
    Tasti(g, 3, 4, "r");  // divisor 5, remainder 3
    EXPECT_EQ(t.StatiResti[3][3], ValoreRecupero);
    EXPECT_EQ(g->item(3, 4)->background().color(), QColor(255, 0, 0));
    Tasti(g, 4, 1, "r");  // divisor 6, remainder 0
    // The level column: ten raises cycle back to "--"; "-" at "--" stays.
    Tasti(g, 0, 13, QString(10, ' '));
    EXPECT_EQ(t.LivelliCondizioni[0], 10);
    Tasti(g, 0, 13, " ");
    EXPECT_EQ(t.LivelliCondizioni[0], 0);
    EXPECT_EQ(g->item(0, 13)->text(), "--");
    Tasti(g, 0, 13, "-");
    EXPECT_EQ(t.LivelliCondizioni[0], 0);
    Tasti(g, 0, 13, "ss");
    EXPECT_EQ(g->item(0, 13)->text(), QString::fromStdString(w.p.Tabelle.SigleLivelli[2]));
    QTest::keyClick(g, Qt::Key_Backspace);
    EXPECT_EQ(t.LivelliCondizioni[0], 0);
    // A click after the right button toggles a recovery; the middle clears a level.
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, Centro(g, 1, 2));
    EXPECT_EQ(t.StatiResti[1][1], ValoreRecupero);
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, Centro(g, 1, 2));
    EXPECT_EQ(t.StatiResti[1][1], ValoreEscluso);
    // The in-force column toggles with any key, "Attiva"/"Disattiva" after a change.
    Tasti(g, 7, 14, "r");
    EXPECT_EQ(g->item(7, 14)->text(), "Disattiva");
    Tasti(g, 7, 14, "-");
    EXPECT_EQ(g->item(7, 14)->text(), "Attiva");
    // A left drag across "Diviso 4" paints 0..3 and stops at the empty cells.
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, Centro(g, 2, 1));
    for (int c = 1; c <= 8; ++c) Muovi(g, 2, c, Qt::LeftButton);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, Centro(g, 2, 8));
    EXPECT_EQ(t.StatiResti[2], (std::array<uint8_t, 11>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    // "OK": divisor 5 asked once, "No" goes on to divisor 6, asked too; "Sì" stays.
    w.d.risposte = {RispostaNo, RispostaSi};
    Pulsante(&e, "Cancella_1")->click();
    ASSERT_EQ(w.d.chieste.size(), 2u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Recupero Senza Livello:");
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(g->currentRow(), 4);
    EXPECT_EQ(g->currentColumn(), 13);
    Tasti(g, 4, 13, "s");
    w.d.risposte = {RispostaNo};
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(t.CondAttiva[103], 1);  // divisor 5: a recovery, kept without a level
    EXPECT_EQ(t.CondAttiva[104], 1);
    EXPECT_EQ(t.LivelliCondizioni[4], 1);
    EXPECT_EQ(t.CondAttiva[107], 0);  // divisor 9 left empty
}

// Escape is "Annulla" with the focus on the grid too: the window goes and
// the cell the grid had the focus on stays as it was.
TEST(EditoriCifre, EscSullaGrigliaChiudeComeAnnulla) {
    FinestraProva w(1000, 10);
    EditoreConteggi e(w.f, TabellaResti());
    e.show();
    QTableWidget* g = Griglia(&e, "MSFlResto");
    g->setFocus();
    for (const auto& [riga, colonna] : {std::pair{0, 2}, std::pair{0, 13}, std::pair{0, 3}}) {
        g->setCurrentCell(riga, colonna);  // a value, the level, a cell the divisor cannot leave
        QTest::keyClick(g, Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible()) << riga << "," << colonna;
        EXPECT_EQ(w.p.Condizioni.StatiResti[0][1], ValoreEscluso);
        EXPECT_EQ(w.p.Condizioni.LivelliCondizioni[0], 0);
        e.show();
    }
}

// "Presenza Cifra:": a level sets the state before the recount; "<--Canc."
// clears a digit; recoveries without level in digits 2 and 5, "No" at the
// first, asks for digit 5 too.
TEST(EditoriCifre, PresenzaCifraCancellaERecuperi) {
    FinestraProva w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    auto& t = w.p.Condizioni;
    t.LivelliMax[3] = 5;  // a recovery at level C passes
    EditoreConteggi e(w.f, TabellaPresenzaCifra());
    e.show();
    QTableWidget* g = Griglia(&e, "MSFColFilRis");
    EXPECT_EQ(g->item(3, 0)->text(), "Segno 3");
    EXPECT_EQ(g->item(3, 8)->text(), "Attiva");  // from the opening
    EXPECT_TRUE(e.findChild<QComboBox*>("CombRec10_6"));
    Tasti(g, 0, 2, " ");  // digit 0 once: the columns with 10
    ScegliLivello(&e, "CombRec1_0", 3);  // digit 0 never, as a recovery: counted in the same pass
    EXPECT_EQ(t.StatiPresenzaCifra[0][0], ValoreRecupero);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 252);
    Tasti(g, 0, 7, " ");  // the last count keeps the cursor, never into "Attiva"
    EXPECT_EQ(g->currentColumn(), 7);
    auto* cancella = Griglia(&e, "MSFlCancella");
    EXPECT_EQ(cancella->item(0, 0)->text(), "<--Canc.");
    QTest::mouseClick(cancella->viewport(), Qt::LeftButton, {}, Centro(cancella, 0, 0));
    for (int c = 0; c <= 6; ++c) {
        EXPECT_EQ(t.StatiPresenzaCifra[0][static_cast<size_t>(c)], ValoreEscluso);
        EXPECT_EQ(t.LivelliPresenzaCifra[0][static_cast<size_t>(c)], 0);
    }
    EXPECT_EQ(e.findChild<QComboBox*>("CombRec1_0")->currentIndex(), 0);

    t.StatiPresenzaCifra[2][1] = t.StatiPresenzaCifra[2][3] = t.StatiPresenzaCifra[5][4] = ValoreRecupero;
    w.d.risposte = {RispostaNo, RispostaSi};
    Pulsante(&e, "Comm_1")->click();
    ASSERT_EQ(w.d.chieste.size(), 2u);  // digit 2 once, then digit 5
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.focusWidget(), e.findChild<QComboBox*>("CombRec6_4"));
    e.PremiAnnulla();
    EXPECT_EQ(t.StatiPresenzaCifra[0][1], ValoreEscluso);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
}

// "Numero di Cifre" opened by id with TipoCondizione 1 edits 110 and leaves
// TipoCondizione at 110; the reset blacks every cell and ticks the box.
TEST(EditoriCifre, NumeroDiCifreDaIdEAzzera) {
    FinestraProva w(1000, 10);
    w.p.Editori.TipoCondizione = 1;
    QuandoModale([&](QWidget* e) {
        QTableWidget* g = Griglia(e, "MSFColFilRis");
        EXPECT_EQ(g->columnCount(), 11);
        EXPECT_TRUE(e->findChild<QCheckBox*>("CheckCol")->isChecked());
        Tasti(g, 0, 10, " ");
        EXPECT_EQ(g->currentColumn(), 10);
        ScegliLivello(e, "CombRec_3", 2);
        Pulsante(e, "Cancella_0")->click();
        for (int v = 0; v <= 10; ++v) EXPECT_EQ(g->item(0, v)->background().color(), QColor(0, 0, 0));
        EXPECT_EQ(w.p.Condizioni.CondAttiva[110], 1);
        Tasti(g, 0, 5, " ");
        Pulsante(e, "Cancella_1")->click();
    });
    ASSERT_TRUE(Registro(w.f).ApriPerId(110));
    EXPECT_EQ(w.p.Editori.TipoCondizione, 110);
    EXPECT_EQ(w.p.Condizioni.StatiNumeroCifre[5], ValorePresenza);
    EXPECT_EQ(w.p.Condizioni.StatiNumeroCifre[10], ValoreEscluso);
    EXPECT_EQ(w.p.Condizioni.LivelliNumeroCifre[3], 0);
}

// "Decine + Unita Differenti": the panel follows the grid under the pointer;
// "OK" asks nothing for a red value without level, which stays so.
TEST(EditoriCifre, DecineUnitaPannelloSegueLaGriglia) {
    FinestraProva w(1000, 10);
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 2, 3, 4, 50}, "01-01-2004"),
                                                 RigaProva({10, 20, 30, 40, 50}, "01-01-2005")}));
    w.p.Archivio.ConcorsiInGioco = 2;
    EditoreConteggi e(w.f, TabellaDecineUnitaDiff());
    e.show();
    Pulsante(&e, "Cancella_2")->click();
    auto* frame = e.findChild<QGroupBox*>("Frame1");
    auto* valori = e.findChild<QTableView*>("MSFlexGrid2");
    auto testo = [valori](int r, int c) { return valori->model()->index(r, c).data().toString(); };
    EXPECT_EQ(frame->title(), "Decine");
    EXPECT_EQ(testo(1, 2), " 1");  // one decade group: 1 2 3 4 50
    Muovi(Griglia(&e, "MSFColFilRis1"), 0, 2);
    EXPECT_EQ(frame->title(), "Unità");
    EXPECT_EQ(testo(1, 2), " 1");  // one units digit: 10 20 30 40 50
    EXPECT_EQ(testo(5, 2), " 1");  // five: 1 2 3 4 50
    Muovi(Griglia(&e, "MSFColFilRis2"), 0, 2);
    EXPECT_EQ(frame->title(), "Totale Unità + Decine");
    EXPECT_EQ(testo(6, 2), " 2");
    EXPECT_EQ(testo(6, 1), "6");
    ScegliLivello(&e, "CombRec2_7", 1);
    w.p.Condizioni.LivelliDecineUnitaDiff[7] = 0;
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(w.d.chieste.empty());
    EXPECT_EQ(w.p.Condizioni.StatiDecineUnitaDiff[7], ValoreRecupero);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[79], 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[62], 0);
}

// "Posizione Unita e Decina:": the kind shown follows the pointer across the
// five grids and the level lists; the tens digit of " 3" is 0; the value table
// has no "%"; the window is never lower than 8850 twips.
TEST(EditoriCifre, PosizioneCifraGeneriEPannello) {
    FinestraProva w(1000, 10);
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({" 3-15-27-38-50010201-01-2004"}));
    w.p.Archivio.ConcorsiInGioco = 1;
    EditoreConteggi e(w.f, TabellaPosizioneCifra());
    e.show();
    EXPECT_GE(e.height(), DaTwip(8850));
    Pulsante(&e, "Cancella_2")->click();
    auto* etichetta = e.findChild<QLabel*>("Label1");
    auto* valori = e.findChild<QTableView*>("MSFlexGrid2");
    EXPECT_TRUE(valori->isColumnHidden(7));
    auto testo = [valori](int r, int c) { return valori->model()->index(r, c).data().toString(); };
    Muovi(Griglia(&e, "MSFColFilRis_0"), 0, 4);
    EXPECT_EQ(etichetta->text(), "1°  Numero - Decina");
    EXPECT_EQ(testo(0, 2), "1");  // " 3": tens digit 0; no leading blank in this panel
    EXPECT_EQ(testo(0, 1), "0");
    Muovi(Griglia(&e, "MSFColFilRis_1"), 0, 4);
    EXPECT_EQ(etichetta->text(), "2°  Numero - Decina");
    EXPECT_EQ(testo(1, 2), "1");  // 15
    EXPECT_EQ(testo(2, 2), "0");
    Muovi(Griglia(&e, "MSFColFilRis_4"), 1, 4);
    EXPECT_EQ(etichetta->text(), "5°  Numero - Unita");
    ScegliLivello(&e, "CombRec_13", 2);
    EXPECT_EQ(etichetta->text(), "2°  Numero - Decina");
    EXPECT_EQ(w.p.Condizioni.StatiPosizioneCifra[2][3], ValoreRecupero);
    EXPECT_EQ(Griglia(&e, "MSFColFilRis_1")->item(0, 3)->background().color(), QColor(255, 0, 0));
    Pulsante(&e, "Cancella_2")->click();
    EXPECT_GE(e.height(), DaTwip(8850));
    e.PremiAnnulla();
    EXPECT_EQ(w.p.Condizioni.StatiPosizioneCifra[2][3], ValoreEscluso);
}

// The panel of divisor 2: the values 2..8 never occur (0 appearances, delay
// D); the distribution column holds only the divisor's remainders.
TEST(EditoriCifre, PannelloRestiDivisoreDue) {
    FinestraProva w(1000, 10);
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 2, 3, 4, 5}, "01-01-2004"),
                                                 RigaProva({1, 2, 3, 4, 6}, "01-01-2004"),
                                                 RigaProva({1, 2, 3, 4, 8}, "01-01-2005")}));
    w.p.Archivio.ConcorsiInGioco = 3;
    w.p.Statistiche.DistribuzioneResto2 = {7, 9};
    EditoreConteggi e(w.f, TabellaResti());
    e.show();
    Pulsante(&e, "Cancella_2")->click();
    auto* valori = e.findChild<QTableView*>("MSFlexGrid2");
    auto testo = [valori](int r, int c) { return valori->model()->index(r, c).data().toString(); };
    EXPECT_EQ(e.findChild<QGroupBox*>("Frame1")->title(), "Diviso 2");
    // Opened by hand with nothing developed: no distribution until the kind changes.
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(testo(r, 0), "") << r;
    EXPECT_EQ(testo(0, 2), " 2");  // sums 15, 16, 18
    EXPECT_EQ(testo(1, 2), " 1");
    for (int r = 2; r <= 8; ++r) {
        EXPECT_EQ(testo(r, 2), " 0") << r;
        EXPECT_EQ(testo(r, 4), " 3") << r;
    }
    Griglia(&e, "MSFlResto")->setCurrentCell(1, 1);  // divisor 3, then back
    Griglia(&e, "MSFlResto")->setCurrentCell(0, 1);
    EXPECT_EQ(testo(0, 0), "7");
    EXPECT_EQ(testo(1, 0), "9");
    EXPECT_EQ(testo(2, 0), "");
    auto* anni = e.findChild<QTableView*>("MSFlexGrid1");
    EXPECT_EQ(anni->model()->columnCount(), 10);
    e.PremiAnnulla();
}
