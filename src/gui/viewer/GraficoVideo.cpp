/*
 * Paints one of two bar charts: six bars for the points 0 to 5, or fifty for the numbers 1 to 50.
 * Prepara must come first, since it picks the chart and wipes the values; the setters then store
 * one bar at a time and ask for a repaint. Painting reads only what was stored, so a chart can
 * fill up while a calculation is still running. The tooltips find their number with the same
 * margin and step that place the fifty bars.
 */
#include "gui/viewer/GraficoVideo.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

const QColor Ciano(0, 255, 255);

}  // namespace

GraficoVideo::GraficoVideo(QWidget* parent) : QWidget(parent) {
    setObjectName("GraficoVideo");
    // A negative share means "no bar and no tooltip"; zero would still paint a bar one pixel high.
    numeri_.fill(-1);
}

// The counts keep their old values here, but SuggerimentoA does not read them while the share is
// -1.
void GraficoVideo::Prepara(Modo modo, const QString& titolo) {
    modo_ = modo;
    titolo_ = titolo;
    quote_.fill(0);
    etichette_.fill(QString());
    numeri_.fill(-1);
    setVisible(modo != Modo::Nessuno);
    update();
}

void GraficoVideo::ImpostaBarra(int k, double quota, const QString& etichetta) {
    if (k < 0 || k > 5) return;
    quote_[static_cast<size_t>(k)] = std::clamp(quota, 0.0, 1.0);
    etichette_[static_cast<size_t>(k)] = etichetta;
    update();
}

// A negative `quota` takes the bar away, and one above 1 is cut to full height.
void GraficoVideo::ImpostaNumero(int n, double quota, int32_t conteggio) {
    if (n < 1 || n > 50) return;
    numeri_[static_cast<size_t>(n)] = quota < 0 ? -1 : std::min(quota, 1.0);
    conteggi_[static_cast<size_t>(n)] = conteggio;
    update();
}

int GraficoVideo::SinistraNumeri() const { return fontMetrics().horizontalAdvance("100") + 10; }
// Kept fractional so that rounding does not add up over fifty bars: width 560 and left margin 50
// give (560 - 10 - 50) / 50 = 10 pixels each.
double GraficoVideo::PassoNumeri() const { return (width() - 10 - SinistraNumeri()) / 50.0; }

// Only x counts, so the whole column answers, even above its bar. With margin 50 and step 10, x =
// 73 gives 2.3, cut to 2, plus 1: number 3.
QString GraficoVideo::SuggerimentoA(int x) const {
    if (modo_ != Modo::Numeri) return {};
    const int n = static_cast<int>((x - SinistraNumeri()) / PassoNumeri()) + 1;
    // The test on x is needed because the cast cuts towards zero: x = 45 gives -0.5, hence 0, and
    // would pass for number 1.
    if (x < SinistraNumeri() || n < 1 || n > 50 || numeri_[static_cast<size_t>(n)] < 0) return {};
    return " " + QString::number(conteggi_[static_cast<size_t>(n)]) + " ";
}

bool GraficoVideo::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(e);
        const QString t = SuggerimentoA(h->pos().x());
        // Hides a tip left from another column when this one has none.
        if (t.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(h->globalPos(), t, this);
        return true;
    }
    return QWidget::event(e);
}

void GraficoVideo::paintEvent(QPaintEvent*) {
    if (modo_ == Modo::Nessuno) return;
    QPainter g(this);
    g.fillRect(rect(), palette().window());
    // The title in its light-cyan box.
    QFont f = font();
    f.setBold(true);
    g.setFont(f);
    const QRect titolo(width() / 2 - 110, 2, 220, g.fontMetrics().height() + 6);
    g.fillRect(titolo, Ciano);
    g.setPen(Qt::black);
    // One pixel less each way, as drawRect's outline would otherwise fall outside the filled box.
    g.drawRect(titolo.adjusted(0, 0, -1, -1));
    g.drawText(titolo, Qt::AlignCenter, titolo_);
    // Back to the plain font, so that the painter's metrics agree with those SinistraNumeri takes
    // from the widget.
    g.setFont(font());
    if (modo_ == Modo::Punti) DisegnaPunti(g);
    else DisegnaNumeri(g);
}

