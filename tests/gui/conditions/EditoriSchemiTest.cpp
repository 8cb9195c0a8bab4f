// "Pari e dispari:" and "Sequele pari dispari": the pattern grid, the count
// grid on the working copy, compaction at "OK" with the links following, and
// the recount protocol, used from the menu and by condition id.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreConteggi.h"
#include "gui/app/RegistroEditori.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {

QTableWidget* Griglia(QWidget* e, const char* nome) { return e->findChild<QTableWidget*>(nome); }
QTableWidget* Schemi(QWidget* e) { return Griglia(e, "MSFColFil"); }
QTableWidget* Conteggi(QWidget* e) { return Griglia(e, "MSFColFilRis"); }
QPushButton* Pulsante(QWidget* e, const char* nome) { return e->findChild<QPushButton*>(nome); }

void Clic(QTableWidget* g, int riga, int colonna, Qt::MouseButton tasto = Qt::LeftButton) {
    const QPoint p = g->visualItemRect(g->item(riga, colonna)).center();
    QTest::mouseClick(g->viewport(), tasto, {}, p);
}

void Tasti(QTableWidget* g, int riga, int colonna, const QString& testo) {
    g->setCurrentCell(riga, colonna);
    for (QChar ch : testo) {
        if (ch == '\b') QTest::keyClick(g, Qt::Key_Backspace);
        else QTest::keyClick(g, ch.toLatin1());
    }
}

QString Testi(QTableWidget* g, int riga) {
    QString t;
    for (int c = 1; c <= 5; ++c) t += (g->item(riga, c)->text().isEmpty() ? "_" : g->item(riga, c)->text()) + " ";
    return t.trimmed();
}

}  // namespace

// From the menu, 1..10 in play: five "P" admitted 5 times keep the one column of
// the five even numbers; the sequence "P" occurring twice keeps 100.
TEST(EditoriSchemi, DalMenuEPerIdSviluppano) {
    FinestraProva w(1000, 10);
    ASSERT_TRUE(w.f.HaComando("CondProgramma_18"));
    ASSERT_TRUE(w.f.HaComando("CondProgramma_27"));
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "CondizTre";
        EXPECT_EQ(e->windowTitle(), "Pari e dispari:");
        EXPECT_EQ(e->findChildren<QComboBox*>(QRegularExpression("^CombRec")).size(), 66);
        EXPECT_EQ(Conteggi(e)->item(10, 6)->text(), "Attiva");
        EXPECT_EQ(Schemi(e)->currentRow(), 0);  // always on the first pattern
        Tasti(Schemi(e), 0, 1, "ppppp");
        EXPECT_EQ(Testi(Schemi(e), 0), "P P P P P");
        Clic(Conteggi(e), 0, 5);
        Pulsante(e, "Cancella_1")->click();
    });
    w.p.Editori.TipoCondizione = 0;
    w.f.Esegui("CondProgramma_18");
    ASSERT_TRUE(aperta);
    EXPECT_EQ(w.p.Condizioni.SchemiPariDispari[1], (std::array<uint8_t, 6>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(w.p.Condizioni.CondAttiva[51], 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[52], 0);  // empty patterns end out of force
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 1);

    aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "SequeleDue";
        EXPECT_EQ(e->windowTitle(), "Sequele pari dispari");
        Clic(Schemi(e), 0, 1);
        Clic(Schemi(e), 0, 1);  // "D", then "P"
        Clic(Conteggi(e), 0, 2);
        Pulsante(e, "Cancella_1")->click();
    });
    ASSERT_TRUE(Registro(w.f).ApriPerId(27));
    ASSERT_TRUE(aperta);
    EXPECT_EQ(w.p.Condizioni.SchemiSequele[1], (std::array<uint8_t, 6>{1, 1, 3, 3, 3, 3}));  // length 1
    w.p.Condizioni.CondAttiva[51] = 0;
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 100);
}

