// The built-in designs of three and two, family by family: every design has
// the count the catalogue states, meets its guarantee with no spare row, keeps
// the row text of its family and its order, and the facts quoted of single
// designs hold; the keys reach the designs they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/reduced/MatriceRidotto.h"
#include "core/reduced/VerificaRidotti.h"
#include "core/reduced/catalogue/IndiciRidotti.h"
#include "core/reduced/catalogue/RidottiIncorporati.h"
#include "support/RidottiProva.h"

namespace {

// The built-in design the lookup's indexes give a key.
std::string DesignDellaChiave(const std::string& chiave) {
    // A key that does not begin with R goes to the orthogonal chain, the empty key included.
    const auto& catena = chiave[0] == 'R' ? CatenaRidotti() : CatenaOrtogonali();
    // The first index that answers ends the search, so where two indexes know a key the order of
    // the chain decides the design.
    for (const auto& indice : catena)
        if (auto r = indice.Indice(chiave)) return r->Ridotto;
    return {};
}

// What the shared checks need to know of a family. Modello is a format that takes the count of
// numbers: 4 turns RidottoO3N%02dG22 into RidottoO3N04G22. The tests fill the struct by position,
// so in {}, true, false, 1 the last three values are BlankFinale, Ordinata and Oltre; moving a
// field changes what they mean.
struct Famiglia {
    const char* Modello;
    int K, G1, G2;
    std::map<int, int> Righe;  // numbers -> rows stated
    bool BlankFinale = false;
    bool Ordinata = true;      // rows in numeric order
    int Oltre = 0;             // the guarantee also holds over this many numbers more
};

// Runs the common checks on each size in Righe and hands back the parsed designs by size, so a
// test can go on to facts of single designs. A failing size is reported and the others still run.
std::map<int, std::vector<RigaIndici>> VerificaFamiglia(const Famiglia& f) {
    std::map<int, std::vector<RigaIndici>> fatti;
    for (auto [n, righe] : f.Righe) {
        const std::string nome = Nome(f.Modello, n);
        const auto testi = Testi(nome);
        EXPECT_EQ(static_cast<int>(testi.size()), righe) << nome;
        // A design without rows has failed the count above and is left out of the result, which is
        // why DueDiDue asserts the size of the map before using it.
        if (testi.empty()) continue;
        for (const auto& t : testi) EXPECT_TRUE(FormaRigaValida(t, f.K, f.BlankFinale)) << nome << " '" << t << "'";
        const auto design = Indici(testi);
        EXPECT_EQ(std::set<RigaIndici>(design.begin(), design.end()).size(), design.size()) << nome;
        // With Oltre the same rows are also tried over numbers they do not hold: the pairs for 6
        // with Oltre 1 are checked over 6 and 7. The cap keeps the design for 50 to its own size.
        for (int m = n; m <= std::min(n + f.Oltre, 50); ++m) {
            const auto esito = VerificaGaranzia(design, m, f.G1, f.G2);
            EXPECT_TRUE(esito.Valido) << nome << " over " << m << ": " << esito.Motivo;
        }
        EXPECT_EQ(RigheSuperflue(design, n, f.G1, f.G2), std::vector<int>{}) << nome;
        if (f.Ordinata) { EXPECT_TRUE(InOrdine(design, PrimaNumerica)) << nome; }
        fatti[n] = design;
    }
    return fatti;
}

int Coppie(const std::vector<RigaIndici>& d, int a, int b) { return ConteggioSottoinsiemi(d, 2)({a, b}); }

// ceil(v/3 * ceil((v-1)/2)): the fewest rows of three that hold every pair of v.
int CoperturaTerne(int v) { return (v * (v / 2) + 2) / 3; }

}  // namespace

