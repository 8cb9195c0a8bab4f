// The AND/OR frame editor "Quadro": opened from its menu item with the live
// recount, "Annulla" after changes to two frames, a switch refused on a gap,
// the winning columns imported into a frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/QuadriAndOr.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/ColAndOr.h"
#include "gui/conditions/GestioneColFiltro.h"
#include "gui/app/QuadranteNumeri.h"
#include "support/DigitaCampo.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"
#include "support/TastiNonDiGioco.h"

namespace {

QPushButton* Pulsante(QWidget* e, int i) { return e->findChild<QPushButton*>(QString("Cancella_%1").arg(i)); }
QTableView* Grande(QWidget* e) { return e->findChild<QTableView*>("MSFGrande"); }

QString Testo(QWidget* e, int riga, int colonna) {
    QAbstractItemModel* m = Grande(e)->model();
    return m->data(m->index(riga - 1, colonna)).toString();
}

void ClicCella(QTableWidget* g, int riga, int colonna, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(g->viewport(), b, {}, g->visualItemRect(g->item(riga, colonna)).center());
}

void ClicNumero(QWidget* e, int n) {
    auto* q = e->findChild<QuadranteNumeri*>("MSFQuadrante");
    ClicCella(q, (n - 1) / 10, (n - 1) % 10);
}

void ClicPresenza(QWidget* e, int h) { ClicCella(e->findChild<QTableWidget*>("MSFColFilRis"), 0, h); }
void ClicQuadro(QWidget* e, int f) { ClicCella(e->findChild<QTableWidget*>("MSFlQuadri"), 0, f - 1); }

void Scegli(QWidget* w, const QString& nome, int valore) {
    auto* c = w->findChild<QComboBox*>(nome);
    ASSERT_TRUE(c);
    c->setCurrentIndex(valore);
    emit c->activated(valore);
}

struct Finestra : FinestraProva {
    Finestra() : FinestraProva(1000, 10) {}
};

}  // namespace

// From the menu, forecast 1..10, live recount on: frame A, AND, the column
// {1, 2, 3} with presence 0 and "Colonne Indovinate:" 1..1 keep C(7,5) = 21
// columns; "OK" keeps them.
TEST(ColAndOr, DalMenuConRicalcoloImmediato) {
    Finestra w;
    w.p.Varie.CalcoloImmediato = 1;
    ASSERT_TRUE(w.f.HaComando("CondProgramma_24"));
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "ColAndOr";
        EXPECT_EQ(e->windowTitle(), "Quadro  = A       colonne filtro AND OR");
        EXPECT_EQ(Grande(e)->model()->rowCount(), 1000);
        EXPECT_EQ(Grande(e)->model()->headerData(2, Qt::Horizontal).toString(), " Presenze");
        EXPECT_TRUE(e->findChild<QCheckBox*>("CheckCol")->isChecked());  // an empty frame opens active
        e->findChild<QRadioButton*>("Option1_0")->click();
        for (int n : {1, 2, 3}) ClicNumero(e, n);
        EXPECT_EQ(Testo(e, 1, 1), " 1    2    3    ");
        EXPECT_EQ(e->findChild<QLabel*>("texstati")->text(), " 3");
        ClicPresenza(e, 0);
        EXPECT_EQ(Testo(e, 1, 2), "0");
        EXPECT_EQ(e->findChild<QComboBox*>("Combo1_0")->count(), 2);  // 0..1 filter column
        EXPECT_EQ(e->findChild<QLabel*>("texstat2")->text(), "Max= 5");
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 252);
        Scegli(e, "Combo1_0", 1);  // Min 1 raises Max to 1
        EXPECT_EQ(e->findChild<QComboBox*>("Combo1_1")->currentIndex(), 1);
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 21);
        Pulsante(e, 1)->click();
    });
    w.f.Esegui("CondProgramma_24");
    ASSERT_TRUE(aperta);
    const TabelleCondizioni& t = w.p.Condizioni;
    EXPECT_EQ(t.NumColonneQuadri[1], 1);
    EXPECT_EQ(t.LogicaQuadri[1], 1);
    EXPECT_EQ(t.QuadriAttivi[1], 1);
    EXPECT_EQ(t.IndovinateMin[1], 1);
    EXPECT_EQ(t.IndovinateMax[1], 1);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 21);
}

