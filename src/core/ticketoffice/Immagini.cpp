/*
 * Handles the picture library: the chosen category, the fixed-width table of picture names and
 * captions, the listing of a folder, and the fitting of a picture to size limits. The table keeps
 * its names and captions padded with blanks, and its widths are counted in Cp1252 characters, so
 * reading and writing both convert from and to UTF-8 around each cut. Categories are checked by
 * CategoriaValida before they become part of a path.
 */
#include "core/ticketoffice/Immagini.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <system_error>

#include "core/app/TestoFile.h"

namespace {

// Gives exactly `larghezza` bytes: a start beyond the end of the line yields blanks, so short
// lines need no check by the caller.
std::string Campo(const std::string& s, size_t inizio, size_t larghezza) {
    std::string c = inizio < s.size() ? s.substr(inizio, larghezza) : std::string();
    c.resize(larghezza, ' ');
    return c;
}

bool FiniscePer(const std::string& nome, const char* coda) {
    const std::string c(coda);
    return nome.size() >= c.size() && nome.compare(nome.size() - c.size(), c.size(), c) == 0;
}

// Half to even, as the old integer rounding did.
int32_t ArrotondaPari(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Never less than 1: a size of 5 with divisor 20 rounds to 0, and the loops of AdattaImmagine
// would then never end.
int32_t Passo(int32_t misura, int divisore) { return std::max(1, ArrotondaPari(static_cast<double>(misura) / divisore)); }

}  // namespace

// Also refuses a colon, besides the separators and the two dot names.
bool CategoriaValida(const std::string& categoria) {
    if (categoria.empty() || categoria == "." || categoria == "..") return false;
    return categoria.find_first_of("/\\:") == std::string::npos;
}

// A file that cannot be read gives the initial category, but one that is empty, damaged or holds a
// name not allowed gives an empty string; callers can tell the two cases apart.
std::string LeggiCartellaImmagini(const std::filesystem::path& cartellaProgramma) {
    std::string byte;
    if (!LeggiByteFile(cartellaProgramma / FileCartellaImmagini, byte, MassimoImpostazioni)) return CategoriaImmaginiIniziale;
    std::string riga;
    try {
        LettoreTesto l(std::move(byte), FileCartellaImmagini);
        if (l.Fine()) return {};
        riga = Rifila(l.Riga());
    } catch (const ErroreLettura&) {
        return {};
    }
    // The stored form ends with a backslash, which CategoriaValida would refuse, so it is taken
    // off before the check.
    if (!riga.empty() && riga.back() == '\\') riga.pop_back();
    return CategoriaValida(riga) ? riga : std::string();
}

// Adds the backslash that LeggiCartellaImmagini removes; an empty category is written as an empty
// line.
void ScriviCartellaImmagini(const std::filesystem::path& cartellaProgramma, const std::string& categoria) {
    ScrittoreTesto t;
    t.Testo(categoria.empty() ? std::string() : categoria + "\\");
    t.Salva(cartellaProgramma / FileCartellaImmagini);
}

std::string CartellaCategoria(const std::string& categoria) {
    return CategoriaValida(categoria) ? "immagini/" + categoria + "/" : std::string("immagini/");
}

// Starts from blank fields of full width, so rows a short file does not reach still have the right
// length.
FileImmagini::FileImmagini() {
    Nomi.fill(std::string(LunghezzaNomeImmagine, ' '));
    Scritte.fill(std::string(LunghezzaScrittaImmagine, ' '));
}

// Rows beyond the end of the file keep what `dati` already held.
void LeggiFileImmagini(const std::filesystem::path& file, FileImmagini& dati) {
    std::string byte;
    if (!LeggiByteFile(file, byte, MassimoImpostazioni)) return;
    LettoreTesto l(std::move(byte), file.filename().string());
    try {
        if (l.Fine()) return;
        // Both numbers are read before either is stored, so a failure on the second leaves the
        // pair unchanged.
        const int32_t scelta = l.Numero<int32_t>();
        const int32_t opzione = l.Numero<int32_t>();
        dati.ImmagineScelta = scelta;
        dati.OpzioneDisegno = opzione;
        // Passes over the three lines that ScriviFileImmagini fills with zeros.
        for (int r = 0; r < 3 && !l.FineAssoluta(); ++r) l.Riga();
        for (int k = 0; k < RigheImmagini && !l.FineAssoluta(); ++k) {
            // The fields are counted in the file's own characters.
            const std::string riga = Utf8ACp1252(l.Riga());
            dati.Nomi[k] = Cp1252AUtf8(Campo(riga, 0, LunghezzaNomeImmagine));
            dati.Scritte[k] = Cp1252AUtf8(Campo(riga, LunghezzaNomeImmagine, LunghezzaScrittaImmagine));
        }
    } catch (const ErroreLettura&) {
        // A damaged first line: the values stay as they were.
    }
}

// With `soloNomi` a row is the trimmed name alone; otherwise name and caption are written at full
// width, because the reader finds the caption by its position and not by a separator.
void ScriviFileImmagini(const std::filesystem::path& file, const FileImmagini& dati, bool soloNomi) {
    ScrittoreTesto t;
    t.Numero(dati.ImmagineScelta).Numero(dati.OpzioneDisegno).FineRiga();
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k) t.Numero(0);
        t.FineRiga();
    }
    for (int k = 0; k < RigheImmagini; ++k) {
        if (soloNomi) t.Testo(Rifila(dati.Nomi[k]));
        else
            t.Testo(Cp1252AUtf8(Campo(Utf8ACp1252(dati.Nomi[k]), 0, LunghezzaNomeImmagine) +
                                Campo(Utf8ACp1252(dati.Scritte[k]), 0, LunghezzaScrittaImmagine)));
    }
    t.Salva(file);
}

