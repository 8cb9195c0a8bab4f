// Helpers of the tests of the built-in designs: a design's row strings by its
// name, the rows read back as indices, and names made from a model.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/reduced/MatriceRidotto.h"
#include "core/reduced/VerificaRidotti.h"
#include "core/reduced/catalogue/RidottiIncorporati.h"

inline std::vector<std::string> Testi(const std::string& nome) {
    RigheRidotto righe(1);
    int32_t n = 0;
    if (!ScriviRidottoIncorporato(nome, righe, n)) return {};
    return std::vector<std::string>(righe.begin() + 1, righe.begin() + 1 + n);
}

inline std::vector<RigaIndici> Indici(const std::vector<std::string>& testi) {
    std::vector<RigaIndici> righe;
    for (const auto& t : testi) {
        bool valida = false;
        righe.push_back(IndiciRiga(t, valida));
    }
    return righe;
}

inline std::string Nome(const char* modello, int n) {
    char s[32];
    std::snprintf(s, sizeof s, modello, n);
    return s;
}
