// The archive-delay editors "Ritardo Somma Ambata", "Ritardo Somma Ambo" and
// "Ritardi Vari", each with a few values or ranges set and its statistics
// shown over the sample archive.
#include "core/program/Programma.h"
#include "core/conditions/EditoriGriglia.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "gui/conditions/EditoriIntervalli.h"
#include "screenshot/Foto.h"

namespace {

// Sets up three delay conditions in the shared tables, then opens their editors in turn and
// pictures each with its statistics. All the settings are made before the first editor is built,
// so the three windows show one common state. Each window is cancelled and destroyed before the
// next opens. The reset at the end clears the conditions for whatever picture function runs next.
void EditoriRitardi(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    // This puts 21 numbers in play: 1 to 7, and the multiples of 3 from 9 to 48.
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 3 == 0 || x < 8 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    TabelleCondizioni& t = p.Condizioni;
    for (int v = 30; v <= 80; ++v) t.StatiRitardoAmbata[v] = ValorePresenza;
    for (int v = 81; v <= 90; ++v) t.StatiRitardoAmbata[v] = ValoreRecupero;
    // This table is indexed by the condition's id less 100, while CondAttiva takes the id itself.
    t.LivelliCondizioni[CondRitardoSommaAmbata - 100] = 1;
    t.CondAttiva[CondRitardoSommaAmbata] = 1;
    t.IntervalliRitardoAmbo[0][1] = 300;
    t.IntervalliRitardoAmbo[0][2] = 1500;
    // The second range begins at 1501, right after the first ends at 1500, so no value falls in
    // both.
    t.IntervalliRitardoAmbo[0][7] = 1501;
    t.IntervalliRitardoAmbo[0][8] = 2000;
    t.LivelliRitardoAmbo[0] = 2;
    t.CondAttiva[CondRitardoAmbi] = 1;
    t.IntervalliRitardiVari[1][1] = 455000;
    t.IntervalliRitardiVari[1][2] = 612500;
    // Only entry 2 is written in this row; entry 1 stays as the reset left it.
    t.IntervalliRitardiVari[2][2] = 400000;
    t.CondAttiva[CondRitardiVariNumeri] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    p.Varie.CalcoloImmediato = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    {
        EditoreGrigliaValori e(f, EditoreRitardoAmbata());
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "CondizAmbata");
        e.PremiAnnulla();
    }
    {
        CondizAmbo e(f);
        e.show();
        e.ScegliAmbo(3);
        e.MostraStatistiche(true);
        Salva(&e, "CondizAmbo");
        e.MostraStatistiche(false);
        Salva(&e, "CondizAmbo_senza_statistiche");
        e.PremiAnnulla();
    }
    {
        CondRitardiVari e(f);
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "CondRitardiVari");
        e.PremiAnnulla();
    }
    p.Varie.CalcoloImmediato = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto r("condizioni_ritardi", EditoriRitardi);

}  // namespace
