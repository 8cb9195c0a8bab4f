#include "core/app/TestoFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace {

// Code points of the bytes 0x80..0x9F of Windows-1252 (0 = not defined).
constexpr char32_t Cp1252Alto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool FineLinea(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string Cp1252AUtf8(std::string_view byte) {
    std::string out;
    out.reserve(byte.size());
    for (unsigned char b : byte) {
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (b < 0xA0) {
            char32_t c = Cp1252Alto[b - 0x80];
            AggiungiUtf8(out, c ? c : b);
        } else {
            AggiungiUtf8(out, b);
        }
    }
    return out;
}

std::string Utf8ACp1252(std::string_view testo) {
    std::string out;
    out.reserve(testo.size());
    for (size_t i = 0; i < testo.size();) {
        unsigned char b = static_cast<unsigned char>(testo[i]);
        char32_t c;
        size_t n;
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0 && i + 1 < testo.size()) { c = ((b & 0x1F) << 6) | (testo[i + 1] & 0x3F); n = 2; }
        else if ((b & 0xF0) == 0xE0 && i + 2 < testo.size()) {
            c = ((b & 0x0F) << 12) | ((testo[i + 1] & 0x3F) << 6) | (testo[i + 2] & 0x3F); n = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < testo.size()) { c = 0x110000; n = 4; }
        else { c = '?'; n = 1; }
        i += n;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char sostituto = '?';
        for (int k = 0; k < 32; ++k)
            if (Cp1252Alto[k] == c && c != 0) sostituto = static_cast<char>(0x80 + k);
        out += sostituto;
    }
    return out;
}

std::vector<std::string> RigheGrezze(std::string_view byte, size_t max) {
    std::vector<std::string> righe;
    for (size_t inizio = 0; inizio < byte.size() && righe.size() < max;) {
        size_t fine = byte.find('\n', inizio);
        if (fine == std::string_view::npos) fine = byte.size();
        std::string riga(byte.substr(inizio, fine - inizio));
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(std::move(riga));
        inizio = fine + 1;
    }
    return righe;
}

std::string Rifila(const std::string& testo) {
    const auto a = testo.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return testo.substr(a, testo.find_last_not_of(' ') - a + 1);
}

std::string CitazioneBreve(std::string_view testo, size_t max) {
    std::string out = "\"";
    size_t i = 0, caratteri = 0;
    while (i < testo.size() && caratteri < max) {
        const auto b = static_cast<unsigned char>(testo[i]);
        // The length of a well-formed UTF-8 sequence starting here, else 0.
        size_t n = b < 0x80 ? 1 : (b >= 0xC2 && b < 0xE0) ? 2 : (b >= 0xE0 && b < 0xF0) ? 3 : (b >= 0xF0 && b < 0xF5) ? 4 : 0;
        for (size_t k = 1; k < n; ++k)
            if (i + k >= testo.size() || (static_cast<unsigned char>(testo[i + k]) & 0xC0) != 0x80) n = 0;
        // C1 controls (U+0080..U+009F: C2 80..C2 9F) read no better than C0 ones.
        const bool controllo = n == 1 ? (b < 0x20 || b == 0x7F)
                                      : n == 2 && b == 0xC2 && static_cast<unsigned char>(testo[i + 1]) < 0xA0;
        if (n == 0 || controllo) {
            out += '?';
            i += std::max<size_t>(n, 1);
        } else {
            out.append(testo.substr(i, n));
            i += n;
        }
        ++caratteri;
    }
    if (i < testo.size()) out += "…";
    return out + "\"";
}

