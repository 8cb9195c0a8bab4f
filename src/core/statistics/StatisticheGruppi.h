// The statistics of groups over the working archive: the pairs and triples of
// the main numbers (StatAmbi, StataaTerni), the EuroNumeri one by one
// (StatAnalisi5) and in pairs (StatAmbiEurNum), and the spy numbers
// (NumeriSpia).  Each group's five measures come from MisureGruppo; every
// table is counted from the groups each draw holds, so it costs the draws and
// the rows, never rows times draws.  A field that holds no number (no
// EuroNumero) belongs to no group and keeps its draw's place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/statistics/StatisticheNumeri.h"

// The label of a group: two-digit numbers joined by "," ("07,23").
std::string EtichettaGruppo(std::initializer_list<int> numeri);

// --- Pairs and triples of the main numbers, and pairs of EuroNumeri ---
// `segno` 0 lists every group in ascending order ("01,02" .. "49,50"); a
// number lists the groups that hold it, that number first in the label
// ("07,01" .. "07,50").  Rows: label, " Usciti", Frequenza, " Ritardo",
// " Rit.Max", Ciclo (with its colour class), `separatore` before decimals.
std::vector<RigaGriglia> CalcolaStatisticheAmbi(const EstrazioniStatistiche& e, int segno, char separatore);
std::vector<RigaGriglia> CalcolaStatisticheTerni(const EstrazioniStatistiche& e, int segno, char separatore);
std::vector<RigaGriglia> CalcolaStatisticheAmbiEuroNumeri(const EstrazioniStatistiche& e, int segno, char separatore);
std::vector<std::string> IntestazioneAmbi();   // "Ambi", "Usciti", ... "Ciclo"
std::vector<std::string> IntestazioneTerni();  // "Terni", ...

// --- The twelve EuroNumeri ---
// Row n-1 for EuroNumero n: " n", " Usciti", Frequenza, " Ritardo", " Rit.Max", Ciclo.
std::vector<RigaGriglia> CalcolaStatisticheEuroNumeri(const EstrazioniStatistiche& e, char separatore);
std::vector<std::string> IntestazioneEuroNumeri();  // "Val", "Usciti", ... "Ciclo"

// --- Spy numbers ---
// For each spy s = 1..50: its appearances in the draws 1..D-c (c the ticked
// offsets) and the ten numbers drawn most (or least) often in the draws that
// many places after them.  Ties go to the lower number; "Più Frequenti"
// fills the places without a count above 0 with 0, "Meno Frequenti" takes
// every number once.
struct RigaSpia {
    int32_t Uscite = 0;
    std::array<int32_t, 10> Numeri{};
    std::array<int32_t, 10> Conteggi{};
};
struct EsitoSpie {
    int32_t Giocati = 0;  // D - min(c, D): "Concorsi in Gioco:"
    std::array<RigaSpia, 51> Spie{};  // index 1..50
};
EsitoSpie CalcolaNumeriSpia(const std::vector<std::array<uint8_t, 5>>& estrazioni, const std::array<bool, 5>& dopo,
                            bool piuFrequenti);
// The draws of the working archive as the spy window reads them: every line
// (the working archive is the user's selection, so none is left out), the
// numbers at columns 1, 4, .. 13 of the trimmed line, or at 4, 7, .. 16 when
// the first of these holds no number; the first and the last date.
struct EstrazioniSpia {
    std::vector<std::array<uint8_t, 5>> Numeri;
    std::string PrimaData, UltimaData;
    bool Letto = false;
};
EstrazioniSpia EstrazioniSpiaDaRighe(const std::vector<std::string>& righe);
