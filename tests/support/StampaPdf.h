// Pages of a PDF printed by a window test, read back with the poppler tools.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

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

// The words of page `pagina` of a PDF with their boxes in mm from the sheet's
// corner.
struct ParolaPdf {
    std::string Testo;
    QRectF Riquadro;
};
inline std::vector<ParolaPdf> ParolePdf(const std::string& file, int pagina = 1) {
    QProcess p;
    const QString n = QString::number(pagina);
    p.start("pdftotext", {"-bbox", "-f", n, "-l", n, QString::fromStdString(file), "-"});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression parola(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<ParolaPdf> v;
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double mm = 25.4 / 72;
        v.push_back({m.captured(5).toStdString(),
                     QRectF(QPointF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm),
                            QPointF(m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm))});
    }
    return v;
}
