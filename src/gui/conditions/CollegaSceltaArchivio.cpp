#include "gui/conditions/CollegaSceltaArchivio.h"

#include "core/conditions/MappaCondizioni.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/InsCondizione.h"
#include "gui/app/RegistroEditori.h"
#include "gui/conditions/RendimentoCondizioni.h"

void CollegaSceltaArchivio(FinestraPrincipale& f) {
    // The registry enables the overview's cells and the "&Condizioni" items
    // ("Nati Stanchi" 38, "Faccio Tutto Io" 37) of the two windows.
    RegistroEditori& registro = Registro(f);
    registro.Registra("InsCondizione", [&f] { ApriInsCondizione(f); });
    registro.Registra("RendimentoCondizioni", [&f] { ApriRendimentoCondizioni(f); });
    f.RegistraComando("ElabCondiz_1", [&f] { Registro(f).Apri("InsCondizione", TipoInvariato); });
    f.RegistraComando("ElabCondiz_2", [&f] { Registro(f).Apri("RendimentoCondizioni", TipoInvariato); });
}
