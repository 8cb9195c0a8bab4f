// The page set-up of a printer named by its device name, for the "Propietà."
// buttons of the printing windows and the report preview's printer button.
#pragma once

#include <string>

class Domande;
class QWidget;
struct Programma;

// Shows the page set-up of that printer, modal over `proprietario`; a blank
// name or a printer that is not installed shows nothing.  It offers only
// what prints: paper and margins, shown as the printouts use them (never
// inside the printer's unprintable area); confirmed with OK they apply to
// that printer's next printouts and are kept over restarts.  Every printout
// is portrait, so no orientation is offered, and nothing else (pages per
// sheet) that would not be kept.  A file that cannot be written is told.
// Returns true when confirmed.
bool ApriProprietaStampante(Programma& p, Domande& d, QWidget* proprietario, const std::string& nomeDispositivo);
