// The set of every s-number subset (s = 1..5) of the columns kept so far, so
// that "does some kept column share at least s numbers with this column?"
// costs C(5, s) look-ups instead of a scan of every kept column.  The answer
// is exactly the scan's: a kept column shares s numbers with the column if
// and only if one of the column's s-subsets belongs to it.
#pragma once

#include <cstdint>
#include <vector>

class IndiceSottoinsiemi {
public:
    // s = 0 makes an index that never answers yes.
    explicit IndiceSottoinsiemi(int s = 0);

    int Dimensione() const { return s_; }
    // Five ascending numbers 1..50.
    void Aggiungi(const uint8_t* colonna);
    bool Condivide(const uint8_t* colonna) const;
    void Svuota();

private:
    uint32_t Rango(const uint8_t* colonna, const uint8_t* scelta) const;
    int s_;
    std::vector<uint8_t> scelte_;  // the C(5, s) choices of positions, s per choice
    std::vector<uint64_t> bit_;
};
