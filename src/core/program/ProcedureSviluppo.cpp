/*
 * Hands the system, condition and archive parts of the program state to the preparation procedures
 * of the development; the overloads that take those parts do the work.
 */
#include "core/program/ProcedureSviluppo.h"

#include "core/development/Preparazione.h"

void PreparaContesto(Programma& p, ContestoProve& c, bool senzaLimiteQuadri) {
    PreparaContesto(p.Sistema, p.Condizioni, p.Archivio, c, senzaLimiteQuadri);
}

void PreparaContestoSenzaModifiche(Programma& p, ContestoProve& c) {
    PreparaContestoSenzaModifiche(p.Sistema, p.Condizioni, p.Archivio, c);
}

void ElencaQuadriAttivi(const Programma& p, ContestoProve& c, bool senzaLimite) {
    ElencaQuadriAttivi(p.Condizioni, c, senzaLimite);
}
