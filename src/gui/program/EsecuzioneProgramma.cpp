#include "gui/program/EsecuzioneProgramma.h"

#include <QApplication>
#include <memory>
#include <system_error>

#include "core/app/TestoFile.h"
#include "core/program/AvvioUscita.h"
#include "core/program/BloccoCartella.h"
#include "core/program/Programma.h"
#include "gui/app/DomandeQt.h"
#include "gui/program/Quintastella.h"

namespace fs = std::filesystem;

int EseguiProgramma(const fs::path& cartella, const fs::path& spediti, Domande* domande,
                    const std::function<void(Quintastella&)>& mostrata) {
    std::error_code ec;
    fs::create_directories(cartella, ec);
    // Declared first, so held until everything else of the run is gone.  Even
    // the shipped files are copied only under the lock: a second program
    // changes nothing in a folder in use.  A folder where no lock can be had
    // cannot be written either, which the start tells.
    const BloccoCartella blocco(cartella);
    if (blocco.Stato() == BloccoCartella::Esito::InUso) {
        DomandeQt proprie(nullptr);
        (domande ? *domande : static_cast<Domande&>(proprie)).Avviso(MessaggioCartellaInUso(cartella));
        return 1;
    }
    // Without the lock the program still runs, and says so once; a folder
    // that cannot be written is told by the start instead.
    if (blocco.Stato() == BloccoCartella::Esito::SenzaBlocco && ProvaScrittura(cartella) == 0) {
        DomandeQt proprie(nullptr);
        (domande ? *domande : static_cast<Domande&>(proprie))
            .Avviso(MessaggioCartellaNonRiservata(cartella, blocco.Errore()));
    }
    // A save a crash interrupted is made whole before the shipped files are
    // copied: a master that a cut save had moved aside would otherwise be
    // "missing" and get the shipped one in its place.  Whether the folder is
    // used is then decided once, before the copy, and the start goes by it.
    Programma programma(cartella);
    EliminaFileTemporanei(programma);
    {
        DomandeQt proprie(nullptr);
        PreparaCartellaDati(programma, spediti, domande ? *domande : static_cast<Domande&>(proprie));
    }

    std::unique_ptr<Quintastella> finestra =
        domande ? std::make_unique<Quintastella>(programma, *domande) : std::make_unique<Quintastella>(programma);
    if (!finestra->Avvia()) return 1;
    // The program ends with its main window: a window of its own left open
    // (an unowned tool window, a dialog) would otherwise keep running, unseen
    // behind no main window, holding the folder's lock.
    QObject::connect(finestra.get(), &Quintastella::ProgrammaChiuso, qApp, [] { QCoreApplication::exit(0); });
    finestra->show();
    if (mostrata) mostrata(*finestra);
    return QApplication::exec();
}
