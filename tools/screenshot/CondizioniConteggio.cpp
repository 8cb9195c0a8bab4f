// The count editor "Condizioni uno:" with a few counts marked and its
// statistics panel over the sample archive.
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreConteggi.h"
#include "screenshot/Foto.h"

namespace {

// Marks counts in four rows of StatiValori, together with the parity and sequence schemes, and
// develops the system before any editor opens. The first editor is photographed with and without
// its statistics panel, the other two only with it. All three are the same class, told apart by
// the table description they receive. Immediate calculation is switched off and the tables are
// reset once the last editor is cancelled.
void EditoriConteggio(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 3 == 0 || x < 8 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    TabelleCondizioni& t = p.Condizioni;
    for (int v = 1; v <= 4; ++v) t.StatiValori[1][static_cast<size_t>(v)] = ValorePresenza;
    // Counts 1 to 4 of this row are plain presences; 5 is a ValoreRecupero, and its level 2 goes
    // in the same cell of LivelliValori.
    t.StatiValori[1][5] = ValoreRecupero;
    t.LivelliValori[1][5] = 2;
    t.CondAttiva[1] = 1;
    t.StatiValori[12][3] = t.StatiValori[12][4] = ValorePresenza;
    t.CondAttiva[12] = 1;
    // The schemes are part of the condition tables, so they too are filled in before the
    // development.
    t.SchemiPariDispari[1] = {0, 0, 2, 1, 1, 2};
    t.StatiValori[51][1] = t.StatiValori[51][2] = ValorePresenza;
    t.StatiValori[51][3] = ValoreRecupero;
    t.LivelliValori[51][3] = 5;
    t.CondAttiva[51] = 1;
    t.SchemiPariDispari[2] = {0, 1, 1, 1, 2, 2};
    t.SchemiSequele[1] = {2, 1, 2, 3, 3, 3};
    t.StatiValori[23][0] = t.StatiValori[23][1] = ValorePresenza;
    t.CondAttiva[23] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    p.Varie.CalcoloImmediato = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    {
        EditoreConteggi e(f, TabellaCondizioniUno());
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "Sequele1");
        // Hides the panel in the same window, so the two pictures differ only by it.
        e.MostraStatistiche(false);
        Salva(&e, "Sequele1_senza_statistiche");
        e.PremiAnnulla();
    }
    for (const DescrizioneTabellaConteggi* d : {&TabellaPariDispari(), &TabellaSequele()}) {
        EditoreConteggi e(f, *d);
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, d->Finestra.c_str());
        e.PremiAnnulla();
    }
    p.Varie.CalcoloImmediato = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto r("condizioni_conteggio", EditoriConteggio);

}  // namespace
