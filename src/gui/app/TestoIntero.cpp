/*
 * Measures a label's text with QFontMetrics and, where one line is too wide for the label, moves
 * it to a second rectangle and shrinks the type.
 */
#include "gui/app/TestoIntero.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

bool Entra(const QLabel* l, const QFont& f, const QRect& r, bool aCapo) {
    const int modo = static_cast<int>(l->alignment()) | (aCapo ? Qt::TextWordWrap : 0);
    const QRect testo = QFontMetrics(f).boundingRect(QRect(0, 0, r.width(), r.height()), modo, l->text());
    return testo.width() <= r.width() && testo.height() <= r.height();
}

}  // namespace

void TestoIntero(QLabel* l, const QFont& carattere, const QRect& riquadro, bool aCapo) {
    l->setFont(carattere);
    l->setWordWrap(false);
    if (QFontMetrics(carattere).horizontalAdvance(l->text()) <= l->contentsRect().width()) return;
    // The loop below reads contentsRect after this move, so it measures the new rectangle: a 9
    // point font is tried at 9, then 8.5, then 8.
    l->setGeometry(riquadro);
    l->setWordWrap(aCapo);
    QFont f = carattere;
    while (f.pointSizeF() > 6 && !Entra(l, f, l->contentsRect(), aCapo)) f.setPointSizeF(f.pointSizeF() - 0.5);
    l->setFont(f);
}
