/*
 * Checks the statistics on pairs, triples and EuroNumeri against small archives whose hits can be
 * counted by hand. Most tests build fixed-column lines through Riga, turn them into draws with
 * EstrazioniDaRighe and hand those to a calculation that returns grid rows, where Cerca or an
 * index picks the row to compare. After the label, a measures row holds the hits, the draws per
 * hit, the draws since the last hit, the longest absence that ended in a hit, and the current
 * delay divided by the draws per hit. The ladder and the spy numbers return results of a different
 * form.
 */
#include "core/statistics/StatisticheGruppi.h"

#include <gtest/gtest.h>

#include "support/SupportoArchivio.h"

namespace {

// A working-archive line with the five numbers and the two EuroNumeri given.
std::string Riga(const std::array<int, 5>& n, int e1 = 1, int e2 = 2) {
    std::string r = RigaProva(n);
    auto due = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // Five two-digit numbers and four separators fill columns 0 to 13, so the EuroNumeri take the
    // four columns from 14. Both need two digits: 5 and 12 give 0512, while an unpadded 5 would
    // shift the rest of the line.
    r.replace(14, 4, due(e1) + due(e2));
    return r;
}

// `d` draws of 1..5 with EuroNumeri 11 and 12, and `gruppo` (with filler
// numbers) in the draws listed (1-based).
std::vector<std::string> ConGruppo(int d, std::array<int, 5> gruppo, std::initializer_list<int> dove) {
    std::vector<std::string> r(static_cast<size_t>(d), Riga({1, 2, 3, 4, 5}, 11, 12));
    // The positions must lie in 1..d, as the index is not checked. The whole line is replaced, so
    // 1..5 are missing from these draws: that is why 01,02 counts 98 hits in 100 draws below.
    for (int i : dove) r[static_cast<size_t>(i - 1)] = Riga(gruppo, 11, 12);
    return r;
}

// The pointer refers into `righe` and is valid only while that vector lives, so callers keep the
// result in a named variable first. A label that is not found gives null.
const RigaGriglia* Cerca(const std::vector<RigaGriglia>& righe, const std::string& etichetta) {
    for (const RigaGriglia& r : righe)
        if (r.Testi[0] == etichetta) return &r;
    return nullptr;
}

using Testi = std::vector<std::string>;

}  // namespace

TEST(StatisticheGruppi, PairAndTripleMeasuresOverTheDraws) {
    // D = 100, the group out in lines 10 and 20 only.
    const auto e = EstrazioniDaRighe(ConGruppo(100, {7, 23, 41, 44, 45}, {10, 20}), 100);
    // Hits in draws 10 and 20 of 100: 100 / 2 = 50,00 draws per hit, 100 - 20 = 80 draws of delay,
    // 9 draws missed before each hit, and 80 / 50 = 1,60.
    const Testi attese{" 2", "50,00", " 80", " 9", "1,60"};
    // 0 lists every group, 7 only those with 7, which then comes first in the label. As 7 is also
    // the lowest number of this group, the same labels serve both passes.
    for (int segno : {0, 7}) {
        const auto ambi = CalcolaStatisticheAmbi(e, segno, ',');
        const RigaGriglia* a = Cerca(ambi, "07,23");
        ASSERT_NE(a, nullptr) << segno;
        EXPECT_EQ(Testi(a->Testi.begin() + 1, a->Testi.end()), attese);
        EXPECT_EQ(a->ClasseCiclo, 1);
        const auto terni = CalcolaStatisticheTerni(e, segno, ',');
        const RigaGriglia* t = Cerca(terni, "07,23,41");
        ASSERT_NE(t, nullptr) << segno;
        EXPECT_EQ(Testi(t->Testi.begin() + 1, t->Testi.end()), attese);
        EXPECT_EQ(t->ClasseCiclo, 1);
    }
    // Never drawn; drawn in every line.
    const auto ambi = CalcolaStatisticheAmbi(e, 0, ',');
    // Without a hit the delay is the whole archive, both quotients are 0,00 instead of a division
    // by zero, and the longest absence stays 0 because none has ended.
    EXPECT_EQ(Cerca(ambi, "07,08")->Testi, (Testi{"07,08", " 0", "0,00", " 100", " 0", "0,00"}));
    // The holes at draws 10 and 20 are one draw long, so the longest absence is 1. 100 / 98 rounds
    // to 1,02, and a hit in the last draw brings the delay and its ratio to 0.
    EXPECT_EQ(Cerca(ambi, "01,02")->Testi, (Testi{"01,02", " 98", "1,02", " 0", " 1", "0,00"}));
    // An archive shorter than D: the measures still use D.
    const auto corto = CalcolaStatisticheAmbi(EstrazioniDaRighe(ConGruppo(20, {7, 23, 41, 44, 45}, {10, 20}), 100), 0, ',');
    // The last hit is in the last of the 20 lines, yet the delay is 100 - 20 = 80, not 0.
    EXPECT_EQ(Cerca(corto, "07,23")->Testi[3], " 80");
    // No draw at all.
    EXPECT_EQ(CalcolaStatisticheTerni(EstrazioniDaRighe({}, 0), 0, ',')[0].Testi,
              (Testi{"01,02,03", " 0", "0,00", " 0", " 0", "0,00"}));
}

