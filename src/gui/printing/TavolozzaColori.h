// The colour palette of the coupon windows (the customer coupon, the pyramid
// coupon, the crossword coupon): a grid of 8 x 5 cells, each showing one
// colour of a PaletteColori as its background, every cell choosable.  The
// window decides what the chosen colour goes to.
#pragma once

#include <QTableWidget>
#include <cstdint>

#include "core/ticketoffice/Immagini.h"

class TavolozzaColori : public QTableWidget {
    Q_OBJECT
public:
    // `larghezza` and `altezza`: a cell's size in pixels.  With
    // `seguiCellaCorrente` a move of the current cell (arrow keys) chooses
    // too, not only a click.
    TavolozzaColori(const PaletteColori& colori, int larghezza, int altezza, bool seguiCellaCorrente,
                    QWidget* genitore);

    int32_t Colore(int riga, int colonna) const;

signals:
    // A cell chosen, with its colour (0x00BBGGRR).
    void Scelto(int riga, int colonna, int32_t colore);

private:
    void Scegli(int riga, int colonna);

    const PaletteColori& colori_;
};
