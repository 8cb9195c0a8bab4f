/*
 * Builds the program state, drops its listeners on request and passes its resets on to the free
 * procedures.
 */
#include "core/program/Programma.h"

#include <algorithm>

#include "core/program/Azzeramenti.h"

Programma::Programma(std::filesystem::path cartella, int32_t maxColonne)
    : Cartella(std::move(cartella)), MaxColonneRichiesto(maxColonne) {
    Condizioni.ValoriIniziali();
}

void Programma::Rimuovi(AscoltatoreSistema* a) {
    Ascoltatori.erase(std::remove(Ascoltatori.begin(), Ascoltatori.end(), a), Ascoltatori.end());
}

// Without the leading :: the name would find the member, which takes no argument.
void Programma::AzzeraSviluppo() { ::AzzeraSviluppo(*this); }
void Programma::AzzeraSistema() { ::AzzeraSistema(*this); }
void Programma::AzzeraStatisticheSistema() { ::AzzeraStatisticheSistema(*this); }
