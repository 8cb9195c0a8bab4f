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

struct Programma;

// Writes the columns of the store to `percorso`.  Refused with "Troppe
// Colonne:" when the store is full (an overflow part cannot be exported).
EsitoFile EsportaColonneTesto(const Programma& p, const std::filesystem::path& percorso);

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

// Imports the columns of `percorso`.  With `nuovoSistema` the current system
// is first offered for saving ("Annulla" stops), then replaced by a new empty
// one under a default name; otherwise the columns follow those in the store.
// The whole file is read and checked before anything changes: a file that
// cannot be read or is refused leaves the current system as it was.  A
// successful import makes the system a column system to re-work
// (ModoRielaborazione 1, CodiceSistema 5) and saves it.
EsitoFile ImportaColonneTesto(Programma& p, Domande& d, const std::filesystem::path& percorso, bool nuovoSistema);

// The two ends of loading columns that no development of the forecast gives
// back as a column system.  Offers the current system for saving and empties
// it; true when the user chose "Annulla" (nothing changed).
bool PreparaSistemaColonnare(Programma& p, Domande& d);
// After rows 1..colonne of the store were written: the numbers met go in
// play, the counters and flags make a column system to re-work, and the
// system is saved (SalvaSistema); returns the outcome of the save.
EsitoFile ConcludiSistemaColonnare(Programma& p, int32_t colonne, const std::array<bool, 51>& numeri);
