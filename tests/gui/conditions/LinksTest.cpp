// The link and point-panel windows from the menu, with the live recount.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/Links.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// Starts each test from a finished count: 10 numbers give C(10,5) = 252 columns, and the one left
// is 1 3 5 7 9. CalcoloImmediato goes on only after that first count; from then on a change made
// in a window recounts at once, so Colonne() can be read while the window is still open.
struct Finestra : FinestraProva {
    Finestra() : FinestraProva(5000, 10) {
        // "Segni Pari" in force, admitting only 0 even numbers: 1 column of 252.
        TabelleCondizioni& t = p.Condizioni;
        t.CondAttiva[CondSegniPari] = 1;
        t.StatiValori[CondSegniPari] = {1, 0, 0, 0, 0, 0};
        f.Servizi.AvviaSviluppo();
        EXPECT_EQ(p.Sistema.NumColonneCondizionate, 1);
        p.Varie.CalcoloImmediato = 1;
    }
    int32_t Colonne() const { return p.Sistema.NumColonneCondizionate; }
};

// Uses EXPECT_ because ASSERT_ needs a void function: a missing child is recorded by name and the
// null pointer still goes back to the caller.
template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

// A user's choice in a drop-down list.
void Scegli(QWidget* w, const QString& nome, int indice) {
    auto* c = Trova<QComboBox>(w, nome);
    c->setCurrentIndex(indice);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    emit c->activated(indice);
}

// Gives -1 when column 0 holds no such name; cells without an item are skipped before their text
// is read.
int RigaDi(QTableWidget* g, const QString& nome) {
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == nome) return r;
    return -1;
}

}  // namespace

// The four visits share one set of tables, so each starts from what the one before left. The steps
// are handed to QuandoModale() before Esegui(), since they have to run while the modal window is
// open.
TEST(Links, UnLinkAccettaLErroreOKTieneAnnullaEChiusuraRipristinano) {
    Finestra w;
    TabelleCondizioni& t = w.p.Condizioni;
    QuandoModale([&](QWidget* m) {
        EXPECT_EQ(m->windowTitle(), "Link:");
        auto* inGioco = Trova<QTableWidget>(m, "MSFLink1");
        const int r = RigaDi(inGioco, "Segni Pari");
        ASSERT_GE(r, 0);
        inGioco->setCurrentCell(r, 0);
        Trova<QPushButton>(m, "ComTogAgg_0")->click();
        EXPECT_EQ(Trova<QTableWidget>(m, "MSFLink2")->item(0, 0)->text(), "Segni Pari");
        EXPECT_EQ(w.Colonne(), 1);  // link range 0..0: the failure still rejects
        // Segni Pari is the link's only member, so one error at most can occur; allowing it lets
        // all 252 columns through.
        Scegli(m, "Combo1_1", 1);   // errors allowed 0..1
        EXPECT_EQ(w.Colonne(), 252);
        Trova<QPushButton>(m, "CommOkAnn_1")->click();
    });
    w.f.Esegui("CondProgramma_41");
    EXPECT_EQ(w.Colonne(), 252);
    // A member of a link is stored as its id at its own index; 0 there means it is out, as the
    // next visit checks.
    EXPECT_EQ(t.CondizioniLink[1][CondSegniPari], CondSegniPari);
    EXPECT_EQ(t.LinkInUso[1], 1);
    EXPECT_EQ(t.LinkDellaCondizione[CondSegniPari], 1);
    EXPECT_EQ(t.ErroriAmmessiLink[1][1], 1);
    const auto dopoOK = t.CondizioniLink;

    // "Annulla" after a recount: the link and the overall ranges come back, the result goes.
    QuandoModale([&](QWidget* m) {
        Scegli(m, "CombTraL_1", 3);
        auto* nelLink = Trova<QTableWidget>(m, "MSFLink2");
        QTest::mouseClick(nelLink->viewport(), Qt::LeftButton, {}, nelLink->visualItemRect(nelLink->item(0, 0)).center());
        // In the first visit this button moved the condition in from MSFLink1; with a cell of
        // MSFLink2 clicked it takes it out.
        Trova<QPushButton>(m, "ComTogAgg_0")->click();
        EXPECT_EQ(t.CondizioniLink[1][CondSegniPari], 0);
        // Out of the link, Segni Pari rejects by itself again.
        EXPECT_EQ(w.Colonne(), 1);
        Trova<QPushButton>(m, "CommOkAnn_0")->click();
    });
    w.f.Esegui("CondProgramma_41");
    EXPECT_EQ(t.CondizioniLink, dopoOK);
    EXPECT_EQ(t.LinkSbagliatiA, 0);
    // The last count was made without the link, so it does not belong to the restored tables.
    EXPECT_FALSE(w.p.Sistema.SviluppoEseguito);

    // The close box acts as "Annulla", overall ranges included.
    QuandoModale([&](QWidget* m) {
        Scegli(m, "CombTra_1", 7);
        EXPECT_EQ(t.ErroriTraLinkA, 7);
        m->close();
    });
    w.f.Esegui("CondProgramma_41");
    EXPECT_EQ(t.ErroriTraLinkA, 0);

    // "OK" after changing only an overall range marks the system modified.
    w.p.Sistema.SistemaModificato = false;
    QuandoModale([&](QWidget* m) {
        Scegli(m, "CombTraL_1", 2);
        Trova<QPushButton>(m, "CommOkAnn_1")->click();
    });
    w.f.Esegui("CondProgramma_41");
    // The flag was cleared just before this visit, so only this "OK" can have set it.
    EXPECT_EQ(t.LinkSbagliatiA, 2);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
}

