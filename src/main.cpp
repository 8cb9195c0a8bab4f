// Builds the program state and the main window, then runs the event loop.
#include <QApplication>
#include <QLocale>

#include "core/app/AvvioUscita.h"
#include "core/app/Programma.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/app/DomandeQt.h"
#include "gui/app/Quintastella.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quintastella");
    QApplication::setOrganizationName("");
    QApplication::setApplicationVersion("1.0.0");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    Programma programma(PreparaCartellaProgramma());
    DomandeQt domandeIniziali(nullptr);
    if (!AvviaProgramma(programma)) {
        AvvisoSemplice(domandeIniziali, "Poca memoria:", "Memoria insufficiente per aprire", "l'applicazione.");
        return 1;
    }
    Quintastella finestra(programma, domandeIniziali);
    finestra.show();
    return app.exec();
}
