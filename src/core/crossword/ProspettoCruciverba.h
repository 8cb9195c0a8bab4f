// The printed prospect of a crossword schema: header, the schema's data and
// totals, the shares, the table of its numbers, the drawn grid and the box
// of conditions (which may run over to further pages), on the page recorder
// scaled to 2100 x 2970 units (tenths of a millimetre on A4 portrait).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/crossword/Cruciverba.h"

class cPrinterPreview;
struct ImpostazioniVarie;
struct SistemaCorrente;

struct DatiProspetto {
    int64_t Colonne = 0;         // the schema's columns (the store after its development)
    std::string CostoTesto;      // CostoSistemaTesto of those columns
    std::string Sito, Posta;     // the maker's addresses
    double ColoreNumeri = 0, ColoreDiagonali = 0;  // lines 3 and 11 of the coupon's colour file
};

// The data of the schema developed into the store: its columns and their
// cost, the maker's addresses and the colours of the coupon's file.
// `cartella` is the program folder.
DatiProspetto DatiProspettoSviluppato(SistemaCorrente& sistema, const ImpostazioniVarie& varie,
                                      const std::filesystem::path& cartella);
// Opens the document, draws every page and ends it.  Throws on an error
// (the caller drops the document and tells the user).
void DisegnaProspettoCruciverba(cPrinterPreview& r, const SistemaCorrente& sistema, const ImpostazioniVarie& varie,
                                const StatoCruciverba& s, const DatiProspetto& d);
// Secondary diagonals of at least five cells that are no main diagonal of a square grid.
int ContaDiagonaliSecondarie(int righe, int colonne);
// The share's amount (" 12,50"); empty when the cost is not above 0.
std::string TestoImportoQuota(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote);
