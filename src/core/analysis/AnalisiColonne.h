// Analyses of a set of columns against the outcomes of a forecast: the win
// chart (the best points the columns score on every five-number draw of the
// forecast), the distribution of the numbers, the points of the columns
// against a winning column, and the wins the columns guarantee when k
// forecast numbers are drawn.
//
// The columns are read once into the counts of their 1..5-number subsets
// (SottoinsiemiColonne), so that an outcome costs at most 31 look-ups instead
// of a scan of every column; the answers are exactly those of the scan.
// The column viewer and the analysis charts of the current system use them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/app/Avanzamento.h"

using Colonna5 = std::array<uint8_t, 5>;

// How many columns hold each subset of 1..5 numbers (duplicated columns
// counted as often as they occur), indexed by the subset's rank
// (IndiceSottoinsiemi::Rango).
class SottoinsiemiColonne {
public:
    SottoinsiemiColonne();
    explicit SottoinsiemiColonne(std::span<const Colonna5> colonne) : SottoinsiemiColonne() { Aggiungi(colonne); }
    // Columns of five ascending numbers 1..50.
    void Aggiungi(std::span<const Colonna5> colonne);
    void Aggiungi(const uint8_t* colonna);
    // Columns holding the numbers at the positions of the 5-bit `scelta` of
    // `numeri` (ascending at those positions).
    int32_t Conta(const uint8_t* numeri, unsigned scelta) const;

private:
    std::array<std::vector<int32_t>, 6> conteggi_;
};

// The numbers of a forecast with a state of 1 or more (in play or fixed), ascending.
std::vector<int> NumeriInGiocoDi(const std::array<int32_t, 51>& stati);

// The numbers present in every column (1..50 with a count equal to the
// number of columns), ascending; none for an empty set.
std::vector<int> NumeriComuni(const std::array<int32_t, 51>& conteggi, int64_t colonne);
// How many columns hold each number 1..50.
std::array<int32_t, 51> DistribuzioneNumeri(std::span<const Colonna5> colonne);

// Steps of work between two progress reports of the analyses.
inline constexpr int64_t PassoAnalisi = 4096;

// --- Win chart ---
struct GraficoVincite {
    std::array<int64_t, 6> PerPunti{};  // outcomes whose best points is 0..5
    int64_t Esaminati = 0;              // outcomes examined so far
    int64_t Previsti = 0;               // outcomes the run will examine
};
// Every five-number outcome of the numbers in play that holds every number
// of `fissi`: the largest s for which one of its s-subsets is held by a
// column.  `r` is current at each progress report.  With five or more fixed
// numbers nothing is examined.  False when the callback stopped the run.
bool CalcolaGraficoVincite(const SottoinsiemiColonne& indice, const std::vector<int>& inGioco,
                           const std::vector<int>& fissi, GraficoVincite& r, const Avanzamento& avanzamento = {});
// A share as the win chart's labels write it: "000,00" (three integer
// digits at least, the Italian decimal comma).
std::string PercentualeGrafico(int64_t parte, int64_t totale);

// --- Points against a winning column ---
// Columns per points 0..5 against the numbers marked exactly 1 in `vincenti`.
// `r` is current at each progress report; false when stopped.
bool PuntiColonne(std::span<const Colonna5> colonne, const std::array<int32_t, 51>& vincenti,
                  std::array<int64_t, 6>& r, const Avanzamento& avanzamento = {});

// The columns holding exactly h of the k ascending numbers `numeri`
// (h = 1..k): A_j = sum of the counts of the j-subsets, W(h) = sum over
// j >= h of (-1)^(j-h) C(j,h) A_j.
std::array<int64_t, 6> ColonnePerPunti(const SottoinsiemiColonne& indice, const uint8_t* numeri, int k);

// --- Guaranteed wins ---
// One group of outcomes: those whose best category is `Migliore` (2..k; 0 for
// no win) with `Classe` columns reaching it (1..4; 5 = five or more).  Min and
// Max of W(j), j = 2..Migliore, over the group's outcomes.
struct GruppoVincite {
    int Migliore = 0;
    int Classe = 0;
    int64_t Esiti = 0;
    std::array<int32_t, 6> Min{};
    std::array<int32_t, 6> Max{};
};
struct VinciteGarantite {
    int K = 0;
    int64_t Esiti = 0;                   // outcomes that passed the fixed-number filter
    std::vector<GruppoVincite> Gruppi;   // non-empty groups, best case first, no win last
};
// Every k-combination of the numbers in play that holds the first min(c, k)
// numbers of `comuni`: W(h), the columns scoring exactly h points, for
// h = 2..k, from the subset counts (A_j = sum of the counts of the
// j-subsets, W(h) = sum_{j>=h} (-1)^(j-h) C(j,h) A_j), grouped by best
// category and count.  False when the callback stopped the run.
bool CalcolaVinciteGarantite(const SottoinsiemiColonne& indice, const std::vector<int>& inGioco,
                             const std::vector<int>& comuni, int k, VinciteGarantite& r,
                             const Avanzamento& avanzamento = {});
// The rows of the table for one k: columns "Numeri", (separator), "Cinque",
// "Quattro", "Tre", "Due", "Per%"; a range "least-greatest" or one number;
// the share as "00,000".
std::vector<std::array<std::string, 7>> RigheVinciteGarantite(const VinciteGarantite& v);
