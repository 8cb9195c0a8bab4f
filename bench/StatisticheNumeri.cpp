// The combination statistics over the shipped sample archive (about 2,000
// draws): the Cinquina table of one CapoGioco, the text export of all
// 2,118,760 five-number combinations (about 200 MB) and the tables of every
// triple (19,600 rows) and every pair.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/statistics/CombinazioniCapoGioco.h"
#include "core/statistics/StatisticheGruppi.h"

namespace {

// The whole sample is read here, and each benchmark calls this before its timed loop, so that
// reading and parsing the file stay out of the figures.
EstrazioniStatistiche Campione() {
    std::vector<std::string> righe;
    LeggiRigheFile(std::filesystem::path(QS_CARTELLA_DATI) / "nebu/archivio2.cna", righe);
    return EstrazioniDaRighe(righe, static_cast<int32_t>(righe.size()));
}

}  // namespace

static void TabellaCinquineCapoGioco(benchmark::State& state) {
    const EstrazioniStatistiche e = Campione();
    if (e.Concorsi < 1000) state.SkipWithError("archivio di esempio mancante");
    // Declared outside the loop because each iteration's table dies with it; the counter reports
    // the rows of the last one.
    size_t righe = 0;
    for (auto _ : state) {
        std::vector<RigaGriglia> tabella;
        // The table starts empty in each iteration, so its growth is part of the time. The
        // callback ignores both its arguments and answers true.
        CalcolaTabellaCapoGioco(e, 7, Cinquina, ',', tabella, [](int64_t, int64_t) { return true; });
        righe = tabella.size();
        benchmark::DoNotOptimize(tabella.data());
    }
    state.counters["righe"] = static_cast<double>(righe);
}
BENCHMARK(TabellaCinquineCapoGioco)->Unit(benchmark::kMillisecond);

static void EsportazioneTutteLeCinquine(benchmark::State& state) {
    const EstrazioniStatistiche e = Campione();
    if (e.Concorsi < 1000) state.SkipWithError("archivio di esempio mancante");
    const auto file = std::filesystem::temp_directory_path() / "qs_bench_cinquine.txt";
    for (auto _ : state) {
        // A fresh state for each iteration, so that nothing the export keeps in it carries over to
        // the next.
        StatoEsportazione s;
        const auto r = EsportaTutteCombinazioni(e, 5, false, ',', file, s, [](int64_t, int64_t) { return true; });
        if (r.Esito != EsitoEsportazione::Completa) state.SkipWithError("esportazione non completa");
    }
    // Read after the loop and before the file is removed: the size of one export in units of
    // 1,000,000 bytes, not a sum over the iterations.
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    std::filesystem::remove(file);
}
// The count is fixed at two because a single export already writes a very large file; the library
// would otherwise choose the count itself.
BENCHMARK(EsportazioneTutteLeCinquine)->Unit(benchmark::kMillisecond)->Iterations(2);

static void TerniTutti(benchmark::State& state) {
    const EstrazioniStatistiche e = Campione();
    if (e.Concorsi < 1000) state.SkipWithError("archivio di esempio mancante");
    size_t righe = 0;
    for (auto _ : state) {
        const auto r = CalcolaStatisticheTerni(e, 0, ',');
        righe = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["righe"] = static_cast<double>(righe);
    state.counters["estrazioni"] = e.Concorsi;
}
BENCHMARK(TerniTutti)->Unit(benchmark::kMillisecond);

static void AmbiTutti(benchmark::State& state) {
    const EstrazioniStatistiche e = Campione();
    // The temporary result lives until the end of the full expression, so the pointer is still
    // valid when DoNotOptimize takes it.
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaStatisticheAmbi(e, 0, ',').data());
}
BENCHMARK(AmbiTutti)->Unit(benchmark::kMillisecond);
