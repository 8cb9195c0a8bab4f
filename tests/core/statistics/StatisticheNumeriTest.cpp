#include "core/statistics/StatisticheNumeri.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>

#include "core/statistics/AnalisiCombinazioni.h"
#include "support/SupportoArchivio.h"

namespace {

// `n` draws of numbers that avoid 1..9, with `numero` put in the draws listed (1-based).
std::vector<std::string> Archivio(int n, int numero, std::set<int> con, int anno = 2020) {
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i) {
        std::array<int, 5> c{10 + i % 8, 20 + i % 7, 30 + i % 9, 40 + i % 6, 49};
        if (con.count(i)) c[0] = numero;
        r.push_back(RigaProva(c, "01-01-" + std::to_string(anno + i / 10)));
    }
    return r;
}

}  // namespace

TEST(StatisticheNumeri, FrequenciesOfTheFiftyNumbers) {
    const auto e = EstrazioniDaRighe(Archivio(20, 7, {3, 10}), 20);
    const auto righe = CalcolaFrequenzeNumeri(e, '.');
    ASSERT_EQ(righe.size(), 50u);
    EXPECT_EQ(righe[6].Testi, (std::vector<std::string>{"07", " 2", "10.00", " 10", " 6", "1.00"}));
    EXPECT_EQ(righe[6].ClasseCiclo, 1);
    EXPECT_EQ(righe[0].Testi, (std::vector<std::string>{"01", " 0", "0.00", " 20", " 0", "0.00"}));
    EXPECT_EQ(righe[48].Testi[1], " 20");  // in every draw
    EXPECT_EQ(righe[48].Testi[2], "1.00");

    // Damaged fields index nothing and the line keeps its place.
    auto linee = Archivio(20, 7, {3, 10});
    linee[19].replace(0, 2, "xx");
    linee[18].replace(3, 2, "77");
    const auto d = CalcolaFrequenzeNumeri(EstrazioniDaRighe(linee, 20), ',');
    EXPECT_EQ(d[6].Testi[3], " 10");
    EXPECT_EQ(d[48].Testi[1], " 20");

    // An empty archive.
    for (const auto& r : CalcolaFrequenzeNumeri(EstrazioniDaRighe({}, 0), ','))
        EXPECT_EQ(std::vector<std::string>(r.Testi.begin() + 1, r.Testi.end()),
                  (std::vector<std::string>{" 0", "0,00", " 0", " 0", "0,00"}));
}

TEST(StatisticheNumeri, LadderHoldsExactlyTheNumbersOfItsSpan) {
    std::mt19937 g(7);
    std::vector<std::string> linee;
    for (int i = 0; i < 420; ++i) {
        std::vector<int> v(50);
        std::iota(v.begin(), v.end(), 1);
        std::shuffle(v.begin(), v.end(), g);
        linee.push_back(RigaProva({v[0], v[1], v[2], v[3], v[4]}));
    }
    const auto e = EstrazioniDaRighe(linee, 400);  // lines past N are not read
    const auto scala = CompilaScalaRitardi(e);
    std::set<int> attesi, visti;
    for (size_t i = 100; i < 400; ++i)
        for (uint8_t n : e.Numeri[i]) attesi.insert(n);
    size_t totale = 0;
    for (const auto& r : scala)
        for (int p = 2; p <= 6; ++p)
            if (!r.Testi[static_cast<size_t>(p)].empty()) {
                visti.insert(std::stoi(r.Testi[static_cast<size_t>(p)]));
                ++totale;
            }
    EXPECT_EQ(visti, attesi);
    EXPECT_EQ(totale, attesi.size());
    // The newest draw fills the bottom row; the top row places something; delays count down to 0.
    EXPECT_EQ(scala.back().Testi[0], " 0");
    for (int p = 0; p < 5; ++p) EXPECT_EQ(scala.back().Testi[static_cast<size_t>(p + 2)], " " + std::to_string(e.Numeri[399][static_cast<size_t>(p)]));
    EXPECT_EQ(scala.front().Testi[0], " " + std::to_string(scala.size() - 1));
    EXPECT_GE(scala.size(), 5u);
    EXPECT_LE(scala.size(), 300u);
}

