// Sets up the application and runs the program on the user's data folder.
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstring>
#include <functional>

#include "gui/app/CartellaProgramma.h"
#include "gui/app/IconaProgramma.h"
#include "gui/program/EsecuzioneProgramma.h"
#include "gui/program/Quintastella.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quintastella");
    QApplication::setOrganizationName("");
    QApplication::setApplicationVersion(QS_VERSIONE);
    QApplication::setDesktopFileName(QS_ID);
    QApplication::setWindowIcon(IconaProgramma());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // For developers and CI: start as usual, then close the main window as
    // soon as it is shown (exit status 0 only if it was).
    const bool avvioDiProva = argc > 1 && std::strcmp(argv[1], "--avvio-di-prova") == 0;
    std::function<void(Quintastella&)> mostrata;
    if (avvioDiProva) {
        mostrata = [](Quintastella& finestra) {
            QTimer::singleShot(0, &finestra, [&finestra] {
                if (!finestra.isVisible() || finestra.windowIcon().isNull())
                    QCoreApplication::exit(1);
                else
                    finestra.close();
            });
        };
    }
    return EseguiProgramma(CartellaUtente(), CartellaDatiInstallati(), nullptr, mostrata);
}
