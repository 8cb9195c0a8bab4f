// Hook-up of the bet-slip windows: "Stampa schedine" (F8, toolbar) opens the
// print window, "Taratura stampante" and the set-up's "I.S." the calibration editor.
#pragma once

class FinestraPrincipale;

void CollegaStampa(FinestraPrincipale& finestra);
