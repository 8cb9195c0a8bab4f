// The conditions tested against 10,000 past draws: the twenty common
// conditions, a link, a point panel, two levels, the filter columns (1,000 or
// 10,000) and twenty AND/OR frames of 1,000 columns, every draw through the
// engine's evaluator with every outcome observed.
#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "CondizioniComuni.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/program/Programma.h"
#include "core/conditions/RendimentoCondizione.h"
#include "Lavoratori.h"

namespace {

std::vector<NumeriEstrazione> Estrazioni(int n) {
    std::mt19937 g(41);
    std::vector<NumeriEstrazione> v;
    while (static_cast<int>(v.size()) < n) {
        std::set<int> numeri;
        while (numeri.size() < 5) numeri.insert(1 + static_cast<int>(g() % 50));
        NumeriEstrazione e{};
        std::copy(numeri.begin(), numeri.end(), e.begin());
        v.push_back(e);
    }
    return v;
}

// Arguments: the filter columns, the threads (1, or 0 for all).
void Rendimento10000(benchmark::State& state) {
    LavoratoriBench lavoratori(state, 1);
    auto p = ProgrammaBench(std::filesystem::temp_directory_path() / "qs_bench_rendimento");
    TabelleCondizioni& t = p->Condizioni;
    Comuni20(t, true);  // level 1 on "Consecutivi 2"
    t.LivelliValori[64][2] = 2;
    t.StatiValori[64][2] = ValoreRecupero;
    t.LivelliMax[2] = 1;
    t.LinkInUso[1] = 1;
    for (int id : {111, 1, 2, 115, 63}) {
        t.CondizioniLink[1][id] = static_cast<int16_t>(id);
        t.LinkDellaCondizione[id] = 1;
    }
    t.ErroriAmmessiLink[1][1] = 1;
    t.ErroriTraLinkA = t.LinkSbagliatiA = 1;
    t.QuadroPuntiInUso[1] = 1;
    for (int id : {112, 113, 116}) {
        t.CondizioniQuadroPunti[1][id] = static_cast<int16_t>(id);
        t.CondizioneInQuadroPunti[id] = 1;
    }
    t.PuntiIndovinatiQuadro[0][1] = 60;
    t.PuntiIndovinatiQuadro[1][1] = 200;
    t.QuadriPuntiSbagliatiA = 1;
    FiltroCasuale(t, static_cast<int>(state.range(0)));
    CelleFiltroUsuali(t);
    QuadriCasuali(t, 20, 1000, false);
    const auto estrazioni = Estrazioni(10000);
    int32_t vinte = 0;
    for (auto _ : state) {
        const Rendimento r = RendimentoDi(*p, estrazioni, 10000);
        vinte = r.ConcorsiVincenti;
        benchmark::DoNotOptimize(r.Righe.data());
    }
    state.counters["vinte"] = vinte;
    state.counters["estrazioni"] = static_cast<double>(estrazioni.size());
}

}  // namespace

BENCHMARK(Rendimento10000)->ArgsProduct({{1000, 10000}, {1, 0}})->Unit(benchmark::kMillisecond);
