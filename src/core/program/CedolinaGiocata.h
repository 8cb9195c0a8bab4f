// The coupon text giocate/cedolina.txt that the main window writes for the
// current system before its own bet-slip printing.
#pragma once

#include <string>

struct Programma;

// Writes the seven lines: "***", the 50 forecast states, the description,
// the cost of NumColonneInMemoria columns (CostoSistemaTesto is computed
// anew), `data`, `ora`, and the nine numbers.  Returns the Italian text of a
// write failure, empty when the file was written.
std::string ScriviCedolinaGiocata(Programma& p, const std::string& data, const std::string& ora);
