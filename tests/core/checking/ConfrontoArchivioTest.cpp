/*
 * Tests the comparison of a system's columns with the archive of past draws. The first test checks
 * the subset counter against a plain count over the same columns. The comparison tests write
 * archivio2.cna, set ConcorsiInGioco to the number of draws to read, place the columns if the case
 * has any, and check the result: a row for each draw with a hit, totals by year, and frequency and
 * delay figures by points. ConcorsiInGioco has to agree with the file, since a file with fewer
 * rows is an error. The last test checks the figures' arithmetic and texts alone.
 */
#include "core/checking/ConfrontoArchivio.h"
#include "core/program/ProcedureCondizioni.h"

#include <gtest/gtest.h>

#include <random>

#include "SupportoSpoglio.h"

namespace {

TEST(ConteggioSottoinsiemi, AgreesWithACountOfEveryColumn) {
    std::mt19937 g(11);
    // The first 3,000 columns in order all hold 1 and 2, so the 500 random ones added below spread
    // the data over the other numbers.
    std::vector<Colonna> colonne = ColonneDi(50, 3000);
    std::shuffle(colonne.begin(), colonne.end(), g);
    for (int i = 0; i < 500; ++i) {
        std::array<int, 50> n{};
        std::iota(n.begin(), n.end(), 1);
        std::shuffle(n.begin(), n.end(), g);
        Colonna c{n[0], n[1], n[2], n[3], n[4]};
        std::sort(c.begin(), c.end());
        colonne.push_back(c);
    }
    ConteggioSottoinsiemi conta;
    for (const Colonna& c : colonne) {
        uint8_t b[5];
        for (int k = 0; k < 5; ++k) b[k] = static_cast<uint8_t>(c[k]);
        conta.Aggiungi(b);
    }
    const uint8_t zeri[5] = {};
    conta.Aggiungi(zeri);  // not a column: no number of any draw
    for (int volta = 0; volta < 50; ++volta) {
        std::array<int, 50> n{};
        std::iota(n.begin(), n.end(), 1);
        std::shuffle(n.begin(), n.end(), g);
        std::array<uint8_t, 5> e{};
        // The first ten draws are runs, from 1-5 to 10-14, which meet the crowded low columns; the
        // other forty are random.
        for (int k = 0; k < 5; ++k) e[k] = static_cast<uint8_t>(volta < 10 ? k + 1 + volta : n[k]);
        std::sort(e.begin(), e.end());
        std::array<int64_t, 6> attesi{};
        // The all-zero row added above shares no number with a draw, so it counts once under 0
        // points.
        ++attesi[0];
        for (const Colonna& c : colonne) {
            int h = 0;
            for (int x : c) h += std::count(e.begin(), e.end(), x);
            ++attesi[h];
        }
        EXPECT_EQ(conta.PerPunti(e), attesi);
    }
}

// euro is four digits without a separator, 0511 for 5 and 11, and the date follows at once, so the
// fields stand at fixed positions.
std::string Riga(const std::string& numeri, const std::string& euro, const std::string& data) {
    return numeri + euro + data + "   1   1.000,00";
}

TEST(ConfrontoArchivio, ListingYearsAndFigures) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c, 2);
    c.Scrivi("nebu/archivio2.cna", Riga("01-02-03-04-05", "0511", "02-01-2020") + "\r\n" +
                                        Riga("40-41-42-43-44", "0102", "05-01-2020") + "\r\n" +
                                        Riga("01-02-xx-04-05", "0102", "09-01-2020") + "\r\n" +
                                        Riga("01-12-13-14-15", "1012", "02-01-2021") + "\r\n");
    // All four rows count as draws, the unreadable one too: it yields no points but still enters
    // the delays and the frequency.
    p->Archivio.ConcorsiInGioco = 4;
    // Three columns, the third in the overflow file.
    MettiColonne(c, *p, {{1, 2, 3, 4, 5}, {1, 2, 3, 20, 30}, {1, 12, 20, 30, 39}});
    RisultatoConfronto r;
    const EsitoConfronto e = ConfrontaConArchivio(*p, r);
    ASSERT_TRUE(e.Completo);
    EXPECT_EQ(e.Anomalie.Totale, 1);
    ASSERT_EQ(r.Elenco.size(), 2u);
    // The first draw makes 5 points with the first column, 3 with the second and 1 with the third.
    // The next draw, 40 to 44, hits nothing and so has no row.
    EXPECT_EQ(r.Elenco[0], "0       1       0      1       0    1  01-02-03-04-05 05 11 [ 02-01-2020 ]");
    // The delay of 2 counts the draws between this row and the one above, the unreadable one
    // included. The three columns make 1, 1 and 2 points.
    EXPECT_EQ(r.Elenco[1], "2       2       1      0       0    0  01-12-13-14-15 10 12 [ 02-01-2021 ]");
    EXPECT_EQ(r.Anni, (std::vector<std::string>{"2020  1      0     1     0   1  ", "2021  2      1     0     0   0  "}));
    EXPECT_EQ(IntestazioneAnniConfronto(r.CampiAnni), "Anno  1      2      3    4   5");
    EXPECT_EQ(IntestazioneElencoConfronto(r.CampiElenco),
              "Rit.Con.  1     2       3      4    5  Numeri usciti E.Num. Data Conc.");
    // The index is the points. The three under 0 come from the draw 40 to 44, and the unreadable
    // row adds nothing: the sum is 9, three readable draws by three columns.
    EXPECT_EQ(r.UscitePerPunti, (std::array<int64_t, 6>{3, 3, 1, 1, 0, 1}));
    // Class 5: only the first draw (3 later draws); 1: only the last.
    EXPECT_EQ(TestiFiguraConfronto(r.Figure[5]), (std::array<std::string, 5>{" 1", "4,00", " 3", " 3", "0,75"}));
    // One point came out in the first and fourth draws, so no draw has passed since the last hit
    // and the longest gap is the 2 draws between them.
    EXPECT_EQ(r.Figure[1].Ritardo, 0);
    EXPECT_EQ(r.Figure[1].RitMax, 2);
    EXPECT_EQ(r.Figure[0].Usciti, 3);
}

