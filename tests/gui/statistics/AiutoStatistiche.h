// Helpers of the statistics window tests.
#pragma once

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "core/statistics/UscitaGriglia.h"
#include "support/RispostaFile.h"

// A ladder grid of `righe` data rows: delay, the empty marker column, five numbers.
inline GrigliaTesti ScalaProva(int righe) {
    GrigliaTesti g{{"Rit.", "", "1°", "2°", "3°", "4°", "5°"}};
    for (int r = 1; r <= righe; ++r)
        g.push_back({" " + std::to_string(righe - r), "", " " + std::to_string(r % 50 + 1), "", "", "", ""});
    return g;
}

// When the print preview opens: "Stampa", all pages into the PDF file `pdf`,
// then the preview closes.
inline void StampaDallAnteprima(const std::string& pdf) {
    auto* timer = new QTimer;
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pdf, giri] {
        QWidget* w = QApplication::activeModalWidget();
        if (++*giri > 1000) {
            timer->stop();
            return timer->deleteLater();
        }
        if (!w || w->objectName() != "F_Anteprima") return;
        timer->stop();
        timer->deleteLater();
        QTimer::singleShot(0, [pdf] {
            QWidget* sel = QApplication::activeModalWidget();
            if (!sel || sel->objectName() != "F_SelPagine") return;
            RispondiFile(pdf);
            if (auto* b = sel->findChild<QPushButton*>("Command1_0")) b->click();
            if (QApplication::activeModalWidget() == sel) sel->close();
        });
        if (auto* a = w->findChild<QAction*>("Stampa")) a->trigger();
        w->close();
    });
    timer->start(10);
}
