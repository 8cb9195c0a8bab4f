// Hook-up of the weight tables ("Inserisci Picchetti") and of the editor
// "Somma + Somma Picchetto" (condition 143, through the editors' registry).
#pragma once

class FinestraPrincipale;

void CollegaPicchetto(FinestraPrincipale& f);
