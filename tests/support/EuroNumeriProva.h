// The EuroNumeri 1..scelti chosen for the current system, as the coupon tests
// set them up.
#pragma once

#include <string>

#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"

// Chooses the EuroNumeri 1..scelti (and their pairs); returns their list as
// the coupons write it (" 1, 2,").
inline std::string ScegliPrimiEuroNumeri(Programma& p, int scelti) {
    p.Sistema.StatoEuroNumeri.fill(0);
    std::string elenco;
    for (int e = 1; e <= scelti; ++e) {
        p.Sistema.StatoEuroNumeri[static_cast<size_t>(e)] = 1;
        elenco += " " + std::to_string(e) + ",";
    }
    CalcolaCoppieEuroNumeri(p.Varie, p.Sistema);
    return elenco;
}
