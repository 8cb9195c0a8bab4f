#include <gtest/gtest.h>

#include "core/conditions/StatoCondizioni.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

using C = ColoreStato;

struct Tabelle {
    TabelleCondizioni t;
    Tabelle() { t.AzzeraPerNuovoSistema(); }
    StatoCondizioniMostrato s() const { return CalcolaStatoCondizioni(t); }
};

}  // namespace

TEST(StatoCondizioni, SistemaNuovoTuttoNeroESenzaSpunte) {
    Tabelle x;
    const auto s = x.s();
    int gestite = 0;
    for (int r = 0; r < RigheOverview; ++r)
        for (int c = 0; c < ColonneOverview; ++c)
            if (s.Celle[r][c]) {
                ++gestite;
                EXPECT_EQ(*s.Celle[r][c], C::Nero) << r << "," << c;
            }
    EXPECT_EQ(gestite, 37);
    for (int v = 1; v <= 44; ++v) {
        const bool gestita = (v >= 1 && v <= 8) || (v >= 10 && v <= 35) || v == 41 || v == 42;
        EXPECT_EQ(s.Spunte[v].has_value(), gestita) << v;
        if (gestita) {
            EXPECT_FALSE(*s.Spunte[v]) << v;
        }
    }
    // The empty cell and the four tool cells are left alone.
    for (auto [r, c] : {std::pair{8, 0}, {19, 0}, {20, 0}, {16, 1}, {17, 1}}) EXPECT_FALSE(s.Celle[r][c]);
}

TEST(StatoCondizioni, GruppoSommaGialloGrigio) {
    Tabelle x;
    x.t.StatiSomma[1][100] = ValorePresenza;  // 111 set up, not in force
    EXPECT_EQ(*x.s().Celle[8][1], C::Giallo);
    EXPECT_FALSE(*x.s().Spunte[28]);
    x.t.CondAttiva[CondSommaTotale] = 1;
    x.t.StatiSomma[2][50] = ValorePresenza;  // 112 set up, not in force
    EXPECT_EQ(*x.s().Celle[8][1], C::Giallo);
    EXPECT_TRUE(*x.s().Spunte[28]);
    x.t.StatiSomma[2][50] = ValoreEscluso;
    EXPECT_EQ(*x.s().Celle[8][1], C::Grigio);
}

TEST(StatoCondizioni, CasiDelleTabelle) {
    {  // only the mean distance in force
        Tabelle x;
        x.t.CondAttiva[CondDistanzaMedia] = 1;
        EXPECT_EQ(*x.s().Celle[10][0], C::Grigio);
        EXPECT_TRUE(*x.s().Spunte[11]);
        EXPECT_FALSE(*x.s().Spunte[12]);
    }
    {  // position digits beyond 5 and value 0 of the different tens are not looked at
        Tabelle x;
        x.t.StatiPosizioneCifra[1][7] = ValorePresenza;
        x.t.StatiValori[CondDecineDifferenti][0] = ValorePresenza;
        EXPECT_EQ(*x.s().Celle[2][1], C::Nero);
        EXPECT_EQ(*x.s().Celle[11][1], C::Nero);
    }
    {  // frames: one in force, one set up
        Tabelle x;
        x.t.QuadriAttivi[2] = 1;
        x.t.PresenzeQuadri[3][1][2] = 1;
        EXPECT_EQ(*x.s().Celle[4][1], C::Giallo);
        EXPECT_TRUE(*x.s().Spunte[24]);
    }
    {  // filter column 2 and weight-table row 2 do not count
        Tabelle x;
        x.t.DimensionaColonneFiltro(3);
        x.t.PuntiColonneFiltro[2][3] = 1;
        x.t.IntervalliPicchetto[2][5] = 10;
        EXPECT_EQ(*x.s().Celle[2][0], C::Nero);
        EXPECT_EQ(*x.s().Celle[14][1], C::Nero);
    }
}

TEST(StatoCondizioni, LinkEPuntiTraCondizioni) {
    Tabelle x;
    x.t.CondizioniLink[3][CondSommaTotale] = CondSommaTotale;
    EXPECT_EQ(*x.s().Celle[18][1], C::Rosso);
    EXPECT_TRUE(*x.s().Spunte[41]);
    x.t.CondAttiva[CondSommaTotale] = 1;
    EXPECT_EQ(*x.s().Celle[18][1], C::Grigio);
    x.t.CondizioniQuadroPunti[1][5] = 5;
    EXPECT_EQ(*x.s().Celle[19][1], C::Rosso);
    EXPECT_TRUE(*x.s().Spunte[42]);
}

TEST(StatoCondizioni, CellaLivelli) {
    {  // one value at a bounded level, another at an unbounded one
        Tabelle x;
        x.t.CondAttiva[CondSegniPari] = 1;
        x.t.LivelliValori[1][1] = 1;
        x.t.LivelliValori[1][2] = 2;
        x.t.LivelliMax[1] = 3;
        EXPECT_EQ(*x.s().Celle[20][1], C::Giallo);
    }
    {  // the number of digits is judged as a whole
        Tabelle x;
        x.t.CondAttiva[CondNumeroDiCifre] = 1;
        x.t.LivelliNumeroCifre[1] = 1;
        x.t.LivelliNumeroCifre[2] = 2;
        x.t.LivelliMax[1] = 3;
        EXPECT_EQ(*x.s().Celle[20][1], C::Grigio);
    }
    {  // only the lowest id of 100..200 counts
        Tabelle x;
        x.t.CondAttiva[CondRestoDiviso2] = x.t.CondAttiva[CondRestoDiviso3] = 1;
        x.t.LivelliCondizioni[0] = 1;
        x.t.LivelliCondizioni[1] = 2;
        x.t.LivelliMax[1] = 2;
        EXPECT_EQ(*x.s().Celle[20][1], C::Grigio);
    }
    {  // a bounded position digit does not paint grey
        Tabelle x;
        x.t.CondAttiva[CondNumero1Decina] = 1;
        x.t.LivelliPosizioneCifra[0][3] = 1;
        x.t.LivelliMax[1] = 1;
        EXPECT_EQ(*x.s().Celle[20][1], C::Nero);
    }
}
