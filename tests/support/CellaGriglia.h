// A grid's cells read through its model: the same for a grid of items and for
// a view over a model of the window's own, so a test does not depend on which
// of the two the window makes.
#pragma once

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QString>

inline QString TestoCella(const QAbstractItemView* g, int riga, int colonna) {
    return g->model()->index(riga, colonna).data().toString();
}

// The cell's background colour (black, the colour of no brush, when it has none).
inline QColor SfondoCella(const QAbstractItemView* g, int riga, int colonna) {
    return qvariant_cast<QBrush>(g->model()->index(riga, colonna).data(Qt::BackgroundRole)).color();
}

inline int RigheGriglia(const QAbstractItemView* g) { return g->model()->rowCount(); }
