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
    // Plain message boxes: recorded in `caselle`, answered from the same queue;
    // with the queue empty, as when the box is closed: OK, No, Annulla.
    std::vector<Casella> caselle;
    int MostraCasella(const Casella& c) override {
        caselle.push_back(c);
        if (!risposte.empty()) {
            const int r = risposte.front();
            risposte.pop_front();
            return r;
        }
        switch (c.Pulsanti) {
        case PulsantiCasella::SiNo: return RispostaNo;
        case PulsantiCasella::OkAnnulla: return RispostaAnnulla;
        default: return RispostaSi;
        }
    }
    int Avviso(const Messaggio& m) override {
        chieste.push_back(m);
        if (risposte.empty()) return m.Modo;
        const int r = risposte.front();
        risposte.pop_front();
        return r;
    }
};

// Sì to every question: for a procedure whose replacing of a file is the
// given of a test, not what it checks.
struct DomandeSi : Domande {
    int Avviso(const Messaggio&) override { return RispostaSi; }
    int MostraCasella(const Casella&) override { return RispostaSi; }
};
