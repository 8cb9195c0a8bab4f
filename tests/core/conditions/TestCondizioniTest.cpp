// The condition families through the engine's evaluator, on the examples of
// their rules.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/conditions/TestCondizioni.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "support/CartellaProva.h"

namespace {

// Checks each family of conditions by filling the program's tables by hand and asking whether
// given columns pass. A test edits the tables through t() and a(), then calls Accetta for the
// verdict or Conta for the recoveries and panel points. Both build a new context from the tables
// on every call, so a change made between two calls takes effect at the next one, and settings
// left from an earlier step stay in force until they are undone.
class Famiglie : public ::testing::Test {
protected:
    Famiglie() : p(std::make_unique<Programma>(cartella.Percorso(), 10)) {
        t().AzzeraPerNuovoSistema();
        for (int x = 1; x <= 50; ++x) p->Sistema.StatoNumeri[x] = NumeroInGioco;
    }
    TabelleCondizioni& t() { return p->Condizioni; }
    TabelleArchivio& a() { return p->Archivio; }

    // The evaluator gets a bare pointer without a length, so the list must hold all five numbers;
    // the tests give them in ascending order. The context is kept in the fixture and replaced on
    // each call.
    bool Accetta(std::initializer_list<int> numeri) {
        contesto = std::make_unique<ContestoProve>();
        PreparaContesto(*p, *contesto);
        std::vector<uint8_t> c(numeri.begin(), numeri.end());
        return ValutatoreCondizioni(*contesto).Accetta(c.data());
    }
    // Recoveries the column collects at each level, and the points of panel 1.
    struct Conteggi {
        // Indexed by level; cell 0 collects the recoveries that have no valid level.
        std::array<int32_t, NumLivelli + 1> Recuperi{};
        int32_t Punti = 0;
        bool Passa = false;
    };
    // Runs the steps on a column directly instead of asking for the verdict, so the recoveries and
    // points can be read even when the test does not look at Passa.
    Conteggi Conta(std::initializer_list<int> numeri) {
        contesto = std::make_unique<ContestoProve>();
        PreparaContesto(*p, *contesto);
        std::vector<uint8_t> c(numeri.begin(), numeri.end());
        ProvaColonna prova(*contesto);
        prova.Colonna.Imposta(c.data());
        Conteggi r;
        r.Passa = EseguiPassi(prova);
        r.Recuperi = prova.RecuperiColonna;
        r.Punti = prova.PuntiQuadriColonna[1];
        return r;
    }
    // Works on rows of different lengths; valore must be an index inside the row, as it is not
    // checked.
    void AmmettiSolo(auto& riga, int valore) {
        riga.fill(ValoreEscluso);
        riga[valore] = ValorePresenza;
    }

    // Must be declared before p: members are built in this order, and p takes its path from the
    // folder. Destruction runs backwards, so the program goes before its folder.
    CartellaProva cartella;
    std::unique_ptr<Programma> p;
    std::unique_ptr<ContestoProve> contesto;
};

TEST(ColonneFiltro, PuntiEConsecutivi) {
    // Number x is bit x, with bit 0 unused; 64 bits are enough for 1 to 50.
    auto maschera = [](const std::vector<int>& n) {
        uint64_t m = 0;
        for (int x : n) m |= uint64_t{1} << x;
        return m;
    };
    // Vectors, not initializer lists: a list's array would die with the
    // temporary that built the case.
    struct Caso {
        std::vector<int> filtro, colonna;
        int punti, consecutivi;
    };
    // Consecutive hits follow the order of the filter's own numbers, not adjacent integers. With
    // filter 1 5 9 13 and hits on 1, 5 and 13 there are 3 points, but the miss on 9 ends the run
    // at 2.
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 5, 5},
        {{10, 20, 30}, {10, 11, 20, 31, 40}, 2, 2},
        {{10, 15, 20}, {10, 20, 30, 40, 50}, 2, 1},
        {{3, 10, 20, 30, 40}, {3, 5, 10, 20, 41}, 3, 3},
        {{40, 45}, {1, 2, 3, 4, 45}, 1, 1},
        {{1, 5, 9, 13}, {1, 5, 13, 20, 30}, 3, 2},
        {{7}, {1, 2, 3, 4, 5}, 0, 0},
    };
    for (const auto& k : casi) {
        const PuntiFiltro m = MisuraColonnaFiltro(maschera(k.filtro), maschera(k.colonna));
        EXPECT_EQ(m.Punti, k.punti);
        EXPECT_EQ(m.Consecutivi, k.consecutivi);
    }
}