// Returns lower-case names; a folder that cannot be opened gives an empty list.
std::vector<std::string> ElencaImmaginiCartella(const std::filesystem::path& cartella) {
    std::vector<std::string> file;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (it->is_regular_file(ec)) file.push_back(it->path().filename().string());
    std::sort(file.begin(), file.end(), [](const std::string& a, const std::string& b) {
        return MinuscoloAscii(a) < MinuscoloAscii(b);
    });
    // The limit is applied before the choice by extension, so files of other kinds count towards
    // it too.
    if (file.size() > MaxImmaginiCategoria) file.resize(MaxImmaginiCategoria);
    std::vector<std::string> immagini;
    for (const std::string& f : file) {
        const std::string nome = MinuscoloAscii(f);
        // A name longer than the name field is left out, as it could not be stored whole.
        if ((FiniscePer(nome, "gif") || FiniscePer(nome, "bmp")) && nome.size() <= LunghezzaNomeImmagine)
            immagini.push_back(nome);
    }
    return immagini;
}

// Overwrites the names from the first row on; the captions, and the names past the end of the
// list, stay as they were.
std::vector<std::string> ElencaImmaginiInFile(const std::filesystem::path& cartella, FileImmagini& dati) {
    const std::vector<std::string> nomi = ElencaImmaginiCartella(cartella);
    for (size_t i = 0; i < nomi.size() && i < dati.Nomi.size(); ++i) {
        dati.Nomi[i] = nomi[i];
        dati.Nomi[i].resize(LunghezzaNomeImmagine, ' ');
    }
    return nomi;
}

// The generator is seeded once, at the first call. With 5 entries the result is 0 to 4; with 0 or
// fewer it is 0, so the caller must check for an empty list itself.
int ImmagineACaso(int voci) {
    static std::mt19937 caso(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, std::max(0, voci - 1))(caso);
}

// Changes both sides by a fraction of their current size at each step, which roughly keeps the
// proportions. With a maximum width of 280 and a width divisor of 10, a picture 100 high and 300
// wide becomes 90 by 270 in one step.
ImmagineAdattata AdattaImmagine(int32_t altezza, int32_t larghezza, const SoglieAdattamento& s) {
    ImmagineAdattata r;
    // A side of 0 or less returns before Mostrabile is set.
    if (altezza <= 0 || larghezza <= 0) return r;
    while (altezza < s.AltezzaMinima) {
        altezza += Passo(altezza, s.DivisoreCrescita);
        larghezza += Passo(larghezza, s.DivisoreCrescita);
    }
    while (altezza > s.AltezzaMassima) {
        altezza -= Passo(altezza, s.DivisoreAltezza);
        larghezza = std::max(1, larghezza - Passo(larghezza, s.DivisoreAltezza));
    }
    // Runs last, so the width limit wins: the height may end below AltezzaMinima again.
    while (larghezza > s.LarghezzaMassima) {
        larghezza -= Passo(larghezza, s.DivisoreLarghezza);
        altezza = std::max(1, altezza - Passo(altezza, s.DivisoreLarghezza));
    }
    r.Altezza = altezza;
    r.Larghezza = larghezza;
    r.Mostrabile = true;
    return r;
}