std::string MinuscoloAscii(std::string_view testo) {
    std::string out(testo);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::filesystem::path TrovaSenzaMaiuscole(const std::filesystem::path& cartella, const std::string& nome) {
    std::filesystem::path esatto = cartella / nome;
    std::error_code ec;
    if (std::filesystem::exists(esatto, ec)) return esatto;
    const std::string cercato = MinuscoloAscii(nome);
    for (const auto& voce : std::filesystem::directory_iterator(cartella, ec)) {
        if (MinuscoloAscii(voce.path().filename().string()) == cercato) return voce.path();
    }
    return esatto;
}

ErroreLettura::ErroreLettura(const std::string& file, int riga, const std::string& motivo)
    : std::runtime_error(file + ", riga " + std::to_string(riga) + ": " + motivo), File(file), Riga(riga), Motivo(motivo) {}

namespace {
// The stream of an open descriptor; null, the descriptor closed and errno as
// the failure left it, when none can be made.
std::FILE* Flusso(int d, const char* modo) {
    std::FILE* f = ::fdopen(d, modo);
    if (!f) {
        const int motivo = errno;
        ::close(d);
        errno = motivo;
    }
    return f;
}
}  // namespace

namespace {

VoceFile Voce(int esito, const struct stat& voce) {
    if (esito != 0) return VoceFile::Mancante;
    return S_ISREG(voce.st_mode) ? VoceFile::Regolare : VoceFile::Altro;
}

// Why `voce` is no file a reader opens.
int MotivoNonFile(const struct stat& voce) {
    return S_ISDIR(voce.st_mode) ? EISDIR : S_ISLNK(voce.st_mode) ? ELOOP : EINVAL;
}

// Opens a regular file for reading, following a link at its name or not.
// What stands there is looked at before it is opened, so that no device is
// even opened; the open itself never waits (a pipe opened for reading would
// wait for a writer), and what was opened is looked at again, in case the
// entry changed in between.  Once it is known to be a regular file, it reads
// as any file does.
std::FILE* ApriRegolare(const std::filesystem::path& file, bool seguiCollegamento) {
    struct stat voce {};
    const int esito = seguiCollegamento ? ::stat(file.c_str(), &voce) : ::lstat(file.c_str(), &voce);
    if (esito == 0 && !S_ISREG(voce.st_mode)) {
        errno = MotivoNonFile(voce);
        return nullptr;
    }
    const int d = ::open(file.c_str(),
                         O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (seguiCollegamento ? 0 : O_NOFOLLOW));
    if (d < 0) return nullptr;
    if (::fstat(d, &voce) != 0 || !S_ISREG(voce.st_mode)) {
        const int motivo = S_ISDIR(voce.st_mode) ? EISDIR : EINVAL;
        ::close(d);
        errno = motivo;
        return nullptr;
    }
    const int modo = ::fcntl(d, F_GETFL);
    if (modo == -1 || ::fcntl(d, F_SETFL, modo & ~O_NONBLOCK) == -1) {
        const int motivo = errno;
        ::close(d);
        errno = motivo;
        return nullptr;
    }
    return Flusso(d, "rb");
}

// The whole of an open file, at most `massimo` bytes (EFBIG beyond them);
// the stream is closed.
bool LeggiTutto(std::FILE* f, std::string& byte, size_t massimo) {
    // Reserved as far as the file's size and the cap allow, then grown by
    // what is read: a file whose size lies costs only what it gives.
    constexpr size_t RiservaMassima = size_t{64} << 20;
    std::string letti;
    struct stat aperto {};
    if (::fstat(::fileno(f), &aperto) == 0) {
        const auto dimensione = static_cast<uint64_t>(std::max<off_t>(aperto.st_size, 0));
        if (dimensione > massimo) {
            std::fclose(f);
            errno = EFBIG;
            return false;
        }
        letti.reserve(static_cast<size_t>(std::min<uint64_t>(dimensione, RiservaMassima)) + 1);
    }
    char blocco[1 << 16];
    size_t n;
    bool ok = true;
    while ((n = std::fread(blocco, 1, sizeof blocco, f)) > 0) {
        if (n > massimo - letti.size()) {
            ok = false;
            errno = EFBIG;
            break;
        }
        letti.append(blocco, n);
    }
    if (ok && std::ferror(f)) {
        ok = false;
        if (errno == 0) errno = EIO;
    }
    const int motivo = errno;
    std::fclose(f);
    errno = motivo;
    if (!ok) return false;
    byte = std::move(letti);
    return true;
}

}  // namespace

VoceFile CheVoce(const std::filesystem::path& file) {
    struct stat voce {};
    if (::lstat(file.c_str(), &voce) != 0) return VoceFile::Mancante;
    if (!S_ISLNK(voce.st_mode)) return Voce(0, voce);
    // A link to nothing is there, and nothing a reader reads.
    return ::stat(file.c_str(), &voce) == 0 ? Voce(0, voce) : VoceFile::Altro;
}

VoceFile CheVocePropria(const std::filesystem::path& file) {
    struct stat voce {};
    return Voce(::lstat(file.c_str(), &voce), voce);
}

std::FILE* ApriFileInLettura(const std::filesystem::path& file) { return ApriRegolare(file, true); }

std::FILE* ApriFileProprioInLettura(const std::filesystem::path& file) { return ApriRegolare(file, false); }

bool LeggiByteFile(const std::filesystem::path& file, std::string& byte, size_t massimo) {
    FILE* f = ApriFileInLettura(file);
    return f && LeggiTutto(f, byte, massimo);
}

bool OltreIlMassimo(const std::filesystem::path& file, size_t massimo) {
    struct stat voce {};
    return ::stat(file.c_str(), &voce) == 0 && S_ISREG(voce.st_mode) && voce.st_size >= 0 &&
           static_cast<uint64_t>(voce.st_size) > massimo;
}

std::string MotivoErrore(int codiceErrno) {
    switch (codiceErrno) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "permesso negato";
    case ENOENT:
    case ENOTDIR:
        return "cartella inesistente";
    case ENOSPC:
    case EDQUOT:
        return "disco pieno";
    case EISDIR:
        return "al suo posto c'è una cartella";
    case ELOOP:
        return "al suo posto c'è un collegamento";
    case EFBIG:
        return "file troppo grande";
    default:
        return "errore di sistema " + std::to_string(codiceErrno);
    }
}

std::string MotivoErrore(const std::error_code& codice) {
    // Only the system's own codes carry an errno; others keep their number.
    if (codice.category() == std::system_category() || codice.category() == std::generic_category())
        return MotivoErrore(codice.value());
    return "errore di sistema " + std::to_string(codice.value());
}

std::FILE* ApriFileNuovo(const std::filesystem::path& file) {
    if (Sostituzione::ApriPerProva)
        if (std::FILE* f = Sostituzione::ApriPerProva(file)) return f;
    std::error_code ec;
    // A folder standing there is no stale file: it stays, and the file cannot be made.
    const auto stato = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::exists(stato) && !std::filesystem::is_directory(stato)) std::filesystem::remove(file, ec);
    const int d = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (d < 0) return nullptr;
    return Flusso(d, "wb");
}

namespace {
// A "~" name: one left by a crash goes with the files aside at the next start.
constexpr const char* FileProvaScrittura = "~prova.scrittura";
}  // namespace

int ProvaScrittura(const std::filesystem::path& cartella) {
    const std::filesystem::path prova = cartella / FileProvaScrittura;
    FILE* f = ApriFileNuovo(prova);
    if (!f) return errno ? errno : EIO;
    std::fclose(f);
    std::error_code ec;
    std::filesystem::remove(prova, ec);
    return 0;
}