TEST_F(Famiglie, ColonneFiltroELimitiDeiPuntiUguali) {
    t().CondAttiva[CondColonneFiltro] = 1;
    t().DimensionaColonneFiltro(6);
    t().NumColonneFiltro = 5;
    // Filter columns {1,2}, {2,3}, {3,4}, {4,5}, {1,2}.
    for (int col = 1; col <= 5; ++col) {
        // The fifth filter column repeats 1 and 2, so a column holding both scores 2 points twice.
        const int da = col == 5 ? 1 : col;
        t().NumeriColonneFiltro[col][da] = 1;
        t().NumeriColonneFiltro[col][da + 1] = 1;
    }
    // The index is the score: between three and four filter columns must reach exactly 2 points.
    // For 1 2 3 4 40 these are 1-2 twice, 2-3 and 3-4, while 4-5 scores only 1.
    t().PuntiUgualiMin[2] = 3;
    t().PuntiUgualiMax[2] = 4;
    EXPECT_TRUE(Accetta({2, 3, 4, 5, 40}));    // three filter columns score 2 points
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 40}));    // four
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));    // five
    EXPECT_FALSE(Accetta({1, 2, 30, 40, 50}));  // two
    // An empty filter column ends the ones in use: only 1 and 2 are counted.
    t().NumeriColonneFiltro[3].fill(0);
    t().PuntiUgualiMin[2] = 2;
    t().PuntiUgualiMax[2] = 2;
    // Columns 1-2 and 2-3 score 2 points, which makes the two required. If the scan went on past
    // the empty one, 4-5 and the second 1-2 would make four.
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));
    EXPECT_FALSE(Accetta({2, 3, 4, 5, 6}));

    // A points cell: recovery at its level, excluded rejects whatever the links.
    t().PuntiUgualiMin.fill(0);
    t().PuntiUgualiMax.fill(UgualiSenzaLimite);
    // States of filter column 1 by points: 0 points is excluded, 2 points is a recovery and the
    // rest are admitted.
    t().PuntiColonneFiltro[1] = {0, 1, 2, 1, 1, 1};
    t().LivelliColonneFiltro[0][1][2] = 5;
    const auto r = Conta({1, 2, 30, 40, 50});
    EXPECT_TRUE(r.Passa);
    EXPECT_EQ(r.Recuperi[5], 1);
    t().LinkInUso[1] = 1;
    t().CondizioniLink[1][0] = 1;
    t().LinkDellaCondizione[0] = 1;
    EXPECT_FALSE(Accetta({10, 20, 30, 40, 50}));  // 0 points: excluded
}