// Changes to frames A and B, then "Annulla": all twenty frames as they were
// at opening, and the result of the live recount dropped.
TEST(ColAndOr, AnnullaRipristinaTuttiIQuadri) {
    Finestra w;
    TabelleCondizioni& t = w.p.Condizioni;
    ElencoColonneFiltro b = NuovoElencoQuadro();
    RigaFiltro r;
    r.Numeri = (uint64_t{1} << 7) | (uint64_t{1} << 8);
    r.Punti[2] = ValorePresenza;
    b[1] = r;
    ASSERT_TRUE(ConvalidaQuadro(b, t, 2).Valida);
    t.QuadriAttivi[2] = 0;
    const TabelleCondizioni prima = t;
    w.f.Servizi.AvviaSviluppo();
    w.p.Varie.CalcoloImmediato = 1;

    ColAndOr e(w.f);
    e.show();
    ClicNumero(&e, 4);
    ClicPresenza(&e, 1);
    EXPECT_LT(w.p.Sistema.NumColonneFinali, 252);
    e.MostraStatistiche(2);
    ClicQuadro(&e, 2);
    EXPECT_EQ(e.Quadro(), 2);
    EXPECT_EQ(e.windowTitle(), "Quadro  = B       colonne filtro AND OR");
    // The statistics panel stays, now on frame B's column {7, 8}: no draw of the empty archive.
    EXPECT_TRUE(e.findChild<QWidget*>("Framm")->isVisible());
    EXPECT_EQ(Testo(&e, 1, 1), " 7    8    ");
    EXPECT_FALSE(e.findChild<QCheckBox*>("CheckCol")->isChecked());
    e.findChild<QCheckBox*>("CheckCol")->click();
    ClicNumero(&e, 9);
    EXPECT_EQ(t.NumColonneQuadri[1], 1);  // the switch stored frame A
    EXPECT_TRUE(e.RicalcoloEseguito());

    Pulsante(&e, 4)->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(t.NumColonneQuadri, prima.NumColonneQuadri);
    EXPECT_EQ(t.NumeriQuadro, prima.NumeriQuadro);
    EXPECT_EQ(t.PresenzeQuadri, prima.PresenzeQuadri);
    EXPECT_EQ(t.QuadriAttivi, prima.QuadriAttivi);
    EXPECT_EQ(t.LogicaQuadri, prima.LogicaQuadri);
    EXPECT_FALSE(w.p.Sistema.SviluppoEseguito);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
}

// A gap in frame A refuses the switch (the empty row current); two OR
// frames with no count ticked refuse "OK" and colour the counts 0..2.
TEST(ColAndOr, RifiutiDelCambioEDellOK) {
    Finestra w;
    ColAndOr e(w.f);
    e.show();
    for (int riga = 1; riga <= 3; ++riga) {
        e.VaiARiga(riga);
        ClicNumero(&e, riga);
        ClicPresenza(&e, 0);
    }
    e.VaiARiga(2);
    ClicNumero(&e, 2);  // row 2 loses its only number
    EXPECT_TRUE(Testo(&e, 2, 1).isEmpty());
    w.d.chieste.clear();
    ClicQuadro(&e, 2);
    EXPECT_EQ(e.Quadro(), 1);
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Colonna filtro mancante:");
    EXPECT_EQ(w.d.chieste[0].Righe[0], "Nella colonna N° 2");
    EXPECT_EQ(e.RigaCorrente(), 2);
    ClicNumero(&e, 12);

    // Frames A and B in OR, no count ticked.
    e.findChild<QRadioButton*>("Option1_1")->click();
    ClicQuadro(&e, 2);
    ASSERT_EQ(e.Quadro(), 2);
    ClicNumero(&e, 20);
    ClicPresenza(&e, 1);
    e.findChild<QRadioButton*>("Option1_1")->click();
    w.d.chieste.clear();
    Pulsante(&e, 1)->click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Quadri in OR Inseriti: 2");
    auto* inOr = e.findChild<QTableWidget*>("MSFQuadro");
    EXPECT_EQ(inOr->item(0, 2)->background().color(), QColor(255, 255, 0));
    // Only counts up to 2 can be ticked now.
    ClicCella(inOr, 0, 5);
    EXPECT_EQ(w.p.Condizioni.QuadriInOrDaIndovinare[5], 0);
    ClicCella(inOr, 0, 1);
    EXPECT_EQ(w.p.Condizioni.QuadriInOrDaIndovinare[1], 1);
    Pulsante(&e, 1)->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.NumColonneQuadri[1], 3);
    EXPECT_EQ(w.p.Condizioni.NumColonneQuadri[2], 1);
}

