// One refresh of the count editors' statistics panel over 5,000 draws: the
// per-value figures of a row and its per-year table, as the pointer reaching
// another row of "Condizioni uno:" (or of a parity editor) asks.
#include <benchmark/benchmark.h>

#include "ArchivioCasuale.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/CondizioniConteggio.h"
#include "core/conditions/StatisticheValori.h"

namespace {

// Arg: 0 a row of "Condizioni uno:" (row 14, "Ponte Passo n"), 1 a parity pattern.
void RefreshPannelloConteggi(benchmark::State& stato) {
    ArchivioCasuale a("qs_bench_pannello_conteggi", 5000, 19, 1990, 150);
    Programma p(a.percorso, 1000);
    p.Archivio.ConcorsiInGioco = 5000;
    for (int x = 1; x <= 30; ++x) p.Sistema.StatoNumeri[static_cast<size_t>(x)] = 1;
    std::array<std::array<uint8_t, 6>, 12> schemi{};
    for (auto& r : schemi) r.fill(2);
    schemi[1] = {0, 0, 1, 2, 1, 0};
    const bool schema = stato.range(0) == 1;
    const DescrizioneStatistica d = schema ? StatisticaPariDispari(schemi) : StatisticaConteggio(p.Sistema.StatoNumeri);
    const int genere = schema ? 1 : 14;
    for (auto _ : stato) {
        auto valori = CalcolaStatisticheValori(p, d, genere);
        auto anni = TabellaAnnualeArchivio(p.Cartella, p.Archivio.ConcorsiInGioco, d, genere, 4, false);
        benchmark::DoNotOptimize(valori);
        benchmark::DoNotOptimize(anni);
    }
}
BENCHMARK(RefreshPannelloConteggi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
