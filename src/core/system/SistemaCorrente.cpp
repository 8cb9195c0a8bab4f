/*
 * Counts the forecast's numbers afresh from StatoNumeri at each call, leaving out the unused cell
 * 0.
 */
#include "core/system/SistemaCorrente.h"

int SistemaCorrente::ContaNumeriInGioco() const {
    int n = 0;
    for (int i = 1; i <= 50; ++i) n += StatoNumeri[i] != NumeroEscluso;
    return n;
}

int SistemaCorrente::ContaNumeriFissi() const {
    int n = 0;
    for (int i = 1; i <= 50; ++i) n += StatoNumeri[i] == NumeroCapogioco;
    return n;
}
