/*
 * Checks the count conditions from the measure of a draw to the upkeep of the pattern tables.
 * Measures feed two views: the per-value statistics, with frequency, delay and cycle, and the
 * yearly table with its mean row. Some tests replace the Misure of a description with a fixed
 * list, so the expected figures can be worked out by hand. The compaction tests move patterns to
 * lower numbers and check that states, levels, active flags and the references held by links and
 * point panels move with them.
 */
#include <gtest/gtest.h>

#include "core/conditions/CondizioniConteggio.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

NumeriEstrazione E(int a, int b, int c, int d, int e) {
    return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c), static_cast<uint8_t>(d),
            static_cast<uint8_t>(e)};
}

}  // namespace

// Each entry pairs a panel row with its measure on the five columns. Row 13 counts sorted
// neighbours two apart and row 14 those sharing no number: 2 4 6 8 50 has 2-4, 4-6 and 6-8, so 3,
// but 2-4 and 6-8 alone for row 14, so 2.
TEST(CondizioniConteggio, MisureDelleVentottoRighe) {
    const std::array<NumeriEstrazione, 5> colonne{E(1, 2, 3, 10, 12), E(2, 4, 6, 8, 50), E(1, 3, 5, 7, 20),
                                                  E(5, 16, 27, 38, 49), E(2, 4, 9, 11, 40)};
    // Row 14 is the engine's "Ponte Passo n" (bridges sharing no number).
    const std::vector<std::pair<int, std::array<int, 5>>> attese{
        {1, {3, 5, 1, 2, 3}},  {2, {2, 5, 1, 1, 2}},  {3, {2, 0, 4, 3, 2}},  {4, {1, 0, 4, 1, 2}},
        {5, {0, 0, 0, 0, 0}},  {6, {1, 0, 0, 0, 0}},  {7, {2, 0, 0, 0, 0}},  {8, {1, 0, 0, 0, 0}},
        {9, {2, 4, 2, 2, 2}},  {10, {1, 2, 1, 0, 1}}, {11, {1, 2, 1, 2, 1}}, {12, {3, 2, 2, 1, 3}},
        {13, {1, 3, 3, 0, 2}}, {14, {1, 2, 2, 0, 2}}, {15, {3, 0, 1, 4, 2}}, {16, {2, 0, 1, 2, 1}},
        {17, {1, 0, 0, 2, 1}}, {18, {3, 0, 1, 4, 1}}, {19, {1, 4, 3, 0, 2}}, {20, {3, 0, 1, 4, 2}},
        {21, {1, 0, 1, 0, 2}}, {22, {3, 1, 1, 5, 1}}, {23, {2, 1, 2, 5, 3}}, {27, {3, 1, 1, 1, 1}},
        {28, {3, 1, 1, 1, 1}}};
    // Rows 24 to 26 are left out here because they depend on the numbers in play, and this state
    // has none.
    const std::array<int32_t, 51> nessuno{};
    for (const auto& [riga, valori] : attese)
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(MisuraRigaConteggio(riga, colonne[i], PosizioniInGioco(nessuno)), valori[i])
                << "riga " << riga << " colonna " << i;
}

TEST(CondizioniConteggio, ConsecutiviNelPronostico) {
    std::array<int32_t, 51> stato{};
    // Numbers are compared by their place in the forecast: 3 4 7 9 are places 2 to 5 and so
    // consecutive, though 4 and 7 are not adjacent as numbers.
    for (int n : {1, 3, 4, 7, 9, 12, 15, 20}) stato[static_cast<size_t>(n)] = 1;
    const auto pos = PosizioniInGioco(stato);
    // Rows 24, 25 and 26 count overlapping runs of four, three and two. Places 2 to 5 give 1, 2
    // and 3. In 1 2 3 4 12 the 2 is outside the forecast and separates 1 from 3, which leaves the
    // pair 3-4.
    const std::vector<std::pair<NumeriEstrazione, std::array<int, 3>>> casi{
        {E(30, 9, 7, 4, 3), {1, 2, 3}}, {E(1, 3, 4, 7, 9), {2, 3, 4}}, {E(1, 2, 3, 4, 12), {0, 0, 1}}};
    for (const auto& [c, att] : casi)
        for (int r = 24; r <= 26; ++r) EXPECT_EQ(MisuraRigaConteggio(r, c, pos), att[static_cast<size_t>(r - 24)]);
    std::array<int32_t, 51> tutti{};
    tutti.fill(1);
    // With all numbers in play 10 and 11 make a pair, but there is no run of three.
    EXPECT_EQ(MisuraRigaConteggio(25, E(1, 10, 11, 20, 30), PosizioniInGioco(tutti)), 0);
}

