// Improver of the shipped design files: local search that makes a valid
// design smaller without touching its guarantee.
//
// A design of rows of k numbers over 1..v with guarantee t of m (every choice
// of m numbers has t of them in one row).  The improver keeps, for every
// t-subset, how many rows hold it and, for every m-subset, how many of its
// t-subsets some row holds; the cost is the number of unmet m-subsets.  From a
// valid design it takes away the row that alone holds the fewest t-subsets,
// then repairs by moves that change one number of one row so that the row
// holds a t-subset of an unmet m-subset, kept by the Metropolis rule of
// simulated annealing; each time the cost is back at 0 the design is recorded
// (its spare rows dropped) and another row goes.  It returns the smallest
// valid design it recorded, never an invalid one.
//
// The catalogue's annealing (`RicercaLocaleRidotti.h`) solves a different
// problem: a fixed number of rows with bounds per t-subset, m = t only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/reduced/VerificaRidotti.h"

struct OpzioniMiglioratore {
    uint32_t Seme = 1;
    double Secondi = 60;       // time budget of one call
    int64_t PassiMassimi = 0;  // moves at most (0: only the time bounds the search)
    size_t Obiettivo = 0;      // rows enough: a design this small ends the search
    // Called with the rows of every smaller valid design as it is reached.
    std::function<void(size_t righe, double secondi)> Progresso;
    // The shape the rows must keep (a catalogue design built on parts), or
    // none: given the k indices of a row (1-based, ascending), RigaVietata
    // for a row the search never makes, RigaLibera for one it makes freely,
    // RigaContata for one of which the design holds at most MassimoContate.
    std::function<int(const int* indici, int k)> Forma;
    int MassimoContate = 0;
};

constexpr int RigaVietata = 0, RigaLibera = 1, RigaContata = 2;

// Rows of 1-based indices, each ascending, the rows in ascending order.  A
// design that does not meet its guarantee, or whose rows leave the shape of
// `Forma`, comes back unchanged; t <= 4, m <= 5,
// k <= 5, v <= 50.
std::vector<RigaIndici> MiglioraRidotto(const std::vector<RigaIndici>& righe, int v, int k, int t, int m,
                                        const OpzioniMiglioratore& opzioni = {});
