#include "gui/system/GrigliaFissa.h"

#include <QHeaderView>

void PreparaGrigliaFissa(QTableWidget* g, int larghezzaColonna, int altezzaRiga, bool barre) {
    g->horizontalHeader()->hide();
    g->horizontalHeader()->setMinimumSectionSize(8);
    g->verticalHeader()->hide();
    g->verticalHeader()->setMinimumSectionSize(8);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!barre) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setFrameShape(QFrame::NoFrame);
    }
    if (larghezzaColonna > 0)
        for (int c = 0; c < g->columnCount(); ++c) g->setColumnWidth(c, larghezzaColonna);
    if (altezzaRiga > 0)
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, altezzaRiga);
}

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
