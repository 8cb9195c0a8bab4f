/*
 * Binds three command names to handlers that each build an analysis window on the stack and run it
 * modally; `f` is captured by reference, so it must outlive them.
 */
#include "gui/analysis/CollegaAnalisi.h"

#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Tortaa.h"
#include "gui/app/FinestraPrincipale.h"

namespace {
template <class Finestra> void Apri(FinestraPrincipale& f) {
    Finestra w(f.Stato(), f.Messaggi(), f.Finestra());
    w.exec();
}
}  // namespace

void CollegaAnalisi(FinestraPrincipale& f) {
    f.RegistraComando("ColonneSistema_3", [&f] { Apri<Tortaa>(f); });
    f.RegistraComando("ColonneSistema_4", [&f] { Apri<Comfronto>(f); });
    f.RegistraComando("ColonneSistema_5", [&f] { Apri<Comfronto2>(f); });
}
