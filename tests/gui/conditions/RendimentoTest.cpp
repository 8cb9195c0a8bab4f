// The back-test window from its menu items: the rows over a small archive, the
// sorts of the headings, a row's editor opened with the right button and the
// test run again with the grid's position kept, and the hit table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/RendimentoCondizione.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// Every number in play; "Segni Pari" and "Segni Dispari" refuse five of a
// parity, "Somma Totale" admits 15 and 16 only.
struct Finestra : FinestraProva {
    Finestra() : FinestraProva(1000, 50) {
        std::vector<std::string> righe;
        // The draws have 2, 2, 5, 5 and 0 even numbers, and sums of 17, 15, 150, 30 and 25. Segni
        // Pari is therefore wrong twice, Segni Dispari once and Somma Totale four times, since
        // only 15 is admitted.
        for (const auto& e : std::vector<std::array<int, 5>>{
                 {1, 2, 3, 4, 7}, {1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}, {2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}})
            righe.push_back(RigaProva(e));
        c.Scrivi("nebu/archivio2.cna", FileDaRighe(righe));
        p.Archivio.ConcorsiInGioco = 5;
        TabelleCondizioni& t = p.Condizioni;
        // The reset comes first, because it would wipe the conditions set below.
        t.AzzeraPerNuovoSistema();
        t.CondAttiva[CondSegniPari] = t.CondAttiva[CondSegniDispari] = t.CondAttiva[CondSommaTotale] = 1;
        // The index is the count of such numbers, 0 to 5, so the closing 0 refuses five of them.
        t.StatiValori[CondSegniPari] = {1, 1, 1, 1, 1, 0};
        t.StatiValori[CondSegniDispari] = {1, 1, 1, 1, 1, 0};
        // The first index is the kind of sum, the same 1 the editor later finds in TipoCondizione;
        // the second is the sum itself.
        t.StatiSomma[1][15] = t.StatiSomma[1][16] = ValorePresenza;
    }
};

QTableWidget* Risultati(QWidget* w) { return w->findChild<QTableWidget*>("MSFLStatistiche1"); }

// Reads a column from top to bottom as shown, so a comparison checks the order of the rows as well
// as their values.
QStringList Colonna(QWidget* w, int c) {
    QStringList l;
    for (int r = 0; r < Risultati(w)->rowCount(); ++r) l << Risultati(w)->item(r, c)->text();
    return l;
}

void ClicIntestazione(QWidget* w, int c) {
    QHeaderView* h = Risultati(w)->horizontalHeader();
    // Clicks 5 pixels inside the section's left edge, at half height, on the header's own
    // viewport.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
}

}  // namespace

