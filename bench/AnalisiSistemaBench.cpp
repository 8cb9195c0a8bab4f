// The analysis charts of the developed system at their limits, 50 forecast
// numbers: a 10,000-column system (every 211th column) and the 2,118,760
// columns of the integral.  The win chart, the full distribution of wins
// (k = 1..5) and the count of the numbers, each with the build of the
// subset counts it needs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/program/Programma.h"

namespace {

namespace fs = std::filesystem;

// Builds the program with a system of ascending five-number columns, walking all C(50,5) =
// 2,118,760 of them in lexicographic order and storing one in every `passo`. The store is
// allocated first, at its normal size, because the full walk fills it with more than two million
// rows.
std::unique_ptr<Programma> Sistema(int64_t passo) {
    auto p = std::make_unique<Programma>(fs::temp_directory_path() / "qs_bench_analisi");
    p->Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
    int64_t r = 0;
    int32_t n = 0;
    // The upper bounds 46 to 50 leave room for the larger numbers still to come, so each set of
    // five turns up once, already in ascending order.
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e)
                        if (r++ % passo == 0) {
                            // Rows are numbered from 1, hence the increment before the access; `n`
                            // ends as the number of rows written.
                            uint8_t* x = p->Sistema.Colonne.Riga(++n);
                            x[0] = uint8_t(a), x[1] = uint8_t(b), x[2] = uint8_t(c), x[3] = uint8_t(d), x[4] = uint8_t(e);
                        }
    p->Sistema.NumColonneInMemoria = p->Sistema.NumColonneFinali = n;
    for (int i = 1; i <= 50; ++i) p->Sistema.StatoNumeri[static_cast<size_t>(i)] = NumeroInGioco;
    return p;
}

// Argument 0 keeps every column, any other argument one in 211.
int64_t Passo(const benchmark::State& s) { return s.range(0) == 0 ? 1 : 211; }

}  // namespace

static void AnalisiGraficoVincite(benchmark::State& state) {
    const auto p = Sistema(Passo(state));
    for (auto _ : state) {
        // Built inside the loop, so its cost is part of the measured time.
        const SottoinsiemiColonne indice = IndiceColonneInMemoria(p->Sistema);
        GraficoVincite r;
        CalcolaGraficoVincite(indice, NumeriPronostico(p->Sistema), {}, r);
        // With 50 forecast numbers the chart has 2,118,760 possible draws to go through, whichever
        // system size the argument selects.
        if (r.Esaminati != 2'118'760) state.SkipWithError("grafico incompleto");
    }
    state.counters["colonne"] = static_cast<double>(p->Sistema.NumColonneInMemoria);
}
BENCHMARK(AnalisiGraficoVincite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void AnalisiDistribuzioneVincite(benchmark::State& state) {
    const auto p = Sistema(Passo(state));
    for (auto _ : state) {
        const SottoinsiemiColonne indice = IndiceColonneInMemoria(p->Sistema);
        int64_t righe = 0;
        // One index serves all five distributions, so a pass pays for it once.
        for (int k = 1; k <= 5; ++k) {
            DistribuzioneKSu5 d;
            CalcolaDistribuzioneKSu5(indice, NumeriPronostico(p->Sistema), {}, k, d);
            righe += static_cast<int64_t>(SezioneDistribuzione(d).size());
        }
        benchmark::DoNotOptimize(righe);
    }
    state.counters["colonne"] = static_cast<double>(p->Sistema.NumColonneInMemoria);
}
BENCHMARK(AnalisiDistribuzioneVincite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void AnalisiDistribuzioneNumeri(benchmark::State& state) {
    const auto p = Sistema(Passo(state));
    for (auto _ : state) {
        // Zeroed on each pass, so counts can't carry over; 51 cells let a number from 1 to 50 be
        // its own index.
        std::array<int32_t, 51> c{};
        if (ContaNumeriColonne(p->Sistema, p->Cartella, c) != EsitoConteggio::Completo) state.SkipWithError("conteggio incompleto");
        benchmark::DoNotOptimize(c);
    }
    state.counters["colonne"] = static_cast<double>(p->Sistema.NumColonneInMemoria);
}
BENCHMARK(AnalisiDistribuzioneNumeri)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
