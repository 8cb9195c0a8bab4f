// "Confronta colonne vincenti:" from the menu and by id: the recount with the
// N shown checked against the engine's measure, "OK" and "Annulla", the
// statistics range with its texts and bars, the grid of the winning columns
// and nebu/DistInVert.txt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/ConfrontoVincenti.h"
#include "core/misure/Misure.h"
#include "gui/conditions/ConfrontoVincenti.h"
#include "gui/app/RegistroEditori.h"
#include "support/CellaGriglia.h"
#include "support/ColonnePronostico.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

template <typename T> T* Figlio(QWidget* e, const char* nome) {
    T* x = e->findChild<T*>(nome);
    EXPECT_TRUE(x) << nome;
    return x;
}

void Tasti(QTableWidget* g, int riga, int colonna, const QString& testo) {
    g->setCurrentCell(riga, colonna);
    for (QChar ch : testo) QTest::keyClick(g, ch.toLatin1());
}

void Lascia(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
}

// The five draws of the fixture, oldest first.
void ScriviArchivio(FinestraProva& w, int quante = 5) {
    const std::vector<std::string> tutte = {RigaProva({1, 2, 3, 4, 5}, "01-01-2004"), RigaProva({6, 7, 8, 9, 10}, "04-01-2004"),
                                            RigaProva({1, 3, 5, 7, 9}, "07-01-2004"), RigaProva({2, 4, 6, 8, 10}, "01-01-2005"),
                                            RigaProva({1, 2, 20, 30, 40}, "04-01-2005")};
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe(std::vector<std::string>(tutte.begin(), tutte.begin() + quante)));
    w.p.Archivio.ConcorsiInGioco = quante;
}

// The columns of the forecast the engine's measure of id 46 admits, counted directly.
int64_t ContaDiretta(const Programma& p) {
    ContestoMisure x;
    x.NumeriColonneConfronto = p.Condizioni.NumeriColonneConfronto;
    int64_t n = 0;
    for (const ColonnaNumeri& c : ColonneIntegrali(p.Sistema.StatoNumeri))
        n += p.Condizioni.StatiValori[46][static_cast<size_t>(MisuraConteggio(46, c, x))] == ValorePresenza;
    return n;
}

QString Conteggio(QWidget* e) { return e->findChild<QLabel*>("LabSegno")->text(); }

}  // namespace

