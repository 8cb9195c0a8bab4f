#include "gui/checking/CollegaChecking.h"

#include "gui/app/Quintastella.h"
#include "gui/checking/Confrontiamo.h"
#include "gui/checking/Spoglio.h"

void CollegaChecking(Quintastella& f) {
    f.RegistraComando("ColonneSistema_2", [&f] {
        Spoglio finestra(f.Stato(), f.Messaggi(), &f);
        finestra.exec();
    });
    f.RegistraComando("ColonneSistema_6", [&f] {
        Confrontiamo finestra(f.Stato(), f.Messaggi(), &f);
        if (f.HaComando("MenuArchivio_7")) finestra.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        finestra.exec();
    });
}
