// Archive figures of the forecast window: for each number 1..50, and for the
// forecast as a whole (draws counted by how many of their numbers lie in the
// forecast, 0..5), how often it came out, the average gap, the current and
// the longest delay, and the ratio of delay to gap.
#pragma once

#include <array>
#include <cstdint>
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

// Figures of each number 1..50 (index 0 unused) over the draws, oldest first;
// `concorsi` is the draw count of the working archive.  Fields that hold no
// number (0) count for no number.
std::array<FiguraArchivio, 51> FrequenzeNumeri(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi);
// Figures of the hit counts 0..5 of the forecast (numbers with state above 0).
std::array<FiguraArchivio, 6> StatistichePronostico(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                                    const std::array<int32_t, 51>& statoNumeri);

// Figures of each value 0..quanti-1 over a sequence of draws holding one
// value each, oldest first (a value outside 0..quanti-1 counts for none but
// keeps its draw's place); the draw count is the sequence's length.
std::vector<FiguraArchivio> FigureValori(const std::vector<int32_t>& valori, size_t quanti);
// Completes a figure whose Usciti and Ritardo (the draws after the last one
// with the key) are counted: a key never out gets Ritardo = `concorsi`; then
// Frequenza = concorsi / Usciti and Ciclo = Ritardo / Frequenza (a Frequenza
// that rounds to 0 counts as 1), both to four decimals, 0 when never out.
void CompletaFigura(FiguraArchivio& f, int32_t concorsi);

// Colour class of a Ciclo: 2 (red, bold) from 2 up, 1 (orange, bold) from 1
// up to 2, 0 (black) below 1.
int ClasseCiclo(double ciclo);
// "###0.00" with `separatore`, then cut to its first `larghezza` characters.
std::string TestoCiclo(double ciclo, char separatore, size_t larghezza = 4);
