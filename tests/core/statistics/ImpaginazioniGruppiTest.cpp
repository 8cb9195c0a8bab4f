/*
 * Checks how the group statistics grids are laid out as printed pages, text files and sheets.
 * Griglia joins a heading and calculated rows into one grid, which goes through the layout from
 * StampaGruppi, TestoGruppi or FoglioGruppi. Most grids come from zero draws, so their values are
 * known beforehand and the tests can concentrate on widths, positions and page breaks.
 */
#include "core/statistics/ImpaginazioniGruppi.h"

#include <gtest/gtest.h>

#include "core/statistics/StatisticheGruppi.h"
#include "core/statistics/AiutoUscita.h"

namespace {

// Row 0 of the grid is the heading and data starts at row 1; the layouts depend on that order.
// Only the texts are taken over, not the cycle class.
GrigliaTesti Griglia(const std::vector<std::string>& intestazione, const std::vector<RigaGriglia>& righe) {
    GrigliaTesti g{intestazione};
    for (const RigaGriglia& r : righe) g.push_back(r.Testi);
    return g;
}

// Segno 0 takes all 1,225 pairs, a number from 1 to 50 the 49 pairs that hold it.
GrigliaTesti Ambi(int segno = 0) {
    return Griglia(IntestazioneAmbi(), CalcolaStatisticheAmbi(EstrazioniDaRighe({}, 0), segno, ','));
}

struct ReportGruppi : StampaRegistrata {
    // Records the report and closes its last page.
    void Registra(const ImpaginazioneStampa& l, const GrigliaTesti& g) {
        RegistraStampaGriglia(m, l, g);
        m.NewPage();
    }

};

}  // namespace

TEST_F(ReportGruppi, AllPairsOnFourteenPages) {
    Registra(StampaGruppi(GrigliaGruppi::Ambi, 0), Ambi());
    // 1,225 rows at 90 a page fill 13 pages and leave 55 for the last, which has two heading texts
    // above them.
    ASSERT_EQ(m.Pagine().size(), 14u);
    const auto prima = Testi(0);
    ASSERT_EQ(prima.size(), 5u + 90u);
    EXPECT_EQ(prima[0].second, "Statistiche sugli Ambi");
    EXPECT_EQ(prima[1].second, "Analisi sul numero Tutti");
    // rfind with position 0 tests for a prefix, so the version that follows may change freely.
    EXPECT_EQ(prima[2].second.rfind("QUV-Marbelon   Quintastella   Versione: ", 0), 0u);
    EXPECT_EQ(prima[3].second.size(), 105u);
    EXPECT_EQ(prima[4].second.size(), 102u);
    EXPECT_FLOAT_EQ(prima[5].first, 26.8f);
    const std::string b15(15, ' ');
    EXPECT_EQ(prima[5].second, "   |  01,02 " + std::string(4, ' ') + " 0    " + std::string(12, ' ') + "0,00  " + b15 + " 0    " +
                                   b15 + " 0    " + b15 + "0,00  " + " |");
    // A later page opens with the first page's rule and column titles, as far
    // above its first row.
    const auto seconda = Testi(1);
    EXPECT_EQ(seconda[0].second, prima[3].second);
    EXPECT_EQ(seconda[1].second, prima[4].second);
    EXPECT_FLOAT_EQ(seconda[0].first, 9);
    EXPECT_FLOAT_EQ(seconda[1].first, 12);
    EXPECT_FLOAT_EQ(seconda[2].first, 15.8f);
    EXPECT_EQ(Testi(13).size(), 2u + 55u);
}

TEST_F(ReportGruppi, TriplesOfOneNumberAndTheChoiceLine) {
    const GrigliaTesti g = Griglia(IntestazioneTerni(), CalcolaStatisticheTerni(EstrazioniDaRighe({}, 0), 7, ','));
    Registra(StampaGruppi(GrigliaGruppi::Terni, 7), g);
    EXPECT_EQ(m.Pagine().size(), 14u);  // 1,176 rows: 13 x 90 and 6
    const auto prima = Testi(0);
    EXPECT_EQ(prima[1].second, "Analisi sul numero 7");
    EXPECT_EQ(prima[3].second, std::string(6, ' ') + std::string(95, '-'));
    EXPECT_EQ(prima[5].second.size(), 114u);
    // The first text of page two has 100 characters, one fewer than the 6 blanks and 95 dashes on
    // page one.
    EXPECT_EQ(Testi(1)[0].second.size(), 100u);
}

