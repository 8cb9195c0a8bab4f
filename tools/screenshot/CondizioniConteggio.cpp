// The count editor "Condizioni uno:" with a few counts marked and its
// statistics panel over the sample archive.
#include "core/app/Programma.h"
#include "gui/app/Quintastella.h"
#include "gui/conditions/EditoreConteggi.h"
#include "screenshot/Foto.h"

namespace {

void EditoriConteggio(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 3 == 0 || x < 8 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    TabelleCondizioni& t = p.Condizioni;
    for (int v = 1; v <= 4; ++v) t.StatiValori[1][static_cast<size_t>(v)] = ValorePresenza;
    t.StatiValori[1][5] = ValoreRecupero;
    t.LivelliValori[1][5] = 2;
    t.CondAttiva[1] = 1;
    t.StatiValori[12][3] = t.StatiValori[12][4] = ValorePresenza;
    t.CondAttiva[12] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    p.Varie.CalcoloImmediato = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    {
        EditoreConteggi e(f, TabellaCondizioniUno());
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "Sequele1");
        e.MostraStatistiche(false);
        Salva(&e, "Sequele1_senza_statistiche");
        e.PremiAnnulla();
    }
    p.Varie.CalcoloImmediato = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto r("condizioni_conteggio", EditoriConteggio);

}  // namespace
