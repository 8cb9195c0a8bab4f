// The condition tables of the current system: which conditions are in force
// and the value, level, link, point-panel, filter-column and frame tables the
// editors fill and the development reads.
#pragma once

#include <array>
#include <cstdint>

// "No limit" for the equal-points limits of the filter columns.
constexpr int32_t UgualiSenzaLimite = 11111;

struct TabelleCondizioni {
    // Condition id 0..200 -> in force.
    std::array<uint8_t, 201> CondAttiva{};

    // Equal-points limits of the filter columns (index 0..5).
    std::array<int32_t, 6> PuntiUgualiMax{};
    std::array<int32_t, 6> ConsecutiviUgualiMax{};
    std::array<int32_t, 6> PuntiUgualiMin{};
    std::array<int32_t, 6> ConsecutiviUgualiMin{};

    // Parity patterns (kind 1..11, position 1..5; 2 = not set) and parity
    // sequences (kind 1..11, element 0 = length, 1..5; 3 = empty).
    std::array<std::array<uint8_t, 6>, 12> SchemiPariDispari{};
    std::array<std::array<uint8_t, 6>, 12> SchemiSequele{};

    // Default patterns of the parity-run conditions: every position not set.
    void SchemiPredefiniti();
    // What a new empty system holds.
    void AzzeraPerNuovoSistema();
};
