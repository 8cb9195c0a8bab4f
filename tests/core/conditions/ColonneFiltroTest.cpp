// The filter-column family against its literal form, on random tables of many
// filter columns: the same columns kept and, for each kept column, the same
// recoveries at the same levels, whether the columns come in the order of the
// development or in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/conditions/TestCondizioni.h"
#include "core/development/Preparazione.h"
#include "support/CartellaProva.h"
#include "support/ColonnePronostico.h"

namespace {

// What a column gets from the filter family. The defaulted comparison looks at the counters as
// well as Passa, so both sides must leave the counters at zero for a rejected column, or two equal
// rejections would compare as different.
struct Esito {
    bool Passa = false;
    std::array<int32_t, NumLivelli + 1> Recuperi{};
    bool operator==(const Esito&) const = default;
};

// The literal form: each filter column in turn, its points and its run of
// hits counted number by number, its cells read, then the equal-points limits.
Esito Letterale(const TabelleCondizioni& t, const std::array<int, 5>& c) {
    // Expects c in ascending order, since the run of hits is followed from one number to the next.
    Esito e;
    auto haCelle = [](const auto& riga, int da, int a) {
        for (int v = da; v <= a; ++v)
            if (riga[v] != 0) return true;
        return false;
    };
    // A level outside 0..NumLivelli is counted at index 0 instead of indexing past the array.
    auto livello = [](int l) { return l >= 0 && l <= NumLivelli ? l : 0; };
    std::array<int, 6> pu{}, cu{};
    for (int col = 1; col <= t.NumColonneFiltro; ++col) {
        const auto& f = t.NumeriColonneFiltro[col];
        // The first filter column without numbers ends the scan: those after it are neither tested
        // nor counted in pu and cu.
        if (!haCelle(f, 1, 50)) break;
        int punti = 0, catena = 0, migliore = 0, ultimo = 0;
        // A run goes on while no number of the filter column is skipped between two hits. With
        // filter 3 7 9 12 and hits 3 9 12, the 7 lies between 3 and 9, so the run restarts at 9
        // and reaches 2 at 12: three points, best run 2.
        for (int a : c) {
            if (f[a] != 1) continue;
            ++punti;
            ++catena;
            for (int x = ultimo + 1; x < a; ++x)
                if (f[x] == 1) catena = 1;
            migliore = std::max(migliore, catena);
            ultimo = a;
        }
        ++pu[punti];
        ++cu[migliore];
        // A row whose six cells are all 0 sets no condition and admits any count. Otherwise an
        // admitted cell passes, a recovery cell passes and adds one at its level, and any other
        // cell rejects the column.
        auto cella = [&](const RigaValori& stati, int v, int l) {
            if (!haCelle(stati, 0, 5) || stati[v] == ValorePresenza) return true;
            if (stati[v] != ValoreRecupero) return false;
            ++e.Recuperi[livello(l)];
            return true;
        };
        // Returning an empty Esito also drops the recoveries gathered from earlier filter columns.
        if (!cella(t.PuntiColonneFiltro[col], punti, t.LivelliColonneFiltro[0][col][punti])) return {};
        if (!cella(t.ConsecutiviColonneFiltro[col], migliore, t.LivelliColonneFiltro[1][col][migliore])) return {};
    }
    // The minima count only when at least one maximum, of points or of runs, differs from
    // UgualiSenzaLimite. Once that holds, all six counts are checked against both bounds.
    bool limiti = false;
    for (int k = 0; k <= 5; ++k)
        limiti |= t.PuntiUgualiMax[k] != UgualiSenzaLimite || t.ConsecutiviUgualiMax[k] != UgualiSenzaLimite;
    if (limiti)
        for (int k = 0; k <= 5; ++k)
            if (cu[k] < t.ConsecutiviUgualiMin[k] || cu[k] > t.ConsecutiviUgualiMax[k] || pu[k] < t.PuntiUgualiMin[k] ||
                pu[k] > t.PuntiUgualiMax[k])
                return {};
    e.Passa = true;
    return e;
}

// Calls go in a fixed order: the test fills pronostico and the number states, Tabella draws the
// conditions from that forecast, and Confronta prepares a context from the program and compares
// the two forms.
class ColonneFiltroMolte : public ::testing::Test {
protected:
    ColonneFiltroMolte() : p(std::make_unique<Programma>(cartella.Percorso(), 10)) {}

