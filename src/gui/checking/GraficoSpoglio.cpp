/*
 * Paints the bar chart from its own arrays of heights and labels, so a repaint does not read the
 * check's counters. Mostra and Azzera change the arrays and ask for an update; paintEvent turns
 * the shares into pixels for the widget's present size.
 */
#include "gui/checking/GraficoSpoglio.h"

#include <QPainter>

#include "core/system/Pronostico.h"

namespace {

constexpr double QuotaIniziale = 15.0 / 3490;  // a bar not yet reached

}  // namespace

GraficoSpoglio::GraficoSpoglio(QWidget* parent) : QWidget(parent) {
    setObjectName("GraficoSpoglio");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    Azzera();
}

void GraficoSpoglio::Azzera() {
    quote_.fill(QuotaIniziale);
    etichette_.fill("0");
    update();
}

void GraficoSpoglio::Mostra(const ContatoriSpoglio& c, bool proporzionali) {
    for (int k = 0; k < NumCategorie; ++k) {
        const int64_t colonne = c.ColonneCategoria[static_cast<size_t>(k)];
        // An unreached category keeps its last height and label, so a new check must call Azzera
        // first or old bars would remain.
        if (colonne == 0) continue;
        // The floor keeps a reached category from being drawn lower than an unreached one.
        if (k >= 7 || proporzionali) quote_[static_cast<size_t>(k)] = std::max(QuotaBarra(k, colonne, c.Totale), QuotaIniziale);
        etichette_[static_cast<size_t>(k)] = QString::fromStdString(TestoConSegno(c.GiocateCategoria[static_cast<size_t>(k)]));
    }
    update();
}

void GraficoSpoglio::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const int sinistra = 34, destra = width() - 8, alto = 10, basso = height() - 40;
    const double passo = (destra - sinistra) / double(NumCategorie);
    const int piena = basso - alto;
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    g.setFont(f);
    // The scale: ten lines of 10 percent.
    g.setPen(QColor(190, 190, 190));
    for (int i = 0; i <= 10; ++i) {
        // With basso 410 and alto 10, the line for 30 percent lies at 410 - 400 * 3 / 10 = 290.
        const int y = basso - piena * i / 10;
        g.drawLine(sinistra, y, destra, y);
        if (i > 0) {
            g.setPen(Qt::black);
            g.drawText(QRect(0, y - 8, sinistra - 4, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(i * 10));
            g.setPen(QColor(190, 190, 190));
        }
    }
    for (int k = 0; k <= NumCategorie; ++k) {
        // The step stays fractional and is cut to pixels here, so rounding does not add up across
        // the categories.
        const int x = sinistra + static_cast<int>(k * passo);
        g.drawLine(x, alto, x, basso);
    }
    for (int k = 0; k < NumCategorie; ++k) {
        const int x = sinistra + static_cast<int>(k * passo);
        const int w = static_cast<int>(passo);
        // The start share on a height of 400 is about 1.7 pixels, drawn as 2.
        const int h = std::max(1, static_cast<int>(piena * quote_[static_cast<size_t>(k)] + 0.5));
        const QColor colore = k < 3 ? QColor(120, 160, 220) : k < 7 ? QColor(80, 180, 90) : QColor(230, 70, 60);
        g.fillRect(x + 4, basso - h, w - 8, h, colore);
        g.setPen(Qt::black);
        g.drawText(QRect(x, basso + 2, w, 16), Qt::AlignCenter, NomeCategoria(k));
        g.drawText(QRect(x - 6, basso + 18, w + 12, 16), Qt::AlignCenter, etichette_[static_cast<size_t>(k)].trimmed());
    }
}
