// The archive statistics of the three delay conditions: "Ritardo Somma
// Ambata" (141), "Ritardo Ambi" (142) and "Ritardi Vari" (78).
//
// A past draw is measured by the condition's own rule over the draws of the
// window before it (UltimeUscite of the archive core, the same that fills
// RitardiAmbata and RitardiAmbi): the draws between it and the newest earlier
// one holding the number or the pair, so that the row of value v counts the
// draws that a column with value v would have been.  A number or a pair of
// the draw just before has delay 0: the condition's pair table, which never
// holds 0, gives a pair of its newest draw the count of draws, but a past
// draw is not filed under the line index of the draw before it.  The window
// is the newest FinestraStatistiche draws.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/StatisticheValori.h"

// The delays of every draw's five numbers (in the order of its line) over the
// draws before it.
std::vector<std::array<int32_t, 5>> RitardiAmbataEstrazioni(const std::vector<NumeriEstrazione>& estrazioni);
// The delays of every draw's ten pairs (the pairs of its numbers sorted,
// 1-2 .. 4-5) over the draws before it; 0 for a pair of the draw just before.
std::vector<std::array<int32_t, 10>> RitardiAmbiEstrazioni(const std::vector<NumeriEstrazione>& estrazioni);

// The delay sum of each draw; -1 (counted for no value, keeping its place)
// for a draw that is not five different numbers 1..50.  The first draw, which
// no earlier draw measures, and a draw whose five delays are all 0 (a line
// repeating the one before) are MisuraSoloConteggio: in the delays, in no run.
std::vector<int32_t> MisureRitardoAmbataArchivio(const std::vector<NumeriEstrazione>& estrazioni, int genere);
// The last value of the pair-delay panel: a draw whose delay is beyond it
// moves nothing in the panel.
inline constexpr int32_t MassimoRitardoAmboPannello = 1200;
// The delay of pair `coppia` (1..10) of each draw; -1 for a damaged draw,
// MisuraIgnorata for a delay above MassimoRitardoAmboPannello; the first
// draw is MisuraSoloConteggio, as in the delay sums.  A pair of the draw just
// before is 0, a value of no row: the draw counts for none but keeps its place.
std::vector<int32_t> MisureRitardoAmboArchivio(const std::vector<NumeriEstrazione>& estrazioni, int coppia);

// The panels: values 0..210 ("Distr.Sistema" from DistribuzioneRitardoAmbata)
// and 1..1200 of the chosen pair (DistribuzioneRitardoAmbi), both over the
// window, with the delay labels of the newest draw.
const DescrizioneStatistica& StatisticaRitardoAmbata();
const DescrizioneStatistica& StatisticaRitardoAmbo();

// One row of the "Ritardi Vari" grid: draw i of the window.  Somme are the
// six sums in ten-thousandths in the order of the condition's rows (Usciti,
// Frequenza, Ritardo, Ritardo Max, Ciclo, %Uscita); Usciti, Frequenza,
// Ritardo Max and %Uscita as the numbers stood after draw i, Ritardo and
// Ciclo as they stand at the end of the window.  The newest row therefore
// holds exactly what the condition sums for a column of that draw.
struct RigaRitardiVari {
    std::array<std::string, 8> Testi;  // "Val", "Col.Vincente", "Usciti", ... "%Uscita"
    std::array<int64_t, 6> Somme{};
    int ClasseCiclo = 0;  // 0 black, 1 orange bold, 2 red bold
};
// The headings of the grid.
const std::array<const char*, 8>& IntestazioniRitardiVari();
// The rows of the window's draws (`righe` their archive lines, `estrazioni`
// their numbers; a field that holds no number counts for no number).
std::vector<RigaRitardiVari> RigheRitardiVari(const std::vector<std::string>& righe,
                                              const std::vector<NumeriEstrazione>& estrazioni);
// The rows over the working archive's window; nullopt when it can't be read.
std::optional<std::vector<RigaRitardiVari>> CalcolaStatisticheRitardiVari(const std::filesystem::path& cartella,
                                                                          int32_t concorsiInGioco);
// A sum as the grid shows it: a decimal with a comma and at most two
// decimals, no trailing zeros ("12,5"); a whole sum after one blank.
std::string TestoSommaRitardiVari(int64_t fisso, bool decimale);
