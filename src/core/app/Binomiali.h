// C(n, k) for n = 0..50 and k = 0..5, built at compile time: the ranks of the
// sets of up to five numbers of 1..50 that the reductions and the checks
// index their counts by.
#pragma once

#include <cstdint>

struct Binomiali {
    int32_t c[51][6] = {};
    constexpr Binomiali() {
        for (int n = 0; n <= 50; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
inline constexpr Binomiali BinomialiCinque;
