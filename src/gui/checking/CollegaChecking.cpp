/*
 * Registers the two commands that open the checking windows. Each handler builds its window on the
 * stack, hands it callbacks into the main window and blocks in exec, so the main window must
 * outlive the commands that hold its reference.
 */
#include "gui/checking/CollegaChecking.h"

#include "gui/app/FinestraPrincipale.h"
#include "gui/checking/Confrontiamo.h"
#include "gui/checking/Spoglio.h"
#include "gui/app/RegistroEditori.h"

void CollegaChecking(FinestraPrincipale& f) {
    f.RegistraComando("ColonneSistema_2", [&f] {
        Spoglio finestra(f.Stato(), f.Messaggi(), f.Finestra());
        finestra.ImpostaEditori(
            [&f](const std::string& nome, int tipo) { return Registro(f).Apri(QString::fromStdString(nome), tipo); },
            [&f] {
                if (f.Servizi.AggiornaStatoCondizioni) f.Servizi.AggiornaStatoCondizioni();
            });
        finestra.exec();
    });
    f.RegistraComando("ColonneSistema_6", [&f] {
        Confrontiamo finestra(f.Stato(), f.Messaggi(), f.Finestra());
        // Left unset, the search button stays disabled.
        if (f.HaComando("MenuArchivio_7")) finestra.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        finestra.exec();
    });
}
