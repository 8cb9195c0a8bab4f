// The filter columns at their largest: the list of 10,000 rows written to
// the condition tables (each live recount of the editor does it), and the
// "Sistema:" distribution of one filter column over 2,000,000 developed
// columns (each refresh of its panel).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/conditions/ElencoColonneFiltro.h"
#include "core/system/ColonneSviluppate.h"

namespace {

ElencoColonneFiltro ListaPiena() {
    ElencoColonneFiltro e;
    std::mt19937 g(5);
    for (int r = 1; r <= MaxColonneFiltro; ++r) {
        RigaFiltro& riga = e[r];
        while (ContaNumeri(riga.Numeri) < 8) riga.Numeri |= uint64_t{1} << (1 + g() % 50);
        riga.Punti[0] = riga.Punti[1] = ValorePresenza;
        riga.Consecutivi[r % 3] = ValoreRecupero;
        riga.Livelli[1][r % 3] = static_cast<uint8_t>(1 + r % 40);
    }
    return e;
}

void ListaInTabelle(benchmark::State& stato) {
    ElencoColonneFiltro e = ListaPiena();
    auto t = std::make_unique<TabelleCondizioni>();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CopiaGrigliaInTabelle(e, *t));
        benchmark::ClobberMemory();
    }
    stato.counters["righe"] = t->NumColonneFiltro;
}
BENCHMARK(ListaInTabelle)->Unit(benchmark::kMillisecond);

void DistribuzioneSistema(benchmark::State& stato) {
    constexpr int32_t n = MaxColonneDistribuzioneFiltro;
    ColonneSviluppate c;
    if (!c.Alloca(n)) {
        stato.SkipWithError("memoria");
        return;
    }
    std::mt19937 g(9);
    for (int32_t r = 1; r <= n; ++r) {
        int x = static_cast<int>(g() % 5);
        for (int p = 1; p <= 5; ++p) c(r, p) = static_cast<uint8_t>(x += 1 + static_cast<int>(g() % 9));
    }
    const uint64_t filtro = 0x0F0F'F0F0'0F0F'F0F0ull & ~uint64_t{1} & ((uint64_t{1} << 51) - 1);
    const int lato = static_cast<int>(stato.range(0));
    for (auto _ : stato) benchmark::DoNotOptimize(DistribuzioneColonnaFiltro(c, n, filtro, lato));
}
BENCHMARK(DistribuzioneSistema)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
