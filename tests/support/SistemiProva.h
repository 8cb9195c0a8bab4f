// Saved column systems for the tests of the two-system operations: a short
// system file with a forecast and a column count, and the column file.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "core/system/FileColonne.h"
#include "core/system/SistemaRisultato.h"
#include "support/CartellaProva.h"

using ColonnaProva = std::array<uint8_t, 5>;

inline std::string TestoColonnaProva(const ColonnaProva& c) {
    char r[15];
    ScriviRigaColonna(c.data(), r);
    return std::string(r, 15);
}

// quv/<nome>.cna with `righe` and quv/<nome>.sse with `stati` and the count
// `conta` (the number of lines when negative).
inline void ScriviSistemaProva(const CartellaProva& c, const std::string& nome, const std::vector<std::string>& righe,
                               const std::array<int32_t, 51>& stati = {}, int64_t conta = -1) {
    std::string cna;
    for (const std::string& r : righe) cna += r + "\r\n";
    c.Scrivi("quv/" + nome + ".cna", cna);
    c.Scrivi("quv/" + nome + ".sse",
             TestoSistemaCorto(conta < 0 ? static_cast<int64_t>(righe.size()) : conta, RigaStati(stati), "Sistema Colonnare"));
}

inline void ScriviSistemaProva(const CartellaProva& c, const std::string& nome, const std::vector<ColonnaProva>& colonne,
                               const std::array<int32_t, 51>& stati = {}) {
    std::vector<std::string> righe;
    for (const ColonnaProva& k : colonne) righe.push_back(TestoColonnaProva(k));
    ScriviSistemaProva(c, nome, righe, stati);
}

// The lines of a file of the folder (CR LF ends), without the last empty one.
inline std::vector<std::string> RigheProva(const CartellaProva& c, const std::string& relativo) {
    const std::string byte = c.Leggi(relativo);
    std::vector<std::string> righe;
    size_t pos = 0;
    while (pos < byte.size()) {
        size_t fine = byte.find("\r\n", pos);
        if (fine == std::string::npos) fine = byte.size();
        righe.push_back(byte.substr(pos, fine - pos));
        pos = fine + 2;
    }
    return righe;
}

// `n` random columns of the numbers 1..`numeri`: few numbers, many repeats.
inline std::vector<ColonnaProva> ColonneCasuali(std::mt19937& g, int n, int numeri) {
    std::vector<ColonnaProva> colonne;
    for (int i = 0; i < n; ++i) {
        std::vector<uint8_t> tutti;
        for (int k = 1; k <= numeri; ++k) tutti.push_back(static_cast<uint8_t>(k));
        std::shuffle(tutti.begin(), tutti.end(), g);
        ColonnaProva c;
        std::copy(tutti.begin(), tutti.begin() + 5, c.begin());
        std::sort(c.begin(), c.end());
        colonne.push_back(c);
    }
    return colonne;
}

// A forecast: (number, state) pairs, the others out.
inline std::array<int32_t, 51> StatiProva(std::initializer_list<std::pair<int, int>> numeri) {
    std::array<int32_t, 51> st{};
    for (auto [n, v] : numeri) st[n] = v;
    return st;
}

// No temporary file ("~...") is left in quv/.
inline bool NessunProvvisorio(const CartellaProva& c) {
    for (const auto& f : std::filesystem::directory_iterator(c / "quv"))
        if (f.path().filename().string()[0] == '~') return false;
    return true;
}
