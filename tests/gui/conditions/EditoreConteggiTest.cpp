#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QCursor>
#include <QHeaderView>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTest>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/CondizioniConteggio.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreConteggi.h"
#include "gui/conditions/EditoriCifre.h"
#include "support/CartellaProva.h"
#include "support/CellaGriglia.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

struct Finestra : FinestraProva {
    explicit Finestra(int n) : FinestraProva(1000, n) {}
};

QTableWidget* Griglia(QWidget* e) { return e->findChild<QTableWidget*>("MSFlFines2"); }
QPushButton* Pulsante(QWidget* e, const char* nome) { return e->findChild<QPushButton*>(nome); }

QPoint Centro(QWidget* e, int riga, int colonna) {
    return Griglia(e)->visualItemRect(Griglia(e)->item(riga, colonna)).center();
}

void Clic(QWidget* e, int riga, int colonna) {
    QTest::mouseClick(Griglia(e)->viewport(), Qt::LeftButton, {}, Centro(e, riga, colonna));
}

void Tasti(QWidget* e, int riga, int colonna, const QString& testo) {
    Griglia(e)->setCurrentCell(riga, colonna);
    for (QChar ch : testo) QTest::keyClick(Griglia(e), ch.toLatin1());
}

}  // namespace

// From the menu as the user: "Pari" exactly 2 among 1..10 keeps C(5,2)·C(5,3) columns.
TEST(EditoreConteggi, PariSoloDueDalMenuSviluppa100Colonne) {
    Finestra w(10);
    ASSERT_TRUE(w.f.HaComando("Condizioni_8"));
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "Sequele1";
        // The caption a frame shows whole; the values over their columns in the header row.
        EXPECT_EQ(e->windowTitle(), "Condizioni uno:");
        QHeaderView* valori = Griglia(e)->horizontalHeader();
        ASSERT_TRUE(valori->isVisible());
        for (int v = 0; v <= 5; ++v) EXPECT_EQ(Griglia(e)->horizontalHeaderItem(1 + v)->text(), QString::number(v));
        EXPECT_EQ(Griglia(e)->horizontalHeaderItem(0)->text(), "");
        EXPECT_EQ(valori->sectionPosition(1), Griglia(e)->columnViewportPosition(1));
        // The first row of lists still stands beside the first row of cells.
        const QWidget* lista = e->findChild<QComboBox*>("CombRec1_0");
        EXPECT_EQ(lista->mapTo(e, QPoint()).y(), Griglia(e)->viewport()->mapTo(e, QPoint()).y() + Griglia(e)->rowViewportPosition(0));
        EXPECT_EQ(Griglia(e)->item(7, 0)->text(), "Consecutivi 2  P.n");
        EXPECT_EQ(Griglia(e)->item(0, 7)->text(), "Attivo");  // an empty condition opens in force
        EXPECT_EQ(e->findChildren<QComboBox*>(QRegularExpression("^CombRec")).size(), 168);
        Clic(e, 0, 3);
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("Condizioni_8");
    ASSERT_TRUE(aperta);
    for (int v = 0; v <= 5; ++v) EXPECT_EQ(w.p.Condizioni.StatiValori[1][v], v == 2 ? ValorePresenza : ValoreEscluso);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[1], 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[2], 0);  // still empty: out of force
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 100);
}

