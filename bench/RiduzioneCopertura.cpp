// The coverage-percentage reduction on the integral development of 50 and of
// 30 numbers, guarantee 4 and 3 (TipoSviluppo 2, 3), at 50 per cent, and on
// 50 numbers the clerk's main road: guarantee 4 at 90 per cent.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Motore.h"
#include "core/development/RiduzioneCopertura.h"
#include "Lavoratori.h"

namespace {

struct ProgrammaRiduzione {
    std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qs_bench_riduzione";
    Programma p{cartella};
    ProgrammaRiduzione(int n, int percento, int tipo) {
        std::filesystem::create_directories(cartella / "quv");
        p.Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.TipoSviluppo = tipo;
        p.Sistema.CoperturaPercento = static_cast<float>(percento);
    }
};

// range(0) the coverage per cent, range(1) TipoSviluppo, range(2) the threads
// (1, or 0 for all); the development that stores the conditioned columns is
// not timed.
void RiduzioneCopertura(benchmark::State& state, int numeri) {
    LavoratoriBench lavoratori(state, 2);
    ProgrammaRiduzione b(numeri, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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

}  // namespace

static void RiduzioneCopertura50(benchmark::State& state) { RiduzioneCopertura(state, 50); }
BENCHMARK(RiduzioneCopertura50)
    ->ArgsProduct({{50}, {SviluppoGaranzia4, SviluppoGaranzia3}, {1, 0}})
    ->Args({90, SviluppoGaranzia4, 1})
    ->Args({90, SviluppoGaranzia4, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

static void RiduzioneCopertura30(benchmark::State& state) { RiduzioneCopertura(state, 30); }
BENCHMARK(RiduzioneCopertura30)
    ->ArgsProduct({{50}, {SviluppoGaranzia4, SviluppoGaranzia3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
