// Backup and restore of the master archive: a copy named "archivio.cna" in a
// folder of the user's choice, and the check that such a copy is an archive
// of this program before it takes the place of the master.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/app/Avvisi.h"

// Name of a backup copy inside its folder.
inline constexpr const char* NomeCopiaArchivio = "archivio.cna";
// Length of a complete first line of the master archive, without the blanks
// at its ends.
inline constexpr size_t LunghezzaPrimaRigaArchivio = 48;

// The backup copy of a folder (its name found without regard to case).
std::filesystem::path FileCopiaArchivio(const std::filesystem::path& cartella);

// Copies the master archive of the program folder `cartellaProgramma` to
// <cartella>/archivio.cna, replacing a file of that name only by a complete
// new one.  Returns "" or the reason.
std::string CopiaDiRiservaArchivio(const std::filesystem::path& cartellaProgramma,
                                   const std::filesystem::path& cartella);

enum EsitoControlloCopia : int32_t {
    CopiaValida = 0,
    CopiaVuota = 1,      // an empty file: nothing to restore
    CopiaNonValida = 2,  // not an archive of this program
    CopiaNonRiuscita = 3,  // the copy could not be read or the master not written
};

struct ControlloCopia {
    int32_t Esito = CopiaValida;
    std::string Motivo;  // Italian, for the message dialog
    std::string Dettaglio;  // a further line: what the check found ("" when none)
};

// Checks a file offered for a restore: its first line, without the blanks at
// its ends, is 48 characters long, and every line is a draw record (five
// ascending numbers 1..50, two different EuroNumeri 1..12, a date), apart
// from empty lines at the end of the file.
ControlloCopia ControllaCopiaArchivio(const std::filesystem::path& file);

// Restores <cartella>/archivio.cna over the master archive when the check
// passes; the master is replaced only by the complete copy, together with the
// working archive (SostituisciArchivioMaster, which tells `d` of a link it
// replaced).  Returns the check (Esito CopiaValida when the
// master was replaced).  The caller then rebuilds the working archive as
// after the editor's save (the search settings with the master changed).
ControlloCopia RipristinaArchivio(const std::filesystem::path& cartellaProgramma, Domande& d,
                                  const std::filesystem::path& cartella);
