// The progress model of a development.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/program/ProcedureSviluppo.h"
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

// With fixed numbers, the enumeration's columns without them are none of the
// system's: at every step "Col. Eliminate" counts, of the columns examined so
// far, those that hold every fixed number.
TEST(AvanzamentoSviluppo, EsaminateConINumeriFissi) {
    const int numeri[] = {2, 5, 9, 14, 20, 22, 30, 31, 40, 44, 50};
    const std::vector<std::vector<int>> casi = {{}, {14}, {2}, {50}, {9, 40}, {2, 5, 9, 14}, {5, 20, 31, 44, 50}};
    for (const std::vector<int>& fisse : casi) {
        Programma p{std::filesystem::temp_directory_path()};
        for (int x : numeri) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        for (int x : fisse) p.Sistema.StatoNumeri[x] = NumeroCapogioco;
        // The enumeration's order, and how many of the first k columns hold the fixed numbers.
        std::vector<int64_t> prima = {0};
        for (int a = 0; a < 11; ++a)
            for (int b = a + 1; b < 11; ++b)
                for (int c = b + 1; c < 11; ++c)
                    for (int d = c + 1; d < 11; ++d)
                        for (int e = d + 1; e < 11; ++e) {
                            const int colonna[] = {numeri[a], numeri[b], numeri[c], numeri[d], numeri[e]};
                            const bool tutte = std::all_of(fisse.begin(), fisse.end(), [&](int x) {
                                return std::find(std::begin(colonna), std::end(colonna), x) != std::end(colonna);
                            });
                            prima.push_back(prima.back() + tutte);
                        }
        ASSERT_EQ(prima.size(), 463u);
        for (int64_t k = 1; k <= 462; ++k) {
            const DisegnoAvanzamento d = MostraAvanzamento(p, CalcoloPronostico, k, 11);
            ASSERT_EQ(d.ColonneEliminate, " " + std::to_string(prima[static_cast<size_t>(k)])) << fisse.size() << " " << k;
        }
        // The bar still measures the enumeration.
        EXPECT_DOUBLE_EQ(MostraAvanzamento(p, CalcoloPronostico, 231, 11).AvanzamentoCalcolo, 2145.0);
    }
}
