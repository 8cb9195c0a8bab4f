// The winning column of the spoglio window: the marks of the numbers
// (Programma::NumeriVincenti), the winning EuroNumeri, the file that keeps the
// marks from one opening of the window to the next, the draws of the master
// archive it can be loaded from and the random winning column.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

struct SistemaCorrente;

// The marks of the numbers (index 1..50) and the winning EuroNumeri (index
// 1..12, 1 for each of at most two).
using MarcheNumeri = std::array<int32_t, 51>;
using EuroVincenti = std::array<int16_t, 13>;

inline constexpr const char* FileColonnaVincente = "nebu/colonnavincente.txt";
inline constexpr int MaxNumeriVincenti = 5;
inline constexpr int MaxEuroVincenti = 2;

// Numbers marked 1 (drawn) and EuroNumeri marked 1.
int ContaVincenti(const MarcheNumeri& m);
int ContaEuroVincenti(const EuroVincenti& e);

// Reads the marks of nebu/colonnavincente.txt, line i the mark of number i.
// Only 0, 1 and 2 are kept (any other value becomes 0) and at most five 1s
// (a further 1 becomes 0).  A missing file changes nothing and says nothing;
// a short file keeps the marks it does not reach.  A line that holds no
// number stops the reading there and returns the message to show.
// `cartella` is the program folder, here and below.
std::optional<Messaggio> LeggiColonnaVincente(const std::filesystem::path& cartella, MarcheNumeri& marche);
// Writes the 50 marks, one a line (" 1 "), replacing the file only by a
// complete new one; false when it could not be written.
bool SalvaColonnaVincente(const std::filesystem::path& cartella, const MarcheNumeri& marche);

// A mark of the number grid: toggled (mouse), set or cleared (keys).  A sixth
// drawn number is refused.  Returns whether the mark changed.
enum class ModoSegno { Commuta = 0, Segna = 1, Cancella = 2 };
bool SegnaNumeroVincente(MarcheNumeri& marche, int numero, ModoSegno modo);
// A click on a EuroNumero: a marked one is cleared, another marked unless two
// are already.  Returns whether the mark changed.
bool CommutaEuroVincente(EuroVincenti& e, int euro);

// The draws of the master archive the window can load: its last 5,000 lines
// (at most 100,000 are read), oldest first, each cut to its first 29
// characters.  False when the archive cannot be read (the list then holds
// what was read).
inline constexpr int MaxDrawSpoglio = 5000;
bool CaricaArchivioSpoglio(const std::filesystem::path& cartella, std::vector<std::string>& righe);
// A draw of the archive as the winning column: its five numbers marked 1
// (a field outside 1..50 marks nothing) and its two EuroNumeri (1..12).
void ColonnaDaArchivio(const std::string& riga, MarcheNumeri& marche, EuroVincenti& euro);
// "Del " and the draw's date (columns 19 to 28).
std::string DataSpoglio(const std::string& riga);
// "Del " and the date of the winning column's own draw: the newest of the
// loaded draws whose five numbers are the five marked 1.  Empty when no
// loaded draw holds them (a column entered by hand or drawn at random, or
// kept from draws the archive no longer holds): no date is named then.
std::string DataColonnaVincente(const std::vector<std::string>& righe, const MarcheNumeri& marche);

// A random winning column: m = the numbers in the forecast, at most five and
// at most `estratti`; with `conFisse` the fixed numbers are marked first and
// count in m; the rest are drawn among the forecast's numbers not yet marked,
// so the column holds only numbers a developed column can hold.  Two
// different EuroNumeri 1..12 are drawn.  Returns how many numbers are marked.
int ColonnaCasuale(const SistemaCorrente& s, int estratti, bool conFisse, std::mt19937& generatore, MarcheNumeri& marche,
                   EuroVincenti& euro);
