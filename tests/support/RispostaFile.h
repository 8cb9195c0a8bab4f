// Scripted answers to the file dialogs, and the page count of a PDF (tests only).
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <string>

// Answers the next file dialogs with `percorso` (each one as it opens).
inline void RispondiFile(const std::string& percorso, int volte = 1) {
    auto* timer = new QTimer;
    auto rimasti = std::make_shared<int>(volte);
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, percorso, rimasti, giri] {
        if (*rimasti <= 0 || ++*giri > 1000) {  // done, or no dialog came
            timer->stop();
            return timer->deleteLater();
        }
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // The name typed as a whole path, as a user would.
        auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
        if (!nome) return;
        nome->setText(QString::fromStdString(percorso));
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        if (--*rimasti == 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

inline int PaginePdf(const std::string& file) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {QString::fromStdString(file)});
    pdfinfo.waitForFinished();
    for (const QByteArray& riga : pdfinfo.readAllStandardOutput().split('\n'))
        if (riga.startsWith("Pages:")) return riga.mid(6).trimmed().toInt();
    return -1;
}


// Cancels the next file dialog as it opens.
inline void AnnullaFile() {
    auto* timer = new QTimer;
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, giri] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d && ++*giri <= 1000) return;
        timer->stop();
        timer->deleteLater();
        if (d) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    timer->start(10);
}
