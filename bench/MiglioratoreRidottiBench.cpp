// The improver of the design files on two mid-size keys, from the greedy
// maker's design: rows reached after 60 s and after 600 s of one core.  Long
// by nature; run it alone (--benchmark_filter=Migliora).
#include <benchmark/benchmark.h>

#include "core/reduced/GeneratoreRidotti.h"
#include "core/reduced/MiglioratoreRidotti.h"

namespace {

void Migliora(benchmark::State& state, int v, int k, int t) {
    OpzioniGeneratore g;
    g.Tentativi = 1;
    g.Migliora = false;
    const auto partenza = GeneraRidotto(v, k, t, t, g);
    for (auto _ : state) {
        size_t a60 = partenza.size();
        OpzioniMiglioratore o;
        o.Secondi = 600;
        o.Progresso = [&](size_t righe, double secondi) {
            if (secondi <= 60) a60 = righe;
        };
        const auto righe = MiglioraRidotto(partenza, v, k, t, t, o);
        state.counters["righe_iniziali"] = static_cast<double>(partenza.size());
        state.counters["righe_60s"] = static_cast<double>(a60);
        state.counters["righe_600s"] = static_cast<double>(righe.size());
        state.counters["limite"] = static_cast<double>(LimiteSchoenheim(v, k, t));
    }
}

}  // namespace

BENCHMARK_CAPTURE(Migliora, O5N30F0G33V01, 30, 5, 3)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Migliora, O5N30F0G44V01, 30, 5, 4)->Iterations(1)->Unit(benchmark::kSecond);
