#include "core/statistics/Ritardatari.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/program/CopiePronostico.h"
#include "support/CartellaProva.h"
#include "support/SupportoArchivio.h"

namespace {

RigheRitardatari Da(const std::vector<std::array<int, 5>>& estrazioni) {
    std::vector<std::string> righe;
    for (const auto& e : estrazioni) righe.push_back(RigaMasterProva(e));
    return RigheRitardatariDa(righe);
}

// Draws 1..n of the numbers 1..45 in turn (none waits more than 8 draws),
// 50, 49, 48, 47, 46 in draws 1..5, and draw `prova` = {46, 47, 1, 2, 3}.
RigheRitardatari ConLeadIn(int n, int prova) {
    std::vector<std::array<int, 5>> d;
    for (int k = 1; k <= n; ++k) {
        std::array<int, 5> e{};
        for (int j = 0; j < 5; ++j) e[static_cast<size_t>(j)] = (k * 5 + j) % 45 + 1;
        if (k <= 5) e[0] = 51 - k;
        if (k == prova) e = {46, 47, 1, 2, 3};
        d.push_back(e);
    }
    return Da(d);
}

std::vector<int32_t> Numeri(const ListaRitardatari& l) {
    std::vector<int32_t> v;
    for (const Ritardatario& r : l) v.push_back(r.Numero);
    return v;
}

}  // namespace

TEST(Ritardatari, LateListTiesAndEmptyPlaces) {
    std::array<int32_t, 51> r{};
    r[9] = 4;
    r[3] = 4;
    r[20] = 7;
    EXPECT_EQ(ScegliRitardatari(r, 4), (ListaRitardatari{{20, 7}, {3, 4}, {9, 4}, {0, 0}}));
    EXPECT_EQ(ContaRitardatariUsciti({{20, 7}, {3, 4}, {0, 0}}, {3, 0, 20, 21, 22}), 2);
    EXPECT_EQ(ContaRitardatariUsciti({}, {3, 0, 20, 21, 22}), 0);
}

TEST(Ritardatari, ViewOfOneDraw) {
    const auto r = Da({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 11, 12, 13, 14}});
    // A = 1: no list before it; the numbers missing from draw 1 wait 1, lowest first.
    const auto uno = MostraRitardatariConcorso(r, 1, 5);
    EXPECT_TRUE(uno.Precedenti.empty());
    EXPECT_EQ(uno.Usciti, 0);
    EXPECT_EQ(Numeri(uno.DaGiocare), (std::vector<int32_t>{6, 7, 8, 9, 10}));
    // A = 3: after draw 2, 1..5 wait 1 and 11..50 wait 2; draw 3 holds 11, 12, 13.
    const auto tre = MostraRitardatariConcorso(r, 3, 3);
    EXPECT_EQ(tre.Precedenti, (ListaRitardatari{{11, 2}, {12, 2}, {13, 2}}));
    EXPECT_EQ(tre.Usciti, 3);
    EXPECT_EQ(tre.DaGiocare, (ListaRitardatari{{15, 3}, {16, 3}, {17, 3}}));  // never drawn: delay A
    // No line at all: every place 0.
    const auto vuoto = MostraRitardatariConcorso(RigheRitardatari{}, 0, 3);
    EXPECT_EQ(Numeri(vuoto.DaGiocare), (std::vector<int32_t>{0, 0, 0}));
}

TEST(Ritardatari, SimulationLeadInAndTotals) {
    // With N = 2 the full scan plays 50, 49 before the test draw; a lead-in
    // that starts after draw 5 sees 46..50 equally late and plays 46, 47.
    const struct {
        int da;
        int usciti;
    } casi[] = {{100, 0}, {101, 0}, {106, 2}, {500, 2}};
    for (const auto& c : casi) {
        const auto conti = SimulaGiocoRitardatari(ConLeadIn(600, c.da), c.da, c.da, 2);
        EXPECT_EQ(conti[static_cast<size_t>(c.usciti)], 1) << c.da;
    }
    std::mt19937 g(5);
    std::vector<std::array<int, 5>> d;
    for (int i = 0; i < 700; ++i) {
        std::vector<int> v(50);
        std::iota(v.begin(), v.end(), 1);
        std::shuffle(v.begin(), v.end(), g);
        d.push_back({v[0], v[1], v[2], v[3], v[4]});
    }
    const auto r = Da(d);
    for (const auto& [da, fine] : {std::pair{1, 700}, {1, 1}, {250, 600}, {700, 700}}) {
        const auto conti = SimulaGiocoRitardatari(r, da, fine, 10);
        EXPECT_EQ(std::accumulate(conti.begin(), conti.end(), 0), fine - da + 1) << da;
    }
    // Da = 1: the first draw has no list before it and counts 0 hits.
    EXPECT_EQ(SimulaGiocoRitardatari(r, 1, 1, 30)[0], 1);
}

