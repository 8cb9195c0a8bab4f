// The copies of statistics numbers into the current system: the late
// numbers into the forecast or the last filter column, and a slice of the
// rows of a table of the 50 numbers into the forecast.  A copy into the
// forecast drops the developed result (PronosticoRiscritto).
// They reach the print flags and the resets as well as the system, so they
// stand with the program state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Programma;
struct SistemaCorrente;
struct TabelleCondizioni;

// Every number 1..50 in play when `numeri` holds it, out otherwise (a fixed
// number included); then PronosticoSostituito.
void CopiaRitardatariNelPronostico(Programma& p, const std::vector<int32_t>& numeri);
// The numbers 1..50 of `numeri` marked in the last filter column (column 1,
// made, when there is none) beside its earlier ones; the filter columns come
// into force.  No count changes but 0 becoming 1.
void CopiaRitardatariInColonnaFiltro(SistemaCorrente& s, TabelleCondizioni& t, const std::vector<int32_t>& numeri);

// The rows da..a (1-based, in the order shown) of a table whose column 0
// holds the numbers: each text that reads as a whole number 1..50 puts it in
// play; without `aggiungi` every other number goes out first.  A fixed
// number in the slice becomes a plain number in play.  Then
// PronosticoSostituito.
void EsportaRigheSulPronostico(Programma& p, const std::vector<std::string>& colonna0, int da, int a, bool aggiungi);

// What follows a copy into the forecast: the forecast replaced ("1x"), the
// re-working ended, then PronosticoRiscritto.
void PronosticoSostituito(Programma& p);
