/*
 * Fills the condition tables with their starting values, the parity patterns through
 * SchemiPredefiniti.
 */
#include "core/conditions/TabelleCondizioni.h"

void TabelleCondizioni::SchemiPredefiniti() {
    for (int tipo = 1; tipo <= 11; ++tipo)
        for (int p = 1; p <= 5; ++p) {
            SchemiSequele[tipo][p] = 3;
            SchemiPariDispari[tipo][p] = 2;
        }
}

void TabelleCondizioni::AzzeraPerNuovoSistema() {
    CondAttiva.fill(0);
    for (auto& s : SchemiSequele) s.fill(0);
    // Must follow the clearing of SchemiSequele, which would otherwise wipe the 3s written here.
    SchemiPredefiniti();
    PuntiUgualiMin.fill(0);
    ConsecutiviUgualiMin.fill(0);
    PuntiUgualiMax.fill(UgualiSenzaLimite);
    ConsecutiviUgualiMax.fill(UgualiSenzaLimite);
}
