/*
 * Frames the MDI area and decides in closeEvent whether the program may end. The checks that can
 * refuse come first, and only then are the state changed and the windows closed.
 */
#include "gui/app/Quintastella.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "core/app/AvvioUscita.h"
#include "core/app/Programma.h"

Quintastella::Quintastella(Programma& programma, Domande& domande, QWidget* parent)
    : QMainWindow(parent), p_(programma), domande_(domande), area_(new QMdiArea(this)) {
    setObjectName("Quintastella");
    area_->setObjectName("AreaMdi");
    setCentralWidget(area_);
    resize(1024, 720);
    CapitoloNome();
}

void Quintastella::CapitoloNome() { setWindowTitle(QString::fromStdString(CapitoloPrincipale(p_))); }

void Quintastella::closeEvent(QCloseEvent* evento) {
    // Closing is refused while a development runs: it ends on its own first.
    if (p_.SviluppoInCorso) {
        evento->ignore();
        return;
    }
    // True means the close must not go on.
    if (ChiediSalvataggio(p_, domande_, [] {})) {
        evento->ignore();
        return;
    }
    // Set only past both refusals, so a refused close leaves these fields alone.
    p_.StopRicalcolo = 100;
    p_.ParametroComune = 0;
    area_->closeAllSubWindows();
    const std::string errore = ChiudiProgramma(p_);
    // A failure here is reported but does not keep the window open.
    if (!errore.empty())
        AvvisoSemplice(domande_, "Errore:", "Impostazioni non salvate:", errore);
    evento->accept();
}
