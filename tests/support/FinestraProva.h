// The started and shown main window over a temporary program folder, with
// scripted answers: the fixture of the window tests that go through the menus.
#pragma once

#include <gtest/gtest.h>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

struct FinestraProva {
    CartellaProva c;
    Programma p;
    DomandeProva d;
    Quintastella f{p, d};
    // `capacita`: the column store's size; the numbers 1..n in play with two EuroNumeri.
    explicit FinestraProva(int32_t capacita, int n = 0) : p(c.Percorso(), capacita) {
        EXPECT_TRUE(f.Avvia());
        f.show();
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        if (n > 0) p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    }
};
