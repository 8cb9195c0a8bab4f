#include "gui/archive/CollegaArchivio.h"

#include "gui/app/Quintastella.h"
#include "gui/archive/Ricerca.h"

void CollegaArchivio(Quintastella& f) {
    f.RegistraComando("MenuArchivio_7", [&f] { ApriRicerca(f.Stato(), f.Messaggi(), &f); });
}
