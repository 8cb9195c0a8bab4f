// Builds the program state and the main window, runs the start-up, then the
// event loop.
#include <QApplication>
#include <QLocale>

#include "core/app/Programma.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/app/Quintastella.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quintastella");
    QApplication::setOrganizationName("");
    QApplication::setApplicationVersion("1.0.0");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    Programma programma(PreparaCartellaProgramma());
    Quintastella finestra(programma);
    if (!finestra.Avvia()) return 1;
    finestra.show();
    return app.exec();
}
