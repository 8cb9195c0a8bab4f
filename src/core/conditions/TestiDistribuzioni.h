// The texts of the window "Condizioni sul sistema in corso:": how the counts
// of the developed system's distributions (StatisticheSistema) are written
// into its grids, bars, ruler and labels, and the titles of its views.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Number grid, value k 1..50: "7 = 12", or "7 =  -" for a count of 0.
std::string TestoNumeroGriglia(int k, int64_t conteggio);
// Sum grid, value v: " 5 = 3", or " 5 =  -".
std::string TestoSommaGriglia(int v, int64_t conteggio);
// Count and remainder grids, value v: "0 = 4" (the count with its sign place, 0 too).
std::string TestoConteggioGriglia(int v, int64_t conteggio);
// The count of value 0 under the bars: " 0 =  4".
std::string TestoValoreZero(int64_t conteggio);
// The tip line of bar i: "N° =  3 Quantita =  12".
std::string TestoPuntaBarra(int valore, int64_t conteggio);
// The tool tip of a bar.
std::string TestoSuggerimentoBarra(int64_t conteggio);

// The ruler under the bars: its ticks (203 characters) and its numbers.
std::string TestoRighello();
std::string TestoNumeriRighello();

// The height of a bar in millimetres: the largest count stands 42 mm high.
double AltezzaBarra(int64_t conteggio, int64_t massimo);
// The colour (0xRRGGBB) of bar v 0..50.
uint32_t ColoreBarra(int v);

// The value shown at row r, column c of the sum table at scroll position s
// (0..65), or -1 for a cell with no value at that position (row 25 at 65),
// which the table shows empty.
int ValoreTabellaSomma(int s, int r, int c);
constexpr int MassimoScorrimentoSomma = 65;

// Titles of the views.
std::string TitoloSomma(int tipo);           // 0..3
std::string TitoloCasella(int misura);       // 4..8; empty otherwise
std::string TitoloDistanzaTraNumeri(int misura);  // 15..24; empty otherwise

// The header of a parity pattern (SchemiPariDispari: 0 "D", 1 "P", 2 " - ")
// or sequence (SchemiSequele: 0 "D", 1 "P", 2 " * ", 3 " - "), trimmed.
std::string IntestazioneSchema(const std::array<uint8_t, 6>& schema, bool sequele);
