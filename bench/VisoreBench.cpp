// The column viewer at its limits: 50 forecast numbers and 100,000 selected
// columns (every 21st column of 1..50, so that they spread over the whole
// forecast).  The win chart over the 2,118,760 outcomes, the guaranteed wins
// for 3, 4 and 5 drawn numbers, and the load of 100,000 columns from the
// column store and from a saved column system.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/analysis/AnalisiColonne.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/viewer/ColonneVideo.h"

namespace {

namespace fs = std::filesystem;

fs::path Cartella() { return fs::temp_directory_path() / "qs_bench_visore"; }

std::vector<Colonna5> CentomilaColonne() {
    std::vector<Colonna5> v;
    // The position of the combination in the walk, advanced for each one, taken or not. Taking
    // every 21st would give 100,894 columns; the size test stops at 100,000, the last at position
    // 2,099,979.
    int64_t r = 0;
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e)
                        if (r++ % 21 == 0 && v.size() < 100'000)
                            v.push_back({uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d), uint8_t(e)});
    return v;
}

std::vector<int> Cinquanta() {
    std::vector<int> n;
    for (int i = 1; i <= 50; ++i) n.push_back(i);
    return n;
}

}  // namespace

static void VisoreGraficoVincite(benchmark::State& state) {
    const auto colonne = CentomilaColonne();
    for (auto _ : state) {
        // Built inside the loop, so the time covers indexing the 100,000 columns as well as
        // walking the outcomes.
        const SottoinsiemiColonne indice(colonne);
        GraficoVincite r;
        CalcolaGraficoVincite(indice, Cinquanta(), {}, r);
        // C(50,5): with no fixed number each five of the fifty must have been examined once, so a
        // walk cut short shows up here.
        if (r.Esaminati != 2'118'760) state.SkipWithError("grafico incompleto");
    }
}
BENCHMARK(VisoreGraficoVincite)->Unit(benchmark::kMillisecond);

static void VisoreVinciteGarantite(benchmark::State& state) {
    const auto colonne = CentomilaColonne();
    for (auto _ : state) {
        const SottoinsiemiColonne indice(colonne);
        int64_t esiti = 0;
        for (int k = 3; k <= 5; ++k) {
            VinciteGarantite r;
            CalcolaVinciteGarantite(indice, Cinquanta(), {}, k, r);
            esiti += r.Esiti;
        }
        // C(50,3) + C(50,4) + C(50,5) = 2,368,660, the outcomes of the three calls together.
        if (esiti != 19'600 + 230'300 + 2'118'760) state.SkipWithError("vincite incomplete");
    }
}
BENCHMARK(VisoreVinciteGarantite)->Unit(benchmark::kMillisecond);

static void VisoreCaricaDallaMemoria(benchmark::State& state) {
    fs::create_directories(Cartella() / "quv");
    Programma p(Cartella(), 100'000);
    p.Sistema.Colonne.Alloca(100'000);
    const auto colonne = CentomilaColonne();
    // The vector counts from 0 and the store from 1, hence i + 1; a row takes the five bytes of
    // its column.
    for (size_t i = 0; i < colonne.size(); ++i) std::copy_n(colonne[i].data(), 5, p.Sistema.Colonne.Riga(static_cast<int32_t>(i + 1)));
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 100'000;
    // The same name is asked of CaricaColonneVideo below, which makes the request one for the
    // system in memory.
    p.Sistema.NomeSistema = "corrente";
    for (auto _ : state) {
        ColonneVideo v;
        CaricaColonneVideo(p, "corrente", v);
        if (v.Numero() != 100'000) state.SkipWithError("caricamento incompleto");
    }
    // Removed only after the loop, as the program object works on this folder until then.
    fs::remove_all(Cartella());
}
BENCHMARK(VisoreCaricaDallaMemoria)->Unit(benchmark::kMillisecond);

static void VisoreCaricaDaFile(benchmark::State& state) {
    fs::create_directories(Cartella() / "quv");
    Programma p(Cartella(), 1000);
    // Deliberately not the name loaded below: "centomila" is then not the current system, and its
    // columns have to come from the file.
    p.Sistema.NomeSistema = "corrente";
    ColonneVideo v;
    for (const Colonna5& c : CentomilaColonne()) v.Aggiungi(c);
    std::optional<Messaggio> avviso;
    // Saved once before the loop, so only the loading is timed.
    if (!SalvaVideoSuFile(p, "centomila", v, false, avviso)) state.SkipWithError("file non scritto");
    for (auto _ : state) {
        // A new viewer for each load; in a reused one, columns of the previous pass could blur the
        // check on the count.
        ColonneVideo w;
        CaricaColonneVideo(p, "centomila", w);
        if (w.Numero() != 100'000) state.SkipWithError("caricamento incompleto");
    }
    fs::remove_all(Cartella());
}
BENCHMARK(VisoreCaricaDaFile)->Unit(benchmark::kMillisecond);
