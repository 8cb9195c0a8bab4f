// The program's own hand-over state between windows: the parameter the next
// window or popup reads, the name a chooser picked, the copies the next slip
// print makes and whether an activation popup changed the tables.  Windows
// change it only through these, never by assigning the members.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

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