TEST(StatisticheNumeri, LadderRemovesRowsThatPlaceNothing) {
    // Oldest draws repeat later ones; the newest line is damaged.
    std::vector<std::string> linee = {RigaProva({1, 2, 3, 4, 5}), RigaProva({6, 7, 8, 9, 10}),
                                      RigaProva({1, 2, 3, 4, 5}), RigaProva({11, 12, 13, 14, 15}),
                                      "xx-xx-xx-xx-xx0102"};
    const auto scala = CompilaScalaRitardi(EstrazioniDaRighe(linee, 5));
    ASSERT_EQ(scala.size(), 3u);
    EXPECT_EQ(scala[0].Testi, (std::vector<std::string>{" 2", "", " 6", " 7", " 8", " 9", " 10"}));
    EXPECT_EQ(scala[2].Testi[0], " 0");
    EXPECT_EQ(scala[2].Testi[2], " 11");
    EXPECT_TRUE(CompilaScalaRitardi(EstrazioniDaRighe({}, 0)).empty());
}

TEST(StatisticheNumeri, CyclesHotAndCold) {
    // Length 3, from the newest draw backwards: the number in draw 1, absent 2..7, in draw 8.
    std::vector<uint64_t> recenti(8, uint64_t{1} << 20);
    recenti[0] |= uint64_t{1} << 5;
    recenti[7] |= uint64_t{1} << 5;
    const auto esiti = EsitiCicli(recenti, 5, 3);
    EXPECT_EQ(esiti, (std::vector<uint8_t>{1, 0, 0, 1}));
    EXPECT_EQ(ConteggiCicli(esiti, false), (std::array<int32_t, 4>{0, 1, 2, 2}));
    EXPECT_EQ(ConteggiCicli(esiti, true), (std::array<int32_t, 4>{2, 2, 2, 2}));
    // Absent from the first four draws: the first outcome 0 at draw 4; three draws give none.
    EXPECT_EQ(EsitiCicli(std::vector<uint64_t>(4, 0), 5, 3), (std::vector<uint8_t>{0}));
    EXPECT_TRUE(EsitiCicli(std::vector<uint64_t>(3, 0), 5, 3).empty());
    // "Caldi" in the three newest cycles and not in the fourth.
    EXPECT_EQ(ConteggiCicli({1, 1, 1, 0}, false)[0], 2);
    EXPECT_EQ(ConteggiCicli({}, true), (std::array<int32_t, 4>{}));

    // A length above the draws becomes the draw count.
    const auto r = CalcolaCicliNumeri(EstrazioniDaRighe(Archivio(5, 7, {5}), 5), 10, false);
    EXPECT_EQ(r.Lunghezza, 5);
    EXPECT_EQ(r.Righe[6].Testi, (std::vector<std::string>{" 7", "0", "1", "1", "0"}));
}

TEST(AnalisiCombinazioni, HitsGapsDetailsYearsAndCompanions) {
    auto e = EstrazioniDaRighe(Archivio(20, 7, {4, 5, 12}), 20);
    auto r = AnalizzaCombinazione(e, uint64_t{1} << 7, ',');
    ASSERT_EQ(r.Uscite.size(), 3u);
    EXPECT_EQ(r.Uscite[0][0], " 4");
    EXPECT_EQ(r.Uscite[0][1], "01-01-2020");
    EXPECT_EQ(r.Uscite[0][2], "07-24-34-44-49");
    EXPECT_EQ(r.Uscite[0][3], "4");
    EXPECT_EQ(r.Uscite[1][3], "1");  // consecutive hits
    EXPECT_EQ(r.Uscite[2][3], "7");
    EXPECT_EQ(r.Dettagli, (std::array<std::string, 10>{" 20", " 3", "01-01-2021   N°12", "6,67", "8", " 7", "1,20",
                                                       " 1", " 0", "18"}));
    ASSERT_EQ(r.Anni.size(), 2u);
    EXPECT_EQ(r.Anni[0], (std::pair<std::string, int32_t>{"2020", 2}));
    EXPECT_EQ(r.Insieme[7], 3);
    EXPECT_EQ(r.Insieme[49], 3);

    // Six numbers: no hit.
    r = AnalizzaCombinazione(e, 0x7Eull, ',');
    EXPECT_TRUE(r.Uscite.empty());
    EXPECT_EQ(r.Dettagli, (std::array<std::string, 10>{" 20", " 0", "", "0,00", "20", " 0", "0,00", "Non Disp.",
                                                       "Non Disp", "0"}));
    // One hit in the last draw.
    r = AnalizzaCombinazione(EstrazioniDaRighe(Archivio(20, 7, {20}), 20), uint64_t{1} << 7, ',');
    EXPECT_EQ(r.Dettagli[4], "0");
    EXPECT_EQ(r.Dettagli[3], "20,00");
    EXPECT_EQ(r.Dettagli[7], "Non Disp.");
    // None chosen: nothing.
    r = AnalizzaCombinazione(e, 0, ',');
    EXPECT_TRUE(r.Uscite.empty());
    EXPECT_EQ(r.Dettagli[0], "");
    EXPECT_EQ(r.Insieme[49], 0);
}
