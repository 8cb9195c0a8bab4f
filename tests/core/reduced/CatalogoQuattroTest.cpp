// The built-in designs of four, family by family: every design passes the
// verifier (guarantee, no spare row, order, row text) and has the count the
// catalogue states, and the facts quoted of single designs hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/reduced/MatriceRidotto.h"
#include "core/reduced/RicercaLocaleRidotti.h"
#include "core/reduced/VerificaRidotti.h"
#include "core/reduced/catalogue/RidottiIncorporati.h"
#include "support/RidottiProva.h"

namespace {

// Designs the catalogue does not hold yet, and designs shipped with another
// count than the one stated: the gaps the search has left.
const std::set<std::string> Mancanti = {};
// The count here takes the place of the one in the family table, and the check is for equality. A
// design that reaches its stated count therefore fails until its entry is taken out. For example,
// 31 numbers of 2 of 2 are stated at 78 rows and must have 82 as long as the entry stands.
const std::map<std::string, int> ContiDiversi = {
    {"RidottoO4N31G22", 82}, {"RidottoO4N32G22", 92}, {"RidottoO4N43G22", 154}, {"RidottoR4N18G34", 94},
    {"RidottoR4N19G34", 111}, {"RidottoR4N24G34", 232},
};

// One guarantee with the numbers it is built for; VerificaFamiglia reads it and each test fills it
// in by position, so the order of the fields matters.
struct Famiglia {
    // A pattern with %02d for the number, as 5 is written 05 in "RidottoO4N05G22".
    const char* Modello;  // name of the design for n numbers
    // Of every G2 numbers drawn, some row must hold at least G1; 2 and 3 ask that two of any three
    // numbers stand together in a row.
    int G1, G2;
    // The keys also decide which designs are checked at all: 19 is absent from the 2 of 3 table
    // and 16 from the 3 of 5 table, so those numbers are passed over.
    std::map<int, int> Righe;             // numbers -> rows stated
    // Null asks no order of any design. It is a plain function pointer, so the lambdas given to it
    // cannot capture anything.
    bool (*Ordine)(int n);                // numeric order asked of the design for n
    // Passed on to the check of the row text: true where a one-digit last cell keeps its blank, as
    // in "1 2 3 4 ", and false where the text stops at the digit.
    bool BlankFinale = false;
};

// Each design: the stated count (or its known gap), the guarantee over its
// labels, no spare row, distinct rows in the row text of four cells, and the
// numeric order where the family asks it.  Returns the designs it checked.
std::map<int, std::vector<RigaIndici>> VerificaFamiglia(const Famiglia& f) {
    // Only designs that have rows are entered, so a caller can ask count(n) before it relies on
    // one. The checks below are EXPECT and not ASSERT because this function returns a value, which
    // gtest's fatal assertions do not allow.
    std::map<int, std::vector<RigaIndici>> fatti;
    std::set<std::string> assenti;
    for (auto [n, righe] : f.Righe) {
        const std::string nome = Nome(f.Modello, n);
        const auto testi = Testi(nome);
        if (testi.empty()) {
            // An empty text means the design is not there. It is noted and skipped, as the checks
            // below need rows; whether it may be absent is judged after the loop.
            assenti.insert(nome);
            continue;
        }
        EXPECT_FALSE(Mancanti.count(nome)) << nome << " is no longer missing";
        const auto diverso = ContiDiversi.find(nome);
        // A known gap goes before the stated count: 30 numbers of 2 of 2 expect 75 rows from the
        // table, 31 expect 82 from ContiDiversi.
        EXPECT_EQ(static_cast<int>(testi.size()), diverso == ContiDiversi.end() ? righe : diverso->second) << nome;
        // Each cell is two characters wide, so "1 8 1623" reads 1, 8, 16, 23.
        for (const auto& t : testi) EXPECT_TRUE(FormaRigaValida(t, 4, f.BlankFinale)) << nome << " '" << t << "'";
        const auto design = Indici(testi);
        // The set folds equal rows into one, so its size falls below that of the design as soon as
        // a row is repeated.
        std::set<RigaIndici> diverse;
        for (const auto& r : design) diverse.insert(r);
        EXPECT_EQ(diverse.size(), design.size()) << nome << ": a row twice";
        // The design for 31 of the 3-of-5 family uses labels past 31: the
        // guarantee holds over the labels it uses.
        const auto suEtichette = RinumeraCompatto(design);
        // The compacted labels go with the family's own n, so the guarantee is asked over n
        // numbers even where the labels of the design have gaps.
        const auto esito = VerificaGaranzia(suEtichette, n, f.G1, f.G2);
        EXPECT_TRUE(esito.Valido) << nome << ": " << esito.Motivo;
        // A surplus row does no harm to the guarantee and would pass the check above; it shows
        // only here. Comparing with an empty list makes a failure print the rows concerned.
        EXPECT_EQ(RigheSuperflue(suEtichette, n, f.G1, f.G2), std::vector<int>{}) << nome;
        // The null test has to come first. The order is judged on the labels as shipped, not on
        // the compacted ones.
        if (f.Ordine && f.Ordine(n)) {
            EXPECT_TRUE(InOrdine(design, PrimaNumerica)) << nome;
        }
        // Entered even if a check above has failed, since EXPECT lets the loop go on; the tests
        // can then still report on single rows.
        fatti[n] = design;
    }
    // Mancanti is one set for all the families, so only the names this family can form are looked
    // up in it.
    for (auto [n, righe] : f.Righe) {
        const std::string nome = Nome(f.Modello, n);
        if (Mancanti.count(nome)) {
            EXPECT_TRUE(assenti.count(nome)) << nome;
        }
    }
    // The other direction: an absent design must be listed. While Mancanti is empty, every number
    // in a family's table needs its design.
    for (const auto& nome : assenti) EXPECT_TRUE(Mancanti.count(nome)) << nome << " is missing";
    return fatti;
}

// The number of rows that hold both a and b. The whole pair count is built anew for each call,
// which suits single facts; loops keep one ConteggioSottoinsiemi instead.
int Coppie(const std::vector<RigaIndici>& d, int a, int b) { return ConteggioSottoinsiemi(d, 2)({a, b}); }

}  // namespace

