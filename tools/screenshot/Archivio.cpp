// Pictures of the archive windows, over the sample archive of the program folder.
#include "core/app/Programma.h"
#include "gui/app/Quintastella.h"
#include "gui/archive/Ricerca.h"
#include "screenshot/Foto.h"

namespace {

void FotografaArchivio(ContestoFoto& c) {
    Ricerca ricerca(c.programma, c.principale.Messaggi(), false, &c.principale);
    ricerca.show();
    Salva(&ricerca, "Ricerca");
    ricerca.hide();
}

static RegistraFoto registra("archivio", FotografaArchivio);

}  // namespace
