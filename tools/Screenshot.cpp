// Writes a PNG of each window of the program into the folder given as the
// first argument (default: screenshots).  Runs offscreen.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <filesystem>

#include "core/app/AvvioUscita.h"
#include "core/app/Programma.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/app/DomandeQt.h"
#include "gui/app/Quintastella.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QString uscita = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(uscita);

    const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qs_screenshot";
    CopiaFileMancanti(CartellaDatiInstallati(), cartella);
    Programma programma(cartella, 1000);
    AvviaProgramma(programma);
    DomandeQt domande(nullptr);

    Quintastella principale(programma, domande);
    principale.show();
    app.processEvents();
    principale.grab().save(uscita + "/Quintastella.png");
    return 0;
}
