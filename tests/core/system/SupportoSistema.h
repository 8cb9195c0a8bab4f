// Helpers of the system-file tests: a system with every table filled (the
// scripted answers are DomandeProva).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "support/DomandeProva.h"

// Fills the forecast, the set-up and every condition table with varied values
// inside their ranges: `colonneFiltro` filter columns, `righePicchetto` weight
// rows, and frames with a few columns each.
void RiempiSistema(Programma& p, int32_t colonneFiltro = 7, int32_t righePicchetto = 3);

// `righe` columns in the store, rows 1..righe, all different and ascending.
void RiempiColonne(Programma& p, int32_t righe);

// Lines of a text (CR LF ends).
std::vector<std::string> Righe(const std::string& byte);
