/*
 * Registers the archive commands under their menu item names, each as a lambda that opens one
 * window on the shared program state and messages. The lambdas hold f by reference, so it must
 * outlive them.
 */
#include "gui/archive/CollegaArchivio.h"

#include "gui/app/FinestraPrincipale.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "gui/archive/Collegamento.h"
#include "gui/archive/ColonneUscite.h"
#include "gui/archive/CopiaArchivio.h"
#include "gui/archive/Ricerca.h"

void CollegaArchivio(FinestraPrincipale& f) {
    // The editor, then the recount of the working archive's draws and delays.
    f.RegistraComando("MenuArchivio_1", [&f] {
        ApriColonneUscite(f.Stato(), f.Messaggi(), f.Finestra());
        ContaConcorsi(f.Stato());
        CalcolaRitardiNumeri(f.Stato());
    });
    // The download, then the same recount.
    f.RegistraComando("MenuArchivio_2", [&f] {
        ApriCollegamento(f.Stato(), f.Messaggi(), f.Finestra());
        ContaConcorsi(f.Stato());
        CalcolaRitardiNumeri(f.Stato());
    });
    // Backup and restore open the same window: the flag is true for item 4 and false for item 5.
    f.RegistraComando("MenuArchivio_4", [&f] { ApriCopiaArchivio(f.Stato(), f.Messaggi(), true, f.Finestra()); });
    f.RegistraComando("MenuArchivio_5", [&f] { ApriCopiaArchivio(f.Stato(), f.Messaggi(), false, f.Finestra()); });
    f.RegistraComando("MenuArchivio_7", [&f] { ApriRicerca(f.Stato(), f.Messaggi(), f.Finestra()); });
}
