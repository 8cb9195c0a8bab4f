// Archive figures of the forecast window: for each number 1..50, and for the
// forecast as a whole (draws counted by how many of their numbers lie in the
// forecast, 0..5), how often it came out, the average gap, the current and
// the longest delay, and the ratio of delay to gap.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FiguraArchivio {
    int64_t Usciti = 0;
    double Frequenza = 0;  // draws / Usciti, four decimals; 0 when never out
    int32_t Ritardo = 0;   // draws after the last one with the key; all draws when never out
    int32_t RitMax = 0;    // longest closed run of draws without the key
    double Ciclo = 0;      // Ritardo / Frequenza, four decimals; 0 when never out
};

using NumeriEstrazione = std::array<uint8_t, 5>;

// A draw's numbers in ascending order, as the measures read a column.
inline NumeriEstrazione EstrazioneOrdinata(NumeriEstrazione e) {
    std::sort(e.begin(), e.end());
    return e;
}

// Figures of each number 1..50 (index 0 unused) over the draws, oldest first;
// `concorsi` is the draw count of the working archive.  Fields that hold no
// number (0) count for no number.
std::array<FiguraArchivio, 51> FrequenzeNumeri(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi);
// Figures of the hit counts 0..5 of the forecast (numbers with state above 0).
std::array<FiguraArchivio, 6> StatistichePronostico(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                                    const std::array<int32_t, 51>& statoNumeri);

// The one archive-statistics pass over a measure per draw: draw i (oldest
// first) has the value misure[i]; the result holds the figures of the values
// minimo..massimo (index v - minimo).  A value outside them (a damaged line)
// counts for none but keeps its draw's place.  `concorsi` is the draw count
// the delays are counted down from (ConcorsiInGioco; when the sequence is
// shorter every delay is larger by the missing draws).
// Two measures mark draws that are no value: MisuraSoloConteggio keeps its
// place in the delays' count but ages no run (a draw that cannot be measured
// yet); MisuraIgnorata moves nothing, as if the draw were not there (nor in
// the delays: a value's Ritardo is the counted draws after its last exit).
std::vector<FiguraArchivio> FigureMisura(std::span<const int32_t> misure, int32_t concorsi, int32_t minimo,
                                         int32_t massimo);
inline constexpr int32_t MisuraSoloConteggio = -2000000001;
inline constexpr int32_t MisuraIgnorata = -2000000002;
// Figures of each value 0..quanti-1 over a sequence of draws holding one
// value each, oldest first; the draw count is the sequence's length.
std::vector<FiguraArchivio> FigureValori(const std::vector<int32_t>& valori, size_t quanti);
// Completes a figure whose Usciti and Ritardo (the draws after the last one
// with the key) are counted: a key never out gets Ritardo = `concorsi`; then
// Frequenza = concorsi / Usciti and Ciclo = Ritardo / Frequenza (a Frequenza
// that rounds to 0 counts as 1), both to four decimals, 0 when never out.
void CompletaFigura(FiguraArchivio& f, int32_t concorsi);

// Colour class of a Ciclo: 2 (red, bold) from 2 up, 1 (orange, bold) from 1
// up to 2, 0 (black) below 1.
int ClasseCiclo(double ciclo);
// The decimal form of the statistics grids: "###0.00" with `separatore`, the
// value (held to four decimals) rounded to two, a half away from zero.
std::string TestoDecimale2(double valore, char separatore);
// The short decimal form: the decimal form cut to its first `larghezza` characters.
std::string TestoCiclo(double ciclo, char separatore, size_t larghezza = 4);