TEST_F(Famiglie, SchemiPariDispariConIlValoreNeiQuadriPunti) {
    t().CondAttiva[53] = 1;
    t().SchemiPariDispari[3] = {0, 1, 0, 2, 2, 2};  // even, odd, then not set
    t().StatiValori[53] = {0, 0, 1, 0, 0, 0};
    // Patterns 1 and 2 admit every value, so only pattern 3, id 53, can reject.
    t().StatiValori[51] = t().StatiValori[52] = {1, 1, 1, 1, 1, 1};
    t().CondAttiva[51] = t().CondAttiva[52] = 1;
    EXPECT_TRUE(Accetta({2, 3, 4, 5, 6}));   // m = 2
    EXPECT_FALSE(Accetta({1, 2, 4, 5, 6}));  // m = 0
    t().StatiValori[53][0] = ValoreRecupero;
    // A panel needs three entries that agree: the panel in use, the condition listed in it, and
    // the condition marked as belonging to a panel. Links are set up in the same way, except that
    // the condition's entry names its link.
    t().QuadroPuntiInUso[1] = 1;
    t().CondizioniQuadroPunti[1][53] = 53;
    t().CondizioneInQuadroPunti[53] = 1;
    EXPECT_EQ(Conta({2, 3, 4, 5, 6}).Punti, 2);
    EXPECT_EQ(Conta({1, 2, 4, 5, 6}).Punti, 0);
}

TEST_F(Famiglie, SommaTotaleNeiQuadriPunti) {
    t().CondAttiva[CondSommaTotale] = 1;
    t().StatiSomma[1].fill(ValorePresenza);
    t().QuadroPuntiInUso[1] = 1;
    t().CondizioniQuadroPunti[1][CondSommaTotale] = 1;
    t().CondizioneInQuadroPunti[CondSommaTotale] = 1;
    // Row 0 holds the lower limit and row 1 the upper one. The whole sum goes in as points, so 145
    // fits 100 to 150 and 160 does not.
    t().PuntiIndovinatiQuadro[0][1] = 100;
    t().PuntiIndovinatiQuadro[1][1] = 150;
    EXPECT_EQ(Conta({10, 20, 30, 40, 45}).Punti, 145);
    EXPECT_TRUE(Accetta({10, 20, 30, 40, 45}));
    EXPECT_FALSE(Accetta({20, 25, 30, 40, 45}));
}

TEST_F(Famiglie, SommaRitardiOltreLaTabella) {
    t().CondAttiva[CondSommaRitardi] = 1;
    t().StatiSomma[4].fill(ValorePresenza);
    t().StatiSomma[4][250] = ValoreEscluso;
    // These add up to 250, still inside the table; raising the first to 70 makes 260.
    const std::array<int, 5> ritardi = {60, 55, 50, 45, 40};
    for (int i = 0; i < 5; ++i) a().RitardiNumeri[i + 1] = ritardi[i];
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));  // the value-250 cell decides
    t().StatiSomma[4][250] = ValorePresenza;
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));
    // A sum beyond the last cell (253) has no admitted cell: the column fails,
    // or costs a link error when the condition is in a link.
    a().RitardiNumeri[1] = 70;
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));
    t().LinkInUso[1] = 1;
    t().CondizioniLink[1][CondSommaRitardi] = CondSommaRitardi;
    t().LinkDellaCondizione[CondSommaRitardi] = 1;
    // One error is allowed in link 1, and the limit across links leaves room for it, so the
    // failure no longer rejects the column.
    t().ErroriAmmessiLink[1][1] = 1;
    t().ErroriTraLinkA = 5;
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));
}

TEST_F(Famiglie, LivelloUnicoDiUnaCondizione) {
    t().CondAttiva[CondDistanzaEstrema] = 1;
    t().StatiDistanza[1].fill(ValorePresenza);
    // Distance 4 is 5 - 1, a recovery; the column ending in 6 measures 5, which is simply
    // admitted.
    t().StatiDistanza[1][4] = ValoreRecupero;
    t().LivelliCondizioni[15] = 3;
    EXPECT_EQ(Conta({1, 2, 3, 4, 5}).Recuperi[3], 1);
    EXPECT_EQ(Conta({1, 2, 3, 4, 6}).Recuperi[3], 0);
    // A level beyond 40 (a damaged file) is no level.
    t().LivelliCondizioni[15] = 99;
    // The recovery is still counted, in cell 0, rather than lost or stored at index 99.
    EXPECT_EQ(Conta({1, 2, 3, 4, 5}).Recuperi[0], 1);
}

