// Text files of the program: Windows-1252 bytes with CR LF line ends on disk,
// UTF-8 in memory.  Every data format reads and writes through this module.
//
// Writing: a number item is a sign position (blank or "-"), the digits and one
// trailing blank, so 0, 1, 2 on one line give " 0  1  2 ".  A text item stands
// alone on its line, unchanged.
//
// Reading follows the list-input rules: a number item starts after any blanks
// and line ends and runs up to the next blank, comma or line end; a text item
// runs from its first non-blank character up to the next comma or line end
// (enclosing quotes are removed).  A value outside the range of its target
// fails the read with an ErroreLettura that names the file and the line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/app/Avvisi.h"

// Windows-1252 <-> UTF-8.  Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252AUtf8(std::string_view byte);
std::string Utf8ACp1252(std::string_view testo);

// Lower-case of the ASCII letters only (file names of the program are ASCII).
std::string MinuscoloAscii(std::string_view testo);
// The text without its leading and trailing blanks.
std::string Rifila(const std::string& testo);
// A bad value quoted in a message: between double quotes, its first `max`
// characters, each one that does not read on screen (a control character, a
// byte that is no UTF-8) shown as "?", and "…" where the value goes on; so
// however long or strange the value, the message keeps one short line.
std::string CitazioneBreve(std::string_view testo, size_t max = 16);

// The lines of a file's bytes as they stand (Windows-1252, one byte a
// character), their CR LF or LF ends removed, at most `max` of them.  A last
// line without a line end counts.
std::vector<std::string> RigheGrezze(std::string_view byte, size_t max = std::numeric_limits<size_t>::max());

// Looks up `nome` in `cartella` without regard to case; returns the path of the
// entry as it is on disk, or cartella/nome when nothing matches.
std::filesystem::path TrovaSenzaMaiuscole(const std::filesystem::path& cartella, const std::string& nome);

struct ErroreLettura : std::runtime_error {
    ErroreLettura(const std::string& file, int riga, const std::string& motivo);
    std::string File;
    int Riga;
    std::string Motivo;
};

struct ErroreScrittura : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Why a file operation failed, in the user's words: "permesso negato",
// "cartella inesistente", "disco pieno", else "errore di sistema N".  Every
// message about a file that could not be read, written or replaced takes its
// reason from here instead of the system's English text.
std::string MotivoErrore(int codiceErrno);
std::string MotivoErrore(const std::error_code& codice);
// The one message of a file that could not be written, whichever step failed
// (creating it, writing it, flushing it to the disk): "Impossibile scrivere il
// file X: <motivo>".
std::string MessaggioFileNonScritto(const std::filesystem::path& file, const std::string& motivo);
// The one message of a file that could not be read (what stands there is no
// file, it cannot be opened or read): "Impossibile leggere il file X: <motivo>".
std::string MessaggioFileNonLetto(const std::filesystem::path& file, const std::string& motivo);
// The steps of a file written piece by piece: the first one that fails gives
// the reason (its errno), whatever the steps after it leave.
class PrimoErrore {
public:
    // Takes a step's outcome and answers it.
    bool operator()(bool riuscito);
    bool Nessuno() const { return codice_ == 0; }
    int Codice() const { return codice_; }

private:
    int codice_ = 0;
};

// Whether a file can be made in `cartella`: 0 when a trial file could be
// created there (and removed again), else the error number of the attempt.
// Tried, not read from the permission bits, which the super-user ignores.
int ProvaScrittura(const std::filesystem::path& cartella);

// Opens `file` for writing as a new file of the program's own (a file
// written aside, a work file), never through a symbolic link: whatever entry
// stands at that name (a stale file, a link, dangling or not) is removed
// first, then the file is created exclusively without following a link, so
// that a planted link cannot turn a write towards a file elsewhere.  Null,
// with errno set, when it cannot be made.
std::FILE* ApriFileNuovo(const std::filesystem::path& file);

// What stands at a path as a reader finds it.
enum class VoceFile {
    Mancante,  // nothing
    Regolare,  // a regular file, or a link to one
    Altro,     // a folder, a pipe, a device, a link to nothing or to no file:
               // nothing the program reads
};
// What a reader finds at `file`: a link is followed, and counts as what it
// points to (a dangling link as Altro).
VoceFile CheVoce(const std::filesystem::path& file);
// What stands at `file` itself, a link not followed (Altro): the check of the
// program's own files, which it never reads or renames through a link.
VoceFile CheVocePropria(const std::filesystem::path& file);

// Opens `file` for reading when it is a regular file or a link to one (a
// link the user made is followed), never waiting on whatever else stands at
// its end (a pipe with no writer, a device, which is not even opened).  Null,
// with errno set, otherwise (EISDIR for a folder, EINVAL for any other kind
// of entry, ENOENT for nothing, a dangling link included).  Every reader of
// the program opens its files here.
std::FILE* ApriFileInLettura(const std::filesystem::path& file);
// The opener of the program's own files read back (the journals of a set and
// the files written aside): as ApriFileInLettura, but never through a link
// (ELOOP), which is none of the program's files whatever it points to.
std::FILE* ApriFileProprioInLettura(const std::filesystem::path& file);

