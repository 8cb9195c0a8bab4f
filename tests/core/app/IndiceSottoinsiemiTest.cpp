// The subset index answers exactly what a scan of the kept columns answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <vector>

#include "core/app/IndiceSottoinsiemi.h"

namespace {

using Colonna = std::array<uint8_t, 5>;

// Shuffles 1 to n and keeps the first five, so the numbers are distinct without redrawing. n must
// be at least 5.
Colonna Casuale(std::mt19937& g, int n) {
    std::vector<uint8_t> numeri(n);
    for (int i = 0; i < n; ++i) numeri[i] = uint8_t(i + 1);
    std::shuffle(numeri.begin(), numeri.end(), g);
    Colonna c{numeri[0], numeri[1], numeri[2], numeri[3], numeri[4]};
    std::sort(c.begin(), c.end());
    return c;
}

// Sets one bit per number, so the popcount of two masks ANDed is how many numbers they share. Bit
// i of scelta keeps c[i], and 31 keeps all five: for 1 2 3 4 5, a scelta of 5 leaves 1 and 3.
// Numbers must stay below 64; the test reaches 46.
uint64_t Maschera(const uint8_t* c, unsigned scelta = 31) {
    uint64_t m = 0;
    for (int i = 0; i < 5; ++i)
        if (scelta >> i & 1) m |= uint64_t{1} << c[i];
    return m;
}

}  // namespace

TEST(IndiceSottoinsiemi, ComeLaScansione) {
    // A fixed seed makes a failure repeat with the same columns.
    std::mt19937 g(7);
    for (int s = 1; s <= 5; ++s) {
        for (int prova = 0; prova < 20; ++prova) {
            const int n = 8 + prova % 20 * 2;
            IndiceSottoinsiemi indice(s);
            std::vector<Colonna> kept;
            for (int k = 0; k < 1 + prova % 7; ++k) kept.push_back(Casuale(g, n));
            for (const Colonna& k : kept) indice.Aggiungi(k.data());
            // At prova 0 the single column goes, so the index must answer as an empty one. If the
            // removed column was drawn twice, its twin stays in both lists and must still count.
            if (prova % 3 == 0) {  // a removed column stops serving
                indice.Rimuovi(kept.back().data());
                kept.pop_back();
            }
            for (int c = 0; c < 50; ++c) {
                const Colonna col = Casuale(g, n);
                const bool condivide = std::any_of(kept.begin(), kept.end(), [&](const Colonna& k) {
                    return std::popcount(Maschera(k.data()) & Maschera(col.data())) >= s;
                });
                EXPECT_EQ(indice.Condivide(col.data()), condivide);
                // A group smaller than s cannot share s numbers, so gr starts at s.
                for (int gr = s; gr <= 5; ++gr) {
                    bool tutti = true;
                    // Walks every choice of gr positions out of five. Each group needs some kept
                    // column sharing at least s of its numbers, but different groups may be served
                    // by different columns.
                    for (unsigned m = 0; m < 32; ++m) {
                        if (std::popcount(m) != gr) continue;
                        tutti &= std::any_of(kept.begin(), kept.end(), [&](const Colonna& k) {
                            return std::popcount(Maschera(k.data()) & Maschera(col.data(), m)) >= s;
                        });
                    }
                    EXPECT_EQ(indice.CopreTutti(col.data(), gr), tutti) << s << " " << gr;
                }
            }
        }
    }
    EXPECT_FALSE(IndiceSottoinsiemi(0).Condivide(Colonna{1, 2, 3, 4, 5}.data()));
}
