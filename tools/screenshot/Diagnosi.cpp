// The diagnosis of a winning column: the "Spoglio:" window with its condition
// grid over a small system with sums, parities, a level, a link and a filter
// column in force, in the full view and in the failed-rows view.
#include <QPushButton>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/checking/Spoglio.h"
#include "gui/app/QuadranteNumeri.h"
#include "screenshot/Foto.h"

namespace {

// Sets up a small set of conditions in the shared tables, then drives the check window through its
// own buttons and number grid, as a user would. The conditions must be in place before the window
// is built. Controls are looked up by object name, so renaming one in the window breaks this code.
// The tables are reset at the end.
void Condizioni(Programma& p) {
    TabelleCondizioni& t = p.Condizioni;
    t.AzzeraPerNuovoSistema();
    for (int id : {1, 2, 3, 7, 15, 63}) {
        t.CondAttiva[id] = 1;
        // The six entries are indexed by value from 0, so 1, 2 and 3 are marked while 0, 4 and 5
        // are not.
        t.StatiValori[id] = {0, 1, 1, 1, 0, 0};
    }
    // This replaces the 1 just stored for value 3 of condition 3, so it has to follow the loop.
    t.StatiValori[3][3] = ValoreRecupero;
    t.LivelliValori[3][3] = 1;
    t.LivelliMax[1] = 1;
    t.CondAttiva[CondSommaTotale] = 1;
    for (int v = 30; v <= 70; ++v) t.StatiSomma[1][v] = ValorePresenza;
    t.CondAttiva[CondDistanzaEstrema] = 1;
    for (int v = 8; v <= 18; ++v) t.StatiDistanza[1][v] = ValorePresenza;
    t.CondAttiva[CondRestoDiviso3] = 1;
    t.StatiResti[1] = {1, 1, 0};
    t.CondAttiva[CondColonneFiltro] = 1;
    // The table is sized before row 1 is written; filter rows are used from 1.
    t.DimensionaColonneFiltro(2);
    t.NumColonneFiltro = 1;
    for (int n : {2, 4, 6, 8, 10, 12}) t.NumeriColonneFiltro[1][n] = 1;
    t.PuntiColonneFiltro[1] = {0, 1, 1, 1, 0, 0};
    t.LinkInUso[1] = 1;
    t.ErroriAmmessiLink[1][1] = 1;
    // Both directions are written together, from link to condition and back. Ids 7 and 15 were
    // made active above.
    for (int id : {7, 15}) t.CondizioniLink[1][id] = static_cast<int16_t>(id), t.LinkDellaCondizione[id] = 1;
    t.ErroriTraLinkA = 1;
    t.LinkSbagliatiA = 1;
}

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    Condizioni(p);
    Spoglio finestra(p, c.principale.Messaggi(), &c.principale);
    finestra.show();
    finestra.findChild<QPushButton*>("SpoglioVai_0")->click();
    auto* numeri = finestra.findChild<QuadranteNumeri*>("MSFSpoglio");
    // The grid takes row and column from 0, ten numbers to a row: 13 becomes row 1, column 2.
    for (int n : {3, 4, 5, 11, 13}) emit numeri->Clic((n - 1) / 10, (n - 1) % 10, Qt::LeftButton);
    finestra.findChild<QPushButton*>("SpoglioVai_7")->click();
    Salva(&finestra, "Spoglio_diagnosi");
    finestra.findChild<QPushButton*>("SpoglioVai_9")->click();
    Salva(&finestra, "Spoglio_diagnosi_errori");
    finestra.findChild<QPushButton*>("SpoglioVai_3")->click();
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto registra("diagnosi", Fotografa);

}  // namespace
