// The program's own members that the windows change, each through these,
// never by assigning it: what they hand each other (the parameter the next
// window or popup reads, the name a chooser picked, the copies the next slip
// print makes, whether an activation popup changed the tables), the
// count-only development, the folders the file dialogs remember and the
// winning column of the checks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/checking/ColonnaVincente.h"
#include "core/program/Programma.h"

// The parameter the next window or popup reads (a popup family's base, a
// double click in a list, the shell's wait while the first build runs).
inline void PassaParametro(Programma& p, int32_t valore) { p.ParametroComune = valore; }

// A chooser's answer: the name or path picked, or none (an empty name).
inline void ScegliPercorso(Programma& p, std::string percorso) { p.PercorsoScelto = std::move(percorso); }
inline void NessunPercorsoScelto(Programma& p) { p.PercorsoScelto.clear(); }

// The copies the next slip print makes.
inline void ImpostaCopieStampa(Programma& p, int16_t copie) { p.CopieStampa = copie; }

// An activation popup opens with nothing changed; a choice that changes the
// condition tables marks it, and the overview then refreshes.
inline void AttivazioniInvariate(Programma& p) { p.AttivazioniCambiate = 0; }
inline void AttivazioniModificate(Programma& p) { p.AttivazioniCambiate = 1; }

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
