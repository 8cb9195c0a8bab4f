// The condition state display (overview colours and menu ticks) with 10,000
// filter columns and every family in force: the worst case of one refresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/conditions/StatoCondizioni.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

void StatoCondizioniPieno(benchmark::State& stato) {
    auto t = std::make_unique<TabelleCondizioni>();
    t->AzzeraPerNuovoSistema();
    // One more than the maximum, because the columns are numbered from 1 and the loop below writes
    // index MaxColonneFiltro itself.
    t->DimensionaColonneFiltro(MaxColonneFiltro + 1);
    t->NumColonneFiltro = MaxColonneFiltro;
    for (int c = 1; c <= MaxColonneFiltro; ++c)
        for (int v = 0; v <= 5; ++v) {
            t->PuntiColonneFiltro[c][v] = 1;
            // The remainder plus one keeps the level within 1..40: column 1 with v = 0 gives 2,
            // column 40 gives 1. The second table multiplies c by 7, so column 1 gets 8 there.
            t->LivelliColonneFiltro[0][c][v] = uint8_t(1 + (c + v) % 40);
            t->LivelliColonneFiltro[1][c][v] = uint8_t(1 + (c * 7 + v) % 40);
        }
    for (int l = 1; l <= NumLivelli; ++l) t->LivelliMax[l] = 5;
    // The ids have gaps: only those that EIdCondizione accepts are switched on.
    for (int id = 0; id <= 154; ++id)
        if (EIdCondizione(id)) t->CondAttiva[id] = 1;
    for (int f = 1; f <= NumQuadri; ++f) t->QuadriAttivi[f] = 1;
    for (int l = 1; l <= NumLink; ++l)
        for (int id = 1; id <= 154; ++id) {
            t->CondizioniLink[l][id] = int16_t(id);
            t->CondizioniQuadroPunti[l][id] = int16_t(id);
        }
    for (auto _ : stato) benchmark::DoNotOptimize(CalcolaStatoCondizioni(*t));
}
BENCHMARK(StatoCondizioniPieno)->Unit(benchmark::kMicrosecond);

}  // namespace
