// Pictures of the archive windows, over the sample archive of the program folder.
#include "core/app/Importi.h"
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/archive/Collegamento.h"
#include "gui/archive/ColonneUscite.h"
#include "gui/archive/CopiaArchivio.h"
#include "gui/archive/Ricerca.h"
#include "gui/archive/Ricercapersonale.h"
#include "screenshot/Foto.h"

namespace {

// Shows each archive window just long enough to save its picture, then hides it before the next
// one opens. The windows declared directly in the function stay alive, hidden, until it returns,
// while the copy window is built anew for each of its two modes. The last step needs no window of
// its own here: it turns refused amounts into notices.
void FotografaArchivio(ContestoFoto& c) {
    Ricerca ricerca(c.programma, c.principale.Messaggi(), false, &c.principale);
    ricerca.show();
    Salva(&ricerca, "Ricerca");
    ricerca.hide();

    Ricercapersonale personale(c.programma, c.principale.Messaggi(), &c.principale);
    personale.show();
    Salva(&personale, "Ricercapersonale");
    personale.hide();

    for (bool backup : {true, false}) {
        CopiaArchivio copia(c.programma, c.principale.Messaggi(), backup, &c.principale);
        // The folder is set before show, so the picture already has it.
        copia.ImpostaCartella(QString::fromStdString((c.cartella / "nebu").string()));
        copia.show();
        Salva(&copia, backup ? "CopiaArchivio_backup" : "CopiaArchivio_ripristino");
        copia.hide();
    }

    // The download window as it opens (the sample folder names no site).
    Collegamento download(c.programma, c.principale.Messaggi(), &c.principale);
    download.show();
    Salva(&download, "Collegamento");
    download.hide();

    ColonneUscite editor(c.programma, c.principale.Messaggi(), &c.principale);
    editor.show();
    Salva(&editor, "ColonneUscite");
    editor.hide();

    // The refusals of "Montepremi:", the longest reasons among them.
    const std::pair<const char*, const char*> montepremi[] = {
        {"abc", "Avviso_montepremi_caratteri"},
        {"10.00", "Avviso_montepremi_punti"},
        {"922.337.203.685.477,59", "Avviso_montepremi_troppo_grande"},
    };
    // Each text goes through LeggiImporto and its result into the message, so the notice carries
    // the reason the parser gives. A text added to the table must be one that the parser refuses.
    for (const auto& [testo, nome] : montepremi)
        FotografaAvviso(&c.principale, nome, MessaggioImportoRifiutato("Montepremi:", testo, LeggiImporto(testo)));
}

static RegistraFoto registra("archivio", FotografaArchivio);

}  // namespace
