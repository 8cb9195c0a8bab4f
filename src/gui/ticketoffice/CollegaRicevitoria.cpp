#include "gui/ticketoffice/CollegaRicevitoria.h"

#include "gui/app/Quintastella.h"
#include "gui/ticketoffice/Quote.h"

void CollegaRicevitoria(Quintastella& f) {
    // "Dividi in quote" and its toolbar twin "Quote".
    f.RegistraComando("MenuColVincenti_2", [&f] {
        Quote w(f.Stato(), f.Messaggi(), &f);
        w.exec();
    });
}
