// The distance and digit-sum editors: their reachable ranges with the numbers
// in play, the measures their panels take from each draw, the panels' figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "core/conditions/EditoriGriglia.h"
#include "core/conditions/GrigliaValori.h"
#include "core/misure/Misure.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/conditions/StatisticheValori.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

std::array<int32_t, 51> InGioco(std::initializer_list<int> numeri) {
    std::array<int32_t, 51> s{};
    for (int n : numeri) s[static_cast<size_t>(n)] = 1;
    return s;
}

std::array<int32_t, 51> DaUnoA(int n) {
    std::array<int32_t, 51> s{};
    for (int x = 1; x <= n; ++x) s[static_cast<size_t>(x)] = 1;
    return s;
}

using Limiti = std::pair<int, int>;
Limiti L(LimitiValori l) { return {l.Minimo, l.Massimo}; }

TEST(EditoriDistanza, Limiti) {
    const auto tutti = DaUnoA(50);
    const auto sei = InGioco({3, 7, 12, 20, 31, 40});
    EXPECT_EQ(L(LimitiDistanza(1, tutti)), Limiti(1, 49));
    EXPECT_EQ(L(LimitiDistanza(2, tutti)), Limiti(1, 13));
    EXPECT_EQ(L(LimitiDistanza(3, tutti)), Limiti(1, 46));
    EXPECT_EQ(L(LimitiDistanza(4, tutti)), Limiti(1, 12));
    EXPECT_EQ(L(LimitiDistanza(2, sei)), Limiti(4, 10));
    EXPECT_EQ(L(LimitiDistanza(3, sei)), Limiti(1, 20));
    EXPECT_EQ(L(LimitiDistanza(3, InGioco({20, 21, 22, 23, 24}))), Limiti(1, 1));
    EXPECT_EQ(L(LimitiDistanza(1, InGioco({1, 2, 3, 4}))), Limiti(0, 0));

    EXPECT_EQ(L(LimitiBaricentro(1, tutti)), Limiti(3, 48));
    EXPECT_EQ(L(LimitiBaricentro(2, tutti)), Limiti(0, 50));
    EXPECT_EQ(L(LimitiBaricentro(3, tutti)), Limiti(0, 49));
    const auto dieci = DaUnoA(10);
    EXPECT_EQ(L(LimitiBaricentro(1, dieci)), Limiti(3, 8));
    EXPECT_EQ(L(LimitiBaricentro(2, dieci)), Limiti(0, 10));
    EXPECT_EQ(L(LimitiBaricentro(3, dieci)), Limiti(0, 9));
    // Only odd numbers: nothing reachable for Pari, not even 0.
    EXPECT_FALSE(LimitiBaricentro(2, InGioco({1, 3, 5, 7, 9})).Raggiungibile(0));

    EXPECT_EQ(L(LimitiSommaDecUnita()), Limiti(0, 59));

    // Pairs (1,2), (1,3), (2,3), (1,4), (2,5), (4,5): the 4th, 3rd, 3rd, 2nd
    // largest and the largest, less the smallest, the smallest, the 2nd, the
    // smallest, the 2nd and the 4th smallest: 47 - 1 = 46 for 1-2 of 1..50.
    for (auto [coppia, tuttiMax, seiMax] : {std::array{1, 46, 9}, std::array{2, 47, 17}, std::array{5, 46, 13},
                                            std::array{3, 48, 28}, std::array{7, 48, 33}, std::array{10, 46, 20}}) {
        EXPECT_EQ(L(LimitiDistanzaTraNumeri(coppia, tutti)), Limiti(1, tuttiMax)) << coppia;
        EXPECT_EQ(L(LimitiDistanzaTraNumeri(coppia, sei)), Limiti(1, seiMax)) << coppia;
    }
    // The largest is one a column of the numbers in play has: every column of
    // a few small sets, each pair.
    for (const auto& numeri :
         {InGioco({3, 7, 12, 20, 31, 40}), InGioco({1, 2, 5, 9, 10, 33, 34, 50}), InGioco({4, 5, 6, 7, 8, 9, 44})}) {
        std::vector<int> n;
        for (int x = 1; x <= 50; ++x)
            if (numeri[static_cast<size_t>(x)] > 0) n.push_back(x);
        std::array<int, 11> massima{};
        const int k = static_cast<int>(n.size());
        for (int maschera = 0; maschera < (1 << k); ++maschera) {
            if (std::popcount(static_cast<unsigned>(maschera)) != 5) continue;
            ColonnaNumeri c{};
            size_t i = 0;
            for (int b = 0; b < k; ++b)
                if (maschera & (1 << b)) c[i++] = static_cast<uint8_t>(n[static_cast<size_t>(b)]);
            for (int coppia = 1; coppia <= 10; ++coppia)
                massima[static_cast<size_t>(coppia)] =
                    std::max(massima[static_cast<size_t>(coppia)], DistanzaTraNumeri(c, coppia));
        }
        for (int coppia = 1; coppia <= 10; ++coppia)
            EXPECT_EQ(LimitiDistanzaTraNumeri(coppia, numeri).Massimo, massima[static_cast<size_t>(coppia)])
                << k << " numbers, pair " << coppia;
    }
    // Five numbers in play make one column, yet the pairs' limits stay 0..0.
    EXPECT_EQ(L(LimitiDistanzaTraNumeri(1, InGioco({3, 7, 12, 20, 31}))), Limiti(0, 0));
}

