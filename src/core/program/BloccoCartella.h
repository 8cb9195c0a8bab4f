// One program on one data folder: the lock a running program holds on its
// data folder, and the notice of a start on a folder already in use.
#pragma once

#include <filesystem>

#include "core/app/Avvisi.h"

// The lock file in the data folder.  Its name does not begin with "~", so
// the start's clean-up leaves it; the file itself stays after the program
// ends (removing it would let a third start lock a new file while a second
// still holds the old one), empty and harmless.
inline constexpr const char* FileBlocco = "quintastella.blocco";

// Takes the data folder's lock for as long as the object lives.  The lock is
// the system's advisory lock on the open lock file: the kernel drops it when
// the process ends however it ends, so a lock file left by a program that
// crashed is simply taken over.  The file is opened without following a
// symbolic link; a link in its place is removed (the link alone) and a plain
// file made instead.
class BloccoCartella {
public:
    enum class Esito {
        Preso,        // this program holds the folder
        InUso,        // another running program holds it
        SenzaBlocco,  // no lock can be had (a folder that cannot be written, a file system without locks)
    };
    explicit BloccoCartella(const std::filesystem::path& cartella);
    ~BloccoCartella();
    BloccoCartella(const BloccoCartella&) = delete;
    BloccoCartella& operator=(const BloccoCartella&) = delete;

    Esito Stato() const { return esito_; }
    // The error number of SenzaBlocco (0 otherwise).
    int Errore() const { return errore_; }

private:
    int fd_ = -1;
    Esito esito_ = Esito::SenzaBlocco;
    int errore_ = 0;
};

// The notice of a start on a data folder that another program uses: it names
// the folder and says that nothing else is started.
Messaggio MessaggioCartellaInUso(const std::filesystem::path& cartella);
// The notice of a start on a data folder that cannot be reserved for one
// program (a folder or a special file in the lock file's place, a disk that
// takes no locks): it names the lock file and the reason, and the start goes
// on.  Not given when the folder cannot be written, which the start tells.
Messaggio MessaggioCartellaNonRiservata(const std::filesystem::path& cartella, int codiceErrno);
