#include "gui/viewer/CollegaVisore.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/program/ProcedureProgramma.h"
#include "core/program/Programma.h"
#include "core/system/Pronostico.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "gui/viewer/ColonneSulVideo.h"

namespace {

// After the viewer replaced the current system's columns: the forecast
// window's counters and cost, the status bar, the condition state and the
// commands that need columns.
void SistemaSostituito(FinestraPrincipale& f) {
    Programma& p = f.Stato();
    const SistemaCorrente& s = p.Sistema;
    const int64_t finali = s.NumColonneRidotte > 0 ? s.NumColonneRidotte : s.NumColonneCondizionate;
    CalcolaCostoSistema(p, finali);
    if (Pronostico* pr = TrovaPronostico(f)) {
        pr->ScriviContatore(4, QString::fromStdString(TestoConSegno(s.NumColonneCondizionate)));
        pr->ScriviContatore(3, QString::fromStdString(TestoConSegno(s.NumColonneRidotte)));
        pr->ScriviContatore(2, QString::fromStdString(s.CostoSistemaTesto));
    }
    f.ScriviPannello(4, QString::fromStdString("Colonne finali = " + TestoConSegno(finali)));
    // The columns no longer follow the conditions: nothing is "modified" against them.
    if (CondizioniInGioco* o = TrovaCondizioniInGioco(f)) o->MostraModificate(false);
    if (f.Servizi.AggiornaStatoCondizioni) f.Servizi.AggiornaStatoCondizioni();
    if (finali > 0) f.AbilitaComandiColonne();
    else f.DisabilitaComandiColonne();
    f.CapitoloNome();
}

ColonneSulVideo* Nuovo(FinestraPrincipale& f, QWidget* genitore) {
    auto* w = new ColonneSulVideo(f.Stato(), f.Messaggi(), genitore);
    w->SistemaSostituito = [&f] { SistemaSostituito(f); };
    return w;
}

}  // namespace

void CollegaVisore(FinestraPrincipale& f) {
    // From the menu: modeless, one window, brought to the front when open.
    f.RegistraComando("ColonneSistema_1", [&f] {
        if (f.Area())
            for (QMdiSubWindow* s : f.Area()->subWindowList())
                if (auto* w = qobject_cast<ColonneSulVideo*>(s->widget())) {
                    f.MostraFiglia(w);
                    return;
                }
        ColonneSulVideo* w = Nuovo(f, nullptr);
        f.MostraFiglia(w);
        if (QMdiSubWindow* cornice = CorniceFiglia(w)) cornice->adjustSize();
    });
    // From the toolbar: modal.
    f.RegistraComando("ColonneVideo", [&f] {
        ColonneSulVideo* w = Nuovo(f, f.Finestra());
        w->exec();
        delete w;
    });
}
