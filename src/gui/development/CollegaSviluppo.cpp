#include "gui/development/CollegaSviluppo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>

#include "core/app/Programma.h"
#include "core/development/Rielaborazione.h"
#include "core/development/Sviluppo.h"
#include "gui/app/Quintastella.h"
#include "gui/app/Suoni.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"

void CollegaSviluppo(Quintastella& f) {
    // The re-working of a saved column system is a worker of its own, which
    // the run command calls when such a system is open.
    RegistraRielaborazioneSistema();
    // A locked run: the menus, the toolbar and the forecast's commands are
    // disabled while it runs and the forecast shows its stop button.
    f.Servizi.AvviaSviluppo = [&f] {
        Programma& p = f.Stato();
        if (p.Sistema.ContaNumeriInGioco() < 5) return;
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
        // Many filter or frame columns make the steps frequent: the windows
        // are redrawn at most every 30 ms (the first drawn step always), the
        // end of the run writes the final counters anyway.
        auto disegna = [&f, pronostico](const DisegnoAvanzamento& d) {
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
            if (ultimoDisegno.isValid() && ultimoDisegno.elapsed() < 30) {
                inSospeso = d;
                return;
            }
            ultimoDisegno.start();
            inSospeso.reset();
            disegna(d);
        };
        if (pronostico) {
            pronostico->ScriviContatore(5, "0");
            pronostico->SviluppoBloccato(true);
        }
        f.AbilitaMenu(false);
        f.AbilitaBarra(false);
        TestiSviluppo fine;
        opzioni.MostraFine = [&fine](const TestiSviluppo& t) { fine = t; };
        AvviaSviluppo(p, opzioni);
        if (inSospeso) disegna(*inSospeso);
        if (p.SoloCalcoloInCorso != 0 || p.InterrompiSviluppo != 0) f.DisabilitaComandiColonne();
        else f.AbilitaComandiColonne();
        f.AbilitaMenu(true);
        f.AbilitaBarra(true);
        if (pronostico) {
            pronostico->SviluppoBloccato(false);
            pronostico->MostraAvanzamento(0);
            pronostico->MostraPronostico();
            pronostico->MostraFineSviluppo(fine);
        }
        if (p.Varie.AvvisaFineCalcolo == 1) f.Suoni().SuonaFineSviluppo(p.Varie.SceltaSuonoFine);
    };
}
