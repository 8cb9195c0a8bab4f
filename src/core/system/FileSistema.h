// The system file quv/<NomeSistema>.sse: set-up, counters, forecast, extra
// numbers, description and every condition table, in a fixed order of text
// items that files saved earlier rely on.  The columns go to the column file
// (FileColonne.h), which is written and replaced together with it.
#pragma once

#include <cstdint>
#include <string>

#include "core/app/Avanzamento.h"
#include "core/app/TestoFile.h"
#include "core/system/FileColonne.h"

struct Programma;

// Whether the columns are saved with the system: the option
// SalvaColonneConSistema, or columns that no development gives back
// (ColonneDaConservare).  When not, the header carries no final columns.
bool ColonneSalvateConIlSistema(const Programma& p);

// The bytes of the system file of the current system (current layout).
// Throws ErroreScrittura when a table is smaller than its count says.
std::string TestoFileSistema(const Programma& p);

// Saves the current system under NomeSistema.  Refuses the name "archivio"
// with its notice.  When the columns are not in their file yet
// (SistemaSviluppato) and ColonneSalvateConIlSistema, writes the
// column file too, with progress; both files are written aside and replace the
// old ones only when both are complete, so a cancel or a failure leaves the
// old pair on disk and the system in memory as it was.
EsitoFile SalvaSistema(Programma& p, const Avanzamento& avanzamento = {});

// Replaces the current system with quv/<nome>.sse and loads its columns.
// `modo` is the ModoRielaborazione of the load: 0 normal; 1 forecast and
// columns only (a column system to re-work); 10 the file's tables over the
// current ones, without reset and without columns.  The file is read whole
// before anything changes: a missing, damaged or foreign file gives the
// failure notice and leaves the current system as it was.  On success
// NomeSistema and ModoRielaborazione take `nome` and `modo`.
EsitoFile LeggiSistema(Programma& p, const std::string& nome, uint8_t modo, const Avanzamento& avanzamento = {});
// The same for a file saved by the previous version of the program (fewer
// link, panel and condition entries, no pair-distance table).
EsitoFile LeggiSistemaVersionePrecedente(Programma& p, const std::string& nome, uint8_t modo,
                                         const Avanzamento& avanzamento = {});
