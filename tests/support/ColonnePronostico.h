// Every column of five numbers of a forecast, in the order of the development.
#pragma once

#include <array>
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
