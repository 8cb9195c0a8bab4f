// The update of the master archive from the text downloaded from the maker's
// server.  The download window works on the copy nebu/archivio.cnn and puts
// it in place of the master only when it closes; the download itself belongs
// to the window.  The downloaded text holds every draw from the 1,971st to
// the newest; the merge keeps the first 1,970 local draws and appends the
// whole text, but only when the text is sound and holds the local last draw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

inline constexpr const char* FileArchivioScaricato = "nebu/cambiasn.quw";
inline constexpr const char* FileVersioneScaricata = "nebu/versione.quw";
// The most a downloaded archive text may hold; a longer answer is refused.
inline constexpr size_t MassimoTestoScaricato = size_t(8) << 20;
// Local draws kept in front of the downloaded text.
inline constexpr size_t RigheLocaliConservate = 1970;

enum StatoAggiornamento : int32_t {
    AggiornamentoNessuno = 0,  // nothing newer, or nothing done yet
    AggiornamentoUnito = 1,    // nebu/archivio.cnn holds the merged archive
    AggiornamentoFallito = 10, // the merge was refused: the master stays as it was
};

// Opening of the download window: creates an empty master when there is
// none, takes the key of its last line and copies it to nebu/archivio.cnn.
// Returns "" and the key, or the reason the window cannot go on (an empty
// master, or one whose last line has no key: "Troppe colonne mancanti...").
std::string ApriAggiornamento(const std::filesystem::path& cartella, std::string& chiaveLocale);

struct EsitoAggiornamento {
    int32_t Stato = AggiornamentoNessuno;
    // Why nothing was merged, for the user; "Aggiornamento non disponibile."
    // when the text ends on the local last draw.
    std::string Motivo;
    std::vector<std::string> Righe;  // the merged archive (when Stato is AggiornamentoUnito)
};

// The merge of a downloaded text (its bytes as received) into the master
// lines.  Merged only when every line of the text is a valid draw record,
// no draw appears twice, the text goes beyond the local last draw and holds
// it; otherwise Stato says why nothing was merged.
EsitoAggiornamento UnisciTestoScaricato(const std::vector<std::string>& master, const std::string& chiaveLocale,
                                        const std::string& scaricato);

// VerificaAggiornamento and UnisciAggiornamento on the files: reads
// nebu/cambiasn.quw and the master, and on success writes the merged
// archive to nebu/archivio.cnn (replaced whole).
EsitoAggiornamento UnisciAggiornamento(const std::filesystem::path& cartella, const std::string& chiaveLocale);

// The report of a download sequence, one line each, every line ended by a
// line end: for the archive "Archivio scaricato regolarmente." after a merge,
// else "Archivio non scaricato." followed by the reason when there is one;
// for the program check "Controllo aggiornamento programma non disponibile.".
std::string RapportoAggiornamento(bool archivio, bool programma, const EsitoAggiornamento& esito);

// The third line of nebu/versione.quw, trimmed: the information text for
// the user ("" when the file is missing or short).
std::string LeggiVersione(const std::filesystem::path& cartella);

// Deletes the two downloaded files, ignoring errors.
void EliminaFileScaricati(const std::filesystem::path& cartella);

// Closing: puts nebu/archivio.cnn in place of the master (atomically), then
// ArchivioMasterSostituito.  Returns "" or the reason (the master is then
// as it was); a link replaced at the master is told through `d`.
std::string CopiaAggiornamento(const std::filesystem::path& cartella, Domande& d);
