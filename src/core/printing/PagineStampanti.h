// The page set-up the user confirmed for each printer ("Propietà."): paper
// and margins, kept in nebu/pagine.txt over restarts and applied to that
// printer's next printouts.  Every printout is portrait: no orientation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct PaginaStampante {
    int16_t FormatoCarta = 9;  // paper code of the printers' settings (9 = A4)
    double Sinistra = 0, Alto = 0, Destra = 0, Basso = 0;  // margins, mm
    bool operator==(const PaginaStampante&) const = default;
};
using PagineStampanti = std::map<std::string, PaginaStampante>;

// Two lines a printer: its device name, then the paper code and the four
// margins (left, top, right, bottom, mm with a decimal point).  A missing
// file gives none; a damaged entry ends the reading (the entries before it
// are kept).
PagineStampanti LeggiPagineStampanti(const std::filesystem::path& cartella);
// Replaces the file whole (written aside, then renamed); throws ErroreScrittura.
void ScriviPagineStampanti(const std::filesystem::path& cartella, const PagineStampanti& pagine);