// Sequence cells are entered from the left; "F" repeats the last mode of
// either grid; clearing a cell whose right neighbour is set makes it "D".
TEST(EditoriSchemi, CaselleDelleSequele) {
    FinestraProva w(1000, 10);
    EditoreConteggi e(w.f, TabellaSequele());
    e.show();
    QTableWidget* s = Schemi(&e);
    Clic(s, 0, 3);
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Informazione");
    EXPECT_EQ(w.d.chieste[0].Righe[0], "");
    EXPECT_EQ(w.d.chieste[0].Righe[1], "Le Sequele vanno inserite");
    EXPECT_EQ(w.d.chieste[0].Righe[3], "prima casella a sinistra:");
    EXPECT_EQ(Testi(s, 0), "_ _ _ _ _");
    Tasti(s, 0, 1, "tf");
    EXPECT_EQ(Testi(s, 0), "PD PD _ _ _");
    Tasti(Conteggi(&e), 0, 0, " ");  // Space leaves the admit mode: "F" gives "P"
    Tasti(s, 0, 3, "f");
    EXPECT_EQ(Testi(s, 0), "PD PD P _ _");
    Tasti(s, 0, 1, "\b");
    EXPECT_EQ(Testi(s, 0), "D PD P _ _");
    Clic(s, 0, 3, Qt::RightButton);  // the last set cell empties
    EXPECT_EQ(Testi(s, 0), "D PD _ _ _");
    // "<--Canc." empties the row and puts it in force.
    Tasti(Conteggi(&e), 0, 6, "s");
    EXPECT_EQ(Conteggi(&e)->item(0, 6)->text(), "Disattiva");
    Clic(Griglia(&e, "MSFlCancella"), 0, 0);
    EXPECT_EQ(Testi(s, 0), "_ _ _ _ _");
    EXPECT_EQ(Conteggi(&e)->item(0, 6)->text(), "Attiva");
    // A level makes a recovery; Space then admits it and its list shows "----".
    QComboBox* lista = e.findChild<QComboBox*>("CombRec4_2");
    lista->setCurrentIndex(2);
    emit lista->activated(2);
    EXPECT_EQ(w.p.Condizioni.StatiValori[23 + 3][2], ValoreEscluso);  // the program's tables wait for "OK"
    Tasti(Conteggi(&e), 3, 2, " ");
    EXPECT_EQ(lista->currentIndex(), 0);
    e.PremiAnnulla();
    EXPECT_FALSE(w.p.Sistema.SistemaModificato);
}

