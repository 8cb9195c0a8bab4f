/*
 * Stores the on/off switches of the condition groups as small text files in one folder, and lists,
 * names and deletes those files. Paths go through FileScheda, whose lookup ignores case, so saving
 * under a name that differs only in case reaches the existing sheet. Failures come back as text or
 * as a message for the window to show.
 */
#include "core/conditions/SchedeCondizioni.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {

// Switches are numbered 1..40 in StatoGruppi; index 0 is neither written nor read from a file.
constexpr size_t NumInterruttori = 40;

fs::path Cartella(const fs::path& programma) { return programma / CartellaSchede; }

}  // namespace

fs::path FileScheda(const fs::path& programma, const std::string& nome) {
    return TrovaSenzaMaiuscole(Cartella(programma), nome + ".cne");
}

bool EsisteScheda(const fs::path& programma, const std::string& nome) {
    // With the error code overload a failed lookup counts as "does not exist" instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(FileScheda(programma, nome), ec);
}

std::string TestoScheda(const StatoGruppi& stato) {
    ScrittoreTesto s;
    for (size_t k = 1; k <= NumInterruttori; ++k) s.Numero(stato[k] == 0 ? 0 : 1).FineRiga();
    return s.Byte();
}

std::string SalvaScheda(const fs::path& programma, const std::string& nome, const StatoGruppi& stato) {
    try {
        std::error_code ec;
        // The result is not examined here; a folder that could not be made shows up in the write
        // that follows.
        fs::create_directories(Cartella(programma), ec);
        ScriviFileAtomico(FileScheda(programma, nome), TestoScheda(stato));
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return {};
}

std::optional<Messaggio> LeggiScheda(const fs::path& programma, const std::string& nome, StatoGruppi& stato) {
    // Cleared before anything can fail, so a missing, short or damaged sheet leaves the switches
    // it does not supply at 0.
    stato.fill(0);
    std::string byte;
    if (!LeggiByteFile(FileScheda(programma, nome), byte)) return std::nullopt;
    LettoreTesto l(std::move(byte), nome + ".cne");
    try {
        for (size_t k = 1; k <= NumInterruttori && !l.Fine(); ++k) {
            // Above 1 reads 1; a number that is not a whole 0..255 ("1.5")
            // leaves its switch on ("Attiva").
            const double v = l.Decimale();
            stato[k] = v >= 1 && v <= 255 && v == std::floor(v) ? 1 : 0;
        }
    } catch (const ErroreLettura& e) {
        return NuovoErrore("Scheda danneggiata:", {"La scheda " + nome + " non è stata letta tutta:",
                                                   "riga " + std::to_string(e.Riga) + ": " + e.Motivo,
                                                   "I gruppi che seguono restano attivi.", ""});
    }
    return std::nullopt;
}

std::string NuovoNomeScheda(const fs::path& programma) {
    // The lowest free number is used, gaps included: with scheda0 and scheda2 present the result
    // is "scheda1".
    for (int n = 0;; ++n) {
        const std::string nome = "scheda" + std::to_string(n);
        if (!EsisteScheda(programma, nome)) return nome;
    }
}

std::vector<std::string> ElencaSchede(const fs::path& programma) {
    std::vector<std::string> nomi;
    std::error_code ec;
    // A missing folder sets ec at once and gives an empty list.
    for (fs::directory_iterator it(Cartella(programma), ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string nome = MinuscoloAscii(it->path().filename().string());
        // Longer than 4 excludes a file called just ".cne", which would give an empty name.
        if (nome.size() > 4 && nome.ends_with(".cne")) nomi.push_back(nome.substr(0, nome.size() - 4));
    }
    std::sort(nomi.begin(), nomi.end());
    // Names are already in lower case, so "A.cne" and "a.cne" on a case-sensitive disk become one
    // entry; unique needs the sort before it.
    nomi.erase(std::unique(nomi.begin(), nomi.end()), nomi.end());
    return nomi;
}

std::string EliminaScheda(const fs::path& programma, const std::string& nome) {
    std::error_code ec;
    const fs::path file = FileScheda(programma, nome);
    // remove returns false without an error when there was nothing to delete, which is how the two
    // reasons are told apart.
    if (fs::remove(file, ec) && !ec) return {};
    return ec ? "il file non si può eliminare (permessi o disco)" : "il file non esiste più";
}

std::string TitoloScheda(const std::string& nome) {
    return "Facciò tutto io...  Nome Scheda =  " + nome +
           "     Seleziona gruppi di condizioni da inserire (dall'archivio delle colonne vincenti.)";
}
