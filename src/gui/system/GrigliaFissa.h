// A grid of fixed cells without headers, selection or editing: the number
// grids, the archive figures and the music list of the forecast window.
#pragma once

#include <QTableWidget>

// Hides the headers, turns off selection, editing and the frame, and gives
// every column and row the sizes given (pixels; 0 leaves them as they are).
void PreparaGrigliaFissa(QTableWidget* g, int larghezzaColonna, int altezzaRiga, bool barre = false);
// Puts a centred item in every cell that has none yet.
QTableWidgetItem* CellaCentrata(QTableWidget* g, int riga, int colonna, const QString& testo);