TEST(StatisticheGruppi, ListsOfPairsAndTriples) {
    const auto e = EstrazioniDaRighe(ConGruppo(30, {7, 23, 41, 44, 45}, {3}), 30);
    const auto tutti = CalcolaStatisticheAmbi(e, 0, ',');
    // 50 x 49 / 2 pairs, in ascending order.
    ASSERT_EQ(tutti.size(), 1225u);
    EXPECT_EQ(tutti.front().Testi[0], "01,02");
    EXPECT_EQ(tutti.back().Testi[0], "49,50");
    const auto sette = CalcolaStatisticheAmbi(e, 7, ',');
    ASSERT_EQ(sette.size(), 49u);
    EXPECT_EQ(sette[0].Testi[0], "07,01");
    // The chosen number is not paired with itself: 01 to 06 take the indexes 0 to 5, and 08
    // follows at 6.
    EXPECT_EQ(sette[6].Testi[0], "07,08");
    EXPECT_EQ(sette.back().Testi[0], "07,50");
    EXPECT_EQ(CalcolaStatisticheAmbi(e, 50, ',').back().Testi[0], "50,49");

    const auto terni = CalcolaStatisticheTerni(e, 0, ',');
    ASSERT_EQ(terni.size(), 19600u);
    EXPECT_EQ(terni.front().Testi[0], "01,02,03");
    EXPECT_EQ(terni.back().Testi[0], "48,49,50");
    for (int segno : {1, 49, 50}) {
        const auto r = CalcolaStatisticheTerni(e, segno, ',');
        // The two companions come from the other 49 numbers: 49 x 48 / 2 = 1176. Testing 1, 49 and
        // 50 covers both ends of the range, where skipping the chosen number is easiest to get
        // wrong.
        ASSERT_EQ(r.size(), 1176u);
        const std::string proprio = EtichettaGruppo({segno});
        for (const RigaGriglia& g : r) {
            EXPECT_EQ(g.Testi[0].substr(0, 3), proprio + ",");
            EXPECT_NE(g.Testi[0].substr(3, 2), proprio);
            EXPECT_NE(g.Testi[0].substr(6, 2), proprio);
        }
    }
    EXPECT_EQ(CalcolaStatisticheTerni(e, 50, ',').front().Testi[0], "50,01,02");
    EXPECT_EQ(CalcolaStatisticheTerni(e, 50, ',').back().Testi[0], "50,48,49");
}

TEST(StatisticheGruppi, DamagedFieldsBelongToNoGroup) {
    auto righe = ConGruppo(10, {7, 23, 41, 44, 45}, {4});
    righe[4].replace(0, 2, "77");  // 77-02-03-04-05
    righe[5].replace(3, 2, "xx");
    righe[6] = Riga({9, 9, 23, 30, 31}, 0, 13);  // a repeated number, EuroNumeri out of range
    const auto e = EstrazioniDaRighe(righe, 10);
    const auto ambi = CalcolaStatisticheAmbi(e, 0, ',');
    // Draws 4, 5, 6 and 7 lack a valid 01 or 02, which leaves 6 of 10. The pair 02,03 also keeps
    // draw 5, where just the first field is damaged, and so has 7.
    EXPECT_EQ(Cerca(ambi, "01,02")->Testi[1], " 6");
    EXPECT_EQ(Cerca(ambi, "02,03")->Testi[1], " 7");
    // The 9 written twice in draw 7 still makes one hit for the pair.
    EXPECT_EQ(Cerca(ambi, "09,23")->Testi[1], " 1");
    const auto euro = CalcolaStatisticheEuroNumeri(e, ',');
    // Only draw 7 loses its EuroNumeri. Draws 5 and 6 still count here, although one of their five
    // numbers is unreadable.
    EXPECT_EQ(euro[10].Testi[1], " 9");
    EXPECT_EQ(euro[11].Testi[1], " 9");
}

