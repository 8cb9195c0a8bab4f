// The background picture of the main window: the picture named in
// nebu/foto.txt tiled over a canvas of the screen's size.  The first build
// shows the about box as a waiting notice.
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

class QImage;
class Quintastella;

// Where the tiles go: x = 0, w, 2w... while x <= W, and for each x the same
// down the canvas (the last tiles are clipped by the canvas).
QList<QPoint> PosizioniTessere(QSize tessera, QSize tela);
// The canvas with the tiles drawn on it.
QImage TelaPiastrellata(const QImage& tessera, QSize tela);

class APartenza {
public:
    explicit APartenza(Quintastella& principale) : principale_(principale) {}
    // Builds or rebuilds the background from nebu/foto.txt; an empty or
    // missing path leaves the window as it is.
    void TileMDI();

private:
    void Costruisci(const QString& percorso);
    Quintastella& principale_;
    bool caricata_ = false;
};