TEST_F(Famiglie, CifreEDistanzeTraNumeri) {
    t().CondAttiva[137] = t().CondAttiva[138] = 1;  // digits 6 and 7
    // Digit 6 must appear exactly once and digit 7 not at all, so 1 2 3 6 7 fails on the 7 and 1 2
    // 3 4 5 on the missing 6.
    AmmettiSolo(t().StatiPresenzaCifra[6], 1);
    AmmettiSolo(t().StatiPresenzaCifra[7], 0);
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 6}));
    EXPECT_FALSE(Accetta({1, 2, 3, 6, 7}));
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));
    t().CondAttiva[137] = t().CondAttiva[138] = 0;

    t().CondAttiva[CondNumeroDiCifre] = 1;
    t().StatiNumeroCifre.fill(ValorePresenza);
    // Distinct digits are counted: 1 2 11 12 21 uses only 1 and 2.
    t().StatiNumeroCifre[2] = ValoreRecupero;
    t().LivelliNumeroCifre[2] = 3;
    EXPECT_EQ(Conta({1, 2, 11, 12, 21}).Recuperi[3], 1);
    t().CondAttiva[CondNumeroDiCifre] = 0;

    t().CondAttiva[CondDistTraNumeri15] = 1;
    // Row 4 is the distance from the first number to the fifth: 50 - 1 = 49 passes, 50 - 2 = 48
    // does not.
    AmmettiSolo(t().StatiDistanzaTraNumeri[4], 49);
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 50}));
    EXPECT_FALSE(Accetta({2, 3, 4, 5, 50}));
}

TEST_F(Famiglie, RestiEPosizioniDelleCifre) {
    t().CondAttiva[CondRestoDiviso3] = 1;
    AmmettiSolo(t().StatiResti[1], 0);
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));   // 15
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 6}));  // 16
    t().CondAttiva[CondRestoDiviso3] = 0;

    // Id 88, tens digit of the first number, excluded: rejects even in a panel;
    // in link 3 of four links in use it costs an error instead.
    t().CondAttiva[88] = 1;
    t().StatiPosizioneCifra[0].fill(ValorePresenza);
    t().StatiPosizioneCifra[0][0] = ValoreEscluso;
    t().QuadroPuntiInUso[1] = 1;
    t().CondizioniQuadroPunti[1][88] = 88;
    t().CondizioneInQuadroPunti[88] = 1;
    t().PuntiIndovinatiQuadro[1][1] = 100;
    EXPECT_FALSE(Accetta({1, 12, 23, 34, 45}));
    EXPECT_TRUE(Accetta({10, 12, 23, 34, 45}));
    // The panel receives the measured digit, here the 1 of 10, not a fixed point for passing.
    EXPECT_EQ(Conta({10, 12, 23, 34, 45}).Punti, 1);
    // Links 1, 2 and 4 hold no condition and do not reject the column by being empty.
    for (int l = 1; l <= 4; ++l) t().LinkInUso[l] = 1;
    t().CondizioniLink[3][88] = 88;
    t().LinkDellaCondizione[88] = 3;
    t().ErroriAmmessiLink[1][3] = 1;
    t().ErroriTraLinkA = 5;
    EXPECT_TRUE(Accetta({1, 12, 23, 34, 45}));

    // Id 79: values 5..10 only; a table admitting only 0..4 rejects everything.
    t().CondAttiva[88] = 0;
    t().CondAttiva[CondSommaUnitaDecineDiff] = 1;
    t().StatiDecineUnitaDiff = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(Accetta({1, 12, 23, 34, 45}));
    // Tens 0 to 4 and units 1 to 5 give five distinct digits each, so this column measures 10.
    t().StatiDecineUnitaDiff[10] = 1;
    EXPECT_TRUE(Accetta({1, 12, 23, 34, 45}));
}