TEST(CatalogoQuattro, DueDiDue) {
    // Numeric order is asked only of 5, 6, 10, 18, 22 and of 33 upwards. The others may stand in
    // another order: for 32 numbers {2, 8, 9, 32} comes before {1, 4, 5, 32}.
    Famiglia f{"RidottoO4N%02dG22", 2, 2,
               {{5, 3},    {6, 3},    {7, 5},    {8, 6},    {9, 8},    {10, 9},   {11, 11},  {12, 12},
                {13, 13},  {14, 18},  {15, 19},  {16, 20},  {17, 26},  {18, 27},  {19, 31},  {20, 35},
                {21, 37},  {22, 39},  {23, 46},  {24, 48},  {25, 50},  {26, 59},  {27, 61},  {28, 63},
                {29, 73},  {30, 75},  {31, 78},  {32, 88},  {33, 91},  {34, 96},  {35, 105}, {36, 108},
                {37, 111}, {38, 124}, {39, 128}, {40, 130}, {41, 144}, {42, 147}, {43, 151}, {44, 165},
                {45, 169}, {46, 173}, {47, 188}, {48, 192}, {49, 196}, {50, 213}},
               [](int n) { return n == 5 || n == 6 || n == 10 || n == 18 || n == 22 || n >= 33; }};
    auto d = VerificaFamiglia(f);
    // Every pair exactly once in the Steiner systems.
    for (int n : {13, 16, 25, 28, 37, 40, 49})
        if (d.count(n)) {
            // Entry k of the histogram is the number of pairs held by exactly k rows. For 13
            // numbers it must be {0, 78}: no pair left out and all 13 * 12 / 2 = 78 held once,
            // which agrees with 13 rows of six pairs each.
            EXPECT_EQ(ConteggioSottoinsiemi(d[n], 2).Istogramma(n), (std::vector<int>{0, n * (n - 1) / 2})) << n;
        }
    EXPECT_EQ(Testi("RidottoO4N05G22"), (std::vector<std::string>{"1 2 3 4", "1 2 3 5", "1 2 4 5"}));
    // 22 numbers at the covering bound: 1 and 2 together in the four first rows, every other pair once.
    const auto ventidue = Testi("RidottoO4N22G22");
    ASSERT_GE(ventidue.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(ventidue.begin(), ventidue.begin() + 3),
              (std::vector<std::string>{"1 2 3 4", "1 2 5 6", "1 2 7 8"}));
    if (d.count(22)) {
        EXPECT_EQ(Coppie(d[22], 1, 2), 4);
        // The sum agrees with the 39 rows: 39 * 6 = 234 places, filled by 230 pairs once and one
        // pair four times. Together they are the 231 pairs of 22 numbers.
        EXPECT_EQ(ConteggioSottoinsiemi(d[22], 2).Istogramma(22), (std::vector<int>{0, 230, 0, 0, 1}));
    }
    const auto trenta = Testi("RidottoO4N30G22");
    ASSERT_EQ(trenta.size(), 75u);
    // Positions count from 0. Those checked mark out stretches of 15, 30 and 30 rows, and the
    // first label drops back to 1 at rows 15 and 45, so the order of this design is not the
    // numeric one.
    EXPECT_EQ(trenta[0], "1 8 1623");
    EXPECT_EQ(trenta[14], "7 152230");
    EXPECT_EQ(trenta[15], "1 3 1520");
    EXPECT_EQ(trenta[44], "2 141930");
    EXPECT_EQ(trenta[45], "1 2 5 11");
    EXPECT_EQ(trenta[74], "1 4 1030");
    EXPECT_EQ(Testi("RidottoO4N10G22")[2], "1 8 9 10");
    EXPECT_EQ(Testi("RidottoO4N16G22")[8], "10131416");
    const auto tredici = Testi("RidottoO4N13G22");
    EXPECT_EQ(tredici[0], "2 3 5 11");
    EXPECT_EQ(tredici[8], "6 101113");
    EXPECT_EQ(tredici[12], "1 2 4 10");
    const auto ventotto = Testi("RidottoO4N28G22");
    EXPECT_EQ(ventotto[7], "2 4 1213");
    EXPECT_EQ(ventotto[62], "7 121727");
    const auto trentasette = Testi("RidottoO4N37G22");
    EXPECT_EQ(trentasette[1], "1 3 2437");
    EXPECT_EQ(trentasette[6], "1 9 2128");
    EXPECT_EQ(trentasette[7], "1 111931");
    EXPECT_EQ(trentasette[110], "22283337");
    const auto trentasei = Testi("RidottoO4N36G22");
    EXPECT_EQ(trentasei[3], "1 7 8 11");
    EXPECT_EQ(trentasei[107], "12252736");
    // 108 rows have 648 places for the 630 pairs of 36 numbers, so some pairs must repeat; 1 and 7
    // are such a pair.
    EXPECT_EQ(Coppie(d[36], 1, 7), 2);
    const auto quaranta = Testi("RidottoO4N40G22");
    EXPECT_EQ(quaranta[5], "1 9 1015");
    EXPECT_EQ(quaranta[6], "1 112238");
    EXPECT_EQ(quaranta[8], "1 142740");
    EXPECT_EQ(quaranta[107], "13263940");
    const auto quarantadue = Testi("RidottoO4N42G22");
    EXPECT_EQ(quarantadue[6], "1 9 2936");
    EXPECT_EQ(quarantadue[13], "1 293233");
    EXPECT_EQ(quarantadue[128], "15222526");
    EXPECT_EQ(Testi("RidottoO4N44G22")[4], "1 122334");
    const auto quarantacinque = Testi("RidottoO4N45G22");
    EXPECT_EQ(quarantacinque[3], "1 6 8 45");
    EXPECT_EQ(quarantacinque[15], "2 5 1145");
    EXPECT_EQ(quarantacinque[166], "37384245");
    EXPECT_EQ(Testi("RidottoO4N46G22")[3], "1 114546");
    EXPECT_EQ(Testi("RidottoO4N47G22")[1], "1 3 7 47");
    // 31 numbers: unchanged by the exchange of every 2k with 2k + 1, opening
    // with {2, 3, 8, 9} and holding {2, 3} once more; 32 numbers are built on it.
    if (d.count(31) && d.count(32)) {
        const auto& t = d[31];
        ASSERT_EQ(t[0], (RigaIndici{2, 3, 8, 9}));
        std::set<RigaIndici> righe(t.begin(), t.end()), scambiate;
        // Each row is copied, so the design itself stays as it is for the comparison with 32
        // numbers. Label 1 has no partner and stays; 2 changes with 3, and so on up to 30 with 31.
        for (auto r : t) {
            for (int& x : r)
                if (x > 1) x = x % 2 ? x - 1 : x + 1;
            // The exchange can turn a row out of order: {2, 3, 8, 9} becomes {3, 2, 9, 8} and must
            // be sorted back before it can equal a row of the original set.
            std::sort(r.begin(), r.end());
            scambiate.insert(r);
        }
        EXPECT_EQ(righe, scambiate);
        // The second row with 2 and 3 is needed by the design for 32 numbers, which drops the
        // opening row and would otherwise lose that pair.
        EXPECT_GE(Coppie(t, 2, 3), 2);
        const auto& u = d[32];
        // The opening row leaves and eleven rows come in front, so 82 - 1 + 11 = 92. The size must
        // hold before the std::equal below, which reads u from position 11 to its very end.
        ASSERT_EQ(u.size(), t.size() + 10);
        EXPECT_EQ(u[0], (RigaIndici{2, 8, 9, 32}));
        EXPECT_EQ(u[2], (RigaIndici{1, 4, 5, 32}));
        EXPECT_EQ(u[10], (RigaIndici{29, 30, 31, 32}));
        EXPECT_TRUE(std::equal(t.begin() + 1, t.end(), u.begin() + 11));
    }
    EXPECT_EQ(Testi("RidottoO4N50G22")[1], "1 2 4 9");
    EXPECT_EQ(Coppie(d[50], 47, 48), 3);
}

