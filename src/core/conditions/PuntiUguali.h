// The equal-points limits of the filter columns as the window "Somma punti
// uguali:" edits them: for each value k = 0..5 the fewest and most filter
// columns that may give a column exactly k points (k consecutive).  Outside
// the window a maximum without limit is UgualiSenzaLimite (11111); inside it
// is held, shown and typed as 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/app/Avvisi.h"
#include "core/misure/TabelleCondizioni.h"

// The four arrays by index: 0 PuntiUgualiMin, 1 PuntiUgualiMax,
// 2 ConsecutiviUgualiMin, 3 ConsecutiviUgualiMax.
enum LimiteUguali : int { PuntiMin = 0, PuntiMax = 1, ConsecutiviMin = 2, ConsecutiviMax = 3 };
std::array<int32_t, 6>& ArrayUguali(TabelleCondizioni& t, int quale);
const std::array<int32_t, 6>& ArrayUguali(const TabelleCondizioni& t, int quale);

// The four arrays together (the window's copy at opening).
using LimitiUgualiCopia = std::array<std::array<int32_t, 6>, 4>;
LimitiUgualiCopia LeggiUguali(const TabelleCondizioni& t);
void ScriviUguali(TabelleCondizioni& t, const LimitiUgualiCopia& c);

// 11111 -> 0 (the window's form) and 0 -> 11111 (the development's form) on the maxima.
void MassimiUgualiPerFinestra(TabelleCondizioni& t);
void MassimiUgualiPerSviluppo(TabelleCondizioni& t);

// The value typed in a box: digits only (anything else reads as nothing),
// leading zeros dropped ("007" is 7), an empty box 0, and at most 10,000:
// there are never more filter columns than that.
constexpr int32_t MaxLimiteUguali = 10000;
int32_t LimiteUgualiDigitato(std::string_view testo);
// The value typed in box k of array `quale` becomes the limit; whether it is
// the limit it was (while a run holds the development's form, an untouched
// "no limit" of a maximum reads 11111, and 0 in the box is the same limit).
bool LimiteUgualiScritto(TabelleCondizioni& t, int quale, int k, int32_t valore);
// Every limit of array `quale` to 0.
inline void AzzeraUguali(TabelleCondizioni& t, int quale) { ArrayUguali(t, quale).fill(0); }

// PuntiAmmessi (lato 0) and ConsecutiviAmmessi (lato 1): for each value k,
// the filter columns 1..NumColonneFiltro whose state of k is not excluded.
std::array<int32_t, 6> ColonneAmmesse(const TabelleCondizioni& t, int lato);

// VerificaPuntiUguali over the limits in the window's form: the "Punti" rows
// first, then the "Consecutivi" rows; a row is refused when its Minimo is
// above its count of admitting columns or above its Massimo (a Massimo of 0,
// no limit, admits only a Minimo of 0).  The first refused row, or nullopt.
struct RigaUguali {
    int Lato = 0;    // 0 points, 1 consecutive
    int Valore = 0;  // k
};
std::optional<RigaUguali> VerificaPuntiUguali(const TabelleCondizioni& t, const std::array<int32_t, 6>& puntiAmmessi,
                                              const std::array<int32_t, 6>& consecutiviAmmessi);
// "Errore:": the minimum above the count or the maximum.
Messaggio MessaggioMinimoUguali();
