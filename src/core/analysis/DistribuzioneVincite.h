// The analysis charts of the developed system: the win chart's bars, the
// distribution of wins when k = 1..5 of the drawn numbers are forecast
// numbers, and the distribution of the numbers over every final column
// (the store and the overflow file).  All of them read the columns once into
// SottoinsiemiColonne (AnalisiColonne.h): a combination is then a handful of
// look-ups, never a scan of the store.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/analysis/AnalisiColonne.h"
#include "core/analysis/RisultatiAnalisi.h"

struct SistemaCorrente;

// C(n, k) for n = 0..50 (k = 1..4: 0 below k); k = 5 gives the integral
// sizes (1 for n = 0..5).  Any other k gives the k = 5 table.
std::array<int32_t, 51> TabellaCombinazioni(int k);
// The five-number columns of n numbers that hold i given numbers, i = 1..4:
// 1 for n = 0..5, C(n - i, 5 - i) above.
std::array<int32_t, 51> TabellaConFisse(int i);

// The forecast numbers (state 1 or 2) and its capogiochi (state 2), ascending.
std::vector<int> NumeriPronostico(const SistemaCorrente& s);
std::vector<int> CapogiochiPronostico(const SistemaCorrente& s);
// The subset counts of the columns in memory (rows 1..NumColonneInMemoria).
SottoinsiemiColonne IndiceColonneInMemoria(const SistemaCorrente& s);

// --- Win chart ---
// A bar for a share of p percent: 0.69 mm a percent, standing on the base
// line 72.5 mm below the top of the chart.
inline constexpr double BaseGrafico = 72.5;
inline constexpr double MmPerCento = 0.69;
// The bars of a chart whose outcomes were all examined, with their labels
// ("100,0000": three integer digits at least, four decimals).
std::array<BarraGraficoVincite, 6> BarreGrafico(const GraficoVincite& g, int64_t denominatore);
std::string PercentualeBarra(int64_t parte, int64_t totale);

// --- Distribution of wins, k of 5 ---
// One class of combinations: best score `Migliore` (1..k) reached by
// `Classe` columns (1..4; 5 = five or more); least and greatest number of
// columns scoring h points, h = Migliore..1, over its combinations (Min -1
// while unset, so that a range shows its true minimum however large).
struct ClasseDistribuzione {
    int Migliore = 0;
    int Classe = 0;
    int64_t Combinazioni = 0;
    std::array<int32_t, 6> Min{-1, -1, -1, -1, -1, -1};
    std::array<int32_t, 6> Max{};
};
struct DistribuzioneKSu5 {
    int K = 0;
    int64_t Esaminate = 0;                  // combinations that passed the capogiochi filter
    int64_t SenzaVincita = 0;               // of them, those no column touches
    std::vector<ClasseDistribuzione> Classi;  // 5 k classes: b = k..1, each 5+, 4, 3, 2, 1
};
// Every k-combination of the forecast numbers that holds the first
// min(f, k, 4) capogiochi: the columns with exactly h of its numbers
// (h = 1..k, by inclusion-exclusion over the subset counts), classified.
// Progress: the combinations examined of those expected, every PassoAnalisi.
// False when the callback stopped the run (nothing of it is to be shown).
bool CalcolaDistribuzioneKSu5(const SottoinsiemiColonne& indice, const std::vector<int>& inGioco,
                              const std::vector<int>& capogiochi, int k, DistribuzioneKSu5& r,
                              const Avanzamento& avanzamento = {});
// The section of the grid for one k: a separator (k >= 2), a row per
// non-empty class, the no-win row when some combination wins nothing, and
// the closing "Di Fare.." row.  Without combinations the closing row has
// its caption alone.
std::vector<RigaDistribuzione> SezioneDistribuzione(const DistribuzioneKSu5& d);
// The grid's headings.
const std::array<std::string, 7>& IntestazioneDistribuzione();
// "Uno" .. "Cinque".
std::string ParolaNumero(int k);
// The share of a count as the distribution writes it: "05,263", "100,000".
std::string PercentualeDistribuzione(int64_t parte, int64_t totale);

// --- Distribution of the numbers ---
enum class EsitoConteggio { Completo, Interrotto, Errore };
// How many final columns hold each number: rows 1..NumColonneInMemoria of
// the store, then the first NumColonneFinali - NumColonneInMemoria lines of
// the overflow file.  A missing or short overflow file, or a line that is
// not a column, is an error (the counts are then not to be kept).
// Progress: columns counted of NumColonneFinali.
// `cartella` is the program folder, which holds the overflow file.
EsitoConteggio ContaNumeriColonne(const SistemaCorrente& s, const std::filesystem::path& cartella,
                                  std::array<int32_t, 51>& conteggi, const Avanzamento& avanzamento = {});
// The bar of a count: 0.69 mm a percent of the final columns.
double AltezzaBarraNumero(int64_t conteggio, int64_t colonneFinali);

// --- Exports of the distribution of wins ---
class DideVazer;
// The grid's texts, the headings first; with `tratteggia` a separator row
// reads "--------" in each of its seven cells (the sheet).
std::vector<std::vector<std::string>> TestiDistribuzione(const std::vector<RigaDistribuzione>& righe, bool tratteggia);
// The text file: the version line, the title, then every row (headings
// included) as seven 15-character fields, a separator as 111 "-"; CR LF.
std::string TestoDistribuzioneVincite(const std::vector<RigaDistribuzione>& righe);
// The printed report on one A4 portrait page (the caller ends it with EndDoc).
void RegistraStampaDistribuzione(DideVazer& m, const std::string& nomeSistema, const std::string& data,
                                 const std::vector<RigaDistribuzione>& righe);
