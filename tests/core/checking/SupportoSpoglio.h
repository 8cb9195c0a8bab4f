// Helpers of the checking tests: a program state in a temporary folder with
// a column store of a chosen capacity and columns put in it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "support/CartellaProva.h"

using Colonna = std::array<int, 5>;

inline std::unique_ptr<Programma> ProgrammaSpoglio(const CartellaProva& c, int32_t capacita = 1000) {
    auto p = std::make_unique<Programma>(c.Percorso(), capacita);
    EXPECT_TRUE(AvviaProgramma(*p));
    return p;
}

// The columns of the system: the first ones in the store up to its capacity,
// the rest in the overflow file.
inline void MettiColonne(const CartellaProva& c, Programma& p, const std::vector<Colonna>& colonne) {
    const int32_t capacita = p.Sistema.Colonne.MaxColonne();
    std::string eccedenza;
    int32_t r = 0;
    for (const Colonna& col : colonne) {
        if (++r <= capacita) {
            for (int k = 0; k < 5; ++k) p.Sistema.Colonne.Riga(r)[k] = static_cast<uint8_t>(col[k]);
        } else {
            for (int n : col) eccedenza += " " + std::to_string(n) + " ";
            eccedenza += "\r\n";
        }
    }
    c.Scrivi("quv/quv.quv", eccedenza);
    p.Sistema.NumColonneInMemoria = std::min<int32_t>(r, capacita);
    p.Sistema.NumColonneFinali = r;
}

// Every column of five numbers of 1..n, in the order of the development.
inline std::vector<Colonna> ColonneDi(int n, size_t max = SIZE_MAX) {
    std::vector<Colonna> v;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int d = b + 1; d <= n; ++d)
                for (int e = d + 1; e <= n; ++e)
                    for (int f = e + 1; f <= n; ++f) {
                        if (v.size() >= max) return v;
                        v.push_back({a, b, d, e, f});
                    }
    return v;
}
