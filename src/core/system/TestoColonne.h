// The developed columns as plain text for use outside the program, and the
// import of columns from any text file with five numbers a line.
//
// Export: one column per line, five fields "05 " (two digits and a blank).
// Import: in each line a number is a digit, with the next character when that
// is a digit too (so "123" gives 12 and 3); the character after a single digit
// is passed over whatever it is; the first five numbers make a column and a
// line with fewer adds none.  Every number met is put in play.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/system/FileColonne.h"

struct ImpostazioniVarie;
struct SistemaCorrente;
struct TabelleCondizioni;

// The notice "Errore:" of a text file that could not be written or read:
// what went wrong and the file.
Messaggio AvvisoFileDiTesto(const std::filesystem::path& percorso, const std::string& motivo);

// Writes the columns of the store to `percorso`.  Refused with "Troppe
// Colonne:" when the store is full (an overflow part cannot be exported).
EsitoFile EsportaColonneTesto(const SistemaCorrente& sistema, const std::filesystem::path& percorso);

// The columns of a text file, parsed and checked whole.
struct ColonneDiTesto {
    std::vector<std::array<uint8_t, 5>> Colonne;  // ascending numbers 1..50
    std::array<bool, 51> Numeri{};                // the numbers met, columns or not
};

// Reads and checks `byte` for an import into a store with room for `posto`
// more columns.  Returns the message that refuses it, if any: "Troppe
// Colonne:" when the text has more than posto - 2 lines, "Sistema non
// Idoneo:" for a number outside 1..50 or two equal numbers in a column.
std::optional<Messaggio> LeggiColonneDiTesto(std::string_view byte, int64_t posto, int32_t maxColonne,
                                             ColonneDiTesto& esito);

// The import of a text file into the current system (ImportaColonneTesto)
// and the first end of loading columns as a column system
// (PreparaSistemaColonnare) ask the program's question whether to save the
// current system and take its default name for a new one: they live with the
// program state (core/program/ProcedureFileSistema.h).

// The other end of loading columns that no development of the forecast gives
// back as a column system.  After rows 1..colonne of the store were written:
// the numbers met go in play, the counters and flags make a column system to
// re-work, and the system is saved (SalvaSistema, with the tables and delays
// of the system file, in the program folder `cartella`); returns the outcome
// of the save.
EsitoFile ConcludiSistemaColonnare(SistemaCorrente& sistema, const TabelleCondizioni& condizioni,
                                   const ImpostazioniVarie& varie, const std::array<int32_t, 51>& ritardiAmbata,
                                   const std::filesystem::path& cartella, int32_t colonne,
                                   const std::array<bool, 51>& numeri);