// Most facts here rest on splitting the numbers into two sides. Of any three numbers two fall on
// the same side, so it is enough that every pair within a side stands in a row. No row has to join
// the sides.
TEST(CatalogoQuattro, DueDiTre) {
    Famiglia f{"RidottoO4N%02dG23", 2, 3,
               {{6, 2},   {7, 2},   {8, 2},   {9, 4},   {10, 4},  {11, 6},  {12, 6},  {13, 8},  {14, 9},
                {15, 11}, {16, 12}, {17, 14}, {18, 15}, {20, 18}, {21, 19}, {22, 21}, {23, 22}, {24, 24},
                {25, 25}, {26, 26}, {27, 31}, {28, 32}, {29, 33}, {30, 38}, {31, 39}, {32, 40}, {33, 46},
                {34, 47}, {35, 51}, {36, 54}, {37, 57}, {38, 59}, {39, 64}, {40, 66}, {41, 70}, {42, 74},
                {43, 76}, {44, 78}, {45, 85}, {46, 87}, {47, 89}, {48, 96}, {49, 98}, {50, 100}},
               [](int) { return true; }};
    auto d = VerificaFamiglia(f);
    // 37 numbers: sides of 21 and 16 and the one mixed row "2 9 1419".
    if (d.count(37)) {
        const std::vector<int> lato21 = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 19, 20, 22, 23, 25, 28, 33, 34, 35, 36, 37};
        // The other side is derived as whatever the first does not name, so the two always make up
        // 1 to 37 with no overlap: 37 - 21 = 16.
        std::vector<int> lato16;
        for (int x = 1; x <= 37; ++x)
            if (std::find(lato21.begin(), lato21.end(), x) == lato21.end()) lato16.push_back(x);
        // The mixed row has 2, 9 and 19 on the larger side and 14 on the smaller, so it has to be
        // taken out before the rows are tested against the sides.
        std::vector<RigaIndici> senzaMista;
        for (const auto& r : d[37])
            if (r != RigaIndici{2, 9, 14, 19}) senzaMista.push_back(r);
        // 57 rows less one: this shows that the mixed row was really there, and once.
        EXPECT_EQ(senzaMista.size(), 56u);
        EXPECT_EQ(RigaFuoriDaiGruppi(senzaMista, {lato21, lato16}), 0);
    }
    EXPECT_EQ(Testi("RidottoO4N13G23")[0], "1 4 7 9");
    EXPECT_EQ(Testi("RidottoO4N13G23")[1], "1 4 1112");
    // Every number stands in 8 rows, as 100 rows * 4 cells = 50 * 8. Labels begin at 1, so entry 0
    // belongs to no number and stays 0.
    EXPECT_EQ(GradiIndici(d[50], 50), [] {
        std::vector<int> g(51, 8);
        g[0] = 0;
        return g;
    }());
    // The designs of 26 and 32 numbers serve every set of three with one row or three.
    for (int n : {26, 32}) {
        // Built once for each design, because the loops ask it three times for every set of three.
        auto tre = ConteggioSottoinsiemi(d[n], 2);
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c) {
                    // With each pair inside a side held once, three numbers split two and one give
                    // 1, and three on the same side give 3. A row holding all three is counted
                    // once for each of its pairs, so it also gives 3.
                    const int s = tre({a, b}) + tre({a, c}) + tre({b, c});
                    EXPECT_TRUE(s == 1 || s == 3) << n << ": " << a << " " << b << " " << c;
                }
    }
    // Plain designs: the rows never leave a side.
    const std::map<int, std::vector<int>> latoA = {
        {22, {1, 2, 4, 7, 8, 10, 13, 14, 15, 18}},
        {26, {1, 2, 4, 7, 8, 10, 13, 14, 15, 18, 24, 25, 26}},
        {32, {1, 2, 4, 7, 8, 10, 13, 14, 15, 18, 24, 25, 26, 27, 28, 29}},
        {46, {1, 2, 3, 5, 6, 8, 9, 10, 14, 15, 17, 18, 20, 23, 25, 29, 30, 32, 35, 37, 39, 40, 41, 45}},
        {48, {1, 3, 4, 5, 8, 9, 10, 12, 15, 17, 20, 22, 23, 26, 27, 28, 29, 30, 32, 34, 37, 39, 41, 44}},
        {49, {1, 2, 3, 4, 6, 7, 9, 14, 17, 19, 22, 26, 28, 29, 30, 31, 32, 34, 37, 38, 40, 45, 46, 48, 49}},
        {50, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 16, 19, 23, 28, 30, 31, 33, 35, 36, 39, 40, 42, 45, 49, 50}}};
    // Only one side is listed and the other is the rest. For 22 numbers they have 10 and 12, and
    // the 9 and 12 rows stated for those in 2 of 2 add up to the 21 stated here.
    for (const auto& [n, a] : latoA) {
        std::vector<int> b;
        for (int x = 1; x <= n; ++x)
            if (std::find(a.begin(), a.end(), x) == a.end()) b.push_back(x);
        EXPECT_EQ(RigaFuoriDaiGruppi(d[n], {a, b}), 0) << n;
    }
}