TEST(CatalogoTre, DueDiDue) {
    Famiglia f{"RidottoO3N%02dG22", 3, 2, 2, {}};
    // The sizes come from the formula: 7 gives (7 * 3 + 2) / 3 = 7 rows and 8 gives (8 * 4 + 2) /
    // 3 = 11, the added 2 rounding the integer division up.
    for (int n = 4; n <= 42; ++n) f.Righe[n] = CoperturaTerne(n);
    // Not every size is in numeric order: the design for 16 ends with a row that begins with 1.
    // The order is asked below of 33 to 42.
    f.Ordinata = false;
    auto d = VerificaFamiglia(f);
    ASSERT_EQ(d.size(), 39u);
    // The pairs held twice or more follow N modulo 6.
    for (const auto& [n, righe] : d) {
        // Entry i of the histogram is how many pairs stand together in exactly i rows, so a
        // leading 0 says that no pair is missed.
        const auto isto = ConteggioSottoinsiemi(righe, 2).Istogramma(n);
        const int coppie = n * (n - 1) / 2;
        switch (n % 6) {
            case 1:
            // Three pairs to a row and none repeated: the 21 pairs of 7 numbers fill 7 rows.
            case 3: EXPECT_EQ(isto, (std::vector<int>{0, coppie})) << n; break;
            // One pair is held three times. For 5 numbers, 4 rows hold 12 pairs: 9 of the 10 once,
            // and {2, 3} in three rows.
            case 5: EXPECT_EQ(isto, (std::vector<int>{0, coppie - 1, 0, 1})) << n; break;
            case 0: EXPECT_EQ(isto, (std::vector<int>{0, coppie - n / 2, n / 2})) << n; break;
            // Remainders 2 and 4. For 8 numbers, 11 rows hold 33 pairs: 23 once and 5 twice.
            default: EXPECT_EQ(isto, (std::vector<int>{0, coppie - n / 2 - 1, n / 2 + 1})) << n; break;
        }
    }
    for (int n = 33; n <= 42; ++n) EXPECT_TRUE(InOrdine(d[n], PrimaNumerica)) << n;
    EXPECT_EQ(Testi("RidottoO3N05G22"), (std::vector<std::string>{"1 2 3", "1 4 5", "2 3 4", "2 3 5"}));
    EXPECT_EQ(Testi("RidottoO3N04G22").size(), 3u);
    const auto trentuno = Testi("RidottoO3N31G22");
    EXPECT_EQ(trentuno.front(), "1 2 3");
    // Each number fills a cell of two characters, so 152324 is the row 15, 23, 24.
    EXPECT_EQ(trentuno.back(), "152324");
    const auto ventitre = Testi("RidottoO3N23G22");
    EXPECT_NE(std::find(ventitre.begin(), ventitre.end(), "1 2 19"), ventitre.end());
    EXPECT_EQ(Coppie(d[23], 7, 9), 3);
    const auto ventisette = Testi("RidottoO3N27G22");
    EXPECT_EQ(ventisette[9], "1 1019");
    EXPECT_EQ(ventisette[63], "1 2 3");
    EXPECT_EQ(ventisette.back(), "212427");
    EXPECT_EQ(Testi("RidottoO3N16G22").back(), "1 1516");
    EXPECT_EQ(Testi("RidottoO3N28G22").back(), "242728");
    EXPECT_EQ(Testi("RidottoO3N32G22").back(), "1 3132");
    EXPECT_EQ(Testi("RidottoO3N20G22").back(), "121920");
    EXPECT_EQ(Testi("RidottoO3N22G22").back(), "4 2122");
    EXPECT_EQ(Testi("RidottoO3N26G22").back(), "142526");
    EXPECT_EQ(Testi("RidottoO3N29G22")[13], "1 2 29");
    EXPECT_EQ(Testi("RidottoO3N30G22").back(), "1 2 4");
    // The rows through 1 of the Steiner systems of 33 to 41 lead with {1, 2k, 2k+1}.
    for (int n : {33, 37, 39, 41}) {
        const auto t = Testi(Nome("RidottoO3N%02dG22", n));
        // In numeric order the rows through 1 come first, and 1 meets its n - 1 partners two at a
        // time: for 33 that makes 16 rows, the last, at position 15, being 1 3233.
        EXPECT_EQ(t[(n - 1) / 2 - 1], Nome("1 %d", n - 1) + std::to_string(n)) << n;
    }
    EXPECT_EQ(Testi("RidottoO2N00G11"), (std::vector<std::string>{"4  6", "4  5"}));
    // Two fixed numbers take 2 from the row length and from both sides of the guarantee: rows of 5
    // with 4 of 4 become rows of 3 with 2 of 2.
    EXPECT_EQ(DesignDellaChiave("O5N04F2G44V01"), "RidottoO3N04G22");
    EXPECT_EQ(DesignDellaChiave("O5N42F2G44V01"), "RidottoO3N42G22");
}

