// The printing state shared by the windows: the flags a print run reads and
// writes, the printer chosen for printouts and the settings a report gives it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/app/ValoreProvvisorio.h"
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

    // The engines' set-up calls: each takes only a value the printers know
    // and answers whether it took it.
    bool ImpostaCopie(int16_t copie);                // 1 or more
    bool ImpostaQualita(int16_t qualita);            // -4 .. -1, or 1 .. 2400 dots per inch
    bool ImpostaModoColore(int16_t modo);            // 1 or 2
    bool ImpostaOrientamento(int16_t orientamento);  // 1 or 2
    // A paper code the caller found among the papers it knows.
    void ImpostaFormatoCarta(int16_t codice) { FormatoCarta = codice; }
};

// The signal that the forecast was replaced (a design adopted with "&Adatta al
// pronostico", numbers copied into the forecast): the forecast window is
// refreshed once when it is taken.
inline constexpr const char* SegnalePronosticoSostituito = "1x";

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

    // A print window opens or closes: nothing records, nothing is cancelled.
    void StampaARiposo() {
        StampaAnnullata = false;
        StampaInCorso.clear();
    }
    // A run starts clean; a failure or the caller's own check stops it.
    void AzzeraAnnullamento() { StampaAnnullata = false; }
    void AnnullaStampa() { StampaAnnullata = true; }
    // Pages are being recorded for `chi` (the print windows refuse to close), and no longer.
    void RegistrazioneIniziata(std::string chi) { StampaInCorso = std::move(chi); }
    void RegistrazioneFinita() { StampaInCorso.clear(); }
    // The stop button: the recording ends after its next page; and back to normal once it ended.
    void FermaDopoLaPagina() { StatoStampa = 1; }
    void AzzeraRichiesta() { StatoStampa = 0; }
    // The next print command is the slip print of the current system: its coupon data await it.
    void CedolinaInAttesa() { SegnaleFinestre = "Cedolina"; }
    // A job that ended whole prints the coupon data that awaited it.
    void CedolinaStampata() {
        if (SegnaleFinestre == "Cedolina") SegnaleFinestre = "Stampato";
    }
    // The coupon windows' handshake is over (closed, or handed on).
    void AzzeraSegnale() { SegnaleFinestre.clear(); }
    // The printer the next printouts go to.
    void ImpostaStampanteCorrente(std::string nome) { StampanteCorrente = std::move(nome); }
    // The page set-up kept for each printer, read from the program folder on first use.
    const PagineStampanti& PagineTenute(const std::filesystem::path& cartella) const;
    // Keeps a printer's page set-up and writes every kept one to the program
    // folder; throws ErroreScrittura (the page stays kept for this session).
    void TieniPagina(const std::filesystem::path& cartella, const std::string& stampante,
                     const PaginaStampante& pagina);
};

// The coupon windows' signal for the time of one print ("Cedolina": a coupon
// awaits printing; "Piramide": no decorated coupon), the one before it back
// afterwards, whatever the print said.
class SegnaleDiStampa : ValoreProvvisorio<std::string> {
public:
    SegnaleDiStampa(StatoStampa& stampa, std::string segnale)
        : ValoreProvvisorio(stampa.SegnaleFinestre, std::move(segnale)) {}
};

// The name of the built-in printer that writes a PDF file.
inline constexpr const char* StampantePdf = "PDF";