std::string MessaggioFileNonScritto(const std::filesystem::path& file, const std::string& motivo) {
    return "Impossibile scrivere il file " + file.string() + ": " + motivo;
}

std::string MessaggioFileNonLetto(const std::filesystem::path& file, const std::string& motivo) {
    return "Impossibile leggere il file " + file.string() + ": " + motivo;
}

bool PrimoErrore::operator()(bool riuscito) {
    if (!riuscito && codice_ == 0) codice_ = errno != 0 ? errno : EIO;
    return riuscito;
}

std::filesystem::path PercorsoAccanto(const std::filesystem::path& file) {
    return file.parent_path() / ("~" + file.filename().string() + ".nuovo");
}

namespace {

// Writes the bytes to `file` and flushes them to the disk.  0, or the errno
// of the first step that failed; `aperto` tells whether the file was created.
int ScriviSulDisco(const std::filesystem::path& file, std::string_view byte, bool& aperto) {
    FILE* f = ApriFileNuovo(file);
    aperto = f != nullptr;
    if (!f) return errno ? errno : EIO;
    // Every step runs: the file is closed whatever failed before.
    PrimoErrore errore;
    errore(std::fwrite(byte.data(), 1, byte.size(), f) == byte.size());
    errore(std::fflush(f) == 0);
    errore(::fsync(fileno(f)) == 0);
    errore(std::fclose(f) == 0);
    return errore.Codice();
}

}  // namespace

std::filesystem::path ScriviAccanto(const std::filesystem::path& file, std::string_view byte) {
    const std::filesystem::path provvisorio = PercorsoAccanto(file);
    bool aperto = false;
    const int errore = ScriviSulDisco(provvisorio, byte, aperto);
    if (!aperto) throw ErroreScrittura(MessaggioFileNonScritto(file, MotivoErrore(errore)));
    if (errore) {
        std::error_code ec;
        std::filesystem::remove(provvisorio, ec);
        throw ErroreScrittura(MessaggioFileNonScritto(file, MotivoErrore(errore)));
    }
    return provvisorio;
}

namespace {

// Adds to `sostituiti` the link standing at `file`, when one does, with
// where it leads: the writer about to replace it reports it.
void SeCollegamento(const std::filesystem::path& file, CollegamentiSostituiti& sostituiti) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return;
    std::filesystem::path meta = std::filesystem::read_symlink(file, ec);
    if (meta.is_relative()) meta = (file.parent_path() / meta).lexically_normal();
    sostituiti.push_back({file, meta});
}

}  // namespace

CollegamentiSostituiti ScriviFileAtomico(const std::filesystem::path& file, std::string_view byte) {
    const std::filesystem::path provvisorio = ScriviAccanto(file, byte);
    CollegamentiSostituiti sostituiti;
    SeCollegamento(file, sostituiti);
    std::error_code ec;
    std::filesystem::rename(provvisorio, file, ec);
    if (ec) {
        std::error_code rimosso;
        std::filesystem::remove(provvisorio, rimosso);
        throw ErroreScrittura("Impossibile sostituire il file " + file.string() + ": " + MotivoErrore(ec));
    }
    return sostituiti;
}

void ScriviSeCambiato(const std::filesystem::path& file, std::string_view byte) {
    // Only the program's own regular file is compared, read without following
    // a link and never past the new bytes' length.
    if (CheVocePropria(file) == VoceFile::Regolare) {
        std::string ora;
        std::FILE* f = ApriFileProprioInLettura(file);
        if (f && LeggiTutto(f, ora, byte.size()) && ora == byte) return;
    }
    ScriviFileAtomico(file, byte);
}

void DiCollegamentiSostituiti(Domande& d, const std::filesystem::path& cartella,
                              const CollegamentiSostituiti& sostituiti) {
    for (const CollegamentoSostituito& c : sostituiti) {
        const std::filesystem::path nome = c.Collegamento.lexically_proximate(cartella);
        d.Avviso(NuovoMessaggio(ModoAvvisoOk, "Collegamento sostituito:",
                                {"Il collegamento " + nome.generic_string(), "a " + c.Meta.string(),
                                 "è stato sostituito da un file proprio del programma:",
                                 "il file a cui portava è rimasto com'era e non viene più letto."}));
    }
}