// Reads a whole file as raw bytes; false when it cannot be opened
// (ApriFileInLettura) or read, and false with errno EFBIG ("file troppo
// grande") when it holds more than `massimo` bytes, which are then not read:
// a settings or model file passes the size no such file of its kind reaches.
// `byte` is left as it was on a failure.  The buffer grows by what is read,
// so a file never costs more than it holds.
bool LeggiByteFile(const std::filesystem::path& file, std::string& byte,
                   size_t massimo = std::numeric_limits<size_t>::max());
// The size caps of the settings and model files: far above any such file of
// the program's, far below what would hold the start.
inline constexpr size_t MassimoImpostazioni = 1 << 20;  // 1 MiB
// Whether `file` (a link followed) is a regular file of more than `massimo`
// bytes, which LeggiByteFile refuses: the start tells such a settings file as
// too big, not as damaged.
bool OltreIlMassimo(const std::filesystem::path& file, size_t massimo);

// A link that stood at a name a writer replaced: the writer never writes
// through it, so the name now holds a file of the program's own and the
// file the link led to is no longer read there.  Its writer reports it, for
// the caller to tell the user where that matters (a master archive shared
// from elsewhere).
struct CollegamentoSostituito {
    std::filesystem::path Collegamento;  // the name, as the writer was given it
    std::filesystem::path Meta;          // where it led (a relative link taken from its folder)
};
using CollegamentiSostituiti = std::vector<CollegamentoSostituito>;

// Replaces `file` only by a complete new one: the bytes are written to a
// temporary file beside it, flushed, and renamed over the old file.
// Throws ErroreScrittura (with an Italian message) when any step fails; the
// old file is then left whole.  Returns the link it replaced, if one stood
// at the name.
CollegamentiSostituiti ScriviFileAtomico(const std::filesystem::path& file, std::string_view byte);
// As ScriviFileAtomico, but a regular file at `file` (not a link) that
// already holds exactly `byte` is left as it is, its time of change too:
// the settings saved at every exit are rewritten only when they change.
// A link, or anything else at the name, is replaced as ScriviFileAtomico does.
void ScriviSeCambiato(const std::filesystem::path& file, std::string_view byte);
// The temporary file beside `file` that a new version is written to before
// it is renamed over `file` ("~name.nuovo" in the same folder).
std::filesystem::path PercorsoAccanto(const std::filesystem::path& file);
// The first half of ScriviFileAtomico, for files that must be replaced
// together: writes and flushes the temporary file beside `file` and returns
// its path; the caller renames it over `file` (or removes it).
std::filesystem::path ScriviAccanto(const std::filesystem::path& file, std::string_view byte);

// Files written aside (ScriviAccanto), each with the file it replaces.
struct FileAccanto {
    std::filesystem::path Nuovo;
    std::filesystem::path Destinazione;
};
// Replaces several files together: a journal beside the first destination
// records the set, the old files are moved aside, the new ones renamed into
// place, then the old files and the journal removed.  When a step fails every
// file is put back as it was (all old files, none of the new ones), the new
// files are removed, and ErroreScrittura is thrown.  A crash at any point
// leaves the old set or the new one for RecuperaInsiemi to make whole.  A
// destination that is a folder or a special file refuses the whole set
// before anything is renamed: ErroreScrittura names it, the new files are
// removed and no journal is left.  A link at a destination is a stale entry:
// the new file takes its name (never what it points to) and the set is
// saved; the links so replaced are returned.  A set that fails leaves such a
// link as it was.
CollegamentiSostituiti SostituisciInsieme(const std::vector<FileAccanto>& file);
// Each destination's bytes written aside (ScriviAccanto), then the whole set
// replaced (SostituisciInsieme).  On a failure at any step the files written
// aside go and ErroreScrittura is thrown: every old file is as it was.
// Returns the links replaced at the destinations.
CollegamentiSostituiti SalvaInsieme(const std::vector<std::pair<std::filesystem::path, std::string>>& file);
// Tells the user of each link a save replaced, one notice each: the file by
// its path in `cartella` (the program folder), where the link led, that the
// name now holds a file of the program's own and the file it led to is left
// as it was and no longer read.
void DiCollegamentiSostituiti(Domande& d, const std::filesystem::path& cartella,
                              const CollegamentiSostituiti& sostituiti);