TEST(CatalogoQuattro, TreDiTre) {
    Famiglia f{"RidottoO4N%02dG33", 3, 3,
               {{5, 4},   {6, 6},   {7, 12},   {8, 14},   {9, 25},   {10, 30},  {11, 47},  {12, 57},
                {13, 78}, {14, 91}, {15, 124}, {16, 140}, {17, 183}, {18, 207}, {19, 258}, {20, 285}},
               [](int n) { return n == 5 || n == 6 || n == 13 || n == 16 || n == 18; }};
    auto d = VerificaFamiglia(f);
    // Sets of three by the number of rows that hold them.
    const std::map<int, std::vector<int>> molteplicita = {
        {5, {0, 4, 6}},          {6, {0, 18, 0, 2}},    {7, {0, 25, 8, 1, 1}}, {8, {0, 56}},
        {9, {0, 68, 16}},        {10, {0, 120}},        {11, {0, 142, 23}},    {12, {0, 216, 0, 4}},
        {13, {0, 260, 26}},      {14, {0, 364}},        {15, {0, 414, 41}},    {16, {0, 560}},
        {17, {0, 628, 52}},      {18, {0, 810, 0, 6}},  {19, {0, 906, 63}},    {20, {0, 1140}}};
    for (const auto& [n, attesa] : molteplicita)
        if (d.count(n)) {
            // Entry k counts the sets of three held by exactly k rows, and the leading 0 is the
            // guarantee itself. For 7 numbers 25 + 2 * 8 + 3 + 4 = 48, the four sets of three in
            // each of 12 rows.
            EXPECT_EQ(ConteggioSottoinsiemi(d[n], 3).Istogramma(n), attesa) << n;
        }
    // Four of the five possible rows; {2, 3, 4, 5} can be left out because each of its sets of
    // three lies in another row together with 1.
    EXPECT_EQ(Testi("RidottoO4N05G33"), (std::vector<std::string>{"1 2 3 4", "1 2 3 5", "1 2 4 5", "1 3 4 5"}));
    // The Steiner quadruple system on 14: the 26 rows that hold 14 first, each
    // part in numeric order; 15 numbers begin with it whole.
    if (d.count(14)) {
        const auto& q = d[14];
        ASSERT_EQ(q.size(), 91u);
        // The labels of a row rise, so a row with 14 has it last. The 26 is what a system holding
        // every set of three once requires: 78 pairs of the other 13 numbers, three to a row.
        const auto fine14 = std::find_if(q.begin(), q.end(), [](const RigaIndici& r) { return r.back() != 14; });
        EXPECT_EQ(fine14 - q.begin(), 26);
        EXPECT_TRUE(std::is_sorted(q.begin(), fine14) && std::is_sorted(fine14, q.end()));
        EXPECT_TRUE(std::equal(q.begin(), q.end(), d[15].begin()));
    }
    // 13 numbers: the sets of three in two rows are the cyclic triple system of {1,2,5} and {1,3,9}.
    if (d.count(13)) {
        auto tre = ConteggioSottoinsiemi(d[13], 3);
        // Two base sets under 13 shifts give 26 sets, as many as the histogram above finds in two
        // rows, so these are all of them.
        for (int s = 0; s < 13; ++s)
            for (auto b : {std::array<int, 3>{1, 2, 5}, std::array<int, 3>{1, 3, 9}}) {
                RigaIndici t;
                // Labels go down to 0 to 12 for the shift and back up, so they wrap within 1 to
                // 13: {1, 3, 9} shifted by 5 gives 6, 8, 1, which the sort turns into {1, 6, 8}.
                for (int x : b) t.push_back((x - 1 + s) % 13 + 1);
                std::sort(t.begin(), t.end());
                EXPECT_EQ(tre(t), 2);
            }
    }
    const auto sedici = Testi("RidottoO4N16G33");
    // Tells numeric order from text order: as plain strings "1 2 1112" would come first, since '1'
    // is less than '9'.
    EXPECT_LT(std::find(sedici.begin(), sedici.end(), "1 2 9 10"), std::find(sedici.begin(), sedici.end(), "1 2 1112"));
    const auto venti = Testi("RidottoO4N20G33");
    EXPECT_EQ(venti[0], "1 101216");
    EXPECT_EQ(venti[261], "9 131617");
    EXPECT_EQ(venti[262], "10111214");
    EXPECT_EQ(venti.back(), "16171820");
    const auto diciassette = Testi("RidottoO4N17G33");
    // The last row begins with 1, in keeping with 17 not being among the numbers asked for numeric
    // order.
    EXPECT_EQ(diciassette.back(), "1 151617");
    EXPECT_NE(std::find(Testi("RidottoO4N18G33").begin(), Testi("RidottoO4N18G33").end(), "1 2 7 13"),
              Testi("RidottoO4N18G33").end());
}

