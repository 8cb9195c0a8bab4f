// Runs an action on the modal window a test is about to open.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `azione` on the modal window once it is shown.
inline void QuandoModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) azione(w);
    });
}
