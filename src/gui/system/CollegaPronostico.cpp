/*
 * Ties the forecast window to the main window in both directions. CollegaPronostico registers
 * commands and services that look the window up at each call and do nothing, or answer false, when
 * it is missing. ApriPronostico creates the window, hands it actions that run main window
 * commands, and routes its signals to the panels and menu items. ApriStatComputer runs the
 * statistical dialog and lends it the progress display during a recount.
 */
#include "gui/system/CollegaPronostico.h"

#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/printing/Schedine.h"
#include "core/program/Azzeramenti.h"
#include "core/program/ProcedureStampa.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/VociMenu.h"
#include "gui/system/Pronostico.h"
#include "gui/system/Ridotti.h"
#include "gui/system/StatComputer.h"

// Searches by type and object name through the whole tree below the MDI area, so it also finds the
// widget inside its frame. The result may be null, and callers test it.
Pronostico* TrovaPronostico(FinestraPrincipale& f) { return f.Area()->findChild<Pronostico*>("Pronostico"); }

namespace {

// The statistical forecast, modal.  Each change it makes shows at once on the
// forecast window; its recount draws the progress in its own frame.
void ApriStatComputer(FinestraPrincipale& f) {
    StatComputer finestra(f.Stato(), f.Messaggi(), f.Finestra());
    if (f.Servizi.AvviaSviluppo)
        finestra.ImpostaSviluppo([&f, &finestra] {
            // Progress is sent to the dialog for this run and given back afterwards. The drawing
            // function holds a reference to a local dialog, so leaving it in the service would
            // make a later run draw on a destroyed object.
            f.Servizi.FinestraCalcolo = CalcoloStatComputer;
            f.Servizi.DisegnaFinestraCalcolo = [&finestra](const DisegnoAvanzamento& d) {
                finestra.DisegnaAvanzamento(d);
            };
            f.Servizi.AvviaSviluppo();
            f.Servizi.FinestraCalcolo = CalcoloPronostico;
            f.Servizi.DisegnaFinestraCalcolo = {};
        });
    if (f.HaComando("MenuArchivio_7")) finestra.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
    Pronostico* pronostico = TrovaPronostico(f);
    if (pronostico)
        QObject::connect(&finestra, &StatComputer::PronosticoScritto, pronostico, [pronostico] {
            // A forecast written by the dialog can be edited again, so the lock is released before
            // the redraw.
            pronostico->ImpostaRielaborazione(false);
            pronostico->MostraPronostico();
        });
    finestra.exec();
    // Redraws once more after the dialog closes, whether or not the signal was sent.
    if (pronostico) pronostico->MostraPronostico();
    PortaCursoreSviluppa(f);
}

}  // namespace

void CollegaPronostico(FinestraPrincipale& f) {
    f.RegistraComando("Condizioni_1", [&f] {
        if (Pronostico* p = TrovaPronostico(f)) p->ImpostaSistema();
    });
    f.RegistraComando("Condizioni_2", [&f] { ApriStatComputer(f); });
    f.RegistraComando("MenuColVincenti_3", [&f] {
        if (Pronostico* p = TrovaPronostico(f)) {
            f.MostraFiglia(p);
            p->ApriMusica(true);
        }
    });
    f.RegistraComando("Condizioni_9", [&f] {
        if (Pronostico* p = TrovaPronostico(f)) f.MostraFiglia(p);
    });
    f.Servizi.PronosticoBloccato = [&f] {
        Pronostico* p = TrovaPronostico(f);
        return p && p->Bloccato();
    };
    f.Servizi.PronosticoNuovoSistema = [&f] {
        if (Pronostico* p = TrovaPronostico(f)) p->NuovoSistema();
    };
}

