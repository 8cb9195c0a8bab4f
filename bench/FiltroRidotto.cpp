// The filtering of a ready design by the conditions in force: a design of
// 250,000 rows over 50 numbers, tested with the twenty common conditions,
// then with 10,000 filter columns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "CondizioniComuni.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/FiltroRidotto.h"

namespace {

constexpr int RigheDisegno = 250000;

std::vector<ColonnaSviluppo> DisegnoCasuale() {
    std::mt19937 g(27);
    std::set<ColonnaSviluppo> visti;
    std::vector<ColonnaSviluppo> righe;
    while (static_cast<int>(righe.size()) < RigheDisegno) {
        ColonnaSviluppo c{};
        std::set<int> numeri;
        while (numeri.size() < 5) numeri.insert(1 + static_cast<int>(g() % 50));
        std::copy(numeri.begin(), numeri.end(), c.begin());
        if (visti.insert(c).second) righe.push_back(c);
    }
    return righe;
}

struct ProgrammaFiltro {
    std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qs_bench_filtro_ridotto";
    std::unique_ptr<Programma> p = ProgrammaBench(cartella);
    void Esegui(benchmark::State& state) {
        static const std::vector<ColonnaSviluppo> disegno = DisegnoCasuale();
        for (auto _ : state) {
            FiltraRidotto(*p, {}, disegno);
            benchmark::DoNotOptimize(p->Sistema.NumColonneInMemoria);
        }
        state.counters["righe"] = RigheDisegno;
        state.counters["tenute"] = p->Sistema.NumColonneCondizionate;
    }
};

void FiltroRidottoComuni20(benchmark::State& state) {
    ProgrammaFiltro b;
    Comuni20(b.p->Condizioni, true);
    b.Esegui(state);
}

// Argument 0: every cell admitted; 1: usual cells (up to two points and two
// consecutive hits admitted, three points a recovery at level 1, two allowed).
void FiltroRidottoColonneFiltro(benchmark::State& state) {
    ProgrammaFiltro b;
    TabelleCondizioni& t = b.p->Condizioni;
    FiltroCasuale(t, 10000);
    if (state.range(0) == 1) CelleFiltroUsuali(t);
    b.Esegui(state);
}

}  // namespace

BENCHMARK(FiltroRidottoComuni20)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltroRidottoColonneFiltro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
