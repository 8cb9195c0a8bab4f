// The coverage-percentage reduction at 50 per cent on the integral
// development of 30 and of 50 numbers, guarantee 4 and 3 (TipoSviluppo 2, 3).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/program/Programma.h"
#include "core/development/Motore.h"
#include "core/development/RiduzioneCopertura.h"
#include "Lavoratori.h"

namespace {

struct ProgrammaRiduzione {
    std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qs_bench_riduzione";
    Programma p{cartella};
    ProgrammaRiduzione(int n, int tipo) {
        std::filesystem::create_directories(cartella / "quv");
        p.Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.TipoSviluppo = tipo;
        p.Sistema.CoperturaPercento = 50;
    }
};

}  // namespace

// range(0) numbers, range(1) TipoSviluppo, range(2) the threads (1, or 0 for
// all); the development that stores the conditioned columns is not timed.
static void RiduzioneCopertura50(benchmark::State& state) {
    LavoratoriBench lavoratori(state, 2);
    ProgrammaRiduzione b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        SviluppaCombinazioni(b.p, {});
        state.ResumeTiming();
        RiduciCopertura(b.p, {});
        benchmark::DoNotOptimize(b.p.Sistema.NumColonneRidotte);
    }
    state.counters["colonne"] = b.p.Sistema.NumColonneCondizionate;
    state.counters["tenute"] = b.p.Sistema.NumColonneRidotte;
    state.counters["rappresentate"] = b.p.Sistema.NumColonneRappresentate;
}
BENCHMARK(RiduzioneCopertura50)
    ->ArgsProduct({{30, 50}, {SviluppoGaranzia4, SviluppoGaranzia3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
