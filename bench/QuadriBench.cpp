// One AND/OR frame at its largest (1,000 filter columns of eight numbers):
// the list stored into the frame tables (each switch of frame, each "OK" and
// each live recount round of the editor) and read back from them (each frame
// shown).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/conditions/QuadriAndOr.h"

namespace {

ElencoColonneFiltro QuadroPieno() {
    ElencoColonneFiltro e = NuovoElencoQuadro();
    std::mt19937 g(7);
    for (int r = 1; r <= MaxColonneQuadro; ++r) {
        RigaFiltro& riga = e[r];
        while (ContaNumeri(riga.Numeri) < 8) riga.Numeri |= uint64_t{1} << (1 + g() % 50);
        riga.Punti[0] = riga.Punti[1] = ValorePresenza;
    }
    return e;
}

void QuadroInTabelle(benchmark::State& stato) {
    const ElencoColonneFiltro e = QuadroPieno();
    auto t = std::make_unique<TabelleCondizioni>();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(ConvalidaQuadro(e, *t, 1));
        benchmark::ClobberMemory();
    }
    stato.counters["colonne"] = t->NumColonneQuadri[1];
}
BENCHMARK(QuadroInTabelle)->Unit(benchmark::kMillisecond);

void QuadroDalleTabelle(benchmark::State& stato) {
    ElencoColonneFiltro e = QuadroPieno();
    auto t = std::make_unique<TabelleCondizioni>();
    ConvalidaQuadro(e, *t, 1);
    for (auto _ : stato) {
        CompilaQuadro(e, *t, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(QuadroDalleTabelle)->Unit(benchmark::kMillisecond);

}  // namespace
