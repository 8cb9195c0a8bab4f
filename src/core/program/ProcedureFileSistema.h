// The system and column files on the whole program state, for the windows,
// which hold it: each form hands the procedure the parts of the state it
// reads and writes (the delays a system file keeps are the working
// archive's).  Also the procedures of those files that ask the program's own
// questions: the import of columns from a text file and the start of a
// column system.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program/Programma.h"
#include "core/system/FileColonne.h"
#include "core/system/FileSistema.h"
#include "core/system/LetturaColonne.h"
#include "core/system/OperazioniColonne.h"
#include "core/system/TestoColonne.h"

inline EsitoFile LeggiSistema(Programma& p, const std::string& nome, uint8_t modo, const Avanzamento& avanzamento = {}) {
    return LeggiSistema(p.Sistema, p.Condizioni, p.Varie, p.Archivio.RitardiAmbata, p.Cartella, p, nome, modo,
                        avanzamento);
}
// The two ends of a column system made by a development of its own (the
// crossword): PreparaSistemaColonnare offers the current system for saving and
// empties it; true when the user chose "Annulla" (nothing changed).
bool PreparaSistemaColonnare(Programma& p, Domande& d);
inline EsitoFile ConcludiSistemaColonnare(Programma& p, int32_t colonne, const std::array<bool, 51>& numeri) {
    return ConcludiSistemaColonnare(p.Sistema, p.Condizioni, p.Varie, p.Archivio.RitardiAmbata, p.Cartella, colonne,
                                    numeri);
}

inline EsitoFile PreparaColonneSistema(const Programma& p, const Avanzamento& avanzamento,
                                       std::filesystem::path& provvisorio) {
    return PreparaColonneSistema(p.Sistema, p.Cartella, avanzamento, provvisorio);
}
inline EsitoFile SalvaColonneSistema(Programma& p, const Avanzamento& avanzamento = {}) {
    return SalvaColonneSistema(p.Sistema, p.Cartella, avanzamento);
}
inline EsitoFile LeggiColonneSistema(Programma& p, const Avanzamento& avanzamento = {}) {
    return LeggiColonneSistema(p.Sistema, p.Cartella, avanzamento);
}

inline bool ColonneSalvateConIlSistema(const Programma& p) { return ColonneSalvateConIlSistema(p.Sistema, p.Varie); }
inline std::string TestoFileSistema(const Programma& p) {
    return TestoFileSistema(p.Sistema, p.Condizioni, p.Varie, p.Archivio.RitardiAmbata);
}
inline EsitoFile SalvaSistema(Programma& p, const Avanzamento& avanzamento = {}) {
    return SalvaSistema(p.Sistema, p.Condizioni, p.Varie, p.Archivio.RitardiAmbata, p.Cartella, avanzamento);
}
inline EsitoFile LeggiSistemaVersionePrecedente(Programma& p, const std::string& nome, uint8_t modo,
                                                const Avanzamento& avanzamento = {}) {
    return LeggiSistemaVersionePrecedente(p.Sistema, p.Condizioni, p.Varie, p.Archivio.RitardiAmbata, p.Cartella, p,
                                          nome, modo, avanzamento);
}

inline EsitoFile EsportaColonneTesto(const Programma& p, const std::filesystem::path& percorso) {
    return EsportaColonneTesto(p.Sistema, percorso);
}

// Imports the columns of `percorso`.  With `nuovoSistema` the current system
// is first offered for saving ("Annulla" stops), then replaced by a new empty
// one under a default name; otherwise the columns follow those in the store.
// The whole file is read and checked before anything changes: a file that
// cannot be read or is refused leaves the current system as it was.  A
// successful import makes the system a column system to re-work
// (ModoRielaborazione 1, CodiceSistema 5) and saves it.
EsitoFile ImportaColonneTesto(Programma& p, Domande& d, const std::filesystem::path& percorso, bool nuovoSistema);

inline std::vector<SistemaConfrontabile> ElencaSistemiConfrontabili(const Programma& p) {
    return ElencaSistemiConfrontabili(p.Cartella);
}
