/*
 * Registers the commands that open the editor of reduced systems and the two modal dialogs that
 * join or compare saved systems.
 */
#include "gui/system/CollegaOperazioni.h"

#include "gui/app/FinestraPrincipale.h"
#include "gui/system/ConfrontaColonne.h"
#include "gui/system/Ridotti.h"
#include "gui/system/UnisciColonne.h"

void CollegaOperazioni(FinestraPrincipale& f) {
    // Reads the service at call time; a missing one counts as a failed save instead of an empty
    // function being called.
    auto salva = [&f] { return f.Servizi.SalvaSistema && f.Servizi.SalvaSistema(); };
    // "Editor ridotti" and its toolbar twin "Ridotti".
    f.RegistraComando("MenuColVincenti_0", [&f] { ApriRidotti(f); });
    f.RegistraComando("MenuColVincenti_7", [&f, salva] {
        UnisciColonne finestra(f.Stato(), f.Messaggi(), salva, f.Finestra());
        finestra.exec();
    });
    f.RegistraComando("MenuColVincenti_8", [&f, salva] {
        ConfrontaColonne finestra(f.Stato(), f.Messaggi(), salva, f.Finestra());
        finestra.exec();
    });
}
