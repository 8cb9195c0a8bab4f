// The thread count of a benchmark's run from one of its arguments: 1 for one
// thread, 0 for all the machine's cores; reported as "lavoratori", and the
// machine's cores put back when the benchmark ends.
#pragma once

#include <benchmark/benchmark.h>

#include "core/development/LavoroParallelo.h"

struct LavoratoriBench {
    LavoratoriBench(benchmark::State& state, int argomento) {
        ImpostaLavoratoriSviluppo(static_cast<int>(state.range(argomento)));
        state.counters["lavoratori"] = LavoratoriSviluppo();
    }
    ~LavoratoriBench() { ImpostaLavoratoriSviluppo(0); }
    LavoratoriBench(const LavoratoriBench&) = delete;
    LavoratoriBench& operator=(const LavoratoriBench&) = delete;
};
