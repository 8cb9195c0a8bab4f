#include "gui/printing/FilePdf.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/app/TestoFile.h"

namespace {
// The end marker a PDF closes with, blanks after it allowed.
bool Finito(const QByteArray& coda) { return coda.trimmed().endsWith("%%EOF"); }

DiscoPdf& Disco() {
    static DiscoPdf disco;
    return disco;
}
}  // namespace

void UsaDiscoPdf(DiscoPdf disco) { Disco() = std::move(disco); }

FilePdf::FilePdf(const QString& nome) : nome_(nome) {}

FilePdf::~FilePdf() { Abbandona(); }

bool FilePdf::Apri() {
    const std::filesystem::path accanto = PercorsoAccanto(QFile::encodeName(nome_).toStdString());
    errno = 0;
    std::FILE* f = ApriFileNuovo(accanto);
    if (!f) return Fallisce(errno);
    accanto_ = accanto;
    if (!file_.open(f, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const int motivo = errno;
        std::fclose(f);
        Abbandona();
        return Fallisce(motivo);
    }
    if (Disco()) {
        disco_ = Disco()(file_);
        if (!disco_->isOpen()) disco_->open(QIODevice::WriteOnly);
    }
    return open(QIODevice::WriteOnly);
}

qint64 FilePdf::writeData(const char* dati, qint64 quanti) {
    if (guasto_) return -1;
    QIODevice& sotto = disco_ ? *disco_ : static_cast<QIODevice&>(file_);
    errno = 0;
    // A short write is as much a failure as none: what follows would not be
    // where the writer thinks it is.
    if (sotto.write(dati, quanti) != quanti) {
        Fallisce(errno);
        return -1;
    }
    scritti_ += quanti;
    const qint64 ultimi = std::min(quanti, Coda);
    coda_.append(dati + quanti - ultimi, static_cast<qsizetype>(ultimi));
    if (coda_.size() > Coda) coda_.remove(0, coda_.size() - Coda);
    return quanti;
}

bool FilePdf::Fallisce(int motivo) {
    if (!guasto_) motivo_ = motivo;
    guasto_ = true;
    return false;
}

bool FilePdf::Chiudi() {
    if (isOpen()) close();
    if (guasto_ || !file_.isOpen()) {
        Abbandona();
        return false;
    }
    errno = 0;
    if (!file_.flush() || file_.error() != QFileDevice::NoError) Fallisce(errno);
    // Every byte is in the file aside, and the writer got to the end,
    // before it takes the name: an old file there stays whole otherwise.
    if (!guasto_ && (file_.size() != scritti_ || !Finito(coda_))) Fallisce(0);
    // A file system that cannot sync says so with EINVAL: nothing failed.
    errno = 0;
    if (!guasto_ && ::fsync(file_.handle()) != 0 && errno != EINVAL) Fallisce(errno);
    if (guasto_) {
        Abbandona();
        return false;
    }
    file_.close();
    if (file_.error() != QFileDevice::NoError) Fallisce(0);
    std::error_code ec;
    if (!guasto_) std::filesystem::rename(accanto_, QFile::encodeName(nome_).toStdString(), ec);
    if (guasto_ || ec) {
        if (ec) Fallisce(ec.value());
        Abbandona();
        return false;
    }
    accanto_.clear();
    if (Posato()) return true;
    QFile::remove(nome_);
    return Fallisce(0);
}

bool FileFinisceCon(const std::filesystem::path& file, qint64 lunghezza, const QByteArray& coda) {
    std::FILE* f = ApriFileProprioInLettura(file);
    if (!f) return false;
    struct stat voce {};
    QByteArray letti(coda.size(), '\0');
    const bool ok =
        ::fstat(::fileno(f), &voce) == 0 && voce.st_size == lunghezza && lunghezza >= coda.size() &&
        std::fseek(f, static_cast<long>(lunghezza - coda.size()), SEEK_SET) == 0 &&
        std::fread(letti.data(), 1, static_cast<size_t>(letti.size()), f) == static_cast<size_t>(letti.size());
    std::fclose(f);
    return ok && letti == coda;
}

// The renamed file is all that was written: its length, and its last bytes.
bool FilePdf::Posato() const { return FileFinisceCon(QFile::encodeName(nome_).toStdString(), scritti_, coda_); }

void FilePdf::Abbandona() {
    if (isOpen()) close();
    disco_.reset();
    // The file aside goes at once and the name is left alone.
    if (file_.isOpen()) file_.close();
    if (!accanto_.empty()) {
        std::error_code ec;
        std::filesystem::remove(accanto_, ec);
        accanto_.clear();
    }
}