Pronostico* ApriPronostico(FinestraPrincipale& f) {
    auto* p = new Pronostico(f.Stato(), f.Messaggi());
    AzioniPronostico a;
    // The commands of other windows are those of the main window's items,
    // with the sequences the main window runs around them.
    auto voce = [&f](const char* nome) -> std::function<void()> {
        // The command is looked up now, not at the click: a command registered after this call
        // leaves its action empty. The captured name is a bare pointer, which holds because the
        // callers pass string literals.
        if (!f.HaComando(nome)) return {};
        return [&f, nome] { f.Esegui(nome); };
    };
    if (f.Servizi.AvviaSviluppo) a.AvviaSviluppo = [&f] { f.Servizi.AvviaSviluppo(); };
    if (f.HaComando("MenuFile_2"))
        a.ApriSistema = [&f] {
            // Must exist before the command runs, since it is asked afterwards whether the system
            // was replaced.
            SostituzioneSistema sostituzione(f.Stato());
            f.Esegui("MenuFile_2");
            return sostituzione.Avvenuta();
        };
    a.RidottiImmediati =
        f.HaComando("RidottiImmediatiPronostico") ? voce("RidottiImmediatiPronostico") : voce("Ricevitori_0");
    a.Cruciverba = voce("Condizioni_5");
    a.CondizioniSulSistema = voce("Condizioni_4");
    a.RicaricaCondizioniSulSistema = [&f] {
        if (f.Servizi.RicaricaCondizioniSulSistema) f.Servizi.RicaricaCondizioniSulSistema();
    };
    a.PronosticoStatistico = voce("Condizioni_2");
    a.Cadenze = voce("Cadenze");
    a.ScegliRidottoPersonale = [&f] { return ScegliRidottoPersonale(f); };
    a.Taratura = voce("MenuStampa_0");
    p->ImpostaAzioni(a);

    QObject::connect(p, &Pronostico::ComandiColonne, f.Finestra(), [&f](bool abilita) {
        if (abilita) f.AbilitaComandiColonne();
        else f.DisabilitaComandiColonne();
    });
    QObject::connect(p, &Pronostico::TestoColonneFinali, f.Finestra(), [&f](const QString& t) { f.ScriviPannello(4, t); });
    QObject::connect(p, &Pronostico::TestoPrevisione, f.Finestra(), [&f](const QString& t) { f.ScriviPannello(1, t); });
    QObject::connect(p, &Pronostico::MusicaAperta, f.Finestra(),
                     [&f](bool aperta) { f.AbilitaVoce("MenuColVincenti_3", !aperta); });
    QObject::connect(p, &Pronostico::ComandoAbilitato, f.Finestra(), [&f](const QString& chiave, bool abilita) {
        // One key differs from the menu item it stands for and is translated; other keys are used
        // as item names directly.
        f.AbilitaVoce(chiave == "CondizioniSulSistema" ? QStringLiteral("Condizioni_4") : chiave, abilita);
    });
    QObject::connect(p, &Pronostico::TastoFunzione, f.Finestra(), [&f](int tasto) {
        // A key a menu item shows does what that item does (nothing while the
        // item is disabled); F10, which no item shows, opens the levels editor.
        if (tasto == Qt::Key_F10) return f.Esegui("CondProgramma_44");
        // The key goes through its portable text, so Qt::Key_F5 is looked up as "F5". A key
        // without an item gives an empty name and is ignored.
        const QString nome = QString::fromStdString(
            VoceDelTasto(QKeySequence(tasto).toString(QKeySequence::PortableText).toStdString()));
        if (nome.isEmpty()) return;
        // The slip printing without columns says why it cannot start.
        if (nome == "MenuStampa_2" && f.Stato().Sistema.NumColonneInMemoria <= 0) {
            // ContaSchedine is called for the messages it gives; the count itself is discarded.
            ConteggioSchedine conteggio;
            ContaSchedine(f.Stato(), f.Messaggi(), conteggio);
            return;
        }
        f.Esegui(nome);
    });
    f.MostraFiglia(p);
    // The forecast window lives as long as the program: its frame offers no
    // close box that would do nothing.
    if (QMdiSubWindow* cornice = CorniceFiglia(p))
        cornice->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowMinimizeButtonHint);
    return p;
}