TEST(CondizioniConteggio, RigheDellaDistribuzioneDelSistema) {
    StatisticheSistema s;
    // Each table row holds its own index, so the text printed is the row that was read.
    for (size_t r = 0; r < s.DistribuzioneValori.size(); ++r) s.DistribuzioneValori[r][2] = static_cast<int32_t>(r);
    const auto d = StatisticaConteggio({});
    // Panel rows and table rows agree at 1 and 22 but part from 23 on, which reads table row 34.
    // Using the panel row as an index would show another condition's counts.
    const std::array<std::pair<int, int>, 8> casi{{{1, 1}, {22, 22}, {23, 34}, {24, 37}, {25, 38}, {26, 39},
                                                   {27, 41}, {28, 42}}};
    for (auto [riga, attesa] : casi) EXPECT_EQ(TestoDistribuzione(d, s, riga, 2), std::to_string(attesa));
    EXPECT_EQ(IdRigaConteggio(23), 45);
    // Past the 28 rows the id is 0.
    EXPECT_EQ(IdRigaConteggio(29), 0);
    EXPECT_EQ(TestoDistribuzione(d, s, 0, 2), "0");
}

TEST(CondizioniConteggio, DieciEstrazioni) {
    DescrizioneStatistica d = StatisticaConteggio({});
    // The list runs from the oldest draw to the latest. Value 0 comes out at indexes 4, 6 and 8:
    // one draw has passed since, and the longest wait was the first four.
    const std::vector<int32_t> misure{1, 1, 1, 1, 0, 2, 0, 2, 0, 2};
    d.Misure = [&](const std::vector<NumeriEstrazione>&, int) { return misure; };
    const auto righe = StatisticheValoriDi(d, std::vector<NumeriEstrazione>(10), 10, 1);
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[0].Testi[ColUsciti], " 3");
    EXPECT_EQ(righe[0].Testi[ColFrequenza], "3,33");
    EXPECT_EQ(righe[0].Testi[ColRitardo], " 1");
    EXPECT_EQ(righe[0].Testi[ColRitMax], " 4");
    // The cycle is the delay over the frequency: 1 / 3,33 for value 0, and 6 / 2,50 = 2,40 for
    // value 1.
    EXPECT_EQ(righe[0].Testi[ColCiclo], "0,30");
    EXPECT_EQ(righe[0].ClasseCiclo, 0);
    EXPECT_EQ(righe[1].Testi[ColUsciti], " 4");
    EXPECT_EQ(righe[1].Testi[ColFrequenza], "2,50");
    EXPECT_EQ(righe[1].Testi[ColRitardo], " 6");
    // The running delay of 6 is not part of the maximum: value 1 came out in the first four draws
    // without a gap between them.
    EXPECT_EQ(righe[1].Testi[ColRitMax], " 0");
    EXPECT_EQ(righe[1].Testi[ColCiclo], "2,40");
    EXPECT_EQ(righe[1].ClasseCiclo, 2);
    // A value that never came out has the whole archive as its delay.
    EXPECT_EQ(righe[3].Testi[ColRitardo], " 10");
    // An empty archive: every value never out, delays N = 0.
    d.Misure = [](const std::vector<NumeriEstrazione>&, int) { return std::vector<int32_t>{}; };
    for (const auto& r : StatisticheValoriDi(d, {}, 0, 1)) {
        EXPECT_EQ(r.Testi[ColUsciti], " 0");
        EXPECT_EQ(r.Testi[ColFrequenza], "0,00");
        EXPECT_EQ(r.Testi[ColRitardo], " 0");
        EXPECT_EQ(r.ClasseCiclo, 0);
    }
}

