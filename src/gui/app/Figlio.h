// Placing a control of a window laid out by hand: its objectName (the name
// tests find it by) and its geometry in one call.
#pragma once

#include <QRect>
#include <QString>

template <typename T>
T* Figlio(T* w, const QString& nome, const QRect& r) {
    w->setObjectName(nome);
    w->setGeometry(r);
    return w;
}