// A set of files is replaced in an order that a crash at any point leaves
// readable one way.  Every new file is already written aside and flushed
// (ScriviAccanto).  Then:
//  1. a journal "~<first destination>.insieme" beside the first destination
//     lists each destination, its new file, whether an old file stood there,
//     and the new file's size and checksum; it is written aside, flushed and
//     renamed into place.  This rename commits the set: from here on the new
//     set wins as long as every new file is whole.
//  2. the old files go aside ("~<name>.vecchio"), the new ones into place;
//  3. the old files are removed, the journal last.
// The folders are flushed after 1, 2 and 3, so that the renames are on the
// disk in that order.  A crash before 1 leaves the old set and stray files
// aside, which the start removes.  A crash after 1 leaves the journal, which
// RecuperaInsiemi reads: every new file whole (still aside, or in place with
// the recorded size and checksum) finishes the replacement, anything else
// puts the old files back.  Each step of either road leaves a state that the
// same reading judges the same way, so a crash during a recovery is recovered
// at the next start.
namespace {

namespace fs = std::filesystem;

constexpr std::string_view IntestazioneGiornale = "insieme 1";
constexpr std::string_view FineGiornale = "fine";
constexpr std::string_view SuffissoGiornale = ".insieme";
constexpr std::string_view SuffissoNuovo = ".nuovo";
constexpr std::string_view SuffissoVecchio = ".vecchio";

fs::path CartellaDi(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }
fs::path Accanto(const fs::path& file, std::string_view suffisso) {
    return CartellaDi(file) / ("~" + file.filename().string() + std::string(suffisso));
}

// The program's own name "~<name><suffisso>"; `nome` receives <name>.
bool NomeProvvisorio(const std::string& file, std::string_view suffisso, std::string& nome) {
    if (file.size() <= suffisso.size() + 1 || file[0] != '~' || !file.ends_with(suffisso)) return false;
    nome = file.substr(1, file.size() - 1 - suffisso.size());
    return true;
}

struct Impronta {
    uint64_t Dimensione = 0;
    uint64_t Valore = 0;
    bool operator==(const Impronta&) const = default;
};

// Size and checksum of a file's bytes; 0, or the errno of the failed read.
int ImprontaFile(const fs::path& file, Impronta& impronta) {
    FILE* f = ApriFileProprioInLettura(file);
    if (!f) return errno;
    impronta = {};
    uint64_t h = 1469598103934665603ull;
    std::vector<unsigned char> blocco(1 << 16);
    for (;;) {
        size_t n = 0;
        while (n < blocco.size()) {
            const size_t letti = std::fread(blocco.data() + n, 1, blocco.size() - n, f);
            if (letti == 0) break;
            n += letti;
        }
        if (n == 0) break;
        impronta.Dimensione += n;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t parola;
            std::memcpy(&parola, blocco.data() + i, 8);
            h = (h ^ parola) * 1099511628211ull;
            h ^= h >> 29;
        }
        for (; i < n; ++i) h = (h ^ blocco[i]) * 1099511628211ull;
        if (n < blocco.size()) break;
    }
    const int errore = std::ferror(f) ? (errno ? errno : EIO) : 0;
    std::fclose(f);
    impronta.Valore = h;
    return errore;
}

// A regular file standing at the name itself, not a link to one: only such a
// file can be one the program wrote, and only such a file is ever renamed
// into place, whatever a link there points to.
bool FileVero(const fs::path& file) { return CheVocePropria(file) == VoceFile::Regolare; }

bool Uguale(const fs::path& file, const Impronta& attesa) {
    Impronta i;
    return FileVero(file) && ImprontaFile(file, i) == 0 && i == attesa;
}

// A folder's entries (the renames and removals in it) made durable.
void SincronizzaCartella(const fs::path& cartella) {
    const int d = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
    if (d < 0) return;
    ::fsync(d);
    ::close(d);
}

// Runs the steps that change the disk, each after the test hook had its say.
class Passi {
public:
    bool Rinomina(const fs::path& da, const fs::path& a, std::error_code& ec) {
        if (Rifiutato(ec)) return false;
        fs::rename(da, a, ec);
        return !ec;
    }
    // True when the file is gone (or was never there).
    bool Rimuovi(const fs::path& file) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(file, ec))) return true;
        if (Rifiutato(ec)) return false;
        fs::remove(file, ec);
        return !ec;
    }

private:
    bool Rifiutato(std::error_code& ec) {
        ++n_;
        const int errore = Sostituzione::PrimaDelPasso ? Sostituzione::PrimaDelPasso(n_) : 0;
        if (errore) ec = std::error_code(errore, std::generic_category());
        return errore != 0;
    }
    int n_ = 0;
};

// One file of a set, as the journal records it.
struct VoceInsieme {
    fs::path Destinazione;
    fs::path Nuovo;
    bool Esisteva = false;  // an old file stood at the destination
    Impronta DelNuovo;
};

// The journal names its files without their folder, which is its own: the
// program folder may move between a crash and the next start, and a journal
// can touch nothing outside its folder.  A line end in a name is escaped.
std::string NomeNelGiornale(const fs::path& file) {
    std::string testo;
    for (char c : file.filename().string()) {
        if (c == '%' || c == '\r' || c == '\n') {
            char cifre[4];
            std::snprintf(cifre, sizeof cifre, "%%%02X", static_cast<unsigned char>(c));
            testo += cifre;
        } else {
            testo += c;
        }
    }
    return testo;
}

bool NomeDalGiornale(const std::string& testo, const fs::path& cartella, fs::path& file) {
    std::string nome;
    for (size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '%') {
            nome += testo[i];
            continue;
        }
        unsigned valore = 0;
        if (i + 2 >= testo.size() ||
            std::from_chars(testo.data() + i + 1, testo.data() + i + 3, valore, 16).ptr != testo.data() + i + 3)
            return false;
        nome += static_cast<char>(valore);
        i += 2;
    }
    if (nome.empty() || nome == "." || nome == ".." || nome.find('/') != std::string::npos ||
        nome.find('\0') != std::string::npos)
        return false;
    file = cartella / nome;
    return true;
}

std::string TestoGiornale(const std::vector<VoceInsieme>& voci) {
    std::string t = std::string(IntestazioneGiornale) + "\r\n" + std::to_string(voci.size()) + "\r\n";
    for (const VoceInsieme& v : voci) {
        t += NomeNelGiornale(v.Destinazione) + "\r\n" + NomeNelGiornale(v.Nuovo) + "\r\n";
        t += std::to_string(v.Esisteva ? 1 : 0) + " " + std::to_string(v.DelNuovo.Dimensione) + " " +
             std::to_string(v.DelNuovo.Valore) + "\r\n";
    }
    return t + std::string(FineGiornale) + "\r\n";
}