// Scale "100".."10" on the left, ten grid steps, six bars with their labels
// above and the points 0..5 below.
void GraficoVideo::DisegnaPunti(QPainter& g) {
    const QFontMetrics m = g.fontMetrics();
    const int sinistra = m.horizontalAdvance("100") + 10;
    // Leaves room for the title box and, below it, the label over a bar of full height.
    const int alto = m.height() * 2 + 14;
    const int basso = height() - m.height() - 6;
    const int destra = width() - 6;
    const int altezza = basso - alto;
    g.setPen(QColor(160, 160, 160));
    for (int i = 0; i <= 10; ++i) {
        // Multiplying before dividing keeps the steps even: height 205 and i = 3 give 61, not 60.
        const int y = basso - altezza * i / 10;
        g.drawLine(sinistra, y, destra, y);
        if (i > 0) {
            g.setPen(Qt::black);
            g.drawText(QRect(0, y - m.height() / 2, sinistra - 4, m.height()), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(i * 10));
            g.setPen(QColor(160, 160, 160));
        }
    }
    const int passo = (destra - sinistra) / 6;
    for (int k = 0; k <= 6; ++k) g.drawLine(sinistra + passo * k, alto, sinistra + passo * k, basso);
    for (int k = 0; k <= 5; ++k) {
        const int x = sinistra + passo * k + passo / 4;
        const int h = static_cast<int>(quote_[static_cast<size_t>(k)] * altezza + 0.5);
        // Half a column wide after a quarter's gap, so centred; a zero share still shows as a
        // one-pixel line.
        const QRect barra(x, basso - std::max(h, 1), passo / 2, std::max(h, 1));
        g.fillRect(barra, QColor(0, 0, 200));
        g.setPen(Qt::black);
        g.drawText(QRect(sinistra + passo * k, barra.top() - m.height() - 2, passo, m.height()), Qt::AlignCenter,
                   etichette_[static_cast<size_t>(k)]);
        g.drawText(QRect(sinistra + passo * k, basso + 3, passo, m.height()), Qt::AlignCenter, QString::number(k));
    }
}

// Fifty bars over a ruler with a tick for each number and its figures at
// 1, 5, 10 .. 50; a light grid of ten steps behind them.
void GraficoVideo::DisegnaNumeri(QPainter& g) {
    const QFontMetrics m = g.fontMetrics();
    const int sinistra = SinistraNumeri();
    const int alto = m.height() * 2 + 14;
    const int basso = height() - m.height() * 2 - 8;
    const int destra = width() - 10;
    const int altezza = basso - alto;
    const double passo = PassoNumeri();
    g.setPen(QColor(160, 160, 160));
    for (int i = 1; i <= 10; ++i) {
        const int y = basso - altezza * i / 10;
        g.drawLine(sinistra, y, destra, y);
        g.setPen(Qt::black);
        g.drawText(QRect(0, y - m.height() / 2, sinistra - 4, m.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i * 10));
        g.setPen(QColor(160, 160, 160));
    }
    g.setPen(Qt::black);
    g.drawLine(sinistra, basso, destra, basso);
    for (int n = 1; n <= 50; ++n) {
        // The middle of the number's column: with margin 50 and step 10, number 3 stands at 75,
        // inside the 70 to 79 that SuggerimentoA maps to 3.
        const int centro = sinistra + static_cast<int>(passo * (n - 0.5));
        const double q = numeri_[static_cast<size_t>(n)];
        if (q >= 0) {
            const int h = std::max(1, static_cast<int>(q * altezza + 0.5));
            // The minimum sizes keep the bar visible when the step shrinks to a pixel or two.
            g.fillRect(QRect(centro - std::max(1, static_cast<int>(passo * 0.4)), basso - h,
                             std::max(2, static_cast<int>(passo * 0.8)), h),
                       QColor(0, 0, 200));
        }
        const bool lungo = n == 1 || n % 5 == 0;
        g.drawLine(centro, basso, centro, basso + (lungo ? 6 : 3));
        if (lungo)
            g.drawText(QRect(centro - 15, basso + 6, 30, m.height()), Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
    }
}
