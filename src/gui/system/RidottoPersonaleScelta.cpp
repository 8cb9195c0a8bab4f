/*
 * Lists the .rid files lying directly in the ridotti folder, sorted without regard to case, and
 * returns the one picked in a modal list.
 */
#include "gui/system/RidottoPersonaleScelta.h"

#include <QInputDialog>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "core/app/Programma.h"
#include "core/app/TestoFile.h"

std::string ScegliRidottoPersonaleElenco(const Programma& p, QWidget* genitore) {
    QStringList nomi;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(p.Percorso("ridotti"), ec))
        if (e.is_regular_file() && MinuscoloAscii(e.path().extension().string()) == ".rid")
            nomi << QString::fromStdString(e.path().filename().string());
    nomi.sort(Qt::CaseInsensitive);
    if (nomi.isEmpty()) return {};
    bool ok = false;
    const QString scelto =
        QInputDialog::getItem(genitore, "Ridotti personali", "Ridotto da inserire:", nomi, 0, false, &ok);
    return ok ? scelto.toStdString() : std::string();
}