// The entries of a journal; false when it is not one whole.
bool LeggiGiornale(const fs::path& giornale, std::vector<VoceInsieme>& voci) {
    std::string byte;
    std::FILE* f = ApriFileProprioInLettura(giornale);
    if (!f || !LeggiTutto(f, byte, std::numeric_limits<size_t>::max())) return false;
    const std::vector<std::string> righe = RigheGrezze(byte);
    size_t n = 0;
    // The count is bounded by the lines before it is multiplied: a count
    // whose product wraps around cannot pass for the lines the file holds.
    if (righe.size() < 3 || righe[0] != IntestazioneGiornale ||
        std::from_chars(righe[1].data(), righe[1].data() + righe[1].size(), n).ptr !=
            righe[1].data() + righe[1].size() ||
        n == 0 || n > (righe.size() - 3) / 3 || righe.size() != 3 + 3 * n || righe.back() != FineGiornale)
        return false;
    const fs::path cartella = CartellaDi(giornale);
    voci.assign(n, {});
    std::string nome;
    for (size_t i = 0; i < n; ++i) {
        VoceInsieme& v = voci[i];
        const std::string& numeri = righe[4 + 3 * i];
        int esisteva = 0;
        const char* p = numeri.data();
        const char* fine = p + numeri.size();
        auto numero = [&](auto& valore) {
            while (p < fine && *p == ' ') ++p;
            const auto r = std::from_chars(p, fine, valore);
            p = r.ptr;
            return r.ec == std::errc();
        };
        if (!NomeDalGiornale(righe[2 + 3 * i], cartella, v.Destinazione) ||
            !NomeDalGiornale(righe[3 + 3 * i], cartella, v.Nuovo) || !numero(esisteva) ||
            !numero(v.DelNuovo.Dimensione) || !numero(v.DelNuovo.Valore) || p != fine || esisteva < 0 || esisteva > 1 ||
            !NomeProvvisorio(v.Nuovo.filename().string(), SuffissoNuovo, nome))
            return false;
        v.Esisteva = esisteva == 1;
    }
    return true;
}

// Whether the new file of the entry is whole, still aside (`aParte`) or
// already in place.
bool NuovoIntero(const VoceInsieme& v, bool& aParte) {
    aParte = Uguale(v.Nuovo, v.DelNuovo);
    return aParte || Uguale(v.Destinazione, v.DelNuovo);
}

// Finishes a committed replacement whose new files are all whole, those
// still aside marked in `aParte`.  False when a step failed: the journal
// stays for the next attempt.
bool Completa(const std::vector<VoceInsieme>& voci, const std::vector<bool>& aParte, const fs::path& giornale,
              Passi& passi) {
    const fs::path cartella = CartellaDi(giornale);
    std::error_code ec;
    for (size_t i = 0; i < voci.size(); ++i)
        if (aParte[i] && !passi.Rinomina(voci[i].Nuovo, voci[i].Destinazione, ec)) return false;
    SincronizzaCartella(cartella);
    bool ok = true;
    for (const VoceInsieme& v : voci) {
        ok = passi.Rimuovi(Accanto(v.Destinazione, SuffissoVecchio)) && ok;
        ok = passi.Rimuovi(v.Nuovo) && ok;
    }
    SincronizzaCartella(cartella);
    if (!ok || !passi.Rimuovi(giornale)) return false;
    SincronizzaCartella(cartella);
    return true;
}

// Puts the old set back.  The new files aside go first: once one of them is
// gone the set can no longer read as whole, so a crash in the middle of the
// undoing is undone too.  False when a step failed (the journal stays).
bool Disfa(const std::vector<VoceInsieme>& voci, const fs::path& giornale, Passi& passi) {
    const fs::path cartella = CartellaDi(giornale);
    bool ok = true;
    for (const VoceInsieme& v : voci) ok = passi.Rimuovi(v.Nuovo) && ok;
    std::error_code ec;
    for (const VoceInsieme& v : voci) {
        const fs::path vecchio = Accanto(v.Destinazione, SuffissoVecchio);
        if (FileVero(vecchio)) {
            ok = passi.Rinomina(vecchio, v.Destinazione, ec) && ok;
        } else if (!v.Esisteva && Uguale(v.Destinazione, v.DelNuovo)) {
            ok = passi.Rimuovi(v.Destinazione) && ok;
        }
    }
    SincronizzaCartella(cartella);
    if (!ok || !passi.Rimuovi(giornale)) return false;
    SincronizzaCartella(cartella);
    return true;
}

[[noreturn]] void NonSostituito(const fs::path& file, const std::error_code& ec) {
    throw ErroreScrittura("Impossibile sostituire il file " + file.string() + ": " + MotivoErrore(ec));
}

}  // namespace

