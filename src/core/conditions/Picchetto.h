// The ten weight tables ("picchetto") of the weighted-sum condition: their
// file picchetto/picchetto.txt, the value texts the windows show and type
// (hundredths in memory, a decimal comma on screen), the in-grid editor's
// commit, the compaction of the empty tables and the generation of a table
// from a statistic of the working archive.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/misure/TabelleCondizioni.h"
#include "core/system/FigureArchivio.h"

// ValoriPicchetti[table 1..10][number 1..50], in hundredths (12,5 is 1250).
using TabellePicchetti = std::array<std::array<int32_t, 51>, 11>;

inline constexpr const char* FilePicchetti = "picchetto/picchetto.txt";

// The decimal text of the grids: blanks trimmed, leading zeros dropped, at
// most two decimals kept after the first "," or "." (written as a comma,
// nothing rounded), "0" in front of a leading comma; "0" for an empty text.
// "007" -> "7", "12,345" -> "12,34", "3.14159" -> "3,14", "," -> "0,".
std::string NormalizzaDecimale(const std::string& testo);

// The value text of a weight or bound in hundredths: 1250 -> "12,5", 48 ->
// "0,48", 0 -> "0".
std::string TestoCentesimi(int64_t centesimi);

// Hundredths read from a text, held within the 32-bit range of the tables
// that keep them (weights and range bounds): a larger value stays at the bound.
int32_t CentesimiNeiLimiti(int64_t centesimi);

// The hundredths of a cell's text (comma or point as the decimal separator,
// decimals beyond the second dropped, so "0,29" gives 29); nullopt when the
// text does not read as a number.  An empty text reads as 0.
std::optional<int64_t> CentesimiDaTesto(const std::string& testo);

// The in-grid editor's commit of the box's text: normalised, an integer part
// above 10000 turned into "9999", a value of 0 into "0".  nullopt when the
// text does not read as a number (nothing is committed then).
std::optional<std::string> TestoCommitCella(const std::string& testo);

// Reading picchetto.txt into the tables: ten values at a time, table 1
// numbers 1..10 first, whatever the line breaks.  A missing file reads
// nothing; a short file fills what it holds; at a damaged item the reading
// stops, the values read before it stay and `Errore` says where.
struct EsitoLetturaPicchetti {
    int Valori = 0;             // values read
    bool FileMancante = false;  // no file: nothing read
    std::string Errore;         // empty, or the Italian reason of the stop
};
EsitoLetturaPicchetti LeggiPicchetti(const std::filesystem::path& file, TabellePicchetti& valori);

// The bytes of picchetto.txt: 50 lines of ten values, " 1200  0  350 ...".
std::string TestoPicchetti(const TabellePicchetti& valori);
// Writes the file whole (written aside, then renamed); throws ErroreScrittura.
void SalvaPicchetti(const std::filesystem::path& file, const TabellePicchetti& valori);

// A table is empty when none of its values is above 0.
bool PicchettoVuoto(const TabellePicchetti& valori, int tabella);

// Moves the empty tables behind the others, keeping the order of both.
// Returns the new number of every former table (index 0 maps to 0).
std::array<uint8_t, 11> CompattaPicchetti(TabellePicchetti& valori);
// The rows that name a table follow it to its new number.
void RinumeraPicchetti(std::span<uint8_t> picchettoRiga, const std::array<uint8_t, 11>& mappa);

// The statistics a table can be generated from (OptGenerazione 0..4).
enum StatisticaPicchetto : int {
    StatUsciti = 0,
    StatFrequenza = 1,
    StatRitardo = 2,
    StatRitardoMassimo = 3,
    StatCiclo = 4,
};

// The texts of the cells of numbers 1..50 (index 0 unused) for statistic
// `statistica` over the first `concorsi` draws of the working archive (oldest
// first): the integers of "Usciti", "Ritardo", "Ritardo Massimo"; "Frequenza"
// and "Ciclo" with up to four decimals cut to two by NormalizzaDecimale.
std::array<std::string, 51> GeneraPicchetto(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                            int statistica);

// ---- The editor's changes of the tables ----------------------------------------------

// The file's values over the ones in the tables; what the reading found.
EsitoLetturaPicchetti PicchettiDalFile(TabelleCondizioni& t, const std::filesystem::path& file);
// The same over empty tables: none where the file holds none.
EsitoLetturaPicchetti PicchettiAllApertura(TabelleCondizioni& t, const std::filesystem::path& file);
// The value of number n in weight table `tabella` as typed, in hundredths
// (kept within the 32-bit range).
void ValorePicchettoScritto(TabelleCondizioni& t, int tabella, int n, int64_t centesimi);
// Every value of weight table `tabella` to 0.
inline void AzzeraPicchetto(TabelleCondizioni& t, int tabella) { t.ValoriPicchetti[static_cast<size_t>(tabella)].fill(0); }
// Closed without changes: the values read at opening.
inline void RipristinaPicchetti(TabelleCondizioni& t, const TabellePicchetti& letti) { t.ValoriPicchetti = letti; }
// Closed with changes: the tables compacted and the rows' tables renumbered
// to match; the renumbering.
std::array<uint8_t, 11> ConfermaPicchetti(TabelleCondizioni& t);
