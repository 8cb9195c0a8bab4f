// A disk that fails its writes, put under the PDF files the program writes
// (tests only): a full disk without filling one.
#pragma once

#include <QIODevice>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "gui/printing/FilePdf.h"

// A disk with `libero` bytes left under the PDF file: past them a write is
// refused as on a full disk or, `muto`, taken and lost, as a failure that
// nobody reported.
class DiscoProva : public QIODevice {
public:
    DiscoProva(QIODevice& file, qint64 libero, bool muto) : file_(file), libero_(libero), muto_(muto) {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dati, qint64 quanti) override {
        const qint64 entra = std::min(quanti, libero_);
        if (entra > 0 && file_.write(dati, entra) != entra) return -1;
        libero_ -= entra;
        if (entra == quanti || muto_) return quanti;
        errno = ENOSPC;
        return entra > 0 ? entra : -1;
    }

private:
    QIODevice& file_;
    qint64 libero_;
    bool muto_;
};

// The disk in place under every PDF file opened while it lives.
struct UsaDisco {
    UsaDisco(qint64 libero, bool muto) {
        UsaDiscoPdf([=](QIODevice& file) { return std::make_unique<DiscoProva>(file, libero, muto); });
    }
    ~UsaDisco() { UsaDiscoPdf(nullptr); }
    UsaDisco(const UsaDisco&) = delete;
    UsaDisco& operator=(const UsaDisco&) = delete;
};
