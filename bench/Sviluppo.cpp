// The development engine against the bare enumeration (Enumerazione.cpp).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Motore.h"
#include "Lavoratori.h"

namespace {

// `cartella` must stay declared before `p`: members are initialised in declaration order and `p`
// is built from it.
struct ProgrammaBench {
    std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qs_bench_sviluppo";
    Programma p{cartella};
    ProgrammaBench(int n) {
        std::filesystem::create_directories(cartella / "quv");
        // The store is allocated once here, so the timed loops do not pay for this call.
        p.Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    }
};

}  // namespace

// Integral development of 50 numbers, no condition, every column stored;
// argument: the threads (1, or 0 for all).
static void SviluppoIntegrale50(benchmark::State& state) {
    // Kept as a named object so that it lives until the function ends, over all the iterations.
    LavoratoriBench lavoratori(state, 0);
    ProgrammaBench b(50);
    for (auto _ : state) {
        // Each iteration develops the same program object again, so from the second one on it
        // starts with the columns and counts the previous run left.
        SviluppaCombinazioni(b.p, {});
        benchmark::DoNotOptimize(b.p.Sistema.NumColonneInMemoria);
    }
    state.counters["colonne"] = b.p.Sistema.NumColonneInMemoria;
}
BENCHMARK(SviluppoIntegrale50)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Guarantee road: `range(0)` numbers, guarantee 3 (TipoSviluppo 3).
static void SviluppoGaranziaTre(benchmark::State& state) {
    ProgrammaBench b(static_cast<int>(state.range(0)));
    // Set after the constructor and before the loop, so each timed run takes the same road.
    b.p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    for (auto _ : state) {
        SviluppaCombinazioni(b.p, {});
        benchmark::DoNotOptimize(b.p.Sistema.NumColonneInMemoria);
    }
    // The reduced count is reported here, where the integral benchmark reports the columns in
    // memory.
    state.counters["colonne"] = b.p.Sistema.NumColonneRidotte;
}
BENCHMARK(SviluppoGaranziaTre)->Arg(30)->Unit(benchmark::kMillisecond);

// Difference 3 and orthogonal type 3 on 50 numbers.
static void SviluppoDifferenzaTre(benchmark::State& state) {
    ProgrammaBench b(50);
    // The system code alone sets this run apart from the integral one: the 50 numbers and the
    // store are the same.
    b.p.Sistema.CodiceSistema = 23;
    for (auto _ : state) {
        SviluppaCombinazioni(b.p, {});
        benchmark::DoNotOptimize(b.p.Sistema.NumColonneInMemoria);
    }
    state.counters["colonne"] = b.p.Sistema.NumColonneRidotte;
}
BENCHMARK(SviluppoDifferenzaTre)->Unit(benchmark::kMillisecond);