TEST(RendimentoCondizione, DalleVociOrdinaEditoreDellaRiga) {
    Finestra s;
    for (const char* voce : {"ElabCondiz_4", "CondProgramma_39"}) ASSERT_TRUE(s.f.VoceAbilitata(voce)) << voce;
    bool editore = false;
    QuandoModale([&](QWidget* w) {
        ASSERT_EQ(w->objectName(), "RendimentoCondizione");
        EXPECT_EQ(Colonna(w, 0), QStringList({"Segni Pari", "Segni Dispari", "Somma Totale"}));
        EXPECT_EQ(Colonna(w, 1), QStringList({"2", "1", "4"}));
        // Column 3 holds the condition's id, which the right button needs to find the editor and
        // by which the first order goes.
        EXPECT_EQ(Colonna(w, 2), QStringList({"3", "4", "1"}));
        EXPECT_EQ(Colonna(w, 3), QStringList({"1", "3", "111"}));
        // One draw, 1 2 3 4 5, has no condition wrong. Once 17 is admitted, 1 2 3 4 7 joins it and
        // the label ends in 2.
        EXPECT_TRUE(w->findChild<QLabel*>("Label9")->text().endsWith("inserito: 1"));
        auto* pronostico = w->findChild<QTableWidget*>("MSFLStatistiche");
        EXPECT_EQ(pronostico->item(5, 0)->text(), "5 =");
        // Every number is in play, so each of the five draws scores five hits.
        EXPECT_EQ(pronostico->item(5, 1)->text(), " 5");
        EXPECT_EQ(pronostico->item(5, 2)->text(), "1,00");
        EXPECT_EQ(pronostico->item(0, 3)->text(), " 5");

        // "Sbagliata" descending, then ascending; "Condizione" the id order.
        ClicIntestazione(w, 1);
        EXPECT_EQ(Colonna(w, 1), QStringList({"4", "2", "1"}));
        // A sort puts the current row back at the top, while the new test after an edit keeps it.
        EXPECT_EQ(Risultati(w)->currentRow(), 0);
        ClicIntestazione(w, 1);
        EXPECT_EQ(Colonna(w, 1), QStringList({"1", "2", "4"}));
        ClicIntestazione(w, 0);
        EXPECT_EQ(Colonna(w, 3), QStringList({"1", "3", "111"}));

        // The right button on "Somma Totale" opens "Somma" on its kind; 17 admitted, OK.
        QuandoApreSopra(w, [&](QWidget* e) {
            editore = e->objectName() == "CondizioneDue";
            EXPECT_EQ(s.p.Editori.TipoCondizione, 1);
            auto* valori = e->findChild<QTableWidget*>("MSFlexGrid2");
            ASSERT_NE(valori, nullptr);
            QTableWidgetItem* diciassette = nullptr;
            // The cell is found by its text, so the test does not depend on how the editor lays
            // out the sums.
            for (int r = 0; r < valori->rowCount() && !diciassette; ++r)
                for (int c = 0; c < valori->columnCount(); ++c)
                    if (valori->item(r, c) && valori->item(r, c)->text() == "17") diciassette = valori->item(r, c);
            ASSERT_NE(diciassette, nullptr);
            QTest::mouseClick(valori->viewport(), Qt::LeftButton, {}, valori->visualItemRect(diciassette).center());
            e->findChild<QPushButton*>("Cancella_1")->click();
        });
        QTableWidget* g = Risultati(w);
        const QPoint punto = g->visualItemRect(g->item(2, 0)).center();
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, punto);
        EXPECT_TRUE(editore);
        EXPECT_EQ(s.p.Condizioni.StatiSomma[1][17], ValorePresenza);
        // Only Somma Totale changes, from 4 wrong to 3, because the draw 1 2 3 4 7 sums to 17.
        EXPECT_EQ(Colonna(w, 1), QStringList({"2", "1", "3"}));  // tested again
        EXPECT_TRUE(w->findChild<QLabel*>("Label9")->text().endsWith("inserito: 2"));
        EXPECT_EQ(g->currentRow(), 2);

        // The heading holds no id: nothing opens, the rows are written again.
        ClicIntestazione(w, 1);
        QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        // Sorted by wrong draws the ids would read 111, 1, 3 or the reverse, so the id order shows
        // that the rows were written anew.
        EXPECT_EQ(Colonna(w, 3), QStringList({"1", "3", "111"}));
        w->findChild<QPushButton*>("Cancella")->click();
    });
    s.f.Esegui("ElabCondiz_4");

    QString aperta;
    QuandoModale([&](QWidget* w) {
        // The name is copied while the window is open and checked after Esegui() has returned.
        aperta = w->objectName();
        w->close();
    });
    s.f.Esegui("CondProgramma_39");
    EXPECT_EQ(aperta, "RendimentoCondizione");
}

// Without an archive the grids stay empty and the user is told.
TEST(RendimentoCondizione, SenzaArchivio) {
    Finestra s;
    std::filesystem::remove(s.c / "nebu/archivio2.cna");
    // The count before opening is also the index of the first message added later, whatever the
    // setup had already asked.
    const size_t chieste = s.d.chieste.size();
    QuandoModale([&](QWidget* w) {
        EXPECT_EQ(Risultati(w)->rowCount(), 0);
        EXPECT_EQ(w->findChild<QTableWidget*>("MSFLStatistiche")->item(0, 1)->text(), "");
        EXPECT_TRUE(w->findChild<QLabel*>("Label9")->text().isEmpty());
        w->close();
    });
    s.f.Esegui("ElabCondiz_4");
    ASSERT_GT(s.d.chieste.size(), chieste);
    EXPECT_EQ(s.d.chieste[chieste].Titolo, "Rendimento Condizioni:");
}

// The search button opens the search settings, then tests again.
TEST(RendimentoCondizione, RicercaPoiDiNuovo) {
    Finestra s;
    QString ricerca;
    QuandoModale([&](QWidget* w) {
        EXPECT_EQ(Colonna(w, 1), QStringList({"2", "1", "4"}));
        QuandoApreSopra(w, [&](QWidget* r) {
            ricerca = r->objectName();
            // Changes the shared table while the search window is open. The row of Segni Pari can
            // vanish only if the test is run again after that window closes.
            s.p.Condizioni.CondAttiva[CondSegniPari] = 0;
            r->close();
        });
        w->findChild<QPushButton*>("Com")->click();
        EXPECT_EQ(Colonna(w, 0), QStringList({"Segni Dispari", "Somma Totale"}));
        w->close();
    });
    s.f.Esegui("ElabCondiz_4");
    EXPECT_EQ(ricerca, "Ricerca");
}