    // A random table of n filter columns over the forecast; `esclusi` is the
    // share of excluded cells, `rec` that of recovery cells.
    void Tabella(std::mt19937& g, int n, double esclusi, double rec, bool limiti) {
        // The reset comes first, so nothing of the previous case survives. The size is n + 1
        // because filter columns are numbered from 1.
        TabelleCondizioni& t = p->Condizioni;
        t.AzzeraPerNuovoSistema();
        t.CondAttiva[CondColonneFiltro] = 1;
        t.DimensionaColonneFiltro(n + 1);
        t.NumColonneFiltro = n;
        std::uniform_real_distribution<double> u(0, 1);
        auto stato = [&] {
            // One draw is split into three bands. With esclusi 0.1 and rec 0.3, 0.05 gives an
            // excluded cell, 0.25 a recovery and 0.6 an admitted one.
            const double x = u(g);
            return x < esclusi ? ValoreEscluso : x < esclusi + rec ? ValoreRecupero : ValorePresenza;
        };
        for (int col = 1; col <= n; ++col) {
            // Between 2 and 13 draws, where repeats fall on the same number. At least one number
            // is always set, so no column drawn here ends the scan early.
            const int quanti = 2 + static_cast<int>(g() % 12);
            for (int q = 0; q < quanti; ++q) {
                // Mostly numbers of the forecast, a few outside it.
                const int x = u(g) < 0.85 ? pronostico[g() % pronostico.size()] : 1 + static_cast<int>(g() % 50);
                t.NumeriColonneFiltro[col][x] = 1;
            }
            if (u(g) < 0.7)
                for (auto& s : t.PuntiColonneFiltro[col]) s = stato();
            if (u(g) < 0.5)
                for (auto& s : t.ConsecutiviColonneFiltro[col]) s = stato();
            // Side 0 holds the levels of the points, side 1 those of the runs. Levels are drawn
            // for all cells, though they matter just where the state is a recovery.
            for (int lato = 0; lato < 2; ++lato)
                for (auto& l : t.LivelliColonneFiltro[lato][col]) l = static_cast<uint8_t>(g() % 44);
        }
        if (limiti) {
            // Limits around the counts of a random column, so that they bind.
            std::vector<int> c = pronostico;
            std::shuffle(c.begin(), c.end(), g);
            // The sample needs a forecast of at least five numbers.
            std::array<int, 5> campione{c[0], c[1], c[2], c[3], c[4]};
            std::sort(campione.begin(), campione.end());
            std::array<int, 6> pu{}, cu{};
            for (int col = 1; col <= n; ++col) {
                uint64_t f = 0, m = 0;
                // Bit x stands for number x. The braces widen the bool to 64 bits before the
                // shift, which on a plain int would be undefined for the higher numbers.
                for (int x = 1; x <= 50; ++x) f |= uint64_t{t.NumeriColonneFiltro[col][x] == 1} << x;
                for (int x : campione) m |= uint64_t{1} << x;
                const PuntiFiltro r = MisuraColonnaFiltro(f, m);
                ++pu[r.Punti];
                ++cu[r.Consecutivi];
            }
            // MisuraColonnaFiltro serves here to place the limits; the expected outcome still
            // comes from Letterale. The margin grows with the table: 1 for n = 7, 4 for n = 64, 36
            // for n = 700. The sample column itself stays within the limits.
            const int k = static_cast<int>(g() % 4), j = static_cast<int>(g() % 4);
            const int larghezza = 1 + n / 20;
            t.PuntiUgualiMin[k] = std::max(0, pu[k] - larghezza);
            t.PuntiUgualiMax[k] = pu[k] + larghezza;
            if (u(g) < 0.6) {
                t.ConsecutiviUgualiMin[j] = std::max(0, cu[j] - larghezza);
                t.ConsecutiviUgualiMax[j] = cu[j] + larghezza;
            }
        }
    }

    // The family as the development runs it, numbers placed level by level.
    Esito Prova(ContestoProve&, ProvaColonna& prova, const std::array<int, 5>& col) {
        // The reset lets one ProvaColonna serve many columns without carrying counters over.
        prova.Azzera();
        for (int L = 1; L <= 5; ++L) prova.Colonna.Posiziona(L, col[L - 1]);
        Esito e;
        e.Passa = EseguiPassi(prova);
        // Recoveries are copied just for a column that passes, to match the empty Esito that
        // Letterale returns on rejection.
        if (e.Passa) e.Recuperi = prova.RecuperiColonna;
        return e;
    }

