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
#include "core/program/Programma.h"
#include "gui/printing/Stampanti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/RispostaFile.h"
#include "support/SupportoArchivio.h"

#include <QAbstractButton>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

// A program folder with a working archive of `n` random draws (EuroNumeri
// included), printing to the built-in PDF printer.
struct AmbienteStatistiche {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    explicit AmbienteStatistiche(int n = 400) {
        std::mt19937 g(11), ge(12);
        std::vector<std::string> righe;
        for (int i = 0; i < n; ++i) {
            std::vector<int> v(50);
            std::iota(v.begin(), v.end(), 1);
            std::shuffle(v.begin(), v.end(), g);
            std::string r = RigaProva({v[0], v[1], v[2], v[3], v[4]}, "01-01-" + std::to_string(2000 + i / 100));
            const int e1 = static_cast<int>(ge() % 12) + 1, e2 = e1 % 12 + 1;
            r.replace(14, 4, (e1 < 10 ? "0" : "") + std::to_string(e1) + (e2 < 10 ? "0" : "") + std::to_string(e2));
            righe.push_back(r);
        }
        c.Scrivi("nebu/archivio2.cna", FileDaRighe(righe));
        p.Archivio.ConcorsiInGioco = n;
        p.Stampa.StampanteCorrente = StampantePdf;
    }
    std::string File(const std::string& nome) const { return (c / nome).string(); }
};

// Clicks the button `nome` of `w`.
inline void Premi(QWidget* w, const QString& nome) {
    auto* b = w->findChild<QAbstractButton*>(nome);
    ASSERT_NE(b, nullptr) << nome.toStdString();
    b->click();
}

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
