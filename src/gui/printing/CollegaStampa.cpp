#include "gui/printing/CollegaStampa.h"

#include "gui/app/Quintastella.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/PannelloCreazone.h"

void CollegaStampa(Quintastella& f) {
    f.RegistraComando("MenuStampa_2", [&f] { ApriImpostaStampa(f.Stato(), f.Messaggi(), &f); });
    f.RegistraComando("MenuStampa_0", [&f] {
        PannelloCreazone editor(f.Stato(), f.Messaggi(), &f);
        editor.exec();
    });
}
