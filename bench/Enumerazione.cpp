// Bare enumeration of every column of 50 numbers into five-byte rows: the
// yardstick the development engine is measured against.
#include <benchmark/benchmark.h>

#include "core/system/ColonneSviluppate.h"

static void EnumerazioneNuda(benchmark::State& state) {
    ColonneSviluppate store;
    store.Alloca(ColonneSviluppate::CapacitaNormale);
    for (auto _ : state) {
        int32_t r = 0;
        for (uint8_t a = 1; a <= 46; ++a)
            for (uint8_t b = a + 1; b <= 47; ++b)
                for (uint8_t c = b + 1; c <= 48; ++c)
                    for (uint8_t d = c + 1; d <= 49; ++d)
                        for (uint8_t e = d + 1; e <= 50; ++e) {
                            uint8_t* riga = store.Riga(++r);
                            riga[0] = a; riga[1] = b; riga[2] = c; riga[3] = d; riga[4] = e;
                        }
        benchmark::DoNotOptimize(store.Riga(r));
    }
}
BENCHMARK(EnumerazioneNuda)->Unit(benchmark::kMillisecond);
