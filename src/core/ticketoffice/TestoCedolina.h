// The coupon text giocate/cedolina.txt, which travels from the window that
// starts a bet-slip print to the decorated coupon window, and the played
// record giocate/c<contest>.cna of the ready-made designs window.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* FileTestoCedolina = "giocate/cedolina.txt";

// The seven lines: "***", the 50 states, the description, the cost text,
// date, time, and nine numbers (numbers in play with the fixed ones, columns,
// fixed numbers, guaranteed points, 0, coupon number, shares, 0, 0).
struct TestoCedolina {
    std::array<int32_t, 51> Stati{};
    std::string Descrizione;
    std::string Costo;
    std::string Data;
    std::string Ora;
    std::array<int64_t, 9> Numeri{};
};

// The coupon text of a forecast: counts of line 7 from the states.
TestoCedolina CedolinaDi(const std::array<int32_t, 51>& stati, const std::string& descrizione,
                         const std::string& costo, const std::string& data, const std::string& ora,
                         int64_t colonne, int64_t punti, int64_t numeroCedolina, int64_t quote);

// The bytes of the seven lines.
std::string ByteTestoCedolina(const TestoCedolina& t);
// Writes giocate/cedolina.txt (replaced whole).  Throws ErroreScrittura.
void ScriviTestoCedolina(const std::filesystem::path& cartellaProgramma, const TestoCedolina& t);
// Leaves giocate/cedolina.txt empty (the ready-made designs window's close).
void SvuotaTestoCedolina(const std::filesystem::path& cartellaProgramma);
// Reads the coupon text; none when the file is missing or empty, or damaged
// (then the coupon shows no data, as for an empty file).
std::optional<TestoCedolina> LeggiTestoCedolina(const std::filesystem::path& cartellaProgramma);

// Appends one played record to giocate/c<concorso>.cna: lines 1..7 as the
// coupon text (line 3 `titolo`, item 7 of line 7 0), then one line per
// column ("  1  2 13 ...": each number with a leading blank, left-aligned in 3
// characters).  The file is written aside and renamed, so a failure leaves
// the records before it whole.  Throws ErroreScrittura, and appends nothing,
// when the file is there but cannot be read or one of its records does not
// read (the reason names the line).
void RegistraGiocata(const std::filesystem::path& cartellaProgramma, int32_t concorso, const TestoCedolina& t,
                     const std::string& titolo, const std::vector<std::array<uint8_t, 5>>& colonne);
// "giocate/c123.cna".
std::string FileGiocate(int32_t concorso);
