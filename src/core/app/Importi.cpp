/*
 * Turns typed Italian amounts into ten-thousandths held in an int64_t, and such amounts back into
 * text. Reading checks the form of the whole text first and only then accumulates digits, testing
 * each step against the type's limit before taking it. Shares go through a division rounded half
 * to even and then a second rounding to hundredths.
 */
#include "core/app/Importi.h"

#include <limits>

#include "core/app/Avvisi.h"

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool SoloCifre(const std::string& s) {
    for (char c : s)
        if (!Cifra(c)) return false;
    return true;
}

// The integer part with its thousands dots in place, or digits alone.
bool MigliaiaAlPosto(const std::string& intero) {
    if (intero.find('.') == std::string::npos) return SoloCifre(intero);
    size_t inizio = 0;
    for (bool primo = true;; primo = false) {
        const size_t punto = intero.find('.', inizio);
        const std::string gruppo =
            intero.substr(inizio, punto == std::string::npos ? std::string::npos : punto - inizio);
        if (!SoloCifre(gruppo)) return false;
        if (primo ? gruppo.empty() || gruppo.size() > 3 || gruppo[0] == '0' : gruppo.size() != 3) return false;
        if (punto == std::string::npos) return true;
        inizio = punto + 1;
    }
}

ImportoLetto Rifiuto(std::string motivo) {
    ImportoLetto l;
    l.Errore = std::move(motivo);
    return l;
}

constexpr int64_t Massimo = std::numeric_limits<int64_t>::max();

}  // namespace

ImportoLetto LeggiImporto(const std::string& testo) {
    const size_t inizio = testo.find_first_not_of(" \t");
    // Blank text sets Vuoto and leaves Errore empty, so a caller can tell it from a refusal,
    // though Letto() is false for both.
    if (inizio == std::string::npos) {
        ImportoLetto l;
        l.Vuoto = true;
        return l;
    }
    const std::string t = testo.substr(inizio, testo.find_last_not_of(" \t") + 1 - inizio);
    if (t[0] == '-' || t[0] == '+') return Rifiuto("Un importo si scrive senza segno.");
    for (char c : t)
        if (!Cifra(c) && c != '.' && c != ',')
            return Rifiuto("Sono ammesse solo le cifre, i punti delle migliaia e la virgola.");
    const size_t virgola = t.find(',');
    if (virgola != std::string::npos && t.find(',', virgola + 1) != std::string::npos)
        return Rifiuto("Una sola virgola, prima dei decimali.");
    const std::string intero = t.substr(0, virgola);
    const std::string decimali = virgola == std::string::npos ? "" : t.substr(virgola + 1);
    if (!MigliaiaAlPosto(intero) || !SoloCifre(decimali))
        return Rifiuto("I punti separano le migliaia, a gruppi di tre cifre prima della virgola.");
    if (decimali.size() > 2) return Rifiuto("Al massimo due decimali dopo la virgola.");
    // Catches a lone comma, which passes the earlier checks because both of its parts are empty.
    if (intero.empty() && decimali.empty()) return Rifiuto("Non contiene cifre.");

    ImportoLetto l;
    l.ConDecimali = virgola != std::string::npos;
    auto troppo = [] { return Rifiuto("Importo troppo grande: al massimo " + TestoImporto(Massimo, true) + "."); };
    for (char c : intero) {
        if (c == '.') continue;
        // Tested before multiplying, because signed overflow would be undefined; until the scaling
        // below, the field holds whole units.
        if (l.Decimillesimi > (Massimo - (c - '0')) / 10) return troppo();
        l.Decimillesimi = l.Decimillesimi * 10 + (c - '0');
    }
    if (l.Decimillesimi > Massimo / 10000) return troppo();
    l.Decimillesimi *= 10000;
    // A single decimal means tenths: "1234,5" gives 5 * 10 = 50 hundredths, so 5000 is added to
    // 12340000. The two-digit limit above keeps stoi in range.
    const int64_t centesimi = decimali.empty() ? 0 : std::stoi(decimali) * (decimali.size() == 1 ? 10 : 1);
    if (l.Decimillesimi > Massimo - centesimi * 100) return troppo();
    l.Decimillesimi += centesimi * 100;
    return l;
}

std::string CifreConPuntiMigliaia(const std::string& cifre) {
    std::string s;
    for (size_t i = 0; i < cifre.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: for "1234567", before index
        // 1 (six left) and index 4 (three left).
        if (i > 0 && (cifre.size() - i) % 3 == 0) s += '.';
        s += cifre[i];
    }
    return s;
}

std::string TestoImporto(int64_t decimillesimi, bool conDecimali) {
    const bool negativo = decimillesimi < 0;
    // Negating as unsigned keeps the lowest int64_t value valid, whose positive counterpart does
    // not fit the signed type.
    const uint64_t a = negativo ? 0 - static_cast<uint64_t>(decimillesimi) : static_cast<uint64_t>(decimillesimi);
    const std::string cifre = std::to_string(a / 10000);
    std::string s = (negativo ? "-" : "") + CifreConPuntiMigliaia(cifre);
    // Adding 100 and dropping the first digit keeps the leading zero: 5 hundredths become 105,
    // then "05".
    if (conDecimali) s += "," + std::to_string(100 + a % 10000 / 100).substr(1);
    return s;
}

// The quotient truncates toward zero, so a correction moves it one step away from zero. An exact
// half moves only an odd quotient: 5 / 2 stays 2, 7 / 2 becomes 4. parti must not be zero.
int64_t DividiImporto(int64_t decimillesimi, int64_t parti) {
    int64_t q = decimillesimi / parti;
    const int64_t resto = decimillesimi % parti;
    const int64_t doppio = 2 * (resto < 0 ? -resto : resto);
    const int64_t div = parti < 0 ? -parti : parti;
    if (doppio > div || (doppio == div && (q % 2 != 0))) q += ((decimillesimi < 0) != (parti < 0)) ? -1 : 1;
    return q;
}

std::string TestoCentesimiImporto(int64_t centesimi) {
    const bool negativo = centesimi < 0;
    const uint64_t a = negativo ? 0 - static_cast<uint64_t>(centesimi) : static_cast<uint64_t>(centesimi);
    return (negativo ? "-" : "") + std::to_string(a / 100) + "," + std::to_string(100 + a % 100).substr(1);
}

std::string TestoQuotaImporto(int64_t decimillesimi, int64_t quote) {
    if (quote <= 0) return {};
    // For 155000 in three shares this gives 51667, and (51667 + 50) / 100 is 517, shown as "5,17".
    const int64_t quota = DividiImporto(decimillesimi, quote);
    // "###0.00": the four decimals rounded to two, half away from zero.
    const int64_t centesimi = quota >= 0 ? (quota + 50) / 100 : -((-quota + 50) / 100);
    return TestoCentesimiImporto(centesimi);
}

Messaggio MessaggioImportoRifiutato(const std::string& casella, const std::string& testo, const ImportoLetto& letto) {
    return NuovoMessaggio(
        ModoAvvisoOk, casella,
        {"Importo non valido: \"" + testo + "\"", letto.Errore, "Si scrive ad esempio 10.000.000,00", ""});
}
