#include "gui/conditions/CollegaRendimento.h"

#include "core/conditions/MappaCondizioni.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/DebuGG.h"
#include "gui/app/RegistroEditori.h"
#include "gui/conditions/RendimentoCondizione.h"

void CollegaRendimento(FinestraPrincipale& f) {
    // The registry enables the overview's cell and "&Condizioni" item 39.
    Registro(f).Registra("RendimentoCondizione", [&f] { ApriRendimentoCondizione(f); });
    f.RegistraComando("ElabCondiz_4", [&f] { Registro(f).Apri("RendimentoCondizione", TipoInvariato); });
    // "Debug" (item 36) and the overview's cell through the registry; the
    // statistics menu's item too.
    Registro(f).Registra("DebuGG", [&f] { ApriDebuGG(f); });
    f.RegistraComando("StatistTutte_0", [&f] { ApriDebuGG(f); });
}
