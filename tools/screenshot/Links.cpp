// Pictures of the link window and of the point-panel window, each with a
// group of two conditions and its statistics over the sample archive shown.
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/Links.h"
#include "screenshot/Foto.h"

namespace {

void Fotografa(ContestoFoto& c) {
    TabelleCondizioni& t = c.programma.Condizioni;
    const TabelleCondizioni prima = t;
    for (int id : {CondSegniPari, CondSegniDispari, CondConsecutivi2}) {
        t.CondAttiva[id] = 1;
        t.StatiValori[id] = {0, 1, 1, 1, 0, 0};
    }
    t.CondAttiva[CondSommaTotale] = 1;
    for (int v = 90; v <= 160; ++v) t.StatiSomma[1][v] = ValorePresenza;
    for (TipoGruppi tipo : {TipoGruppi::Link, TipoGruppi::Punti}) {
        GruppiCondizioni g(t, tipo);
        g.Metti(1, CondSegniPari);
        g.Metti(1, CondConsecutivi2);
        g.Da(1) = tipo == TipoGruppi::Link ? 0 : 2;
        g.A(1) = tipo == TipoGruppi::Link ? 1 : 5;
        g.Ricostruisci();
        Links finestra(c.principale, tipo);
        finestra.show();
        finestra.MostraStatistiche(true);
        Salva(&finestra, tipo == TipoGruppi::Link ? "Links" : "LinksPunti");
        finestra.PremiAnnulla();
    }
    t = prima;
}

RegistraFoto registra("links", Fotografa);

}  // namespace
