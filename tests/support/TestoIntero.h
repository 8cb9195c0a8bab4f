// Whether a coupon's label shows its whole text: the coupons print the picture
// of their window, so what the label cuts the paper loses.  The text lies
// inside the label, the label inside its parent, and its ink clear of the ink
// of every other text shown beside it.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <string>

// The box the label's font gives its text in its place (wrapped when the label wraps).
inline QRect TestoEtichetta(const QLabel* l) {
    const int modo = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(l->font()).boundingRect(l->contentsRect(), modo, l->text()).translated(l->pos());
}

// What the label paints, its background left out, in its parent's coordinates.
inline QRect InchiostroEtichetta(const QLabel* l) {
    QImage foglio(l->size(), QImage::Format_ARGB32_Premultiplied);
    foglio.fill(Qt::transparent);
    const_cast<QLabel*>(l)->render(&foglio, QPoint(), QRegion(), QWidget::DrawChildren);
    int x0 = foglio.width(), y0 = foglio.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < foglio.height(); ++y)
        for (int x = 0; x < foglio.width(); ++x)
            if (qAlpha(foglio.pixel(x, y)) > 0)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1)).translated(l->pos());
}

inline ::testing::AssertionResult TestoInteroNelRiquadro(const QLabel* l) {
    const std::string nome = l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"";
    if (!l->geometry().contains(TestoEtichetta(l)))
        return ::testing::AssertionFailure() << nome << ": its text passes its box";
    if (!QRect(QPoint(0, 0), l->parentWidget()->size()).contains(l->geometry()))
        return ::testing::AssertionFailure() << nome << ": its box passes its frame";
    for (const QLabel* altro : l->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (altro != l && altro->isVisibleTo(l->window()) && !altro->text().isEmpty() &&
            InchiostroEtichetta(altro).intersects(InchiostroEtichetta(l)))
            return ::testing::AssertionFailure()
                   << nome << ": its text runs into " << altro->objectName().toStdString();
    return ::testing::AssertionSuccess();
}
