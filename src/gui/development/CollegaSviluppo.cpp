#include "gui/development/CollegaSviluppo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>

#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Rielaborazione.h"
#include "core/development/Sviluppo.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/Suoni.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"

void CollegaSviluppo(FinestraPrincipale& f) {
    // The re-working of a saved column system is a worker of its own, which
    // the run command calls when such a system is open.
    RegistraRielaborazioneSistema();
    // A locked run: the menus, the toolbar and the forecast's commands are
    // disabled while it runs and the forecast shows its stop button.
    // Every road to a run passes its check here, the roads that ask for the
    // forecast first and the editors' recounts alike.
    f.Servizi.AvviaSviluppo = [&f] {
        Programma& p = f.Stato();
        if (!SviluppoAmmesso(p, f.Messaggi())) return false;
        Pronostico* pronostico = TrovaPronostico(f);
        OpzioniSviluppo opzioni;
        opzioni.Messaggi = &f.Messaggi();
        // The run yields to the event loop at each progress step, so the
        // forecast's stop button can set InterrompiSviluppo.
        opzioni.Progresso = [&p](int64_t, int64_t) {
            QCoreApplication::processEvents();
            return p.InterrompiSviluppo == 0;
        };
        // The bar is drawn on the window that started the run; the
        // forecast's counters follow every run.
        opzioni.FinestraCalcolo = f.Servizi.FinestraCalcolo;
        // The main window, the forecast window, the set-up and the conditions
        // overview ask for a locked run (they start it with the forecast's
        // code); a live recount of an editor or of the statistical forecast
        // leaves menus and forecast buttons alone and only stops the toolbar.
        const bool bloccato = f.Servizi.FinestraCalcolo == CalcoloPronostico;
        // Many filter or frame columns make the steps frequent: the windows
        // are redrawn at most every 30 ms (the first drawn step always), the
        // end of the run writes the final counters anyway.
        auto disegna = [&f, pronostico](const DisegnoAvanzamento& d) {
            if (d.SoloPronostico) {
                // The orthogonal run draws on the forecast window alone, at its scale.
                if (pronostico) pronostico->DisegnaAvanzamento(d);
                return;
            }
            if (f.Servizi.DisegnaFinestraCalcolo) f.Servizi.DisegnaFinestraCalcolo(d);
            if (!pronostico) return;
            DisegnoAvanzamento contatori = d;
            contatori.Barra = d.Barra && f.Servizi.FinestraCalcolo == CalcoloPronostico;
            pronostico->DisegnaAvanzamento(contatori);
        };
        // Many filter or frame columns make the steps frequent: the windows
        // are redrawn at most every 30 ms (the first drawn step always), and a
        // step left undrawn is drawn when the run ends.
        QElapsedTimer ultimoDisegno;
        std::optional<DisegnoAvanzamento> inSospeso;
        opzioni.Disegna = [&](const DisegnoAvanzamento& d) {
            if (!d.Disegna) return;
            // A drawing that writes a text or a colour once (the start of a
            // run) is never dropped for a later one.
            const bool unaVolta = d.Costo || !d.ColonneFinali.empty() || d.ColoreRidotte != ColoreContatore::Invariato;
            if (!unaVolta && ultimoDisegno.isValid() && ultimoDisegno.elapsed() < 30) {
                inSospeso = d;
                return;
            }
            ultimoDisegno.start();
            inSospeso.reset();
            disegna(d);
        };
        // While an enumeration runs the forecast offers "Condizioni sul
        // sistema" when the set-up shows that window.
        const bool condizioniSulSistema = (p.Varie.ModoFinestraCondizioni == 1 || p.Varie.ModoFinestraCondizioni == 3) &&
                                          p.Sistema.TipoOrtogonale <= 0 && p.Sistema.ModoRielaborazione == 0;
        if (pronostico) {
            // Nothing of the last run stays beside the new one: no cost yet,
            // no columns represented, no reduction factor.
            pronostico->ScriviContatore(5, "0");
            pronostico->ScriviContatore(9, "0");
            pronostico->ScriviContatore(8, "0");
            pronostico->ScriviContatore(2, "");
            if (bloccato) pronostico->SviluppoBloccato(true);
            if (condizioniSulSistema) pronostico->MostraCondizioniSulSistema(true);
        }
        if (bloccato) f.AbilitaMenu(false);
        f.AbilitaBarra(false);
        // The end of the run is shown as soon as its counters are final, so
        // that a notice the run gives after them ("Copertura:") stands over
        // the final counters, not over the last step drawn.
        bool concluso = false;
        auto concludi = [&](const TestiSviluppo& fine) {
            concluso = true;
            if (inSospeso) disegna(*inSospeso);
            inSospeso.reset();
            // No command over an empty store: a run that keeps no column
            // leaves them disabled as a stopped one does.
            if (p.SoloCalcoloInCorso != 0 || p.InterrompiSviluppo != 0 || p.Sistema.NumColonneInMemoria < 1)
                f.DisabilitaComandiColonne();
            else f.AbilitaComandiColonne();
            f.AbilitaMenu(true);
            f.AbilitaBarra(true);
            if (pronostico) {
                pronostico->MostraCondizioniSulSistema(false);
                pronostico->SviluppoBloccato(false);
                pronostico->MostraAvanzamento(0);
                pronostico->RidisegnaPronostico();
                pronostico->MostraFineSviluppo(fine);
            }
        };
        opzioni.MostraFine = concludi;
        AvviaSviluppo(p, opzioni);
        if (!concluso) concludi(TestiSviluppo{});
        if (p.Varie.AvvisaFineCalcolo == 1) f.Suoni().SuonaFineSviluppo(p.Varie.SceltaSuonoFine);
        return true;
    };
}
