/*
 * Tests the check of a system's columns against the winning numbers and EuroNumeri. The
 * single-system tests set the winning numbers, place the columns, run EseguiSpoglio and read two
 * results: a table with a row for each winning slip and a totals row last, and counters by
 * category. The saved-system tests write pairs of column and system files under quv and expect one
 * table row with a separator for each system that can be read. Between them stand tests of the
 * sorting and of the bar shares, which need no files.
 */
#include "core/checking/Spoglio.h"

#include <gtest/gtest.h>

#include "SupportoSpoglio.h"
#include "core/program/ProcedureCondizioni.h"

namespace {

// One column and what it must yield. A column is bet with every pair of the chosen EuroNumeri, so
// five chosen make 5·4/2 = 10 bets; with none chosen there is one bet.
struct Caso {
    const char* nome;
    std::vector<int> scelti;    // chosen EuroNumeri
    std::vector<int> vincenti;  // winning EuroNumeri
    Colonna colonna;            // drawn numbers are 1..5
    // Category 0 is a column without a drawn number. Otherwise the cases fit 3·(numbers - 1) + 1 +
    // EuroNumeri, so three numbers with two EuroNumeri give 9.
    std::vector<std::pair<int, int64_t>> giocate;  // category, bets
    // Left empty when the slip wins nothing. A cell counts columns and not bets: ten bets on two
    // numbers still show 1.
    std::vector<std::pair<int, std::string>> riga;  // tier cell of the slip row
};

class SpoglioCasi : public ::testing::TestWithParam<Caso> {};

TEST_P(SpoglioCasi, BetsAndSlipRow) {
    const Caso& k = GetParam();
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    p->Sistema.NomeSistema = "prova";
    for (int e : k.scelti) p->Sistema.StatoEuroNumeri[e] = 1;
    EuroVincenti euro{};
    for (int e : k.vincenti) euro[e] = 1;
    for (int n = 1; n <= 5; ++n) p->NumeriVincenti[n] = 1;
    MettiColonne(c, *p, {k.colonna});
    TabellaVincite t;
    ContatoriSpoglio conta;
    const EsitoSpoglio e = EseguiSpoglio(*p, euro, t, conta);
    EXPECT_TRUE(e.Completo);
    std::array<int64_t, NumCategorie> attese{};
    for (auto [cat, n] : k.giocate) attese[cat] = n;
    EXPECT_EQ(conta.GiocateCategoria, attese);
    const bool vince = !k.riga.empty();
    // A slip without a win gets no row, so the totals row then stands alone.
    ASSERT_EQ(t.Righe.size(), vince ? 2u : 1u);
    if (vince) {
        RigaTabella attesa;
        attesa[0] = "prova";
        attesa[14] = "1";
        for (auto [f, s] : k.riga) attesa[f] = s;
        EXPECT_EQ(t.Righe[0], attesa);
    }
    EXPECT_EQ(t.Righe.back()[0], "Vincite");
}

// The lambda at the end names each test after nome, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, SpoglioCasi,
    ::testing::Values(
        // Five chosen, one winning: 6 pairs without it, 4 with it.
        Caso{"CinqueUnaVincente", {1, 2, 3, 4, 5}, {1, 9}, {1, 2, 3, 4, 40}, {{10, 6}, {11, 4}}, {{8, " 1"}, {9, " 1"}}},
        Caso{"DueEntrambeVincenti", {3, 7}, {3, 7}, {1, 2, 3, 30, 40}, {{9, 1}}, {{7, " 1"}}},
        // None chosen: one bet, no EuroNumero; no drawn number: category "0".
        Caso{"NessunaScelta", {}, {}, {1, 2, 30, 40, 45}, {{4, 1}}, {{2, " 1"}}},
        Caso{"NessunNumero", {}, {}, {10, 20, 30, 40, 45}, {{0, 1}}, {}},
        // Chosen ones none of which wins: every pair is a bet of "k" alone.
        Caso{"CinqueNessunaVincente", {1, 2, 3, 4, 5}, {9, 10}, {1, 2, 30, 40, 45}, {{4, 10}}, {{2, " 1"}}},
        Caso{"CinqueSenzaNumeri", {1, 2, 3, 4, 5}, {1, 2}, {10, 20, 30, 40, 45}, {{0, 10}}, {}},
        // One drawn number with both winning EuroNumeri among four: only "1+2" is a tier.
        Caso{"UnNumeroDueEuro", {1, 2, 3, 4}, {1, 2}, {1, 20, 30, 40, 45}, {{1, 1}, {2, 4}, {3, 1}}, {{1, " 1"}}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Spoglio, SlipsFollowThePanelsOfTheSlipModel) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    // Two by five panels put 10 columns on a slip, so 23 columns fill slips of 10, 10 and 3. All
    // of them win, which gives three slip rows and the totals.
    p->Impostazioni.PannelliOrizzontali = 2;
    p->Impostazioni.PannelliVerticali = 5;
    for (int n : {1, 2, 3, 4, 5}) p->NumeriVincenti[n] = 1;
    MettiColonne(c, *p, ColonneDi(10, 23));  // every column holds 1 and 2
    TabellaVincite t;
    ContatoriSpoglio conta;
    const EsitoSpoglio e = EseguiSpoglio(*p, {}, t, conta);
    EXPECT_EQ(e.Schedine, 3);
    ASSERT_EQ(t.Righe.size(), 4u);
    EXPECT_EQ(t.Righe[0][14], "1");
    EXPECT_EQ(t.Righe[2][14], "3");
    int64_t nellaTerza = 0;
    // Tiers without a win are empty cells in a slip row, and std::stoll throws on an empty string,
    // so they are skipped.
    for (int f = 1; f <= NumFasce; ++f)
        if (!t.Righe[2][f].empty()) nellaTerza += std::stoll(t.Righe[2][f]);
    EXPECT_EQ(nellaTerza, 3);
    EXPECT_EQ(t.Intestazione[14], "N°Sch.");
}

TEST(Spoglio, NoColumnsGivesTheTotalsRowAlone) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    TabellaVincite t;
    ContatoriSpoglio conta;
    EXPECT_TRUE(EseguiSpoglio(*p, {}, t, conta).Completo);
    ASSERT_EQ(t.Righe.size(), 1u);
    EXPECT_EQ(t.Righe[0][0], "Vincite");
    // Unlike slip rows, the totals row writes its zeros.
    for (int f = 1; f <= NumFasce; ++f) EXPECT_EQ(t.Righe[0][f], " 0");
}

