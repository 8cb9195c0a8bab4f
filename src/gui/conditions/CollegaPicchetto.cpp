/*
 * Hooks up two modal dialogs, each built on the stack when its command runs and destroyed once
 * exec returns, so neither outlives its command.
 */
#include "gui/conditions/CollegaPicchetto.h"

#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/PicchettoS.h"
#include "gui/conditions/PicchettoSomma.h"
#include "gui/app/RegistroEditori.h"

void CollegaPicchetto(FinestraPrincipale& f) {
    f.RegistraComando("Condizioni_12", [&f] {
        PicchettoS finestra(f.Stato(), f.Messaggi(), f.Finestra());
        finestra.exec();
    });
    Registro(f).Registra("PicchettoSomma", [&f] {
        PicchettoSomma finestra(f);
        finestra.exec();
    });
}