TEST_F(ReportGruppi, EuroNumeriLadderBreaksBeforeY285) {
    // The second column is empty in the heading and in the rows; the printed lines leave it out.
    GrigliaTesti g{{"Rit.", "", "1°", "2°"}};
    for (int r = 0; r < 150; ++r) g.push_back({" " + std::to_string(149 - r), "", " 3", ""});
    Registra(StampaGruppi(GrigliaGruppi::ScalaEuroNumeri), g);
    ASSERT_EQ(m.Pagine().size(), 3u);
    const auto prima = Testi(0);
    EXPECT_EQ(prima[3].second, "  |   Val          1°           2°     |");
    EXPECT_FLOAT_EQ(prima[4].first, 25);
    EXPECT_EQ(prima[4].second, "     |    149  " + std::string(6, ' ') + " 3    " + std::string(7, ' ') + std::string(6, ' ') + "  |");
    // Rows stand 4 apart: 25 + 65 * 4 = 285 for the 66th.
    EXPECT_FLOAT_EQ(prima.back().first, 285);  // 66 rows
    EXPECT_EQ(prima.size(), 4u + 66u);
    const auto seconda = Testi(1);
    EXPECT_FLOAT_EQ(seconda.front().first, 15);
    // From Y 15 at the same step, 68 rows end at 283. With the 66 of page one that leaves 16 of
    // the 150 for page three.
    EXPECT_EQ(seconda.size(), 68u);
    for (size_t p = 0; p < 3; ++p)
        for (const auto& [y, t] : Testi(p)) EXPECT_LE(y, 289.0f) << t;
    EXPECT_FLOAT_EQ(Testi(2).back().first, Testi(2)[Testi(2).size() - 2].first + 4);  // the closing rule
}

TEST_F(ReportGruppi, EuroNumeriPairsOnOnePage) {
    const GrigliaTesti g = Griglia(IntestazioneAmbi(), CalcolaStatisticheAmbiEuroNumeri(EstrazioniDaRighe({}, 0), 0, ','));
    Registra(StampaGruppi(GrigliaGruppi::AmbiEuroNumeri, 0), g);
    ASSERT_EQ(m.Pagine().size(), 1u);
    const auto t = Testi(0);
    EXPECT_FLOAT_EQ(t[4].first, 25);
    // Twelve EuroNumeri make 66 pairs, which end exactly at 25 + 65 * 4 = 285. The closing rule
    // follows 3 below and must not open a second page.
    EXPECT_FLOAT_EQ(t[t.size() - 2].first, 285);
    EXPECT_FLOAT_EQ(t.back().first, 288);
    EXPECT_EQ(t.back().second, std::string(3, ' ') + std::string(102, '-'));
}