// Five numbers spread over two groups put at least three in one of them, so it is enough for each
// group to meet 3 of 3 by itself. For 21 numbers the groups have 11 and 10, and the 47 and 30 rows
// stated for those make the 77 here.
TEST(CatalogoQuattro, TreDiCinque) {
    Famiglia f{"RidottoO4N%02dG35", 3, 5,
               {{12, 12},  {13, 13},  {14, 20},  {15, 26},  {17, 39},  {18, 44},  {19, 55},
                {20, 60},  {21, 77},  {22, 87},  {23, 104}, {24, 114}, {25, 135}, {26, 148},
                {27, 169}, {28, 182}, {29, 215}, {30, 231}, {31, 264}, {32, 280}},
               [](int) { return true; }};
    auto d = VerificaFamiglia(f);
    EXPECT_EQ(GradiIndici(d[12], 12)[1], 6);
    EXPECT_EQ(ConteggioSottoinsiemi(d[13], 2).Istogramma(13), (std::vector<int>{0, 78}));
    // From 17 numbers on no row holds labels of both groups.
    const std::map<int, std::vector<int>> primo = {{17, {1, 3, 5, 8, 9, 10, 13, 17}},
                                                   {18, {1, 2, 3, 4, 10, 11, 12, 18}},
                                                   {21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
    // Only the first group is given. For 17 numbers it has 8 labels and the rest 9, matching 14 +
    // 25 = 39 rows.
    for (const auto& [n, a] : primo) {
        std::vector<int> b;
        for (int x = 1; x <= n; ++x)
            if (std::find(a.begin(), a.end(), x) == a.end()) b.push_back(x);
        EXPECT_EQ(RigaFuoriDaiGruppi(d[n], {a, b}), 0) << n;
    }
    EXPECT_EQ(Testi("RidottoO4N21G35").back(), "17182021");
}

TEST(CatalogoQuattro, UnoDiQuattro) {
    Famiglia f{"RidottoR4N%02dG14", 1, 4, {}, nullptr, true};
    // Only multiples of four, 8 to 48, each with a quarter as many rows. One row fewer would leave
    // at least four numbers in no row, and a draw of just those would have no hit.
    for (int m = 2; m <= 12; ++m) f.Righe[4 * m] = m;
    VerificaFamiglia(f);
    // The first and last texts end in a blank that belongs to the cell, so each row is eight
    // characters long. The order is part of the fact: the row of 9 stands before that of 5, which
    // is why the family asks no numeric order.
    EXPECT_EQ(Testi("RidottoR4N12G14"), (std::vector<std::string>{"1 2 3 4 ", "9 101112", "5 6 7 8 "}));
    EXPECT_EQ(Testi("RidottoR4N48G14"),
              (std::vector<std::string>{"1 2 3 4 ", "5 6 7 8 ", "9 101112", "13141516", "17181920", "21222324",
                                        "25262728", "29303132", "33343536", "45464748", "37383940", "41424344"}));
}

TEST(CatalogoQuattro, DueDiQuattro) {
    // The 26 rows for 26 numbers are no slip, though 27 numbers have only 22: that design also
    // meets 2 of 3, where the stated count is 26 as well. Numeric order is not asked of 12, 14 and
    // 20 to 26.
    Famiglia f{"RidottoR4N%02dG24", 2, 4,
               {{7, 2},   {8, 2},   {9, 2},   {10, 3},  {11, 3},  {12, 3},  {13, 5},  {14, 5},  {15, 7},
                {16, 7},  {17, 9},  {18, 9},  {19, 11}, {20, 12}, {21, 14}, {22, 15}, {23, 17}, {24, 18},
                {25, 19}, {26, 26}, {27, 22}, {28, 24}, {29, 25}, {30, 27}, {31, 28}, {32, 29}, {33, 31},
                {34, 32}, {35, 34}, {36, 35}, {37, 37}, {38, 38}, {39, 39}, {40, 44}, {41, 45}, {42, 46},
                {43, 51}, {44, 52}, {45, 53}, {46, 58}, {47, 59}, {48, 60}, {49, 66}, {50, 67}},
               [](int n) { return n != 12 && n != 14 && (n < 20 || n > 26); }};
    auto d = VerificaFamiglia(f);
    EXPECT_EQ(Testi("RidottoR4N24G24")[6], "11121314");
    EXPECT_EQ(Testi("RidottoR4N26G24")[0], "3 5 7 10");
    EXPECT_EQ(Testi("RidottoR4N26G24")[13], "16182023");
    EXPECT_EQ(Testi("RidottoR4N26G24")[12], "10111213");
    // The designs for 7 and 26 numbers also meet 2 of 3.
    for (int n : {7, 26}) EXPECT_TRUE(VerificaGaranzia(d[n], n, 2, 3).Valido) << n;
    for (int n : {12, 18, 24, 26}) {
        auto g = GradiIndici(d[n], n);
        // Every number stands in equally many rows: 3 * 4 / 12 = 1 for 12 numbers, 26 * 4 / 26 = 4
        // for 26. The ranges start at 1 because entry 0 belongs to no number, and its 0 would
        // become the minimum.
        EXPECT_EQ(*std::min_element(g.begin() + 1, g.end()), *std::max_element(g.begin() + 1, g.end())) << n;
    }
}

TEST(CatalogoQuattro, TreDiQuattro) {
    Famiglia f{"RidottoR4N%02dG34", 3, 4,
               {{6, 3},   {7, 4},    {8, 6},    {9, 9},    {10, 14},  {11, 19},  {12, 26},
                {13, 33}, {14, 42},  {15, 52},  {16, 64},  {17, 77},  {18, 93},  {19, 110},
                {20, 128}, {21, 147}, {22, 173}, {23, 196}, {24, 231}, {25, 255}, {26, 295}},
               [](int) { return true; }};
    auto d = VerificaFamiglia(f);
    EXPECT_EQ(Testi("RidottoR4N06G34"), (std::vector<std::string>{"1 2 5 6", "1 3 4 6", "2 3 4 6"}));
    const auto ventisei = Testi("RidottoR4N26G34");
    // Fatal, because front() and back() below are undefined on an empty list.
    ASSERT_FALSE(ventisei.empty());
    EXPECT_EQ(ventisei.front(), "1 2 3 15");
    EXPECT_EQ(ventisei.back(), "16171823");
    // From 9 numbers on every pair stands in a row.
    for (const auto& [n, righe] : d)
        if (n >= 9) {
            EXPECT_TRUE(VerificaGaranzia(righe, n, 2, 2).Valido) << n;
        }
    // 9 rows of four cells make 36 places, four for each of the nine numbers.
    EXPECT_EQ(GradiIndici(d[9], 9), (std::vector<int>{0, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
    // The three-part frames: no row holds one index of each part, but for 12
    // numbers the one row "2 7 9 12".
    const std::map<int, std::vector<std::vector<int>>> telai = {
        {12, {{1, 4, 6, 9}, {2, 3, 8, 11}, {5, 7, 10, 12}}},
        {15, {{1, 4, 9, 10, 11, 14}, {2, 3, 7, 8, 13}, {5, 6, 12, 15}}},
        {16, {{1, 4, 9, 10, 11, 14}, {2, 3, 7, 8, 13, 16}, {5, 6, 12, 15}}},
        {17, {{1, 5, 9, 14}, {2, 4, 10, 11, 12, 17}, {3, 6, 7, 8, 13, 15, 16}}},
        {18, {{1, 2, 5, 11, 17}, {3, 12, 13, 14, 15, 16, 18}, {4, 6, 7, 8, 9, 10}}},
        {19, {{1, 3, 4, 6, 8, 12, 17}, {2, 10, 11, 14, 18, 19}, {5, 7, 9, 13, 15, 16}}}};
    for (const auto& [n, parti] : telai)
        if (d.count(n)) {
            int attraverso = 0;
            for (const auto& r : d[n]) {
                // Collects which parts a row touches, not how often. "2 7 9 12" touches the
                // second, third, first and third part, so the set holds three entries and the row
                // counts as crossing.
                std::set<int> toccate;
                for (int x : r)
                    for (size_t p = 0; p < parti.size(); ++p)
                        if (std::find(parti[p].begin(), parti[p].end(), x) != parti[p].end()) toccate.insert(static_cast<int>(p));
                attraverso += toccate.size() == 3;
            }
            EXPECT_EQ(attraverso, n == 12 ? 1 : 0) << n;
        }
    if (d.count(12)) {
        const auto dodici = Testi("RidottoR4N12G34");
        // Together with the single crossing row counted above, this settles which row it is.
        EXPECT_NE(std::find(dodici.begin(), dodici.end(), "2 7 9 12"), dodici.end());
    }
    // The cycles with further rows: three indices of a part with one of the
    // part after it, but for at most as many further rows as stated.
    const std::map<int, std::pair<std::vector<std::vector<int>>, int>> cicli = {
        {20, {{{1, 2, 3, 4, 5, 6, 7}, {15, 16, 17, 18, 19, 20}, {8, 9, 10, 11, 12, 13, 14}}, 12}},
        {22, {{{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14, 15}, {16, 17, 18, 19, 20, 21, 22}}, 29}},
        {24, {{{1, 2, 3, 5, 6, 7, 8, 10, 11}, {9, 12, 13, 14, 15, 17, 18, 20}, {4, 16, 19, 21, 22, 23, 24}}, 15}},
        {26, {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}, {19, 20, 21, 22, 23, 24, 25, 26}}, 26}}};
    for (const auto& [n, ciclo] : cicli)
        if (d.count(n)) {
            const auto& [parti, ulteriori] = ciclo;
            int fuori = 0;
            for (const auto& r : d[n]) {
                // The braces set the three counts to zero; without them they would start
                // undefined.
                std::array<int, 3> quante{};
                for (int x : r)
                    for (size_t p = 0; p < 3; ++p) quante[p] += std::count(parti[p].begin(), parti[p].end(), x);
                bool delCiclo = false;
                // The parts follow each other in the order listed, with the first after the last,
                // so the lists must not be rearranged. For 20 numbers three labels of 1 to 7 go
                // with one of 15 to 20; three of them with one of 8 to 14 would count as a further
                // row.
                for (size_t p = 0; p < 3; ++p) delCiclo |= quante[p] == 3 && quante[(p + 1) % 3] == 1;
                fuori += !delCiclo;
            }
            // An upper limit, so a design that manages with fewer further rows still passes.
            EXPECT_LE(fuori, ulteriori) << n;
        }
    // The three-part cycles: the rows of one index of the following part.
    const std::pair<const char*, std::vector<std::string>> righeDiUnIndice[] = {
        {"RidottoR4N21G34", {"1 2 5 14", "1 4 5 16", "1 5 8 12", "2 4 5 12", "2 5 8 16", "4 5 8 14", "5 121416"}},
        {"RidottoR4N23G34", {"10171819", "10172023", "10172122", "10182021", "10182223", "10192022", "10192123"}},
        {"RidottoR4N25G34", {"1 2 6 10", "1 3 7 10", "1 4 9 10", "1 5 8 10", "2 3 5 10", "2 4 7 10", "2 8 9 10",
                             "3 4 8 10", "3 6 9 10", "4 5 6 10", "5 7 9 10", "6 7 8 10"}}};
    // In each list one index stands in every row: 5, 10 and 10. The other cells hold each pair of
    // the remaining labels once: 7 rows * 3 = 21 pairs of seven labels, and 12 * 3 = 36 pairs of
    // nine. A missing row would thus leave three pairs without that index. Positions do not matter
    // here.
    for (const auto& [nome, attese] : righeDiUnIndice) {
        const auto testi = Testi(nome);
        for (const auto& r : attese) EXPECT_NE(std::find(testi.begin(), testi.end(), r), testi.end()) << nome << " " << r;
    }
    // No row holds one index of each part: of 1, 10, 19, 20 only "1 192023" holds three (25 numbers).
    if (d.count(25)) {
        int tre = 0;
        for (const auto& r : d[25]) {
            int n = 0;
            // Each comparison adds 0 or 1, so n is how many of the four chosen labels the row
            // holds; "1 192023" has 1, 19 and 20 and gives 3.
            for (int x : r) n += x == 1 || x == 10 || x == 19 || x == 20;
            tre += n >= 3;
        }
        EXPECT_EQ(tre, 1);
    }
}

// Three problems for the search: one with no room to spare, one that starts from fixed rows and
// one without a solution. The found rows are checked by counting and by the verifier, not taken on
// the word of the search.
TEST(RicercaLocaleRidotti, TrovaCopertureEStrutture) {
    OpzioniRicercaLocale o;
    o.Secondi = 20;
    // The plane of order 3: 13 rows, every pair exactly once.
    ProblemaCopertura piano;
    for (int x = 1; x <= 13; ++x) piano.Etichette.push_back(x);
    // 13 rows of six pairs make 78 places for the 78 pairs, so a full cover cannot hold any pair
    // twice.
    piano.Righe = 13;
    piano.Massimo = 1;
    auto righe = CercaCopertura(piano, o);
    // Fatal, as the result is dereferenced on the next line.
    ASSERT_TRUE(righe);
    EXPECT_EQ(ConteggioSottoinsiemi(*righe, 2).Istogramma(13), (std::vector<int>{0, 78}));
    // Fixed rows count for the labels they hold: a side of nine labels with
    // two rows that join it to the other side (2 of 3 over 17 numbers).
    ProblemaCopertura lato;
    lato.Etichette = {3, 6, 7, 8, 11, 12, 13, 14, 15};
    // 2 and 17 are not labels of this side. What counts is the three others of each row, which
    // settle 6 of the 36 pairs and leave 30 to the six rows sought.
    lato.Fisse = {{2, 6, 8, 15}, {11, 12, 13, 17}};
    lato.Righe = 6;
    righe = CercaCopertura(lato, o);
    ASSERT_TRUE(righe);
    auto tutte = *righe;
    // The result does not contain the fixed rows, so they are added for the check, without 2 and
    // 17: those would make eleven labels of the nine that the verifier is asked about.
    tutte.push_back({6, 8, 15});
    tutte.push_back({11, 12, 13});
    EXPECT_TRUE(VerificaGaranzia(RinumeraCompatto(tutte), 9, 2, 2).Valido);
    // No design of 7 labels with 4 rows of four covers every pair: the time runs out.
    ProblemaCopertura impossibile;
    impossibile.Etichette = {1, 2, 3, 4, 5, 6, 7};
    // Counting alone does not rule this out, as 4 rows offer 24 places for 21 pairs; the 2 of 2
    // table states 5 rows for 7 numbers.
    impossibile.Righe = 4;
    // A search that cannot succeed uses up its time, so the twenty seconds set above would all be
    // spent waiting here.
    o.Secondi = 0.2;
    // Starts at 0 so that the last check can pass only if the failed search has written a cost
    // above zero.
    int64_t costo = 0;
    EXPECT_FALSE(CercaCopertura(impossibile, o, &costo));
    EXPECT_GT(costo, 0);
}
