// The page set-up of a printer named by its device name, for the "Propietà."
// buttons of the printing windows.
#pragma once

#include <string>

class Domande;
class QWidget;
struct Programma;

// Shows the page set-up of that printer, modal over `proprietario`; a blank
// name or a printer that is not installed shows nothing.  Paper and margins
// confirmed with OK apply to that printer's next printouts and are kept over
// restarts (never inside its unprintable area); every printout is portrait,
// so the orientation is not offered.  A file that cannot be written is told.
void ApriProprietaStampante(Programma& p, Domande& d, QWidget* proprietario, const std::string& nomeDispositivo);
