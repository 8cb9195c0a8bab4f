// Entry point of the window tests: one QApplication for the whole run.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The offscreen platform's own screen (800 x 800) is smaller than the main
    // window: offscreen with no screen of its own gets a desktop-sized one, so
    // that the windows open as they do for a user.  A run that names its own
    // screen (or another platform) keeps it.
    QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.isEmpty() || piattaforma == "offscreen") piattaforma = "offscreen:configfile=" QS_SCHERMO_PROVA;
    qputenv("QT_QPA_PLATFORM", piattaforma);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
