// A plain list of the personal designs in ridotti/, used by the forecast
// window until the chooser of personal designs is connected to it.
#pragma once

#include <string>

class QWidget;
struct Programma;

// The chosen file name with its extension, or empty when cancelled.
std::string ScegliRidottoPersonaleElenco(const Programma& p, QWidget* genitore);
