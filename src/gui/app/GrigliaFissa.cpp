/*
 * Applies an AspettoGriglia to table views. Two functions give ready-made aspects, PreparaGriglia
 * carries an aspect out, and the functions that create or size a grid go through it before adding
 * their own part. ModelloCelle gives model cells the flags of table items, so that a view over a
 * model behaves alike.
 */
#include "gui/app/GrigliaFissa.h"

#include <QHeaderView>

AspettoGriglia AspettoFisso(bool barre) {
    AspettoGriglia a;
    a.Intestazioni = a.IntestazioniRighe = false;
    a.SezioneMinima = 8;
    a.Selezione = QAbstractItemView::NoSelection;
    // Without bars the frame goes too; with them both stay as Qt makes them.
    if (!barre) {
        a.BarraOrizzontale = a.BarraVerticale = false;
        a.Cornice = QFrame::NoFrame;
    }
    return a;
}

AspettoGriglia AspettoCelle() {
    AspettoGriglia a;
    a.Intestazioni = a.IntestazioniRighe = false;
    a.SezioneMinima = 1;
    a.Selezione = QAbstractItemView::NoSelection;
    a.BarraOrizzontale = a.BarraVerticale = false;
    a.CelleCentrate = true;
    return a;
}

// Works one way: a field left at its default changes nothing, so a second call with another aspect
// does not bring back a header or bar hidden by the first. CelleCentrate is not read here but in
// NuovaGriglia.
void PreparaGriglia(QTableView* g, const AspettoGriglia& a) {
    if (!a.Intestazioni) g->horizontalHeader()->hide();
    if (!a.IntestazioniRighe) g->verticalHeader()->hide();
    if (a.SezioneMinima > 0) {
        // Comes before the default sizes below, which Qt holds to the minimum in force.
        g->horizontalHeader()->setMinimumSectionSize(a.SezioneMinima);
        g->verticalHeader()->setMinimumSectionSize(a.SezioneMinima);
    }
    // Stops editing by the user only; the program can still write the cells.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (a.Selezione) g->setSelectionMode(*a.Selezione);
    if (a.SelezioneDi) g->setSelectionBehavior(*a.SelezioneDi);
    if (!a.BarraOrizzontale) g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!a.BarraVerticale) g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (a.Cornice) g->setFrameShape(*a.Cornice);
    if (!a.Fuoco) g->setFocusPolicy(Qt::NoFocus);
    if (!a.TabTraCelle) g->setTabKeyNavigation(false);
    if (a.AltezzaRighe > 0) g->verticalHeader()->setDefaultSectionSize(a.AltezzaRighe);
    if (a.LarghezzaColonne > 0) g->horizontalHeader()->setDefaultSectionSize(a.LarghezzaColonne);
}

QTableWidget* NuovaGriglia(QWidget* genitore, const QString& nome, int righe, int colonne, const AspettoGriglia& a) {
    auto* g = new QTableWidget(righe, colonne, genitore);
    g->setObjectName(nome);
    PreparaGriglia(g, a);
    if (a.CelleCentrate)
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < colonne; ++c) {
                auto* it = new QTableWidgetItem();
                it->setTextAlignment(Qt::AlignCenter);
                // The table takes ownership of the item.
                g->setItem(r, c, it);
            }
    return g;
}

QTableView* NuovaVista(QWidget* genitore, const QString& nome, QAbstractItemModel* modello, const AspettoGriglia& a) {
    auto* v = new QTableView(genitore);
    v->setObjectName(nome);
    // The view does not own the model, which must be kept alive by its parent or the caller.
    v->setModel(modello);
    PreparaGriglia(v, a);
    return v;
}

// The editable flag does not open an editor in views made here, since PreparaGriglia removes the
// edit triggers. The invalid index stands for the empty area, where a table of items allows only
// drops.
Qt::ItemFlags ModelloCelle::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
           Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

// The aspect goes first so that its minimum section size already holds when the sizes are set.
// They reach only the rows and columns present at the call.
void PreparaGrigliaFissa(QTableWidget* g, int larghezzaColonna, int altezzaRiga, const AspettoGriglia& a) {
    PreparaGriglia(g, a);
    if (larghezzaColonna > 0)
        for (int c = 0; c < g->columnCount(); ++c) g->setColumnWidth(c, larghezzaColonna);
    if (altezzaRiga > 0)
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, altezzaRiga);
}

// The item belongs to the caller until it is put in a table.
QTableWidgetItem* NuovaCella(const QString& testo, Qt::Alignment allineamento, Qt::ItemFlags flags) {
    auto* c = new QTableWidgetItem(testo);
    c->setFlags(flags);
    c->setTextAlignment(allineamento);
    return c;
}

// An item already there keeps its alignment, colours and flags; only its text changes. The row and
// column must exist, as setItem adds none.
QTableWidgetItem* CellaCentrata(QTableWidget* g, int riga, int colonna, const QString& testo) {
    QTableWidgetItem* it = g->item(riga, colonna);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignCenter);
        g->setItem(riga, colonna, it);
    }
    it->setText(testo);
    return it;
}