TEST(CondizioniConteggio, TabellaAnnuale) {
    const std::vector<int32_t> misure{0, 1, 1, 5, 1};
    // Two years: the mean is the total over two rows.
    const std::vector<std::string> anni{"2020", "2020", "2021", "2021", "2021"};
    // Column 0 is the year and column v + 1 the draws with value v, so the 5 of 2021 is in the
    // last column.
    auto t = TabellaAnnuale(misure, anni, 4, false);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (RigaAnnuale{"2020", "1", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(t[1], (RigaAnnuale{"2021", "0", "2", "0", "0", "0", "1"}));
    EXPECT_EQ(t[2], (RigaAnnuale{"Media", "0,50", "1,50", "0,00", "0,00", "0,00", "0,50"}));
    // Width five and six, padded.
    EXPECT_EQ(TabellaAnnuale(misure, anni, 6, true)[2][1], "0,50  ");
    // A blank year stops nothing and counts in no row.
    const std::vector<std::string> vuoto{"2020", "    ", "2021", "2021", "2021"};
    // The second draw, with value 1, loses its year, so 2020 no longer has any 1 while 2021 keeps
    // both of its own.
    t = TabellaAnnuale(misure, vuoto, 4, false);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0][2], "0");
    EXPECT_EQ(t[1][2], "2");
    // No draw: no row at all.
    EXPECT_TRUE(TabellaAnnuale({}, {}, 4, false).empty());
    // A recurring year makes a new row.
    EXPECT_EQ(TabellaAnnuale(misure, std::vector<std::string>{"2020", "2021", "2020", "2020", "2021"}, 4, false).size(),
              5u);
}

TEST(CondizioniConteggio, OrdinamentoConMediaInFondo) {
    std::vector<RigaAnnuale> t{{"2019", "3", "", "", "", "", ""},
                               {"2020", "12", "", "", "", "", ""},
                               {"2021", "7", "", "", "", "", ""},
                               {"Media", "7,33", "", "", "", "", ""}};
    // The cells are text but must sort as numbers: compared as strings, "7" would come before "12"
    // in descending order. The mean row stays last in both directions.
    OrdinaTabellaAnnuale(t, 1, true);
    EXPECT_EQ(t[0][0], "2020");
    EXPECT_EQ(t[1][0], "2021");
    EXPECT_EQ(t[3][0], "Media");
    OrdinaTabellaAnnuale(t, 1, false);
    EXPECT_EQ(t[0][0], "2019");
    EXPECT_EQ(t[2][0], "2020");
    EXPECT_EQ(t[3][0], "Media");
}

