// The combination analysis (StatAnalisi): the draws that hold every chosen
// number, with the gap since the previous such draw (the hit draw counted, so
// a hit right after a hit has gap 1), the details table, the hits per year and
// how many of the listed draws hold each number.  Its gaps are its own: its
// "Ritardo Massimo" is one more than the Rit.Max of the other tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/statistics/StatisticheNumeri.h"

// Labels of the ten details rows.
extern const std::array<const char*, 10> EtichetteDettagli;

struct EsitoAnalisi {
    // "N°" (line number, leading blank), "Concorso" (date), "Colonna" (columns 1-14), "Ritardo" (gap).
    std::vector<std::array<std::string, 4>> Uscite;
    std::array<std::string, 10> Dettagli;
    // Year (four characters of the date) and hits in it, one row per run of
    // equal years in archive order.
    std::vector<std::pair<std::string, int32_t>> Anni;
    // Index n: the listed draws that hold n (index 0 unused).
    std::array<int32_t, 51> Insieme{};
};

// `scelti`: bit n for each chosen number.  With none chosen nothing is read:
// no hit, every count 0, the details empty.
EsitoAnalisi AnalizzaCombinazione(const EstrazioniStatistiche& e, uint64_t scelti, char separatore);
