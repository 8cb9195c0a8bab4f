/*
 * Gives every s-number subset of 1..50 its own counter, at the index Rango computes for it. The
 * constructor lists the position masks once, and adding, removing and querying a column all walk
 * that list. A removal must undo an earlier addition, since the queries take a counter above zero
 * to mean present.
 */
#include "core/app/IndiceSottoinsiemi.h"

#include <bit>

#include "core/app/Binomiali.h"

IndiceSottoinsiemi::IndiceSottoinsiemi(int s) : s_(s < 0 || s > 5 ? 0 : s) {
    if (s_ == 0) return;
    for (unsigned m = 0; m < 32; ++m)
        if (std::popcount(m) == s_) scelte_.push_back(m);
    conteggi_.assign(BinomialiCinque.c[50][s_], 0);
}

// Colex rank of the chosen numbers (ascending, 1..50) among the s-subsets of 1..50.
uint32_t IndiceSottoinsiemi::Rango(const uint8_t* colonna, unsigned scelta) {
    uint32_t r = 0;
    int i = 0;
    // Clearing the lowest set bit each turn visits the numbers in ascending order: 2 and 5 rank
    // C(1,1) + C(4,2) = 1 + 6 = 7.
    for (unsigned m = scelta; m; m &= m - 1) r += BinomialiCinque.c[colonna[std::countr_zero(m)] - 1][++i];
    return r;
}

void IndiceSottoinsiemi::Cambia(const uint8_t* colonna, int32_t delta) {
    for (unsigned m : scelte_) conteggi_[Rango(colonna, m)] += delta;
}

bool IndiceSottoinsiemi::Condivide(const uint8_t* colonna) const {
    for (unsigned m : scelte_)
        if (conteggi_[Rango(colonna, m)] > 0) return true;
    return false;
}

int64_t IndiceSottoinsiemi::SommaConteggi(const uint8_t* colonna) const {
    int64_t n = 0;
    for (unsigned m : scelte_) n += conteggi_[Rango(colonna, m)];
    return n;
}

bool IndiceSottoinsiemi::CopreTutti(const uint8_t* colonna, int g) const {
    // No 5-bit mask has more than five bits, so without this test a g of 6 would skip every mask
    // and return true.
    if (s_ == 0 || g < s_ || g > 5) return false;
    uint32_t presenti = 0;  // bit m: the s-subset of positions m belongs to a kept column
    for (unsigned m : scelte_)
        if (conteggi_[Rango(colonna, m)] > 0) presenti |= 1u << m;
    for (unsigned grande = 0; grande < 32; ++grande) {
        if (std::popcount(grande) != g) continue;
        bool coperto = false;
        for (unsigned m : scelte_)
            if ((m & ~grande) == 0 && (presenti >> m & 1)) {
                coperto = true;
                break;
            }
        if (!coperto) return false;
    }
    return true;
}
