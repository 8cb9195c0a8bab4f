/*
 * Tests the winning column: up to five drawn numbers marked 1 in an array indexed by number, where
 * 0 and 2 mean not drawn, and up to two winning EuroNumeri. The marks are saved and read back,
 * toggled one by one, picked at random from a forecast and taken from rows of the draw archive.
 * Cases that need files or a forecast build a program state in a temporary folder; the others work
 * on the arrays alone.
 */
#include "core/checking/ColonnaVincente.h"

#include <gtest/gtest.h>

#include "SupportoSpoglio.h"

namespace {

TEST(ColonnaVincente, FileKeepsOnlyMarksAndFiveDrawn) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    MarcheNumeri m{};
    m[7] = 1;
    m[50] = 2;
    // Saving answers true on success, while reading answers an error that tests false when there
    // is none, so EXPECT_FALSE on a read means that it went well.
    ASSERT_TRUE(SalvaColonnaVincente(p->Cartella, m));
    const std::string byte = c.Leggi(FileColonnaVincente);
    // Each line of the file is one number, from 1 on, so these ten characters are the marks of 1
    // and 2.
    EXPECT_EQ(byte.substr(0, 10), " 0 \r\n 0 \r\n");
    EXPECT_EQ(std::count(byte.begin(), byte.end(), '\n'), 50);
    MarcheNumeri letti{};
    EXPECT_FALSE(LeggiColonnaVincente(p->Cartella, letti));
    EXPECT_EQ(letti, m);

    // Values other than 0, 1, 2 become 0; a sixth 1 becomes 0.
    c.Scrivi(FileColonnaVincente, " 1 \r\n 3 \r\n 1 \r\n 1 \r\n-1 \r\n 1 \r\n 1 \r\n 1 \r\n 2 \r\n");
    // The ones in the file fall on 1, 3, 4, 6, 7 and 8. The first five stay, and the mark preset
    // at 40 must end at 0 too, since five is the limit.
    letti.fill(0);
    letti[40] = 1;  // beyond the short file: kept
    EXPECT_FALSE(LeggiColonnaVincente(p->Cartella, letti));
    EXPECT_EQ(letti[1], 1);
    EXPECT_EQ(letti[2], 0);
    EXPECT_EQ(letti[5], 0);
    EXPECT_EQ(letti[7], 1);
    EXPECT_EQ(letti[8], 0);  // the sixth 1
    EXPECT_EQ(letti[9], 2);
    EXPECT_EQ(ContaVincenti(letti), 5);
    EXPECT_EQ(letti[40], 0);

    c.Scrivi(FileColonnaVincente, " 1 \r\nx\r\n 1 \r\n");
    letti.fill(0);
    // The unreadable second line ends the reading with an error, yet the mark read before it stays
    // in the array.
    const auto errore = LeggiColonnaVincente(p->Cartella, letti);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->Titolo, "Colonna vincente:");
    EXPECT_EQ(letti[1], 1);
    EXPECT_EQ(letti[3], 0);
}

TEST(ColonnaVincente, MarksRefuseASixthNumberAndAThirdEuroNumero) {
    MarcheNumeri m{};
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(SegnaNumeroVincente(m, n, ModoSegno::Commuta));
    EXPECT_FALSE(SegnaNumeroVincente(m, 6, ModoSegno::Commuta));
    EXPECT_FALSE(SegnaNumeroVincente(m, 6, ModoSegno::Segna));
    m[7] = 2;
    EXPECT_TRUE(SegnaNumeroVincente(m, 7, ModoSegno::Commuta));  // the 2 clears; five are marked already
    EXPECT_EQ(m[7], 0);
    // Clearing 3 frees a place, so 6, refused above, now fits beside 1, 2, 4 and 5.
    EXPECT_TRUE(SegnaNumeroVincente(m, 3, ModoSegno::Cancella));
    EXPECT_TRUE(SegnaNumeroVincente(m, 6, ModoSegno::Segna));
    EXPECT_EQ(ContaVincenti(m), 5);

    EuroVincenti e{};
    EXPECT_TRUE(CommutaEuroVincente(e, 1));
    EXPECT_TRUE(CommutaEuroVincente(e, 12));
    EXPECT_FALSE(CommutaEuroVincente(e, 5));
    EXPECT_TRUE(CommutaEuroVincente(e, 1));
    EXPECT_EQ(ContaEuroVincenti(e), 1);
}