TEST(CatalogoTre, DueDiCinque) {
    Famiglia f{"RidottoO3N%02dG25", 3, 2, 5,
               {{7, 2},   {8, 2},   {9, 3},   {11, 4},  {12, 4},  {13, 6},  {14, 7},  {15, 9},  {16, 10},
                {17, 12}, {18, 13}, {19, 15}, {20, 16}, {21, 18}, {22, 19}, {23, 21}, {24, 22}, {25, 24},
                {26, 25}, {27, 27}, {28, 28}, {29, 32}, {30, 33}, {31, 37}, {32, 38}, {33, 42}, {34, 43},
                {35, 47}, {36, 48}, {37, 53}, {38, 55}, {39, 60}, {40, 62}, {41, 67}, {42, 69}, {43, 74},
                {44, 76}, {45, 81}, {46, 83}, {47, 88}, {48, 90}, {49, 95}, {50, 97}}};
    auto d = VerificaFamiglia(f);
    // The design for 9 serves 10 numbers.
    EXPECT_TRUE(VerificaGaranzia(d[9], 10, 2, 5).Valido);
    // None, one or two fixed numbers all lead to the three rows for 9. Five numbers drawn from 10
    // leave at least four inside 1 to 9, and four numbers in three rows must put two in the same
    // one.
    for (const char* chiave : {"O3N10F0G25V01", "O4N10F1G36V01", "O5N10F2G47V01"})
        EXPECT_EQ(DesignDellaChiave(chiave), "RidottoO3N09G25") << chiave;
    EXPECT_EQ(Testi("RidottoO3N09G25"), (std::vector<std::string>{"1 2 3", "4 5 6", "7 8 9"}));
    EXPECT_EQ(Testi("RidottoO3N11G25")[1], "1 1011");
    const auto trenta = Testi("RidottoO3N30G25");
    EXPECT_EQ(trenta[0], "1 4 30");
    EXPECT_EQ(trenta[2], "1 1620");
    EXPECT_EQ(trenta.back(), "202830");
    EXPECT_EQ(Testi("RidottoO3N39G25")[1], "1 9 37");
    EXPECT_EQ(Testi("RidottoO3N39G25")[2], "1 1038");
    EXPECT_EQ(Testi("RidottoO3N41G25")[6], "1 3441");
    EXPECT_EQ(Testi("RidottoO3N41G25")[8], "2 7 41");
    // Designs 41, 45 and 49 hold every row of the design for one number fewer.
    for (int n : {29, 31, 33, 35, 37, 41, 45, 49})
        for (const auto& r : d[n - 1]) EXPECT_NE(std::find(d[n].begin(), d[n].end(), r), d[n].end()) << n;
    // Four numbers of four groups have no two in a row: the guarantee stops at 2 of 5.
    EXPECT_FALSE(VerificaGaranzia(d[50], 50, 2, 4).Valido);
}

TEST(CatalogoTre, TreDiCinque) {
    Famiglia f{"RidottoO3N%02dG35", 3, 3, 5,
               {{6, 2}, {7, 5}, {8, 8}, {14, 70}, {15, 89}, {16, 112}, {17, 136}, {18, 168}, {19, 200}, {20, 240},
                {21, 280}}};
    auto d = VerificaFamiglia(f);
    // Five numbers out of six leave out just one, so the row that lacks it is drawn whole.
    EXPECT_EQ(Testi("RidottoO3N06G35"), (std::vector<std::string>{"1 2 6", "3 4 5"}));
    EXPECT_EQ(DesignDellaChiave("O3N06F0G35V01"), "RidottoO3N06G35");
    EXPECT_EQ(DesignDellaChiave("O5N06F2G57V01"), "RidottoO3N06G35");
    const auto ventuno = Testi("RidottoO3N21G35");
    EXPECT_EQ(ventuno.front(), "1 2 3");
    EXPECT_EQ(ventuno.back(), "171819");
    // First three rows and last row as the catalogue lists them.
    const std::map<int, std::vector<std::string>> estremi = {
        {14, {"1 2 3", "1 2 10", "1 2 13", "101112"}}, {15, {"1 2 3", "1 2 11", "1 2 12", "121315"}},
        {16, {"1 3 4", "1 3 8", "1 3 11", "131516"}},  {17, {"1 2 4", "1 2 9", "1 2 12", "131417"}},
        {18, {"1 2 4", "1 2 5", "1 2 10", "141618"}},  {19, {"1 2 5", "1 2 9", "1 2 10", "161819"}},
        {20, {"1 4 6", "1 4 8", "1 4 9", "171820"}},   {21, {"1 2 3", "1 2 10", "1 2 11", "171819"}}};
    for (const auto& [n, attese] : estremi) {
        const auto t = Testi(Nome("RidottoO3N%02dG35", n));
        EXPECT_EQ((std::vector<std::string>{t[0], t[1], t[2], t.back()}), attese) << n;
    }
    // 14: 3 and 13 lie in 18 rows each, together in 6.
    EXPECT_EQ(GradiIndici(d[14], 14)[3], 18);
    EXPECT_EQ(GradiIndici(d[14], 14)[13], 18);
    EXPECT_EQ(Coppie(d[14], 3, 13), 6);
    // A guarantee of 3 of 5 does not need every pair to share a row: here 1 and 2 never meet.
    EXPECT_EQ(Coppie(d[16], 1, 2), 0);
}

