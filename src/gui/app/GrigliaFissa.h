// The grid kit: every grid the user reads but does not type into, a grid of
// items or a view over a model, is made or prepared here.  What a window's grid
// does its own way (headers, scroll bars, selection, focus, sizes, the cells it
// starts with) is a field of AspettoGriglia that the window sets; what no field
// asks for stays as Qt makes it.
#pragma once

#include <QAbstractTableModel>
#include <QFrame>
#include <QTableWidget>
#include <optional>

struct AspettoGriglia {
    // The column headers and the row headers shown.
    bool Intestazioni = true;
    bool IntestazioniRighe = true;
    // > 0: the smallest column width and row height the headers allow (pixels).
    int SezioneMinima = 0;
    // What a click selects; unset leaves Qt's.
    std::optional<QAbstractItemView::SelectionMode> Selezione = std::nullopt;
    std::optional<QAbstractItemView::SelectionBehavior> SelezioneDi = std::nullopt;
    // False: that scroll bar is never shown.
    bool BarraOrizzontale = true;
    bool BarraVerticale = true;
    // False: the grid never takes the keyboard focus.
    bool Fuoco = true;
    // False: Tab leaves the grid instead of moving between its cells.
    bool TabTraCelle = true;
    // The frame around the grid; unset leaves the style's.
    std::optional<QFrame::Shape> Cornice = std::nullopt;
    // > 0: the height of every row and the width of every column that sets none
    // (pixels), set after SezioneMinima: a size under the style's smallest needs
    // a SezioneMinima as small (or the window sets both, the minimum first).
    int AltezzaRighe = 0;
    int LarghezzaColonne = 0;
    // Every cell starts with an empty centred item (grids the window writes cell by cell).
    bool CelleCentrate = false;
};

// A grid of fixed cells: no headers (sections down to 8 pixels), no selection
// and, `barre` false, neither scroll bars nor frame.
AspettoGriglia AspettoFisso(bool barre = false);

// The cell grids of the condition editors: no headers (sections down to one
// pixel), no selection, no scroll bars, every cell a centred item.
AspettoGriglia AspettoCelle();

// Makes a view read-only and gives it the aspect asked.
void PreparaGriglia(QTableView* g, const AspettoGriglia& a);
// A new read-only grid named `nome` with the aspect asked.
QTableWidget* NuovaGriglia(QWidget* genitore, const QString& nome, int righe, int colonne, const AspettoGriglia& a);
// A new read-only view named `nome` over `modello`, with the aspect asked.
QTableView* NuovaVista(QWidget* genitore, const QString& nome, QAbstractItemModel* modello, const AspettoGriglia& a);

// The base of the read-only models that show a result in a view as a grid of
// items would, cell by cell: every cell, with text or without, has the flags a
// cell of a grid of items has, so the view behaves as that grid.
class ModelloCelle : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
};

// The fixed grids (the number grids, the archive figures, the music list of the
// forecast window): the aspect given, and every column and row the sizes given
// (pixels; 0 leaves them as they are).
void PreparaGrigliaFissa(QTableWidget* g, int larghezzaColonna, int altezzaRiga,
                         const AspettoGriglia& a = AspettoFisso());
// A new cell item of `testo`: read-only cells are enabled and selectable, centred.
QTableWidgetItem* NuovaCella(const QString& testo, Qt::Alignment allineamento = Qt::AlignCenter,
                             Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable);
// Writes a cell, putting a centred item in it when it has none yet.
QTableWidgetItem* CellaCentrata(QTableWidget* g, int riga, int colonna, const QString& testo);
