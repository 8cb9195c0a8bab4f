/*
 * Sizes, zeroes and frees the row store; MaxColonne_ changes only when an allocation succeeds.
 */
#include "core/system/ColonneSviluppate.h"

bool ColonneSviluppate::Alloca(int32_t righe) {
    dati_.reset();
    if (righe < 0) return false;
    // calloc gives zeroed pages lazily: re-creating 10.6 MB costs next to nothing.
    auto* p = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(righe) + 1, 5));
    if (!p) return false;
    dati_.reset(p);
    MaxColonne_ = righe;
    return true;
}

void ColonneSviluppate::Libera() {
    Alloca(0);
}

int32_t AllocaConRiduzione(int32_t max, const std::function<bool(int32_t)>& prova) {
    while (true) {
        if (prova(max)) return max;
        // From 2,120,000, repeated failures give 1,120,000, 120,000, then 20,000, which is
        // returned because the next step would be negative.
        const int32_t prossimo = max > 1'000'000 ? max - 1'000'000 : max - 100'000;
        if (prossimo < 0) return max;
        max = prossimo;
    }
}
