// The shape condition editors with their statistics panel open over the
// sample archive: "Gemelli", the "Ponte:" pair, the "Consecutivi:" list and
// "Confronta colonne vincenti:" over its last 200 draws.
#include <algorithm>

#include "core/program/Programma.h"
#include "core/conditions/ConfrontoVincenti.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/ConfrontoVincenti.h"
#include "gui/conditions/EditoriForma.h"
#include "screenshot/Foto.h"

namespace {

// Marks values in four rows of StatiValori and fills the comparison numbers from the archive, then
// develops the system once for all the windows. Three of them are the count editor on different
// table descriptions; the last is a window of its own that works on a range of draws taken from
// the settings. Each window is cancelled after its picture, and the tables are reset at the end.
void EditoriForma(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 3 == 0 || x < 8 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    TabelleCondizioni& t = p.Condizioni;
    t.StatiValori[12][2] = t.StatiValori[12][3] = ValorePresenza;
    t.StatiValori[12][4] = ValoreRecupero;
    t.LivelliValori[12][4] = 3;
    t.CondAttiva[12] = 1;
    t.StatiValori[13][0] = t.StatiValori[13][1] = ValorePresenza;
    t.CondAttiva[13] = 1;
    t.StatiValori[7][0] = t.StatiValori[7][1] = ValorePresenza;
    t.CondAttiva[7] = 1;
    t.StatiValori[46][0] = t.StatiValori[46][1] = ValorePresenza;
    t.CondAttiva[46] = 1;
    // Writes into the same tables as the marks above, so it runs after the reset, which would
    // otherwise clear its work, and before the development.
    CompilaNumeriConfronto(p.Cartella, t, 3, p.Archivio.ConcorsiInGioco);
    p.Varie.ModoFinestraCondizioni = 1;
    p.Varie.CalcoloImmediato = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    struct Finestra {
        const DescrizioneTabellaConteggi* d;
        int genere;
    };
    // The second member is the kind passed to MostraGenere before the statistics open; each table
    // is shown with a different one.
    for (const Finestra& x : {Finestra{TabellaGemelli(), 0}, Finestra{TabellaConBuconero(13), 1},
                              Finestra{TabellaSequenze(5), 2}}) {
        EditoreConteggi e(f, *x.d);
        e.show();
        e.MostraGenere(x.genere);
        e.MostraStatistiche(true);
        Salva(&e, x.d->Finestra.c_str());
        e.PremiAnnulla();
    }
    {
        const int32_t concorsi = p.Archivio.ConcorsiInGioco;
        p.Impostazioni.ColonnaStatA = concorsi;
        // Both ends count, so 199 is taken off to get 200 draws: with 2000 draws the range is 1801
        // to 2000. With fewer than 200 it starts at 1, so 89 draws give 1 to 89.
        p.Impostazioni.ColonnaStatDa = std::max(concorsi - 199, 1);
        // Built only after the range is set, so that it opens on those draws.
        CondizUguVerticale e(f);
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "CondizUguVerticale");
        e.PremiAnnulla();
    }
    p.Varie.CalcoloImmediato = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto r("condizioni_forma", EditoriForma);

}  // namespace
