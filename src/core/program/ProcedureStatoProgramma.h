// The program's own run and dialog state that the windows change: the count-only
// development, the folders the file dialogs remember, the winning column of
// the checks.  (The hand-over members have theirs in ProcedureFinestre.h.)
#pragma once

#include <string>
#include <utility>

#include "core/checking/ColonnaVincente.h"
#include "core/program/Programma.h"

// A development started for the count alone ("Solo calcolo"): "Condizioni
// sul sistema" is not loaded again after it.
inline void SoloCalcoloIniziato(Programma& p) { p.SoloCalcoloInCorso = 1; }
inline void SoloCalcoloFinito(Programma& p) { p.SoloCalcoloInCorso = 0; }

// The file dialogs remember, by filter, the folder of the last file opened,
// and of the last file saved once it is written.
inline void FileApertoNellaCartella(Programma& p, const std::string& filtro, std::string cartella) {
    p.CartellePerFiltro[filtro] = std::move(cartella);
}
// A save dialog chose PercorsoScelto: its folder is kept once the file is written there.
inline void FileDaScrivereScelto(Programma& p, std::string filtro) {
    p.FileDaScrivere = p.PercorsoScelto;
    p.FiltroDaScrivere = std::move(filtro);
}
// The file chosen in the last save dialog was written, in `cartella`.
inline void FileDaScrivereScritto(Programma& p, std::string cartella) {
    p.CartellePerFiltro[p.FiltroDaScrivere] = std::move(cartella);
    p.FileDaScrivere.clear();
    p.FiltroDaScrivere.clear();
}

// The winning column of the checks: cleared, or the numbers 1..50 marked as
// `marche` marks them.
inline void ColonnaVincenteCancellata(Programma& p) { p.NumeriVincenti.fill(0); }
inline void ColonnaVincenteScelta(Programma& p, const MarcheNumeri& marche) {
    for (size_t n = 1; n <= 50; ++n) p.NumeriVincenti[n] = marche[n];
}
