// The s-number subsets (s = 1..5) of the columns kept so far, counted, so
// that the covering questions of the reductions cost a few look-ups instead of
// a scan of every kept column:
//  - Condivide: does some kept column share at least s numbers with the column?
//  - CopreTutti: does every g-number subset of the column share at least s
//    numbers with some kept column (the orthogonal cover test)?
// The answers are exactly those of a scan: a kept column holds s numbers of a
// set if and only if one of the set's s-subsets is among the kept column's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class IndiceSottoinsiemi {
public:
    // s = 0 makes an index that never answers yes.
    explicit IndiceSottoinsiemi(int s = 0);

    int Dimensione() const { return s_; }
    // Five ascending numbers 1..50.
    void Aggiungi(const uint8_t* colonna) { Cambia(colonna, +1); }
    void Rimuovi(const uint8_t* colonna) { Cambia(colonna, -1); }
    bool Condivide(const uint8_t* colonna) const;
    // g = s..5: every g-subset of the column holds an s-subset of a kept column.
    bool CopreTutti(const uint8_t* colonna, int g) const;
    // How many times the s-subsets of the column occur in the kept columns,
    // summed: the kept columns holding k of its numbers count C(k, s) times.
    int64_t SommaConteggi(const uint8_t* colonna) const;

    // Colex rank, among the subsets of 1..50 of their size, of the numbers at
    // the positions of the 5-bit `scelta` of a column (ascending numbers
    // 1..50); scelta 31 ranks the whole column in 0..C(50,5) - 1.
    static uint32_t Rango(const uint8_t* colonna, unsigned scelta);

private:
    void Cambia(const uint8_t* colonna, int32_t delta);
    int s_;
    std::vector<unsigned> scelte_;  // 5-bit masks of the positions of the s-subsets
    std::vector<int32_t> conteggi_;
};
