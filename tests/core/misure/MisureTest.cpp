// The measures of a column against the worked examples of their definitions.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

#include "core/misure/Misure.h"

namespace {

// Casts every argument because brace initialisation does not allow narrowing an int variable to
// uint8_t. Nothing is sorted or checked here: the caller lists five numbers that fit a byte, and
// the columns of these tests are written in ascending order.
ColonnaNumeri C(int a, int b, int c, int d, int e) {
    return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c), static_cast<uint8_t>(d),
            static_cast<uint8_t>(e)};
}

// Every number in play, rank = number.
std::array<int32_t, 51> TuttiInGioco() {
    // The table is indexed by the number itself, so it has 51 places and index 0 belongs to no
    // number. With iota each number from 1 to 50 gets a nonzero rank; elsewhere in these tests a 0
    // marks a number that is not in play.
    std::array<int32_t, 51> q{};
    std::iota(q.begin(), q.end(), 0);
    return q;
}

// The map names just the ids worth checking for its column; an id left out is not compared at all.
struct CasoConteggio {
    ColonnaNumeri colonna;
    std::map<int, int> attesi;  // id -> measure
};

// Each row pairs a column with hand-worked results and sends each listed id through
// MisuraConteggio with the same context, in which the whole range 1 to 50 is in play.
TEST(Misure, ConteggiDeiCasiDiEsempio) {
    const auto q = TuttiInGioco();
    ContestoMisure x;
    x.PosizioneInGioco = q;
    // Reading a row: 5 6 7 8 20 holds three adjacent pairs, two runs of three and one run of four,
    // hence 3, 2 and 1 for ids 7, 6 and 5. Id 62 matches the count of different last digits: 5 for
    // 1 2 3 4 5, but 1 for 10 20 30 40 50.
    const std::vector<CasoConteggio> casi = {
        {C(1, 2, 3, 4, 5),
         {{1, 2}, {3, 3}, {2, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 2}, {38, 0}, {39, 0}, {40, 0}, {41, 0},
          {12, 1}, {19, 0}, {20, 4}, {15, 4}, {16, 2}, {17, 2}, {18, 4}, {21, 0}, {22, 5}, {10, 0}, {11, 2},
          {9, 2}, {34, 4}, {35, 3}, {36, 2}, {37, 3}, {45, 1}, {62, 5}, {63, 5}, {64, 5}, {48, 2}, {49, 3},
          {50, 4}}},
        {C(2, 4, 6, 8, 10),
         {{1, 5}, {2, 5}, {4, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {21, 0}, {22, 1}, {13, 4}, {14, 2}, {7, 0},
          {12, 1}, {19, 4}, {38, 5}, {39, 0}, {40, 0}, {41, 0}, {9, 4}, {34, 3}, {35, 4}, {36, 3}, {37, 4},
          {45, 2}}},
        {C(5, 6, 7, 8, 20), {{5, 1}, {6, 2}, {7, 3}, {8, 2}, {41, 1}, {38, 1}, {39, 0}, {40, 0}}},
        {C(3, 4, 10, 11, 12), {{39, 1}, {40, 1}, {38, 0}, {7, 3}, {8, 2}, {6, 1}, {5, 0}}},
        {C(1, 9, 10, 49, 50), {{45, 3}}},
        {C(1, 3, 5, 7, 9), {{3, 5}, {4, 5}, {13, 4}, {14, 2}, {19, 4}, {22, 1}, {34, 3}, {35, 4}, {36, 3},
                            {37, 4}, {38, 5}, {63, 1}, {64, 1}}},
        {C(1, 2, 10, 11, 20), {{7, 2}, {8, 2}, {12, 3}, {38, 1}, {39, 2}, {45, 3}, {63, 4}, {64, 2}}},
        {C(10, 20, 30, 40, 50), {{45, 5}, {62, 1}}},
        {C(5, 10, 11, 49, 50), {{45, 3}}},
        {C(2, 4, 7, 9, 10), {{2, 2}, {4, 2}, {17, 1}, {16, 1}, {15, 2}, {18, 1}, {21, 2}, {22, 1}}},
        {C(1, 11, 21, 31, 41), {{62, 1}}},
        {C(1, 5, 10, 20, 30), {{63, 1}, {64, 1}}},
        {C(3, 4, 5, 20, 21), {{63, 5}, {64, 3}}},
        {C(1, 2, 4, 5, 7), {{63, 4}, {64, 2}}},
        {C(1, 2, 3, 10, 11), {{63, 5}, {64, 3}}},
        {C(5, 6, 9, 10, 20), {{63, 4}, {64, 2}}},
    };
    // The failure message converts each number to int, since a uint8_t would be streamed as a
    // character.
    for (const auto& caso : casi)
        for (auto [id, atteso] : caso.attesi)
            EXPECT_EQ(MisuraConteggio(id, caso.colonna, x), atteso)
                << "id " << id << " colonna " << int(caso.colonna[0]) << " " << int(caso.colonna[1]) << " "
                << int(caso.colonna[2]) << " " << int(caso.colonna[3]) << " " << int(caso.colonna[4]);
}

// The 16 rows all begin with O, so together with their complements they cover the 32 parity
// patterns of five numbers. Row OEOEO repeats what the example test expects from 1 2 3 4 5 for ids
// 34 to 37.
TEST(Misure, VorticePerOgniSchemaDiParita) {
    // p1..p5 (0 odd, 1 even) -> ids 34, 35, 36, 37; the complement gives the same.
    const std::vector<std::pair<std::string, std::array<int, 4>>> tavola = {
        {"OOOOO", {3, 4, 3, 4}}, {"OOOOE", {3, 3, 2, 4}}, {"OOOEO", {3, 3, 2, 3}}, {"OOOEE", {2, 2, 4, 1}},
        {"OOEOO", {3, 4, 3, 4}}, {"OOEOE", {3, 3, 4, 2}}, {"OOEEO", {4, 4, 2, 2}}, {"OOEEE", {2, 1, 4, 2}},
        {"OEOOO", {4, 3, 3, 3}}, {"OEOOE", {3, 2, 4, 3}}, {"OEOEO", {4, 3, 2, 3}}, {"OEOEE", {2, 2, 3, 3}},
        {"OEEOO", {4, 2, 2, 4}}, {"OEEOE", {2, 3, 3, 2}}, {"OEEEO", {3, 4, 3, 4}}, {"OEEEE", {4, 4, 3, 3}},
    };
    for (const auto& [schema, attesi] : tavola)
        for (bool complemento : {false, true}) {
            ColonnaNumeri c{};
            for (int i = 0; i < 5; ++i) {
                // Comparing with the flag flips the parity at every position when the complement
                // is wanted, so one row serves both patterns.
                const bool pari = (schema[i] == 'E') != complemento;
                // Position i picks from its own pair, 1 or 2, then 3 or 4, up to 9 or 10. The
                // column therefore stays strictly ascending whatever the parities are.
                c[i] = static_cast<uint8_t>(2 * (i + 1) - (pari ? 0 : 1));
            }
            const Vortice d = VorticeDiretto(c), inv = VorticeInverso(c);
            // The extra parentheses keep the commas of the array type and its values from being
            // read as separate macro arguments.
            EXPECT_EQ((std::array<int, 4>{d.Posizione, d.Bracci, inv.Posizione, inv.Bracci}), attesi)
                << schema << (complemento ? " complemento" : "");
        }
}

TEST(Misure, SommeDistanzeCentri) {
    struct Caso {
        ColonnaNumeri c;
        int somma, pari, dispari, estrema, minima, massima, media, barTot, barPari, barDisp;
    };
    // The centres are the sum divided by how many numbers were added, with the fraction dropped:
    // in 1 2 3 4 50 the evens give 56 / 3 = 18. When a column has no number of that parity, sum
    // and centre are both 0, as for the evens of 1 3 5 7 9.
    const std::vector<Caso> casi = {
        {C(1, 2, 3, 4, 5), 15, 6, 9, 4, 1, 1, 1, 3, 3, 3},
        {C(46, 47, 48, 49, 50), 240, 144, 96, 4, 1, 1, 1, 48, 48, 48},
        {C(1, 3, 5, 7, 9), 25, 0, 25, 8, 2, 2, 2, 5, 0, 5},
        {C(2, 4, 6, 8, 50), 70, 70, 0, 48, 2, 42, 12, 14, 14, 0},
        {C(1, 13, 25, 37, 49), 125, 0, 125, 48, 12, 12, 12, 25, 0, 25},
        {C(1, 2, 3, 4, 50), 60, 56, 4, 49, 1, 46, 12, 12, 18, 2},
        {C(2, 6, 12, 20, 40), 80, 80, 0, 38, 4, 20, 10, 16, 16, 0},
        {C(3, 6, 12, 20, 45), 86, 38, 48, 42, 3, 25, 10, 17, 12, 24},
    };
    for (const auto& k : casi) {
        EXPECT_EQ(SommaColonna(k.c), k.somma);
        EXPECT_EQ(SommaPari(k.c), k.pari);
        EXPECT_EQ(SommaDispari(k.c), k.dispari);
        EXPECT_EQ(DistanzaEstrema(k.c), k.estrema);
        EXPECT_EQ(DistanzaMinima(k.c), k.minima);
        EXPECT_EQ(DistanzaMassima(k.c), k.massima);
        EXPECT_EQ(DistanzaMedia(k.c), k.media) << int(k.c[0]);
        EXPECT_EQ(BaricentroTotale(k.c), k.barTot);
        EXPECT_EQ(BaricentroPari(k.c), k.barPari);
        EXPECT_EQ(BaricentroDispari(k.c), k.barDisp);
    }
    // Halves of the mean gap go to the even neighbour.
    const std::map<int, int> medie = {{5, 1}, {6, 2}, {7, 2}, {10, 2}, {14, 4}, {18, 4}, {22, 6}, {26, 6},
                                      {30, 8}, {34, 8}, {38, 10}, {42, 10}, {46, 12}, {49, 12}};
    // The mean gap is the outer distance over four: 6 gives 1.5 and becomes 2, 10 gives 2.5 and
    // also becomes 2, 14 gives 3.5 and becomes 4.
    for (auto [estrema, media] : medie) EXPECT_EQ(MediaDaEstrema(estrema), media) << estrema;

    // The codes fit the ten pairs of positions counted from 1 in the order 1-2, 1-3, 1-4, 1-5, 2-3
    // and so on: code 4 is 50 - 1 = 49 and code 10 is 50 - 4 = 46.
    const auto c = C(1, 2, 3, 4, 50);
    EXPECT_EQ(DistanzaTraNumeri(c, 4), 49);
    EXPECT_EQ(DistanzaTraNumeri(c, 10), 46);
    EXPECT_EQ(DistanzaTraNumeri(c, 1), 1);
}

TEST(Misure, RestiDelleSommeEstreme) {
    // Sums 15 and 240 are the lowest and highest that five different numbers from 1 to 50 can
    // reach. Entry k - 2 holds the remainder for divisor k, so 240 by 7 leaves 2.
    const std::array<int, 8> di15 = {1, 0, 3, 0, 3, 1, 7, 6};
    const std::array<int, 8> di240 = {0, 0, 0, 0, 0, 2, 0, 6};
    for (int k = 2; k <= 9; ++k) {
        EXPECT_EQ(RestoSomma(C(1, 2, 3, 4, 5), k), di15[k - 2]) << k;
        EXPECT_EQ(RestoSomma(C(46, 47, 48, 49, 50), k), di240[k - 2]) << k;
    }
}

TEST(Misure, CifreScritte) {
    // A number below 10 has tens digit 0 by position, yet that zero is not a written digit: the
    // two zeros counted come from 10 and 50. DecineDifferenti is 4 although the tens digits are 0
    // 1 2 4 5, because tens 0 and 5 count as one when both occur.
    auto a = AnalizzaCifre(C(1, 10, 23, 45, 50));
    EXPECT_EQ(a.DecinaPosizione, (std::array<int32_t, 5>{0, 1, 2, 4, 5}));
    EXPECT_EQ(a.UnitaPosizione, (std::array<int32_t, 5>{1, 0, 3, 5, 0}));
    EXPECT_EQ(a.OccorrenzeCifre, (std::array<int32_t, 10>{2, 2, 1, 1, 1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(a.SommaDecine, 12);
    EXPECT_EQ(a.SommaUnita, 9);
    EXPECT_EQ(a.DecineDifferenti, 4);
    EXPECT_EQ(a.UnitaDifferenti, 4);

    struct Caso {
        ColonnaNumeri c;
        int cifre, decine, unita, decineUnitaDiff;
    };
    // The first figure counts different written digits: 10 20 30 40 50 uses 0 to 5, so 6. In 5 9
    // 10 49 50 the last figure is 3 tens, with 0 and 5 taken together, plus 3 units.
    const std::vector<Caso> casi = {
        {C(1, 2, 11, 12, 21), 2, 4, 7, 5},   // the fewest digits and the smallest tens+units
        {C(10, 20, 30, 40, 50), 6, 15, 0, 6},
        {C(1, 2, 3, 4, 5), 5, 0, 15, 6},
        {C(46, 47, 48, 49, 50), 7, 21, 30, 7},
        {C(9, 19, 29, 39, 49), 5, 10, 45, 6},
        {C(1, 11, 21, 31, 41), 4, 10, 5, 6},
        {C(5, 9, 10, 49, 50), 5, 10, 23, 6},
        {C(1, 2, 3, 4, 9), 5, 0, 19, 6},
        {C(40, 41, 42, 43, 44), 5, 20, 10, 6},
        {C(41, 42, 43, 44, 50), 6, 21, 10, 7},
        {C(1, 12, 23, 34, 45), 5, 10, 15, 10},
        {C(3, 12, 27, 38, 44), 6, 10, 24, 10},
    };
    for (const auto& k : casi) {
        a = AnalizzaCifre(k.c);
        EXPECT_EQ(a.NumeroDiCifre, k.cifre) << int(k.c[0]) << " " << int(k.c[1]);
        EXPECT_EQ(a.SommaDecine, k.decine) << int(k.c[0]);
        EXPECT_EQ(a.SommaUnita, k.unita) << int(k.c[0]);
        EXPECT_EQ(a.DecineDifferenti + a.UnitaDifferenti, k.decineUnitaDiff) << int(k.c[0]) << " " << int(k.c[1]);
    }
    EXPECT_EQ(AnalizzaCifre(C(1, 2, 11, 12, 21)).OccorrenzeCifre[1], 5);
    EXPECT_EQ(AnalizzaCifre(C(1, 2, 11, 12, 21)).OccorrenzeCifre[2], 3);
    EXPECT_EQ(AnalizzaCifre(C(10, 20, 30, 40, 50)).OccorrenzeCifre[0], 5);
    // A repeated digit within one number counts twice: 11 adds two ones, which makes 6 from five
    // numbers.
    EXPECT_EQ(AnalizzaCifre(C(1, 11, 12, 13, 14)).OccorrenzeCifre[1], 6);
    EXPECT_EQ(AnalizzaCifre(C(15, 25, 35, 45, 50)).OccorrenzeCifre[5], 5);
    EXPECT_EQ(AnalizzaCifre(C(1, 2, 3, 4, 5)).OccorrenzeCifre[0], 0);
    const auto k = AnalizzaCifre(C(3, 12, 27, 38, 44)).OccorrenzeCifre;
    EXPECT_EQ(k, (std::array<int32_t, 10>{0, 1, 2, 2, 2, 0, 0, 1, 1, 0}));

    // Position digits: tens on the even codes, units on the odd ones.
    const auto c = C(1, 10, 23, 45, 50);
    // Listed as tens and units of 01 10 23 45 50, so code 94 reads the 4 of 45 and code 95 its 5.
    const std::array<int, 10> cifre = {0, 1, 1, 0, 2, 3, 4, 5, 5, 0};
    for (int codice = 88; codice <= 97; ++codice) EXPECT_EQ(CifraPosizione(c, codice), cifre[codice - 88]);
}

TEST(Misure, SequeleEPariDispari) {
    // Element 0 is the length of the pattern and the cells follow: 0 odd, 1 even, 2 either, 3
    // empty. The pattern slides along the column, so length 2 has four starting places, and all
    // four match when every number is even. Length 0 gives 0.
    std::array<uint8_t, 6> schema{2, 1, 2, 3, 3, 3};  // even, then either
    EXPECT_EQ(ContaSequele(C(2, 4, 6, 8, 10), schema), 4);
    EXPECT_EQ(ContaSequele(C(1, 3, 5, 7, 9), schema), 0);
    schema = {0, 3, 3, 3, 3, 3};
    EXPECT_EQ(ContaSequele(C(2, 4, 6, 8, 10), schema), 0);
    schema = {1, 2, 3, 3, 3, 3};
    EXPECT_EQ(ContaSequele(C(1, 4, 6, 8, 11), schema), 5);
    schema = {5, 0, 1, 0, 1, 0};
    EXPECT_EQ(ContaSequele(C(1, 2, 3, 4, 5), schema), 1);
    schema = {3, 1, 3, 1, 3, 3};  // an empty cell inside the length matches nothing
    EXPECT_EQ(ContaSequele(C(2, 4, 6, 8, 10), schema), 0);

    // Here the cells from index 1 are tied to fixed positions and each match scores one. A 2
    // scores nothing, unlike in the sliding patterns, so a row of twos gives 0.
    std::array<uint8_t, 6> pd{0, 1, 0, 2, 2, 2};
    EXPECT_EQ(ContaPariDispari(C(2, 3, 4, 5, 6), pd), 2);
    EXPECT_EQ(ContaPariDispari(C(1, 2, 4, 5, 6), pd), 0);
    pd = {0, 2, 2, 2, 2, 2};
    EXPECT_EQ(ContaPariDispari(C(1, 2, 4, 5, 6), pd), 0);
}

TEST(Misure, ConfrontoEViciniNelPronostico) {
    // Indexed by number, with 52 places so that index 51, the upper neighbour of 50, can still be
    // read.
    std::array<int32_t, 52> confronto{};
    confronto[2] = confronto[4] = 1;
    EXPECT_EQ(ConfrontoColVincenti(C(1, 2, 3, 4, 5), confronto), 2);
    // Numbers 1, 3 and 5 have a marked neighbour. 3 counts once despite having two, and 2 and 4 do
    // not count for being marked themselves.
    EXPECT_EQ(ConfrontoColVincentiPiuMeno1(C(1, 2, 3, 4, 5), confronto), 3);
    confronto = {};
    confronto[49] = 1;
    EXPECT_EQ(ConfrontoColVincentiPiuMeno1(C(1, 2, 3, 4, 50), confronto), 1);

    // Forecast 1..10: 1 2 3 5 6 gives 3, 1, 0 for ids 50, 49, 48; without 4 in play 4, 3, 2.
    std::array<int32_t, 51> q{};
    for (int n = 1; n <= 10; ++n) q[n] = n;
    auto misure = [&](const ColonnaNumeri& c) {
        return std::array<int, 3>{ConsecPronostico2(c, q), ConsecPronostico3(c, q), ConsecPronostico4(c, q)};
    };
    EXPECT_EQ(misure(C(1, 2, 3, 5, 6)), (std::array<int, 3>{3, 1, 0}));
    q = {};
    int r = 0;
    // Ranks are handed out without gaps, so leaving out 4 makes 3 and 5 neighbours; adjacency is
    // judged on rank, not on the number.
    for (int n : {1, 2, 3, 5, 6, 7, 8, 9, 10}) q[n] = ++r;
    EXPECT_EQ(misure(C(1, 2, 3, 5, 6)), (std::array<int, 3>{4, 3, 2}));
    q = {};
    r = 0;
    for (int n : {1, 2, 3, 10, 20, 30, 40, 41}) q[n] = ++r;
    EXPECT_EQ(misure(C(3, 10, 20, 30, 40)), (std::array<int, 3>{4, 3, 2}));
}

TEST(Misure, RitardiDellArchivio) {
    std::array<int32_t, 51> ritardi{};
    const auto c = C(5, 17, 20, 30, 40);
    const std::array<int, 5> valori = {60, 55, 50, 45, 40};
    for (int i = 0; i < 5; ++i) ritardi[c[i]] = valori[i];
    EXPECT_EQ(SommaRitardi(c, ritardi), 250);
    // A short table reads as 0 beyond its end.
    EXPECT_EQ(SommaRitardi(c, std::span<const int32_t>(ritardi).first(18)), 115);

    // A pair is stored at first number times 100 plus second, so 5 and 17 are at 517 and 30 and 40
    // at 3040. Pair codes start from 0 here: 0 is the first two numbers, 9 the last two.
    std::vector<int32_t> ambi(5051, 0);
    ambi[517] = 7;
    ambi[3040] = 3;
    EXPECT_EQ(RitardoAmbo(c, 0, ambi), 7);
    EXPECT_EQ(RitardoAmbo(C(5, 17, 21, 31, 41), 0, ambi), 7);
    EXPECT_EQ(RitardoAmbo(c, 9, ambi), 3);
    EXPECT_EQ(RitardoTotaleAmbi(c, ambi), 10);
}

}  // namespace
