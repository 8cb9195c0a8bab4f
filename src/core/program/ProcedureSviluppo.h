// The forms of the development's procedures that take the whole program
// state, for the windows, the tests and the benchmarks, which hold it: each
// hands the procedure the parts of the state it reads and writes.
#pragma once

#include <cstdint>
#include <span>

#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/FiltroRidotto.h"
#include "core/development/Motore.h"
#include "core/development/RiduzioneCopertura.h"
#include "core/development/Rielaborazione.h"
#include "core/development/StatoSviluppo.h"
#include "core/development/Sviluppo.h"
#include "core/development/SviluppoOrtogonale.h"
#include "core/program/Programma.h"

class ContestoProve;

// The parts of `p` a development reads and writes; the run flags are those of `p`.
inline StatoSviluppo StatoSviluppoDi(Programma& p) {
    return {p.Sistema, p.Condizioni, p.Archivio,           p.Varie,         p.Ridotti,         p.Statistiche,
            p,         p.Cartella,   p.InterrompiSviluppo, p.StopRicalcolo, p.SviluppoInCorso, p.SoloCalcoloInCorso};
}

// The run's preparation of the conditions (Preparazione.h) from the state.
void PreparaContesto(Programma& p, ContestoProve& c, bool senzaLimiteQuadri = true);
void PreparaContestoSenzaModifiche(Programma& p, ContestoProve& c);
void ElencaQuadriAttivi(const Programma& p, ContestoProve& c, bool senzaLimite);

inline DisegnoAvanzamento MostraAvanzamento(const Programma& p, int finestraCalcolo, int64_t esaminate, int n) {
    return MostraAvanzamento(p.Sistema, finestraCalcolo, esaminate, n);
}
inline DisegnoAvanzamento MostraAvanzamentoRiduzione(const Programma& p, int finestraCalcolo, int64_t rappresentate) {
    return MostraAvanzamentoRiduzione(p.Sistema, finestraCalcolo, rappresentate);
}
inline DisegnoAvanzamento MostraAvanzamentoRielaborazione(const Programma& p, int finestraCalcolo, int64_t lette,
                                                          int64_t totale) {
    return MostraAvanzamentoRielaborazione(p.Sistema, finestraCalcolo, lette, totale);
}

inline void SviluppaCombinazioni(Programma& p, const OpzioniSviluppo& opzioni) {
    SviluppaCombinazioni(StatoSviluppoDi(p), opzioni);
}
inline bool EliminaColonneInPiu(Programma& p, const Avanzamento& progresso, int64_t& esaminate, int64_t totale) {
    return EliminaColonneInPiu(p.Sistema, p.InterrompiSviluppo, progresso, esaminate, totale);
}
inline TestiSviluppo TestiFineSviluppo(const Programma& p, int64_t colonneEsaminate) {
    return TestiFineSviluppo(p.Sistema, p.InterrompiSviluppo, colonneEsaminate);
}

inline void FiltraRidotto(Programma& p, const OpzioniSviluppo& opzioni, std::span<const ColonnaSviluppo> righe) {
    FiltraRidotto(StatoSviluppoDi(p), opzioni, righe);
}
inline EsitoRiduzione RiduciCopertura(Programma& p, const OpzioniSviluppo& opzioni,
                                      const MostraRiduzione& mostra = {}) {
    return RiduciCopertura(StatoSviluppoDi(p), opzioni, mostra);
}
inline TestiSviluppo RielaboraSistema(Programma& p, const OpzioniSviluppo& opzioni) {
    return RielaboraSistema(StatoSviluppoDi(p), opzioni);
}
inline void SviluppaOrtogonale(Programma& p, const OpzioniSviluppo& opzioni) {
    SviluppaOrtogonale(StatoSviluppoDi(p), opzioni);
}
inline void CostruisciOrtogonale(Programma& p, const OpzioniSviluppo& opzioni,
                                 int limiteParziali = MaxColonneParziali) {
    CostruisciOrtogonale(StatoSviluppoDi(p), opzioni, limiteParziali);
}
inline TestiSviluppo TestiFineSviluppoOrtogonale(const Programma& p) {
    return TestiFineSviluppoOrtogonale(p.Sistema, p.InterrompiSviluppo);
}

inline RidottoPreparato PreparaRidottoSviluppo(Programma& p, Domande* domande) {
    return PreparaRidottoSviluppo(StatoSviluppoDi(p), domande);
}
inline void MescolaColonneSviluppate(Programma& p) { MescolaColonneSviluppate(p.Sistema); }

// Develops the current system; the analyses of the columns it replaces are
// cleared once the run is sure to start.
inline bool AvviaSviluppo(Programma& p, const OpzioniSviluppo& opzioni) {
    if (NumeriInGioco(p.Sistema) < 5) return false;
    p.Analisi.Azzera();
    return AvviaSviluppo(StatoSviluppoDi(p), opzioni);
}
