// Tables built once at start-up and never changed afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TabelleFisse {
    TabelleFisse();

    // 1 for an even number, 0 for an odd one; 0 counts as even.
    std::array<uint8_t, 51> TabellaPari{};
    // Names of the twenty AND/OR frames, "A".."T" (index 1..20).
    std::array<std::string, 21> NomiQuadri{};
    // Two-character level letters: 0 "--", 1..20 "A ".."V " (no J, no K),
    // 21..40 the same letters doubled, so level k and k+20 share a letter.
    std::array<std::string, 41> SigleLivelli{};
    // C(n,5) for n = 5..50 and 1 for n = 0..4.  Some procedures borrow it for
    // other binomial coefficients and call CompilaTabellaIntegrali afterwards.
    std::array<int32_t, 51> TabellaIntegrali{};

    void LettereLivello();
    void CompilaTabellaIntegrali();
};

// C(n, k) for small n (0..50), exact in 64 bits.
int64_t Combinazioni(int n, int k);