TEST(Links, QuadroDiPuntiEStatistiche) {
    Finestra w;
    TabelleCondizioni& t = w.p.Condizioni;
    t.StatiValori[CondSegniPari].fill(ValorePresenza);
    // Even numbers per draw: 0, 1, 2 and 1, hence 1/4, 2/4 and 1/4 below. The 20 is outside the
    // ten numbers in play but still counts as even.
    w.c.Scrivi("nebu/archivio2.cna", FileDaRighe({RigaProva({1, 3, 5, 7, 9}), RigaProva({2, 3, 5, 7, 9}),
                                                  RigaProva({2, 4, 5, 7, 9}), RigaProva({1, 3, 5, 7, 20})}));
    QuandoModale([&](QWidget* m) {
        EXPECT_EQ(m->windowTitle(), "Punti tra Condizioni:");
        auto* inGioco = Trova<QTableWidget>(m, "MSFLink1");
        inGioco->setCurrentCell(RigaDi(inGioco, "Segni Pari"), 0);
        Trova<QPushButton>(m, "ComTogAgg_0")->click();
        // Points 0..5 reachable; the range 0..0 and no wrong panel: 1 column.
        EXPECT_EQ(Trova<QComboBox>(m, "Combo1_1")->count(), 6);
        EXPECT_EQ(w.Colonne(), 1);
        // The statistics over the four draws: 1 even number twice, 0 and 2 once.
        Trova<QPushButton>(m, "ComTogAgg_5")->click();
        auto* s = Trova<QTableWidget>(m, "MSFColFilRis");
        EXPECT_EQ(s->item(0, 1)->text(), "25,00%");
        EXPECT_EQ(s->item(1, 1)->text(), "50,00%");
        EXPECT_EQ(s->item(2, 1)->text(), "25,00%");
        // A count that no draw reached shows a bare 0 with a leading space, not a percentage.
        EXPECT_EQ(s->item(3, 1)->text(), " 0");
        EXPECT_EQ(Trova<QLabel>(m, "LabSt")->text(), "Condizioni Sbagliate= 0,00 %");
        Trova<QPushButton>(m, "CommOkAnn_1")->click();
    });
    w.f.Esegui("CondProgramma_42");
    EXPECT_EQ(t.QuadroPuntiInUso[1], 1);
    EXPECT_EQ(t.CondizioneInQuadroPunti[CondSegniPari], 1);
    EXPECT_EQ(w.Colonne(), 1);
}
