/*
 * Checks the flat PosizioniFinestre table, where a window's two coordinates sit in neighbouring
 * cells and a yes/no option shares the same storage as a number.
 */
#include <gtest/gtest.h>

#include "core/program/PosizioniFinestre.h"

TEST(PosizioniFinestre, UnaPosizioneFuoriDallaTabellaNonSiTiene) {
    ImpostazioniShell imp;
    PosizioneLasciata(imp, 5, 300, 450);
    EXPECT_EQ(imp.PosizioniFinestre[5], 300);
    EXPECT_EQ(imp.PosizioniFinestre[6], 450);
    const auto prima = imp.PosizioniFinestre;
    // A pair fills slot and slot + 1, so 119 is the last one accepted, writing cells 119 and 120;
    // a refused slot leaves the whole table untouched.
    for (int slot : {0, -1, 120, 121}) PosizioneLasciata(imp, slot, 1, 2);
    EXPECT_EQ(imp.PosizioniFinestre, prima);
    PosizioneLasciata(imp, 119, 7, 8);
    EXPECT_EQ(imp.PosizioniFinestre[120], 8);
}

TEST(PosizioniFinestre, LOpzioneChiudiAllAperturaValeUnoSeNonEZero) {
    ImpostazioniShell imp;
    EXPECT_FALSE(ChiudiAllAperturaIniziale(imp));
    // Any nonzero value reads as true, and the read itself rewrites the cell: 4500 becomes 1.
    imp.PosizioniFinestre[SlotChiudiAllApertura] = 4500;
    EXPECT_TRUE(ChiudiAllAperturaIniziale(imp));
    EXPECT_EQ(imp.PosizioniFinestre[SlotChiudiAllApertura], 1);
    ChiudiAllAperturaScelto(imp, false);
    EXPECT_EQ(imp.PosizioniFinestre[SlotChiudiAllApertura], 0);
}
