/*
 * Pins down the rows of PermutazioneRidotto and the lines CreaRidottoAutomatico builds for short
 * wheel codes. The first test works on slots 1..N of a caller's array, the second on the returned
 * row count and the row texts, which start at index 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/reduced/RuotaAutomatica.h"

TEST(RuotaAutomatica, PermutazioniFisse) {
    std::array<int32_t, 51> p{};
    // The -7 marks slots the call must leave alone: slot 0 and those beyond N.
    p.fill(-7);
    PermutazioneRidotto(1, p);
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ(p[0], -7);
    EXPECT_EQ(p[2], -7);
    PermutazioneRidotto(2, p);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 1);
    EXPECT_EQ(p[3], -7);
    PermutazioneRidotto(50, p);
    EXPECT_EQ(p[1], 15);
    EXPECT_EQ(p[50], 42);
    // Every row is a permutation of 1..N.
    for (int n = 1; n <= 50; ++n) {
        std::array<int32_t, 51> q{};
        PermutazioneRidotto(n, q);
        std::vector<int> v(q.begin() + 1, q.begin() + 1 + n), atteso(n);
        std::sort(v.begin(), v.end());
        std::iota(atteso.begin(), atteso.end(), 1);
        EXPECT_EQ(v, atteso) << n;
    }
    // 51 and 0 lie outside the range 1..50, so the array must stay untouched.
    std::array<int32_t, 51> fuori{};
    PermutazioneRidotto(51, fuori);
    PermutazioneRidotto(0, fuori);
    EXPECT_EQ(fuori, (std::array<int32_t, 51>{}));
}

TEST(RuotaAutomatica, RigheDellaRuota) {
    RigheRidotto righe(1);
    EXPECT_EQ(CreaRidottoAutomatico("R4N10F0G34V01", true, righe), 3);
    EXPECT_EQ(righe[1], "6 9 1 3 ");
    EXPECT_EQ(righe[2], "2 4 7 5 ");
    // Ten numbers in rows of four leave two places in row 3; 6 and 9, the start of row 1, fill
    // them, with no blank after the 10.
    EXPECT_EQ(righe[3], "8 106 9 ");
    righe.assign(1, "");
    EXPECT_EQ(CreaRidottoAutomatico("R4N10F0G34V01", false, righe), 2);
    EXPECT_EQ(righe[2], "2 4 7 6 ");
    // M a multiple of k: no row completed, no empty row counted.
    righe.assign(1, "");
    EXPECT_EQ(CreaRidottoAutomatico("R2N04F0G12V01", true, righe), 2);
}