    // The context is prepared anew at each call because the tables change between calls.
    void Confronta(const std::string& caso) {
        auto c = std::make_unique<ContestoProve>();
        PreparaContesto(*p, *c);
        auto colonne = ColonneDelPronostico(pronostico);
        int passate = 0, errori = 0;
        auto verifica = [&](ProvaColonna& prova, const std::array<int, 5>& col) {
            const Esito atteso = Letterale(p->Condizioni, col);
            const Esito e = Prova(*c, prova, col);
            passate += atteso.Passa;
            // The increment stands in the condition so that all differences are counted while the
            // first three alone are printed.
            if (e != atteso && ++errori <= 3)
                ADD_FAILURE() << caso << ": colonna " << col[0] << ' ' << col[1] << ' ' << col[2] << ' ' << col[3]
                              << ' ' << col[4] << " passa " << e.Passa << " invece di " << atteso.Passa;
        };
        // A single object runs through the whole list, so whatever it keeps from one column to the
        // next is put to the test too.
        ProvaColonna prova(*c);
        for (const auto& col : colonne) verifica(prova, col);
        // In any order, as the checkers of single columns ask.
        std::mt19937 g(static_cast<uint32_t>(colonne.size()));
        std::shuffle(colonne.begin(), colonne.end(), g);
        // One column in seven, each on a fresh object with no earlier column behind it.
        for (size_t i = 0; i < colonne.size(); i += 7) {
            ProvaColonna sola(*c);
            verifica(sola, colonne[i]);
        }
        EXPECT_EQ(errori, 0) << caso;
        conservate += passate;
        // The checks made are the full list plus the sampled ones, rounded up: 10 columns give
        // indexes 0 and 7, and (10 + 6) / 7 = 2.
        scartate += static_cast<int>(colonne.size() + (colonne.size() + 6) / 7) - passate;
    }

    // Declared before p, so the folder exists when the constructor passes its path and outlives
    // the program on destruction.
    CartellaProva cartella;
    std::unique_ptr<Programma> p;
    std::vector<int> pronostico;
    int conservate = 0, scartate = 0;
};

// A fixed seed repeats the same tables from run to run with the same standard library. The sizes
// include 63, 64 and 65, on both sides of a 64-bit word.
TEST_F(ColonneFiltroMolte, UgualeAllaFormaLetterale) {
    std::mt19937 g(2024);
    struct Caso {
        int n;
        double esclusi, rec;
        bool limiti;
    };
    const Caso casi[] = {
        {1, 0.2, 0.2, false},   {7, 0.1, 0.3, true},    {63, 0.02, 0.1, false}, {64, 0.02, 0.1, true},
        {65, 0.03, 0.05, true}, {200, 0.004, 0.02, false}, {200, 0.3, 0.1, false}, {700, 0.001, 0.005, true},
        {700, 0, 0, true},      {1500, 0.0005, 0.002, false},
    };
    for (const Caso& k : casi) {
        // A forecast of 14..18 numbers spread over 1..50.
        std::vector<int> tutti(50);
        for (int x = 1; x <= 50; ++x) tutti[x - 1] = x;
        std::shuffle(tutti.begin(), tutti.end(), g);
        pronostico.assign(tutti.begin(), tutti.begin() + 14 + static_cast<int>(g() % 5));
        std::sort(pronostico.begin(), pronostico.end());
        // The program must hold the same forecast from which Tabella draws and Confronta builds
        // its columns.
        p->Sistema.StatoNumeri.fill(0);
        for (int x : pronostico) p->Sistema.StatoNumeri[x] = NumeroInGioco;
        Tabella(g, k.n, k.esclusi, k.rec, k.limiti);
        Confronta("n = " + std::to_string(k.n));
        // An empty filter column ends the ones in use.
        if (k.n >= 64) {
            // Emptying column n / 2 leaves the ones before it: 31 for n = 64. The equal-points
            // limits are lifted because they were placed around counts over all n columns.
            TabelleCondizioni& t = p->Condizioni;
            t.NumeriColonneFiltro[k.n / 2].fill(0);
            t.PuntiUgualiMin.fill(0);
            t.ConsecutiviUgualiMin.fill(0);
            t.PuntiUgualiMax.fill(UgualiSenzaLimite);
            t.ConsecutiviUgualiMax.fill(UgualiSenzaLimite);
            Confronta("n = " + std::to_string(k.n) + " interrotte");
        }
    }
    // Both outcomes are met often enough to mean something.
    EXPECT_GT(conservate, 5000);
    EXPECT_GT(scartate, 5000);
}

}  // namespace
