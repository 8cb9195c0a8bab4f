// The printing state shared by the windows: the flags a print run reads and
// writes, the printer chosen for printouts and the settings a report gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/printing/PagineStampanti.h"

// Printer settings in the printers' device-mode codes: orientation 1 portrait,
// 2 landscape; paper 9 = A4 (see CodiciCarta); quality -1 draft .. -4 high, or
// dots per inch; colour 1 monochrome, 2 colour.
struct ImpostazioniStampante {
    int16_t Orientamento = 1;
    int16_t FormatoCarta = 9;
    int16_t Copie = 1;
    int16_t Qualita = -4;
    int16_t ModoColore = 1;
};

struct StatoStampa {
    // The print run in progress must stop: set by a printer or file failure
    // and by the callers' own pre-print checks.
    bool StampaAnnullata = false;
    // True while the listing window is open: its recorder previews in "Anteprima Tabulato:".
    bool AnteprimaTabulato = false;
    // Handshake with the coupon windows: "Cedolina" = a coupon awaits printing,
    // "Stampato" = it has been printed.
    std::string SegnaleFinestre;
    // Not empty while a slip or listing run records pages: the system's name.
    // The print windows refuse to close while it is set.
    std::string StampaInCorso;
    // 0 = record normally; 1 = end the recording after the next page (a stop
    // button, or the columns ran out).  Set back to 0 when a recording ends.
    int32_t StatoStampa = 0;
    // The printer every printout goes to, by device name ("" = the default one).
    std::string StampanteCorrente;
    ImpostazioniStampante Impostazioni;
    // The page set-up kept for each printer (nebu/pagine.txt), read on first use.
    mutable std::optional<PagineStampanti> Pagine;
};

// The name of the built-in printer that writes a PDF file.
inline constexpr const char* StampantePdf = "PDF";