// Keys, clicks, the drag and the level lists; "OK" signals once, or not at all.
TEST(EditoreConteggi, TastiClicTrascinamentoELivelli) {
    Finestra w(10);
    {
        EditoreConteggi e(w.f, TabellaCondizioniUno());
        e.show();
        Pulsante(&e, "Cancella_1")->click();
    }
    EXPECT_FALSE(w.p.Sistema.SistemaModificato);  // nothing changed, nothing signalled

    EditoreConteggi e(w.f, TabellaCondizioniUno());
    e.show();
    auto& t = w.p.Condizioni;
    // Six admit keys from 0 stop on the in-force cell, where a key toggles it.
    Tasti(&e, 2, 1, "      ");
    EXPECT_EQ(Griglia(&e)->currentColumn(), 7);
    for (int v = 0; v <= 5; ++v) EXPECT_EQ(t.StatiValori[3][v], ValorePresenza);
    Tasti(&e, 2, 7, "s");
    EXPECT_EQ(Griglia(&e)->item(2, 7)->text(), "Disattiva");
    Tasti(&e, 2, 2, "-");
    EXPECT_EQ(t.StatiValori[3][1], ValoreEscluso);
    // A level makes a recovery; a click turns it into a plain admitted count with "----".
    QComboBox* lista = e.findChild<QComboBox*>("CombRec5_2");
    lista->setCurrentIndex(4);
    emit lista->activated(4);
    EXPECT_EQ(t.StatiValori[5][2], ValoreRecupero);
    EXPECT_EQ(t.LivelliValori[5][2], 4);
    Clic(&e, 4, 3);
    EXPECT_EQ(t.StatiValori[5][2], ValorePresenza);
    EXPECT_EQ(t.LivelliValori[5][2], 0);
    EXPECT_EQ(lista->currentIndex(), 0);
    emit lista->activated(0);  // "----" excludes even an admitted count
    EXPECT_EQ(t.StatiValori[5][2], ValoreEscluso);
    // A left drag admits every count crossed; the click ending it toggles nothing.
    QWidget* vp = Griglia(&e)->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, Centro(&e, 9, 1));
    for (int c = 1; c <= 4; ++c) {
        QMouseEvent m(QEvent::MouseMove, Centro(&e, 9, c), vp->mapToGlobal(Centro(&e, 9, c)), Qt::NoButton,
                      Qt::LeftButton, {});
        QApplication::sendEvent(vp, &m);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, Centro(&e, 9, 4));
    for (int v = 0; v <= 5; ++v) EXPECT_EQ(t.StatiValori[10][v], v <= 3 ? ValorePresenza : ValoreEscluso) << v;
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_EQ(t.CondAttiva[3], 0);  // toggled off
    EXPECT_EQ(t.CondAttiva[10], 1);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
}

TEST(EditoreConteggi, AnnullaDopoIlRicalcoloRipristinaEAbbandonaIlRisultato) {
    Finestra w(10);
    w.p.Varie.CalcoloImmediato = 1;
    EditoreConteggi e(w.f, TabellaCondizioniUno());
    e.show();
    Clic(&e, 0, 3);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 100);
    Pulsante(&e, "Cancella_0")->click();
    EXPECT_EQ(w.p.Condizioni.StatiValori[1][2], ValoreEscluso);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[1], 0);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
}

// The panel follows the row; the per-year table sorts down, then up, "Media" last.
TEST(EditoreConteggi, PannelloETabellaAnnuale) {
    Finestra w(10);
    w.c.Scrivi(FileArchivioInGioco,
               FileDaRighe({RigaProva({2, 4, 6, 8, 10}, "01-01-2019"), RigaProva({1, 3, 5, 7, 9}, "01-01-2020"),
                            RigaProva({1, 2, 5, 7, 9}, "02-01-2020"), RigaProva({1, 2, 4, 7, 9}, "01-01-2021")}));
    w.p.Archivio.ConcorsiInGioco = 4;
    EditoreConteggi e(w.f, TabellaCondizioniUno());
    e.show();
    Pulsante(&e, "Cancella_2")->click();
    auto* g = e.findChild<QTableView*>("MSFlexGrid2");
    auto* anni = e.findChild<QTableView*>("MSFlexGrid1");
    ASSERT_TRUE(g && anni);
    EXPECT_EQ(g->model()->index(0, 2).data().toString(), " 1");  // "Pari" 0 in the 2020 draw
    ASSERT_EQ(RigheGriglia(anni), 4);
    EXPECT_EQ(TestoCella(anni, 3, 0), "Media");
    EXPECT_EQ(TestoCella(anni, 3, 1), "0,33");
    anni->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(TestoCella(anni, 0, 0), "2021");
    EXPECT_EQ(TestoCella(anni, 3, 0), "Media");
    anni->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(TestoCella(anni, 0, 0), "2019");
    EXPECT_EQ(TestoCella(anni, 3, 0), "Media");
    // Another row: the panel follows, its caption the row's.
    Griglia(&e)->setCurrentCell(11, 1);
    EXPECT_EQ(e.findChild<QWidget*>("Frame1")->property("title").toString(), "Gemelli");
}

