#include "gui/ticketoffice/CollegaRicevitoria.h"

#include "gui/app/Quintastella.h"
#include "gui/ticketoffice/CedolinaConDisegno.h"
#include "gui/ticketoffice/Quote.h"

void CollegaRicevitoria(Quintastella& f) {
    // "Dividi in quote" and its toolbar twin "Quote".
    f.RegistraComando("MenuColVincenti_2", [&f] {
        Quote w(f.Stato(), f.Messaggi(), &f);
        w.exec();
    });
    // "Ridotti a Piramide" and its toolbar twin "CedolinaConDis".
    f.RegistraComando("Ricevitori_3", [&f] { ApriCedolinaConDisegno(f.Stato(), f.Messaggi(), &f); });
}
