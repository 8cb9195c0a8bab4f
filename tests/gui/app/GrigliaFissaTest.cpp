#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "gui/app/GrigliaFissa.h"
#include "gui/app/ModelloTabellaAnnuale.h"

namespace {

// What the kit may change on a grid, read back.
struct Stato {
    bool intestazioniNascoste, righeNascoste;
    int minimaOrizzontale, minimaVerticale;
    QAbstractItemView::SelectionMode selezione;
    QAbstractItemView::SelectionBehavior selezioneDi;
    Qt::ScrollBarPolicy barraOrizzontale, barraVerticale;
    Qt::FocusPolicy fuoco;
    bool tab;
    QFrame::Shape cornice;
    int altezzaRighe, larghezzaColonne;
    bool operator==(const Stato&) const = default;
};

Stato Leggi(const QTableView& g) {
    return {g.horizontalHeader()->isHidden(),
            g.verticalHeader()->isHidden(),
            g.horizontalHeader()->minimumSectionSize(),
            g.verticalHeader()->minimumSectionSize(),
            g.selectionMode(),
            g.selectionBehavior(),
            g.horizontalScrollBarPolicy(),
            g.verticalScrollBarPolicy(),
            g.focusPolicy(),
            g.tabKeyNavigation(),
            g.frameShape(),
            g.verticalHeader()->defaultSectionSize(),
            g.horizontalHeader()->defaultSectionSize()};
}

}  // namespace

// Each field changes its own property of the grid and nothing else; every
// grid comes out read-only, and a field left alone keeps what Qt made.
TEST(GrigliaFissa, OgniCampoCambiaSoloLaSuaProprieta) {
    struct Caso {
        const char* nome;
        AspettoGriglia aspetto;
        std::function<void(Stato&)> atteso;
    };
    const Caso casi[] = {
        {"nulla", {}, [](Stato&) {}},
        {"intestazioni", {.Intestazioni = false}, [](Stato& s) { s.intestazioniNascoste = true; }},
        {"righe", {.IntestazioniRighe = false}, [](Stato& s) { s.righeNascoste = true; }},
        {"minima", {.SezioneMinima = 3}, [](Stato& s) { s.minimaOrizzontale = s.minimaVerticale = 3; }},
        {"selezione", {.Selezione = QAbstractItemView::NoSelection},
         [](Stato& s) { s.selezione = QAbstractItemView::NoSelection; }},
        {"selezioneDi", {.SelezioneDi = QAbstractItemView::SelectRows},
         [](Stato& s) { s.selezioneDi = QAbstractItemView::SelectRows; }},
        {"barraOrizzontale", {.BarraOrizzontale = false},
         [](Stato& s) { s.barraOrizzontale = Qt::ScrollBarAlwaysOff; }},
        {"barraVerticale", {.BarraVerticale = false}, [](Stato& s) { s.barraVerticale = Qt::ScrollBarAlwaysOff; }},
        {"fuoco", {.Fuoco = false}, [](Stato& s) { s.fuoco = Qt::NoFocus; }},
        {"tab", {.TabTraCelle = false}, [](Stato& s) { s.tab = false; }},
        {"cornice", {.Cornice = QFrame::Box}, [](Stato& s) { s.cornice = QFrame::Box; }},
        {"altezza", {.AltezzaRighe = 45}, [](Stato& s) { s.altezzaRighe = 45; }},
        {"larghezza", {.LarghezzaColonne = 150}, [](Stato& s) { s.larghezzaColonne = 150; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTableWidget qt(2, 3), g(2, 3);
        Stato atteso = Leggi(qt);
        c.atteso(atteso);
        PreparaGriglia(&g, c.aspetto);
        EXPECT_EQ(g.editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_TRUE(Leggi(g) == atteso);
    }
}

// A new grid has its name and size; the cell grids start with an empty
// centred item in every cell, the others with none; a new view shows its model.
TEST(GrigliaFissa, NuovaGrigliaConLeCelleCentrateENuovaVista) {
    std::unique_ptr<QTableWidget> celle(NuovaGriglia(nullptr, "MSFProva", 2, 3, AspettoCelle()));
    EXPECT_EQ(celle->objectName(), "MSFProva");
    EXPECT_EQ(celle->rowCount(), 2);
    EXPECT_EQ(celle->columnCount(), 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            ASSERT_NE(celle->item(r, c), nullptr);
            EXPECT_EQ(celle->item(r, c)->textAlignment(), Qt::AlignCenter);
            EXPECT_TRUE(celle->item(r, c)->text().isEmpty());
        }
    std::unique_ptr<QTableWidget> vuota(NuovaGriglia(nullptr, "MSFVuota", 2, 3, {}));
    EXPECT_EQ(vuota->item(1, 2), nullptr);
    QStandardItemModel modello(2, 2);
    std::unique_ptr<QTableView> vista(NuovaVista(nullptr, "MSFVista", &modello, {.IntestazioniRighe = false}));
    EXPECT_EQ(vista->objectName(), "MSFVista");
    EXPECT_EQ(vista->model(), &modello);
    EXPECT_EQ(vista->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(vista->verticalHeader()->isHidden());
}

// A view over a model of the kit behaves as the grid of items it stands for:
// its cells have an item cell's flags, with text or without, and a refill of
// the per-year table, like a grid's rows taken away and made anew, gives the
// rows the default height again and keeps the column widths.
TEST(GrigliaFissa, LaVistaSuUnModelloComeLaGrigliaDiCelle) {
    QTableWidget g(2, 2);
    g.setItem(0, 0, new QTableWidgetItem("x"));
    ModelloTabellaAnnuale modello({"", " 0"});
    RigaAnnuale riga;
    riga[0] = "2020";
    modello.Imposta({riga, riga});
    for (const QModelIndex& i : {g.model()->index(0, 0), g.model()->index(1, 1), QModelIndex()})
        EXPECT_EQ(modello.flags(modello.index(i.row(), i.column())), g.model()->flags(i));

    std::unique_ptr<QTableView> vista(NuovaVista(nullptr, "MSFVista", &modello, {}));
    for (QTableView* v : {static_cast<QTableView*>(&g), vista.get()}) {
        v->setColumnWidth(1, 77);
        v->setRowHeight(1, 55);
    }
    g.setRowCount(0);
    g.setRowCount(2);
    modello.Imposta({riga, riga});
    for (QTableView* v : {static_cast<QTableView*>(&g), vista.get()}) {
        EXPECT_EQ(v->columnWidth(1), 77);
        EXPECT_EQ(v->rowHeight(1), v->verticalHeader()->defaultSectionSize());
    }
    EXPECT_EQ(modello.index(1, 0).data().toString(), "2020");
    EXPECT_EQ(modello.index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(modello.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), " 0");
}