TEST(EditoriDistanza, MisureDelleEstrazioni) {
    // Spans 6, 10, 14, 18: the mean gap rounds a half to the even neighbour.
    const std::vector<NumeriEstrazione> campi = {{1, 2, 3, 4, 7}, {1, 2, 3, 4, 11}, {1, 2, 3, 4, 15}, {1, 2, 3, 4, 19}};
    EXPECT_EQ(MisureDistanzaArchivio(campi, 4), (std::vector<int32_t>{2, 2, 4, 4}));
    // Numbers out of order are sorted first.
    const std::vector<NumeriEstrazione> e = {{31, 3, 20, 12, 7}};
    EXPECT_EQ(MisureDistanzaArchivio(e, 1), (std::vector<int32_t>{28}));
    EXPECT_EQ(MisureDistanzaArchivio(e, 2), (std::vector<int32_t>{4}));
    EXPECT_EQ(MisureDistanzaArchivio(e, 3), (std::vector<int32_t>{11}));
    std::vector<int32_t> coppie;
    for (int p = 1; p <= 10; ++p) coppie.push_back(MisureDistanzaTraNumeriArchivio(e, p)[0]);
    EXPECT_EQ(coppie, (std::vector<int32_t>{4, 9, 17, 28, 5, 13, 24, 8, 19, 11}));

    const std::vector<NumeriEstrazione> centri = {{1, 2, 3, 4, 5}, {7, 12, 25, 33, 50}, {1, 3, 5, 7, 50}, {1, 3, 5, 7, 9}};
    EXPECT_EQ(MisureBaricentroArchivio(centri, 1), (std::vector<int32_t>{3, 25, 13, 5}));
    EXPECT_EQ(MisureBaricentroArchivio(centri, 2), (std::vector<int32_t>{3, 31, 50, 0}));
    EXPECT_EQ(MisureBaricentroArchivio(centri, 3), (std::vector<int32_t>{3, 21, 4, 5}));

    const std::vector<NumeriEstrazione> cifre = {{1, 2, 3, 4, 5},     {10, 20, 30, 40, 50}, {9, 19, 29, 39, 49},
                                                 {46, 47, 48, 49, 50}, {38, 39, 47, 48, 49}, {1, 2, 10, 11, 20}};
    EXPECT_EQ(MisureSommaDecUnitaArchivio(cifre, 1), (std::vector<int32_t>{0, 15, 10, 21, 18, 4}));
    EXPECT_EQ(MisureSommaDecUnitaArchivio(cifre, 2), (std::vector<int32_t>{15, 0, 45, 30, 41, 4}));
    EXPECT_EQ(MisureSommaDecUnitaArchivio(cifre, 3), (std::vector<int32_t>{15, 15, 55, 51, 59, 8}));

    // A damaged line (a field read as 0, a number twice) counts for no value.
    const std::vector<NumeriEstrazione> guasti = {{0, 2, 3, 4, 5}, {2, 2, 3, 4, 5}};
    EXPECT_EQ(MisureDistanzaArchivio(guasti, 1), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(MisureSommaDecUnitaArchivio(guasti, 3), (std::vector<int32_t>{-1, -1}));
}

TEST(EditoriDistanza, PannelliEDistribuzioni) {
    // Ten draws, the span 4 in the first and the fifth only.
    std::vector<NumeriEstrazione> e(10, NumeriEstrazione{1, 2, 3, 4, 10});
    e[0] = e[4] = NumeriEstrazione{1, 2, 3, 4, 5};
    const DescrizioneStatistica& d = StatisticaDistanza();
    const auto r = StatisticheValoriDi(d, e, 10, 1);
    ASSERT_EQ(r.size(), 50u);
    const RigaStatistica& q = r[3];
    EXPECT_EQ(q.Testi[ColValore], "4");
    EXPECT_EQ(q.Testi[ColUsciti], " 2");
    EXPECT_EQ(q.Testi[ColFrequenza], "5,00");
    EXPECT_EQ(q.Testi[ColRitardo], " 5");
    EXPECT_EQ(q.Testi[ColRitMax], " 3");
    EXPECT_EQ(q.Testi[ColCiclo], "1,00");
    EXPECT_EQ(q.ClasseCiclo, 1);
    EXPECT_EQ(q.Testi[ColPercento], "20,0");
    EXPECT_EQ(IntestazioniStatistica(d)[ColPercento], "%Uscit");

    // Baricentro Pari: five odd numbers count under 0, the first row.
    const DescrizioneStatistica& b = StatisticaBaricentro();
    const auto rb = StatisticheValoriDi(b, {{1, 3, 5, 7, 9}}, 1, 2);
    ASSERT_EQ(rb.size(), 51u);
    EXPECT_EQ(rb[0].Testi[ColValore], "0");
    EXPECT_EQ(rb[0].Testi[ColUsciti], " 1");
    EXPECT_EQ(IntestazioniStatistica(b)[ColPercento], "%");
    EXPECT_EQ(StatisticheValoriDi(StatisticaSommaDecUnita(), e, 10, 1).size(), 60u);
    EXPECT_EQ(StatisticheValoriDi(StatisticaDistanzaTraNumeri(), e, 10, 1).size(), 50u);

    // "Distr.Sistema": the system's measures 2, 3, 1, 10; 12..14; 14 + pair; the digit sums.
    StatisticheSistema s;
    for (int m = 0; m < 25; ++m) s.DistribuzioneMisureSistema[static_cast<size_t>(m)][7] = 100 + m;
    s.DistribuzioneSommaDecUnita[2][55] = 9;
    EXPECT_EQ(TestoDistribuzione(d, s, 1, 7), "102");
    EXPECT_EQ(TestoDistribuzione(d, s, 2, 7), "103");
    EXPECT_EQ(TestoDistribuzione(d, s, 3, 7), "101");
    EXPECT_EQ(TestoDistribuzione(d, s, 4, 7), "110");
    EXPECT_EQ(TestoDistribuzione(b, s, 3, 7), "114");
    EXPECT_EQ(TestoDistribuzione(StatisticaDistanzaTraNumeri(), s, 10, 7), "124");
    EXPECT_EQ(TestoDistribuzione(StatisticaSommaDecUnita(), s, 3, 55), "9");
}

// Values without a cell: bulk and header actions pass them by, "Cancella" clears them.
TEST(EditoriDistanza, ValoriSenzaCella) {
    TabelleCondizioni t;
    ModoMarcatura tc;  // "TC": every value
    const DescrizioneEditoreGriglia& bar = EditoreBaricentro();
    const FormaGrigliaValori& totale = bar.Generi[0].Forma;
    const FormaGrigliaValori& pari = bar.Generi[1].Forma;
    const FormaGrigliaValori& dispari = bar.Generi[2].Forma;
    ApplicaMassa(totale, t.StatiBaricentro[1], OperazioneMassa::Tutte, tc);
    EXPECT_EQ(t.StatiBaricentro[1][0], ValoreEscluso);
    EXPECT_EQ(t.StatiBaricentro[1][50], ValorePresenza);
    ApplicaMassa(dispari, t.StatiBaricentro[3], OperazioneMassa::Pari, tc);
    EXPECT_EQ(t.StatiBaricentro[3][0], ValorePresenza);
    EXPECT_EQ(t.StatiBaricentro[3][50], ValoreEscluso);
    t.StatiBaricentro[3][50] = ValorePresenza;  // as a file may hold it
    ApplicaMassa(dispari, t.StatiBaricentro[3], OperazioneMassa::Cancella, tc);
    EXPECT_EQ(t.StatiBaricentro[3][50], ValoreEscluso);
    EXPECT_EQ(bar.StatiUsati(t, 3).size(), 51u);  // the backup covers 0..50
    // Pari's 50 beside the grid follows the "v" of column 10 and the "--->" of row 5.
    ApplicaAzione(pari, t.StatiBaricentro[2], 0, 10, AzioneCella::Ammetti, tc);
    EXPECT_EQ(t.StatiBaricentro[2][9], ValorePresenza);
    EXPECT_EQ(t.StatiBaricentro[2][49], ValorePresenza);
    EXPECT_EQ(t.StatiBaricentro[2][50], ValorePresenza);
    ModoMarcatura sb;
    sb.EntroLimiti = true;
    sb.Limiti = {0, 48};
    ApplicaAzione(pari, t.StatiBaricentro[2], 5, 0, AzioneCella::Cancella, sb);
    EXPECT_EQ(t.StatiBaricentro[2][49], ValorePresenza);  // out of reach with 48 the largest even
    EXPECT_EQ(t.StatiBaricentro[2][48], ValoreEscluso);
    EXPECT_EQ(t.StatiBaricentro[2][50], ValorePresenza);
    // Pairs: "T" never admits 0.
    const DescrizioneEditoreGriglia& coppie = EditoreDistanzaTraNumeri();
    ApplicaMassa(coppie.Generi[0].Forma, t.StatiDistanzaTraNumeri[1], OperazioneMassa::Tutte, tc);
    EXPECT_EQ(t.StatiDistanzaTraNumeri[1][0], ValoreEscluso);
    EXPECT_EQ(coppie.Generi[6].Nome, "dal N\xc2\xb0 2 al N\xc2\xb0 5");
    // The digit grid: "v" of column 3 takes 2, 17, 32, 47.
    const FormaGrigliaValori& cifre = EditoreSommaDecUnita().Generi[0].Forma;
    ApplicaAzione(cifre, t.StatiSommaDecUnita[0], 0, 3, AzioneCella::Ammetti, tc);
    std::vector<int> ammessi;
    for (int v = 0; v < 60; ++v)
        if (t.StatiSommaDecUnita[0][static_cast<size_t>(v)] == ValorePresenza) ammessi.push_back(v);
    EXPECT_EQ(ammessi, (std::vector<int>{2, 17, 32, 47}));
}

}  // namespace