TEST(StatisticheGruppi, TheTwelveEuroNumeri) {
    // 100 draws; EuroNumero 5 out 20 times, the last in draw 95; 3 in the last draw.
    std::vector<std::string> righe;
    for (int i = 1; i <= 100; ++i) {
        // The limit of 95 keeps 5 out of draw 100, so its delay at the end is 5 and not 0.
        const bool cinque = i % 5 == 0 && i <= 95 && i > 0;
        righe.push_back(Riga({1, 2, 3, 4, 5}, cinque ? 5 : 1, i == 100 ? 3 : 2));
    }
    const auto r = CalcolaStatisticheEuroNumeri(EstrazioniDaRighe(righe, 100), ',');
    ASSERT_EQ(r.size(), 12u);
    // 100 / 19 = 5,26 draws per hit, and the delay of 5 over that is 0,95. The extra hit added
    // next makes it 100 / 20 = 5,00 and exactly 1,00, which already belongs to cycle class 1.
    EXPECT_EQ(r[4].Testi, (Testi{" 5", " 19", "5,26", " 5", " 4", "0,95"}));
    // Out every fifth draw from the 5th: 19 times by the 95th; one more in draw 3.
    righe[2] = Riga({1, 2, 3, 4, 5}, 5, 2);
    const auto s = CalcolaStatisticheEuroNumeri(EstrazioniDaRighe(righe, 100), ',');
    EXPECT_EQ(s[4].Testi, (Testi{" 5", " 20", "5,00", " 5", " 4", "1,00"}));
    EXPECT_EQ(s[4].ClasseCiclo, 1);
    // The single hit is in draw 100, so the 99 draws before it count as a finished absence: the
    // stretch before a first hit is included.
    EXPECT_EQ(s[2].Testi, (Testi{" 3", " 1", "100,00", " 0", " 99", "0,00"}));
    EXPECT_EQ(s[11].Testi, (Testi{" 12", " 0", "0,00", " 100", " 0", "0,00"}));
}

TEST(StatisticheGruppi, PairsOfEuroNumeri) {
    std::vector<std::string> righe(100, Riga({1, 2, 3, 4, 5}, 1, 2));
    righe[39] = Riga({1, 2, 3, 4, 5}, 9, 4);
    righe[89] = Riga({1, 2, 3, 4, 5}, 4, 9);
    const auto e = EstrazioniDaRighe(righe, 100);
    const auto tutti = CalcolaStatisticheAmbiEuroNumeri(e, 0, ',');
    ASSERT_EQ(tutti.size(), 66u);
    EXPECT_EQ(tutti.front().Testi[0], "01,02");
    EXPECT_EQ(tutti.back().Testi[0], "11,12");
    // Hits in draws 40 and 90, with the two EuroNumeri in either order on the line. Draws 41 to 89
    // make the longest absence, 49, which beats the 39 before the first hit; the delay 10 over 50
    // is 0,20.
    const Testi attese{" 2", "50,00", " 10", " 49", "0,20"};
    for (const auto& [segno, etichetta] : {std::pair{0, "04,09"}, {4, "04,09"}, {9, "09,04"}}) {
        const auto r = CalcolaStatisticheAmbiEuroNumeri(e, segno, ',');
        const RigaGriglia* a = Cerca(r, etichetta);
        ASSERT_NE(a, nullptr) << etichetta;
        EXPECT_EQ(Testi(a->Testi.begin() + 1, a->Testi.end()), attese);
        EXPECT_EQ(a->ClasseCiclo, 0);
    }
    const auto dodici = CalcolaStatisticheAmbiEuroNumeri(e, 12, ',');
    ASSERT_EQ(dodici.size(), 11u);
    EXPECT_EQ(dodici.front().Testi[0], "12,01");
    EXPECT_EQ(dodici.back().Testi[0], "12,11");
    EXPECT_EQ(Cerca(tutti, "01,02")->Testi[3], " 0");
}

TEST(StatisticheGruppi, EuroNumeriLadder) {
    // 1,000 draws: 12 only in line 700 (skipped), 11 in line 701, the rest 1 and 2.
    std::vector<std::string> righe(1000, Riga({1, 2, 3, 4, 5}, 1, 2));
    righe[699] = Riga({1, 2, 3, 4, 5}, 12, 2);
    righe[700] = Riga({1, 2, 3, 4, 5}, 3, 11);
    righe[998] = Riga({1, 2, 3, 4, 5}, 4, 1);
    const auto scala = CompilaScalaEuroNumeri(EstrazioniDaRighe(righe, 1000));
    ASSERT_EQ(scala.size(), 300u);  // from line 701 (delay 299) to the last
    EXPECT_EQ(scala.front().Testi, (Testi{" 299", "", " 3", " 11"}));
    EXPECT_EQ(scala[298].Testi, (Testi{" 1", "", " 4", ""}));
    EXPECT_EQ(scala.back().Testi, (Testi{" 0", "", " 1", " 2"}));
    for (const RigaGriglia& r : scala) EXPECT_NE(r.Testi[2], " 12");
    EXPECT_EQ(scala[100].Testi, (Testi{" 199", "", "", ""}));  // between two placed rows

    // A newest draw without EuroNumeri leaves; nothing placed gives no row.
    righe.back() = Riga({1, 2, 3, 4, 5}, 0, 13);
    const auto senza = CompilaScalaEuroNumeri(EstrazioniDaRighe(righe, 1000));
    EXPECT_EQ(senza.back().Testi, (Testi{" 0", "", " 4", " 1"}));
    EXPECT_TRUE(CompilaScalaEuroNumeri(EstrazioniDaRighe({Riga({1, 2, 3, 4, 5}, 0, 0)}, 1)).empty());
    EXPECT_TRUE(CompilaScalaEuroNumeri(EstrazioniDaRighe({}, 0)).empty());
}

