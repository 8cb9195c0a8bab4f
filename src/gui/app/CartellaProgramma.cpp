/*
 * Picks folders by trying places relative to the executable in order, then falls back to a path
 * fixed at build time, returned unchecked.
 */
#include "gui/app/CartellaProgramma.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace fs = std::filesystem;

fs::path CartellaUtente() {
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

fs::path CartellaDatiSpediti(const fs::path& cartellaProgramma) {
    // With an error code a failed lookup counts as no match instead of throwing.
    std::error_code ec;
    for (const fs::path& candidata : {cartellaProgramma / "data", cartellaProgramma / QS_DATI_INSTALLATI}) {
        if (fs::is_directory(candidata, ec)) return candidata.lexically_normal();
    }
    return fs::path(QS_DATI_SORGENTE);
}

fs::path CartellaDatiInstallati() {
    return CartellaDatiSpediti(fs::path(QCoreApplication::applicationDirPath().toStdString()));
}

fs::path CartellaAiuto(const fs::path& programma) {
    std::error_code ec;
    for (const fs::path& candidata : {programma / "aiuto", programma / QS_AIUTO_INSTALLATO}) {
        // Tests for the collection file, not just the folder, so an aiuto folder without it is
        // passed over.
        if (fs::is_regular_file(candidata / "quintastella.qhc", ec)) return candidata.lexically_normal();
    }
    return fs::path(QS_AIUTO_COMPILATO);
}

fs::path CartellaAiuto() { return CartellaAiuto(fs::path(QCoreApplication::applicationDirPath().toStdString())); }
