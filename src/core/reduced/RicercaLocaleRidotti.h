// Local search for coverings: rows of k labels such that every t-subset of
// the labels lies in a number of rows within its bounds (at least one for a
// covering; exactly one for a Steiner system).  Simulated annealing over the
// per-subset tallies: a move takes a subset whose tally is out of bounds and
// changes one label of a row so that the tally mends, and is kept by the
// Metropolis rule.  Used offline to make the catalogue's designs that no
// construction gives (tools/CercaRidotti); GeneraRidotto builds the design
// files greedily instead.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/reduced/VerificaRidotti.h"

struct ProblemaCopertura {
    std::vector<int> Etichette;            // the labels (1..50) the free rows draw from
    int K = 4;                             // labels a row
    int T = 2;                             // size of the subsets to cover (1..3)
    int Righe = 0;                         // free rows to find
    std::vector<RigaIndici> Fisse;         // rows given beforehand; their subsets count
    int Minimo = 1;                        // rows every t-subset of the labels lies in, at least
    int Massimo = 0;                       // ... and at most (0: no bound)
    // Subsets with bounds of their own (a most of 0 keeps the subset out of
    // every free row).
    struct Speciale {
        RigaIndici Sottoinsieme;
        int Minimo = 1, Massimo = 1 << 20;
    };
    std::vector<Speciale> Speciali;
    std::vector<RigaIndici> Partenza;      // free rows to start from (random when empty)
};

struct OpzioniRicercaLocale {
    uint32_t Seme = 1;
    double Secondi = 60;
    double Temperatura = 0.6;   // initial; cooled geometrically per sweep
    double Raffreddamento = 0.999;
    int64_t PassiPerGiro = 0;   // moves per temperature step (0: by the size of the problem)
};

// The free rows (each ascending) of a solution, or nothing when the time ran
// out first.  `costoFinale` receives the smallest cost reached (0 = solved).
std::optional<std::vector<RigaIndici>> CercaCopertura(const ProblemaCopertura& problema,
                                                      const OpzioniRicercaLocale& opzioni,
                                                      int64_t* costoFinale = nullptr);
