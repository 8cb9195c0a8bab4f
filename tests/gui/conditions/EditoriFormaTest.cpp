// The shape editors on the shared count table: "Gemelli", the pairs of
// ConBuconero and the kind list of CondizSequenze, used from the menu and by
// id, with the live recount, the boxes, the reset and the closing rules.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoriForma.h"
#include "gui/app/RegistroEditori.h"
#include "support/CellaGriglia.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

QTableWidget* Griglia(QWidget* e, const char* nome = "MSFColFilRis") { return e->findChild<QTableWidget*>(nome); }
QPushButton* Pulsante(QWidget* e, const char* nome) { return e->findChild<QPushButton*>(nome); }
QCheckBox* Spunta(QWidget* e, const char* nome) { return e->findChild<QCheckBox*>(nome); }

QPoint Centro(QTableWidget* g, int riga, int colonna) { return g->visualItemRect(g->item(riga, colonna)).center(); }

void Tasti(QTableWidget* g, int riga, int colonna, const QString& testo) {
    g->setCurrentCell(riga, colonna);
    for (QChar ch : testo) QTest::keyClick(g, ch.toLatin1());
}

void ScegliLivello(QWidget* e, const char* nome, int indice) {
    auto* c = e->findChild<QComboBox*>(nome);
    ASSERT_TRUE(c) << nome;
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

}  // namespace

