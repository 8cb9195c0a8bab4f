// Bit-plane arithmetic shared by the tests that follow many small sets of
// numbers at once (filter columns, AND/OR frames): one bit per set in each
// 64-bit word, a small count per set split into three planes, brought up to
// date number by number with a few word operations per 64 sets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A count 0..7 per set in three words.
struct Piani {
    uint64_t b0 = 0, b1 = 0, b2 = 0;
};

// s ? b : a, bit by bit.
inline uint64_t Scegli(uint64_t a, uint64_t b, uint64_t s) { return a ^ ((a ^ b) & s); }

inline Piani Scegli(const Piani& a, const Piani& b, uint64_t s) {
    return {Scegli(a.b0, b.b0, s), Scegli(a.b1, b.b1, s), Scegli(a.b2, b.b2, s)};
}

// v + 1 where bit `m` is set (v stays below 8 here).
inline Piani Aggiungi(const Piani& v, uint64_t m) {
    const uint64_t r0 = v.b0 & m, r1 = v.b1 & r0;
    return {v.b0 ^ m, v.b1 ^ r0, v.b2 ^ r1};
}

// Bits where a > b.
inline uint64_t Maggiore(const Piani& a, const Piani& b) {
    const uint64_t g0 = a.b0 & ~b.b0, g1 = a.b1 & ~b.b1, g2 = a.b2 & ~b.b2;
    const uint64_t u1 = ~(a.b1 ^ b.b1), u2 = ~(a.b2 ^ b.b2);
    return g2 | (u2 & (g1 | (u1 & g0)));
}

inline Piani Massimo(const Piani& a, const Piani& b) { return Scegli(b, a, Maggiore(a, b)); }

// Bits where v = k.
inline uint64_t Uguale(const Piani& v, int k) {
    return (k & 1 ? v.b0 : ~v.b0) & (k & 2 ? v.b1 : ~v.b1) & (k & 4 ? v.b2 : ~v.b2);
}

// A table over the values 0..5 (one word per value), read at each set's own
// value v.
using Tabella6 = std::array<uint64_t, 6>;
inline uint64_t Cella(const Tabella6& t, const Piani& v) {
    const uint64_t a01 = Scegli(t[0], t[1], v.b0), a23 = Scegli(t[2], t[3], v.b0), a45 = Scegli(t[4], t[5], v.b0);
    return Scegli(Scegli(a01, a23, v.b1), a45, v.b2);
}

// What the last number of a column decides, per word: the sets that count
// when it is outside the set (Fuori), inside it after a member the column
// skips (Staccato), inside it right after the previous number (Attaccato).
// A test that does not tell the two "inside" cases apart sets both alike.
struct Casi {
    uint64_t Fuori = 0, Staccato = 0, Attaccato = 0;
    uint64_t In(uint64_t m, uint64_t g) const { return Scegli(Fuori, Scegli(Staccato, Attaccato, g), m); }
};

// conti[j] += the sets counting in casi[w * limiti + j] for the last number
// whose words are m (membership) and g (nothing between it and the number
// before), over the words 0..parole-1.
using FunzioneConta = void (*)(const Casi* casi, size_t limiti, const uint64_t* m, const uint64_t* g, int parole,
                               int32_t* conti);

// The counting loop with the processor's own bit count where it has one (the
// portable sequence costs several times as much), chosen once at run time.
FunzioneConta ContaAdatta();
