// The progress model of a development.
#include <gtest/gtest.h>

#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"

TEST(AvanzamentoSviluppo, CodiciEFinestre) {
    Programma p{std::filesystem::temp_directory_path()};
    p.Sistema.NumColonneCondizionate = 30;

    EXPECT_FALSE(MostraAvanzamento(p, CalcoloPronostico, 0, 50).Disegna);

    const DisegnoAvanzamento pronostico = MostraAvanzamento(p, CalcoloPronostico, 1'059'380, 50);
    EXPECT_TRUE(pronostico.Barra);
    EXPECT_DOUBLE_EQ(pronostico.AvanzamentoCalcolo, 2145.0);
    EXPECT_FALSE(pronostico.Etichetta);

    // Five numbers: C(5,5) = 1, so the width is the scale times the columns, not capped.
    const DisegnoAvanzamento editor = MostraAvanzamento(p, CalcoloCondizioneDue, 2, 5);
    EXPECT_DOUBLE_EQ(editor.AvanzamentoCalcolo, 4800.0);
    EXPECT_EQ(editor.LabSegno, "Sistema 30");
    p.Sistema.NumColonneRidotte = 4;
    EXPECT_EQ(MostraAvanzamento(p, CalcoloCondizioneDue, 2, 5).LabSegno, "Sistema 4");

    EXPECT_TRUE(MostraAvanzamento(p, CalcoloColonneFiltroUguali, 2, 5).DueFinestre);
    for (int codice : {int(CalcoloSenzaAvanzamento), 130}) {
        const DisegnoAvanzamento d = MostraAvanzamento(p, codice, 50, 10);
        EXPECT_FALSE(d.Barra);
        EXPECT_FALSE(d.Etichetta);
        EXPECT_EQ(d.ColonneCondizionate, " 30");
        EXPECT_EQ(d.ColonneRidotte, " 4");
        EXPECT_EQ(d.ColonneEliminate, " 46");
    }
}
