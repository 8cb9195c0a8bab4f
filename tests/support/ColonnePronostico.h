// Every column of five numbers of a forecast, in the order of the development.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline std::vector<std::array<int, 5>> ColonneDelPronostico(const std::vector<int>& pronostico) {
    std::vector<std::array<int, 5>> colonne;
    const int n = static_cast<int>(pronostico.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int d = b + 1; d < n; ++d)
                for (int e = d + 1; e < n; ++e)
                    for (int f = e + 1; f < n; ++f)
                        colonne.push_back({pronostico[a], pronostico[b], pronostico[d], pronostico[e], pronostico[f]});
    return colonne;
}

// Every column of the numbers a forecast has in play or fixed, ascending, in
// the order of the development.
inline std::vector<std::array<uint8_t, 5>> ColonneIntegrali(const std::array<int32_t, 51>& statoNumeri) {
    std::vector<int> numeri;
    for (int x = 1; x <= 50; ++x)
        if (statoNumeri[x] > 0) numeri.push_back(x);
    std::vector<std::array<uint8_t, 5>> colonne;
    for (const auto& c : ColonneDelPronostico(numeri))
        colonne.push_back({uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), uint8_t(c[3]), uint8_t(c[4])});
    return colonne;
}
