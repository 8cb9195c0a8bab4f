// Scripted answers to the questions core procedures ask through Domande: each
// question takes the next answer; with none left the window counts as closed
// by its close box (the mode comes back).  Every question asked is kept.
#pragma once

#include <deque>
#include <vector>

#include "core/app/Avvisi.h"

struct RisposteScritte : Domande {
    std::deque<int> risposte;
    std::vector<Messaggio> chieste;
    int Avviso(const Messaggio& m) override {
        chieste.push_back(m);
        int r = risposte.empty() ? m.Modo : risposte.front();
        if (!risposte.empty()) risposte.pop_front();
        return r;
    }
};
