#include "gui/ticketoffice/CollegaRicevitoria.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>

#include "core/program/Programma.h"
#include "core/ticketoffice/RidottoNelSistema.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/ticketoffice/CedolinaConDisegno.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "gui/ticketoffice/DatiClienti.h"
#include "gui/ticketoffice/GestRidotti.h"
#include "gui/ticketoffice/Quote.h"

namespace {

// "Ridotti Immediati": after "&Adatta al pronostico" ("1x") the forecast
// window shows the design's forecast and counters, the reduced counter in
// light cyan, "Condizioni Modificate:" hidden and the column commands on.
// True when a design was adopted.
bool ApriRidottiImmediati(FinestraPrincipale& f) {
    Programma& p = f.Stato();
    {
        GestRidotti w(p, f.Messaggi(), f.Finestra());
        w.exec();
    }
    if (!RaccogliRidottoAdattato(p.Stampa)) return false;
    if (Pronostico* pr = TrovaPronostico(f)) {
        pr->ImpostaRielaborazione(false);
        pr->MostraPronostico();
        if (auto* l = pr->findChild<QLabel*>("Labba_3")) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, QColor(128, 255, 255));
            l->setAutoFillBackground(true);
            l->setPalette(pal);
        }
    }
    if (auto* l = f.Finestra()->findChild<QLabel*>("LabModifichato")) l->hide();
    f.ScriviPannello(4, "Colonne finali = " + QString::number(p.Sistema.NumColonneFinali));
    f.AbilitaComandiColonne();
    return true;
}

}  // namespace

void CollegaRicevitoria(FinestraPrincipale& f) {
    f.RegistraComando("Ricevitori_0", [&f] { ApriRidottiImmediati(f); });
    // The forecast window's button 5 (F4): the same window; an adopted design
    // also turns off the toolbar's "Solo Calcolo", as the design is already
    // the system's columns.
    f.RegistraComando("RidottiImmediatiPronostico", [&f] {
        if (ApriRidottiImmediati(f))
            if (QAction* a = f.PulsanteBarra(20)) a->setEnabled(false);
    });
    f.RegistraComando("Ricevitori_4", [&f] {
        DatiClienti w(f.Stato(), f.Messaggi(), f.Finestra());
        w.exec();
    });
    // "Dividi in quote" and its toolbar twin "Quote".
    f.RegistraComando("MenuColVincenti_2", [&f] {
        Quote w(f.Stato(), f.Messaggi(), f.Finestra());
        w.exec();
    });
    // "Ridotti a Piramide" and its toolbar twin "CedolinaConDis".
    f.RegistraComando("Ricevitori_3", [&f] { ApriCedolinaConDisegno(f.Stato(), f.Messaggi(), f.Finestra()); });
}