// Winning columns 1..3 imported into the frame with presences 0 and 5 (a key
// toggles and moves on, from 5 back to 0), after a row with numbers and no
// presences, which stays.
TEST(ColAndOr, ImportaVincentiNelQuadro) {
    Finestra w;
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 2, 3, 4, 5}), RigaProva({6, 7, 8, 9, 10}),
                                                 RigaProva({11, 12, 13, 14, 15})}));
    ColAndOr e(w.f);
    e.show();
    ClicNumero(&e, 40);
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_1")->click();
        m->findChild<QPushButton*>("Command1_0")->click();
    });
    QuandoAperta("ColFilUscite", [&](QWidget* u) {
        EXPECT_EQ(u->findChild<QLabel*>("Label1_3")->text(), "3");
        EXPECT_FALSE(u->findChild<QComboBox*>("CombRec_0"));
        auto* g = u->findChild<QTableWidget*>("MSFColFilRis");
        EXPECT_EQ(g->columnCount(), 6);
        DigitaCampo(u, "TextColUsc_1", 3);
        u->findChild<QPushButton*>("Command1_0")->click();
        EXPECT_TRUE(u->isVisible());  // no presence chosen
        g->setCurrentCell(0, 5);
        QTest::keyClick(g, Qt::Key_X);
        EXPECT_EQ(g->currentColumn(), 0);
        QTest::keyClick(g, Qt::Key_X);
        u->findChild<QPushButton*>("Command1_0")->click();
    });
    Pulsante(&e, 6)->click();
    ASSERT_FALSE(w.d.chieste.empty());
    EXPECT_EQ(w.d.chieste[0].Titolo, "Colonne filtro:");
    EXPECT_EQ(Testo(&e, 1, 1), " 40  ");
    EXPECT_EQ(Testo(&e, 2, 1), " 1    2    3    4    5    ");
    EXPECT_EQ(Testo(&e, 4, 2), "05");
    EXPECT_EQ(e.NumRighe(), 4);
    EXPECT_EQ(e.RigaCorrente(), 4);
}

