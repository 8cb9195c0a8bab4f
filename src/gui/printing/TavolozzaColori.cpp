/*
 * Builds a table whose cells are painted from a colour matrix and turns clicks, and optionally
 * current-cell moves, into one signal. Both routes meet in Scegli, which checks the position and
 * looks the colour up again in the matrix.
 */
#include "gui/printing/TavolozzaColori.h"

#include <QHeaderView>

#include "gui/app/GrigliaFissa.h"
#include "gui/printing/Stampanti.h"

// The matrix sets the grid's size and needs at least one row, since colori[0] is read here. It is
// kept by reference, so it must outlive the widget.
TavolozzaColori::TavolozzaColori(const PaletteColori& colori, int larghezza, int altezza, bool seguiCellaCorrente,
                                 QWidget* genitore)
    : QTableWidget(static_cast<int>(colori.size()), static_cast<int>(colori[0].size()), genitore), colori_(colori) {
    setObjectName("MSFlexColore");
    PreparaGriglia(this, {.Intestazioni = false,
                          .IntestazioniRighe = false,
                          .Selezione = QAbstractItemView::NoSelection,
                          .BarraOrizzontale = false,
                          .BarraVerticale = false});
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, larghezza);
    for (int r = 0; r < rowCount(); ++r) {
        setRowHeight(r, altezza);
        for (int c = 0; c < columnCount(); ++c) {
            auto* cella = new QTableWidgetItem;
            cella->setBackground(ColoreQt(Colore(r, c)));
            setItem(r, c, cella);
        }
    }
    // Connected only now: filling the cells chooses nothing.
    connect(this, &QTableWidget::cellClicked, this, &TavolozzaColori::Scegli);
    // A click that also moves the current cell can emit Scelto twice.
    if (seguiCellaCorrente)
        connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) { Scegli(r, c); });
}

int32_t TavolozzaColori::Colore(int riga, int colonna) const {
    return colori_[static_cast<size_t>(riga)][static_cast<size_t>(colonna)];
}

void TavolozzaColori::Scegli(int riga, int colonna) {
    // Qt reports -1, -1 when no cell is current; Colore does not check its indexes.
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= columnCount()) return;
    emit Scelto(riga, colonna, Colore(riga, colonna));
}
