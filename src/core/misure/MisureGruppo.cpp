/*
 * Turns counted appearances into the measures of a group and prepares them for display.
 * ChiudiMisure derives the delay and passes it to MisureDa, which needs the frequency first
 * because the cycle divides by it. Text and colour class share one rounding, so they agree.
 */
#include "core/misure/MisureGruppo.h"

#include <cmath>

int64_t DivisioneDecimale(int64_t a, int64_t b) {
    const bool negativo = (a < 0) != (b < 0);
    const uint64_t num = static_cast<uint64_t>(a < 0 ? -a : a) * 10000u;
    const uint64_t den = static_cast<uint64_t>(b < 0 ? -b : b);
    uint64_t q = num / den;
    const uint64_t r2 = 2 * (num % den);
    // Comparing twice the remainder with the divisor finds ties exactly: 1/32 (312.5) stays at
    // 312, 3/32 (937.5) becomes 938.
    if (r2 > den || (r2 == den && (q & 1u))) ++q;
    return negativo ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
}

int64_t ArrotondaDueDecimali(int64_t valore) {
    if (valore >= 0) return (valore + 50) / 100 * 100;
    return -((-valore + 50) / 100 * 100);
}

int64_t FrequenzaGruppo(int64_t concorsi, int64_t usciti) {
    return usciti == 0 ? 0 : DivisioneDecimale(concorsi, usciti);
}

int64_t CicloGruppo(int64_t ritardo, int64_t frequenza) {
    const double f = static_cast<double>(frequenza == 0 ? 10000 : frequenza) / 10000.0;
    // The narrowing to float is part of the result: without it the last decimals of large
    // quotients can change.
    const float quoziente = static_cast<float>(static_cast<double>(ritardo) / f);
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(quoziente) * 10000.0));
}

MisureGruppo MisureDa(int64_t usciti, int32_t ritardo, int32_t ritMax, int32_t concorsi) {
    MisureGruppo m;
    m.Usciti = usciti;
    if (usciti == 0) {
        // Never out in 120 draws: Ritardo is 120, the rest stays 0.
        m.Ritardo = concorsi;
        return m;
    }
    m.Ritardo = ritardo;
    m.RitMax = ritMax;
    m.Frequenza = FrequenzaGruppo(concorsi, usciti);
    m.Ciclo = CicloGruppo(ritardo, m.Frequenza);
    return m;
}

MisureGruppo ChiudiMisure(const ConteggioUscite& c, int32_t concorsi) {
    return MisureDa(c.Usciti, concorsi - c.Ultima, c.RitMax, concorsi);
}

std::string TestoDueDecimali(int64_t fisso, char separatore) {
    const int64_t due = ArrotondaDueDecimali(fisso) / 100;
    const bool negativo = due < 0;
    const int64_t a = negativo ? -due : due;
    std::string decimali = std::to_string(a % 100);
    if (decimali.size() < 2) decimali.insert(0, 1, '0');
    return (negativo ? "-" : "") + std::to_string(a / 100) + separatore + decimali;
}

int ClasseCicloFisso(int64_t ciclo) {
    // 19950 shows as 2.00, so it already belongs to class 2.
    const int64_t mostrato = ArrotondaDueDecimali(ciclo);
    return mostrato >= 20000 ? 2 : mostrato >= 10000 ? 1 : 0;
}
