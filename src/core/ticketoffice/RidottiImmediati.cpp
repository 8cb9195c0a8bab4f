/*
 * Reads the names of ready-made reductions, cuts their fields out by character position and picks
 * those that suit a forecast. The names from LeggiNomiRidotti go through PreparaColonneRidotti,
 * whose entries keep the same indexes, and RigheElencoRidotti returns indexes into both lists.
 * Other functions change or draw the forecast, read a reduction's statistics and the coupon
 * number, and derive the system settings from a name. When LeggiByteFile fails, each reader
 * returns an empty or default result.
 */
#include "core/ticketoffice/RidottiImmediati.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/TestoFile.h"
#include "core/system/SistemaCorrente.h"

namespace {

// The numeric reading of a text from its start: blanks, then digits.
int64_t ValoreIniziale(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    // Digits stop being taken once the value reaches 1,000,000,000,000, so a long run of them
    // cannot overflow; a text without digits gives 0.
    int64_t v = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativo = s[i++] == '-';
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && v < 1'000'000'000'000LL) v = v * 10 + (s[i++] - '0');
    return negativo ? -v : v;
}

std::string Car(const std::string& s, size_t pos, size_t n) { return pos < s.size() ? s.substr(pos, n) : std::string(); }

int Cifra(const std::string& s, size_t pos) {
    return pos < s.size() && s[pos] >= '0' && s[pos] <= '9' ? s[pos] - '0' : 0;
}

}  // namespace

std::vector<std::string> LeggiNomiRidotti(const std::filesystem::path& cartella) {
    std::vector<std::string> nomi;
    std::string byte;
    if (!LeggiByteFile(cartella / FileNomiRidotti, byte)) return nomi;
    LettoreTesto l(std::move(byte), FileNomiRidotti);
    try {
        while (!l.FineAssoluta() && static_cast<int>(nomi.size()) < MaxNomiRidotti) {
            if (l.Fine()) break;
            nomi.push_back(l.Testo());
        }
    } catch (const ErroreLettura&) {
        // The names read before the damaged item stay.
    }
    return nomi;
}

std::optional<std::array<std::string, 8>> CelleElencoRidotto(const std::string& nome) {
    // Shorter names give no cells; past this test nome[0] exists, and Car returns an empty text
    // for the later fields a name may lack.
    if (nome.size() <= 10) return std::nullopt;
    std::array<std::string, 8> c;
    // Offsets count from 0. R5N10F2-45-03-120 gives "10", "2", "03", "4 su 5 Num." and " 120".
    c[0] = Car(nome, 3, 2);
    c[1] = Car(nome, 6, 1);
    c[2] = Car(nome, 11, 2);
    c[3] = Car(nome, 8, 1) + " su " + Car(nome, 9, 1) + " Num.";
    c[4] = " " + std::to_string(ValoreIniziale(Car(nome, 14, std::string::npos)));
    c[5] = nome.substr(0, 22);
    c[6] = c[4];
    c[7] = nome[0] == 'R' ? "Ridotto" : (nome[0] == 'O' ? "Ortogonale" : "");
    return c;
}

CelleElencoRidotti PreparaColonneRidotti(const std::vector<std::string>& nomi) {
    CelleElencoRidotti celle;
    celle.reserve(nomi.size());
    // A name without cells still takes its place as an empty entry, which keeps the indexes of
    // both lists equal.
    for (const std::string& n : nomi) celle.push_back(CelleElencoRidotto(n));
    return celle;
}

// 7 in play and 1 fixed give N07F1. The zero matters because the key is compared with exactly five
// characters of a name, so `fisse` has to be a single digit.
std::string ChiavePronostico(int inGioco, int fisse) {
    return "N" + std::string(inGioco < 10 ? "0" : "") + std::to_string(inGioco) + "F" + std::to_string(fisse);
}

std::string TitoloPronostico(int inGioco, int fisse) {
    return "Pronostico    " + std::to_string(inGioco) + " + " + std::to_string(fisse) + " Fisse";
}

std::vector<int> RigheElencoRidotti(const std::vector<std::string>& nomi, const CelleElencoRidotti& celle,
                                    const std::string& chiave, bool pronosticoVuoto, bool& disponibili) {
    std::vector<int> righe;
    for (size_t j = 0; j < nomi.size() && j < celle.size(); ++j)
        if (celle[j] && Cifra(nomi[j], 1) == 5 && Car((*celle[j])[5], 2, 5) == chiave) righe.push_back(static_cast<int>(j));
    disponibili = !righe.empty();
    // With an empty forecast and no match, all names are listed, also those without cells, while
    // `disponibili` stays false; callers must not take a filled list for a match.
    if (!disponibili && pronosticoVuoto)
        for (size_t j = 0; j < nomi.size(); ++j) righe.push_back(static_cast<int>(j));
    return righe;
}

void CambiaStatoNumero(PronosticoRidotto& pr, int n, int modo) {
    if (n < 1 || n > 50) return;
    // Counted before the change, so a number that is already fixed is part of the count.
    const int fisse = static_cast<int>(std::count(pr.begin() + 1, pr.end(), NumeroCapogioco));
    int32_t& s = pr[n];
    switch (modo) {
    case 1: s = NumeroInGioco; break;
    case 5: s = s == NumeroEscluso ? NumeroInGioco : NumeroEscluso; break;
    // Only an excluded number can become fixed here; one in play or already fixed goes back to
    // excluded, as does any number when the fixed ones are at their limit.
    case 0: s = (s == NumeroEscluso && fisse < MaxNumeriFissi) ? NumeroCapogioco : NumeroEscluso; break;
    case 2:
        if (fisse < MaxNumeriFissi) s = NumeroCapogioco;
        break;
    case 3: s = NumeroEscluso; break;
    default: break;
    }
}

