// Distributions that a development collects over the columns it accepts; the
// condition editors and the overview show them.  Cleared by AzzeraStatisticheSistema.
#pragma once

#include <array>
#include <cstdint>

struct StatisticheSistema {
    // Count of developed columns for each delay-sum value 0..210.
    std::array<int32_t, 211> DistribuzioneRitardoAmbata{};
};
