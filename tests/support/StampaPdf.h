// Page 1 of a PDF printed by a window test, read back with the poppler tools.
#pragma once

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <string>

#include "support/RispostaFile.h"

// Page 1 of a PDF in grey at 10 pixels a millimetre.
inline QImage PrimaPaginaPdf(const std::string& file) {
    const QString base = QString::fromStdString(file + "-p1");
    QProcess::execute("pdftoppm", {"-r", "254", "-gray", "-f", "1", "-l", "1", "-singlefile",
                                   QString::fromStdString(file), base});
    return QImage(base + ".pgm");
}

// The distance in mm from the nearest edge of the sheet to the nearest ink
// of a page read by PrimaPaginaPdf (-1 for a blank page).
inline double MargineInchiostro(const QImage& pagina) {
    int minimo = -1;
    for (int y = 0; y < pagina.height(); ++y) {
        const uchar* riga = pagina.constScanLine(y);
        for (int x = 0; x < pagina.width(); ++x) {
            if (riga[x] >= 128) continue;
            const int d = std::min({x, y, pagina.width() - 1 - x, pagina.height() - 1 - y});
            if (minimo < 0 || d < minimo) minimo = d;
        }
    }
    return minimo < 0 ? -1 : minimo / 10.0;
}

// The lowest resolution (pixels an inch across) of the pictures on the pages
// of a PDF; 0 when it holds none.
inline int RisoluzioneImmaginiPdf(const std::string& file) {
    QProcess elenco;
    elenco.start("pdfimages", {"-list", QString::fromStdString(file)});
    elenco.waitForFinished();
    int minimo = 0;
    const QList<QByteArray> righe = elenco.readAllStandardOutput().split('\n');
    for (int i = 2; i < righe.size(); ++i) {
        const QList<QByteArray> campi = righe[i].simplified().split(' ');
        if (campi.size() < 14) continue;
        const int ppi = campi[12].toInt();
        if (minimo == 0 || ppi < minimo) minimo = ppi;
    }
    return minimo;
}