// From the menu, 1..10 in play, recount on: Space on "Gemelli" 2 keeps 112
// columns; "OK" leaves 0 0 1 0 0 0 in force and the system modified.
TEST(EditoriForma, GemelliDalMenuConRicalcolo) {
    FinestraProva w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    ASSERT_TRUE(w.f.HaComando("CondProgramma_13"));
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "CondizSola";
        EXPECT_EQ(e->windowTitle(), "Gemelli");
        EXPECT_TRUE(Spunta(e, "CheckCol")->isChecked());  // an empty kind opens in force
        EXPECT_TRUE(e->findChild<QComboBox*>("CombRec_5"));
        Tasti(Griglia(e), 0, 2, " ");
        EXPECT_EQ(e->findChild<QLabel*>("LabSegno")->text(), "Sistema 112");
        EXPECT_EQ(Griglia(e)->currentColumn(), 3);
        Tasti(Griglia(e), 0, 5, "r");  // the last cell keeps the cursor
        Tasti(Griglia(e), 0, 5, "-");
        EXPECT_EQ(Griglia(e)->currentColumn(), 5);
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("CondProgramma_13");
    ASSERT_TRUE(aperta);
    EXPECT_EQ(w.p.Condizioni.StatiValori[12], (RigaValori{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(w.p.Condizioni.CondAttiva[12], 1);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    EXPECT_EQ(w.p.Editori.TipoCondizione, 12);
}

// "Pari" admitting only 2 keeps 100 columns; the empty second kind, ticked at
// opening, is off after "OK"; "Annulla" after a recount restores and drops it.
TEST(EditoriForma, PariDispariCoppiaCaselleEAnnulla) {
    FinestraProva w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    QuandoModale([&](QWidget* e) {
        EXPECT_EQ(e->windowTitle(), "Numeri Pari:");
        EXPECT_EQ(Griglia(e)->item(1, 0)->text(), "Pari consecutivi");
        EXPECT_TRUE(Spunta(e, "CheckCol_1")->isChecked());
        Tasti(Griglia(e), 0, 3, " ");
        EXPECT_EQ(e->findChild<QLabel*>("LabSegno")->text(), "Sistema 100");
        Tasti(Griglia(e), 0, 0, " ");  // a key on the label column changes nothing
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("CondProgramma_17");
    EXPECT_EQ(w.p.Condizioni.StatiValori[1], (RigaValori{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(w.p.Condizioni.CondAttiva[1], 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[2], 0);

    // Opened and closed with "OK" untouched: the empty kinds end off, unreported.
    w.p.Sistema.SistemaModificato = false;
    QuandoModale([&](QWidget* e) { Pulsante(e, "Cancella_1")->click(); });
    ASSERT_TRUE(Registro(w.f).ApriPerId(14));
    EXPECT_EQ(w.p.Condizioni.CondAttiva[13], 0);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[14], 0);
    EXPECT_FALSE(w.p.Sistema.SistemaModificato);

    // "Annulla" after a recount: the tables as they were, the result dropped.
    QuandoModale([&](QWidget* e) {
        Tasti(Griglia(e), 1, 1, "ss");
        EXPECT_GT(w.p.Sistema.NumColonneInMemoria, 0);
        Pulsante(e, "Cancella_3")->click();
    });
    w.f.Esegui("CondProgramma_17");
    EXPECT_EQ(w.p.Condizioni.StatiValori[2], (RigaValori{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w.p.Condizioni.StatiValori[1], (RigaValori{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
}

// A live recount of a guarantee system: the design's rows that pass, then the
// other passing columns reduced at the end of the run; "Sistema" counts the
// columns held after that last reduction (it read "Sistema 7" beside 16).
TEST(EditoriForma, RicalcoloDiUnaGaranziaContaLeColonneTenute) {
    FinestraProva w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    w.p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    w.p.Sistema.CodiceSistema = 4;
    QuandoModale([&](QWidget* e) {
        Tasti(Griglia(e), 0, 3, " ");
        const SistemaCorrente& s = w.p.Sistema;
        ASSERT_GT(s.NumColonneInMemoria, 0);
        ASSERT_LT(s.NumColonneInMemoria, s.NumColonneCondizionate);
        EXPECT_EQ(e->findChild<QLabel*>("LabSegno")->text(), "Sistema " + QString::number(s.NumColonneInMemoria));
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("CondProgramma_17");
}

// A recovery without level in row 1: "Sì" keeps the window with its list
// focused, "No" closes; the reset clears both kinds and ticks both boxes.
TEST(EditoriForma, RecuperoSenzaLivelloEAzzera) {
    FinestraProva w(1000, 10);
    EditoreConteggi e(w.f, *TabellaConBuconero(19));
    e.show();
    auto& t = w.p.Condizioni;
    ScegliLivello(&e, "CombRec2_3", 2);
    EXPECT_EQ(t.StatiValori[20][3], ValoreRecupero);
    t.LivelliValori[20][3] = 0;  // as a file may hold it
    w.d.risposte = {RispostaSi};
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Recupero Senza Livello:");
    EXPECT_EQ(e.focusWidget(), e.findChild<QComboBox*>("CombRec2_3"));
    Tasti(Griglia(&e), 0, 1, " ");
    Spunta(&e, "CheckCol_0")->click();  // off by hand
    EXPECT_EQ(t.CondAttiva[19], 0);
    Pulsante(&e, "Cancella_0")->click();
    EXPECT_EQ(t.StatiValori[19], (RigaValori{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.StatiValori[20], (RigaValori{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.CondAttiva[19], 1);
    EXPECT_TRUE(Spunta(&e, "CheckCol_0")->isChecked());
    w.d.risposte = {RispostaNo};
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(t.CondAttiva[19], 0);  // left empty: off at "OK"
}

// A press and release on one cell toggles it; a drag paints every cell it
// crosses and the release toggles nothing back.
TEST(EditoriForma, TrascinamentoEClic) {
    FinestraProva w(1000, 10);
    EditoreConteggi e(w.f, *TabellaGemelli());
    e.show();
    QTableWidget* g = Griglia(&e);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Centro(g, 0, 4));
    EXPECT_EQ(w.p.Condizioni.StatiValori[12][4], ValorePresenza);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, Centro(g, 0, 0));
    for (int c = 0; c <= 2; ++c) {
        QMouseEvent m(QEvent::MouseMove, Centro(g, 0, c), g->viewport()->mapToGlobal(Centro(g, 0, c)), Qt::NoButton,
                      Qt::LeftButton, {});
        QApplication::sendEvent(g->viewport(), &m);
    }
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, Centro(g, 0, 2));
    EXPECT_EQ(w.p.Condizioni.StatiValori[12], (RigaValori{1, 1, 1, 0, 1, 0}));
    e.PremiAnnulla();
}

// The kind list: TipoCondizione 10 opens "Simmetria:" on row 1, the dashed row
// chooses the third kind; id 41 takes gestures on cells 0 and 1 only; a box
// switches its own kind whatever row is shown.
TEST(EditoriForma, SequenzeElencoDeiGeneri) {
    FinestraProva w(1000, 10);
    QuandoModale([&](QWidget* e) {
        EXPECT_EQ(e->windowTitle(), "Simmetria:");
        QTableWidget* elenco = Griglia(e, "MSFlexGrid5");
        ASSERT_TRUE(elenco);
        EXPECT_EQ(elenco->item(1, 0)->background().color(), QColor(0, 255, 255));
        EXPECT_EQ(elenco->item(3, 0)->text(), "-----------------");
        EXPECT_FALSE(Spunta(e, "CheckCol_3"));
        Tasti(Griglia(e, "MSFlCondizione"), 0, 1, " ");
        elenco->setCurrentCell(3, 0);  // the dashes: the third kind
        Tasti(Griglia(e, "MSFlCondizione"), 0, 2, " ");
        Pulsante(e, "Cancella_1")->click();
    });
    ASSERT_TRUE(Registro(w.f).Apri("CondizSequenze", 10));
    EXPECT_EQ(w.p.Condizioni.StatiValori[10][1], ValorePresenza);
    EXPECT_EQ(w.p.Condizioni.StatiValori[11][2], ValorePresenza);

    QuandoModale([&](QWidget* e) {
        EXPECT_EQ(e->windowTitle(), "Sequenze:");
        QTableWidget* g = Griglia(e, "MSFlCondizione");
        EXPECT_EQ(g->item(0, 3)->text(), "--");
        Tasti(g, 0, 3, " ");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Centro(g, 0, 4));
        Tasti(g, 0, 1, " ");
        Spunta(e, "CheckCol_0")->click();  // id 38 while 41 is shown
        Pulsante(e, "Cancella_1")->click();
    });
    ASSERT_TRUE(Registro(w.f).ApriPerId(41));
    EXPECT_EQ(w.p.Condizioni.StatiValori[41], (RigaValori{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(w.p.Condizioni.CondAttiva[41], 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[38], 0);
}

// The panel follows the row of the pair: "Ponte Passo n" counts as the engine.
TEST(EditoriForma, PannelloDellaRiga) {
    FinestraProva w(1000, 10);
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 3, 5, 7, 9}, "01-01-2004"),
                                                 RigaProva({3, 5, 7, 9, 20}, "01-01-2005"),
                                                 RigaProva({2, 4, 6, 20, 30}, "02-01-2004")}));
    w.p.Archivio.ConcorsiInGioco = 3;
    EditoreConteggi e(w.f, *TabellaConBuconero(13));
    e.show();
    Pulsante(&e, "Cancella_2")->click();
    auto* g = e.findChild<QTableView*>("MSFlexGrid2");
    ASSERT_NE(g, nullptr);
    auto testo = [g](int r, int c) { return g->model()->index(r, c).data().toString(); };
    auto* anni = e.findChild<QTableView*>("MSFlexGrid1");
    Griglia(&e)->setCurrentCell(1, 1);
    EXPECT_EQ(e.findChild<QWidget*>("Frame1")->property("title").toString(), "Ponte Passo n");
    EXPECT_EQ(testo(2, 1), "2 =");
    EXPECT_EQ(testo(2, 2), " 2");  // 1 3 5 7 9 and 3 5 7 9 20
    ASSERT_EQ(RigheGriglia(anni), 4);          // 2004, 2005, 2004, Media
    EXPECT_EQ(TestoCella(anni, 3, 0), "Media");
    // Reset with the panel open: the panel still shows this row's figures.
    Pulsante(&e, "Cancella_0")->click();
    EXPECT_EQ(testo(2, 2), " 2");
    e.PremiAnnulla();
}
