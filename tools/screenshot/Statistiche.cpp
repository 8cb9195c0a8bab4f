// Pictures of the statistics windows of the main numbers, over the sample
// archive of the program folder.
#include <QApplication>
#include <QMdiArea>
#include <QTableWidget>

#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/program/Quintastella.h"
#include "gui/statistics/AnalisiStatistiche.h"
#include "gui/statistics/FinestreGruppi.h"
#include "gui/statistics/FinestreRitardi.h"
#include "gui/statistics/FinestreStatistiche.h"
#include "gui/statistics/StatEsportaPronostico.h"
#include "screenshot/Foto.h"

namespace {

// Computes the archive's statistics once and then pictures the statistics windows one by one over
// the same Programma. Foto builds a window of type W, shows it, lets the optional prepara choose a
// number or a mode, and saves the picture. The export window is built separately because it takes
// other constructor arguments, and one window is also opened through the main window's command to
// show it inside the program's area.
template <class W>
void Foto(ContestoFoto& c, const char* nome, void (*prepara)(W&) = nullptr) {
    W w(c.programma, c.principale.Messaggi(), &c.principale);
    // Gives the window a frame of its own although it has a parent. It has to come before show(),
    // as changing the flag hides a widget.
    w.setWindowFlag(Qt::Window);
    // w lives on the stack, so a close that also deleted it would destroy it twice.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    if (prepara) prepara(w);
    Salva(&w, nome);
    w.hide();
}

void Fotografa(ContestoFoto& c) {
    // Runs first, so that the windows below open on computed figures.
    CalcolaStatisticheArchivio(c.programma);
    Foto<StatisticheS>(c, "StatisticheS");
    Foto<StatAnalisi4>(c, "StatAnalisi4");
    Foto<StatAnalisi3>(c, "StatAnalisi3", [](StatAnalisi3& w) { w.ScegliModo(true); });
    Foto<StatAnalisi>(c, "StatAnalisi", [](StatAnalisi& w) {
        // Cells count from zero in rows of ten, so row 1, column 1 is 1 * 10 + 1 + 1 = 12.
        w.ClicQuadrante(0, 6, 1);  // 7
        w.ClicQuadrante(1, 1, 1);  // 12
    });
    Foto<StatAnalisi2>(c, "StatAnalisi2", [](StatAnalisi2& w) {
        w.ScegliCapoGioco(7);
        w.ScegliTab(3);
    });
    Foto<StatAmbi>(c, "StatAmbi");
    Foto<StataaTerni>(c, "StataaTerni", [](StataaTerni& w) { w.ScegliSegno(7); });
    Foto<StataaTerni>(c, "StataaTerni_tutti", [](StataaTerni& w) { w.ScegliSegno(0); });  // every triple
    Foto<StatisticheSEuroNum>(c, "StatisticheSEuroNum");
    Foto<StatAnalisi5>(c, "StatAnalisi5");
    // The twelve EuroNumeri as the menu opens them, inside the program's area at its size.
    c.principale.Esegui("StatistTutte_11");
    if (auto* dodici = c.principale.Area()->findChild<StatAnalisi5*>("StatAnalisi5")) {
        // Lets pending layout and paint events run before the picture.
        QApplication::processEvents();
        Salva(dodici, "StatAnalisi5_dal_menu");
        ChiudiFinestra(dodici);
    }
    Foto<StatAmbiEurNum>(c, "StatAmbiEurNum");
    Foto<NumeriSpia>(c, "NumeriSpia");
    Foto<StatRitardatari>(c, "StatRitardatari", [](StatRitardatari& w) { w.ScegliQuanti(8); });
    StatEsportaPronostico esporta(c.programma, RigheFonteEsportazione(c.principale, FonteEsportazioneFrequenze),
                                  &c.principale);
    esporta.show();
    Salva(&esporta, "StatEsportaPronostico");
}

RegistraFoto registra("statistiche", Fotografa);

}  // namespace
