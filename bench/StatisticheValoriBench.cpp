// The statistics panel of "Somma": the working archive of 5,000 draws read
// and its 241 value rows computed, for the total and for the delay sum.
#include <benchmark/benchmark.h>

#include "ArchivioCasuale.h"
#include "core/app/Programma.h"
#include "core/conditions/StatisticheValori.h"

namespace {

void PannelloSomma(benchmark::State& stato) {
    ArchivioCasuale a("qs_bench_statistiche_valori", 5000, 11);
    Programma p(a.percorso, 1000);
    p.Archivio.ConcorsiInGioco = 5000;
    const int genere = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        auto r = CalcolaStatisticheValori(p, StatisticaSomma(), genere);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(PannelloSomma)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
