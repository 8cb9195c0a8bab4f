// Personal archives: files nebu/<name>.cna of draws the user picked out of
// the master archive (or of another personal archive) by the parity of their
// numbers or one by one.  The search settings can make one the working
// archive.  The name "archivio" stands for the master archive; "archivio"
// and "archivio2" (the working archive) can be neither saved to nor deleted.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avvisi.h"

// A short text kept inside its row, with no allocation of its own: a
// personal archive may hold millions of rows.  Longer texts are cut.
template <size_t N>
struct TestoCorto {
    std::array<char, N> Caratteri{};
    uint8_t Lunghezza = 0;
    TestoCorto() = default;
    TestoCorto(std::string_view t) : Lunghezza(static_cast<uint8_t>(std::min(t.size(), N))) {
        std::copy_n(t.data(), Lunghezza, Caratteri.data());
    }
    std::string_view Vista() const { return {Caratteri.data(), Lunghezza}; }
    std::string Testo() const { return std::string(Vista()); }
    friend bool operator==(const TestoCorto& a, std::string_view b) { return a.Vista() == b; }
};

// One row of the draw grid of the personal-archive window.
struct RigaPersonale {
    TestoCorto<16> Anno;     // columns 22-31 of the line ("Anno")
    TestoCorto<14> Colonna;  // numbers text: each field valued 1..90 and a "-", cut to 14 ("Colonna")
    TestoCorto<8> Cinque;    // columns 16-20 of the line ("5+")
    char Separatore = '-';  // column 15 of the line: kept when it is a digit
    int32_t Pari = 0;     // even numbers among the valid ones
    int32_t Dispari = 0;  // odd numbers among the valid ones
    int32_t Interruzioni = 0;  // parity changes between consecutive valid numbers
};

// The row of a line, with its counts.
RigaPersonale AnalizzaRigaPersonale(std::string_view riga);
// The line a marked row becomes in a personal archive: "Colonna", column 15,
// "5+" trimmed, "-", "Anno" trimmed.  Column 15 keeps the first digit of the
// first EuroNumero, so a complete draw gives back columns 1-28 of its source
// line; a row read from an older personal archive keeps its "-" there.
std::string TestoRigaPersonale(const RigaPersonale& r);

// A plain file name: not empty, no folder separators, not "." or "..".
bool NomeArchivioValido(const std::string& nome);
// "archivio" and "archivio2", in any case.
bool NomeArchivioRiservato(const std::string& nome);
// Path of nebu/<nome>.cna in the program folder, found without regard to case.
std::filesystem::path FileArchivioPersonale(const std::filesystem::path& cartella, const std::string& nome);

// The archives of nebu/: names of the files ending in ".cna", lower case,
// without the extension, the working archive left out, sorted.  The master
// archive shows as "archivio".
std::vector<std::string> ElencaArchiviPersonali(const std::filesystem::path& cartella);

inline constexpr size_t MaxRighePersonali = 10'000'000;
// The rows of nebu/<nome>.cna (at most 10,000,000).  False when it cannot be read.
bool CaricaArchivioPersonale(const std::filesystem::path& cartella, const std::string& nome,
                             std::vector<RigaPersonale>& righe);

// Criteria grid: row 0 even count, row 1 odd count, row 2 parity changes;
// column j the value j (0..5).
using CriteriPersonali = std::array<std::array<bool, 6>, 3>;
// The rows that match some selected criterion (criteria combine with "or").
std::vector<bool> SegnaConcorsiPerCriteri(const std::vector<RigaPersonale>& righe, const CriteriPersonali& criteri);

// Writes the marked rows, in grid order, as nebu/<nome>.cna (replaced whole).
// Returns "" or the reason.
std::string SalvaArchivioPersonale(const std::filesystem::path& cartella, const std::string& nome,
                                   const std::vector<RigaPersonale>& righe, const std::vector<bool>& segnate);

// "Salva questo Mio Archivio" once the name has been typed: refuses a
// reserved or unusable name with a message, asks before replacing an
// existing archive, then saves.  Returns the name saved, or "" when nothing
// was saved.
std::string SalvaMioArchivio(const std::filesystem::path& cartella, Domande& d, const std::string& nome,
                             const std::vector<RigaPersonale>& righe, const std::vector<bool>& segnate);

// "Elimina Questo Archivio": refuses the reserved names with a message, asks,
// and on "Sì" deletes nebu/<nome>.cna.  True when the archive was deleted.
bool EliminaArchivioPersonale(const std::filesystem::path& cartella, Domande& d, const std::string& nome);
