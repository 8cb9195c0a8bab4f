// The value-grid editors "Somma" and "Casella", each with a few values marked
// and its statistics panel over the sample archive.
#include "core/program/Programma.h"
#include "core/conditions/EditoriGriglia.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "screenshot/Foto.h"

namespace {

// Marks sample values directly in the shared condition tables, then opens the two grid editors one
// after the other on that state and pictures them. Each editor lives in its own block, so the
// first is gone before the second is built. Both are left by cancel, and a final reset empties the
// tables again.
void EditoriGriglia(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    // The condition groups as (x % 3 == 0 || x < 8): 7 is in play, 8 is not, 9 is again.
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 3 == 0 || x < 8 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    TabelleCondizioni& t = p.Condizioni;
    for (int v = 90; v <= 140; ++v) t.StatiSomma[1][v] = ValorePresenza;
    for (int v = 141; v <= 150; ++v) t.StatiSomma[1][v] = ValoreRecupero;
    t.LivelliCondizioni[11] = 1;
    t.CondAttiva[CondSommaTotale] = 1;
    for (int v = 1; v <= 9; ++v) t.StatiCasella[1][v] = ValorePresenza;
    t.CondAttiva[CondCasella1] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    p.Varie.CalcoloImmediato = 1;
    // The service may be unset, hence the test; it runs once the tables above are filled.
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    {
        p.Editori.TipoCondizione = 1;
        EditoreGrigliaValori e(f, EditoreSomma());
        e.ImpostaEsportaPronostico([] {});  // as its menu item opens it
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "CondizioneDue");
        e.MostraStatistiche(false);
        Salva(&e, "CondizioneDue_senza_statistiche");
        e.PremiAnnulla();
    }
    {
        p.Editori.TipoCondizione = 1;
        EditoreGrigliaValori e(f, EditoreCasella());
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "Condizioni3");
        e.PremiAnnulla();
    }
    p.Varie.CalcoloImmediato = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

// The constructor runs at static initialisation, so nothing has to call this file.
static RegistraFoto r("condizioni_griglia", EditoriGriglia);

}  // namespace
