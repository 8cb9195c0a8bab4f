#include "gui/development/CollegaSviluppo.h"

#include <QCoreApplication>

#include "core/app/Programma.h"
#include "core/development/Sviluppo.h"
#include "gui/app/Quintastella.h"
#include "gui/app/Suoni.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"

void CollegaSviluppo(Quintastella& f) {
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
        opzioni.Disegna = [&f, pronostico](const DisegnoAvanzamento& d) {
            if (f.Servizi.DisegnaFinestraCalcolo) f.Servizi.DisegnaFinestraCalcolo(d);
            if (!pronostico) return;
            DisegnoAvanzamento contatori = d;
            contatori.Barra = d.Barra && f.Servizi.FinestraCalcolo == CalcoloPronostico;
            pronostico->DisegnaAvanzamento(contatori);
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
