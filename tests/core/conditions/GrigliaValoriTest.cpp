/*
 * Marks, clears and colours the cells of value grids in memory and compares the resulting state
 * tables with values worked out by hand. Small helpers build a forecast of seven numbers, pick a
 * grid shape and turn a state table into the list of its non-excluded values. A test hands a
 * shape, a state table and a marking mode to the grid functions, then reads the table back. The
 * range of reachable values comes from the forecast and restricts header and bulk actions when the
 * mode asks for it. Steps within a test often build on states left by earlier ones, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/conditions/EditoriGriglia.h"
#include "core/conditions/GrigliaValori.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

// The forecast 3, 8, 15, 22, 30, 41, 47.
std::array<int32_t, 51> Sette() {
    // The index is the number itself, so 51 entries cover 0..50 and entry 0 stays zero.
    std::array<int32_t, 51> s{};
    for (int n : {3, 8, 15, 22, 30, 41, 47}) s[static_cast<size_t>(n)] = 1;
    return s;
}

// Kinds count from 1 and Generi from 0, so kind 2 reads Generi[1]; genere must be at least 1, as 0
// would turn into a huge index.
const FormaGrigliaValori& Forma(const DescrizioneEditoreGriglia& d, int genere) {
    return d.Generi[static_cast<size_t>(genere - 1)].Forma;
}

// Recovery values are listed along with presences, so a test that must tell the two apart reads
// the state itself.
std::vector<int> Ammessi(VistaStati s) {
    std::vector<int> v;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != ValoreEscluso) v.push_back(static_cast<int>(i));
    return v;
}

// Both ends are included; da above a gives an empty list.
std::vector<int> Intervallo(int da, int a) {
    std::vector<int> v;
    for (int x = da; x <= a; ++x) v.push_back(x);
    return v;
}

TEST(GrigliaValori, RangesReachableWithTheForecast) {
    const auto s = Sette();
    const std::array<int32_t, 51> ritardi{};
    struct Caso {
        int genere, min, max;
    };
    // Total: 3+8+15+22+30 = 78 and 15+22+30+41+47 = 155. Five numbers out of three even and four
    // odd ones need at least one even (8) and two odd (3+15 = 18); at most they take 8+22+30 = 60
    // and 3+15+41+47 = 106.
    for (const Caso c : {Caso{1, 78, 155}, Caso{2, 8, 60}, Caso{3, 18, 106}}) {
        const LimitiValori l = LimitiSomma(c.genere, s, ritardi);
        EXPECT_EQ(l.Minimo, c.min) << c.genere;
        EXPECT_EQ(l.Massimo, c.max) << c.genere;
    }
    // Position 1 stops at 15 because four larger numbers must follow it; position 5 starts at 30
    // because four smaller ones must come first.
    for (const Caso c : {Caso{1, 3, 15}, Caso{2, 8, 22}, Caso{5, 30, 47}}) {
        const LimitiValori l = LimitiCasella(c.genere, s);
        EXPECT_EQ(l.Minimo, c.min) << c.genere;
        EXPECT_EQ(l.Massimo, c.max) << c.genere;
    }
    // Delays: each number once, a delay of 1000 or more as 1000; the maximum may pass 240.
    std::array<int32_t, 51> r{};
    r[3] = 5000, r[8] = 1, r[15] = 2, r[22] = 3, r[30] = 4, r[41] = 0, r[47] = 90;
    // The 5000 of number 3 counts as 1000, so the sums run from 10 to 1099.
    const LimitiValori l4 = LimitiSomma(4, s, r);
    EXPECT_EQ(l4.Minimo, 0 + 1 + 2 + 3 + 4);
    EXPECT_EQ(l4.Massimo, 1000 + 90 + 4 + 3 + 2);
    // Fewer than five numbers: nothing reachable.
    std::array<int32_t, 51> quattro{};
    // Four entries are non-zero; the 2 on number 4 does not make up for the missing fifth number.
    quattro[1] = quattro[2] = quattro[3] = 1, quattro[4] = 2;
    EXPECT_EQ(LimitiSomma(1, quattro, ritardi).Massimo, 0);
    EXPECT_FALSE(LimitiCasella(1, quattro).Raggiungibile(1));
    // Only odd numbers in play: the even sum has no range.
    std::array<int32_t, 51> dispari{};
    for (int n : {1, 3, 5, 7, 9}) dispari[static_cast<size_t>(n)] = 1;
    EXPECT_EQ(LimitiSomma(2, dispari, ritardi).Massimo, 0);
    // Exactly five numbers are in play, so a draw takes them all: 1+3+5+7+9 = 25.
    EXPECT_EQ(LimitiSomma(3, dispari, ritardi).Minimo, 25);
}

TEST(GrigliaValori, CellsOfTheGrid) {
    const FormaGrigliaValori& totale = Forma(EditoreSomma(), 1);
    const FormaGrigliaValori& pari = Forma(EditoreSomma(), 2);
    // Cells are (row, column) from 1, with 14 columns. The total starts at 1, so 78 = 5 * 14 + 8
    // is row 6, column 8; the even sum starts at 0, which shifts its values back by one cell.
    EXPECT_EQ(CellaValore(totale, 78), std::make_pair(6, 8));
    EXPECT_EQ(CellaValore(pari, 0), std::make_pair(1, 1));
    EXPECT_EQ(ValoreCella(pari, 1, 1), 0);
    EXPECT_EQ(CellaValore(totale, 0), std::make_pair(-1, -1));  // no cell for 0
    // Past 240 the cells are blank and inert.
    EXPECT_EQ(ValoreCella(totale, 18, 14), -1);
    EXPECT_EQ(ValoreCella(pari, 18, 2), 239);
    EXPECT_EQ(ValoreCella(pari, 18, 3), 240);
    EXPECT_EQ(ValoreCella(pari, 18, 4), -1);
    TabelleCondizioni t;
    ModoMarcatura m;
    EXPECT_FALSE(ApplicaAzione(pari, t.StatiSomma[4], 18, 10, AzioneCella::Ammetti, m));
    // Row 0 addresses the column headers. Column 10 holds 9, 23 and so on up to 9 + 16 * 14 = 233;
    // the next step, 247, is past 240 and must stay excluded although the table has an entry for
    // it.
    ApplicaAzione(pari, t.StatiSomma[4], 0, 10, AzioneCella::Ammetti, m);  // the column's "v"
    EXPECT_EQ(t.StatiSomma[4][247], ValoreEscluso);
    EXPECT_EQ(t.StatiSomma[4][9 + 17 * 14], ValoreEscluso);
    EXPECT_EQ(t.StatiSomma[4][9 + 16 * 14], ValorePresenza);
    // The cursor after a cell.
    EXPECT_EQ(CellaSeguente(totale, 5, 14), std::make_pair(6, 1));
    // The last cell wraps to the first one, even where that last cell is blank; the "Casella" grid
    // does so after row 5, column 10.
    EXPECT_EQ(CellaSeguente(totale, 18, 14), std::make_pair(1, 1));
    EXPECT_EQ(CellaSeguente(Forma(EditoreCasella(), 1), 5, 10), std::make_pair(1, 1));
}

TEST(GrigliaValori, HeaderActionsWithAndWithoutLimits) {
    TabelleCondizioni t;
    const FormaGrigliaValori& pari = Forma(EditoreSomma(), 2);
    ModoMarcatura tc;
    tc.Stato = ValorePresenza;
    tc.EntroLimiti = false;
    // "TC": a right click on the "--->" of row 2 of "Somma pari" clears 14..27.
    for (int v = 0; v <= 40; ++v) t.StatiSomma[2][static_cast<size_t>(v)] = ValorePresenza;
    // Column 0 addresses the row header; row 2 starts at (2 - 1) * 14 = 14.
    ApplicaAzione(pari, t.StatiSomma[2], 2, 0, AzioneCella::Cancella, tc);
    std::vector<int> attese = Intervallo(0, 13);
    for (int v = 28; v <= 40; ++v) attese.push_back(v);
    EXPECT_EQ(Ammessi(t.StatiSomma[2]), attese);

    // "Casella", position 1 of 3..47: the "v" of column 7 admits 7, 17, 27, 37, 47;
    // with "SB" only 7 lies in 3..15.
    const FormaGrigliaValori& casella = Forma(EditoreCasella(), 1);
    ApplicaAzione(casella, t.StatiCasella[1], 0, 7, AzioneCella::Ammetti, tc);
    EXPECT_EQ(Ammessi(t.StatiCasella[1]), (std::vector<int>{7, 17, 27, 37, 47}));
    ModoMarcatura sb = tc;
    sb.EntroLimiti = true;
    sb.Limiti = LimitiCasella(1, Sette());
    // Without this reset the 17, 27, 37 and 47 admitted by the previous action would still be
    // listed.
    AzzeraStati(t.StatiCasella[1]);
    ApplicaAzione(casella, t.StatiCasella[1], 0, 7, AzioneCella::Ammetti, sb);
    EXPECT_EQ(Ammessi(t.StatiCasella[1]), (std::vector<int>{7}));
    // A single cell ignores the range; "--->" of row 3 with "TC" clears 21..30.
    ApplicaAzione(casella, t.StatiCasella[1], 3, 10, AzioneCella::Ammetti, sb);
    EXPECT_EQ(t.StatiCasella[1][30], ValorePresenza);
    ApplicaAzione(casella, t.StatiCasella[1], 3, 0, AzioneCella::Cancella, tc);
    EXPECT_EQ(Ammessi(t.StatiCasella[1]), (std::vector<int>{7}));
    // The corner changes nothing; a drag never marks the value 0.
    EXPECT_FALSE(ApplicaAzione(pari, t.StatiSomma[2], 0, 0, AzioneCella::Ammetti, tc));
    EXPECT_FALSE(ApplicaTrascinamento(pari, t.StatiSomma[3], 1, 1, AzioneCella::Ammetti, tc));
    // A plain click on the same cell does mark 0, so the refusal above belongs to dragging and not
    // to the cell.
    EXPECT_TRUE(ApplicaAzione(pari, t.StatiSomma[3], 1, 1, AzioneCella::Ammetti, tc));
    EXPECT_EQ(t.StatiSomma[3][0], ValorePresenza);
}

TEST(GrigliaValori, BulkButtons) {
    const auto s = Sette();
    const std::array<int32_t, 51> ritardi{};
    struct Caso {
        const char* nome;
        const DescrizioneEditoreGriglia* editore;
        int genere;
        OperazioneMassa op;
        bool entroLimiti;
        std::vector<int> attesi;
    };
    const DescrizioneEditoreGriglia& somma = EditoreSomma();
    const DescrizioneEditoreGriglia& casella = EditoreCasella();
    std::vector<int> pariTutti;
    for (int v = 0; v <= 240; v += 2) pariTutti.push_back(v);
    const Caso casi[] = {
        {"T SB somma totale", &somma, 1, OperazioneMassa::Tutte, true, Intervallo(78, 155)},
        // "TC": every value with a cell; the total's 0 has none.
        {"T TC somma totale", &somma, 1, OperazioneMassa::Tutte, false, Intervallo(1, 240)},
        {"P TC somma pari (0 too)", &somma, 2, OperazioneMassa::Pari, false, pariTutti},
        {"T SB casella 1", &casella, 1, OperazioneMassa::Tutte, true, Intervallo(3, 15)},
        {"T TC casella 1 (no 0)", &casella, 1, OperazioneMassa::Tutte, false, Intervallo(1, 50)},
    };
    for (const Caso& c : casi) {
        // New tables for each case, so that no mark carries over to the next one.
        TabelleCondizioni t;
        ModoMarcatura m;
        m.EntroLimiti = c.entroLimiti;
        // Limits are filled in for the "TC" cases too; their expected lists show that EntroLimiti
        // alone decides whether they count.
        m.Limiti = c.editore == &somma ? LimitiSomma(c.genere, s, ritardi) : LimitiCasella(c.genere, s);
        const FormaGrigliaValori& f = Forma(*c.editore, c.genere);
        // Stati gives a view into t, so the marks written here are what the next line reads back.
        ApplicaMassa(f, c.editore->Stati(t, c.genere), c.op, m);
        EXPECT_EQ(Ammessi(c.editore->Stati(t, c.genere)), c.attesi) << c.nome;
    }

    // "R" admits only the excluded values; recovery values stay red.
    TabelleCondizioni t;
    t.StatiCasella[2][10] = ValoreRecupero;
    ModoMarcatura m;
    ApplicaMassa(Forma(casella, 2), t.StatiCasella[2], OperazioneMassa::Resti, m);
    EXPECT_EQ(t.StatiCasella[2][10], ValoreRecupero);
    EXPECT_EQ(t.StatiCasella[2][11], ValorePresenza);
    EXPECT_EQ(t.StatiCasella[2][0], ValoreEscluso);
    // "Cancella" with "SB" keeps the admitted values outside the range, and clears a
    // 0 without a cell when the range allows it ("TC").
    t.StatiCasella[2][0] = ValorePresenza;
    m.EntroLimiti = true;
    // The range of position 2 is 8..22: 10 lies inside and is cleared, while 30 and the hand-set 0
    // lie outside and stay.
    m.Limiti = LimitiCasella(2, s);
    ApplicaMassa(Forma(casella, 2), t.StatiCasella[2], OperazioneMassa::Cancella, m);
    EXPECT_EQ(t.StatiCasella[2][30], ValorePresenza);
    EXPECT_EQ(t.StatiCasella[2][10], ValoreEscluso);
    EXPECT_EQ(t.StatiCasella[2][0], ValorePresenza);
    m.EntroLimiti = false;
    ApplicaMassa(Forma(casella, 2), t.StatiCasella[2], OperazioneMassa::Cancella, m);
    EXPECT_TRUE(Ammessi(t.StatiCasella[2]).empty());
    // Fewer than five numbers with "SB": nothing changes.
    m.EntroLimiti = true;
    // Empty limits mean no reachable value, so even the button for all values finds nothing to
    // mark.
    m.Limiti = {};
    ApplicaMassa(Forma(somma, 1), t.StatiSomma[1], OperazioneMassa::Tutte, m);
    EXPECT_TRUE(Ammessi(t.StatiSomma[1]).empty());
}

TEST(GrigliaValori, ColoursAndTheFrameworkView) {
    const auto s = Sette();
    TabelleCondizioni t;
    const LimitiValori l = LimitiCasella(2, s);
    t.StatiCasella[2][9] = ValoreRecupero;
    t.StatiCasella[2][30] = ValorePresenza;
    // With the range 8..22 an excluded value is white inside it and black outside. A marked value
    // shows its state's colour wherever it lies, as 30 does.
    EXPECT_EQ(ColoreDiValore(t.StatiCasella[2], 8, l), ColoreValore::Bianco);
    EXPECT_EQ(ColoreDiValore(t.StatiCasella[2], 7, l), ColoreValore::Nero);
    EXPECT_EQ(ColoreDiValore(t.StatiCasella[2], 9, l), ColoreValore::Recupero);
    EXPECT_EQ(ColoreDiValore(t.StatiCasella[2], 30, l), ColoreValore::Presenza);
    EXPECT_EQ(ColoreDiValore(t.StatiCasella[2], 8, LimitiValori{}), ColoreValore::Nero);

    // The framework sees the states 0..240 of each sum: a value past 240 counts for nothing.
    const auto generi = EditoreSomma().GeneriProtocollo();
    ASSERT_EQ(generi.size(), 4u);
    t.StatiSomma[4][245] = ValorePresenza;
    EXPECT_FALSE(generi[3].HaValoreAmmesso(t));
    // 240 is the last value that counts, and a recovery is enough to make the sum count as
    // admitted.
    t.StatiSomma[4][240] = ValoreRecupero;
    EXPECT_TRUE(generi[3].HaValoreAmmesso(t));
    EXPECT_EQ(generi[3].RecuperiSenzaLivello(t), (std::vector<int>{240}));
    // Index 1 is position 2. Its presence on 30 is not a recovery, so 9 stands alone.
    EXPECT_EQ(EditoreCasella().GeneriProtocollo()[1].RecuperiSenzaLivello(t), (std::vector<int>{9}));
}

}  // namespace
