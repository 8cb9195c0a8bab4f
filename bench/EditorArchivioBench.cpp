// The archive windows' heavy steps: the editor loading 4,500 draws with their
// 60 measures, a statistics panel over all of them, and the reading of a
// personal archive of 1,000,000 lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/EditorArchivio.h"
#include "core/archive/FileArchivio.h"

namespace {

// A master line of five random ascending numbers.
std::string Riga(std::mt19937& g, int i) {
    // The set drops repeated numbers and keeps the rest sorted, so the loop draws until five
    // distinct ones are in.
    std::set<int> n;
    while (n.size() < 5) n.insert(int(1 + g() % 50));
    auto it = n.begin();
    char buf[96];
    // Each initializer is complete before the next one starts, so the five increments run in order
    // and `a` to `e` come out ascending.
    const int a = *it++, b = *it++, c = *it++, d = *it++, e = *it;
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d0307%02d-%02d-%04d   0   12.345.678,90", a, b, c, d, e,
                  1 + i % 28, 1 + (i / 28) % 12, 2000 + i / 336);
    return buf;
}

// Owns the temporary folder: the constructor writes the archives, whose streams are closed by the
// time it returns, and the destructor deletes everything. Declare it before the `Programma` that
// uses the folder, so that the program is destroyed first.
struct CartellaBench {
    std::filesystem::path percorso = std::filesystem::temp_directory_path() / "qs_bench_editor";
    CartellaBench(int righeMaster, int righePersonale) {
        std::filesystem::create_directories(percorso / "nebu");
        std::mt19937 g(7);
        std::ofstream m(percorso / "nebu/archivio.cna", std::ios::binary);
        for (int i = 0; i < righeMaster; ++i) m << Riga(g, i) << "\r\n";
        // A count of 0 writes no personal archive.
        if (righePersonale > 0) {
            std::ofstream f(percorso / "nebu/grande.cna", std::ios::binary);
            // The first 28 characters hold the numbers (14), the four fixed digits and the date
            // (10). A million lines reach the year 4976, still four digits, so the cut stays
            // right.
            for (int i = 0; i < righePersonale; ++i) f << Riga(g, i).substr(0, 28) << "\r\n";
        }
    }
    ~CartellaBench() { std::filesystem::remove_all(percorso); }
};

}  // namespace

static void CaricaEditor4500(benchmark::State& state) {
    CartellaBench c(4600, 0);
    Programma p(c.percorso, 100);
    for (auto _ : state) {
        ArchivioEditor a = CaricaArchivioEditor(p);
        benchmark::DoNotOptimize(a.Righe.data());
    }
}
BENCHMARK(CaricaEditor4500)->Unit(benchmark::kMillisecond);

static void PannelloSuTutte(benchmark::State& state) {
    CartellaBench c(4500, 0);
    Programma p(c.percorso, 100);
    // Loaded once, outside the timing: only the panels are measured.
    const ArchivioEditor a = CaricaArchivioEditor(p);
    for (auto _ : state) {
        // One pass computes three panels, so the reported time is their sum.
        for (int colonna : {1, 30, 54}) {
            PannelloEditor pan = CalcolaPannello(a, colonna, 0, 0);
            benchmark::DoNotOptimize(pan.Figure.data());
        }
    }
}
BENCHMARK(PannelloSuTutte)->Unit(benchmark::kMillisecond);

static void ArchivioPersonaleMilione(benchmark::State& state) {
    CartellaBench c(10, 1'000'000);
    Programma p(c.percorso, 100);
    for (auto _ : state) {
        // A new vector on each pass, so every reading starts empty and pays for its own growth.
        std::vector<RigaPersonale> righe;
        // The name matches the `grande.cna` written by `CartellaBench`.
        CaricaArchivioPersonale(p, "grande", righe);
        benchmark::DoNotOptimize(righe.data());
    }
}
BENCHMARK(ArchivioPersonaleMilione)->Unit(benchmark::kMillisecond);
