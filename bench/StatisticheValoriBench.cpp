// The statistics panel of "Somma": the working archive of 5,000 draws read
// and its 241 value rows computed, for the total and for the delay sum.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "core/app/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/StatisticheValori.h"

namespace {

struct ArchivioBench {
    std::filesystem::path percorso = std::filesystem::temp_directory_path() / "qs_bench_statistiche_valori";
    explicit ArchivioBench(int righe) {
        std::filesystem::create_directories(percorso / "nebu");
        std::mt19937 g(11);
        std::ofstream f(percorso / FileArchivioInGioco, std::ios::binary);
        for (int i = 0; i < righe; ++i) {
            std::set<int> n;
            while (n.size() < 5) n.insert(int(1 + g() % 50));
            auto it = n.begin();
            char buf[40];
            const int a = *it++, b = *it++, c = *it++, d = *it++, e = *it;
            std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d0307%02d-%02d-%04d", a, b, c, d, e, 1 + i % 28,
                          1 + (i / 28) % 12, 2000 + i / 336);
            f << buf << "\r\n";
        }
    }
    ~ArchivioBench() { std::filesystem::remove_all(percorso); }
};

void PannelloSomma(benchmark::State& stato) {
    ArchivioBench a(5000);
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