TEST(CondizioniConteggio, MisureDegliSchemi) {
    // Patterns are numbered from 1 and so are their cells; element 0 is a filler. Cell codes are 0
    // for odd, 1 for even, 2 for not set.
    std::array<std::array<uint8_t, 6>, 12> schemi{};
    for (auto& s : schemi) s.fill(2);
    schemi[1] = {0, 1, 1, 1, 1, 1};  // PPPPP
    schemi[2] = {0, 0, 0, 2, 1, 1};  // DD - PP
    const auto d = StatisticaPariDispari(schemi);
    const std::vector<NumeriEstrazione> e{E(2, 4, 6, 8, 10), E(1, 3, 5, 7, 9), E(1, 3, 4, 6, 8), E(0, 0, 0, 0, 0)};
    // A pattern's measure is how many set positions agree with the sorted draw: 1 3 4 6 8 against
    // PPPPP gives 3, and against DD - PP gives 4. A 0 counts as even.
    EXPECT_EQ(d.Misure(e, 1), (std::vector<int32_t>{5, 0, 3, 5}));
    EXPECT_EQ(d.Misure(e, 2)[2], 4);
    EXPECT_EQ(d.Misure(e, 3), (std::vector<int32_t>{0, 0, 0, 0}));  // no set position

    // Sequences have one more code: 2 accepts either parity and 3 is not set. Filling with 2, as
    // for the patterns above, would leave cells that match anything.
    std::array<std::array<uint8_t, 6>, 12> seq{};
    for (auto& s : seq) s.fill(3);
    seq[1] = {0, 1, 3, 3, 3, 3};  // P
    seq[2] = {0, 0, 3, 3, 3, 3};  // D
    seq[3] = {0, 2, 3, 3, 3, 3};  // *
    seq[4] = {0, 1, 0, 3, 3, 3};  // PD
    seq[5] = {0, 1, 2, 1, 3, 3};  // P*P
    seq[6] = {0, 1, 0, 1, 0, 1};  // PDPDP
    seq[7] = {0, 1, 1, 3, 3, 3};  // PP
    seq[8] = {0, 1, 3, 0, 3, 3};  // a gap: no window matches
    const auto q = StatisticaSequele(seq);
    // The first draw reads PDPDP. A sequence slides along it and counts each window that fits,
    // overlaps included: P*P fits from the first and the third number. PP fits four times in the
    // all-even draw.
    const std::vector<NumeriEstrazione> x{E(2, 3, 4, 5, 6), E(2, 4, 6, 8, 10)};
    const std::array<int, 9> attese{0, 3, 2, 5, 2, 2, 1, 0, 0};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(q.Misure(x, k)[0], attese[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(q.Misure(x, 7)[1], 4);
    EXPECT_EQ(q.Misure(x, 9)[0], 0);  // empty
    EXPECT_EQ(SegniSequela(seq[3]), " *  -  -  -  - ");
    // Code 2 prints as "*" in a sequence but as "-" in a pattern, so each kind needs its own
    // function.
    EXPECT_EQ(SegniSchema({0, 0, 2, 1, 1, 2}), "D - PP - ");
}

TEST(CondizioniConteggio, Compattazione) {
    for (bool sequele : {false, true}) {
        SchemiInCorso s;
        // The code of an empty cell differs between the two kinds, and the same checks run on
        // both.
        const uint8_t vuota = sequele ? 3 : 2;
        for (auto& r : s.Schemi) r.fill(vuota);
        s.Schemi[2] = {0, 1, vuota, vuota, vuota, vuota};
        s.Stati[2][3] = ValorePresenza;
        s.Attive[2] = 1;
        s.Schemi[7] = {0, 0, 0, vuota, vuota, vuota};
        s.Stati[7][1] = ValoreRecupero;
        s.Livelli[7][1] = 4;
        s.Attive[7] = 1;
        s.Schemi[4] = {0, 1, 1, 1, vuota, vuota};  // cells only
        s.Stati[9][0] = ValorePresenza;             // counts without cells
        // The result maps each old number to its new one, with 0 for a pattern that is gone. Those
        // with counts come first in their old order, 2 and 7 to 1 and 2; then those with cells
        // only, 4 to 3. Counts without cells, as in 9, are cleared.
        const auto nuovo = CompattaSchemi(s, sequele, true);
        EXPECT_EQ(nuovo[2], 1);
        EXPECT_EQ(nuovo[7], 2);
        EXPECT_EQ(nuovo[4], 3);
        EXPECT_EQ(nuovo[9], 0);
        EXPECT_EQ(nuovo[1], 0);
        EXPECT_EQ(s.Stati[1][3], ValorePresenza);
        EXPECT_EQ(s.Stati[2][1], ValoreRecupero);
        EXPECT_EQ(s.Livelli[2][1], 4);
        EXPECT_EQ(s.Schemi[3][3], 1);  // the pattern-only one after the live ones
        EXPECT_EQ(s.Stati[9][0], ValoreEscluso);
        // The active flag leaves the old place as well as reaching the new one; a flag left at 7
        // would mark an empty pattern.
        EXPECT_EQ(s.Attive[7], 0);
        EXPECT_EQ(s.Attive[1], 1);
    }
}

// The links and point panels follow the patterns that compaction moved; an
// entry naming an emptied pattern leaves its group.
TEST(CondizioniConteggio, CompattazioneRinumeraLinkEQuadri) {
    for (bool sequele : {false, true}) {
        TabelleCondizioni t;
        t.AzzeraPerNuovoSistema();
        // Pattern k has condition id primo + k, so moving a pattern changes the id by which other
        // tables refer to it.
        const int primo = sequele ? PrimoIdSequele : PrimoIdPariDispari;
        auto& schemi = sequele ? t.SchemiSequele : t.SchemiPariDispari;
        schemi[2][1] = 1;
        schemi[7][1] = 0;
        schemi[7][2] = 1;
        t.StatiValori[static_cast<size_t>(primo + 2)][1] = ValorePresenza;
        t.StatiValori[static_cast<size_t>(primo + 7)][2] = ValorePresenza;
        // This array counts from 0, unlike the pattern tables: entry 1 belongs to pattern 2 and
        // entry 6 to pattern 7.
        std::array<uint8_t, 11> attive{};
        attive[1] = attive[6] = 1;
        // A group stores each member's id at the index equal to that id. Pattern 3 has no cells
        // and must drop out, while 12 belongs to another family.
        for (int id : {primo + 2, primo + 7, primo + 3, 12}) t.CondizioniLink[1][static_cast<size_t>(id)] = static_cast<int16_t>(id);
        t.CondizioniQuadroPunti[4][static_cast<size_t>(primo + 7)] = static_cast<int16_t>(primo + 7);
        const auto nuovo = CompattaSchemiTabelle(t, attive, sequele, true);
        EXPECT_EQ(nuovo[2], 1);
        EXPECT_EQ(nuovo[7], 2);
        EXPECT_EQ(attive[0], 1);
        EXPECT_EQ(attive[1], 1);
        EXPECT_EQ(attive[6], 0);
        EXPECT_EQ(t.StatiValori[static_cast<size_t>(primo + 2)][2], ValorePresenza);
        // Old patterns 2 and 7 now answer as 1 and 2, so these two alone may remain in the group.
        for (int k = 1; k <= 11; ++k)
            EXPECT_EQ(t.CondizioniLink[1][static_cast<size_t>(primo + k)] != 0, k <= 2) << sequele << " " << k;
        EXPECT_EQ(t.CondizioniLink[1][12], 12);  // other conditions stay
        EXPECT_EQ(t.CondizioniQuadroPunti[4][static_cast<size_t>(primo + 2)], primo + 2);
        EXPECT_EQ(t.CondizioniQuadroPunti[4][static_cast<size_t>(primo + 7)], 0);
        // The tables that lead from a condition back to its link or panel must agree with the
        // groups after the move.
        EXPECT_EQ(t.LinkDellaCondizione[static_cast<size_t>(primo + 3)], 0);
        EXPECT_EQ(t.CondizioneInQuadroPunti[static_cast<size_t>(primo + 2)], 1);
        // Element 0 of a sequence carries the sequence's own number, which has to match its new
        // place.
        if (sequele) {
            EXPECT_EQ(t.SchemiSequele[1][0], 1);
            EXPECT_EQ(t.SchemiSequele[2][0], 2);
        }
    }
}

// The shape editors' panel: any count ids, the engine's "Ponte Passo n" (1 3 5 7 9
// and 3 5 7 9 20 both hold two bridges sharing no number), "Val." as "0 =" and the
// whole "%" where asked; 500 draws with a value only in the first.
TEST(CondizioniConteggio, PannelloPerIdDegliEditoriDiForma) {
    // The kind is the place in the id list, counted from 1: kind 1 measures id 13 and kind 2 id
    // 14. The third draw is given unsorted and is still measured as 2 4 6 20 30.
    DescrizioneStatistica d = StatisticaConteggioIds({13, 14}, {});
    std::vector<NumeriEstrazione> e{E(1, 3, 5, 7, 9), E(3, 5, 7, 9, 20), E(20, 2, 4, 6, 30)};
    EXPECT_EQ(d.Misure(e, 2), (std::vector<int32_t>{2, 2, 1}));
    EXPECT_EQ(d.Misure(e, 1), (std::vector<int32_t>{4, 3, 2}));
    StatisticheSistema s;
    s.DistribuzioneValori[static_cast<size_t>(RigaDistribuzioneValori(14))][2] = 7;
    EXPECT_EQ(TestoDistribuzione(d, s, 2, 2), "7");

    d.ValoreConUguale = true;
    d.PercentoIntero = true;
    std::vector<int32_t> misure(500, 1);
    misure[0] = 0;
    d.Misure = [&](const std::vector<NumeriEstrazione>&, int) { return misure; };
    auto r = StatisticheValoriDi(d, std::vector<NumeriEstrazione>(500), 500, 1);
    EXPECT_EQ(r[0].Testi[ColValore], "0 =");
    // Value 0 came out in the first draw alone: 499 draws since, no wait before it, a frequency of
    // 500 / 1. The cycle 499 / 500 = 0,998 shows as 1,00.
    EXPECT_EQ(r[0].Testi[ColRitardo], " 499");
    EXPECT_EQ(r[0].Testi[ColRitMax], " 0");
    EXPECT_EQ(r[0].Testi[ColFrequenza], "500,00");
    EXPECT_EQ(r[0].Testi[ColCiclo], "1,00");
    EXPECT_EQ(r[0].ClasseCiclo, 1);
    EXPECT_EQ(r[0].Testi[ColPercento], "0,20");
    EXPECT_EQ(r[1].Testi[ColPercento], "99,80");  // whole, not cut to four characters
    d.PercentoIntero = false;
    EXPECT_EQ(StatisticheValoriDi(d, std::vector<NumeriEstrazione>(500), 500, 1)[1].Testi[ColPercento], "99,8");
}

TEST(CondizioniConteggio, AnniCheTornanoEMediaLunga) {
    // 2004, 2005, 2004: three rows, the mean over three.
    const std::vector<int32_t> m{0, 0, 0};
    // The year 2004 is split by 2005 into two rows, so the mean is 3 / 3 and not 3 / 2. It is
    // padded to five characters.
    const auto t = TabellaAnnuale(m, std::vector<std::string>{"2004", "2005", "2004"}, 5, true);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[3][1], "1,00 ");
    // A mean of 123.456 a year shows in five characters: "123,4".
    EXPECT_EQ(TestoCiclo(123.456, SeparatoreStatistiche, 5), "123,4");
}