CollegamentiSostituiti SostituisciInsieme(const std::vector<FileAccanto>& file) {
    CollegamentiSostituiti sostituiti;
    if (file.empty()) return sostituiti;
    std::error_code ec;
    auto rinuncia = [&](const fs::path& destinazione, const std::error_code& motivo) {
        for (const FileAccanto& f : file) fs::remove(f.Nuovo, ec);
        NonSostituito(destinazione, motivo);
    };
    // The journal, beside the first destination, speaks for its own folder.
    const fs::path cartella = CartellaDi(file.front().Destinazione);
    std::string nome;
    for (const FileAccanto& f : file)
        if (CartellaDi(f.Destinazione).lexically_normal() != cartella.lexically_normal() ||
            CartellaDi(f.Nuovo).lexically_normal() != cartella.lexically_normal() ||
            !NomeProvvisorio(f.Nuovo.filename().string(), SuffissoNuovo, nome))
            rinuncia(f.Destinazione, std::make_error_code(std::errc::invalid_argument));
    // Only a file is replaced: a folder or a device standing at a destination
    // is no old file to move aside, and it stays as it is.  A link there is a
    // stale entry, as for a single file: the new file is renamed over it
    // (never over what it points to), and the set is saved as if the name
    // were free.  Until then the link stands, so a save that fails before
    // its file is in place leaves it, and one undone after puts it back.
    for (const FileAccanto& f : file) {
        const fs::file_status stato = fs::symlink_status(f.Destinazione, ec);
        if (!fs::exists(stato) || fs::is_regular_file(stato) || fs::is_symlink(stato)) continue;
        for (const FileAccanto& g : file) fs::remove(g.Nuovo, ec);
        throw ErroreScrittura(MessaggioFileNonScritto(
            f.Destinazione, fs::is_directory(stato) ? "al suo posto c'è una cartella"
                                                    : "al suo posto c'è un file speciale"));
    }
    std::vector<std::pair<fs::path, fs::path>> testiCollegamenti;  // each link and its own text
    for (const FileAccanto& f : file) {
        if (!fs::is_symlink(fs::symlink_status(f.Destinazione, ec))) continue;
        SeCollegamento(f.Destinazione, sostituiti);
        testiCollegamenti.emplace_back(f.Destinazione, fs::read_symlink(f.Destinazione, ec));
    }
    std::vector<VoceInsieme> voci;
    for (const FileAccanto& f : file) {
        VoceInsieme& v = voci.emplace_back();
        v.Destinazione = f.Destinazione;
        v.Nuovo = f.Nuovo;
        // Only a file is an old file, moved aside and put back; a link is not.
        v.Esisteva = fs::is_regular_file(fs::symlink_status(f.Destinazione, ec));
        if (const int errore = ImprontaFile(f.Nuovo, v.DelNuovo))
            rinuncia(f.Destinazione, std::error_code(errore, std::generic_category()));
    }

    Passi passi;
    const fs::path giornale = Accanto(file.front().Destinazione, SuffissoGiornale);
    const fs::path giornaleAParte = PercorsoAccanto(giornale);
    bool aperto = false;
    if (const int errore = ScriviSulDisco(giornaleAParte, TestoGiornale(voci), aperto)) {
        fs::remove(giornaleAParte, ec);
        rinuncia(file.front().Destinazione, std::error_code(errore, std::generic_category()));
    }
    std::error_code motivo;
    if (!passi.Rinomina(giornaleAParte, giornale, motivo)) {
        fs::remove(giornaleAParte, ec);
        rinuncia(file.front().Destinazione, motivo);
    }
    SincronizzaCartella(cartella);

    auto annulla = [&](const fs::path& destinazione) {
        Disfa(voci, giornale, passi);
        // A link whose name a new file already took comes back as it was.
        for (const auto& [collegamento, testo] : testiCollegamenti)
            if (!fs::exists(fs::symlink_status(collegamento, ec))) fs::create_symlink(testo, collegamento, ec);
        NonSostituito(destinazione, motivo);
    };
    for (const VoceInsieme& v : voci)
        if (v.Esisteva && !passi.Rinomina(v.Destinazione, Accanto(v.Destinazione, SuffissoVecchio), motivo))
            annulla(v.Destinazione);
    for (const VoceInsieme& v : voci)
        if (!passi.Rinomina(v.Nuovo, v.Destinazione, motivo)) annulla(v.Destinazione);
    SincronizzaCartella(cartella);

    // The new set is in place: what is left is tidying, which a failure or a
    // crash leaves to the next recovery.
    bool ok = true;
    for (const VoceInsieme& v : voci)
        if (v.Esisteva) ok = passi.Rimuovi(Accanto(v.Destinazione, SuffissoVecchio)) && ok;
    SincronizzaCartella(cartella);
    if (ok && passi.Rimuovi(giornale)) SincronizzaCartella(cartella);
    return sostituiti;
}

CollegamentiSostituiti SalvaInsieme(const std::vector<std::pair<fs::path, std::string>>& file) {
    std::vector<FileAccanto> insieme;
    try {
        for (const auto& [destinazione, byte] : file) insieme.push_back({ScriviAccanto(destinazione, byte), destinazione});
        return SostituisciInsieme(insieme);
    } catch (const ErroreScrittura&) {
        std::error_code ec;
        for (const FileAccanto& f : insieme) fs::remove(f.Nuovo, ec);
        throw;
    }
}

namespace {

// The journals of a folder ("~<name>.insieme"), links at such a name among
// them: a link is never read as a journal, but it is named like one that
// does not read.
std::vector<fs::path> GiornaliIn(const fs::path& cartella) {
    std::error_code ec;
    std::vector<fs::path> giornali;
    std::string nome;
    for (const auto& voce : fs::directory_iterator(cartella, ec))
        if (NomeProvvisorio(voce.path().filename().string(), SuffissoGiornale, nome) &&
            (voce.is_symlink(ec) || voce.is_regular_file(ec)))
            giornali.push_back(voce.path());
    std::sort(giornali.begin(), giornali.end());
    return giornali;
}

}  // namespace

