// What of a control a window shows: for the window tests on small screens,
// where a window's content may scroll.
#pragma once

#include <QRect>
#include <QWidget>

// The part of `w` in view in `finestra` (in the window's coordinates): cut by
// every widget it stands in, the window's own edges included; empty where it
// is hidden.
inline QRect InVista(const QWidget* finestra, const QWidget* w) {
    if (!w || !w->isVisibleTo(finestra)) return {};
    QRect r(w->mapTo(finestra, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        r &= QRect(p->mapTo(finestra, QPoint(0, 0)), p->size());
    return r & finestra->rect();
}

// Whether the whole of `w` is in view in `finestra`.
inline bool TuttoInVista(const QWidget* finestra, const QWidget* w) {
    return w && InVista(finestra, w) == QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
}
