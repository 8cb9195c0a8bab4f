// Page 1 of a PDF printed by a window test, read back with the poppler tools.
#pragma once

#include <QImage>
#include <QProcess>
#include <string>

#include "support/RispostaFile.h"

// Page 1 of a PDF in grey at 10 pixels a millimetre.
inline QImage PrimaPaginaPdf(const std::string& file) {
    const QString base = QString::fromStdString(file + "-p1");
    QProcess::execute("pdftoppm", {"-r", "254", "-gray", "-f", "1", "-l", "1", "-singlefile",
                                   QString::fromStdString(file), base});
    return QImage(base + ".pgm");
}