TEST(CatalogoTre, UnoDiDueEUnoDiTre) {
    // One number more than the rows hold is allowed, because two drawn numbers cannot both be the
    // one left out.
    Famiglia due{"RidottoR2N%02dG12", 2, 1, 2, {}, true, false, 1};
    for (int n = 4; n <= 50; n += 2) due.Righe[n] = n / 2;
    VerificaFamiglia(due);
    // Three drawn numbers allow two left out, hence Oltre 2 and sizes in steps of 3.
    Famiglia tre{"RidottoR3N%02dG13", 3, 1, 3, {}, true, false, 2};
    for (int n = 6; n <= 48; n += 3) tre.Righe[n] = n / 3;
    VerificaFamiglia(tre);
    EXPECT_EQ(DesignDellaChiave("R2N07F0G12V01"), "RidottoR2N06G12");
    EXPECT_EQ(Testi("RidottoR2N06G12"), (std::vector<std::string>{"1 3 ", "4 6 ", "2 5 "}));
    EXPECT_EQ(Testi("RidottoR2N08G12"), (std::vector<std::string>{"1 3 ", "4 6 ", "2 7 ", "5 8 "}));
    EXPECT_EQ(DesignDellaChiave("R3N08F0G13V01"), "RidottoR3N06G13");
    EXPECT_EQ(Testi("RidottoR3N06G13"), (std::vector<std::string>{"1 2 3 ", "4 5 6 "}));
    EXPECT_EQ(Testi("RidottoR3N09G13"), (std::vector<std::string>{"1 2 3 ", "7 8 9 ", "4 5 6 "}));
    EXPECT_EQ(Testi("RidottoR2N50G12")[2], "3644");
    EXPECT_EQ(Testi("RidottoR3N48G13").back(), "324143");
}

TEST(CatalogoTre, DueDiTre) {
    Famiglia f{"RidottoR3N%02dG23", 3, 2, 3, {}, false, false};
    const int righe[] = {2,  2,   4,   5,   7,   8,   10,  11,  13,  14,  18,  19,  23,  24,  29,  31,
                         36, 38,  43,  45,  50,  52,  59,  61,  70,  70,  78,  81,  89,  92,  100, 103,
                         111, 114, 124, 127, 137, 140, 151, 155, 166, 170, 181, 185, 196, 200};
    // The table starts at 5 numbers: righe[0] is for 5 and righe[45] for 50.
    for (int n = 5; n <= 50; ++n) f.Righe[n] = righe[n - 5];
    auto d = VerificaFamiglia(f);
    // 29 numbers: 70 rows, 37 of them in the group of 15.
    const std::vector<int> con1 = {1, 2, 3, 9, 12, 13, 15, 16, 17, 18, 20, 22, 26, 29};
    int nelGruppo = 0;
    for (const auto& r : d[29]) {
        int fuori = 0;
        for (int x : r) fuori += std::find(con1.begin(), con1.end(), x) == con1.end();
        // A row belongs to the group that has at least two of its three numbers, which leaves 70 -
        // 37 = 33 rows to the group of 14.
        nelGruppo += fuori >= 2;
    }
    EXPECT_EQ(nelGruppo, 37);
    for (const char* chiave : {"R3N50F0G23V01", "R4N50F1G34V01", "R5N50F2G45V01"})
        EXPECT_EQ(DesignDellaChiave(chiave), "RidottoR3N50G23") << chiave;
    EXPECT_EQ(Testi("RidottoR3N50G23").front(), "1 2 32");
    for (int n = 47; n <= 50; ++n) EXPECT_TRUE(InOrdine(d[n], PrimaNumerica)) << n;
    // 48 numbers: 12 and 34 together only in three rows.
    std::vector<std::string> con12e34;
    for (const auto& t : Testi("RidottoR3N48G23"))
        if (t.find("12") != std::string::npos && t.find("34") != std::string::npos) con12e34.push_back(t);
    EXPECT_EQ(con12e34, (std::vector<std::string>{"5 1234", "101234", "123437"}));
    EXPECT_EQ(Testi("RidottoR3N47G23")[0], "1 2 42");
    EXPECT_EQ(Testi("RidottoR3N49G23")[0], "1 3 9");
    // If 1 is drawn, any other number shares a row with it; if not, three of 2, 3, 4, 5 must
    // include 2 and 3 or 4 and 5.
    EXPECT_EQ(Testi("RidottoR3N05G23"), (std::vector<std::string>{"1 2 3", "1 4 5"}));
    EXPECT_EQ(DesignDellaChiave("R5N05F2G45V01"), "RidottoR3N05G23");
    // Here an R key is answered by a design of the O family over 3 numbers: three drawn out of
    // four leave at least two among those three.
    EXPECT_EQ(DesignDellaChiave("R3N04F0G23V01"), "RidottoO3N03G22");
}