TEST_F(Famiglie, ConteggiSenzaMisuraEConfronto) {
    for (int id = 42; id <= 44; ++id) {
        t().CondAttiva[id] = 1;
        // Cell 0 is a recovery with level 1 and the others are excluded, yet the column passes
        // without a recovery: these ids are active but never look at their cells.
        t().StatiValori[id] = {2, 0, 0, 0, 0, 0};
        t().LivelliValori[id][0] = 1;
    }
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));
    EXPECT_EQ(Conta({1, 2, 3, 4, 5}).Recuperi[1], 0);

    // An empty compare window: id 46 measures 0 for every column.
    t().CondAttiva[CondConfrontoColVincenti] = 1;
    t().StatiValori[46] = {0, 1, 1, 1, 1, 1};
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));
    t().NumeriColonneConfronto[2] = 2;
    t().NumeriColonneConfronto[4] = 4;
    t().CondAttiva[CondConfrontoColVincentiPiuMeno1] = 1;
    // Against 2 and 4, the numbers one away are 1, 3 and 5, and exact matches do not count here.
    // With 6 in place of 5 only two remain.
    AmmettiSolo(t().StatiValori[47], 3);
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 6}));
}

TEST_F(Famiglie, RitardiVariPerRighe) {
    t().CondAttiva[CondRitardiVariNumeri] = 1;
    for (int n = 1; n <= 50; ++n) a().UsciteNumeri[n] = 30;
    a().UsciteNumeri[5] = 31;
    // Limits are stored times 10000. Cells 1 and 2 are an accepted range, 7 and 8 a recovery
    // range; the reference points into the live table, so later edits through it count.
    auto& usciti = t().IntervalliRitardiVari[0];
    usciti[1] = 100 * 10000;
    usciti[2] = 150 * 10000;
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 6}));   // 150
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));  // 151
    // Only a recovery range: the values inside it pass with one recovery.
    usciti[1] = usciti[2] = 0;
    usciti[7] = 151 * 10000;
    usciti[8] = 160 * 10000;
    t().LivelliRitardiVari[0] = 2;
    EXPECT_EQ(Conta({1, 2, 3, 4, 5}).Recuperi[2], 1);
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 6}));
    // A range of 0..0 takes no part.
    usciti[7] = usciti[8] = 0;
    t().IntervalliRitardiVari[2][1] = t().IntervalliRitardiVari[2][2] = 0;
    t().IntervalliRitardiVari[1][4] = 1;  // keeps the condition in the run
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 6}));
}

TEST_F(Famiglie, RitardoSommaAmbataOltre210NonProva) {
    t().CondAttiva[CondRitardoSommaAmbata] = 1;
    AmmettiSolo(t().StatiRitardoAmbata, 0);
    const std::array<int, 5> ritardi = {40, 45, 50, 60, 16};
    for (int i = 0; i < 5; ++i) a().RitardiAmbata[i + 1] = ritardi[i];
    // Unlike the sum of delays, which fails beyond its table, a sum above 210 skips the test and
    // passes even though only cell 0 is admitted.
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));  // 211: untested
    a().RitardiAmbata[5] = 15;
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));  // 210: its cell decides
    t().StatiRitardoAmbata[210] = ValoreRecupero;
    t().QuadroPuntiInUso[1] = 1;
    t().CondizioniQuadroPunti[1][141] = 141;
    t().CondizioneInQuadroPunti[141] = 1;
    EXPECT_EQ(Conta({1, 2, 3, 4, 5}).Punti, 210);
}