int ModoDaTasto(int c) {
    switch (c) {
    case 8: case '-': case 'C': case 'c': return 3;
    case ' ': case '+': case 'S': case 's': return 1;
    case 'F': case 'f': return 2;
    default: return -1;
    }
}

bool PronosticoCasuale(PronosticoRidotto& pr, int k, std::mt19937& caso) {
    const int fisse = static_cast<int>(std::count(pr.begin() + 1, pr.end(), NumeroCapogioco));
    // Checked before anything is cleared, so a refusal leaves the forecast untouched. It also
    // guarantees enough free numbers for the draw below to end: with 2 fixed, k may be 48 at most.
    if (k <= 0 || k + fisse > 50) return false;
    std::array<int, 51> scelti{};
    for (int n = 1; n <= 50; ++n) {
        if (pr[n] == NumeroCapogioco) scelti[n] = 2;
        else pr[n] = NumeroEscluso;
    }
    std::uniform_int_distribution<int> numero(1, 50);
    for (int i = 0; i < k; ++i) {
        int r;
        // Fixed numbers carry 2 and drawn ones 1, so either kind is drawn again and exactly k
        // different numbers are added.
        do r = numero(caso);
        while (scelti[r] != 0);
        scelti[r] = 1;
        pr[r] = NumeroInGioco;
    }
    return true;
}

StatisticheRidotto LeggiStatisticheRidotto(const std::filesystem::path& cartella, const std::string& nome) {
    StatisticheRidotto r;
    std::string byte;
    if (!LeggiByteFile(cartella / FileStatisticheRidotti, byte)) return r;
    LettoreTesto l(std::move(byte), FileStatisticheRidotti);
    try {
        while (!l.Fine()) {
            if (l.Testo() != nome) continue;
            r.Conteggio = static_cast<int32_t>(std::clamp<int64_t>(ValoreIniziale(l.Riga()), -1, 1'000'000));
            // The count includes one more than the rows that follow: 5 reads four rows, and no
            // more than 100 are kept. Trovato is set only afterwards, so a read error among the
            // rows leaves it false.
            for (int32_t i = 1; i < r.Conteggio && i <= 100 && !l.FineAssoluta(); ++i) r.Righe.push_back(l.Riga());
            r.Trovato = true;
            break;
        }
    } catch (const ErroreLettura&) {
        // An unreadable file shows nothing.
    }
    return r;
}

// "3w0w12" gives "3", "0" and "12" with the other four fields empty; two separators in a row give
// an empty field, and text after a seventh separator is dropped.
std::array<std::string, 7> CampiStatistiche(const std::string& riga) {
    std::array<std::string, 7> c;
    size_t inizio = 0;
    for (int k = 0; k < 7 && inizio < riga.size(); ++k) {
        const size_t w = riga.find('w', inizio);
        c[k] = riga.substr(inizio, w == std::string::npos ? std::string::npos : w - inizio);
        if (w == std::string::npos) break;
        inizio = w + 1;
    }
    return c;
}

int32_t LeggiNumeroCedolina(const std::filesystem::path& cartella, int32_t concorso) {
    std::string byte;
    const std::string nome = "giocate/C" + std::to_string(concorso) + ".txt";
    if (!LeggiByteFile(cartella / nome, byte)) return 1;
    try {
        LettoreTesto l(std::move(byte), nome);
        if (l.Fine()) return 1;
        return l.Numero<int32_t>();
    } catch (const ErroreLettura&) {
        return 1;
    }
}

// 7 gives 8 and 32758 gives 32759; a higher or negative number starts again from 1.
int32_t InizioNumeroCedolina(int32_t numeroCedolina) {
    return (numeroCedolina > 32758 || numeroCedolina < 0) ? 1 : numeroCedolina + 1;
}

ImpostazioneRidotto ImpostazioneDaNome(const std::string& nome, bool ortogonale) {
    ImpostazioneRidotto r;
    // Cifra gives 0 for a missing or non-digit character, so a damaged name ends in the default
    // development type 1.
    r.G1 = Cifra(nome, 8);
    r.G2 = Cifra(nome, 9);
    r.Vincite = static_cast<int32_t>(ValoreIniziale(Car(nome, 11, 2)));
    r.Descrizione = "Ridotto Gar. di " + std::to_string(r.Vincite) + " '" + std::to_string(r.G1) + "'" + " con " +
                    std::to_string(r.G2) + " N°";
    r.CodiceSistema = r.G1;
    switch (r.G1) {
    case 2: r.TipoSviluppo = 4; break;
    case 3: r.TipoSviluppo = 3; break;
    case 4: r.TipoSviluppo = 2; break;
    default: r.TipoSviluppo = 1; break;
    }
    // The table is searched by both digits: G2 4 with G1 2 gives orthogonal type 5. A pair it does
    // not hold, such as G2 5, keeps the default type and the code already taken from G1.
    if (ortogonale) {
        struct Riga {
            int g2, g1, tipo, codice;
        } static constexpr tabella[] = {{4, 1, 6, 1}, {4, 2, 5, 2}, {4, 3, 4, 3}, {4, 4, 1, 4}, {3, 1, 8, 1},
                                        {3, 2, 7, 2}, {3, 3, 2, 3}, {2, 1, 9, 1}, {2, 2, 3, 2}};
        for (const Riga& t : tabella)
            if (t.g2 == r.G2 && t.g1 == r.G1) {
                r.TipoOrtogonale = t.tipo;
                r.CodiceSistema = t.codice;
            }
    }
    return r;
}
