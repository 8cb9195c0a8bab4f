#include <gtest/gtest.h>

#include "core/system/ElencoMidi.h"
#include "core/system/FigureArchivio.h"
#include "support/CartellaProva.h"

namespace {

// Ten draws, 7 in draws 2 and 9 (1 the oldest); the other numbers 11..15.
std::vector<NumeriEstrazione> DieciEstrazioni() {
    std::vector<NumeriEstrazione> e(10, NumeriEstrazione{11, 12, 13, 14, 15});
    e[1] = {7, 12, 13, 14, 15};
    e[8] = {7, 12, 13, 14, 15};
    return e;
}

}  // namespace

TEST(FigureArchivio, FrequenzeDeiNumeri) {
    const auto f = FrequenzeNumeri(DieciEstrazioni(), 10);
    EXPECT_EQ(f[7].Usciti, 2);
    EXPECT_DOUBLE_EQ(f[7].Frequenza, 5.0);
    EXPECT_EQ(f[7].Ritardo, 1);
    EXPECT_EQ(f[7].RitMax, 6);
    EXPECT_NEAR(f[7].Ciclo, 0.2, 1e-9);
    EXPECT_EQ(ClasseCiclo(f[7].Ciclo), 0);
    // A number that never came out.
    EXPECT_EQ(f[30].Usciti, 0);
    EXPECT_EQ(f[30].Frequenza, 0);
    EXPECT_EQ(f[30].Ritardo, 10);
    EXPECT_EQ(f[30].RitMax, 0);
    EXPECT_EQ(f[30].Ciclo, 0);
    // 11 is missing from draws 2 and 9: the open run at the end does not count.
    EXPECT_EQ(f[11].RitMax, 1);
    EXPECT_EQ(f[11].Ritardo, 0);
}

TEST(FigureArchivio, CicloColoriETesto) {
    EXPECT_EQ(ClasseCiclo(12.0 / 5), 2);
    EXPECT_EQ(TestoCiclo(12.0 / 5, ','), "2,40");
    EXPECT_EQ(ClasseCiclo(6.0 / 5), 1);
    EXPECT_EQ(TestoCiclo(6.0 / 5, ','), "1,20");
    EXPECT_EQ(TestoCiclo(12.345, '.'), "12.3");
    EXPECT_EQ(ClasseCiclo(0.99), 0);
}

TEST(FigureArchivio, StatisticheDelPronostico) {
    std::array<int32_t, 51> stato{};
    auto f = StatistichePronostico(DieciEstrazioni(), 10, stato);
    EXPECT_EQ(f[0].Usciti, 10);
    EXPECT_DOUBLE_EQ(f[0].Frequenza, 1.0);
    EXPECT_EQ(f[0].Ritardo, 0);
    for (int h = 1; h <= 5; ++h) {
        EXPECT_EQ(f[h].Usciti, 0);
        EXPECT_EQ(f[h].Ritardo, 10);
    }
    stato[7] = 1;
    stato[12] = 2;
    f = StatistichePronostico(DieciEstrazioni(), 10, stato);
    EXPECT_EQ(f[1].Usciti, 8);
    EXPECT_EQ(f[2].Usciti, 2);
    EXPECT_EQ(f[2].Ritardo, 1);
    EXPECT_EQ(f[2].RitMax, 6);
    // A field that holds no number counts for none.
    f = StatistichePronostico({{0, 7, 12, 0, 0}}, 1, stato);
    EXPECT_EQ(f[2].Usciti, 1);
}

TEST(ElencoMidi, SoloIFileMidInMinuscolo) {
    CartellaProva c;
    for (const char* f : {"Valzer.MID", "note.txt", "Inno.mid"}) c.Scrivi(std::string("midi/") + f, "x");
    const ElencoMidi e = LeggiElencoMidi(c / "midi");
    EXPECT_EQ(e.Nomi, (std::vector<std::string>{"inno", "valzer"}));
    EXPECT_EQ(e.FileTotali, 3);
    EXPECT_EQ(PercorsoMidi(c.Percorso(), "valzer").filename(), "Valzer.MID");
    EXPECT_TRUE(LeggiElencoMidi(c / "manca").Nomi.empty());
}
