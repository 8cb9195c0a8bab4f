// The file a PDF printout is written into: written aside and put under its
// name only when it is whole.  The file aside is made anew, never through a
// link (ApriFileNuovo), and the rename puts the file in place of a link that
// stands at the name instead of writing to where it points.
#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

// The device a PDF writer writes into.  Neither the writer's end nor the
// saved file's commit proves the file whole: the writer drops a failed write
// unseen, and the last buffered bytes of the file can fail as it closes
// while the commit still answers true (a full disk leaves an empty or cut
// file under the name).  So the file itself is checked: every write taken
// whole, the buffer flushed and synced without error, the file aside as long
// as what was written, ending with the PDF's end marker and, once renamed,
// the file under the name as long and ending the same.  Anything short of
// that leaves nothing of it under the name, and an old file there whole
// (unless it fails only after the rename, when nothing at all is left).
class FilePdf : public QIODevice {
public:
    explicit FilePdf(const QString& nome);
    ~FilePdf() override;
    // Makes the file aside; false when it cannot be made (see Motivo).
    bool Apri();
    // Puts the whole file under its name; false when it is not whole (see
    // Motivo), and then nothing of it is left there.
    bool Chiudi();
    // Drops what was written: nothing goes under the name.
    void Abbandona();
    // Why it failed, as the errno value of the first failure (0: the system said nothing).
    int Motivo() const { return motivo_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dati, qint64 quanti) override;

private:
    bool Fallisce(int motivo);
    bool Posato() const;
    static constexpr qint64 Coda = 32;  // the last bytes written, kept to check the file's end
    QString nome_;
    std::filesystem::path accanto_;  // the file aside, while it is the program's to remove
    QFile file_;
    QByteArray coda_;
    std::unique_ptr<QIODevice> disco_;  // a test's disk between the writes and the file
    qint64 scritti_ = 0;
    bool guasto_ = false;
    int motivo_ = 0;
};

// Whether the file at `file` itself (a link there not followed) is
// `lunghezza` bytes long and ends with `coda`: the check of a PDF file once it
// took its name.  Read through the opener of the program's own files, so
// whatever else was put there meanwhile (a pipe, a device, a link) is neither
// waited on nor read.
bool FileFinisceCon(const std::filesystem::path& file, qint64 lunghezza, const QByteArray& coda);

// The disk under every PDF file opened from now on: a test's device that
// takes the bytes on their way to `file` and may fail them as a full disk
// would.  None (the program's case) writes straight to the file.
using DiscoPdf = std::function<std::unique_ptr<QIODevice>(QIODevice& file)>;
void UsaDiscoPdf(DiscoPdf disco);
