/*
 * Hooks the file commands and two save services onto the main window, and holds the refresh that
 * follows the replacement of the current system. The system, import and text-import dialogs live
 * on the stack and run with exec(), so their references to the main window stay valid until they
 * return. The system dialog and the text import receive MostraSistemaAperto as a callback and
 * choose the moment to run it. Cadenze differs: it is a child window that stays open and reports
 * back after a group is applied.
 */
#include "gui/system/CollegaFinestreFile.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/system/FileSistema.h"
#include "core/system/TestoColonne.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/FineApri.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/system/Cadenze.h"
#include "gui/app/GestioneSalva.h"
#include "gui/system/GestioneSistemi.h"
#include "gui/system/Importa.h"
#include "gui/system/ImportaDaTesto.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"

void MostraSistemaAperto(FinestraPrincipale& f) {
    Programma& p = f.Stato();
    f.CapitoloNome();
    if (f.Servizi.AggiornaStatoCondizioni) f.Servizi.AggiornaStatoCondizioni();
    if (Pronostico* pronostico = TrovaPronostico(f)) {
        // The lock is set from the system just loaded, before the redraw below. Mode 1 locks the
        // forecast; another value releases a lock left by the previous system.
        pronostico->ImpostaRielaborazione(p.Sistema.ModoRielaborazione == 1,
                                          "Nella Rielaborazione non è possibile modificare il pronostico:");
        pronostico->MostraPronostico();
    }
    if (p.Sistema.NumColonneInMemoria >= 1)
        f.AbilitaComandiColonne();
    else
        f.DisabilitaComandiColonne();
}

namespace {

void ApriGestioneSistemi(FinestraPrincipale& f, bool versionePrecedente) {
    GestioneSistemi gestione(f.Stato(), f.Messaggi(), versionePrecedente, [&f] { MostraSistemaAperto(f); }, f.Finestra());
    gestione.exec();
}

void ApriImporta(FinestraPrincipale& f) {
    Importa finestra(f.Stato(), f.Messaggi(), f.Finestra());
    finestra.exec();
}

void EsportaTesto(FinestraPrincipale& f) {
    Programma& p = f.Stato();
    const QString percorso = ScegliFileColonne(f.Finestra(), false, "Salva ", QString::fromStdString(p.Sistema.NomeSistema), p);
    if (percorso.isEmpty()) return;
    const EsitoFile esito = EsportaColonneTesto(p, std::filesystem::path(percorso.toStdString()));
    // A cancelled dialog has already returned, with nothing written. A failed export skips
    // FileScritto but is still reported by MostraEsito.
    if (esito.Riuscito) FileScritto(p, percorso.toStdString());
    MostraEsito(f.Messaggi(), esito);
}

}  // namespace

void CollegaFinestreFile(FinestraPrincipale& f) {
    // "Salva" and the "Sì" of the save questions: the progress window shows
    // while the columns are written too.
    if (!f.Servizi.SalvaSistema) f.Servizi.SalvaSistema = [&f] {
        Programma& p = f.Stato();
        // Decided once before saving, so Inizia and Termina stay paired even if the save changes
        // the state this is read from.
        const bool colonne = p.Sistema.SistemaSviluppato && ColonneSalvateConIlSistema(p);
        FineApri progresso(f);
        if (colonne) progresso.Inizia(p.Sistema.NomeSistema, p.Sistema.NumColonneFinali);
        const EsitoFile esito = SalvaSistema(p, colonne ? progresso.Avanzamento() : Avanzamento{});
        if (colonne) progresso.Termina();
        MostraEsito(f.Messaggi(), esito);
        return esito.Riuscito;
    };
    f.Servizi.GestioneSalva = [&f](const std::string& proposto) {
        return GestioneSalva::Chiedi(f.Stato(), proposto, f.Finestra());
    };
    f.RegistraComando("MenuFile_2", [&f] { ApriGestioneSistemi(f, false); });
    f.RegistraComando("MenuFile_3", [&f] { ApriGestioneSistemi(f, true); });
    f.RegistraComando("MenuFile_6", [&f] { ApriImporta(f); });
    f.RegistraComando("MenuStampa_6", [&f] { ApriImporta(f); });
    f.RegistraComando("MenuFile_8", [&f] { EsportaTesto(f); });
    // The forecast window's "Cadenze" button (AzioniPronostico::Cadenze).
    f.RegistraComando("Cadenze", [&f] {
        // Cadenze stays open between groups, so the forecast window is looked up again at each
        // call and skipped when missing.
        ApriCadenze(f, [&f] {
            // The counters and the cost follow the numbers the group added.
            if (Pronostico* pronostico = TrovaPronostico(f)) {
                pronostico->RidisegnaPronostico();
                pronostico->ColoraNumeriInGioco();
            }
        });
    });
    f.RegistraComando("MenuFile_9", [&f] {
        ImportaDaTesto finestra(f.Stato(), f.Messaggi(), [&f] { MostraSistemaAperto(f); }, f.Finestra());
        finestra.exec();
    });
}

void ApriCadenze(FinestraPrincipale& f, std::function<void()> pronosticoCambiato) {
    for (QMdiSubWindow* s : f.Area()->subWindowList()) {
        // Matches the object name set by the Cadenze constructor. A window already open keeps its
        // first callback; the one passed now is dropped.
        if (s->widget() && s->widget()->objectName() == "Cadenze") {
            s->showNormal();
            f.Area()->setActiveSubWindow(s);
            return;
        }
    }
    auto* cadenze = new Cadenze(f.Stato(), std::move(pronosticoCambiato));
    // Closing destroys the widget, so no pointer is kept and a later call builds a new one.
    cadenze->setAttribute(Qt::WA_DeleteOnClose);
    f.MostraFiglia(cadenze);
}
