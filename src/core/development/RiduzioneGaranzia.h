// The guarantee reduction of a buffer of candidate columns, shared by the
// development engine and the re-working of a saved column system.
//
// Candidates that no kept column covers wait in a buffer.  When the buffer
// passes its threshold (and once more at the end of the run) every row gets
// its cover count (1 plus the other rows it covers); then, greedily, the row
// with the largest count (the lower row on a tie) is recounted and kept when
// its count still holds (a stale count is lowered and the choice made again);
// the rows it covers leave the buffer, the last row filling each hole, so the
// row order after the removals decides later ties.  A partial reduction stops
// once at most `residuo` rows are left, which compete with the next
// candidates; the final one empties the buffer.
//
// A column covers another when the two share at least `condivisi` numbers
// (6 - TipoSviluppo).  Where a kept column goes (the store, an index of the
// kept columns, a ring of the last ones, the statistics) is the caller's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/app/Avanzamento.h"

class RiduttoreGaranzia {
public:
    RiduttoreGaranzia() = default;
    // Reduces when the buffer holds more than `soglia` rows, down to at most `residuo`.
    RiduttoreGaranzia(int condivisi, size_t soglia, size_t residuo);

    // Appends a candidate (five ascending numbers 1..50); true when the
    // buffer is now above its threshold and wants a partial reduction.
    bool Aggiungi(const uint8_t* c) {
        attesa_.push_back({MascheraDi(c), {c[0], c[1], c[2], c[3], c[4]}, 0});
        return attesa_.size() > soglia_;
    }
    size_t Dimensione() const { return attesa_.size(); }

    // The cover counts, then the greedy choice; each kept column is handed to
    // `conserva`.  `prosegui` is asked every 201 rows of the counting pass:
    // when it answers false the reduction returns false at once, choosing
    // nothing and leaving the buffer as it was.
    bool Riduci(bool parziale, const std::function<bool()>& prosegui,
                const std::function<void(const uint8_t*)>& conserva);

    // The same inside a run: `progresso` is told `fatto` of `totale`; its
    // false answer sets `interrompi` (InterrompiSviluppo) to 1, and any
    // non-zero `interrompi` stops the count.  False when the run was stopped.
    bool Riduci(bool parziale, int32_t& interrompi, const Avanzamento& progresso, int64_t fatto, int64_t totale,
                const std::function<void(const uint8_t*)>& conserva) {
        const bool finita = Riduci(
            parziale,
            [&] {
                if (!Prosegui(progresso, fatto, totale)) interrompi = 1;
                return interrompi == 0;
            },
            conserva);
        return finita && interrompi == 0;
    }

    static uint64_t MascheraDi(const uint8_t* c) {
        uint64_t m = 0;
        for (int i = 0; i < 5; ++i) m |= uint64_t{1} << c[i];
        return m;
    }

private:
    struct Riga {
        uint64_t Maschera;
        std::array<uint8_t, 5> Numeri;
        int32_t Peso;
    };
    bool Copre(uint64_t a, uint64_t b) const;
    void Scegli(bool parziale, const std::function<void(const uint8_t*)>& conserva);

    int condivisi_ = 6;
    size_t soglia_ = 0;
    size_t residuo_ = 0;
    std::vector<Riga> attesa_;
};
