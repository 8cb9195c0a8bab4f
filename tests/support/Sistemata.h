// Waiting for the program to be done placing its windows: a window whose
// frame a window manager tells late is looked at again by a timer of the
// program's (named NomeSguardoCornice) until it is known; while one such
// timer runs, a window may still move or change its size.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "gui/app/Geometria.h"

// Whether no look for a late frame is still to come on `w`.
inline bool Sistemata(const QWidget& w) {
    for (const QTimer* t : w.findChildren<QTimer*>(NomeSguardoCornice, Qt::FindDirectChildrenOnly))
        if (t->isActive()) return false;
    return true;
}

// Whether no window of the program is still being placed.
inline bool TutteSistemate() {
    for (const QWidget* w : QApplication::allWidgets())
        if (!Sistemata(*w)) return false;
    return true;
}

// Waits until every window is placed (however long a busy machine takes,
// within a minute); false when one never was.
inline bool AttendiSistemate() { return QTest::qWaitFor(TutteSistemate, 60000); }
