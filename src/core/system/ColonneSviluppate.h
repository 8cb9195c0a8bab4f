// The column store: one row of five ascending numbers per developed column,
// rows 1..NumColonneInMemoria used, row 0 unused, capacity MaxColonne rows.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

class ColonneSviluppate {
public:
    static constexpr int32_t CapacitaNormale = 2'120'000;

    // Allocates rows 0..righe, all zero; false when memory is short.
    bool Alloca(int32_t righe);
    // Re-creates the store at its capacity with every cell 0 (frees the old one).
    bool Ricrea() { return Alloca(MaxColonne_); }
    // Keeps a single row (index 0): the store freed at exit.
    void Libera();

    int32_t MaxColonne() const { return MaxColonne_; }
    bool Allocata() const { return dati_ != nullptr; }

    // Row r (0..MaxColonne), five bytes, position p (1..5) at index p-1.
    uint8_t* Riga(int32_t r) { return dati_.get() + static_cast<size_t>(r) * 5; }
    const uint8_t* Riga(int32_t r) const { return dati_.get() + static_cast<size_t>(r) * 5; }
    uint8_t& operator()(int32_t r, int p) { return dati_.get()[static_cast<size_t>(r) * 5 + (p - 1)]; }
    uint8_t operator()(int32_t r, int p) const { return dati_.get()[static_cast<size_t>(r) * 5 + (p - 1)]; }

private:
    struct Rilascia {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t, Rilascia> dati_;
    int32_t MaxColonne_ = 0;
};

// Start-up allocation with back-off: tries `max`, then lowers the capacity by
// 1,000,000 while it is above 1,000,000, else by 100,000, until an allocation
// succeeds or the next capacity would be negative.  `prova` allocates (tests
// inject failures).  Returns the capacity reached (MaxColonne), which stays
// at the last value tried when every attempt failed.
int32_t AllocaConRiduzione(int32_t max, const std::function<bool(int32_t)>& prova);