// Finishes or undoes each replacement of a set (SostituisciInsieme) that was
// interrupted in `cartella`: when every new file is whole, aside or already
// in place, the new set is completed, else the old set is put back.  Called
// at start and before a set is read.  A journal that does not read as one
// of the program's, or that is a link, is left alone; the journals so left
// are returned, for the start to name them.  A link standing at a file's
// name aside is never taken for that file: it is never renamed into place.
std::vector<std::filesystem::path> RecuperaInsiemi(const std::filesystem::path& cartella);
// After RecuperaInsiemi, removes the program's own files written aside in
// `cartella` that no replacement claims: a new file "~<name>.nuovo" was never
// confirmed and goes; old files "~<name>.vecchio" (left without a journal by
// an earlier version) come back while a file of their set is missing, else
// go; the trial file of ProvaScrittura goes too.  No other file is touched; a
// link at such a name is never followed nor put back, and goes itself.
// `nostro`, when given, limits this to the files aside of the destinations
// whose names it accepts (a journal's own file aside always counts).
void EliminaProvvisori(const std::filesystem::path& cartella,
                       const std::function<bool(const std::string& nome)>& nostro = {});

// Test hook of SostituisciInsieme and RecuperaInsiemi: when set, it is called
// before each step that changes the disk, numbered from 1 in each call, and
// returns 0 to let the step run or an errno value to make it fail as the
// system would.  The program leaves it null.
namespace Sostituzione {
inline int (*PrimaDelPasso)(int passo) = nullptr;
// Test hook of ApriFileNuovo: when set it may open the file itself (a test
// gives a device that takes nothing, for a full disk); null, or a null
// answer, lets the program make the file.  The program leaves it null.
inline std::FILE* (*ApriPerProva)(const std::filesystem::path& file) = nullptr;
}

// Builds the bytes of a text file (UTF-8 in, Windows-1252 with CR LF out).
class ScrittoreTesto {
public:
    ScrittoreTesto& Numero(int64_t valore);         // " 12 " or "-3 "
    ScrittoreTesto& Decimale(double valore);         // " 1.5 " (point, no trailing zeros)
    ScrittoreTesto& Testo(std::string_view testo);   // the text and a line end
    ScrittoreTesto& Grezzo(std::string_view testo);  // text with no line end
    ScrittoreTesto& FineRiga();
    const std::string& Byte() const { return byte_; }
    // Writes the file atomically (ScriviFileAtomico).
    void Salva(const std::filesystem::path& file) const;

private:
    std::string byte_;
};

// Plain decimal text of a number with a point and no trailing zeros ("0.5", "2", "-1.25").
std::string TestoDecimale(double valore);

class LettoreTesto {
public:
    // `byte` are the Windows-1252 bytes of the file; `nome` names it in errors.
    LettoreTesto(std::string byte, std::string nome);
    // Opens a file; throws ErroreLettura when it cannot be read.
    static LettoreTesto DaFile(const std::filesystem::path& file);

    // True when only blanks and line ends remain.
    bool Fine();
    // True when the input is exhausted (no byte left at all).
    bool FineAssoluta() const { return pos_ >= byte_.size(); }

    // Next number item as an integer in [min, max]; a decimal value is rounded
    // half to even, as the list input of the old files did.
    int64_t Intero(int64_t min, int64_t max);
    template <typename T> T Numero() {
        return static_cast<T>(Intero(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    template <typename T> void Leggi(T& destinazione) { destinazione = Numero<T>(); }
    double Decimale();
    // Next text item (UTF-8).
    std::string Testo();
    // The rest of the current line, whole, as the settings files read it (UTF-8).
    std::string Riga();
    int RigaCorrente() const { return riga_; }
    const std::string& Nome() const { return nome_; }
    [[noreturn]] void Errore(const std::string& motivo) const;

private:
    std::string TokenNumero();
    // A faulty item is reported on the line it stands on, even when the line
    // end after it has already been read.
    [[noreturn]] void ErroreItem(const std::string& motivo) const { throw ErroreLettura(nome_, rigaItem_, motivo); }
    int rigaItem_ = 1;
    void SaltaSeparatoreDopoItem();
    std::string byte_;
    std::string nome_;
    size_t pos_ = 0;
    int riga_ = 1;
};

// Calls `riga(testo, numero)` for each line of a file (numbered from 1), at
// most `max` lines, as LettoreTesto::Riga reads them; false when the file
// cannot be read.
template <typename F>
bool PerOgniRiga(const std::filesystem::path& file, size_t max, F&& riga) {
    std::string byte;
    if (!LeggiByteFile(file, byte)) return false;
    LettoreTesto l(std::move(byte), file.string());
    for (size_t n = 1; n <= max && !l.FineAssoluta(); ++n) riga(l.Riga(), n);
    return true;
}

// Reads the lines of a text file (UTF-8 in memory), at most `max` of them.
// A last line without a line end counts, and so does an empty line.  False
// when the file cannot be opened or read; `righe` then holds what was read.
bool LeggiRigheFile(const std::filesystem::path& file, std::vector<std::string>& righe,
                    size_t max = std::numeric_limits<size_t>::max());

// Counts the lines of a text file as LeggiRigheFile reads them; false when it
// cannot be read (`n` is then 0).
bool ContaRigheFile(const std::filesystem::path& file, int32_t& n);

// Writes lines as a text file (Windows-1252, CR LF), replacing the file only
// by a complete new one.  Returns "" or the Italian reason of the failure.
std::string ScriviRigheFile(const std::filesystem::path& file, const std::vector<std::string>& righe);