TEST(Spoglio, PastTheRowLimitTheLastRowIsMarked) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c, 20'000);
    // One panel to a slip makes each column a slip of its own. As the columns below all hold 1 and
    // 2, each slip wins and asks for a row.
    p->Impostazioni.PannelliOrizzontali = p->Impostazioni.PannelliVerticali = 1;
    for (int n : {1, 2, 3, 4, 5}) p->NumeriVincenti[n] = 1;
    std::vector<Colonna> colonne;
    for (const Colonna& x : ColonneDi(50, 60'000))
        if (x[0] == 1 && x[1] == 2 && colonne.size() < MaxRigheVincite + 4) colonne.push_back(x);
    MettiColonne(c, *p, colonne);
    TabellaVincite t;
    ContatoriSpoglio conta;
    EseguiSpoglio(*p, {}, t, conta);
    // The limit covers the slip rows; the totals row comes on top of it.
    ASSERT_EQ(t.Righe.size(), static_cast<size_t>(MaxRigheVincite + 1));
    const RigaTabella& r = t.Righe[MaxRigheVincite - 1];
    EXPECT_EQ(r[1], "Troppe");
    EXPECT_EQ(r[2], "vincite");
    EXPECT_EQ(r[3], "fine...!");
    EXPECT_EQ(r[4], "avanzamento");
    EXPECT_EQ(r[5], "");
    // The marked row keeps its slip number, which equals its position because no slip before it is
    // without a win.
    EXPECT_EQ(r[14], std::to_string(MaxRigheVincite));
    EXPECT_EQ(t.Righe.back()[0], "Vincite");
    // The counting goes on after the table is full: the categories of 2, 3, 4 and 5 numbers
    // without EuroNumeri add up to every column, the four past the limit included.
    EXPECT_EQ(conta.ColonneCategoria[4] + conta.ColonneCategoria[7] + conta.ColonneCategoria[10] +
                  conta.ColonneCategoria[13],
              static_cast<int64_t>(colonne.size()));
}

// The same system is checked twice, once with 692 columns in the overflow file and once entirely
// in the store, and the results must be equal. Six columns make a slip, so at capacity 100 the
// 17th slip, columns 97 to 102, takes its columns from both places.
TEST(Spoglio, OverflowColumnsCountAsStoreColumns) {
    const std::vector<Colonna> colonne = ColonneDi(12);  // 792 columns
    auto spoglia = [&](int32_t capacita) {
        CartellaProva c;
        auto p = ProgrammaSpoglio(c, capacita);
        p->Impostazioni.PannelliOrizzontali = 2;
        p->Impostazioni.PannelliVerticali = 3;
        p->Sistema.StatoEuroNumeri[1] = p->Sistema.StatoEuroNumeri[2] = p->Sistema.StatoEuroNumeri[3] = 1;
        for (int n : {2, 5, 9, 11}) p->NumeriVincenti[n] = 1;
        EuroVincenti euro{};
        euro[2] = euro[12] = 1;
        MettiColonne(c, *p, colonne);
        TabellaVincite t;
        ContatoriSpoglio conta;
        EXPECT_TRUE(EseguiSpoglio(*p, euro, t, conta).Completo);
        EXPECT_EQ(conta.Esaminate, 792);
        return std::make_pair(t.Righe, conta.GiocateCategoria);
    };
    EXPECT_EQ(spoglia(100), spoglia(1000));
}

TEST(Spoglio, StopLeavesTheTotalsRowAndAFailureLeavesNone) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c, 10'000);
    for (int n : {1, 2, 3}) p->NumeriVincenti[n] = 1;
    MettiColonne(c, *p, ColonneDi(16));  // 4368 columns: one progress call
    TabellaVincite t;
    ContatoriSpoglio conta;
    // The callback's false stops the run at the first progress step. A stop leaves Completo false
    // without an error, and the totals row is still written.
    EsitoSpoglio e = EseguiSpoglio(*p, {}, t, conta, [](const ContatoriSpoglio&) { return false; });
    EXPECT_FALSE(e.Completo);
    EXPECT_FALSE(e.Errore);
    EXPECT_EQ(conta.Esaminate, PassoSpoglio);
    EXPECT_EQ(t.Righe.back()[0], "Vincite");

    // The final count promises ten columns more than the store holds, which the overflow file
    // should supply; the error text names how many are lacking.
    p->Sistema.NumColonneFinali = p->Sistema.NumColonneInMemoria + 10;  // the overflow file is empty
    e = EseguiSpoglio(*p, {}, t, conta);
    EXPECT_FALSE(e.Completo);
    ASSERT_TRUE(e.Errore);
    EXPECT_NE(e.Errore->Righe[1].find("mancano 10"), std::string::npos);
}

