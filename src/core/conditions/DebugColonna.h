// The debug column: one column of five numbers marked on a board of the 50
// numbers, kept in nebu/colonnadebug.txt, and the 82 measures the condition
// kinds test on it, with their text export and their printed page.  Every
// value is the engine's own measure (Misure.h): the user reads there what a
// development would measure on that column.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/misure/Misure.h"

inline constexpr const char* FileColonnaDebug = "nebu/colonnadebug.txt";
constexpr int NumValoriDebug = 82;

// The names of the rows 1..82 (index 0..81).
const std::array<std::string_view, NumValoriDebug>& NomiValoriDebug();

// The 82 values of a column, rows 1..82 at index 0..81.  "Somma Ritardi" adds
// the delays of the whole working archive (RitardiNumeri), "Ritardo somma
// Ambata" the windowed ones (RitardiAmbata).
std::array<int64_t, NumValoriDebug> ValoriColonnaDebug(const ColonnaNumeri& c, std::span<const int32_t> ritardiNumeri,
                                                       std::span<const int32_t> ritardiAmbata);

// The marks of the 50 numbers (index 1..50, 1 marked, 0 not).
struct ColonnaDebug {
    std::array<int32_t, 51> Segni{};

    enum class Azione { Commuta, Segna, Togli };
    // The mouse toggles (a sixth number is never marked), the mark key marks
    // (unless five are marked), the unmark key unmarks.
    void Applica(int numero, Azione a);
    int Segnati() const;
    bool Completa() const { return Segnati() == 5; }
    // The five marked numbers in ascending order (only when complete).
    ColonnaNumeri Numeri() const;
    void Azzera() { Segni.fill(0); }
};

// Reads the marks: a missing or unreadable file marks nothing; a value other
// than 1 reads as 0.
ColonnaDebug LeggiColonnaDebug(const std::filesystem::path& file);
// The file's bytes: 50 lines " 1 " or " 0 " with CR LF (250 bytes).
std::string TestoColonnaDebug(const ColonnaDebug& c);
// Writes the file aside and renames it; "" or the reason of the failure.
std::string SalvaColonnaDebug(const std::filesystem::path& file, const ColonnaDebug& c);

// The text export: 82 lines, the name in 35 characters and the value in 8
// (cut or padded with blanks), then CR LF; Windows-1252.
std::string TestoEsportazioneDebug(const std::array<int64_t, NumValoriDebug>& valori);
// Writes the export aside and renames it; "" or the reason of the failure.
std::string SalvaEsportazioneDebug(const std::filesystem::path& file,
                                   const std::array<int64_t, NumValoriDebug>& valori);

// The lines of the printed page "DEBUG": a blank line, the title, a blank
// line, the column, a blank line, then all 82 rows in three columns of 28
// lines (row i, i + 28, i + 56; name in 25 characters, then a blank and the
// value in 6).
std::vector<std::string> RighePaginaDebug(const ColonnaDebug& c, const std::array<int64_t, NumValoriDebug>& valori);
