// Scripted answers to the questions of core procedures: each message asked is
// recorded; the answers are taken in order, then the message's own mode (as
// when the window is closed by its close box).
#pragma once

#include <deque>
#include <vector>

#include "core/app/Avvisi.h"

struct DomandeProva : Domande {
    std::deque<int> risposte;
    std::vector<Messaggio> chieste;
    int Avviso(const Messaggio& m) override {
        chieste.push_back(m);
        if (risposte.empty()) return m.Modo;
        const int r = risposte.front();
        risposte.pop_front();
        return r;
    }
};
