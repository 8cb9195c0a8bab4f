/*
 * Checks the condition tables in three respects: ids and display names, what a reset for a new
 * system clears or keeps, and which recovery levels count. The level tests follow one path: they
 * write conditions and levels into a table, let ContaLivelliInUso summarise which levels are in
 * use, then give that summary with the recoveries of a column to SuperaLivelli, which accepts or
 * rejects the column. The summary reflects the tables at the moment it is taken, so it has to be
 * taken again after a condition or a level assignment changes. Most tests start from Nuove, which
 * returns tables already reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/misure/TabelleCondizioni.h"

namespace {

std::unique_ptr<TabelleCondizioni> Nuove() {
    auto t = std::make_unique<TabelleCondizioni>();
    t->AzzeraPerNuovoSistema();
    return t;
}

}  // namespace

TEST(TabelleCondizioni, IdENomi) {
    int conta = 0;
    for (int id = 0; id <= 200; ++id) conta += EIdCondizione(id) ? 1 : 0;
    EXPECT_EQ(conta, 130);
    // Ids inside the numbered range that belong to no condition; for these the name must be empty,
    // not a placeholder.
    for (int buco : {65, 77, 80, 87, 108, 109, 124, 144, 155}) {
        EXPECT_FALSE(EIdCondizione(buco)) << buco;
        EXPECT_TRUE(NomeCondizione(buco).empty()) << buco;
    }
    // The leading, doubled and trailing blanks are part of the expected names, so trimming them
    // here would break the comparison.
    const std::pair<int, const char*> attesi[] = {
        {0, "Colonne Filtro"},       {8, "Consecutivi 2  P.n "},   {23, " 1 ) Sequele Pari Dispari"},
        {32, " 10) Sequele Pari Dispari"}, {42, "Somma    3"},      {61, " 11) Pari Dispari"},
        {62, "unità Differenti"},    {79, "Somma Unità+Decine Diff."}, {88, "1° Numero Decina"},
        {99, "6° Numero Unita"},     {107, "Resto Diviso 9"},      {119, " 1° Casella"},
        {140, "Presenza Cifra N° 9"}, {143, "Somma+Somma Picchetto"}, {154, "Dist. Tra Numeri 4 5"},
        {CondQuadriAndOr, "Quadri And/Or"}};
    for (const auto& [id, nome] : attesi) EXPECT_EQ(NomeCondizione(id), nome) << id;

    // The link and point-panel windows spell a few names their own way.
    EXPECT_TRUE(NomeCondizioneLink(0).empty());
    EXPECT_TRUE(NomeCondizioneLink(78).empty());
    EXPECT_TRUE(NomeCondizioneLink(142).empty());
    EXPECT_EQ(NomeCondizioneLink(62), "Unità Differenti");
    EXPECT_EQ(NomeCondizioneLink(141), "Somma Ambata");
    EXPECT_EQ(NomeCondizioneLink(8), "Consecutivi 2  P.n ");
    // The point-panel form drops the padding that the other two keep: id 8 loses its trailing
    // blank, id 42 its run of blanks and id 119 its leading one.
    EXPECT_EQ(NomeCondizionePunti(8), "Consecutivi 2  P.n");
    EXPECT_EQ(NomeCondizionePunti(42), "Somma 3");
    EXPECT_EQ(NomeCondizionePunti(119), "1° Casella");
    EXPECT_EQ(NomeCondizionePunti(141), "Somma Ambata");
}

TEST(TabelleCondizioni, NuovoSistemaSvuotaTuttoTranneCioCheSiTiene) {
    // Built without Nuove because the reset is the thing under test: the fields are first given
    // values other than their cleared ones, then AzzeraPerNuovoSistema runs once.
    auto t = std::make_unique<TabelleCondizioni>();
    t->CondAttiva[111] = 1;
    t->StatiValori[5][2] = 2;
    t->LivelliValori[5][2] = 7;
    t->StatiSomma[1][100] = 1;
    t->IntervalliRitardiVari[3][8] = 125000;
    t->NumRighePicchetto = 3;
    t->NumColonneFiltro = 4;
    t->DimensionaColonneFiltro(5);
    t->LivelliColonneFiltro[1][4][3] = 2;
    t->NumColonneQuadri[2] = 1;
    t->NumeriQuadro[2].resize(2);
    t->PresenzeQuadri[2][1][3] = 1;
    t->CondizioniLink[3][111] = 111;
    t->LivelliMescolati[4][1] = 1;
    // Kept by a new system.
    t->LivelliCondizioni[11] = 9;
    t->PuntiTraMin[4] = 2;
    t->PuntiTraMax[4] = 3;
    t->ErroriTraLinkA = 5;
    t->QuadriPuntiSbagliatiDa = 1;
    t->NumeriColonneConfronto[7] = 7;
    t->NumColonneConfronto = 2;

    t->AzzeraPerNuovoSistema();

    EXPECT_EQ(t->CondAttiva[111], 0);
    EXPECT_EQ(t->StatiValori[5][2], 0);
    EXPECT_EQ(t->LivelliValori[5][2], 0);
    EXPECT_EQ(t->StatiSomma[1][100], 0);
    EXPECT_EQ(t->IntervalliRitardiVari[3][8], 0);
    EXPECT_EQ(t->NumRighePicchetto, 0);
    EXPECT_EQ(t->NumColonneFiltro, 0);
    // The reset leaves two entries in each of these containers rather than emptying them, although
    // the count of filter columns goes back to zero.
    EXPECT_EQ(t->NumeriColonneFiltro.size(), 2u);
    EXPECT_EQ(t->PuntiColonneFiltro.size(), 2u);
    EXPECT_EQ(t->LivelliColonneFiltro[1][4][3], 0);
    EXPECT_EQ(t->NumColonneQuadri[2], 0);
    EXPECT_TRUE(t->NumeriQuadro[2].empty());
    EXPECT_EQ(t->PresenzeQuadri[2][1][3], 0);
    EXPECT_EQ(t->CondizioniLink[3][111], 0);
    EXPECT_EQ(t->LivelliMescolati[4][1], 0);
    for (int k = 0; k <= 5; ++k) {
        // The cleared maximum is the no-limit constant, unlike the counters and levels above,
        // which go back to zero.
        EXPECT_EQ(t->PuntiUgualiMax[k], UgualiSenzaLimite);
        EXPECT_EQ(t->ConsecutiviUgualiMax[k], UgualiSenzaLimite);
    }
    for (int tipo = 1; tipo <= 11; ++tipo) {
        EXPECT_EQ(t->SchemiSequele[tipo][0], 0);
        for (int p = 1; p <= 5; ++p) {
            // Zero is not the cleared value of the five pattern positions: they go back to 3 here
            // and to 2 in the even-odd patterns, while slot 0 of a sequele row does go back to 0.
            EXPECT_EQ(t->SchemiSequele[tipo][p], 3);
            EXPECT_EQ(t->SchemiPariDispari[tipo][p], 2);
        }
    }
    EXPECT_EQ(t->LivelliCondizioni[11], 9);
    EXPECT_EQ(t->PuntiTraMin[4], 2);
    EXPECT_EQ(t->PuntiTraMax[4], 3);
    EXPECT_EQ(t->ErroriTraLinkA, 5);
    EXPECT_EQ(t->QuadriPuntiSbagliatiDa, 1);
    EXPECT_EQ(t->NumeriColonneConfronto[7], 7);
    EXPECT_EQ(t->NumColonneConfronto, 2);
}

TEST(TabelleCondizioni, LivelliInUsoSoloDalleCondizioniInVigore) {
    auto t = Nuove();
    // Level 3 only on a condition out of force: not in use, whatever its Min.
    t->LivelliValori[CondPonte][2] = 3;
    t->LivelliMin[3] = 1;
    t->LivelliMax[3] = 1;
    EXPECT_FALSE(ContaLivelliInUso(*t).InUso(3));
    // Indexed by level, 1 to 40, with slot 0 left over.
    std::array<int32_t, 41> recuperi{};
    // Level 3 asks for at least one recovery and has none, yet the column passes, because bounds
    // are applied only to levels in use.
    EXPECT_TRUE(SuperaLivelli(*t, ContaLivelliInUso(*t), recuperi));

    // A value other than 1 does not put a condition in force.
    t->CondAttiva[CondPonte] = 2;
    EXPECT_FALSE(ContaLivelliInUso(*t).InUso(3));
    t->CondAttiva[CondPonte] = 1;
    // Taken again after the change to CondAttiva; a summary from before it would still leave level
    // 3 out.
    auto uso = ContaLivelliInUso(*t);
    EXPECT_TRUE(uso.InUso(3));
    EXPECT_EQ(uso.LivelloMassimo, 3);
    // Min 1 rejects a column that collected no recovery at that level.
    EXPECT_FALSE(SuperaLivelli(*t, uso, recuperi));
    recuperi[3] = 1;
    EXPECT_TRUE(SuperaLivelli(*t, uso, recuperi));
    // Two recoveries exceed the maximum of 1, so the upper bound rejects as well as the lower one.
    recuperi[3] = 2;
    EXPECT_FALSE(SuperaLivelli(*t, uso, recuperi));
}

// Each row puts one condition in force, writes a level into the table that condition uses and
// states the highest level that must result.
TEST(TabelleCondizioni, OgniTabellaDiLivelliMetteInUso) {
    struct Caso {
        const char* nome;
        void (*prepara)(TabelleCondizioni&);
        // Expected LivelloMassimo, where 0 means that no level is in use.
        int livello;
    };
    // Several rows are near twins that differ in one guard. Level 12 on picchetto row 2 counts
    // with two rows declared but not with one; level 10 on a ritardi vari row counts only once its
    // interval is set; level 41 is ignored because the scale ends at 40.
    const Caso casi[] = {
        {"colonne filtro", [](TabelleCondizioni& t) { t.CondAttiva[0] = 1; t.NumColonneFiltro = 2; t.LivelliColonneFiltro[1][2][5] = 4; }, 4},
        {"colonna filtro oltre il conteggio", [](TabelleCondizioni& t) { t.CondAttiva[0] = 1; t.NumColonneFiltro = 1; t.LivelliColonneFiltro[0][2][0] = 4; }, 0},
        {"decine unita diff", [](TabelleCondizioni& t) { t.CondAttiva[79] = 1; t.LivelliDecineUnitaDiff[10] = 5; }, 5},
        {"posizione cifra", [](TabelleCondizioni& t) { t.CondAttiva[97] = 1; t.LivelliPosizioneCifra[9][9] = 6; }, 6},
        {"resti", [](TabelleCondizioni& t) { t.CondAttiva[107] = 1; t.LivelliCondizioni[7] = 40; }, 40},
        {"numero cifre", [](TabelleCondizioni& t) { t.CondAttiva[110] = 1; t.LivelliNumeroCifre[10] = 8; }, 8},
        {"presenza cifra", [](TabelleCondizioni& t) { t.CondAttiva[140] = 1; t.LivelliPresenzaCifra[9][6] = 9; }, 9},
        {"ritardi vari", [](TabelleCondizioni& t) { t.CondAttiva[78] = 1; t.LivelliRitardiVari[5] = 10; t.IntervalliRitardiVari[5][8] = 100; }, 10},
        {"ritardi vari senza intervallo", [](TabelleCondizioni& t) { t.CondAttiva[78] = 1; t.LivelliRitardiVari[5] = 10; }, 0},
        {"ritardo ambo", [](TabelleCondizioni& t) { t.CondAttiva[142] = 1; t.LivelliRitardoAmbo[10] = 11; t.IntervalliRitardoAmbo[10][8] = 1; }, 11},
        {"picchetto", [](TabelleCondizioni& t) { t.CondAttiva[143] = 1; t.NumRighePicchetto = 2; t.LivelliPicchetto[2][5] = 12; }, 12},
        {"picchetto oltre le righe", [](TabelleCondizioni& t) { t.CondAttiva[143] = 1; t.NumRighePicchetto = 1; t.LivelliPicchetto[2][5] = 12; }, 0},
        {"livello fuori scala", [](TabelleCondizioni& t) { t.CondAttiva[5] = 1; t.LivelliValori[5][0] = 41; }, 0},
    };
    for (const Caso& caso : casi) {
        // New tables for every row keep the condition and level of one case from raising the
        // maximum of the next.
        auto t = Nuove();
        caso.prepara(*t);
        const LivelliInUso uso = ContaLivelliInUso(*t);
        EXPECT_EQ(uso.LivelloMassimo, caso.livello) << caso.nome;
    }
}

TEST(TabelleCondizioni, LivelliMescolati) {
    auto t = Nuove();
    // Mixed level 2 of members 5 and 6: their sum must lie in 1..2 even when
    // each level alone is free.
    t->LivelliMescolati[5][2] = 1;
    t->LivelliMescolati[6][2] = 1;
    t->LivelliMescolatiMin[2] = 1;
    t->LivelliMescolatiMax[2] = 2;
    // Mixed level 1 has no member but is tested because 2 has: its sum is 0.
    const LivelliInUso uso = ContaLivelliInUso(*t);
    EXPECT_EQ(uso.MescolatoMassimo, 2);
    std::array<int32_t, 41> r{};
    EXPECT_FALSE(SuperaLivelli(*t, uso, r));
    // The sum of levels 5 and 6 goes from 0, below the minimum, to 1, which passes; adding 2 at
    // level 6 makes 3, above the maximum of 2.
    r[5] = 1;
    EXPECT_TRUE(SuperaLivelli(*t, uso, r));
    r[6] = 2;
    EXPECT_FALSE(SuperaLivelli(*t, uso, r));
    // The earlier summary still serves, since only bounds change and SuperaLivelli reads those
    // from the tables. With level 6 back at 0, mixed level 2 sums to 1 and fits, so the rejection
    // comes from mixed level 1, whose sum of 0 is now under its minimum.
    t->LivelliMescolatiMin[1] = 1;
    t->LivelliMescolatiMax[1] = 1;
    r[6] = 0;
    EXPECT_FALSE(SuperaLivelli(*t, uso, r));
}