// A text file imported into the frame: its rows take their presences in
// "Importa Sistemi:" before the recount; the frame saved as a .car file and
// opened again into another frame; a cancelled text dialog says nothing.
TEST(ColAndOr, TestoEFileDelQuadro) {
    Finestra w;
    w.p.Varie.CalcoloImmediato = 1;
    w.c.Scrivi("quv/righe.txt", "1, 2, 3\r\nniente\r\n4 5 6\r\n");
    ColAndOr e(w.f);
    e.show();
    QString scelto = QString::fromStdString((w.c / "quv/righe.txt").string());
    e.ImpostaSceltaTesto([&scelto] { return scelto; });
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_3")->click();
        m->findChild<QPushButton*>("Command1_0")->click();
    });
    QuandoAperta("ColFilUsciteSistem", [](QWidget* u) {
        ClicCella(u->findChild<QTableWidget*>("MSFColFilRis"), 0, 0);
        u->findChild<QPushButton*>("Command1_0")->click();
    });
    Pulsante(&e, 6)->click();
    EXPECT_EQ(Testo(&e, 1, 1), " 1    2    3    ");
    EXPECT_EQ(Testo(&e, 2, 1), " 4    5    6    ");
    EXPECT_EQ(Testo(&e, 2, 2), "0");
    EXPECT_EQ(e.NumRighe(), 2);
    // Every column of 1..10 hits one of the two filter columns: none has 0 hits on both.
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 0);

    w.f.Servizi.GestioneSalva = [](const std::string&) { return std::string("prova"); };
    Pulsante(&e, 7)->click();
    EXPECT_TRUE(std::filesystem::exists(w.c / "andor/prova.car"));
    ClicQuadro(&e, 5);
    ASSERT_EQ(e.Quadro(), 5);
    QuandoModale([](QWidget* m) { m->findChild<QPushButton*>("Command1_0")->click(); });  // "Matrici"
    QuandoAperta("GestioneColFiltro", [](QWidget* g) { static_cast<GestioneColFiltro*>(g)->ApriCorrente(); });
    Pulsante(&e, 6)->click();
    EXPECT_EQ(Testo(&e, 2, 1), " 4    5    6    ");
    EXPECT_EQ(Testo(&e, 2, 2), "0");
    EXPECT_EQ(e.NumRighe(), 2);

    e.VaiARiga(1);
    e.findChild<QPushButton*>("Cancella_0")->click();  // the question answered by its close box: kept
    EXPECT_EQ(e.NumRighe(), 2);
    w.d.chieste.clear();
    scelto.clear();
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_3")->click();
        m->findChild<QPushButton*>("Command1_0")->click();
    });
    Pulsante(&e, 6)->click();
    EXPECT_TRUE(w.d.chieste.empty());
    EXPECT_EQ(e.NumRighe(), 2);
}

// The current row brought into view: past row 20 it shows as the eleventh
// visible row; a row near the top, reached from far below, shows from row 1.
TEST(ColAndOr, RigaCorrenteInVista) {
    Finestra w;
    ElencoColonneFiltro quadro = NuovoElencoQuadro();
    for (int r = 1; r <= 200; ++r) {
        quadro[r].Numeri = uint64_t{1} << (r % 50 + 1);
        quadro[r].Punti[1] = ValorePresenza;
    }
    ASSERT_TRUE(ConvalidaQuadro(quadro, w.p.Condizioni, 1).Valida);
    ColAndOr e(w.f);
    e.show();
    QTableView* g = Grande(&e);
    e.VaiARiga(150);
    EXPECT_EQ(g->rowAt(0), 139);
    e.VaiARiga(5);
    EXPECT_EQ(g->rowAt(0), 0);
}

// The frame's number board and its presences strip follow the one rule of
// the boards of the play: a chord, a function key, Escape, Tab or a key that
// only moves leaves the column as it stands (Escape is the window's
// "Annulla"), a plain Space still adds the current number or presence.
TEST(ColAndOr, SoloUnTastoDiGiocoCambiaLaColonna) {
    Finestra w;
    for (const char* nome : {"MSFQuadrante", "MSFColFilRis"})
        for (const TastoNonDiGioco& k : TastiNonDiGioco()) {
            SCOPED_TRACE(std::string(nome) + " " + k.Nome);
            ColAndOr e(w.f);  // each key on a window of its own, as Escape closes it
            e.show();
            for (int n : {1, 2, 3}) ClicNumero(&e, n);
            ClicPresenza(&e, 0);
            const QString numeri = Testo(&e, 1, 1), presenze = Testo(&e, 1, 2);
            auto* g = e.findChild<QTableWidget*>(nome);
            g->setFocus();
            g->setCurrentCell(0, 3);
            Premi(g, k);
            EXPECT_EQ(Testo(&e, 1, 1), numeri);
            EXPECT_EQ(Testo(&e, 1, 2), presenze);
            if (e.isVisible()) Pulsante(&e, 4)->click();
        }
    ColAndOr e(w.f);
    e.show();
    ClicNumero(&e, 1);
    for (const char* nome : {"MSFQuadrante", "MSFColFilRis"}) {
        auto* g = e.findChild<QTableWidget*>(nome);
        g->setFocus();
        g->setCurrentCell(0, 3);
        QTest::keyClick(g, Qt::Key_Space);
    }
    EXPECT_EQ(Testo(&e, 1, 1), " 1    4    ");
    EXPECT_EQ(Testo(&e, 1, 2), "3");
}
