// One line per subsystem: add the call of your own hook-up function here and
// keep the windows' code in your own folder.
#include "gui/app/CollegaFinestre.h"

#include "gui/analysis/CollegaAnalisi.h"
#include "gui/app/Quintastella.h"
#include "gui/archive/CollegaArchivio.h"
#include "gui/checking/CollegaChecking.h"
#include "gui/conditions/ColAndOr.h"
#include "gui/conditions/CollegaCondizioni.h"
#include "gui/conditions/CollegaPicchetto.h"
#include "gui/conditions/CollegaRendimento.h"
#include "gui/conditions/CollegaSceltaArchivio.h"
#include "gui/conditions/ColonneFiltro.h"
#include "gui/conditions/EditoreConteggi.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "gui/conditions/EditoriIntervalli.h"
#include "gui/crossword/CollegaCruciverba.h"
#include "gui/development/CollegaSviluppo.h"
#include "gui/statistics/FinestreStatistiche.h"
#include "gui/printing/CollegaStampa.h"
#include "gui/system/CollegaFinestreFile.h"
#include "gui/system/CollegaOperazioni.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/ticketoffice/CollegaRicevitoria.h"
#include "gui/viewer/CollegaVisore.h"

void CollegaComandi(Quintastella& finestra) {
    CollegaSviluppo(finestra);
    CollegaCondizioni(finestra);
    CollegaPicchetto(finestra);
    CollegaEditoriGriglia(finestra);
    CollegaEditoriIntervalli(finestra);
    CollegaEditoriConteggi(finestra);
    CollegaColonneFiltro(finestra);
    CollegaColAndOr(finestra);
    CollegaPronostico(finestra);
    CollegaFinestreFile(finestra);
    CollegaOperazioni(finestra);
    CollegaArchivio(finestra);
    CollegaChecking(finestra);
    CollegaStatistiche(finestra);
    CollegaStampa(finestra);
    CollegaVisore(finestra);
    CollegaAnalisi(finestra);
    CollegaSceltaArchivio(finestra);
    CollegaRicevitoria(finestra);
    CollegaRendimento(finestra);
    CollegaCruciverba(finestra);
}

void ApriFinestreIniziali(Quintastella& finestra) {
    ApriFinestreCondizioni(finestra);
    // The forecast window Pronostico (objectName "Pronostico": CapitoloNome
    //    writes its caption, the development sequences switch its "Frame1").
    ApriPronostico(finestra);
}