TEST(ConfrontoArchivio, YearTotalsOfTheIntegralOfFiftyStandWhole) {
    CartellaProva c;
    // The capacity is C(50,5), the size of the whole integral, so no column goes to the overflow
    // file.
    auto p = ProgrammaSpoglio(c, 2'118'760);
    std::string archivio;
    for (int i = 0; i < 104; ++i) archivio += Riga("01-02-03-04-05", "0511", "02-01-2007") + "\r\n";
    archivio += Riga("01-02-03-04-05", "0511", "04-01-2008") + "\r\n";
    c.Scrivi("nebu/archivio2.cna", archivio);
    p->Archivio.ConcorsiInGioco = 105;
    MettiColonne(c, *p, ColonneDi(50));
    RisultatoConfronto r;
    ASSERT_TRUE(ConfrontaConArchivio(*p, r).Completo);
    // 104 draws of 5·C(45,4), 10·C(45,3), 10·C(45,2), 5·45 and 1 columns; the
    // year of one draw in the same fields, the heading over them.
    EXPECT_EQ(r.Anni, (std::vector<std::string>{"2007  77477400 14757600 1029600 23400 104",
                                                "2008  744975   141900   9900    225   1  "}));
    EXPECT_EQ(IntestazioneAnniConfronto(r.CampiAnni), "Anno  1        2         3      4     5");
    // The five figures add up to 897,001; the other 1,221,759 columns make no point and have no
    // field in the row.
    EXPECT_EQ(r.Elenco[0], "0       744975  141900 9900    225  1  01-02-03-04-05 05 11 [ 02-01-2007 ]");
}

// Wide figures in some rows only: every row's fields, and the heading's
// numbers, stand at the same columns, each field as wide as its widest
// figure and a plain figure kept apart from what follows it.
TEST(ConfrontoArchivio, ListingRowsShareTheirFieldsWithTheHeading) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c, 20'000);
    std::string archivio = Riga("06-20-21-22-23", "0102", "02-01-2020") + "\r\n";
    for (int i = 0; i < 10'000; ++i) archivio += Riga("40-41-42-43-44", "0102", "05-01-2020") + "\r\n";
    archivio += Riga("01-02-03-04-05", "0511", "09-01-2020") + "\r\n";
    archivio += Riga("01-30-31-32-33", "1012", "12-01-2020") + "\r\n";
    c.Scrivi("nebu/archivio2.cna", archivio);
    // One draw, 10,000 without a hit and two more. The long gap makes the delay of the second
    // listed row as wide as its field gets.
    p->Archivio.ConcorsiInGioco = 10'003;
    std::vector<Colonna> colonne(100, Colonna{1, 2, 3, 4, 5});
    // This group shares 6 with the first draw and 1 to 4 with the third listed in the archive's
    // tail order 01-05, giving 10000 each time. The last draw holds 1, found in both groups, hence
    // 10100.
    colonne.insert(colonne.end(), 10'000, Colonna{1, 2, 3, 4, 6});
    MettiColonne(c, *p, colonne);
    RisultatoConfronto r;
    ASSERT_TRUE(ConfrontaConArchivio(*p, r).Completo);
    EXPECT_EQ(IntestazioneElencoConfronto(r.CampiElenco),
              "Rit.Con.   1     2       3      4     5   Numeri usciti E.Num. Data Conc.");
    EXPECT_EQ(r.Elenco, (std::vector<std::string>{
                            "0        10000   0      0       0     0   06-20-21-22-23 01 02 [ 02-01-2020 ]",
                            "10000    0       0      0       10000 100 01-02-03-04-05 05 11 [ 09-01-2020 ]",
                            "0        10100   0      0       0     0   01-30-31-32-33 10 12 [ 12-01-2020 ]"}));
}

TEST(ConfrontoArchivio, SystemWithoutColumns) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c, 10);
    c.Scrivi("nebu/archivio2.cna", Riga("01-02-03-04-05", "0511", "02-01-2019") + "\r\n" +
                                        Riga("40-41-42-43-44", "0102", "05-01-2020") + "\r\n");
    p->Archivio.ConcorsiInGioco = 2;
    RisultatoConfronto r;
    // A row left by an earlier comparison, which a run must remove even if no draw gives a new
    // one.
    r.Elenco = {"vecchia"};
    const EsitoConfronto e = ConfrontaConArchivio(*p, r);
    ASSERT_TRUE(e.Completo);
    EXPECT_TRUE(r.Elenco.empty());
    // Only the year of the last draw is expected here; 2019 has no row.
    EXPECT_EQ(r.Anni, std::vector<std::string>{"2020  0      0     0     0   0  "});
    // With no hit at all, the delay and its maximum equal the whole archive of 2 draws, while
    // frequency and cycle stay at 0.
    for (const FiguraArchivio& f : r.Figure)
        EXPECT_EQ(TestiFiguraConfronto(f), (std::array<std::string, 5>{" 0", "0,00", " 2", " 2", "0,00"}));
}