TEST(Spoglio, SortingKeepsTheTotalsRowLast) {
    TabellaVincite t;
    t.Svuota(IntestazioneVincite());
    for (const char* s : {" 2", "", " 11"}) {
        RigaTabella r;
        r[1] = s;
        t.Aggiungi(r);
    }
    RigaTabella tot;
    tot[0] = "Vincite";
    tot[1] = " 13";
    t.Aggiungi(tot);
    // Cells compare as numbers: as text, 2 would come before 11 in descending order. An empty cell
    // ranks below any count here.
    OrdinaVincite(t, 1, true);
    EXPECT_EQ(t.Righe[0][1], " 11");
    EXPECT_EQ(t.Righe[2][1], "");
    // The total comes back without the leading blank it was added with, while the other cells keep
    // theirs.
    EXPECT_EQ(t.Righe[3][1], "13");
    OrdinaVincite(t, 1, false);
    EXPECT_EQ(t.Righe[0][1], "");
    EXPECT_EQ(t.Righe[3][0], "Vincite");
}

TEST(Spoglio, BarShares) {
    EXPECT_DOUBLE_EQ(QuotaBarra(2, 25, 100), 0.25);
    // A zero as the third argument must give an empty bar instead of a division by zero.
    EXPECT_DOUBLE_EQ(QuotaBarra(6, 1, 0), 0);
    EXPECT_DOUBLE_EQ(QuotaBarra(7, 0, 100), 0);
    // The same 1 in 100 fills the bar for 15 and less than half of it for 7, so the scale depends
    // on the first argument; for 2 it is the plain ratio.
    EXPECT_DOUBLE_EQ(QuotaBarra(15, 1, 100), 1);
    EXPECT_NEAR(QuotaBarra(7, 1, 100), 1600.0 / 3490, 1e-12);
}

// ---------------------------------------------------------------- saved systems

std::string Testata(int colonne, const std::vector<int>& euro) {
    // Writes a system file: the ninth field of the first line is the column count and the twelfth
    // the choice of EuroNumero 12. The choices of 1 to 11 stand apart, in the third line.
    std::string s;
    for (int i = 1; i <= 20; ++i)
        s += " " + std::to_string(i == 9 ? colonne : i == 12 ? (std::count(euro.begin(), euro.end(), 12) ? 1 : 0) : 0) + " ";
    s += "\r\n 1  1  1 \r\n";
    for (int e = 1; e <= 11; ++e) s += std::count(euro.begin(), euro.end(), e) ? " 1 " : " 0 ";
    return s + "\r\nIntegrale\r\n";
}

