// One draw of the archive: a text line with its fields at fixed columns.
//
//   05-12-23-34-450211   15-03-2024   1   13.456.789,00
//   |numbers 1-14||EN||date 19-28|   |32|  |prize pool from 36
//
// Columns 1-14: five two-digit numbers joined by "-", ascending; 15-16 and
// 17-18: the two EuroNumeri, no separator; 19-28: day-month-year; 29-31
// blanks; 32: the winners digit; 33-35 blanks; 36 to the end: the prize pool
// text.  The writer trims the line, so its length follows the prize pool.
// The first 18 characters are the key of a draw.  The working archive keeps
// columns 1-28 only.
//
// Lines are held as UTF-8 strings; columns 1-35 are ASCII, so byte positions
// and column positions agree there.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Columns (1-based) of the five numbers and of the two EuroNumeri.
inline constexpr std::array<int, 5> ColonneNumeri{1, 4, 7, 10, 13};
inline constexpr std::array<int, 2> ColonneEuroNumeri{15, 17};
inline constexpr int ColonnaData = 19;
inline constexpr int ColonnaGiorno = 19;
inline constexpr int ColonnaMese = 22;
inline constexpr int ColonnaAnno = 25;
inline constexpr int ColonnaVincitori = 32;
inline constexpr int ColonnaMontepremi = 36;
// Length of the key of a draw and of a working-archive line.
inline constexpr int LunghezzaChiave = 18;
inline constexpr int LunghezzaRigaInGioco = 28;

struct RigaArchivio {
    std::array<int32_t, 5> Numeri{};
    std::array<int32_t, 2> EuroNumeri{};
    int32_t Giorno = 0;
    int32_t Mese = 0;
    int32_t Anno = 0;
    int32_t Vincitori = 0;   // 0..9
    std::string Montepremi;  // free text
};

// Columns da..da+larghezza-1 (1-based) of a line; shorter when the line is.
std::string_view Colonne(std::string_view riga, int da, int larghezza);
// Columns da..end of a line (empty when the line is shorter).
std::string_view ColonneDa(std::string_view riga, int da);

// Numeric reading of a field: leading blanks skipped, then the digits up to
// the first other character.  A field without digits reads as 0.
int32_t ValoreCampo(std::string_view campo);
inline int32_t ValoreCampo(std::string_view riga, int da, int larghezza) {
    return ValoreCampo(Colonne(riga, da, larghezza));
}

// True when a field holds no digit after its leading blanks: no number at all
// (a field such as "77" holds a number, though it belongs to no number 1..50).
bool CampoSenzaNumero(std::string_view campo);

// The key of a draw: its first 18 characters.
inline std::string_view ChiaveEstrazione(std::string_view riga) { return Colonne(riga, 1, LunghezzaChiave); }

// The five numbers of columns 1-14, each bounded before anyone indexes with
// it: a value outside 1..50 becomes 0, which belongs to no number.  Returns
// how many of the five fields were not a number 1..50.
int NumeriRiga(std::string_view riga, std::array<uint8_t, 5>& numeri);

// The EuroNumeri of columns 15-18, bounded like the numbers (0 = none).
// Personal archives written before column 15 kept the first digit hold "-"
// there: the first EuroNumero then reads as the digit of column 16.
std::array<uint8_t, 2> EuroNumeriRiga(std::string_view riga);

// True for a real calendar date.
bool DataValida(int32_t giorno, int32_t mese, int32_t anno);
// Weekday of a date, 1 = Monday .. 7 = Sunday; 0 when the date is not valid.
int GiornoSettimana(int32_t giorno, int32_t mese, int32_t anno);

// The reason given for a line that ends before its numbers, EuroNumeri and
// date (28 characters) are whole, as a file cut inside its last line leaves
// it; "" for a line long enough.
std::string MotivoRigaCorta(std::string_view riga);
// Checks columns 1-28 of a line as a draw record: five two-digit numbers
// 1..50 joined by "-" in ascending order, two different EuroNumeri 1..12, a
// valid date written dd-mm-yyyy.  Returns "" when valid, else the reason in
// Italian.  With `soloFormaData` the date needs only a day 1..31 and a month
// 1..12, as the archive editor has always accepted them.
std::string ControllaRigaArchivio(std::string_view riga, bool soloFormaData = false);

// Reads a full line; false (and the reason) when columns 1-28 are not a valid
// record.  The winners digit is 0 when column 32 holds no digit.
bool LeggiRigaArchivio(std::string_view riga, RigaArchivio& r, std::string* motivo = nullptr);

// The line of a draw as the archive writes it, trimmed at both ends.
std::string TestoRigaArchivio(const RigaArchivio& r);

// Text trimmed of blanks at both ends.
std::string_view SenzaSpaziEsterni(std::string_view testo);
