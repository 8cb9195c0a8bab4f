/*
 * Checks the analyses of a column system against brute force and against small systems whose
 * counts can be worked out by hand. The random test draws numbers and columns, indexes the columns
 * in SottoinsiemiColonne and asks that index for the win chart and the guaranteed wins; the
 * expected figures come from listing the outcomes with Esiti and comparing each with every column
 * through Comuni. The remaining tests pin the effect of fixed numbers, the decimal texts, the
 * count of points and the interruption by callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/analysis/AnalisiColonne.h"

namespace {

// Columns of five different numbers of `inGioco`, some repeated.
std::vector<Colonna5> ColonneCasuali(std::mt19937& g, const std::vector<int>& inGioco, int quante) {
    // `inGioco` must hold at least five numbers, since the first five of a shuffled copy become
    // the column. Sorting just those five keeps the draw random and gives distinct numbers in
    // rising order.
    std::vector<Colonna5> v;
    for (int i = 0; i < quante; ++i) {
        std::vector<int> x = inGioco;
        std::shuffle(x.begin(), x.end(), g);
        std::sort(x.begin(), x.begin() + 5);
        v.push_back({static_cast<uint8_t>(x[0]), static_cast<uint8_t>(x[1]), static_cast<uint8_t>(x[2]),
                     static_cast<uint8_t>(x[3]), static_cast<uint8_t>(x[4])});
        // Copies follow i = 3, 10 and 17. Equal columns must each be counted, which a system of
        // distinct columns would not show.
        if (i % 7 == 3) v.push_back(v.back());
    }
    return v;
}

int Comuni(const Colonna5& c, const std::vector<int>& esito) {
    int h = 0;
    // A number adds at most one even if `esito` repeated it, so the result stays within 0..5 and
    // can index the arrays of six counters below.
    for (uint8_t x : c) h += std::count(esito.begin(), esito.end(), x) ? 1 : 0;
    return h;
}

// Every k-subset of `base` holding `richiesti`, by plain recursion.
void Esiti(const std::vector<int>& base, const std::vector<int>& richiesti, int k, size_t da, std::vector<int>& corr,
           std::vector<std::vector<int>>& out) {
    // An incomplete subset may still gain the required numbers, so the check waits until all k are
    // chosen.
    if (static_cast<int>(corr.size()) == k) {
        for (int r : richiesti)
            if (!std::count(corr.begin(), corr.end(), r)) return;
        out.push_back(corr);
        return;
    }
    // Going on from i + 1 keeps the positions rising, so each subset comes out once and not in
    // every order. If too few numbers are left the loop simply runs out, and a base shorter than k
    // yields an empty list.
    for (size_t i = da; i < base.size(); ++i) {
        corr.push_back(base[i]);
        Esiti(base, richiesti, k, i + 1, corr, out);
        corr.pop_back();
    }
}

std::vector<std::vector<int>> TuttiEsiti(const std::vector<int>& base, const std::vector<int>& richiesti, int k) {
    std::vector<std::vector<int>> out;
    std::vector<int> corr;
    Esiti(base, richiesti, k, 0, corr, out);
    return out;
}

}  // namespace

// The subset counts answer exactly what a scan of every column answers.
TEST(AnalisiColonne, FastAnalysesEqualAPlainScanOnRandomSystems) {
    std::mt19937 g(11);
    for (int prova = 0; prova < 12; ++prova) {
        std::vector<int> inGioco;
        const int n = 7 + prova % 6;
        // Steps of 1 to 4 keep the numbers distinct and rising. With the largest n, 12, the last
        // one is at most 1 + 11 * 4 = 45, inside the 1..50 of the game.
        for (int x = 1; inGioco.size() < static_cast<size_t>(n); x += 1 + static_cast<int>(g() % 4)) inGioco.push_back(x);
        const auto colonne = ColonneCasuali(g, inGioco, 3 + static_cast<int>(g() % 20));
        const SottoinsiemiColonne indice(colonne);
        // The trials cycle through none, one and two fixed numbers. At least seven numbers are in
        // play, so the positions used here exist.
        std::vector<int> fissi;
        if (prova % 3 == 1) fissi = {inGioco[2]};
        if (prova % 3 == 2) fissi = {inGioco[0], inGioco[4]};

        GraficoVincite r;
        ASSERT_TRUE(CalcolaGraficoVincite(indice, inGioco, fissi, r));
        std::array<int64_t, 6> atteso{};
        const auto esiti5 = TuttiEsiti(inGioco, fissi, 5);
        for (const auto& e : esiti5) {
            int migliore = 0;
            for (const Colonna5& c : colonne) migliore = std::max(migliore, Comuni(c, e));
            ++atteso[static_cast<size_t>(migliore)];
        }
        EXPECT_EQ(r.PerPunti, atteso) << prova;
        EXPECT_EQ(r.Esaminati, static_cast<int64_t>(esiti5.size()));
        EXPECT_EQ(r.Previsti, r.Esaminati);

        for (int k = 3; k <= 5; ++k) {
            // Two numbers at most are fixed and k starts at 3, so the cut keeps them all here.
            const std::vector<int> richiesti(fissi.begin(), fissi.begin() + std::min<size_t>(fissi.size(), k));
            VinciteGarantite v;
            ASSERT_TRUE(CalcolaVinciteGarantite(indice, inGioco, fissi, k, v));
            const auto esiti = TuttiEsiti(inGioco, richiesti, k);
            EXPECT_EQ(v.Esiti, static_cast<int64_t>(esiti.size()));
            // Groups of the scan: (best, class) -> count, least and greatest W(j).
            std::vector<GruppoVincite> attesi;
            for (const auto& e : esiti) {
                std::array<int32_t, 6> W{};
                for (const Colonna5& c : colonne) {
                    const int h = Comuni(c, e);
                    // Columns with fewer than two hits win nothing and stay out of the counts;
                    // W[0] and W[1] remain zero.
                    if (h >= 2) ++W[static_cast<size_t>(h)];
                }
                int b = 0;
                for (int j = k; j >= 2 && b == 0; --j)
                    if (W[static_cast<size_t>(j)] > 0) b = j;
                // The class is the number of columns reaching the best result, with five standing
                // for five or more. Seven columns with three hits give (3, 5); an outcome without
                // a win gives (0, 0).
                const int classe = b ? std::min(W[static_cast<size_t>(b)], 5) : 0;
                auto it = std::find_if(attesi.begin(), attesi.end(),
                                       [&](const GruppoVincite& x) { return x.Migliore == b && x.Classe == classe; });
                if (it == attesi.end()) {
                    GruppoVincite x;
                    x.Migliore = b;
                    x.Classe = classe;
                    // Zero is a real count for a level below the best, so -1 marks a least value
                    // not yet set.
                    x.Min.fill(-1);
                    attesi.push_back(x);
                    it = attesi.end() - 1;
                }
                ++it->Esiti;
                for (int j = 2; j <= b; ++j) {
                    auto& mn = it->Min[static_cast<size_t>(j)];
                    if (mn < 0 || mn > W[static_cast<size_t>(j)]) mn = W[static_cast<size_t>(j)];
                    it->Max[static_cast<size_t>(j)] = std::max(it->Max[static_cast<size_t>(j)], W[static_cast<size_t>(j)]);
                }
            }
            // Equal sizes, a match for each group and the strictly falling order checked at the
            // end together rule out missing, extra and repeated groups.
            ASSERT_EQ(v.Gruppi.size(), attesi.size()) << prova << " k=" << k;
            for (const GruppoVincite& x : v.Gruppi) {
                auto it = std::find_if(attesi.begin(), attesi.end(), [&](const GruppoVincite& a) {
                    return a.Migliore == x.Migliore && a.Classe == x.Classe;
                });
                ASSERT_NE(it, attesi.end());
                EXPECT_EQ(x.Esiti, it->Esiti);
                for (int j = 2; j <= x.Migliore; ++j) {
                    EXPECT_EQ(x.Min[static_cast<size_t>(j)], it->Min[static_cast<size_t>(j)]);
                    EXPECT_EQ(x.Max[static_cast<size_t>(j)], it->Max[static_cast<size_t>(j)]);
                }
            }
            // Best case first, no win last.
            for (size_t i = 1; i < v.Gruppi.size(); ++i) {
                const auto& a = v.Gruppi[i - 1];
                const auto& b = v.Gruppi[i];
                // A class is at most 5, so the factor of ten keeps the levels apart: (3, 1) gives
                // 31 and still precedes (2, 5) with 25.
                const int ra = a.Migliore ? a.Migliore * 10 + a.Classe : -1, rb = b.Migliore ? b.Migliore * 10 + b.Classe : -1;
                EXPECT_GT(ra, rb);
            }
        }
    }
}

TEST(AnalisiColonne, OneCommonNumberOfTenLimitsTheMemberForThreeTo36Outcomes) {
    std::vector<int> inGioco = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<Colonna5> colonne = {{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}, {1, 2, 8, 9, 10}};
    const SottoinsiemiColonne indice(colonne);
    // Only 1 occurs in all three columns; 2, 8 and 9 reach two.
    const auto comuni = NumeriComuni(DistribuzioneNumeri(colonne), 3);
    ASSERT_EQ(comuni, std::vector<int>{1});
    VinciteGarantite v;
    ASSERT_TRUE(CalcolaVinciteGarantite(indice, inGioco, comuni, 3, v));
    // With 1 fixed, the other two numbers come from the remaining nine: C(9,2) = 36. Without it
    // there are C(10,3) = 120.
    EXPECT_EQ(v.Esiti, 36);
    ASSERT_TRUE(CalcolaVinciteGarantite(indice, inGioco, {}, 3, v));
    EXPECT_EQ(v.Esiti, 120);
    // Fewer forecast numbers than k: nothing.
    ASSERT_TRUE(CalcolaVinciteGarantite(indice, {1, 2}, {}, 3, v));
    EXPECT_EQ(v.Esiti, 0);
    EXPECT_TRUE(RigheVinciteGarantite(v).empty());
}

TEST(AnalisiColonne, TableTextsAndPercentages) {
    // The integral system of 1..7: every 5-outcome is a column.
    std::vector<Colonna5> colonne;
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b)
            for (int c = b + 1; c <= 7; ++c)
                for (int d = c + 1; d <= 7; ++d)
                    for (int e = d + 1; e <= 7; ++e)
                        colonne.push_back({uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d), uint8_t(e)});
    ASSERT_EQ(colonne.size(), 21u);
    const SottoinsiemiColonne indice(colonne);
    GraficoVincite r;
    ASSERT_TRUE(CalcolaGraficoVincite(indice, {1, 2, 3, 4, 5, 6, 7}, {}, r));
    EXPECT_EQ(PercentualeGrafico(r.PerPunti[5], r.Esaminati), "100,00");
    EXPECT_EQ(PercentualeGrafico(r.PerPunti[0], r.Esaminati), "000,00");
    // 21 / 400 is 5.25 percent: the whole part is padded to three digits and the decimal sign is a
    // comma.
    EXPECT_EQ(PercentualeGrafico(21, 400), "005,25");
    // An exact half goes up, as every other decimal of the program.
    for (const auto& [parte, atteso] : {std::pair{5, "015,63"}, {1, "003,13"}, {3, "009,38"}, {31, "096,88"}, {32, "100,00"}})
        EXPECT_EQ(PercentualeGrafico(parte, 32), atteso) << parte;
    EXPECT_EQ(PercentualeGrafico(2, 3), "066,67");
    // With all five numbers common nothing is examined.
    ASSERT_TRUE(CalcolaGraficoVincite(SottoinsiemiColonne(std::vector<Colonna5>{{1, 2, 3, 4, 5}}), {1, 2, 3, 4, 5, 6},
                                      {1, 2, 3, 4, 5}, r));
    // `r` still held the figures of the previous call, so the zero also shows that a call replaces
    // them.
    EXPECT_EQ(r.Esaminati, 0);

    VinciteGarantite v;
    ASSERT_TRUE(CalcolaVinciteGarantite(indice, {1, 2, 3, 4, 5, 6, 7}, {}, 3, v));
    // Each 3-outcome: C(4,2) = 6 columns hold all three, 3*C(4,3)=12 hold two.
    const auto righe = RigheVinciteGarantite(v);
    // All 35 outcomes have six columns at three hits, hence the same class (3, 5) and a single
    // row.
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], (std::array<std::string, 7>{"3", "", "", "", "6", "12", "100,000"}));

    // A group filled by hand shows how a range is written: different bounds give "2-7", while the
    // equal bounds above gave a single figure. The share is 21 / 400, with three decimals here.
    VinciteGarantite w;
    w.K = 4;
    w.Esiti = 400;
    GruppoVincite g;
    g.Migliore = 2;
    g.Classe = 5;
    g.Esiti = 21;
    g.Min[2] = 2;
    g.Max[2] = 7;
    w.Gruppi = {g};
    EXPECT_EQ(RigheVinciteGarantite(w)[0], (std::array<std::string, 7>{"4", "", "", "", "", "2-7", "05,250"}));
}

TEST(AnalisiColonne, PointsCountOnlyMarksOfOneAndStop) {
    const std::vector<Colonna5> colonne = {{1, 2, 3, 4, 5}, {1, 2, 3, 9, 10}, {20, 21, 22, 23, 24}};
    std::array<int32_t, 51> vincenti{};
    for (int n : {1, 2, 3, 4, 5}) vincenti[static_cast<size_t>(n)] = 1;
    vincenti[20] = 2;  // shown, not drawn
    std::array<int64_t, 6> r{};
    ASSERT_TRUE(PuntiColonne(colonne, vincenti, r));
    // The index is the number of points: one column with 0, one with 3 and one with 5. Counting
    // the mark 2 on number 20 would have moved the last column to 1 point.
    EXPECT_EQ(r, (std::array<int64_t, 6>{1, 0, 0, 1, 0, 1}));

    std::vector<Colonna5> molte(PassoAnalisi * 3, Colonna5{1, 2, 3, 4, 5});
    int chiamate = 0;
    // The callback answers true once and then false. The counts of the two steps done by then stay
    // in `r`, and the 1 left in r[5] by the earlier call is not added to them.
    EXPECT_FALSE(PuntiColonne(molte, vincenti, r, [&](int64_t, int64_t) { return ++chiamate < 2; }));
    EXPECT_EQ(r[5], PassoAnalisi * 2);
}
