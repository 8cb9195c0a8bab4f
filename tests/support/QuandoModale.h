// Runs an action on the modal window a test is about to open.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Runs `azione` on the modal window once it is shown.
inline void QuandoModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) azione(w);
    });
}

// Runs `azione` on the modal window named `nome` once it is shown (looked for
// every 10 ms, for at most 20 s).
inline void QuandoAperta(const QString& nome, std::function<void(QWidget*)> azione) {
    auto* timer = new QTimer;
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, nome, azione, giri] {
        QWidget* w = QApplication::activeModalWidget();
        if (++*giri > 2000 || (w && w->objectName() == nome)) {
            timer->stop();
            timer->deleteLater();
            if (w && w->objectName() == nome) azione(w);
        }
    });
    timer->start(10);
}

// Runs `azione` on the next modal window opened over `sotto` (given up after ten seconds).
inline void QuandoApreSopra(QWidget* sotto, std::function<void(QWidget*)> azione) {
    auto* timer = new QTimer;
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, sotto, azione, giri] {
        QWidget* w = QApplication::activeModalWidget();
        if ((!w || w == sotto) && ++*giri < 2000) return;
        timer->stop();
        timer->deleteLater();
        if (w && w != sotto) azione(w);
    });
    timer->start(5);
}
