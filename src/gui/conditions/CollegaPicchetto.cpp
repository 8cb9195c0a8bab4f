#include "gui/conditions/CollegaPicchetto.h"

#include "gui/app/Quintastella.h"
#include "gui/conditions/PicchettoS.h"
#include "gui/conditions/PicchettoSomma.h"
#include "gui/conditions/RegistroEditori.h"

void CollegaPicchetto(Quintastella& f) {
    f.RegistraComando("Condizioni_12", [&f] {
        PicchettoS finestra(f.Stato(), f.Messaggi(), &f);
        finestra.exec();
    });
    Registro(f).Registra("PicchettoSomma", [&f] {
        PicchettoSomma finestra(f);
        finestra.exec();
    });
}
