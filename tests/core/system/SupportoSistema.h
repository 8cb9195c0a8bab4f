// Helpers of the system-file tests: a system with every table filled, and
// scripted answers to the program's questions.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/Programma.h"

struct RisposteScritte : Domande {
    std::deque<int> risposte;
    std::vector<Messaggio> chieste;
    int Avviso(const Messaggio& m) override {
        chieste.push_back(m);
        const int r = risposte.empty() ? m.Modo : risposte.front();
        if (!risposte.empty()) risposte.pop_front();
        return r;
    }
};

// Fills the forecast, the set-up and every condition table with varied values
// inside their ranges: `colonneFiltro` filter columns, `righePicchetto` weight
// rows, and frames with a few columns each.
void RiempiSistema(Programma& p, int32_t colonneFiltro = 7, int32_t righePicchetto = 3);

// `righe` columns in the store, rows 1..righe, all different and ascending.
void RiempiColonne(Programma& p, int32_t righe);

// Lines of a text (CR LF ends).
std::vector<std::string> Righe(const std::string& byte);
