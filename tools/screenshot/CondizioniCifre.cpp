// The remainder and digit condition editors with their statistics panel open
// over the sample archive, after a development that counted the distributions.
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoriCifre.h"
#include "screenshot/Foto.h"

namespace {

// Marks values for five digit and remainder conditions, develops the system once, then opens the
// same editor class on five table descriptions in turn. The marks and their active flags must be
// in the tables before the development, and CalcoloImmediato must be on before the editors open.
// Each editor is cancelled after its picture, and the tables are reset at the end.
void EditoriCifre(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    // Puts 21 numbers in play: the 16 multiples of 3 up to 48, plus 1, 2, 4, 5 and 7.
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 3 == 0 || x < 8 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    TabelleCondizioni& t = p.Condizioni;
    // The first index is the divisor less 2, so divisor 3 is row 1 and divisor 5 is row 3; their
    // active flags are 101 and 103.
    t.StatiResti[1][0] = t.StatiResti[1][1] = ValorePresenza;  // divisor 3
    t.StatiResti[3][2] = ValoreRecupero;                       // divisor 5
    t.StatiResti[3][0] = ValorePresenza;
    t.LivelliCondizioni[3] = 2;
    t.CondAttiva[101] = t.CondAttiva[103] = 1;
    t.StatiPresenzaCifra[0][0] = t.StatiPresenzaCifra[0][1] = ValorePresenza;
    t.StatiPresenzaCifra[3][2] = ValoreRecupero;
    // The level sits at the same indices as the ValoreRecupero cell it belongs to.
    t.LivelliPresenzaCifra[3][2] = 4;
    t.CondAttiva[131] = 1;
    for (int v = 4; v <= 7; ++v) t.StatiNumeroCifre[static_cast<size_t>(v)] = ValorePresenza;
    t.CondAttiva[110] = 1;
    t.StatiValori[45][3] = t.StatiValori[45][4] = ValorePresenza;
    t.StatiDecineUnitaDiff[7] = ValoreRecupero;
    t.LivelliDecineUnitaDiff[7] = 1;
    t.CondAttiva[45] = 1;
    t.StatiPosizioneCifra[0][0] = t.StatiPosizioneCifra[0][1] = ValorePresenza;
    t.StatiPosizioneCifra[3][5] = ValoreRecupero;
    t.LivelliPosizioneCifra[3][5] = 3;
    t.CondAttiva[88] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    p.Varie.CalcoloImmediato = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    for (const DescrizioneTabellaConteggi* d : {&TabellaResti(), &TabellaPresenzaCifra(), &TabellaNumeroCifre(),
                                                &TabellaDecineUnitaDiff(), &TabellaPosizioneCifra()}) {
        EditoreConteggi e(f, *d);
        e.show();
        e.MostraGenere(1);
        e.MostraStatistiche(true);
        // The picture takes its name from the table description, so a table added to the list
        // needs no name here.
        Salva(&e, d->Finestra.c_str());
        e.PremiAnnulla();
    }
    p.Varie.CalcoloImmediato = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto r("condizioni_cifre", EditoriCifre);

}  // namespace
