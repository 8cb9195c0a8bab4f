/*
 * Fills service slots of the main window and registers menu commands as lambdas that hold it by
 * reference. The "CondProgramma" items are bound late: when the registry signals a registered
 * window, RegistraVoci searches VociCelle for the cells it serves. Qt does not replay signals, so
 * CollegaCondizioni has to run before the editors register. ApriFinestreCondizioni opens the
 * overview first and refreshes it second.
 */
#include "gui/conditions/CollegaCondizioni.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/conditions/MappaCondizioni.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/conditions/Links.h"
#include "gui/conditions/Livellazione.h"
#include "gui/app/RegistroEditori.h"
#include "gui/conditions/Video.h"

namespace {

// The "&Condizioni" entries and the overview cell whose window each opens.
struct VoceCella {
    int Voce, Riga, Colonna;
};
// Voce is the suffix of the command name, the other two address the cell: {20, 0, 1} ties
// CondProgramma_20 to row 0, column 1. Items 9, 40 and 43 have no entry.
constexpr VoceCella VociCelle[] = {
    {1, 0, 0},   {2, 1, 0},   {3, 2, 0},   {4, 3, 0},   {5, 4, 0},   {6, 5, 0},   {7, 6, 0},   {8, 7, 0},
    {10, 9, 0},  {11, 10, 0}, {12, 11, 0}, {13, 12, 0}, {14, 13, 0}, {15, 14, 0}, {16, 15, 0}, {17, 16, 0},
    {18, 17, 0}, {19, 18, 0}, {20, 0, 1},  {21, 1, 1},  {22, 2, 1},  {23, 3, 1},  {24, 4, 1},  {25, 5, 1},
    {26, 6, 1},  {27, 7, 1},  {28, 8, 1},  {29, 9, 1},  {30, 10, 1}, {31, 11, 1}, {32, 12, 1}, {33, 13, 1},
    {34, 14, 1}, {35, 15, 1}, {36, 19, 0}, {37, 16, 1}, {38, 17, 1}, {39, 20, 0}, {41, 18, 1}, {42, 19, 1},
    {44, 20, 1},
};

void AggiornaStato(FinestraPrincipale& f) {
    if (f.Servizi.AggiornaStatoCondizioni) f.Servizi.AggiornaStatoCondizioni();
}

// The items of "&Condizioni" whose window has just been registered.
void RegistraVoci(FinestraPrincipale& f, const QString& finestra) {
    for (const VoceCella& v : VociCelle) {
        const CellaOverview* c = CercaCella(v.Riga, v.Colonna);
        if (!c || finestra != QLatin1String(c->Finestra)) continue;
        const int tipo = c->Tipo;
        // finestra and tipo are captured by value, because the command runs long after this call
        // has ended.
        f.RegistraComando(QString("CondProgramma_%1").arg(v.Voce), [&f, finestra, tipo] {
            Registro(f).Apri(finestra, tipo);
            AggiornaStato(f);
        });
    }
}

void ApriLivellazione(FinestraPrincipale& f) {
    Livellazione finestra(f);
    finestra.exec();
    f.Stato().Editori.TipoScelto(89);
}

}  // namespace

void CollegaCondizioni(FinestraPrincipale& f) {
    f.Servizi.AggiornaStatoCondizioni = [&f] {
        if (CondizioniInGioco* o = TrovaCondizioniInGioco(f)) o->AggiornaStatoCondizioni();
    };
    // A development clears CondizioniModificate; the label follows at its start.
    if (auto sviluppo = f.Servizi.AvviaSviluppo)
        f.Servizi.AvviaSviluppo = [&f, sviluppo] {
            // When no development is possible the label stays as it was, but the wrapped service
            // is called all the same and its result returned.
            if (SviluppoPossibile(f.Stato()))
                if (CondizioniInGioco* o = TrovaCondizioniInGioco(f)) o->MostraModificate(false);
            return sviluppo();
        };
    RegistroEditori& registro = Registro(f);
    // Connected before the registration below, so that "livellazione" is heard too. f.Finestra()
    // as context ends the connection with the window.
    QObject::connect(&registro, &RegistroEditori::Registrato, f.Finestra(),
                     [&f](const QString& finestra) { RegistraVoci(f, finestra); });
    registro.Registra("livellazione", [&f] { ApriLivellazione(f); });
    CollegaLinks(f);

    f.RegistraComando("Condizioni_10", [&f] {
        if (CondizioniInGioco* o = TrovaCondizioniInGioco(f)) f.MostraFiglia(o);
        AggiornaStato(f);
    });
    f.RegistraComando("Condizioni_4", [&f] { ApriVideo(f); });
    f.Servizi.RicaricaCondizioniSulSistema = [&f] { RicaricaVideo(f); };
}

void ApriFinestreCondizioni(FinestraPrincipale& f) {
    ApriCondizioniInGioco(f);
    AggiornaStato(f);
}
