/*
 * Keeps one bit for each possible s-number subset of 1..50. The constructor lists the position
 * choices, Aggiungi sets the bits of a column's subsets and Condivide stops at the first one
 * already set; both number subsets through Rango.
 */
#include "core/development/IndiceSottoinsiemi.h"

#include <algorithm>
#include <array>

namespace {

// C(n, k) for n 0..50, k 0..5.
const std::array<std::array<uint32_t, 6>, 51>& Binomiali() {
    static const auto t = [] {
        std::array<std::array<uint32_t, 6>, 51> b{};
        for (int n = 0; n <= 50; ++n) {
            b[n][0] = 1;
            for (int k = 1; k <= 5; ++k) b[n][k] = n == 0 ? 0 : b[n - 1][k - 1] + b[n - 1][k];
        }
        return b;
    }();
    return t;
}

}  // namespace

IndiceSottoinsiemi::IndiceSottoinsiemi(int s) : s_(s < 0 || s > 5 ? 0 : s) {
    if (s_ == 0) return;
    for (unsigned m = 0; m < 32; ++m) {
        // Each mask with s bits set is one choice: for s = 3, binary 10110 gives positions 1, 2,
        // 4.
        if (__builtin_popcount(m) != s_) continue;
        for (uint8_t i = 0; i < 5; ++i)
            if (m & (1u << i)) scelte_.push_back(i);
    }
    bit_.assign((Binomiali()[50][s_] + 63) / 64, 0);
}

// Colex rank of the chosen numbers (ascending, 1..50) among the s-subsets of 1..50.
uint32_t IndiceSottoinsiemi::Rango(const uint8_t* colonna, const uint8_t* scelta) const {
    const auto& b = Binomiali();
    uint32_t r = 0;
    // Each subset gets its own rank below C(50, s): 3 and 7 give C(2,1) + C(6,2) = 2 + 15 = 17.
    for (int i = 0; i < s_; ++i) r += b[colonna[scelta[i]] - 1][i + 1];
    return r;
}

void IndiceSottoinsiemi::Aggiungi(const uint8_t* colonna) {
    for (size_t c = 0; c < scelte_.size(); c += s_) {
        const uint32_t r = Rango(colonna, &scelte_[c]);
        bit_[r >> 6] |= uint64_t{1} << (r & 63);
    }
}

bool IndiceSottoinsiemi::Condivide(const uint8_t* colonna) const {
    // With s = 0 there are no choices, so the zero step never runs.
    for (size_t c = 0; c < scelte_.size(); c += s_) {
        const uint32_t r = Rango(colonna, &scelte_[c]);
        if (bit_[r >> 6] >> (r & 63) & 1) return true;
    }
    return false;
}

void IndiceSottoinsiemi::Svuota() { std::fill(bit_.begin(), bit_.end(), 0); }
