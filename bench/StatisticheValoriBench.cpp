// The statistics panels over a working archive of 5,000 draws read afresh:
// "Somma" (241 value rows, the total and the delay sum) and the delay editors.
#include <benchmark/benchmark.h>

#include "ArchivioCasuale.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/conditions/StatisticheRitardi.h"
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

// The statistics of the three delay editors over the same 5,000 draws: the
// delay-sum panel (0), the panel of pair 1-4 (1), the rows of "Ritardi Vari" (2).
void StatisticheRitardi(benchmark::State& stato) {
    ArchivioCasuale a("qs_bench_statistiche_ritardi", 5000, 13);
    Programma p(a.percorso, 1000);
    p.Archivio.ConcorsiInGioco = 5000;
    const int quale = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        if (quale == 0) benchmark::DoNotOptimize(CalcolaStatisticheValori(p, StatisticaRitardoAmbata(), 1));
        if (quale == 1) benchmark::DoNotOptimize(CalcolaStatisticheValori(p, StatisticaRitardoAmbo(), 3));
        if (quale == 2) benchmark::DoNotOptimize(CalcolaStatisticheRitardiVari(p));
    }
}
BENCHMARK(StatisticheRitardi)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