// At "OK" the live patterns move up with their levels and flags, the links and
// point panels follow them, and the parity editors signal even without a change.
TEST(EditoriSchemi, CompattazioneAllaConfermaELink) {
    FinestraProva w(1000, 10);
    TabelleCondizioni& t = w.p.Condizioni;
    t.SchemiPariDispari[2] = {0, 1, 2, 2, 2, 2};
    t.StatiValori[52][1] = ValorePresenza;
    t.CondAttiva[52] = 1;
    t.SchemiPariDispari[7] = {0, 0, 0, 2, 2, 2};
    t.StatiValori[57][2] = ValoreRecupero;
    t.LivelliValori[57][2] = 3;
    t.CondAttiva[57] = 1;
    t.StatiValori[55][0] = ValorePresenza;  // counts without a cell
    for (int id : {52, 57, 55}) t.CondizioniLink[2][static_cast<size_t>(id)] = static_cast<int16_t>(id);
    t.CondizioniQuadroPunti[1][57] = 57;
    {
        EditoreConteggi e(w.f, TabellaPariDispari());
        e.show();
        EXPECT_EQ(Testi(Schemi(&e), 1), "P _ _ _ _");
        Pulsante(&e, "Cancella_1")->click();
    }
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    EXPECT_EQ(t.SchemiPariDispari[1], (std::array<uint8_t, 6>{0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(t.SchemiPariDispari[2], (std::array<uint8_t, 6>{0, 0, 0, 2, 2, 2}));
    EXPECT_EQ(t.StatiValori[52][2], ValoreRecupero);
    EXPECT_EQ(t.LivelliValori[52][2], 3);
    EXPECT_EQ(t.CondAttiva[51], 1);
    EXPECT_EQ(t.CondAttiva[52], 1);
    EXPECT_EQ(t.CondAttiva[57], 0);
    EXPECT_EQ(t.StatiValori[55][0], ValoreEscluso);
    EXPECT_EQ(t.CondAttiva[55], 0);
    for (int id = 51; id <= 61; ++id) EXPECT_EQ(t.CondizioniLink[2][static_cast<size_t>(id)] != 0, id <= 52) << id;
    EXPECT_EQ(t.CondizioniQuadroPunti[1][52], 52);
    EXPECT_EQ(t.CondizioniQuadroPunti[1][57], 0);
}

TEST(EditoriSchemi, AnnullaDopoIlRicalcoloRipristinaEAbbandonaIlRisultato) {
    FinestraProva w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    EditoreConteggi e(w.f, TabellaPariDispari());
    e.show();
    Tasti(Schemi(&e), 0, 1, "ppppp");
    Clic(Conteggi(&e), 0, 5);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 1);
    Pulsante(&e, "Cancella_0")->click();
    EXPECT_EQ(w.p.Condizioni.SchemiPariDispari[1][1], 2);
    EXPECT_EQ(w.p.Condizioni.StatiValori[51][5], ValoreEscluso);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
}

// The counts grid leaves its mode to the pattern grid's "F": a key's mode
// holds until the pointer moves over the counts, which leaves "F" to cycle
// (a move with no button, or a stroke that changes a cell).
TEST(EditoriSchemi, UnMovimentoSuiConteggiLasciaCiclareF) {
    FinestraProva w(1000, 10);
    EditoreConteggi e(w.f, TabellaPariDispari());
    e.show();
    QTableWidget* s = Schemi(&e);
    QTableWidget* c = Conteggi(&e);
    Tasti(c, 0, 0, "+");  // admit mode: "F" gives "P" on an unset position
    Tasti(s, 0, 1, "f");
    EXPECT_EQ(Testi(s, 0), "P _ _ _ _");
    QTest::mouseMove(c->viewport(), c->visualItemRect(c->item(1, 2)).center());
    Tasti(s, 0, 2, "f");  // cycles: unset gives "D"
    EXPECT_EQ(Testi(s, 0), "P D _ _ _");
    Tasti(c, 0, 0, "+");
    const QPoint cella = c->visualItemRect(c->item(2, 3)).center();
    QMouseEvent tratto(QEvent::MouseMove, cella, c->viewport()->mapToGlobal(cella), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c->viewport(), &tratto);
    Tasti(s, 0, 3, "f");
    EXPECT_EQ(Testi(s, 0), "P D D _ _");
}

// The panel opened by hand on a developed system (252 columns, the conditions
// window off since): "Distr.Sistema" holds the system's counts after every edit,
// a click on a pattern cell or on a count cell (the counts of the patterns
// developed); with nothing developed it stays empty.
TEST(EditoriSchemi, DistribuzioneDelSistemaDopoOgniModifica) {
    for (const bool sviluppato : {true, false}) {
        SCOPED_TRACE(sviluppato);
        FinestraProva w(1000, 10);
        // Pattern 1, "P" first, admitting 0 and 1: every column of 1..10 passes.
        TabelleCondizioni& t = w.p.Condizioni;
        t.SchemiPariDispari[1] = {0, 1, 2, 2, 2, 2};
        t.StatiValori[51][0] = t.StatiValori[51][1] = ValorePresenza;
        t.CondAttiva[51] = 1;
        // Developed with its statistics kept, then the conditions window turned off.
        w.p.Varie.ModoFinestraCondizioni = 1;
        if (sviluppato) w.f.Servizi.AvviaSviluppo();
        w.p.Varie.ModoFinestraCondizioni = 0;
        ASSERT_EQ(w.p.Sistema.NumColonneInMemoria, sviluppato ? 252 : 0);
        bool aperta = false;
        QuandoModale([&](QWidget* e) {
            aperta = e->objectName() == "CondizTre";
            Pulsante(e, "Cancella_2")->click();
            QAbstractItemModel* m = e->findChild<QTableView*>("MSFlexGrid2")->model();
            auto distribuzione = [m] {
                QStringList t;
                for (int v = 0; v <= 5; ++v) t << m->index(v, 0).data().toString().trimmed();
                return t.join(' ');
            };
            // The lowest number even: 70 + 15 + 1 columns (2, 4 or 6 first).
            const QString attesa = sviluppato ? "166 86 0 0 0 0" : "     ";
            Clic(Schemi(e), 0, 1);
            EXPECT_EQ(distribuzione(), attesa);
            Clic(Conteggi(e), 0, 2);
            EXPECT_EQ(distribuzione(), attesa);
            Pulsante(e, "Cancella_0")->click();
        });
        w.f.Esegui("CondProgramma_18");
        EXPECT_TRUE(aperta);
    }
}
