// The forms of the subsystems' procedures that take the whole program state,
// for the windows, which hold it: each hands the procedure the parts of the
// state it reads and writes.
#pragma once

#include <cstdint>
#include <string>

#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"

inline void ElencaEuroNumeri(const Programma& p, std::string& testo, int& qualcuno) {
    ElencaEuroNumeri(p.Sistema, testo, qualcuno);
}
inline int ContaEuroNumeriScelti(const Programma& p) { return ContaEuroNumeriScelti(p.Sistema); }
inline void CalcolaCostoSistema(Programma& p, int64_t colonne) { CalcolaCostoSistema(p.Sistema, p.Varie, colonne); }
