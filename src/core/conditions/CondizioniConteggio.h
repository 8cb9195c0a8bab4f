// The count conditions of "Condizioni uno:", "Pari e dispari:" and "Sequele
// pari dispari": their rows and ids, their statistics panels (the measure of
// a draw always comes from Misure.h, the one the engine filters with), the
// per-year table under the panels, and the compaction of the parity patterns
// and sequences.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/misure/Misure.h"
#include "core/conditions/StatisticheValori.h"

// ---- "Condizioni uno:" ---------------------------------------------------------

inline constexpr int NumRigheConteggio = 28;
// Row r = 1..28: the condition id (1..22, 45, 48, 49, 50, 63, 64).
int IdRigaConteggio(int riga);
// Row r = 1..28: the caption of the row ("Pari" .. "Consecutivi Max").
const char* DidascaliaRigaConteggio(int riga);
// Condition id -> its row of StatisticheSistema::DistribuzioneValori; -1 when
// the id has no row there.
int RigaDistribuzioneValori(int id);
// The forecast ranks (1, 2, 3 .. over the numbers in play, ascending; 0 for a
// number out of play) the neighbours-in-the-forecast measures read.
std::array<int32_t, 51> PosizioniInGioco(const std::array<int32_t, 51>& statoNumeri);
// The measure of row r on a draw (its numbers in any order; sorted here).
int MisuraRigaConteggio(int riga, const NumeriEstrazione& e, const std::array<int32_t, 51>& posizioni);
// The panel of "Condizioni uno:": kind = row 1..28, values 0..5, the system's
// distribution from DistribuzioneValori (digits only).
DescrizioneStatistica StatisticaConteggio(const std::array<int32_t, 51>& statoNumeri);
// The same panel over any count conditions kept on StatiValori: kind k = 1..n
// is `ids`[k - 1], measured by MisuraConteggio (the engine's measure), its
// "Distr.Sistema" at the id's row of DistribuzioneValori.
DescrizioneStatistica StatisticaConteggioIds(std::vector<int> ids, const std::array<int32_t, 51>& statoNumeri);

// ---- Parity patterns and sequences ---------------------------------------------

// The panels of "Pari e dispari:" and "Sequele pari dispari": kind = 1..11,
// the measure of the given working patterns (row k: [0] length for sequences,
// [1..5] the cells), the distribution from DistribuzionePariDispari /
// DistribuzioneSequele.
DescrizioneStatistica StatisticaPariDispari(const std::array<std::array<uint8_t, 6>, 12>& schemi);
DescrizioneStatistica StatisticaSequele(const std::array<std::array<uint8_t, 6>, 12>& schemi);

// The length of a sequence: its cells 1..5 holding 0, 1 or 2.
int LunghezzaSequela(const std::array<uint8_t, 6>& schema);
// Marks of a pattern ("D", "P", " - ") and of a sequence ("D", "P", " * ", " - "), not trimmed.
std::string SegniSchema(const std::array<uint8_t, 6>& schema);
std::string SegniSequela(const std::array<uint8_t, 6>& schema);

// The working copy of the eleven patterns (or sequences) of an editor,
// index 1..11 (0 unused).
struct SchemiInCorso {
    std::array<std::array<uint8_t, 6>, 12> Schemi{};
    std::array<std::array<uint8_t, 6>, 12> Stati{};
    std::array<std::array<int32_t, 6>, 12> Livelli{};
    std::array<uint8_t, 12> Attive{};
};

// Live patterns first, then the patterns with set cells and no admitted count,
// then the empty ones, each group in its former order; a pattern with an
// admitted count and no set cell loses its counts.  `sequele` picks the cells
// that count as set (sequences: 0, 1, 2; patterns: 0, 1).  At "OK"
// (`allaConferma`) a moved flag leaves its source; during a live recount it is
// copied.  Returns where each former pattern went (0 when it was emptied or
// held nothing), for the links and point panels that name it.
std::array<int, 12> CompattaSchemi(SchemiInCorso& s, bool sequele, bool allaConferma);

// The first id before the patterns (51..61 = 50 + k) and the sequences (23..33 = 22 + k).
inline constexpr int PrimoIdPariDispari = 50;
inline constexpr int PrimoIdSequele = 22;

struct TabelleCondizioni;
// The eleven patterns (or sequences) of `t` with their counts, levels and the
// editor's in-force flags `attive` (11 values, pattern k at k - 1), compacted
// by CompattaSchemi and written back; the links and point panels follow the
// renumbering.  A sequence's length (element 0) is written too.
std::array<int, 12> CompattaSchemiTabelle(TabelleCondizioni& t, std::span<uint8_t> attive, bool sequele,
                                          bool allaConferma);
// Writes the length (element 0) of every sequence: its cells 1..5 below 3.
void ScriviLunghezzeSequele(TabelleCondizioni& t);
// The pattern (or sequence) of the editor's row `riga` (0..10, kept within).
std::array<uint8_t, 6>& SchemaTabelle(TabelleCondizioni& t, bool sequele, int riga);
// The row's pattern emptied: every cell "either" (a sequence's 3, a pattern's 2).
void SvuotaSchemaTabelle(TabelleCondizioni& t, bool sequele, int riga);

// ---- Per-year table --------------------------------------------------------------

// Column 0 the year (or "Media"), columns 1..`valori` the draws of that year
// with measure 0..`valori` - 1 (digits only; up to 11 values, the cells past
// them empty); the last row "Media" holds the mean per year row, in the
// decimal form cut to `larghezzaMedia` characters (padded with blanks when
// `riempi`).  A year starts a row whenever it differs from the draw before.
// A draw whose year is blank counts in no year row and stops nothing.
inline constexpr int MaxValoriAnnuali = 11;
using RigaAnnuale = std::array<std::string, MaxValoriAnnuali + 1>;
std::vector<RigaAnnuale> TabellaAnnuale(std::span<const int32_t> misure, std::span<const std::string> anni,
                                        size_t larghezzaMedia, bool riempi, int valori = 6);
// Sorts the rows by a column (numbers compared as numbers, the decimal comma
// read), descending or ascending; "Media" stays last.
void OrdinaTabellaAnnuale(std::vector<RigaAnnuale>& righe, int colonna, bool discendente);
// The years (columns 25-28) of the first `max` lines of an archive file.
bool LeggiAnniArchivio(const std::filesystem::path& file, std::vector<std::string>& anni, size_t max);
// The numbers (as LeggiNumeriArchivio reads them) and the years of the first
// `max` lines in one reading.
bool LeggiEstrazioniEAnni(const std::filesystem::path& file, std::vector<NumeriEstrazione>* estrazioni,
                          std::vector<std::string>& anni, size_t max);
