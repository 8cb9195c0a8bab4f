// The statistics of a link and of a point panel over a 5,000-draw archive,
// with the twenty common conditions in force: the refresh the two editors run
// at every move of a condition.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>

#include "CondizioniComuni.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/program/Programma.h"
#include "core/conditions/LinkPunti.h"

namespace {

std::vector<std::array<uint8_t, 5>> Estrazioni(int n) {
    std::mt19937 g(91);
    std::vector<std::array<uint8_t, 5>> v;
    while (static_cast<int>(v.size()) < n) {
        std::set<int> numeri;
        while (numeri.size() < 5) numeri.insert(1 + static_cast<int>(g() % 50));
        std::array<uint8_t, 5> e{};
        std::copy(numeri.begin(), numeri.end(), e.begin());
        v.push_back(e);
    }
    return v;
}

void StatisticheGruppo5000(benchmark::State& state) {
    auto p = ProgrammaBench(std::filesystem::temp_directory_path() / "qs_bench_link_punti");
    Comuni20(p->Condizioni, true);
    const TipoGruppi tipo = state.range(0) == 0 ? TipoGruppi::Link : TipoGruppi::Punti;
    GruppiCondizioni g(p->Condizioni, tipo);
    for (int id : {111, 1, 2, 115, 63}) g.Metti(1, id);
    g.Ricostruisci();
    const auto estrazioni = Estrazioni(5000);
    for (auto _ : state) {
        const StatisticheGruppo s = StatisticheGruppoDi(*p, tipo, 1, estrazioni);
        benchmark::DoNotOptimize(s.Righe.data());
    }
}

}  // namespace

BENCHMARK(StatisticheGruppo5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