// From the menu, 1..10 in play, recount on: "Numeri Uguali" 1 with N = 1
// (the latest draw) keeps 140 columns, with N = 2 six, both as the engine's
// measure counts them; "OK" writes the cells, N, the set and DistInVert.txt.
TEST(ConfrontoVincenti, DalMenuRicalcoloEOK) {
    FinestraProva w(1000, 10);
    ScriviArchivio(w);
    w.p.Varie.CalcoloImmediato = 1;
    w.p.Condizioni.NumColonneConfronto = 1;
    ASSERT_TRUE(w.f.HaComando("CondProgramma_4"));
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "CondizUguVerticale";
        EXPECT_EQ(e->windowTitle(), "Confronta colonne vincenti:    Uguali + Distanza di:  (1 or -1) :");
        QTableWidget* g = Figlio<QTableWidget>(e, "MSFColFilRis");
        EXPECT_EQ(g->item(0, 0)->text(), "Numeri Uguali");
        EXPECT_EQ(g->item(1, 0)->text(), "Distanza di: +1 Or -1");
        EXPECT_EQ(g->item(0, 0)->background().color(), QColor(255, 192, 192));
        EXPECT_EQ(Figlio<QLabel>(e, "Label2")->text(), "1");
        EXPECT_TRUE(Figlio<QCheckBox>(e, "CheckCol_1")->isChecked());
        Tasti(g, 0, 2, " ");
        EXPECT_EQ(Conteggio(e), "Sistema 140");
        EXPECT_EQ(ContaDiretta(w.p), 140);
        Figlio<QScrollBar>(e, "HScroll1")->setValue(2);
        EXPECT_EQ(Figlio<QLabel>(e, "Label2")->text(), "2");
        EXPECT_EQ(Conteggio(e), "Sistema 6");
        EXPECT_EQ(ContaDiretta(w.p), 6);
        Figlio<QScrollBar>(e, "Scrol1_2")->setValue(5);
        Figlio<QPushButton>(e, "Cancella_1")->click();
    });
    w.f.Esegui("CondProgramma_4");
    ASSERT_TRUE(aperta);
    const TabelleCondizioni& t = w.p.Condizioni;
    EXPECT_EQ(t.StatiValori[46], (RigaValori{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(t.CondAttiva[46], 1);
    EXPECT_EQ(t.CondAttiva[47], 0);  // left empty: off
    EXPECT_EQ(t.NumColonneConfronto, 2);
    EXPECT_EQ(t.NumeriColonneConfronto, InsiemeConfronto({{2, 4, 6, 8, 10}, {1, 2, 20, 30, 40}}, 2, 2));
    EXPECT_EQ(w.c.Leggi(FileRigheColonneVincenti), " 5 \r\n");
    EXPECT_EQ(w.p.Impostazioni.UltimaColonnaConfronto, 5);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    EXPECT_EQ(w.p.Editori.TipoCondizione, 46);
    EXPECT_TRUE(w.f.Azione("CondProgramma_4")->isChecked());  // the menu item ticks with the kind in force
}

// "Annulla" after a recount with another N puts set and N back, drops the
// result and writes no file; "OK" untouched after the archive gained a draw
// rebuilds the set and reports the change.
TEST(ConfrontoVincenti, AnnullaEArchivioCresciuto) {
    FinestraProva w(1000, 10);
    ScriviArchivio(w, 4);
    w.p.Varie.CalcoloImmediato = 1;
    TabelleCondizioni& t = w.p.Condizioni;
    ASSERT_FALSE(CompilaNumeriConfronto(w.p.Cartella, t, 2, 4));  // the last two of four draws
    const auto insieme = t.NumeriColonneConfronto;
    QuandoModale([&](QWidget* e) {
        EXPECT_EQ(Figlio<QScrollBar>(e, "HScroll1")->value(), 2);
        Figlio<QScrollBar>(e, "HScroll1")->setValue(4);
        Tasti(Figlio<QTableWidget>(e, "MSFColFilRis"), 1, 6, " ");  // every number of 1..10 has a drawn neighbour
        EXPECT_EQ(t.NumColonneConfronto, 4);
        EXPECT_GT(w.p.Sistema.NumColonneInMemoria, 0);
        Figlio<QPushButton>(e, "Cancella_3")->click();
    });
    ASSERT_TRUE(Registro(w.f).ApriPerId(47));
    EXPECT_EQ(t.NumColonneConfronto, 2);
    EXPECT_EQ(t.NumeriColonneConfronto, insieme);
    EXPECT_EQ(t.StatiValori[47], (RigaValori{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);  // developed with the discarded conditions: dropped
    EXPECT_FALSE(std::filesystem::exists(w.c / FileRigheColonneVincenti));

    ScriviArchivio(w, 5);
    w.p.Sistema.SistemaModificato = false;
    QuandoModale([&](QWidget* e) { Figlio<QPushButton>(e, "Cancella_1")->click(); });
    w.f.Esegui("CondProgramma_4");
    EXPECT_NE(t.NumeriColonneConfronto, insieme);
    EXPECT_EQ(t.NumeriColonneConfronto[20], 20);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
}

// The range: a typed number past the archive is its last draw, no digits
// "0", leaving one end past the other drags it; the grid shows the draws the
// range ends with; the panel counts the range against the draws before each.
TEST(ConfrontoVincenti, IntervalloGrigliaEPannello) {
    FinestraProva w(1000, 10);
    ScriviArchivio(w);
    CondizUguVerticale e(w.f);
    e.show();
    QLineEdit* da = Figlio<QLineEdit>(&e, "TextColUsc2_0");
    QLineEdit* a = Figlio<QLineEdit>(&e, "TextColUsc2_1");
    QScrollBar* barraA = Figlio<QScrollBar>(&e, "Scrol1_1");
    QTableWidget* vincenti = Figlio<QTableWidget>(&e, "MSFlCVincenti");
    // No range kept yet: the whole working archive, the last three draws shown.
    EXPECT_EQ(da->text(), "1");
    EXPECT_EQ(a->text(), "5");
    EXPECT_EQ(barraA->maximum(), 5);
    EXPECT_EQ(Figlio<QGroupBox>(&e, "Frame5")->title(), "Confronta colonne vincenti N°: 2");
    EXPECT_EQ(vincenti->item(0, 4)->text(), "09");  // draws 3..5
    EXPECT_EQ(vincenti->item(2, 4)->text(), "40");
    QTest::keyClick(a, Qt::Key_Backspace);
    QTest::keyClick(da, Qt::Key_Backspace);
    EXPECT_EQ(vincenti->item(0, 0)->text(), "01");  // "A:" 0: the first three draws
    EXPECT_EQ(vincenti->item(2, 4)->text(), "09");

    QTest::keyClicks(a, "99999");
    EXPECT_EQ(a->text(), "5");
    EXPECT_EQ(barraA->value(), 5);
    EXPECT_EQ(vincenti->item(2, 2)->text(), "20");  // draws 3..5, the last in orange
    EXPECT_EQ(vincenti->item(2, 2)->foreground().color(), QColor(255, 128, 0));
    EXPECT_TRUE(vincenti->item(2, 2)->font().bold());
    EXPECT_FALSE(vincenti->item(1, 2)->font().bold());
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "0");
    QTest::keyClicks(a, "x2");  // only digits pass
    EXPECT_EQ(a->text(), "2");
    QTest::keyClicks(da, "4");
    Lascia(da);  // "Da:" past "A:" drags "A:" up
    EXPECT_EQ(a->text(), "4");
    QTest::keyClick(a, ' ');
    EXPECT_EQ(a->text(), "0");
    Lascia(a);  // "A:" below "Da:" drags "Da:" down
    EXPECT_EQ(da->text(), "0");
    // Four rows with "A:" at 2: the first four draws.
    Figlio<QScrollBar>(&e, "Scrol1_2")->setValue(4);
    QTest::keyClicks(a, "2");
    EXPECT_EQ(vincenti->item(0, 0)->text(), "01");
    EXPECT_EQ(vincenti->item(3, 0)->text(), "02");
    EXPECT_TRUE(vincenti->item(3, 0)->font().bold());

    // Draws 4 and 5, each against the two before it (three rows shown).
    Figlio<QScrollBar>(&e, "Scrol1_2")->setValue(3);
    QTest::keyClick(a, Qt::Key_Backspace);
    QTest::keyClicks(a, "5");
    QTest::keyClicks(da, "4");
    Lascia(da);
    Figlio<QPushButton>(&e, "CommVai")->click();
    EXPECT_EQ(w.p.Impostazioni.ColonnaStatDa, 4);
    EXPECT_EQ(w.p.Impostazioni.ColonnaStatA, 5);
    Figlio<QPushButton>(&e, "Cancella_2")->click();
    auto* g = Figlio<QTableView>(&e, "MSFlexGrid2");
    auto testo = [g](int r, int c) { return g->model()->index(r, c).data().toString(); };
    EXPECT_EQ(Figlio<QGroupBox>(&e, "Frame1")->title(), "Numeri Uguali");
    EXPECT_EQ(testo(2, 2), " 1");   // draw 5: 1 and 2
    EXPECT_EQ(testo(3, 2), " 1");   // draw 4: 6, 8 and 10
    EXPECT_EQ(testo(3, 7), "50,0");
    EXPECT_EQ(testo(0, 4), " 2");   // never seen: the range's length
    // One compared draw: the panel follows at once.
    Figlio<QScrollBar>(&e, "Scrol1_2")->setValue(2);
    EXPECT_EQ(testo(0, 2), " 1");
    EXPECT_EQ(testo(1, 2), " 1");
    Figlio<QTableWidget>(&e, "MSFColFilRis")->setCurrentCell(1, 1);
    EXPECT_EQ(Figlio<QGroupBox>(&e, "Frame1")->title(), "Distanza di: +1 Or -1");
    auto* anni = Figlio<QTableView>(&e, "MSFlexGrid1");
    ASSERT_EQ(RigheGriglia(anni), 2);  // 2005 and "Media"
    EXPECT_EQ(TestoCella(anni, 0, 0), "2005");
    e.PremiAnnulla();
}

// DistInVert.txt holding 12 shows eleven rows; a damaged one is told once,
// shows three and stays as it is until "OK".
TEST(ConfrontoVincenti, FileDelleRighe) {
    FinestraProva w(1000, 10);
    ScriviArchivio(w);
    w.c.Scrivi(FileRigheColonneVincenti, " 12 \r\n");
    {
        CondizUguVerticale e(w.f);
        EXPECT_EQ(Figlio<QScrollBar>(&e, "Scrol1_2")->value(), 11);
        EXPECT_EQ(Figlio<QGroupBox>(&e, "Frame5")->title(), "Confronta colonne vincenti N°: 10");
        e.PremiAnnulla();
    }
    EXPECT_EQ(w.c.Leggi(FileRigheColonneVincenti), " 12 \r\n");
    w.c.Scrivi(FileRigheColonneVincenti, "tre\r\n");
    w.d.chieste.clear();
    {
        CondizUguVerticale e(w.f);
        ASSERT_EQ(w.d.chieste.size(), 1u);
        EXPECT_EQ(w.d.chieste[0].Righe[0], "Il file nebu/DistInVert.txt è danneggiato:");
        EXPECT_EQ(Figlio<QScrollBar>(&e, "Scrol1_2")->value(), 3);
        e.PremiAnnulla();
    }
    EXPECT_EQ(w.c.Leggi(FileRigheColonneVincenti), "tre\r\n");
}

// After the archive search the range bounds and the compared draws follow the
// new working archive.
TEST(ConfrontoVincenti, DopoLaRicerca) {
    FinestraProva w(1000, 10);
    ScriviArchivio(w);
    w.p.Impostazioni.ColonnaStatA = 5;
    w.p.Condizioni.NumColonneConfronto = 1;
    CondizUguVerticale e(w.f);
    e.show();
    e.ImpostaRicerca([&w] { ScriviArchivio(w, 3); });
    Figlio<QPushButton>(&e, "Cancella_2")->click();
    Figlio<QPushButton>(&e, "Cancella_6")->click();
    EXPECT_EQ(Figlio<QScrollBar>(&e, "Scrol1_1")->maximum(), 3);
    EXPECT_EQ(Figlio<QLineEdit>(&e, "TextColUsc2_1")->text(), "3");
    EXPECT_EQ(Figlio<QTableWidget>(&e, "MSFlCVincenti")->item(2, 0)->text(), "01");  // draw 3 in orange
    e.PremiOK();
    EXPECT_EQ(w.p.Impostazioni.UltimaColonnaConfronto, 3);
    EXPECT_EQ(w.p.Condizioni.NumeriColonneConfronto, InsiemeConfronto({{1, 3, 5, 7, 9}}, 1, 1));
}
