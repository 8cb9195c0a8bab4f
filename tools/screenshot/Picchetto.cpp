// The weight tables window with a generated table, and the editor "Somma +
// Somma Picchetto" with a plain-sum row and a weighted row.
#include <QLineEdit>
#include <QTabBar>

#include "core/program/Programma.h"
#include "core/conditions/Picchetto.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/PicchettoS.h"
#include "gui/conditions/PicchettoSomma.h"
#include "screenshot/Foto.h"

namespace {

// Saves a generated set of weights to file, pictures the weight window on it, then fills two
// condition rows and pictures the sum editor. The weights have to be saved before the first window
// is built. The condition tables are copied before they are touched and put back whole at the end.
void Foto(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    TabellePicchetti valori{};
    for (int n = 1; n <= 50; ++n) {
        // The weights are scattered between 0 and 2275: number 1 gets 100 * 14 + 25 = 1425, number
        // 23 gets 0 + 75.
        valori[1][n] = 100 * ((n * 37) % 23) + (n % 4) * 25;
        valori[2][n] = 1000 - 10 * n;
    }
    SalvaPicchetti(p.Percorso(FilePicchetti), valori);
    {
        PicchettoS w(p, f.Messaggi(), &f);
        w.show();
        Salva(&w, "PicchettoS");
        w.GeneraPicchetto();
        Salva(&w, "PicchettoS_generato");
        w.hide();
    }
    TabelleCondizioni& t = p.Condizioni;
    // t is a reference, but plain auto copies the whole tables, so the changes below do not reach
    // prima.
    const auto prima = t;
    t.NumRighePicchetto = 2;
    for (int x = 1; x <= 50; ++x) t.NumeriRighePicchetto[1][x] = 1;
    t.IntervalliPicchetto[1][0] = 10000;
    t.IntervalliPicchetto[1][5] = 18000;
    t.IntervalliPicchetto[1][11] = 6000;
    t.IntervalliPicchetto[1][16] = 9000;
    t.LivelliPicchetto[1][2] = 3;
    // Row 2 takes only seven numbers, where row 1 takes all fifty.
    for (int x : {3, 7, 12, 25, 33, 41, 48}) t.NumeriRighePicchetto[2][x] = 1;
    t.PicchettoRiga[1] = 1;
    t.IntervalliPicchetto[2][5] = 2500;
    t.CondAttiva[CondSommaPicchetto] = 1;
    p.Varie.CalcoloImmediato = 1;
    {
        PicchettoSomma w(f);
        w.show();
        Salva(&w, "PicchettoSomma");
        w.hide();
    }
    p.Varie.CalcoloImmediato = 0;
    t = prima;
}

static RegistraFoto r("picchetto", Foto);

}  // namespace
