/*
 * Ties four command keys to the print windows they open, each built from what the main window
 * supplies. The handlers capture that window by reference, so it must outlive them; two of the
 * windows live only while exec() runs.
 */
#include "gui/printing/CollegaStampa.h"

#include "gui/app/FinestraPrincipale.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/Montepremi.h"
#include "gui/printing/PannelloCreazone.h"
#include "gui/printing/StampaTab.h"

void CollegaStampa(FinestraPrincipale& f) {
    f.RegistraComando("MenuStampa_2", [&f] { ApriStampaGiocata(f.Stato(), f.Messaggi(), f.Finestra()); });
    f.RegistraComando("MenuStampa_3", [&f] { ApriStampaTabulato(f.Stato(), f.Messaggi(), f.Finestra()); });
    f.RegistraComando("MenuStampa_7", [&f] {
        Montepremi finestra(f.Stato(), f.Messaggi(), f.Finestra());
        finestra.exec();
    });
    f.RegistraComando("MenuStampa_0", [&f] {
        PannelloCreazone editor(f.Stato(), f.Messaggi(), f.Finestra());
        editor.exec();
    });
}
