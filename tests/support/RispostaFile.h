// Scripted answers to the file dialogs, and the page count of a PDF (tests only).
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The open file dialog, unless an answer has already been given to it (its
// accept or reject may still be queued).
inline QFileDialog* DialogoFileSenzaRisposta() {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    return d && !d->property("qs_risposto").toBool() ? d : nullptr;
}

inline void SegnaRisposto(QFileDialog* d) { d->setProperty("qs_risposto", true); }

// Answers the next file dialogs, one path each, in the order they open.  A
// dialog is answered once: it is marked, so that neither this nor another
// pending answer types into it again while its accept is still queued (a
// second answer would pick the same file and stop on the replace question).
// Where a test expects several dialogs, one call with their paths in order
// keeps each answer on its own dialog whatever the timers' phase.
inline void RispondiFile(std::vector<std::string> percorsi) {
    auto* timer = new QTimer;
    auto prossimo = std::make_shared<size_t>(0);
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, percorsi, prossimo, giri] {
        if (*prossimo >= percorsi.size() || ++*giri > 1000) {  // done, or no dialog came
            timer->stop();
            return timer->deleteLater();
        }
        auto* d = DialogoFileSenzaRisposta();
        if (!d) return;
        // The name typed as a whole path, as a user would.
        auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
        if (!nome) return;
        SegnaRisposto(d);
        nome->setText(QString::fromStdString(percorsi[(*prossimo)++]));
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        if (*prossimo == percorsi.size()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Answers the next `volte` file dialogs with `percorso`.
inline void RispondiFile(const std::string& percorso, int volte = 1) {
    RispondiFile(std::vector<std::string>(static_cast<size_t>(std::max(volte, 0)), percorso));
}

// The text of a PDF as pdftotext lays it out.
inline QString TestoPdf(const std::string& file) {
    QProcess pdf;
    pdf.start("pdftotext", {"-layout", QString::fromStdString(file), "-"});
    pdf.waitForFinished();
    return QString::fromUtf8(pdf.readAllStandardOutput());
}

inline int PaginePdf(const std::string& file) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {QString::fromStdString(file)});
    pdfinfo.waitForFinished();
    for (const QByteArray& riga : pdfinfo.readAllStandardOutput().split('\n'))
        if (riga.startsWith("Pages:")) return riga.mid(6).trimmed().toInt();
    return -1;
}


// Cancels the next file dialog as it opens (one no other answer has taken).
inline void AnnullaFile() {
    auto* timer = new QTimer;
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, giri] {
        auto* d = DialogoFileSenzaRisposta();
        if (!d && ++*giri <= 1000) return;
        timer->stop();
        timer->deleteLater();
        if (!d) return;
        SegnaRisposto(d);
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    timer->start(10);
}

// Answers every file dialog with `percorso` while it lives, counting them and
// noting the folder each one opened in.
struct ContaDialoghiFile {
    explicit ContaDialoghiFile(const std::string& percorso) {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, percorso] {
            auto* d = DialogoFileSenzaRisposta();
            auto* nome = d ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!nome) return;
            SegnaRisposto(d);
            cartelle.push_back(d->directory().absolutePath().toStdString());
            nome->setText(QString::fromStdString(percorso));
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        });
        timer.start(10);
    }
    int Aperti() const { return static_cast<int>(cartelle.size()); }
    QTimer timer;
    std::vector<std::string> cartelle;
};
