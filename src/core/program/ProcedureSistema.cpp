/*
 * Both constructors delegate to the forms that take a folder, passing p.Cartella.
 */
#include "core/program/ProcedureSistema.h"

LettoreSorgente::LettoreSorgente(const Programma& p, const std::string& nome) : LettoreSorgente(p.Cartella, nome) {}

ScritturaRisultato::ScritturaRisultato(const Programma& p, const std::string& nome)
    : ScritturaRisultato(p.Cartella, nome) {}
