/*
 * Checks the panels for digits and sum remainders, from the measure of one draw to the cells of
 * the condition tables. A Statistica function yields a description whose Misure takes draws and a
 * kind numbered from 1; TestoDistribuzione reads the system's counts through the same description.
 * The cell tests go by condition id instead, and look at which table entry a write reaches. Each
 * test builds its own data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "core/conditions/CondizioniCifre.h"
#include "core/conditions/CondizioniConteggio.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

// The casts are needed because a braced list refuses to narrow an int to uint8_t. The numbers keep
// the order given, sorted or not.
NumeriEstrazione E(int a, int b, int c, int d, int e) {
    return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c), static_cast<uint8_t>(d),
            static_cast<uint8_t>(e)};
}

// Wraps the draw in a list of one, so the first measure returned is its own.
int32_t Misura(const DescrizioneStatistica& d, const NumeriEstrazione& e, int genere) {
    return d.Misure({e}, genere).front();
}

}  // namespace

// The panels measure a draw as the engine does, on its numbers sorted.
TEST(CondizioniCifre, MisureDeiPannelli) {
    // Kind k is the remainder of the draw's sum divided by k + 1. The first draw adds up to 15: 1
    // by 2, 0 by 3, 3 by 4, up to 6 by 9.
    const auto resti = StatisticaResti();
    const std::vector<std::pair<NumeriEstrazione, std::array<int, 8>>> somme{
        {E(1, 2, 3, 4, 5), {1, 0, 3, 0, 3, 1, 7, 6}},
        {E(50, 49, 48, 47, 46), {0, 0, 0, 0, 0, 2, 0, 6}},
        {E(7, 18, 29, 33, 41), {0, 2, 0, 3, 2, 2, 0, 2}}};
    for (const auto& [e, attesi] : somme)
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(Misura(resti, e, k), attesi[static_cast<size_t>(k - 1)]) << k;

    // Digit presence (digits 0, 1, 5), number of digits, decades + units.
    const auto presenza = StatisticaPresenzaCifra();
    const auto numero = StatisticaNumeroCifre();
    const auto decUni = StatisticaDecineUnitaDiff();
    // Presence counts occurrences, so 10 11 12 13 14 holds six 1s, and 1..9 have no leading zero
    // to count. The number of digits counts different ones: 1 2 12 21 22 has two.
    struct Caso {
        NumeriEstrazione e;
        int zero, uno, cinque, cifre, decine, unita;
    };
    // In the tens count 50 falls together with 1..9: 1 2 3 4 50 gives one tens value, and 5 15 25
    // 35 50 gives four. Its unit 0 counts as usual.
    const std::vector<Caso> casi{
        {E(1, 2, 3, 4, 5), 0, 1, 1, 5, 1, 5},         {E(10, 20, 30, 40, 50), 5, 1, 1, 6, 5, 1},
        {E(10, 11, 12, 13, 14), 1, 6, 0, 5, 1, 5},    {E(5, 15, 25, 35, 50), 1, 1, 5, 5, 4, 2},
        {E(1, 2, 12, 21, 22), 0, 3, 0, 2, 3, 2},      {E(16, 27, 38, 49, 50), 1, 1, 1, 10, 5, 5},
        {E(1, 2, 3, 11, 12), 0, 4, 0, 3, 2, 3},       {E(1, 2, 3, 4, 50), 1, 1, 1, 6, 1, 5}};
    for (const Caso& c : casi) {
        EXPECT_EQ(Misura(presenza, c.e, 1), c.zero);
        EXPECT_EQ(Misura(presenza, c.e, 2), c.uno);
        EXPECT_EQ(Misura(presenza, c.e, 6), c.cinque);
        EXPECT_EQ(Misura(numero, c.e, 1), c.cifre);
        EXPECT_EQ(Misura(decUni, c.e, 1), c.decine);
        EXPECT_EQ(Misura(decUni, c.e, 2), c.unita);
        EXPECT_EQ(Misura(decUni, c.e, 3), c.decine + c.unita);
    }

    // Digit by position: the sorted numbers, tens then units; a field read as
    // 0 is the smallest number and has tens digit 0.
    const auto posizione = StatisticaPosizioneCifra();
    // Sorted, the draw is 7 13 25 38 50. Kinds 2p - 1 and 2p are the tens and unit of the p-th
    // number, and here 50 does have tens digit 5.
    const std::array<int, 10> attese{0, 7, 1, 3, 2, 5, 3, 8, 5, 0};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(Misura(posizione, E(50, 38, 25, 13, 7), k), attese[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(Misura(posizione, E(15, 0, 27, 38, 50), 2), 0);
    EXPECT_EQ(Misura(posizione, E(15, 3, 27, 38, 50), 1), 0);
    EXPECT_EQ(Misura(posizione, E(15, 3, 27, 38, 50), 2), 3);
}

// The distribution column: a value a kind cannot take stays empty.
TEST(CondizioniCifre, DistribuzioniDeiPannelli) {
    // A different number goes into each table, so the text shows which one was read. Kind 2 of the
    // remainders divides by 3 and has no value 3; five numbers cannot have nine different units,
    // while tens plus units can reach 9.
    StatisticheSistema s;
    s.DistribuzioneResto3 = {4, 5, 6};
    s.DistribuzioneCifre[10][7] = 9;
    s.DistribuzioneValori[static_cast<size_t>(RigaDistribuzioneValori(62))][2] = 11;
    s.DistribuzioneDecineUnitaDiff[9] = 12;
    s.DistribuzionePosizioneCifra[9][0] = 13;
    EXPECT_EQ(TestoDistribuzione(StatisticaResti(), s, 2, 2), "6");
    EXPECT_EQ(TestoDistribuzione(StatisticaResti(), s, 2, 3), "");
    EXPECT_EQ(TestoDistribuzione(StatisticaNumeroCifre(), s, 1, 7), "9");
    EXPECT_EQ(TestoDistribuzione(StatisticaDecineUnitaDiff(), s, 2, 2), "11");
    EXPECT_EQ(TestoDistribuzione(StatisticaDecineUnitaDiff(), s, 2, 9), "");
    EXPECT_EQ(TestoDistribuzione(StatisticaDecineUnitaDiff(), s, 3, 9), "12");
    EXPECT_EQ(TestoDistribuzione(StatisticaPosizioneCifra(), s, 10, 0), "13");
}

// The remainders' level cycles 0..10 by the raise, stops at 0 going down.
TEST(CondizioniCifre, LivelloECelleDeiResti) {
    // Each triple is level, action, result. Action 1 raises and wraps from 10, or from anything
    // above it, to 0; 2 lowers; 3 clears; 0 leaves the level alone.
    const std::vector<std::array<int, 3>> casi{{0, 1, 1}, {9, 1, 10}, {10, 1, 0}, {14, 1, 0}, {0, 2, 0},
                                               {5, 2, 4}, {7, 3, 0}, {3, 0, 3}};
    for (const auto& [livello, azione, atteso] : casi) EXPECT_EQ(LivelloResto(livello, azione), atteso);
    EXPECT_EQ(AzioneTastoResto(AzioneConteggio::Commuta), ValoreRecupero);
    EXPECT_EQ(AzioneTastoResto(AzioneConteggio::Ammetti), ValorePresenza);
    // With true a click switches between admitted and excluded, and a recovery becomes admitted.
    // With false an admitted cell becomes a recovery and a recovery becomes excluded.
    EXPECT_EQ(AzioneClicResto(ValoreRecupero, true), ValorePresenza);
    EXPECT_EQ(AzioneClicResto(ValorePresenza, true), ValoreEscluso);
    EXPECT_EQ(AzioneClicResto(ValorePresenza, false), ValoreRecupero);
    EXPECT_EQ(AzioneClicResto(ValoreRecupero, false), ValoreEscluso);
}

// The kinds over their own tables: the remainders' one level, the 16-bit
// levels of the digit positions, the recoveries without a level.
TEST(CondizioniCifre, GeneriSulleTabelle) {
    TabelleCondizioni t;
    EXPECT_EQ(NumValoriCondizione(45), 6);
    EXPECT_EQ(NumValoriCondizione(97), 10);
    EXPECT_EQ(NumValoriCondizione(140), 7);
    // Seven values run from 0 to 6, so 7 has no cell and the caller gets a null pointer.
    EXPECT_EQ(StatoCella(t, 140, 7), nullptr);
    *StatoCella(t, 103, 3) = ValoreRecupero;  // divisor 5
    const GenereCondizione resto = GenereCelle(103);
    // A recovery cell alone is enough to count as an admitted value.
    EXPECT_TRUE(resto.HaValoreAmmesso(t));
    EXPECT_EQ(resto.RecuperiSenzaLivello(t), std::vector<int>{3});
    // The value 7 has no bearing on where the level goes: a remainder condition has one level for
    // all its values, at index 3 for id 103. Once it is set, the recovery on value 3 is no longer
    // reported.
    ImpostaLivelloCella(t, 103, 7, 4);
    EXPECT_EQ(t.LivelliCondizioni[3], 4);
    EXPECT_TRUE(resto.RecuperiSenzaLivello(t).empty());

    ImpostaLivelloCella(t, 91, 5, 33);
    EXPECT_EQ(t.LivelliPosizioneCifra[3][5], 33);
    const GenereCondizione posizione = GenereCelle(91);
    // A level without a state admits nothing, and the cleanup resets it.
    EXPECT_FALSE(posizione.HaValoreAmmesso(t));
    posizione.AzzeraLivelliInutili(t);
    EXPECT_EQ(t.LivelliPosizioneCifra[3][5], 0);
    *StatoCella(t, 79, 10) = ValoreRecupero;
    EXPECT_EQ(GenereCelle(79).RecuperiSenzaLivello(t), std::vector<int>{10});
}

// The per-year table of eleven values.
TEST(CondizioniCifre, TabellaAnnualeUndiciValori) {
    const std::vector<int32_t> misure{10, 2, 10, 0};
    // The last argument is the number of values. Value v sits in column v + 1, after the year, so
    // 10 is in column 11; it comes out once in each year, hence the mean 1,00.
    const auto t = TabellaAnnuale(misure, std::vector<std::string>{"2004", "2004", "2005", "2005"}, 5, false, 11);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0][11], "1");
    EXPECT_EQ(t[0][3], "1");
    EXPECT_EQ(t[1][1], "1");
    EXPECT_EQ(t[2][11], "1,00");
}