std::vector<fs::path> RecuperaInsiemi(const fs::path& cartella) {
    std::vector<fs::path> illeggibili;
    for (const fs::path& giornale : GiornaliIn(cartella)) {
        // A journal is renamed into place only once whole: one that does not
        // read is not the program's, and it is left alone.
        std::vector<VoceInsieme> voci;
        bool letto = false;
        try {
            letto = FileVero(giornale) && LeggiGiornale(giornale, voci);
        } catch (const std::exception&) {
            letto = false;  // e.g. no memory for what it claims: not one of ours either
        }
        if (!letto) {
            illeggibili.push_back(giornale);
            continue;
        }
        std::vector<bool> aParte(voci.size(), false);
        bool intero = true;
        for (size_t i = 0; i < voci.size(); ++i) {
            bool qui = false;
            intero = NuovoIntero(voci[i], qui) && intero;
            aParte[i] = qui;
        }
        Passi passi;
        if (intero)
            Completa(voci, aParte, giornale, passi);
        else
            Disfa(voci, giornale, passi);
    }
    return illeggibili;
}

void EliminaProvvisori(const fs::path& cartella, const std::function<bool(const std::string&)>& nostro) {
    std::error_code ec;
    // Old files moved aside without a journal (by an earlier version of the
    // program), grouped by the name their set shares (prova.sse, prova.cna).
    std::map<std::string, std::vector<fs::path>> vecchi;
    std::vector<fs::path> nuovi;
    // The files of a replacement whose recovery could not end yet are kept
    // for its next attempt.
    std::vector<fs::path> inAttesa;
    for (const fs::path& giornale : GiornaliIn(cartella)) {
        std::vector<VoceInsieme> voci;
        try {
            if (!FileVero(giornale) || !LeggiGiornale(giornale, voci)) continue;
        } catch (const std::exception&) {
            continue;
        }
        inAttesa.push_back(PercorsoAccanto(giornale));
        for (const VoceInsieme& v : voci) {
            inAttesa.push_back(v.Nuovo);
            inAttesa.push_back(Accanto(v.Destinazione, SuffissoVecchio));
        }
    }
    // A journal written aside is the program's wherever it stands.
    std::string giornale;
    const auto delProgramma = [&](const std::string& destinazione) {
        return !nostro || nostro(destinazione) || NomeProvvisorio(destinazione, SuffissoGiornale, giornale);
    };
    std::string nome;
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        if (std::find(inAttesa.begin(), inAttesa.end(), voce.path()) != inAttesa.end()) continue;
        // A link at one of these names is no file the program wrote: it is
        // never followed nor put back.  At a name of the program's own it is a
        // leftover entry, and the link itself goes (never what it points to).
        const fs::file_status stato = voce.symlink_status(ec);
        const bool collegamento = fs::is_symlink(stato);
        if (!collegamento && !fs::is_regular_file(stato)) continue;
        const std::string file = voce.path().filename().string();
        if (file == FileProvaScrittura) {
            nuovi.push_back(voce.path());
        } else if (NomeProvvisorio(file, SuffissoNuovo, nome)) {
            if (delProgramma(nome)) nuovi.push_back(voce.path());
        } else if (NomeProvvisorio(file, SuffissoVecchio, nome) && (!nostro || nostro(nome))) {
            if (collegamento)
                nuovi.push_back(voce.path());
            else
                vecchi[fs::path(nome).stem().string()].push_back(cartella / nome);
        }
    }
    // A new file aside without a journal is a write that was never confirmed
    // (and a link at a name aside is no file at all).
    for (const fs::path& f : nuovi) fs::remove(f, ec);
    // While a file of the set is missing its replacement had not ended: the
    // old set comes back whole.  With every file in place it had.
    for (const auto& [radice, destinazioni] : vecchi) {
        const bool manca = std::any_of(destinazioni.begin(), destinazioni.end(),
                                       [&](const fs::path& d) { return !fs::exists(fs::symlink_status(d, ec)); });
        for (const fs::path& d : destinazioni) {
            const fs::path vecchio = Accanto(d, SuffissoVecchio);
            if (manca)
                fs::rename(vecchio, d, ec);
            else
                fs::remove(vecchio, ec);
        }
    }
    if (!nuovi.empty() || !vecchi.empty()) SincronizzaCartella(cartella);
}

std::string TestoDecimale(double valore) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", valore);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