// The count panels of "Condizioni uno:", "Pari e dispari:" and "Sequele pari
// dispari" read "0 =".."5 =" under "Val."; the sequence editor's per-value
// frame takes the marks counted, and its "Media" cells are six characters
// wide: 101 and 100 draws of five odd numbers, the sequence "D" five times in
// each, average 100,50.
TEST(EditoreConteggi, PannelliDeiConteggiEMediaDelleSequele) {
    for (const DescrizioneTabellaConteggi* d : {&TabellaCondizioniUno(), &TabellaPariDispari(), &TabellaSequele()}) {
        Finestra w(10);
        std::vector<std::string> righe;
        for (int i = 0; i < 201; ++i) righe.push_back(RigaProva({1, 3, 5, 7, 9}, i < 101 ? "01-01-2019" : "01-01-2020"));
        w.c.Scrivi(FileArchivioInGioco, FileDaRighe(righe));
        w.p.Archivio.ConcorsiInGioco = 201;
        EditoreConteggi e(w.f, *d);
        e.show();
        const bool sequele = d == &TabellaSequele();
        if (sequele) {
            QTableWidget* schemi = e.findChild<QTableWidget*>("MSFColFil");
            schemi->setCurrentCell(0, 1);
            QTest::keyClick(schemi, 'd');
        }
        Pulsante(&e, "Cancella_2")->click();
        auto* g = e.findChild<QTableView*>("MSFlexGrid2");
        for (int v = 0; v <= 5; ++v) EXPECT_EQ(g->model()->index(v, 1).data().toString(), QString("%1 =").arg(v)) << d->Finestra;
        if (!sequele) continue;
        EXPECT_EQ(e.findChild<QWidget*>("Frame1")->property("title").toString(), "D -  -  -  - ");
        auto* anni = e.findChild<QTableView*>("MSFlexGrid1");
        ASSERT_EQ(RigheGriglia(anni), 3);
        EXPECT_EQ(TestoCella(anni, 2, 0), "Media");
        EXPECT_EQ(TestoCella(anni, 2, 6), "100,50");
    }
}

// "Condizioni uno:" from its menu item: a row in force with no value (as a
// loaded file may hold it) is switched off at "OK", and that is a change of
// the system; closing puts the pointer on the develop button.
TEST(EditoreConteggi, CondizioniUnoSegnalaUnaRigaVuotaSpenta) {
    Finestra w(10);
    const size_t id = static_cast<size_t>(IdRigaConteggio(1));
    w.p.Condizioni.CondAttiva[id] = 1;
    w.p.Sistema.SistemaModificato = false;
    QCursor::setPos(0, 0);
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "Sequele1";
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("Condizioni_8");
    ASSERT_TRUE(aperta);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[id], 0);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    QWidget* sviluppa = w.f.Area()->findChild<QWidget*>("Pronostico")->findChild<QWidget*>("CalcSviluppo_0");
    ASSERT_TRUE(sviluppa);
    EXPECT_EQ(QCursor::pos(), sviluppa->mapToGlobal(QPoint(sviluppa->width() / 2, sviluppa->height() / 2)));
}

// "Livello -->" and the counts above the level lists: each count stands over
// its own list, the caption before the first, in the parity editors and in
// "Presenza Cifra:".
TEST(EditoreConteggi, OgniLivelloSopraLaSuaLista) {
    for (const DescrizioneTabellaConteggi* d : {&TabellaPariDispari(), &TabellaSequele(), &TabellaPresenzaCifra()}) {
        SCOPED_TRACE(d->Finestra);
        Finestra w(10);
        EditoreConteggi e(w.f, *d);
        e.show();
        auto* livello = e.findChild<QLabel*>("Label1_1_Livello");
        ASSERT_TRUE(livello);
        EXPECT_EQ(livello->text(), "Livello -->");
        const int valori = d == &TabellaPresenzaCifra() ? 7 : 6;
        EXPECT_FALSE(e.findChild<QLabel*>(QString("Label1_1_%1").arg(valori)));
        for (int v = 0; v < valori; ++v) {
            auto* n = e.findChild<QLabel*>(QString("Label1_1_%1").arg(v));
            auto* lista = e.findChild<QComboBox*>(QString("CombRec1_%1").arg(v));
            ASSERT_TRUE(n && lista) << v;
            EXPECT_EQ(n->text(), QString::number(v));
            const int centro = n->mapTo(&e, n->rect().center()).x();
            const int sinistra = lista->mapTo(&e, QPoint()).x();
            EXPECT_GE(centro, sinistra + lista->width() / 4) << v;
            EXPECT_LE(centro, sinistra + 3 * lista->width() / 4) << v;
            EXPECT_LT(n->mapTo(&e, QPoint()).y() + n->height(), lista->mapTo(&e, QPoint()).y() + 2) << v;
        }
        EXPECT_LE(livello->mapTo(&e, QPoint(livello->width(), 0)).x(),
                  e.findChild<QComboBox*>("CombRec1_0")->mapTo(&e, QPoint()).x() + 1);
    }
}
