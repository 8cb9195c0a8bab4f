// The answers to a question "Salvare ...?" a window asks before it drops
// changed work, and what each must leave: the table the closing tests run
// every way of closing through.
#pragma once

#include <deque>

#include "core/app/Avvisi.h"

struct RispostaSalvare {
    const char* nome;
    std::deque<int> risposte;  // empty: the question's box closed by its frame
    bool chiusa;               // the window went
    bool salvata;              // the work was saved first
};

inline const RispostaSalvare RisposteSalvare[] = {
    {"Sì", {RispostaSi}, true, true},
    {"No", {RispostaNo}, true, false},
    {"Annulla", {RispostaAnnulla}, false, false},
    {"closed box", {}, false, false},
};