ScrittoreTesto& ScrittoreTesto::Numero(int64_t valore) {
    if (valore >= 0) byte_ += ' ';
    byte_ += std::to_string(valore);
    byte_ += ' ';
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Decimale(double valore) {
    std::string s = TestoDecimale(valore);
    if (s[0] != '-') byte_ += ' ';
    byte_ += s;
    byte_ += ' ';
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Testo(std::string_view testo) {
    byte_ += Utf8ACp1252(testo);
    return FineRiga();
}

ScrittoreTesto& ScrittoreTesto::Grezzo(std::string_view testo) {
    byte_ += Utf8ACp1252(testo);
    return *this;
}

ScrittoreTesto& ScrittoreTesto::FineRiga() {
    byte_ += "\r\n";
    return *this;
}

void ScrittoreTesto::Salva(const std::filesystem::path& file) const { ScriviFileAtomico(file, byte_); }

LettoreTesto::LettoreTesto(std::string byte, std::string nome) : byte_(std::move(byte)), nome_(std::move(nome)) {}

LettoreTesto LettoreTesto::DaFile(const std::filesystem::path& file) {
    std::string byte;
    if (!LeggiByteFile(file, byte)) throw ErroreLettura(file.string(), 0, "impossibile aprire il file");
    return LettoreTesto(std::move(byte), file.string());
}

void LettoreTesto::Errore(const std::string& motivo) const { throw ErroreLettura(nome_, riga_, motivo); }

bool LettoreTesto::Fine() {
    while (pos_ < byte_.size() && (Blank(byte_[pos_]) || FineLinea(byte_[pos_]))) {
        if (byte_[pos_] == '\n') ++riga_;
        ++pos_;
    }
    return pos_ >= byte_.size();
}

void LettoreTesto::SaltaSeparatoreDopoItem() {
    while (pos_ < byte_.size() && Blank(byte_[pos_])) ++pos_;
    if (pos_ >= byte_.size()) return;
    if (byte_[pos_] == ',') {
        ++pos_;
    } else if (byte_[pos_] == '\r') {
        ++pos_;
        if (pos_ < byte_.size() && byte_[pos_] == '\n') ++pos_;
        ++riga_;
    } else if (byte_[pos_] == '\n') {
        ++pos_;
        ++riga_;
    }
}

std::string LettoreTesto::TokenNumero() {
    if (Fine()) Errore("fine del file prima del previsto");
    rigaItem_ = riga_;
    size_t inizio = pos_;
    if (byte_[pos_] == ',') {  // empty item
        ++pos_;
        return "";
    }
    if (byte_[pos_] == '"') {
        size_t chiusa = byte_.find('"', pos_ + 1);
        if (chiusa == std::string::npos) Errore("virgolette non chiuse");
        std::string t = byte_.substr(pos_ + 1, chiusa - pos_ - 1);
        pos_ = chiusa + 1;
        SaltaSeparatoreDopoItem();
        return t;
    }
    while (pos_ < byte_.size() && !Blank(byte_[pos_]) && !FineLinea(byte_[pos_]) && byte_[pos_] != ',') ++pos_;
    std::string t = byte_.substr(inizio, pos_ - inizio);
    SaltaSeparatoreDopoItem();
    return t;
}

double LettoreTesto::Decimale() {
    const std::string t = TokenNumero();
    if (t.empty()) return 0.0;
    size_t usati = 0;
    double v = 0;
    try {
        v = std::stod(t, &usati);
    } catch (...) {
        ErroreItem("valore non numerico " + CitazioneBreve(Cp1252AUtf8(t)));
    }
    if (usati != t.size() || !std::isfinite(v)) ErroreItem("valore non numerico " + CitazioneBreve(Cp1252AUtf8(t)));
    return v;
}

int64_t LettoreTesto::Intero(int64_t min, int64_t max) {
    const std::string t = TokenNumero();
    int64_t v = 0;
    if (!t.empty()) {
        bool soloCifre = true;
        for (size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            if (!(c >= '0' && c <= '9') && !(i == 0 && (c == '-' || c == '+'))) soloCifre = false;
        }
        if (soloCifre && t.size() < 19 && t != "-" && t != "+") {
            v = std::stoll(t);
        } else {
            size_t usati = 0;
            double d = 0;
            try {
                d = std::stod(t, &usati);
            } catch (...) {
                ErroreItem("valore non numerico " + CitazioneBreve(Cp1252AUtf8(t)));
            }
            if (usati != t.size() || !std::isfinite(d) || std::fabs(d) > 9.0e18)
                ErroreItem("valore non numerico " + CitazioneBreve(Cp1252AUtf8(t)));
            v = static_cast<int64_t>(std::nearbyint(d));  // round half to even
        }
    }
    if (v < min || v > max)
        ErroreItem("valore " + std::to_string(v) + " fuori dall'intervallo " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

std::string LettoreTesto::Testo() {
    // Only blanks are skipped: an empty line is an empty text item.
    while (pos_ < byte_.size() && Blank(byte_[pos_])) ++pos_;
    if (pos_ >= byte_.size()) Errore("fine del file prima del previsto");
    std::string t;
    if (byte_[pos_] == '"') {
        size_t chiusa = byte_.find('"', pos_ + 1);
        if (chiusa == std::string::npos) Errore("virgolette non chiuse");
        t = byte_.substr(pos_ + 1, chiusa - pos_ - 1);
        pos_ = chiusa + 1;
        // Anything up to the separator after the closing quote is dropped.
        while (pos_ < byte_.size() && byte_[pos_] != ',' && !FineLinea(byte_[pos_])) ++pos_;
    } else {
        size_t inizio = pos_;
        while (pos_ < byte_.size() && byte_[pos_] != ',' && !FineLinea(byte_[pos_])) ++pos_;
        t = byte_.substr(inizio, pos_ - inizio);
        while (!t.empty() && Blank(t.back())) t.pop_back();
    }
    SaltaSeparatoreDopoItem();
    return Cp1252AUtf8(t);
}

std::string LettoreTesto::Riga() {
    if (pos_ >= byte_.size()) Errore("fine del file prima del previsto");
    size_t inizio = pos_;
    while (pos_ < byte_.size() && !FineLinea(byte_[pos_])) ++pos_;
    std::string t = byte_.substr(inizio, pos_ - inizio);
    if (pos_ < byte_.size() && byte_[pos_] == '\r') ++pos_;
    if (pos_ < byte_.size() && byte_[pos_] == '\n') ++pos_;
    ++riga_;
    return Cp1252AUtf8(t);
}

bool LeggiRigheFile(const std::filesystem::path& file, std::vector<std::string>& righe, size_t max) {
    righe.clear();
    return PerOgniRiga(file, max, [&righe](std::string&& r, size_t) { righe.push_back(std::move(r)); });
}

bool ContaRigheFile(const std::filesystem::path& file, int32_t& n) {
    n = 0;
    return PerOgniRiga(file, std::numeric_limits<size_t>::max(), [&n](std::string&&, size_t) { ++n; });
}

std::string ScriviRigheFile(const std::filesystem::path& file, const std::vector<std::string>& righe) {
    ScrittoreTesto s;
    for (const std::string& r : righe) s.Testo(r);
    try {
        s.Salva(file);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}
