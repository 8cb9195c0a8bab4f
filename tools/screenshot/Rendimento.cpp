// Pictures of the conditions tested against the sample archive and of the
// debug window of one column.
#include <QCoreApplication>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "core/conditions/DebugColonna.h"
#include "gui/conditions/DebuGG.h"
#include "gui/conditions/RendimentoCondizione.h"
#include "screenshot/Foto.h"

namespace {

// Activates four conditions over numbers 1 to 30, pictures their test against the archive, then
// pictures the debug window on one marked column. The conditions stay in force for both windows.
// Tables and number states are copied at the start and restored after the second window is gone.
void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    const TabelleCondizioni prima = p.Condizioni;
    const auto stati = p.Sistema.StatoNumeri;
    TabelleCondizioni& t = p.Condizioni;
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x <= 30 ? NumeroInGioco : NumeroEscluso;
    t.CondAttiva[CondSegniPari] = 1;
    t.StatiValori[CondSegniPari] = {0, 1, 1, 1, 1, 0};
    t.CondAttiva[CondSommaTotale] = 1;
    for (int v = 80; v <= 170; ++v) t.StatiSomma[1][v] = ValorePresenza;
    t.CondAttiva[CondDistanzaEstrema] = 1;
    for (int v = 20; v <= 45; ++v) t.StatiDistanza[1][v] = ValorePresenza;
    t.CondAttiva[CondConsecutivi2] = 1;
    // Entry 2 holds a different value from the marked entries 0 and 1, and the next line gives
    // that same entry level 1, whose limits are then set to 0 and 1.
    t.StatiValori[CondConsecutivi2] = {1, 1, 2, 0, 0, 0};
    t.LivelliValori[CondConsecutivi2][2] = 1;
    t.LivelliMin[1] = 0;
    t.LivelliMax[1] = 1;
    {
        RendimentoCondizione finestra(c.principale);
        finestra.show();
        // Pending events are handled first, so work the window has queued on showing can finish
        // before the picture.
        QCoreApplication::processEvents();
        Salva(&finestra, "RendimentoCondizione");
        finestra.reject();
    }
    {
        ColonnaDebug colonna;
        for (int n : {3, 17, 25, 33, 48}) colonna.Applica(n, ColonnaDebug::Azione::Segna);
        // The column reaches the window through this file, not as an argument, so it is saved
        // before the window is built.
        SalvaColonnaDebug(p.Percorso(FileColonnaDebug), colonna);
        DebuGG finestra(p, c.principale.Messaggi());
        finestra.show();
        QCoreApplication::processEvents();
        Salva(&finestra, "DebuGG");
        finestra.close();
    }
    p.Condizioni = prima;
    p.Sistema.StatoNumeri = stati;
}

RegistraFoto registra("rendimento", Fotografa);

}  // namespace
