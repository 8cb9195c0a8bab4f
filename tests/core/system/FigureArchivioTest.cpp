#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive/FileArchivio.h"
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

// Ciclo and Frequenza are kept to four decimals and shown with two: a tie
// goes up as written, whatever binary value stands for it.
TEST(FigureArchivio, DueDecimaliAiPareggi) {
    const struct {
        double valore;
        const char* testo;
    } casi[] = {
        {1.365, "1,37"},  {1.515, "1,52"}, {0.005, "0,01"},  {0.015, "0,02"},   {2.675, "2,68"},
        {1.3649, "1,36"}, {9.995, "10,00"}, {0.0, "0,00"},   {2000.0, "2000,00"}, {12345.6785, "12345,68"},
    };
    for (const auto& c : casi) EXPECT_EQ(TestoDecimale2(c.valore, ','), c.testo) << c.valore;
    EXPECT_EQ(TestoCiclo(1.365, ','), "1,37");
    EXPECT_EQ(TestoCiclo(12.995, '.'), "13.0");
}

// The shipped working archive, where numbers 22 and 50 hold such ties
// (13 / 9.5238 and 15 / 9.9010 in single precision, four decimals).
TEST(FigureArchivio, CicloDellArchivioDistribuito) {
    std::vector<NumeriEstrazione> estrazioni;
    ASSERT_TRUE(LeggiNumeriArchivio(std::filesystem::path(QS_DATI_SORGENTE) / "nebu/archivio2.cna", estrazioni));
    const auto f = FrequenzeNumeri(estrazioni, static_cast<int32_t>(estrazioni.size()));
    EXPECT_EQ(TestoCiclo(f[22].Ciclo, ','), "1,37");
    EXPECT_EQ(TestoCiclo(f[50].Ciclo, ','), "1,52");
    EXPECT_EQ(TestoDecimale2(f[22].Frequenza, ','), "9,52");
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
