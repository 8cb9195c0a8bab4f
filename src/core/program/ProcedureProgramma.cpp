/*
 * Runs the two design lookups on the program's state, through a search context built from its
 * folder, ParametroComune and the caller's Domande.
 */
#include "core/program/ProcedureProgramma.h"

namespace {

// The context keeps a pointer to `d`, so it must not outlive it.
ContestoRicerca ContestoDi(Programma& p, Domande& d) { return ContestoRicerca{p.Cartella, p.ParametroComune, &d}; }

}  // namespace

void ApriRidProgramma(Programma& programma, Domande& domande, int32_t& conteggio) {
    ApriRidProgramma(programma.Ridotti, ContestoDi(programma, domande), conteggio);
}

void ApriRidProgramma2(Programma& programma, Domande& domande, int32_t& conteggio) {
    ApriRidProgramma2(programma.Ridotti, ContestoDi(programma, domande), conteggio);
}