std::string Righe(const std::vector<Colonna>& v) {
    std::string s;
    for (const Colonna& c : v) {
        for (int n : c) s += " " + std::to_string(n) + " ";
        s += "\r\n";
    }
    return s;
}

TEST(SpoglioSistemi, EverySavedSystemGetsARowAndASeparator) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    for (int n : {1, 2, 3, 4, 5}) p->NumeriVincenti[n] = 1;
    EuroVincenti euro{};
    euro[1] = euro[12] = 1;
    // Names in capitals, the system file found without regard to case; a
    // number outside 1..50 is no hit.
    c.Scrivi("quv/Abc.CNA", Righe({{1, 2, 3, 4, 5}, {1, 2, 3, 40, 77}, {10, 20, 30, 40, 45}}));
    c.Scrivi("quv/abc.sse", Testata(3, {1, 12}));
    // Four chosen, both winning ones among them: "5", "5+1", "5+2".
    c.Scrivi("quv/zeta.cna", Righe({{1, 2, 3, 4, 5}, {1, 20, 30, 40, 45}}));
    c.Scrivi("quv/zeta.sse", Testata(5, {1, 3, 7, 12}));
    c.Scrivi("quv/solo.cna", Righe({{1, 2, 3, 4, 5}}));  // no system file: skipped
    // Words where numbers belong make the system unreadable: it is named in NonLetti and gets no
    // row, but the run still counts as complete. The system without its file is not named there.
    c.Scrivi("quv/rotto.cna", "uno due\r\n");
    c.Scrivi("quv/rotto.sse", Testata(1, {}));
    TabellaVincite t;
    const EsitoSpoglio e = SpoglioSistemiSalvati(*p, euro, t);
    EXPECT_TRUE(e.Completo);
    EXPECT_EQ(e.NonLetti, std::vector<std::string>{"rotto"});
    ASSERT_EQ(t.Righe.size(), 4u);
    EXPECT_EQ(t.Intestazione[14], "Colonne");
    RigaTabella abc;
    abc[0] = "abc";
    for (int f = 1; f <= NumFasce; ++f) abc[f] = " 0";
    abc[13] = " 1";  // 5+2
    abc[7] = " 1";   // 3+2
    abc[14] = " 3";
    EXPECT_EQ(t.Righe[0], abc);
    // The separator is an ordinary empty row, told apart by the 1 at its index in Separatore,
    // which runs parallel to Righe.
    EXPECT_EQ(t.Righe[1], RigaTabella{});
    EXPECT_EQ(t.Separatore, (std::vector<uint8_t>{0, 1, 0, 1}));
    EXPECT_EQ(t.Righe[2][0], "zeta");
    // The pair 3-7 wins with the numbers alone, four pairs add one EuroNumero and 1-12 adds both.
    // Each tier shows 1 because the column, not the bet, is counted.
    EXPECT_EQ(t.Righe[2][11], " 1");
    EXPECT_EQ(t.Righe[2][12], " 1");
    EXPECT_EQ(t.Righe[2][13], " 1");
    EXPECT_EQ(t.Righe[2][1], " 1");  // 1+2 of the column with one number
    EXPECT_EQ(t.Righe[2][14], " 5");  // the count of the system file
}

TEST(SpoglioSistemi, StopKeepsTheRowOfTheSystemUnderWay) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    for (int n : {1, 2}) p->NumeriVincenti[n] = 1;
    const std::vector<Colonna> molte = ColonneDi(14);  // 2002 columns
    for (const char* n : {"a", "b"}) {
        c.Scrivi(std::string("quv/") + n + ".cna", Righe(molte));
        c.Scrivi(std::string("quv/") + n + ".sse", Testata(2002, {}));
    }
    TabellaVincite t;
    // This callback takes no counters, unlike the one of EseguiSpoglio. It stops the run inside
    // the first system, so the second never gets a row.
    const EsitoSpoglio e = SpoglioSistemiSalvati(*p, {}, t, [] { return false; });
    EXPECT_FALSE(e.Completo);
    ASSERT_EQ(t.Righe.size(), 2u);
    EXPECT_EQ(t.Righe[0][0], "a");
    // Two of the five places are fixed by 1 and 2, and the other three come from 12 numbers:
    // C(12,3) = 220.
    EXPECT_EQ(t.Righe[0][2], " 220");  // the columns holding 1 and 2, all among the first 1,001
}

}  // namespace
