// Maker of the design files ridotti/<key>.cna that ship with the program.
//
// A design of rows of k numbers over v numbers with guarantee t of m: every
// choice of m of the v numbers has t of them in one row.  The maker keeps,
// for every t-subset, how many unmet m-subsets contain it, and for every
// m-subset how many of its t-subsets some row holds; it adds rows greedily
// (each grown from an unmet m-subset towards the most unmet m-subsets), then
// drops rows whose every m-subset another row also meets, and keeps the
// smallest design of several seeded runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/reduced/VerificaRidotti.h"

struct OpzioniGeneratore {
    uint32_t Seme = 1;
    int Tentativi = 4;            // seeded runs; the smallest design wins
    double SecondiMassimi = 60;   // time for the runs and the improvement passes
    bool Migliora = true;         // spend the time left on improvement passes
};

std::vector<RigaIndici> GeneraRidotto(int v, int k, int t, int m, const OpzioniGeneratore& opzioni = {});

// The keys (F0 form) of every design file that an index can ask the loader
// for, in ascending order.
std::vector<std::string> ChiaviFileRidotti();

// Text of a design file: one row a line, cells of two characters, the last
// cell without its blank.
std::string TestoFileRidotto(const std::vector<RigaIndici>& righe);

// Rows of a design file's text; `valido` false when a row is not in the cell
// layout.
std::vector<RigaIndici> LeggiTestoFileRidotto(const std::string& testo, bool& valido);

// What the file of a key must guarantee: rows of K over NN, G1 of G2.
struct RequisitiFile {
    int K = 0, NN = 0, G1 = 0, G2 = 0;
};
RequisitiFile RequisitiDelFile(const std::string& chiave);
