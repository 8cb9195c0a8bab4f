// The panel "Frequenza Numeri:" (FramFrequenza with its grid MSFrequenza): how
// each number 1..50 behaved over the working archive (Usciti, Frequenza,
// Ritardo, Rit.Max, Ciclo with its colour), sorted by a header click,
// descending first and then alternately.  The forecast window and the
// filter-column editor show it.
#pragma once

#include <QGroupBox>
#include <array>

#include "core/system/FigureArchivio.h"

class QTableWidget;
struct Programma;

// Writes a figure into columns 1..5 of a row: counts with their leading
// blank, decimals with the locale's separator, the Ciclo coloured and bold
// by its class.
void ScriviFiguraArchivio(QTableWidget* g, int riga, const FiguraArchivio& f);
// The grids of archive figures: six centred columns of the widths given, a
// header row of `intestazioni`, rows `altezzaRiga` twips high.
QTableWidget* GrigliaFigureArchivio(QWidget* genitore, const char* nome, int righe, const std::array<int, 6>& larghezze,
                                    int altezzaRiga, const QStringList& intestazioni);

class PannelloFrequenze : public QGroupBox {
    Q_OBJECT
public:
    // `ordinamento`: the per-column sort flags (0: the next click sorts
    // descending), when the window shares them among its grids.
    PannelloFrequenze(Programma& p, QWidget* parent, std::array<uint8_t, 7>* ordinamento = nullptr);

    // Reads the working archive and fills the grid in number order.
    void Calcola();
    QTableWidget* Griglia() const { return griglia_; }
    // The width the grid needs, frame included.
    static int Larghezza();

private:
    void Ordina(int colonna);
    void Riempi();
    Programma& p_;
    QTableWidget* griglia_;
    std::array<FiguraArchivio, 51> frequenze_{};
    std::array<int, 50> ordine_{};
    std::array<uint8_t, 7> propri_{};
    std::array<uint8_t, 7>* discendente_;
};
