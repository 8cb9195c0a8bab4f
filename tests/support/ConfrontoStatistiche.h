// Every distribution of two system statistics compared, `prova` naming the case.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "core/conditions/StatisticheSistema.h"

// Compares the two objects one distribution at a time with EXPECT checks, which do not stop the
// test: a single run reports each distribution that differs, and every failure prints `prova`, so
// a loop of random cases shows which one broke.
inline void ConfrontaStatistiche(const StatisticheSistema& a, const StatisticheSistema& b, int prova) {
    EXPECT_EQ(a.DistribuzioneValori, b.DistribuzioneValori) << prova;
    EXPECT_EQ(a.DistribuzioneMisureSistema, b.DistribuzioneMisureSistema) << prova;
    EXPECT_EQ(a.DistribuzioneSomma, b.DistribuzioneSomma) << prova;
    // These rows are fetched by k, so a failure prints k too; std::ranges::equal also fails when
    // the two rows differ in length.
    for (int k = 2; k <= 9; ++k)
        EXPECT_TRUE(std::ranges::equal(a.DistribuzioneResto(k), b.DistribuzioneResto(k))) << prova << " " << k;
    EXPECT_EQ(a.DistribuzionePariDispari, b.DistribuzionePariDispari) << prova;
    EXPECT_EQ(a.DistribuzioneSequele, b.DistribuzioneSequele) << prova;
    EXPECT_EQ(a.DistribuzioneCifre, b.DistribuzioneCifre) << prova;
    EXPECT_EQ(a.DistribuzionePosizioneCifra, b.DistribuzionePosizioneCifra) << prova;
    EXPECT_EQ(a.DistribuzioneSommaDecUnita, b.DistribuzioneSommaDecUnita) << prova;
    EXPECT_EQ(a.DistribuzioneDecineUnitaDiff, b.DistribuzioneDecineUnitaDiff) << prova;
    EXPECT_EQ(a.DistribuzioneRitardoAmbata, b.DistribuzioneRitardoAmbata) << prova;
    EXPECT_EQ(a.DistribuzioneRitardoAmbi, b.DistribuzioneRitardoAmbi) << prova;
}
