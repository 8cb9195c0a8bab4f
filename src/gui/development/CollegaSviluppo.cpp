#include "gui/development/CollegaSviluppo.h"

#include <QCoreApplication>

#include "core/app/Programma.h"
#include "core/development/Sviluppo.h"
#include "gui/app/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"

void CollegaSviluppo(Quintastella& f) {
    f.Servizi.AvviaSviluppo = [&f] {
        Programma& p = f.Stato();
        Pronostico* pronostico = TrovaPronostico(f);
        OpzioniSviluppo opzioni;
        opzioni.Messaggi = &f.Messaggi();
        // The run yields to the event loop at each progress step, so the
        // forecast's stop button can set InterrompiSviluppo.
        opzioni.Progresso = [&p, pronostico](int64_t fatto, int64_t totale) {
            if (pronostico && totale > 0) pronostico->MostraAvanzamento(static_cast<double>(fatto) / totale);
            QCoreApplication::processEvents();
            return p.InterrompiSviluppo == 0;
        };
        p.SviluppoInCorso = true;
        AvviaSviluppo(p, opzioni);
        p.SviluppoInCorso = false;
        if (pronostico) {
            pronostico->MostraAvanzamento(0);
            pronostico->MostraPronostico();
        }
        if (p.Sistema.NumColonneFinali > 0 && p.SoloCalcoloInCorso == 0) f.AbilitaComandiColonne();
        else f.DisabilitaComandiColonne();
    };
}