TEST(StatisticheGruppi, SpyNumbers) {
    // Four draws; 7 is followed by 7 itself and by 8, 9 twice.
    const std::vector<std::array<uint8_t, 5>> d{
        {7, 1, 2, 3, 4}, {7, 8, 9, 10, 11}, {8, 9, 12, 13, 14}, {20, 21, 22, 23, 24}};
    // The five flags choose how many draws after the spy are examined, here just the next one. One
    // ticked box takes one draw off the playable ones: 4 - 1 = 3.
    const auto primo = CalcolaNumeriSpia(d, {true, false, false, false, false}, true);
    EXPECT_EQ(primo.Giocati, 3);
    EXPECT_EQ(primo.Spie[7].Uscite, 2);
    // Followers of 7: 7, 8, 9, 10, 11 (draw 2) and 8, 9, 12, 13, 14 (draw 3).
    EXPECT_EQ((std::vector<int32_t>(primo.Spie[7].Numeri.begin(), primo.Spie[7].Numeri.begin() + 8)),
              (std::vector<int32_t>{8, 9, 7, 10, 11, 12, 13, 14}));
    EXPECT_EQ(primo.Spie[7].Conteggi[0], 2);
    EXPECT_EQ(primo.Spie[7].Conteggi[2], 1);
    EXPECT_EQ(primo.Spie[7].Numeri[8], 0);  // no more counts above 0
    // The last draw is no spy's draw; a number never drawn counts nothing.
    EXPECT_EQ(primo.Spie[20].Uscite, 0);
    EXPECT_EQ(primo.Spie[50].Numeri[0], 0);

    // Only the fifth draw after: c = 1, but no follower lies that far.
    const auto quinta = CalcolaNumeriSpia(d, {false, false, false, false, true}, true);
    // The subtraction uses the number of ticked boxes, not the distance of the farthest: one box
    // gives 4 - 1 = 3, even though the fifth draw after lies beyond the archive.
    EXPECT_EQ(quinta.Giocati, 3);
    EXPECT_EQ(quinta.Spie[7].Conteggi[0], 0);

    // No box ticked.
    const auto piu = CalcolaNumeriSpia(d, {}, true);
    EXPECT_EQ(piu.Giocati, 4);
    EXPECT_EQ(piu.Spie[1].Numeri, (std::array<int32_t, 10>{}));
    const auto meno = CalcolaNumeriSpia(d, {}, false);
    // With the last argument false the least frequent followers come first and counts of 0 are
    // listed too, so a tie at 0 yields 1 to 10. With true, the zero counts leave the cells at 0.
    EXPECT_EQ(meno.Spie[1].Numeri, (std::array<int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(meno.Spie[1].Conteggi, (std::array<int32_t, 10>{}));
    // Fewer draws than ticked boxes.
    EXPECT_EQ(CalcolaNumeriSpia({d[0]}, {true, true, true, false, false}, true).Giocati, 0);
}

TEST(StatisticheGruppi, SpyArchiveLinesAndDates) {
    const auto e = EstrazioniSpiaDaRighe({RigaProva({1, 2, 3, 4, 5}, "02-01-2020"), "   " + RigaProva({6, 7, 8, 9, 10}),
                                          RigaProva({11, 12, 13, 14, 15}, "09-01-2020")});
    ASSERT_EQ(e.Numeri.size(), 3u);
    // The three leading blanks move all the columns, so the numbers are found by where the line's
    // content starts. This line also has no date of its own, while the first and last dates come
    // from the outer lines.
    EXPECT_EQ(e.Numeri[1], (std::array<uint8_t, 5>{6, 7, 8, 9, 10}));
    EXPECT_EQ(e.PrimaData, "02-01-2020");
    EXPECT_EQ(e.UltimaData, "09-01-2020");
    // A line that begins with a text: the numbers three columns on.
    const auto altra = EstrazioniSpiaDaRighe({"N. " + RigaProva({21, 22, 23, 24, 25}, "03-03-2021")});
    EXPECT_EQ(altra.Numeri[0], (std::array<uint8_t, 5>{21, 22, 23, 24, 25}));
    EXPECT_EQ(altra.PrimaData, "03-03-2021");
}
