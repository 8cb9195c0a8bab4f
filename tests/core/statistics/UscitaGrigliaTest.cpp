/*
 * Checks how one text grid is written out in three ways: as a text file, as printed pages and as a
 * sheet. Helpers build grids whose row 0 holds the headings, and a layout, taken from a statistic
 * or filled in by hand, says which columns go where. TestoGriglia returns bytes,
 * RegistraStampaGriglia records print commands on a document, and DescriviFoglio returns cells
 * with styles and numbers. The print tests read back the height and text of each recorded line,
 * and call NewPage first because the page being filled is not yet in the list.
 */
#include "core/statistics/UscitaGriglia.h"

#include <gtest/gtest.h>

#include "core/statistics/ImpaginazioniStatistiche.h"
#include "core/statistics/AiutoUscita.h"

namespace {

// A ladder grid of `righe` data rows: delay, the empty marker column, five numbers.
GrigliaTesti Scala(int righe) {
    GrigliaTesti g{{"Rit.", "", "1°", "2°", "3°", "4°", "5°"}};
    // Delays fall to 0 on the last row: for 300 rows the first is 299 with the number 1 % 50 + 1 =
    // 2. The other four number cells stay empty, so field widths show up as runs of blanks.
    for (int r = 1; r <= righe; ++r)
        g.push_back({" " + std::to_string(righe - r), "", " " + std::to_string(r % 50 + 1), "", "", "", ""});
    return g;
}

GrigliaTesti Cinquanta(size_t colonne) {
    // 51 rows are the headings and 50 data rows. The long headings and one-letter cells must still
    // come out at the same line width.
    GrigliaTesti g(51, std::vector<std::string>(colonne, "x"));
    for (size_t c = 0; c < colonne; ++c) g[0][c] = "Intestazione" + std::to_string(c);
    return g;
}

// TEST_F takes the class name as the suite name, so this empty type gives the print tests their
// own suite name while the recording document `m` and `Testi` come from the base.
struct Stampa : StampaRegistrata {};

}  // namespace

TEST(UscitaGriglia, FieldsPadCutAndTrim) {
    EXPECT_EQ(Campo(" 5", 6), " 5    ");
    EXPECT_EQ(Campo("1234.56", 6), "1234.5");
    EXPECT_EQ(Campo("1°", 3), "1° ");  // characters, not bytes
    // Width 0 means no padding and no cut; the flag strips the blanks on both sides.
    EXPECT_EQ(Campo("  7,5 ", 0, true), "7,5");
    // Each field is a column index and a width, and there is one separator more than there are
    // fields. Column 2 is printed first, padded to two characters, and column 1 is left out.
    EXPECT_EQ(RigaCampi({"a", "b", "c"}, {{2, 2}, {0, 1}}, {"<", "|", ">"}), "<c |a>");
}

TEST(UscitaGriglia, LadderTextFileByteExact) {
    const std::string byte = TestoGriglia(TestoStatistica(GrigliaStatistica::Ritardi), Scala(3));
    const auto righe = RigheCrLf(byte);
    ASSERT_EQ(righe.size(), 3u + 4u);
    EXPECT_EQ(righe[0], "");
    EXPECT_EQ(righe[1], std::string(47, ' ') + "Statistiche sui Ritardi");
    EXPECT_EQ(righe[2], "");
    // One leading blank, 18 characters for the delay and five fields of 10 make 69. Data rows lack
    // that extra blank and have 68. The empty marker column is not written.
    EXPECT_EQ(righe[3].size(), 69u);
    // "°" is the byte B0 of Windows-1252.
    EXPECT_EQ(righe[3], " Rit.              1\xB0        2\xB0        3\xB0        4\xB0        5\xB0        ");
    for (size_t i = 4; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 68u);
    EXPECT_EQ(righe[4].substr(0, 21), " 2" + std::string(16, ' ') + " 2 ");

    // No data row: the three opening lines and the headings.
    EXPECT_EQ(RigheCrLf(TestoGriglia(TestoStatistica(GrigliaStatistica::Ritardi), Scala(0))).size(), 4u);
}

