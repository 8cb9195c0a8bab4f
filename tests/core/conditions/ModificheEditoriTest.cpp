// The editors' changes of the state that carry a rule of their own: the
// flags kept aside around a recount and put back, the run marks of an
// editor's recount, and the typed values that are bounded or compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "core/conditions/Picchetto.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/PuntiUguali.h"
#include "core/conditions/QuadriAndOr.h"
#include "core/conditions/RighePicchetto.h"
#include "core/misure/Livellazione.h"
#include "core/program/ProcedureCondizioni.h"

TEST(ModificheEditori, LeGuardieRimettonoQuelloCheTrovano) {
    TabelleCondizioni t;
    t.CondAttiva[40] = 2;  // whatever the flag held comes back, not a plain 0 or 1
    {
        const AttivazioneTemporanea a(t, 40, 1);
        EXPECT_EQ(t.CondAttiva[40], 1);
    }
    EXPECT_EQ(t.CondAttiva[40], 2);

    ImpostazioniVarie v;
    v.CalcoloImmediato = 1;
    {
        const CalcoloImmediatoSospeso s(v);
        EXPECT_EQ(v.CalcoloImmediato, 0);
    }
    EXPECT_EQ(v.CalcoloImmediato, 1);

    Programma p(std::filesystem::temp_directory_path(), 10);
    {
        const SegnoRicalcolo segno(p);
        EXPECT_TRUE(p.RicalcoloInCorso);
    }
    EXPECT_FALSE(p.RicalcoloInCorso);
}

TEST(ModificheEditori, QuadriSenzaColonneFuoriSoloPerIlRicalcolo) {
    TabelleCondizioni t;
    for (size_t f : {1, 2, 3}) t.QuadriAttivi[f] = 1;
    t.NumColonneQuadri[1] = 4;
    t.NumColonneQuadri[3] = 1;
    const auto prima = SospendiQuadriSenzaColonne(t);
    EXPECT_EQ(t.QuadriAttivi[1], 1);
    EXPECT_EQ(t.QuadriAttivi[2], 0);
    EXPECT_EQ(t.QuadriAttivi[3], 1);
    // The current frame's box, cleared during the run, wins over the flag kept aside.
    RipristinaQuadriAttivi(t, prima, 3, false);
    EXPECT_EQ(t.QuadriAttivi[2], 1);
    EXPECT_EQ(t.QuadriAttivi[3], 0);

    // An empty frame opens in force; one with columns keeps its flag.
    t.QuadriAttivi[4] = 0;
    EXPECT_EQ(AttivaQuadroSenzaColonne(t, 4, false), 1);
    t.QuadriAttivi[5] = 0;
    EXPECT_EQ(AttivaQuadroSenzaColonne(t, 5, true), 0);

    // The OR counts: a toggle marks the system modified, a drag only tells a change.
    SistemaCorrente s;
    s.SistemaModificato = false;
    EXPECT_EQ(CommutaQuadroInOr(t, s, 2), 1);
    EXPECT_TRUE(s.SistemaModificato);
    EXPECT_EQ(CommutaQuadroInOr(t, s, 2), 0);
    EXPECT_TRUE(SegnaQuadroInOr(t, 7, 1));
    EXPECT_FALSE(SegnaQuadroInOr(t, 7, 1));
}

TEST(ModificheEditori, ValoriDigitatiNeiLimiti) {
    TabelleCondizioni t;
    // A weight typed beyond 32 bits is held at the bound.
    ValorePicchettoScritto(t, 2, 9, int64_t{1} << 40);
    EXPECT_EQ(t.ValoriPicchetti[2][9], std::numeric_limits<int32_t>::max());
    ValorePicchettoScritto(t, 2, 10, -(int64_t{1} << 40));
    EXPECT_EQ(t.ValoriPicchetti[2][10], std::numeric_limits<int32_t>::min());

    // An untouched "no limit" of a maximum is the same limit as the 0 typed over it.
    t.PuntiUgualiMax[3] = UgualiSenzaLimite;
    EXPECT_TRUE(LimiteUgualiScritto(t, PuntiMax, 3, 0));
    EXPECT_EQ(t.PuntiUgualiMax[3], 0);
    t.PuntiUgualiMin[3] = UgualiSenzaLimite;
    EXPECT_FALSE(LimiteUgualiScritto(t, PuntiMin, 3, 0));
    EXPECT_FALSE(LimiteUgualiScritto(t, PuntiMin, 3, 5));
    EXPECT_TRUE(LimiteUgualiScritto(t, PuntiMin, 3, 5));

    // A kind's one level: a negative index or the same level changes nothing.
    EXPECT_FALSE(LivelloGenereScelto(t, 120, -1));
    EXPECT_TRUE(LivelloGenereScelto(t, 120, 4));
    EXPECT_FALSE(LivelloGenereScelto(t, 120, 4));
    EXPECT_EQ(t.LivelliCondizioni[20], 4);

    // A level's bound goes to the table the grid names, the Min kept below the Max.
    t.LivelliMescolatiMin[3] = 2;
    t.LivelliMescolatiMax[3] = 6;
    ConfermaLimiteLivello(t, true, 3, false, "1", "2", "9");
    EXPECT_EQ(t.LivelliMescolatiMax[3], 1);
    EXPECT_EQ(t.LivelliMescolatiMin[3], 1);
    EXPECT_EQ(t.LivelliMin[3], 0);
}

// A bound of the weighted-sum ranges typed beyond 32 bits is held at the
// bound, as a weight is, and never wraps into a value of the other sign.
TEST(ModificheEditori, BordiDegliIntervalliPicchettoNeiLimiti) {
    constexpr int64_t Massimo = std::numeric_limits<int32_t>::max();
    constexpr int64_t Minimo = std::numeric_limits<int32_t>::min();
    const struct {
        int64_t digitato;
        int32_t tenuto;
    } casi[] = {
        {15000, 15000},
        {Massimo, Massimo},
        {Massimo + 1, Massimo},
        {int64_t{1} << 32, Massimo},
        {99999999999999999, Massimo},  // fifteen digits and two decimals, the most a text reads as
        {Minimo, Minimo},
        {Minimo - 1, Minimo},
        {-(int64_t{1} << 40), Minimo},
    };
    TabelleCondizioni t;
    for (const auto& c : casi) {
        IntervalloPicchettoScritto(t, 50, 19, c.digitato);
        EXPECT_EQ(t.IntervalliPicchetto[50][19], c.tenuto) << c.digitato;
    }
}
