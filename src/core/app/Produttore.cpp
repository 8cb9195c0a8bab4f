/*
 * Turns the program version and a published version text into comparable whole numbers, and builds
 * the messages for the outcome. PrimoItemVersione cuts the number out of the raw text,
 * AggiornamentoDisponibile decides whether it counts as an update, and
 * TestoAggiornamentoDisponibile parses the same text again to show it. The site address comes from
 * a settings file and may be empty.
 */
#include "core/app/Produttore.h"

#include <charconv>

#include "core/app/TestoFile.h"

namespace {

std::string_view SenzaBlank(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// The plain number-to-text conversion: a blank in the sign position.
std::string ConSegno(int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

}  // namespace

std::string TestoVersione(const VersioneProgramma& v) {
    return std::to_string(v.Maggiore) + "." + std::to_string(v.Minore) + "." + std::to_string(v.Revisione);
}

int64_t NumeroVersione(const VersioneProgramma& v) {
    return std::stoll(std::to_string(v.Maggiore) + std::to_string(v.Minore) + std::to_string(v.Revisione));
}

IndirizziProduttore LeggiIndirizzi(const std::filesystem::path& cartella) {
    IndirizziProduttore i;
    std::string byte;
    // A file that is missing, unreadable or larger than the cap leaves both addresses empty, with
    // no error reported.
    if (!LeggiByteFile(cartella / "nebu/sito.txt", byte, MassimoImpostazioni)) return i;
    LettoreTesto l(std::move(byte), "nebu/sito.txt");
    try {
        if (!l.FineAssoluta()) i.Sito = std::string(SenzaBlank(l.Riga()));
        if (!l.FineAssoluta()) i.Posta = std::string(SenzaBlank(l.Riga()));
    } catch (const ErroreLettura&) {
        // A short file gives what it holds.
    }
    return i;
}

// Slashes of either kind are stripped from both sides of the joint, so "sito/" and "\pagina" give
// "sito/pagina". An empty site still yields a leading "/".
std::string IndirizzoSito(std::string_view sito, std::string_view percorso) {
    while (!sito.empty() && (sito.back() == '/' || sito.back() == '\\')) sito.remove_suffix(1);
    while (!percorso.empty() && (percorso.front() == '/' || percorso.front() == '\\')) percorso.remove_prefix(1);
    return std::string(sito) + "/" + std::string(percorso);
}

std::string PrimoItemVersione(std::string_view byte) {
    const size_t fine = byte.find_first_of(",\r\n");
    std::string_view item = SenzaBlank(byte.substr(0, fine));
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    // Blanks are trimmed again inside the quotes, so `" 101 ",x` gives 101.
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = SenzaBlank(item.substr(1, item.size() - 2));
    return std::string(item);
}

bool AggiornamentoDisponibile(std::string_view pubblicata, int64_t propria) {
    const std::string_view v = SenzaBlank(pubblicata);
    int64_t valore = 0;
    const auto [fine, errore] = std::from_chars(v.data(), v.data() + v.size(), valore);
    // The number must use up the whole text: "101a" stops early and is refused, as are an empty
    // text and a value too large for 64 bits.
    if (v.empty() || errore != std::errc() || fine != v.data() + v.size()) return false;
    if (valore < 1) return false;
    return valore != propria;
}

std::string TestoAggiornamentoDisponibile(std::string_view pubblicata, std::string_view sito, int64_t propria) {
    int64_t valore = 0;
    const std::string_view v = SenzaBlank(pubblicata);
    // The value stays 0 when the text does not start with a number, so pass only a text that
    // AggiornamentoDisponibile has accepted.
    std::from_chars(v.data(), v.data() + v.size(), valore);
    return "Aggiornamento Programma..  Disponibile..! \n\n"
           "Nuovo Aggiornamento del programma\n"
           "Questa Versione N°= " + ConSegno(propria) + "\n"
           "Nuova Versione  N°=  " + ConSegno(valore) + "\n"
           "Scaricarla dal sito: " + std::string(sito) + "\n";
}

std::string TestoControlloNonDisponibile() {
    return "Controllo aggiornamento non disponibile..! \n\n"
           "Non è impostato l'indirizzo del sito del programma:\n"
           "il controllo si potrà fare quando sarà impostato\n"
           "(prima riga del file nebu\\sito.txt).\n";
}

std::string TestoNessunAggiornamento() {
    return "Aggiornamento Programma.. Non Disponibile..! \n\n"
           "Per il momento non ci sono\n"
           "Aggiornamenti disponibili per questo programma.\n";
}