TEST(UscitaGriglia, CycleAndFrequencyTextFiles) {
    auto righe = RigheCrLf(TestoGriglia(TestoStatistica(GrigliaStatistica::Cicli, {true, 10}), Cinquanta(5)));
    // Three opening lines, the headings and 50 data rows.
    ASSERT_EQ(righe.size(), 54u);
    EXPECT_EQ(righe[1], std::string(47, ' ') + "Statistiche sui numeri fredi, con Ciclo =  10");
    for (size_t i = 3; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 96u);
    EXPECT_EQ(RigheCrLf(TestoGriglia(TestoStatistica(GrigliaStatistica::Cicli, {false, 7}), Cinquanta(5)))[1],
              std::string(47, ' ') + "Statistiche sui numeri Caldi, con Ciclo =  7");

    righe = RigheCrLf(TestoGriglia(TestoStatistica(GrigliaStatistica::Frequenze), Cinquanta(6)));
    ASSERT_EQ(righe.size(), 54u);
    EXPECT_EQ(righe[1], std::string(47, ' ') + "Statistiche sui 50 Numeri");
    for (size_t i = 3; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 97u);
}

TEST_F(Stampa, LadderOf300RowsGoesOnPagesOf90_91_91_28) {
    RegistraStampaGriglia(m, StampaStatistica(GrigliaStatistica::Ritardi), Scala(300));
    ASSERT_EQ(m.Pagine().size(), 3u);  // the last page is still open
    m.NewPage();
    ASSERT_EQ(m.Pagine().size(), 4u);
    const auto p1 = Testi(0);
    // Title, rule and headings come before the 90 rows. At a step of 2.8 the last row lies at 23.8
    // + 89 x 2.8 = 273.0. Later pages have no headings and start higher, at 13.8, which makes room
    // for 91 rows.
    ASSERT_EQ(p1.size(), 3u + 90u);
    EXPECT_EQ(p1[0].second, "Statistiche sui Ritardi");
    EXPECT_EQ(p1[1].second, "   " + std::string(100, '-'));
    EXPECT_NEAR(p1[3].first, 23.8f, 1e-3);
    EXPECT_NEAR(p1.back().first, 273.0f, 1e-3);
    EXPECT_EQ(p1[3].second, "   |  299  " + std::string(11, ' ') + " 2    " + std::string(4 * 18, ' ') + "  |");
    // Three blanks and 100 characters, as wide as the rule above it.
    EXPECT_EQ(p1[3].second.size(), 103u);
    EXPECT_EQ(Testi(1).size(), 91u);
    EXPECT_NEAR(Testi(1).front().first, 13.8f, 1e-3);
    EXPECT_EQ(Testi(2).size(), 91u);
    const auto p4 = Testi(3);
    // 300 - 90 - 91 - 91 = 28 rows remain, and the closing rule follows one step below the last of
    // them.
    ASSERT_EQ(p4.size(), 28u + 1u);  // and the closing rule
    EXPECT_NEAR(p4.back().first, p4[p4.size() - 2].first + 2.8f, 1e-3);
}

TEST_F(Stampa, LadderOf91RowsAndOfNone) {
    RegistraStampaGriglia(m, StampaStatistica(GrigliaStatistica::Ritardi), Scala(91));
    m.NewPage();
    ASSERT_EQ(m.Pagine().size(), 2u);
    const auto p2 = Testi(1);
    // Row 91 is the first that does not fit on page 1. It takes the closing rule with it, at 13.8
    // + 2.8 = 16.6.
    ASSERT_EQ(p2.size(), 2u);
    EXPECT_NEAR(p2[0].first, 13.8f, 1e-3);
    EXPECT_NEAR(p2[1].first, 16.6f, 1e-3);

    DideVazer vuoto{stampante, domande, stato};
    RegistraStampaGriglia(vuoto, StampaStatistica(GrigliaStatistica::Ritardi), Scala(0));
    vuoto.NewPage();
    ASSERT_EQ(vuoto.Pagine().size(), 1u);
    const auto& c = vuoto.Pagine()[0].Param;
    const ClsComandi* ultima = nullptr;
    for (const ClsComandi& k : c)
        if (k.Comando == ComandoStampa::PrintLeft) ultima = &k;
    ASSERT_NE(ultima, nullptr);
    // With no data row the closing rule takes the height where the first row would have been, on
    // the same page as the headings.
    EXPECT_NEAR(std::get<float>(ultima->P[1]), 23.8f, 1e-3);
}

