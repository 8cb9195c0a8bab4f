// Answers to the program's questions given in advance by a test, and a record
// of every message shown.  When the answers run out a message returns its own
// mode, as the message dialog does when closed by its close box.
#pragma once

#include <deque>
#include <vector>

#include "core/app/Avvisi.h"

struct DomandeScritte : Domande {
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
