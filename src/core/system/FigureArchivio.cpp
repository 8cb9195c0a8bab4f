#include "core/system/FigureArchivio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double QuattroDecimali(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }

// The pass shared by both tables: `chiavi` gives, for one draw, the keys it
// holds (a key may be 0..K-1).
template <size_t K, typename Chiavi>
std::array<FiguraArchivio, K> Figure(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi, Chiavi chiavi) {
    std::array<FiguraArchivio, K> f{};
    std::array<int32_t, K> ultimo{}, gap{};
    int32_t c = concorsi;
    for (const NumeriEstrazione& e : estrazioni) {
        --c;
        std::array<bool, K> presente{};
        chiavi(e, presente);
        for (size_t k = 0; k < K; ++k) {
            if (!presente[k]) {
                ++gap[k];
                continue;
            }
            ++f[k].Usciti;
            ultimo[k] = c;
            f[k].RitMax = std::max(f[k].RitMax, gap[k]);
            gap[k] = 0;
        }
    }
    for (size_t k = 0; k < K; ++k) {
        FiguraArchivio& x = f[k];
        x.Ritardo = x.Usciti == 0 ? concorsi : ultimo[k];
        if (x.Usciti == 0) continue;
        x.Frequenza = QuattroDecimali(static_cast<double>(concorsi) / x.Usciti);
        x.Ciclo = x.Frequenza == 0 ? 0
                                   : QuattroDecimali(static_cast<double>(static_cast<float>(x.Ritardo) /
                                                                         static_cast<float>(x.Frequenza)));
    }
    return f;
}

}  // namespace

std::array<FiguraArchivio, 51> FrequenzeNumeri(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi) {
    auto f = Figure<51>(estrazioni, concorsi, [](const NumeriEstrazione& e, std::array<bool, 51>& presente) {
        for (uint8_t n : e)
            if (n >= 1 && n <= 50) presente[n] = true;
    });
    f[0] = FiguraArchivio{};
    return f;
}

std::array<FiguraArchivio, 6> StatistichePronostico(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                                    const std::array<int32_t, 51>& stato) {
    return Figure<6>(estrazioni, concorsi, [&](const NumeriEstrazione& e, std::array<bool, 6>& presente) {
        int h = 0;
        for (uint8_t n : e) h += n >= 1 && n <= 50 && stato[n] > 0;
        presente[h] = true;
    });
}

int ClasseCiclo(double ciclo) { return ciclo >= 2 ? 2 : ciclo >= 1 ? 1 : 0; }

std::string TestoCiclo(double ciclo, char separatore) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", ciclo);
    std::string t = buf;
    std::replace(t.begin(), t.end(), '.', separatore);
    return t.substr(0, 4);
}