TEST(ColonnaVincente, RandomColumnTakesNumbersOfTheForecast) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    for (int n : {3, 8, 13, 21, 34, 40, 44, 49}) p->Sistema.StatoNumeri[n] = NumeroInGioco;
    std::mt19937 g(7);
    MarcheNumeri m{};
    EuroVincenti e{};
    for (int volta = 0; volta < 20; ++volta) {
        // m and e are not cleared between rounds, so the exact counts also prove that a pick
        // replaces the former marks.
        EXPECT_EQ(ColonnaCasuale(p->Sistema, 3, false, g, m, e), 3);
        EXPECT_EQ(ContaVincenti(m), 3);
        for (int n = 1; n <= 50; ++n)
            if (m[n] == 1) { EXPECT_GE(p->Sistema.StatoNumeri[n], 1); }
        EXPECT_EQ(ContaEuroVincenti(e), 2);
    }
    // Three fixed numbers with two asked: the fixed ones alone.
    for (int n : {8, 21, 44}) p->Sistema.StatoNumeri[n] = NumeroCapogioco;
    EXPECT_EQ(ColonnaCasuale(p->Sistema, 2, true, g, m, e), 3);
    EXPECT_EQ(m[8] + m[21] + m[44], 3);
    // Fewer numbers in the forecast than asked.
    p->Sistema.StatoNumeri.fill(0);
    p->Sistema.StatoNumeri[10] = p->Sistema.StatoNumeri[11] = NumeroInGioco;
    // The result is the count reached, not the count asked, so a short forecast shows up as 2
    // instead of 5.
    EXPECT_EQ(ColonnaCasuale(p->Sistema, 5, false, g, m, e), 2);
}

TEST(ColonnaVincente, ArchiveDraws) {
    CartellaProva c;
    auto p = ProgrammaSpoglio(c);
    std::string archivio;
    for (int i = 1; i <= 7000; ++i) archivio += "01-02-03-04-050112" + std::string(i == 7000 ? "31-12-2020" : "01-01-2000") + "   1   1.000,00\r\n";
    c.Scrivi("nebu/archivio.cna", archivio);
    std::vector<std::string> righe;
    EXPECT_TRUE(CaricaArchivioSpoglio(p->Cartella, righe));
    // The end of the archive is what is kept: the 2020 date stands on the final row alone. A
    // loaded row is cut to 29 characters, just past the numbers, EuroNumeri and date, which take
    // 28.
    ASSERT_EQ(righe.size(), 5000u);
    EXPECT_EQ(righe.back().size(), 29u);
    EXPECT_EQ(DataSpoglio(righe.back()), "Del 31-12-2020");

    MarcheNumeri m{};
    EuroVincenti e{};
    // A mark left from before must go, because the row replaces the array instead of adding to it.
    m[30] = 2;
    ColonnaDaArchivio("01-02-77-04-000513", m, e);  // 77, 00 and 13 are no number
    EXPECT_EQ(ContaVincenti(m), 3);
    EXPECT_EQ(m[30], 0);
    EXPECT_EQ(e[5], 1);
    EXPECT_EQ(ContaEuroVincenti(e), 1);
}

}  // namespace

// The date shown beside a winning column is its own draw's, the newest that
// holds its five numbers; a column no loaded draw holds names no date.
TEST(ColonnaVincente, DataDellaPropriaEstrazione) {
    const std::vector<std::string> righe = {
        "03-13-15-37-47011202-01-2026", "47-03-37-15-13040509-01-2026",  // the same five, any order
        "03-13-15-37-48011216-01-2026", "03-03-13-15-37011223-01-2026",  // one apart; a number twice
        "05-11-20-33-41070930-01-2026",
    };
    // Two rows hold the five numbers of the first case, and the later date must win. The case of
    // four numbers guards against the row 03-03-13-15-37, which has just those four different
    // values.
    const struct {
        std::vector<int> numeri;
        int marcaSesto;  // a further number marked 2 (not drawn), or 0
        std::string data;
    } casi[] = {
        {{3, 13, 15, 37, 47}, 0, "Del 09-01-2026"},
        {{3, 13, 15, 37, 47}, 48, "Del 09-01-2026"},
        {{5, 11, 20, 33, 41}, 0, "Del 30-01-2026"},
        {{3, 13, 15, 37, 48}, 0, "Del 16-01-2026"},
        {{3, 13, 15, 37, 49}, 0, ""},  // drawn in none of them
        {{3, 13, 15, 37}, 0, ""},      // four numbers are no draw's column
        {{}, 0, ""},
    };
    for (const auto& k : casi) {
        MarcheNumeri m{};
        for (int n : k.numeri) m[n] = 1;
        if (k.marcaSesto) m[k.marcaSesto] = 2;
        EXPECT_EQ(DataColonnaVincente(righe, m), k.data) << k.numeri.size() << " " << k.data;
    }
    MarcheNumeri m{};
    for (int n : {3, 13, 15, 37, 47}) m[n] = 1;
    EXPECT_EQ(DataColonnaVincente({}, m), "");
}
