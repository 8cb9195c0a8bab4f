#include "gui/app/CartellaProgramma.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "core/app/AvvioUscita.h"

namespace fs = std::filesystem;

fs::path CartellaUtente() {
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

fs::path CartellaDatiInstallati() {
    const fs::path accanto = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data";
    std::error_code ec;
    if (fs::is_directory(accanto, ec)) return accanto;
    return fs::path(QS_DATI_SORGENTE);
}

fs::path PreparaCartellaProgramma() {
    const fs::path cartella = CartellaUtente();
    CopiaFileMancanti(CartellaDatiInstallati(), cartella);
    return cartella;
}
