// The forms of the subsystems' procedures that take the whole program state,
// for the windows, which hold it: each hands the procedure the parts of the
// state it reads and writes.
#pragma once

#include <cstdint>
#include <string>

#include "core/conditions/CelleConteggio.h"
#include "core/program/Programma.h"
#include "core/statistics/Ritardatari.h"
#include "core/statistics/StatisticheNumeri.h"
#include "core/system/EuroNumeri.h"

inline void ElencaEuroNumeri(const Programma& p, std::string& testo, int& qualcuno) {
    ElencaEuroNumeri(p.Sistema, testo, qualcuno);
}
inline int ContaEuroNumeriScelti(const Programma& p) { return ContaEuroNumeriScelti(p.Sistema); }
inline void CalcolaCostoSistema(Programma& p, int64_t colonne) { CalcolaCostoSistema(p.Sistema, p.Varie, colonne); }

// The working archive is read in the program folder, as far as ConcorsiInGioco.
inline EstrazioniStatistiche LeggiEstrazioniStatistiche(const Programma& p) {
    return LeggiEstrazioniStatistiche(p.Cartella, p.Archivio.ConcorsiInGioco);
}
inline std::optional<std::vector<RigaAnnuale>> TabellaAnnualeArchivio(const Programma& p, const DescrizioneStatistica& d,
                                                                      int genere, size_t larghezzaMedia, bool riempi) {
    return TabellaAnnualeArchivio(p.Cartella, p.Archivio.ConcorsiInGioco, d, genere, larghezzaMedia, riempi);
}
inline RigheRitardatari CaricaRigheRitardatari(const Programma& p) { return CaricaRigheRitardatari(p.Cartella); }
