// The equal-points limits as "Somma punti uguali:" edits them: the two forms
// of a maximum without limit, the typed value, the counts of admitting
// filter columns and the check of the minima.
#include <gtest/gtest.h>

#include "core/conditions/PuntiUguali.h"

namespace {

// Three filter columns: points 2..3 admitted in all, points 4 in the first two; consecutive 1 in the last.
TabelleCondizioni Tabelle() {
    TabelleCondizioni t;
    t.AzzeraPerNuovoSistema();
    t.DimensionaColonneFiltro(3);
    t.NumColonneFiltro = 3;
    for (size_t c = 1; c <= 3; ++c) {
        t.PuntiColonneFiltro[c][2] = ValorePresenza;
        t.PuntiColonneFiltro[c][3] = ValoreRecupero;
        if (c < 3) t.PuntiColonneFiltro[c][4] = ValorePresenza;
    }
    t.ConsecutiviColonneFiltro[3][1] = ValorePresenza;
    return t;
}

}  // namespace

TEST(PuntiUguali, MassimiSenzaLimiteNeiDueVersi) {
    TabelleCondizioni t = Tabelle();
    t.PuntiUgualiMax[4] = 3;
    MassimiUgualiPerFinestra(t);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(t.PuntiUgualiMax[k], k == 4 ? 3 : 0);
        EXPECT_EQ(t.ConsecutiviUgualiMax[k], 0);
    }
    // Every maximum left at 0 in the window is no limit afterwards; a minimum stays.
    t.PuntiUgualiMin[2] = 1;
    MassimiUgualiPerSviluppo(t);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(t.PuntiUgualiMax[k], k == 4 ? 3 : UgualiSenzaLimite);
        EXPECT_EQ(t.ConsecutiviUgualiMax[k], UgualiSenzaLimite);
    }
    EXPECT_EQ(t.PuntiUgualiMin[2], 1);
}

TEST(PuntiUguali, ValoreDigitato) {
    const std::pair<const char*, int32_t> casi[] = {
        {"007", 7}, {"", 0}, {"0", 0}, {"10000", 10000}, {"10001", 10000}, {"99999999999999", 10000}, {"4x2", 42},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(LimiteUgualiDigitato(testo), atteso) << testo;
}

TEST(PuntiUguali, ColonneAmmesse) {
    const TabelleCondizioni t = Tabelle();
    EXPECT_EQ(ColonneAmmesse(t, 0), (std::array<int32_t, 6>{0, 0, 3, 3, 2, 0}));
    EXPECT_EQ(ColonneAmmesse(t, 1), (std::array<int32_t, 6>{0, 1, 0, 0, 0, 0}));
}

TEST(PuntiUguali, VerificaDeiMinimi) {
    struct Caso {
        const char* nome;
        int lato, k, min, max;
        bool valida;
    } casi[] = {
        {"minimum 2 without maximum", 0, 2, 2, 0, false},
        {"minimum 2, maximum 2, three columns", 0, 2, 2, 2, true},
        {"minimum above the count", 0, 4, 3, 5, false},
        {"maximum above the count", 0, 4, 0, 9, true},
        {"minimum equal to the count", 0, 3, 3, 3, true},
        {"consecutive minimum above the count", 1, 1, 2, 2, false},
        {"nothing set", 0, 0, 0, 0, true},
    };
    for (const Caso& c : casi) {
        TabelleCondizioni t = Tabelle();
        MassimiUgualiPerFinestra(t);
        ArrayUguali(t, c.lato == 0 ? PuntiMin : ConsecutiviMin)[static_cast<size_t>(c.k)] = c.min;
        ArrayUguali(t, c.lato == 0 ? PuntiMax : ConsecutiviMax)[static_cast<size_t>(c.k)] = c.max;
        const auto riga = VerificaPuntiUguali(t, ColonneAmmesse(t, 0), ColonneAmmesse(t, 1));
        EXPECT_EQ(!riga.has_value(), c.valida) << c.nome;
        if (riga) {
            EXPECT_EQ(riga->Lato, c.lato) << c.nome;
            EXPECT_EQ(riga->Valore, c.k) << c.nome;
        }
    }
    // The points rows are checked first.
    TabelleCondizioni t = Tabelle();
    MassimiUgualiPerFinestra(t);
    t.ConsecutiviUgualiMin[0] = 1;
    t.PuntiUgualiMin[5] = 1;
    const auto riga = VerificaPuntiUguali(t, ColonneAmmesse(t, 0), ColonneAmmesse(t, 1));
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->Lato, 0);
    EXPECT_EQ(riga->Valore, 5);
    EXPECT_EQ(MessaggioMinimoUguali().Righe[0], "Il valore minimo che si è inserito è superiore alla");
}