TEST(Ritardatari, OnlyTheNewest12000LinesAndBoundedFields) {
    std::vector<std::string> righe;
    for (int i = 0; i < 12005; ++i) righe.push_back(RigaMasterProva({1, 2, 3, 4, i < 5 ? 50 : 49}));
    righe.back().replace(0, 2, "77");
    const auto r = RigheRitardatariDa(righe);
    ASSERT_EQ(r.Numero(), 12000);
    EXPECT_EQ(r.Numeri.front()[4], 49);
    EXPECT_EQ(r.Numeri.back()[0], 0);
    EXPECT_EQ(r.Date.back(), "01-01-2020");
}

// The result of the old forecast does not stay beside the new one.
TEST(CopiePronostico, LateNumbersIntoTheForecastDropTheResult) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    p.Sistema.StatoNumeri[40] = NumeroCapogioco;
    p.Sistema.StatoNumeri[41] = NumeroInGioco;
    p.Sistema.ModoRielaborazione = 1;
    p.Sistema.NumColonneFinali = 7;
    p.Sistema.SviluppoEseguito = true;
    CopiaRitardatariNelPronostico(p, {5, 17, 33});
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(p.Sistema.StatoNumeri[static_cast<size_t>(n)], n == 5 || n == 17 || n == 33 ? NumeroInGioco : NumeroEscluso) << n;
    EXPECT_EQ(p.Sistema.NumFisse, 0);
    EXPECT_EQ(p.Stampa.SegnaleFinestre, "1x");
    EXPECT_EQ(p.Sistema.ModoRielaborazione, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_FALSE(p.Sistema.SviluppoEseguito);
    EXPECT_TRUE(p.Sistema.SistemaModificato);
}

TEST(CopiePronostico, LateNumbersIntoTheLastFilterColumn) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    // No filter column: column 1 holds exactly the numbers.
    CopiaRitardatariInColonnaFiltro(p, {0, 5, 17, 60});
    EXPECT_EQ(p.Condizioni.NumColonneFiltro, 1);
    EXPECT_EQ(p.Condizioni.CondAttiva[CondColonneFiltro], 1);
    for (int n = 0; n <= 50; ++n) EXPECT_EQ(p.Condizioni.NumeriColonneFiltro[1][static_cast<size_t>(n)], n == 5 || n == 17 ? 1 : 0) << n;
    // Three columns: column 3 gains them and keeps its own.
    p.Condizioni.DimensionaColonneFiltro(3);
    p.Condizioni.NumColonneFiltro = 3;
    p.Condizioni.NumeriColonneFiltro[3][44] = 1;
    p.Condizioni.NumeriColonneFiltro[2][1] = 1;
    CopiaRitardatariInColonnaFiltro(p, {1, 2, 3});
    EXPECT_EQ(p.Condizioni.NumColonneFiltro, 3);
    EXPECT_GE(p.Condizioni.NumeriColonneFiltro.size(), 5u);
    const auto& tre = p.Condizioni.NumeriColonneFiltro[3];
    EXPECT_EQ(std::accumulate(tre.begin(), tre.end(), 0), 4);
    EXPECT_EQ(tre[44] + tre[1] + tre[2] + tre[3], 4);
    EXPECT_EQ(p.Condizioni.NumeriColonneFiltro[2][2], 0);
}

TEST(CopiePronostico, RowsOfATableIntoTheForecast) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    std::vector<std::string> colonna;
    for (int n = 50; n >= 1; --n) colonna.push_back((n < 10 ? "0" : "") + std::to_string(n));
    colonna[3] = "";
    p.Sistema.StatoNumeri[1] = NumeroInGioco;
    p.Sistema.StatoNumeri[48] = NumeroCapogioco;
    // Rows 1..10 as shown (50, 49, 48, "", 46 .. 41), replacing the forecast.
    EsportaRigheSulPronostico(p, colonna, 1, 10, false);
    std::vector<int> inGioco;
    for (int n = 1; n <= 50; ++n)
        if (p.Sistema.StatoNumeri[static_cast<size_t>(n)] == NumeroInGioco) inGioco.push_back(n);
    EXPECT_EQ(inGioco, (std::vector<int>{41, 42, 43, 44, 45, 46, 48, 49, 50}));
    EXPECT_EQ(p.Stampa.SegnaleFinestre, "1x");
    // Added: the earlier numbers stay, a fixed one outside the slice stays fixed.
    p.Sistema.StatoNumeri[2] = NumeroCapogioco;
    EsportaRigheSulPronostico(p, colonna, 50, 50, true);
    EXPECT_EQ(p.Sistema.StatoNumeri[1], NumeroInGioco);
    EXPECT_EQ(p.Sistema.StatoNumeri[2], NumeroCapogioco);
    EXPECT_EQ(p.Sistema.StatoNumeri[41], NumeroInGioco);
    // Whole table, replacing: all 50 in play, none fixed.
    colonna[3] = "47";
    EsportaRigheSulPronostico(p, colonna, 1, 50, false);
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(p.Sistema.StatoNumeri[static_cast<size_t>(n)], NumeroInGioco);
    EXPECT_EQ(p.Sistema.NumFisse, 0);
}
