#include "gui/app/ChiusuraFinestre.h"

#include <QMdiSubWindow>
#include <QWidget>

QMdiSubWindow* CorniceFiglia(const QWidget* finestra) {
    return finestra ? qobject_cast<QMdiSubWindow*>(finestra->parentWidget()) : nullptr;
}

bool ChiudiFinestra(QWidget* finestra) {
    if (!finestra) return false;
    // The frame's close event closes the window inside it first, and is
    // refused when the window refuses.
    if (QMdiSubWindow* cornice = CorniceFiglia(finestra)) return cornice->close();
    return finestra->close();
}
