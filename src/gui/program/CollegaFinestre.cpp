// One line per subsystem: add the call of your own hook-up function here and
// keep the windows' code in your own folder.
#include "gui/program/CollegaFinestre.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/analysis/CollegaAnalisi.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/program/Quintastella.h"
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

namespace {

// Slots of the conditions overview's kept position.
constexpr int SlotCondizioniInGioco = 41;

QMdiSubWindow* Cornice(Quintastella& f, const char* nome) {
    return CorniceFiglia(f.Area() ? f.Area()->findChild<QWidget*>(nome) : nullptr);
}

// With no kept position the overview opens beside the forecast, at its top,
// so that it covers none of the forecast's number grid; the forecast stays
// the active window.
void AffiancaCondizioni(Quintastella& f) {
    const auto& pos = f.Stato().Impostazioni.PosizioniFinestre;
    if (pos[SlotCondizioniInGioco] != 0 || pos[SlotCondizioniInGioco + 1] != 0) return;
    QMdiSubWindow* pronostico = Cornice(f, "Pronostico");
    QMdiSubWindow* condizioni = Cornice(f, "CondizioniInGioco");
    if (!pronostico || !condizioni) return;
    condizioni->move(pronostico->geometry().right() + 1, pronostico->y());
    f.Area()->setActiveSubWindow(pronostico);
}

}  // namespace

void ApriFinestreIniziali(Quintastella& finestra) {
    ApriFinestreCondizioni(finestra);
    // The forecast window Pronostico (objectName "Pronostico": CapitoloNome
    //    writes its caption, the development sequences switch its "Frame1").
    ApriPronostico(finestra);
    AffiancaCondizioni(finestra);
}
