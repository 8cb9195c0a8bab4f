// A column as a 64-bit mask (bit n for the number n), and the count of the
// numbers two columns share, for the cover tests that run millions of times.
#pragma once

#include <cstdint>

inline uint64_t MascheraDi(const uint8_t* c) {
    uint64_t m = 0;
    for (int i = 0; i < 5; ++i) m |= uint64_t{1} << c[i];
    return m;
}

// The set bits of a mask, without relying on a popcount instruction (the
// baseline target has none, and a library call costs more than this).
inline int Comuni(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}
