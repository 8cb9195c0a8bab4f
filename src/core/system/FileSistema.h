// The system file quv/<NomeSistema>.sse: set-up, counters, forecast, extra
// numbers, description and every condition table, in a fixed order of text
// items that files saved earlier rely on.  The columns go to the column file
// (FileColonne.h), which is written and replaced together with it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/app/Avanzamento.h"
#include "core/app/TestoFile.h"
#include "core/system/FileColonne.h"

class Azzeramenti;
struct ImpostazioniVarie;
struct SistemaCorrente;
struct TabelleCondizioni;

// Besides the current system the file holds its condition tables and the
// delay of each number in the working archive (`ritardiAmbata`, index 0..50),
// which a read replaces with those of the file.  The files are named in the
// program folder `cartella`.

// Whether the columns are saved with the system: the option
// SalvaColonneConSistema, or columns that no development gives back
// (ColonneDaConservare).  When not, the header carries no final columns.
bool ColonneSalvateConIlSistema(const SistemaCorrente& sistema, const ImpostazioniVarie& varie);

// The bytes of the system file of the current system (current layout).
// Throws ErroreScrittura when a table is smaller than its count says.
std::string TestoFileSistema(const SistemaCorrente& sistema, const TabelleCondizioni& condizioni,
                             const ImpostazioniVarie& varie, const std::array<int32_t, 51>& ritardiAmbata);

// Saves the current system under NomeSistema.  Refuses the name "archivio"
// with its notice.  When the columns are not in their file yet
// (SistemaSviluppato) and ColonneSalvateConIlSistema, writes the
// column file too, with progress; both files are written aside and replace the
// old ones only when both are complete, so a cancel or a failure leaves the
// old pair on disk and the system in memory as it was.
EsitoFile SalvaSistema(SistemaCorrente& sistema, const TabelleCondizioni& condizioni, const ImpostazioniVarie& varie,
                       const std::array<int32_t, 51>& ritardiAmbata, const std::filesystem::path& cartella,
                       const Avanzamento& avanzamento = {});

// Replaces the current system with quv/<nome>.sse and loads its columns.
// `modo` is the ModoRielaborazione of the load: 0 normal; 1 forecast and
// columns only (a column system to re-work); 10 the file's tables over the
// current ones, without reset and without columns.  The file is read whole
// before anything changes: a missing, damaged or foreign file gives the
// failure notice and leaves the current system as it was.  On success
// NomeSistema and ModoRielaborazione take `nome` and `modo`.  Below mode 10
// (and for an empty file) the system is reset through `azzera` before the
// file's values go in; the EuroNumeri pairs of `varie` follow those read.
EsitoFile LeggiSistema(SistemaCorrente& sistema, TabelleCondizioni& condizioni, ImpostazioniVarie& varie,
                       std::array<int32_t, 51>& ritardiAmbata, const std::filesystem::path& cartella,
                       Azzeramenti& azzera, const std::string& nome, uint8_t modo, const Avanzamento& avanzamento = {});
// The same for a file saved by the previous version of the program (fewer
// link, panel and condition entries, no pair-distance table).
EsitoFile LeggiSistemaVersionePrecedente(SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                                         ImpostazioniVarie& varie, std::array<int32_t, 51>& ritardiAmbata,
                                         const std::filesystem::path& cartella, Azzeramenti& azzera,
                                         const std::string& nome, uint8_t modo, const Avanzamento& avanzamento = {});
