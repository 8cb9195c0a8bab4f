#include "core/misure/MisureGruppo.h"

#include <gtest/gtest.h>

namespace {

MisureGruppo Misura(std::initializer_list<int32_t> uscite, int32_t concorsi) {
    ConteggioUscite c;
    for (int32_t e : uscite) c.Uscita(e);
    return ChiudiMisure(c, concorsi);
}

}  // namespace

TEST(MisureGruppo, FiveMeasuresOfAGroup) {
    // Out in draws 3 and 10 of 20: the run before the first appearance counts, the open one not.
    MisureGruppo m = Misura({3, 10}, 20);
    EXPECT_EQ(m.Usciti, 2);
    EXPECT_EQ(m.Frequenza, 100000);
    EXPECT_EQ(m.Ritardo, 10);
    EXPECT_EQ(m.RitMax, 6);
    EXPECT_EQ(m.Ciclo, 10000);
    EXPECT_EQ(TestoDueDecimali(m.Frequenza, ','), "10,00");
    EXPECT_EQ(ClasseCicloFisso(m.Ciclo), 1);

    // Never out: Ritardo is the whole archive, the rest 0.
    m = Misura({}, 20);
    EXPECT_EQ(m.Ritardo, 20);
    EXPECT_EQ(m.RitMax, 0);
    EXPECT_EQ(m.Frequenza, 0);
    EXPECT_EQ(m.Ciclo, 0);

    // Only in the latest draw: Ritardo 0, Rit.Max the draws before it.
    m = Misura({20}, 20);
    EXPECT_EQ(m.Ritardo, 0);
    EXPECT_EQ(m.RitMax, 19);
    EXPECT_EQ(m.Ciclo, 0);

    // In every draw.
    m = Misura({1, 2, 3}, 3);
    EXPECT_EQ(m.Frequenza, 10000);
    EXPECT_EQ(m.RitMax, 0);

    // An empty archive.
    m = Misura({}, 0);
    EXPECT_EQ(m.Ritardo, 0);
}

TEST(MisureGruppo, FrequencyAndCycleRoundToFourDecimalsHalfToEven) {
    EXPECT_EQ(FrequenzaGruppo(33, 32), 10312);    // 1.03125
    EXPECT_EQ(FrequenzaGruppo(1, 3), 3333);
    EXPECT_EQ(FrequenzaGruppo(2, 3), 6667);
    EXPECT_EQ(CicloGruppo(10, 30000), 33333);
    EXPECT_EQ(CicloGruppo(7, 0), 70000);  // a Frequenza of 0 counts as 1
}

TEST(MisureGruppo, CycleTextAndColourFollowTheValueAsShown) {
    struct Caso {
        int64_t ciclo;
        const char* testo;
        int classe;
    };
    for (const Caso c : {Caso{9900, "0,99", 0}, {9960, "1,00", 1}, {10000, "1,00", 1}, {19900, "1,99", 1},
                         {19960, "2,00", 2}, {20000, "2,00", 2}, {0, "0,00", 0}, {123456700, "12345,67", 2}}) {
        EXPECT_EQ(TestoDueDecimali(c.ciclo, ','), c.testo) << c.ciclo;
        EXPECT_EQ(ClasseCicloFisso(c.ciclo), c.classe) << c.ciclo;
    }
    EXPECT_EQ(TestoDueDecimali(12500, '.'), "1.25");
    EXPECT_EQ(TestoDueDecimali(10050, '.'), "1.01");  // a half away from zero
}
