// The column file quv/<NomeSistema>.cna and the overflow file quv/quv.quv.
//
// The column file holds NumColonneFinali lines, one column each: first the
// overflow part (the lines of the overflow file), then the rows of the store
// in order, each written as five fields of three characters (" 5  12 23 34 45").
// A reader takes five ascending numbers 1..50 from a line, separated by blanks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Avanzamento.h"
#include "core/app/Avvisi.h"

struct Programma;

// How a transfer of a file ended, and what to tell the user about it.
struct EsitoFile {
    bool Riuscito = false;            // everything was written or read
    bool Annullato = false;           // stopped by the user; nothing is reported
    std::optional<Messaggio> Avviso;  // a message for the user, when there is one
};

// Shows the message of an outcome, when it has one.
inline void MostraEsito(Domande& d, const EsitoFile& e) {
    if (e.Avviso) d.Avviso(*e.Avviso);
}

// The notice of a save that did not happen ("Errore:"), with its reason.
Messaggio AvvisoNonSalvato(const std::string& nome, const std::string& motivo);

// Lines of a transfer between two progress reports.
constexpr int64_t PassoAvanzamentoColonne = 1000;

// The 15 characters of a store row as the column file holds it (no line end).
void ScriviRigaColonna(const uint8_t* numeri, char* uscita);
// Five ascending numbers 1..50 separated by blanks (blanks at both ends
// allowed, nothing else); false when the line is not such a column.
bool LeggiRigaColonna(std::string_view riga, uint8_t* numeri);

// Writes the column file of the current system to a temporary file beside
// quv/<NomeSistema>.cna and returns its path in `provvisorio`; nothing on disk
// or in memory changes otherwise.  A cancel or a failure removes the
// temporary file.  The overflow part is the first NumColonneFinali -
// NumColonneInMemoria lines of the overflow file.
EsitoFile PreparaColonneSistema(const Programma& p, const Avanzamento& avanzamento,
                                std::filesystem::path& provvisorio);

// Writes quv/<NomeSistema>.cna whole and replaces the old file only when the
// new one is complete; then ColonneDaSalvare, SistemaSviluppato and
// SistemaModificato become 0.  A cancel or a failure keeps the columns in
// memory and the old file on disk.
EsitoFile SalvaColonneSistema(Programma& p, const Avanzamento& avanzamento = {});

// Reads quv/<NomeSistema>.cna into the overflow file and the store, split at
// the current MaxColonne, by the NumColonneFinali already set.  A missing,
// short or damaged file is reported and the system stays without columns;
// a cancel leaves it without columns too, silently.
EsitoFile LeggiColonneSistema(Programma& p, const Avanzamento& avanzamento = {});

// Empties the overflow file, creating it when missing.
void SvuotaFileEccedenza(const Programma& p);
