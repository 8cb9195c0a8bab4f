// The orthogonal development without conditions, "Gar.3  con 3 Numeri":
// the own construction (packing and completion), and the whole run, which
// on the shipped program folder places a catalogue design instead.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/SviluppoOrtogonale.h"

namespace {

struct ProgrammaOrtogonale {
    Programma p;
    ProgrammaOrtogonale(const std::filesystem::path& cartella, int n, int tipo) : p(cartella) {
        p.Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.TipoOrtogonale = tipo;
    }
};

}  // namespace

// The own construction on `range(0)` numbers, whatever the catalogue holds.
static void OrtogonaleTreConTreProprio(benchmark::State& state) {
    ProgrammaOrtogonale b(std::filesystem::temp_directory_path() / "qs_bench_ortogonale", static_cast<int>(state.range(0)), 2);
    for (auto _ : state) {
        CostruisciOrtogonale(b.p, {});
        benchmark::DoNotOptimize(b.p.Sistema.NumColonneInMemoria);
    }
    state.counters["colonne"] = b.p.Sistema.NumColonneRidotte;
}
BENCHMARK(OrtogonaleTreConTreProprio)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

// The whole run with the shipped designs: the lookup, the design file, the placement.
static void OrtogonaleTreConTreCatalogo(benchmark::State& state) {
    ProgrammaOrtogonale b(QS_CARTELLA_DATI, static_cast<int>(state.range(0)), 2);
    for (auto _ : state) {
        SviluppaOrtogonale(b.p, {});
        benchmark::DoNotOptimize(b.p.Sistema.NumColonneInMemoria);
    }
    state.counters["colonne"] = b.p.Sistema.NumColonneRidotte;
}
BENCHMARK(OrtogonaleTreConTreCatalogo)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);
