// The settings dialog of a printer named by its device name, for the
// "Propietà." buttons of the printing windows.
#pragma once

#include <string>

class QWidget;
struct Programma;

// Shows the page set-up of that printer, modal over `proprietario`; a blank
// name or a printer that is not installed shows nothing.  The program keeps
// nothing of what the dialog returns.
void ApriProprietaStampante(const Programma& p, QWidget* proprietario, const std::string& nomeDispositivo);