TEST(ImpaginazioniGruppi, TextFiles) {
    const auto ambi = RigheCrLf(TestoGriglia(TestoGruppi(GrigliaGruppi::Ambi, 7), Ambi(7)));
    // Four lines come before the grid, then its heading and the 49 pairs with 7.
    ASSERT_EQ(ambi.size(), 4u + 50u);
    EXPECT_EQ(ambi[0].rfind("QUV-Marbelon   Quintastella   Versione: ", 0), 0u);
    EXPECT_EQ(ambi[2], std::string(47, ' ') + "Statistiche sugli Ambi");
    EXPECT_EQ(ambi[2].size(), 69u);
    EXPECT_EQ(ambi[4].rfind("Ambi        Usciti", 0), 0u);
    for (size_t i = 4; i < ambi.size(); ++i) EXPECT_EQ(ambi[i].size(), 87u);

    const GrigliaTesti terni = Griglia(IntestazioneTerni(), CalcolaStatisticheTerni(EstrazioniDaRighe({}, 0), 9, ','));
    const auto nove = RigheCrLf(TestoGriglia(TestoGruppi(GrigliaGruppi::Terni, 9), terni));
    EXPECT_EQ(nove[2].size(), 68u);
    EXPECT_EQ(nove[3], std::string(51, ' ') + "Del Segno? 9");
    EXPECT_EQ(nove[4].substr(0, 5), "Terni");
    EXPECT_EQ(nove[5].size(), 90u);
    // Without a chosen number the "Del Segno?" line is absent, so the column titles move up from
    // index 4 to 3.
    EXPECT_EQ(RigheCrLf(TestoGriglia(TestoGruppi(GrigliaGruppi::Terni, 0), terni))[3].substr(0, 5), "Terni");

    const GrigliaTesti euro = Griglia(IntestazioneEuroNumeri(), CalcolaStatisticheEuroNumeri(EstrazioniDaRighe({}, 0), ','));
    const auto e = RigheCrLf(TestoGriglia(TestoGruppi(GrigliaGruppi::EuroNumeri), euro));
    EXPECT_EQ(e[2], std::string(47, ' ') + "Statistiche sugli EuroNumeri");
    // The text file keeps the heading and 12 rows of this grid, while the sheet made from the same
    // statistics has 51 rows.
    ASSERT_EQ(e.size(), 4u + 13u);
    EXPECT_EQ(e[5].size(), 97u);

    const auto scala = RigheCrLf(TestoGriglia(TestoGruppi(GrigliaGruppi::ScalaEuroNumeri), {{"Rit.", "", "1°", "2°"}, {" 0", "", " 4", " 12"}}));
    EXPECT_EQ(scala[2].size(), 81u);
    // The degree sign is a single byte, B0, in the text file, so the column widths count it as one
    // character.
    EXPECT_EQ(scala[4], " Rit.    1\xB0        2\xB0        ");
    EXPECT_EQ(scala[5], " 0      " " 4        " " 12       ");
}

TEST(ImpaginazioniGruppi, Sheets) {
    GrigliaTesti scala{{"Rit.", "", "1°", "2°"}};
    for (int r = 0; r < 250; ++r) scala.push_back({" 1", "", " 3", ""});
    const FoglioDescritto f = DescriviFoglio(FoglioGruppi(GrigliaGruppi::ScalaEuroNumeri), scala, ',');
    ASSERT_EQ(f.Celle.size(), 251u);  // every row, not the first 190
    // Cell 2 is already "2°" because the sheet, too, drops the empty second column.
    EXPECT_EQ(f.Celle[0][2].Testo, "2°");
    EXPECT_EQ(f.LarghezzeColonne, (std::vector<double>{0, 12, 12}));
    const GrigliaTesti euro = Griglia(IntestazioneEuroNumeri(), CalcolaStatisticheEuroNumeri(EstrazioniDaRighe({}, 0), ','));
    const FoglioDescritto e = DescriviFoglio(FoglioGruppi(GrigliaGruppi::EuroNumeri), euro, ',');
    ASSERT_EQ(e.Celle.size(), 51u);
    EXPECT_EQ(e.Celle[12][0].Numero, 12.0);
    // Only the first 12 rows carry a EuroNumero; from row 13 on the sheet keeps the row but its
    // first cell is blank.
    EXPECT_EQ(e.Celle[13][0].Testo, "");
    // Pair labels are no decimal numbers, whatever the separator.
    const FoglioDescritto a = DescriviFoglio(FoglioGruppi(GrigliaGruppi::Ambi), Ambi(), ',');
    EXPECT_EQ(a.Celle[1][0].Testo, "01,02");
    // Numero is empty for a cell that holds text. With ',' as the decimal separator "01,02" could
    // otherwise be read as 1.02, while the 0 in column 2 must become a number.
    EXPECT_FALSE(a.Celle[1][0].Numero);
    EXPECT_EQ(a.Celle[1][2].Numero, 0.0);
}