TEST(ConfrontoArchivio, EmptyMissingShortAndCancelled) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c, 10);
    RisultatoConfronto r;
    r.Elenco = {"resta"};
    p->Archivio.ConcorsiInGioco = 0;
    // With no draws in play nothing is run, and the former listing stays.
    EXPECT_FALSE(ConfrontaConArchivio(*p, r).Eseguito);
    EXPECT_EQ(r.Elenco.size(), 1u);

    std::filesystem::remove(c / "nebu/archivio2.cna");
    p->Archivio.ConcorsiInGioco = 3;
    EsitoConfronto e = ConfrontaConArchivio(*p, r);
    EXPECT_FALSE(e.Eseguito);
    ASSERT_TRUE(e.Errore);
    EXPECT_EQ(e.Errore->Titolo, "Archivio colonne vincenti mancante:");

    c.Scrivi("nebu/archivio2.cna", Riga("01-02-03-04-05", "0511", "02-01-2019") + "\r\n");
    MettiColonne(c, *p, {{1, 2, 3, 4, 5}});
    // Three draws are asked and the file holds one, so the run ends in an error and the figures
    // are not marked ready.
    e = ConfrontaConArchivio(*p, r);
    EXPECT_FALSE(e.Completo);
    ASSERT_TRUE(e.Errore);
    EXPECT_EQ(r.Elenco.size(), 1u);
    EXPECT_FALSE(r.FigurePronte);

    p->Archivio.ConcorsiInGioco = 1;
    int chiamate = 0;
    // The callback answers false at its first call. A cancelled run is neither complete nor in
    // error, which tells it from a failed one.
    e = ConfrontaConArchivio(*p, r, [&](const RisultatoConfronto&) { return ++chiamate < 1; });
    EXPECT_FALSE(e.Completo);
    EXPECT_FALSE(e.Errore);
}

TEST(ConfrontoArchivio, FigureTexts) {
    // The cycle with its two decimals, as the frequency: 723 draws since the
    // last at a frequency of 62,50 make 11,57, not "11,5".
    FiguraArchivio f;
    f.Usciti = 32;
    f.Ritardo = 723;
    // The frequency is draws divided by hits, 2000 / 32 = 62,50, and the cycle is the delay
    // divided by the frequency, 723 / 62,50 = 11,568.
    CompletaFigura(f, 2000);
    EXPECT_EQ(TestiFiguraConfronto(f)[1], "62,50");
    EXPECT_EQ(TestiFiguraConfronto(f)[4], "11,57");
    for (const auto& [ciclo, testo] :
         {std::pair{12.345, "12,35"}, std::pair{1.5, "1,50"}, std::pair{125.0, "125,00"}}) {
        // Setting Ciclo directly bypasses CompletaFigura, so the loop checks just the rounding,
        // the two decimals and the comma.
        f.Ciclo = ciclo;
        EXPECT_EQ(TestiFiguraConfronto(f)[4], testo) << ciclo;
    }
    // A frequency that rounds to 0 shows 0,00 and the cycle divides by 1.
    FiguraArchivio g;
    // 2000 divided by four billion shows as 0,00, so the delay of 7 is divided by 1. The count is
    // also too large for a signed 32-bit integer.
    g.Usciti = 4'000'000'000LL;
    g.Ritardo = 7;
    CompletaFigura(g, 2000);
    EXPECT_EQ(TestiFiguraConfronto(g)[1], "0,00");
    EXPECT_DOUBLE_EQ(g.Ciclo, 7);
    EXPECT_EQ(TestiFiguraConfronto(g)[0], " 4000000000");
}

}  // namespace