TEST_F(Stampa, EagerBreakOpensTheNextPageWithItsHeadings) {
    ImpaginazioneStampa l;
    l.Testata = {{30, 6, "Titolo"}};
    l.TestataSeguenti = {{5, 8, "regola"}, {5, 11, "testata"}};
    l.Campi = {{0, 10}, {1, 0, true}};
    l.Separatori = {"|", "", " |"};
    l.PrimaY = 15;
    l.YSeguenti = 13;
    l.Passo = 2.8f;
    l.RighePerPagina = 2;
    // The break comes as soon as a page has its two rows, even when no row is left. Page 2 then
    // holds its two headings and the closing rule, at 13 + 4 = 17.
    l.InterruzioneDopoRiga = true;
    l.Regola = "fine";
    l.DistanzaRegola = 4;
    GrigliaTesti g{{"a", "b"}, {"1", " 12 "}, {"2", "x"}};
    RegistraStampaGriglia(m, l, g);
    m.NewPage();
    ASSERT_EQ(m.Pagine().size(), 2u);
    EXPECT_EQ(Testi(0)[1].second, "|1         12 |");
    const auto p2 = Testi(1);
    ASSERT_EQ(p2.size(), 3u);
    EXPECT_EQ(p2[1].second, "testata");
    EXPECT_NEAR(p2[2].first, 17.0f, 1e-3);
}

TEST(UscitaGriglia, SheetOfTheLadder) {
    const FoglioDescritto f = DescriviFoglio(FoglioStatistica(GrigliaStatistica::Ritardi), Scala(40), ',');
    ASSERT_EQ(f.Celle.size(), 41u);
    // Seven grid columns become six cells, because the marker column is left out; cell 1 is
    // therefore the first number's heading.
    ASSERT_EQ(f.Celle[0].size(), 6u);
    EXPECT_EQ(f.Celle[0][1].Testo, "1°");
    const StileCella& intestazione = f.Stili.at(static_cast<size_t>(f.Celle[0][0].Stile));
    EXPECT_EQ(intestazione.Sfondo, 0x00FFFFu);
    EXPECT_EQ(intestazione.Font, "MS Sans Serif");
    EXPECT_EQ(intestazione.Allineamento, AllineamentoCella::Centrato);
    const StileCella& dato = f.Stili.at(static_cast<size_t>(f.Celle[40][5].Stile));
    EXPECT_FALSE(dato.Sfondo);
    EXPECT_EQ(dato.Punti, 8);
    EXPECT_EQ(f.Celle[1][0].Numero, 39.0);
    EXPECT_FALSE(f.Celle[1][2].Numero);  // an empty cell
    EXPECT_EQ(f.LarghezzeColonne, (std::vector<double>{0, 8, 8, 8, 8, 8}));
    EXPECT_EQ(f.AltezzeRighe.front(), 0);
    EXPECT_EQ(f.AltezzeRighe.back(), 12);

    // Decimal texts in the grid's separator become numbers with their decimals; other texts stay texts.
    GrigliaTesti g{{"Val", "F"}, {"07", "12,50"}, {"x", "1,2,3"}};
    ImpaginazioneFoglio l;
    l.Colonne = {0, 1};
    const FoglioDescritto d = DescriviFoglio(l, g, ',');
    EXPECT_EQ(d.Celle[1][0].Numero, 7.0);
    EXPECT_EQ(d.Celle[1][1].Numero, 12.5);
    // The value 12.5 alone would lose the final zero of the text, so the count of decimals is kept
    // beside it.
    EXPECT_EQ(d.Celle[1][1].Decimali, 2);
    // Two separators do not make a number, so the cell stays a text.
    EXPECT_FALSE(d.Celle[2][1].Numero);
    // Every grid by the same rule: padded counts and long decimals are numbers, rules texts.
    const FoglioDescritto e = DescriviFoglio(l, {{"a", "b"}, {" 126", "100,000"}, {"--------", "0,07"}}, ',');
    EXPECT_EQ(e.Celle[1][0].Numero, 126.0);
    // The separator given is a decimal one: 100,000 is one hundred with three decimals, not a
    // hundred thousand.
    EXPECT_EQ(e.Celle[1][1].Numero, 100.0);
    EXPECT_EQ(e.Celle[1][1].Decimali, 3);
    EXPECT_FALSE(e.Celle[2][0].Numero);
    EXPECT_EQ(e.Celle[2][0].Testo, "--------");
    EXPECT_EQ(e.Celle[2][1].Numero, 0.07);
}
