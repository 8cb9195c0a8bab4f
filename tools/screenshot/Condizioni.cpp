// The windows of the condition framework: the overview with a few groups set
// up, the levels editor and the distributions of a developed system.
#include <QMdiArea>
#include <QTimer>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/conditions/Livellazione.h"
#include "gui/conditions/Video.h"
#include "screenshot/Foto.h"

namespace {

// Works in two stages on the same Programma. First it writes a few condition values straight into
// the tables, with no development, for the overview and the levels editor; then it resets them and
// develops a system for the distributions window. The overview and the distributions are looked up
// in the main window, and their pictures are skipped when the lookup finds nothing.
void Condizioni(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    TabelleCondizioni& t = p.Condizioni;
    t.StatiSomma[1][120] = ValorePresenza;
    t.CondAttiva[CondSommaTotale] = 1;
    t.StatiBaricentro[2][20] = ValorePresenza;
    t.CondAttiva[CondSegniPari] = 1;
    t.StatiValori[CondSegniPari][2] = ValoreRecupero;
    t.LivelliValori[CondSegniPari][2] = 1;
    t.LivelliValori[CondSegniPari][3] = 21;
    t.LivelliMax[1] = 1;
    t.CondizioniLink[1][CondSommaPari] = CondSommaPari;
    // The tables were written directly, so the main window is told to refresh before the overview
    // is photographed.
    if (f.Servizi.AggiornaStatoCondizioni) f.Servizi.AggiornaStatoCondizioni();
    if (CondizioniInGioco* o = TrovaCondizioniInGioco(f)) {
        o->MostraModificate(true);
        // The parent widget, when there is one, is photographed instead, so that the frame is in
        // the picture.
        Salva(o->parentWidget() ? o->parentWidget() : o, "CondizioniInGioco");
        o->MostraModificate(false);
    }
    {
        // Set before the editor is built and cleared once it is hidden.
        p.Varie.CalcoloImmediato = 1;
        Livellazione l(f);
        l.show();
        Salva(&l, "livellazione");
        l.hide();
        p.Varie.CalcoloImmediato = 0;
    }
    // Drops the sample values above so that they do not act on the development below.
    p.Condizioni.AzzeraPerNuovoSistema();
    for (int x = 1; x <= 12; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    ApriVideo(f);
    if (auto* v = f.Area()->findChild<Video*>("video")) {
        QWidget* cornice = v->parentWidget() ? v->parentWidget() : v;
        // The first picture takes the family the window opens with; the others choose theirs by
        // index.
        Salva(v, "video_Sequele");
        v->ScegliFamiglia(0);
        Salva(v, "video_Picchetto");
        v->ScegliFamiglia(3);
        Salva(v, "video_Somma");
        v->ScegliFamiglia(2);
        Salva(v, "video_Resti");
        cornice->close();
    }
}

static RegistraFoto r("condizioni", Condizioni);

}  // namespace
