// The distance and digit-sum editors "Distanza", "Baricentro", "Somma Decine e
// Unità" and "Distanza Tra Numeri", each with a few values marked and its
// statistics panel over the sample archive.
#include "core/program/Programma.h"
#include "core/conditions/EditoriGriglia.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "screenshot/Foto.h"

namespace {

// Marks ranges of values for four grid editors, develops the system and photographs each editor
// with its statistics. It then changes the numbers in play, develops again and takes the distance
// editor a second time with the same marks. The editor reads which variant to show from the shared
// p.Editori, not from its constructor arguments, so that field is set before each one is built.
void EditoriDistanza(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 3 == 0 || x < 8 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    TabelleCondizioni& t = p.Condizioni;
    for (int v = 10; v <= 40; ++v) t.StatiDistanza[1][v] = ValorePresenza;
    t.CondAttiva[CondDistanzaEstrema] = 1;
    for (int v = 15; v <= 35; ++v) t.StatiBaricentro[2][v] = ValorePresenza;
    t.StatiBaricentro[2][50] = ValoreRecupero;
    // This table is indexed by the condition number less 100.
    t.LivelliCondizioni[CondBaricentroPari - 100] = 2;
    for (int v = 8; v <= 14; ++v) t.StatiSommaDecUnita[0][v] = ValorePresenza;
    for (int v = 2; v <= 20; ++v) t.StatiDistanzaTraNumeri[1][v] = ValorePresenza;
    p.Varie.ModoFinestraCondizioni = 1;
    p.Varie.CalcoloImmediato = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    // Pairs an editor with the variant it opens on. The description is held by reference, so it
    // must outlive the loop.
    struct Editore {
        const DescrizioneEditoreGriglia& d;
        int tipo;
    };
    // Each tipo equals the first index marked above: 1 for StatiDistanza, 2 for StatiBaricentro, 0
    // for StatiSommaDecUnita, 1 for StatiDistanzaTraNumeri.
    for (const Editore x : {Editore{EditoreDistanza(), 1}, Editore{EditoreBaricentro(), 2},
                            Editore{EditoreSommaDecUnita(), 0}, Editore{EditoreDistanzaTraNumeri(), 1}}) {
        p.Editori.TipoCondizione = x.tipo;
        EditoreGrigliaValori e(f, x.d);
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, QString::fromStdString(x.d.Finestra));
        e.PremiAnnulla();
    }
    // "Distanza" with 1..10 in play: the values out of reach in their grey.
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x <= 10 ? NumeroInGioco : NumeroEscluso;
    // A second development is needed because the numbers in play have changed. With 1 to 10 no two
    // numbers are more than 9 apart, while the marked distances start at 10.
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    {
        p.Editori.TipoCondizione = 1;
        EditoreGrigliaValori e(f, EditoreDistanza());
        e.show();
        e.MostraStatistiche(true);
        Salva(&e, "CondizioniTre_1_10");
        e.PremiAnnulla();
    }
    p.Varie.CalcoloImmediato = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto r("condizioni_distanza", EditoriDistanza);

}  // namespace
