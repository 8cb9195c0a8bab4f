#include "core/program/BloccoCartella.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/app/TestoFile.h"

namespace {

// Never through a link, never inherited by a child process, and never
// waiting on a special file planted in the lock file's place.
constexpr int Apertura = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

int ApriFileBlocco(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | Apertura, 0644);
    // A folder that cannot be written may still hold the file of an earlier
    // run: a lock needs no writing.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | Apertura);
    return fd;
}

}  // namespace

BloccoCartella::BloccoCartella(const std::filesystem::path& cartella) {
    const std::filesystem::path file = cartella / FileBlocco;
    fd_ = ApriFileBlocco(file);
    for (int tentativo = 0; fd_ < 0 && errno == ELOOP && tentativo < 3; ++tentativo) {
        // A symbolic link is none of the program's: the link goes, whatever it
        // points to stays untouched, and the file is made anew.
        struct stat voce {};
        if (::lstat(file.c_str(), &voce) == 0 && S_ISLNK(voce.st_mode) && ::unlink(file.c_str()) != 0 &&
            errno != ENOENT)
            break;
        fd_ = ApriFileBlocco(file);
    }
    if (fd_ < 0) {
        errore_ = errno;
        return;
    }
    // A special file planted in its place holds no lock of the program's.
    struct stat aperto {};
    if (::fstat(fd_, &aperto) != 0 || !S_ISREG(aperto.st_mode)) {
        errore_ = EINVAL;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        esito_ = Esito::Preso;
        return;
    }
    const int motivo = errno;
    ::close(fd_);
    fd_ = -1;
    if (motivo == EWOULDBLOCK) {
        esito_ = Esito::InUso;
    } else {
        errore_ = motivo;
    }
}

BloccoCartella::~BloccoCartella() {
    // Closing the file drops the lock.
    if (fd_ >= 0) ::close(fd_);
}

Messaggio MessaggioCartellaInUso(const std::filesystem::path& cartella) {
    return NuovoAvvertimento("Cartella dei dati in uso:", {"La cartella dei dati", cartella.string(),
                                                           "è già usata da un Quintastella aperto:",
                                                           "si continui in quella finestra."});
}

Messaggio MessaggioCartellaNonRiservata(const std::filesystem::path& cartella, int codiceErrno) {
    std::string motivo;
    switch (codiceErrno) {
    case EISDIR: motivo = "al suo posto c'è una cartella"; break;
    case EINVAL:
    case ELOOP: motivo = "al suo posto c'è qualcosa che non è un file"; break;
    case ENOLCK:
    case EOPNOTSUPP:
    case ENOSYS: motivo = "il disco non permette di riservare i file"; break;
    default: motivo = MotivoErrore(codiceErrno);
    }
    return NuovoAvvertimento("Cartella dei dati non riservata:",
                             {"La cartella dei dati non si riserva a un solo Quintastella:",
                              (cartella / FileBlocco).string(), motivo + ".",
                              "Non si apra un altro Quintastella su questa cartella."});
}