TEST_F(Famiglie, RitardoAmbiTotalePoiCoppie) {
    t().CondAttiva[CondRitardoAmbi] = 1;
    a().RitardiAmbi.fill(1);
    // Rows go by position in the column, not by number: row 1 is the first and second number, here
    // 5 and 17, whose delay is at 517. Row 0 is the total of all pairs.
    auto& coppia12 = t().IntervalliRitardoAmbo[1];
    coppia12[1] = 1;
    coppia12[2] = 10;
    a().RitardiAmbi[517] = 10;
    EXPECT_TRUE(Accetta({5, 17, 20, 30, 40}));
    EXPECT_TRUE(Accetta({5, 17, 21, 31, 41}));  // the same pair 1-2
    a().RitardiAmbi[517] = 11;
    EXPECT_FALSE(Accetta({5, 17, 20, 30, 40}));
    // The total first: outside its range, rejected.
    a().RitardiAmbi[517] = 5;
    auto& totale = t().IntervalliRitardoAmbo[0];
    totale[5] = 100;
    totale[6] = 200;
    // Ten pairs, nine with delay 1 and one with 5, make 14: outside 100 to 200, but inside the
    // recovery range 10 to 20 set next.
    EXPECT_FALSE(Accetta({5, 17, 20, 30, 40}));  // total 14
    totale[7] = 10;
    totale[8] = 20;
    t().LivelliRitardoAmbo[0] = 4;
    EXPECT_EQ(Conta({5, 17, 20, 30, 40}).Recuperi[4], 1);
}

TEST_F(Famiglie, PicchettoPerRighe) {
    t().CondAttiva[CondSommaPicchetto] = 1;
    t().NumRighePicchetto = 1;
    // The choice of weight table for row 1 is at index 0, while its numbers, ranges and levels are
    // at index 1.
    t().PicchettoRiga[0] = 0;  // plain sum
    t().NumeriRighePicchetto[1].fill(1);
    auto& i = t().IntervalliPicchetto[1];
    // Limits are in hundredths, and a range's upper limit sits five cells after its lower one:
    // 1500 to 1500 admits only a sum of 15.00.
    i[0] = i[5] = 1500;
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 5}));
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 6}));
    // A set of {1, 2}: the column 1 2 30 40 50 sums 3.00.
    t().NumeriRighePicchetto[1].fill(0);
    t().NumeriRighePicchetto[1][1] = t().NumeriRighePicchetto[1][2] = 1;
    i[0] = i[5] = 300;
    EXPECT_TRUE(Accetta({1, 2, 30, 40, 50}));
    // A weight table: only the numbers of the set weigh.
    t().PicchettoRiga[0] = 4;
    t().ValoriPicchetti[4][1] = 250;
    t().ValoriPicchetti[4][2] = 50;
    t().ValoriPicchetti[4][30] = 9999;
    // 2.50 + 0.50 = 3.00 still meets the range; the 99.99 of number 30 is left out because 30 is
    // not in the set.
    EXPECT_TRUE(Accetta({1, 2, 30, 40, 50}));
    // Only a recovery range: one recovery at that range's level.
    i[0] = i[5] = 0;
    i[12] = 200;
    i[17] = 400;
    t().LivelliPicchetto[1][3] = 6;
    EXPECT_EQ(Conta({1, 2, 30, 40, 50}).Recuperi[6], 1);
    EXPECT_FALSE(Accetta({1, 3, 30, 40, 50}));
    // No range at all rejects every column.
    i.fill(0);
    // Here a row without ranges rejects, whereas in the various delays a row left at 0 takes no
    // part.
    EXPECT_FALSE(Accetta({1, 2, 30, 40, 50}));
}

TEST_F(Famiglie, StatiDanneggiatiContanoComeEsclusi) {
    t().CondAttiva[CondSommaTotale] = 1;
    // 7 is none of the known states and acts as excluded, so the sum 15 fails and only 16, set
    // explicitly, passes.
    t().StatiSomma[1].fill(7);
    t().StatiSomma[1][16] = ValorePresenza;
    EXPECT_FALSE(Accetta({1, 2, 3, 4, 5}));
    EXPECT_TRUE(Accetta({1, 2, 3, 4, 6}));
}

}  // namespace
