// Hook-up of the windows that choose conditions from the archive: "Nati
// stanchi" (InsCondizione) and "Faccio Tutto io..." (RendimentoCondizioni),
// from the "Elabora Condizioni" items, their "&Condizioni" twins and the
// conditions overview.
#pragma once

class FinestraPrincipale;

void CollegaSceltaArchivio(FinestraPrincipale& finestra);
