// The table of window positions of the settings (two slots a window: Left,
// Top in twips) and the options kept among its slots.
#pragma once

#include <cstdint>

#include "core/app/Impostazioni.h"

// Where a window was left, in slots `slot` and `slot + 1`; a pair beyond the
// table is not kept.
inline void PosizioneLasciata(ImpostazioniShell& imp, int slot, int32_t left, int32_t top) {
    if (slot < 1 || slot + 1 >= static_cast<int>(imp.PosizioniFinestre.size())) return;
    imp.PosizioniFinestre[static_cast<size_t>(slot)] = left;
    imp.PosizioniFinestre[static_cast<size_t>(slot) + 1] = top;
}

// Slot 21 holds the systems list's option "close after opening".
inline constexpr int SlotChiudiAllApertura = 21;
// The option as the list opens with it: anything but 0 or 1 counts as 1, and
// is kept so.
inline bool ChiudiAllAperturaIniziale(ImpostazioniShell& imp) {
    int32_t& v = imp.PosizioniFinestre[SlotChiudiAllApertura];
    if (v != 0 && v != 1) v = 1;
    return v == 1;
}
inline void ChiudiAllAperturaScelto(ImpostazioniShell& imp, bool si) {
    imp.PosizioniFinestre[SlotChiudiAllApertura] = si ? 1 : 0;
}
