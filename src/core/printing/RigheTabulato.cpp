/*
 * Builds the text pieces of the listing as strings and lists of lines, without drawing them.
 * Widths are counted in characters by two helpers: one cuts or pads to an exact width, the other
 * only pads. The value lists turn a state per value into marks with level codes below; the run
 * lists fold equal neighbours into intervals. Level codes pass through one checked lookup, so a
 * bad level stops the caller with an exception.
 */
#include "core/printing/RigheTabulato.h"

#include <cstdio>

#include "core/app/TabelleFisse.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/printing/Tabulato.h"
#include "core/printing/TestoStampa.h"

namespace {

// Characters of a UTF-8 text (the listing aligns characters, not bytes).
std::size_t Lunghezza(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `n` characters of a text, filled with blanks to `n`.
std::string Campo(const std::string& s, std::size_t n) {
    std::string t;
    std::size_t k = 0;
    for (const std::string& c : CaratteriTesto(s)) {
        // Stopping at n keeps k at most n, so the unsigned n - k below cannot wrap round.
        if (k == n) break;
        t += c;
        ++k;
    }
    return t + std::string(n - k, ' ');
}

std::string Marca(int v, bool ha) { return ha ? " " + std::to_string(v) : std::string(" -"); }

bool Ha(const ValoriCondizione& v, int stato) {
    for (int s : v.Stati)
        if (s == stato) return true;
    return false;
}

// States 1, 0, 1 asked for state 1 give " 0 - 2": a value in another state keeps its place as a
// dash.
std::string Marche(const ValoriCondizione& v, int stato) {
    std::string t;
    for (std::size_t i = 0; i < v.Stati.size(); ++i) t += Marca(static_cast<int>(i), v.Stati[i] == stato);
    return t;
}

std::string RigaLivelli(const TabelleFisse& f, const ValoriCondizione& v, int rientro, std::size_t quanti) {
    std::string t(static_cast<std::size_t>(rientro), ' ');
    for (std::size_t i = 0; i < quanti && i < v.Livelli.size(); ++i) t += SiglaColonna(f, v.Livelli[i]);
    return t;
}

}  // namespace

std::string Riempi(std::string testo, std::size_t n) {
    const std::size_t l = Lunghezza(testo);
    if (l < n) testo.append(n - l, ' ');
    return testo;
}

std::array<std::string, 201> NomiCondizioniTabulato(const TabelleCondizioni& t) {
    std::array<std::string, 201> n;
    // Names go into consecutive entries from `da` on, each cut or padded to 20 characters: "Somma
    // Unità+Decine Diff." is stored as "Somma Unità+Decine D". Entries no call reaches, such as 0
    // and 144, stay empty strings, without the blanks.
    auto poni = [&n](int da, std::initializer_list<const char*> nomi) {
        for (const char* nome : nomi) n[static_cast<std::size_t>(da++)] = Campo(nome, 20);
    };
    poni(1, {"Segni Pari", "Pari Consecutivi", "Segni Dispari", "Dispari Consecutivi", "Consecutivi 4",
             "Consecutivi 3", "Consecutivi 2", "Consecutivi 2  P.n", "Simmetrie Totali", "Simmetrie Diretta",
             "Simmetrie Inversa", "Gemelli", "Ponte", "Ponte Passo n", "Interruzioni", "Interruzioni Pari",
             "Interruzioni Dispari", "Interr. Consecutivi", "Distanze Pari", "Distanze Dispari", "Gruppi Pari",
             "Gruppi Dispari"});
    poni(45, {"Decine Differenti", "Confr. col. Vin", "Confr.Con.Vin.-1 +1"});
    for (int k = 1; k <= 11; ++k) {
        static const char* const Sequele[] = {"D", "P", "*", "-"};
        static const char* const Parita[] = {"D", "P", "-"};
        // Codes are turned into letters: 0, 1, 1, 2, 3 in the sequence table spell "DPP*-". A code
        // above the last letter adds nothing, so that pattern is shorter and blanks fill it.
        std::string s, pd;
        for (int c = 1; c <= 5; ++c) {
            const int v = t.SchemiSequele[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
            if (v <= 3) s += Sequele[v];
            const int w = t.SchemiPariDispari[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
            if (w <= 2) pd += Parita[w];
        }
        // Pattern k fills two entries: k = 1 gives 23 and 51, k = 11 gives 33 and 61, in the gaps
        // left by the lists around them.
        n[static_cast<std::size_t>(22 + k)] = Campo(s, 20);
        n[static_cast<std::size_t>(50 + k)] = Campo(pd, 20);
    }
    poni(34, {"Vortice diretto", "Bracci diretto", "Vortice inverso", "Bracci inverso", "Sequenze 1", "Sequenze 2",
              "Sequenze 3", "Sequenze 4", "Somma 3", "Somma 4", "Somma 5"});
    poni(48, {"Consec. pronostico 4", "Consec. pronostico 3", "Consec. pronostico 2"});
    poni(62, {"Unità Differenti", "Consecutivi Tot", "Consecutivi Max"});
    poni(80, {"Somma Unità+Decine Diff."});
    poni(110, {"Numero di Cifre", "Somma Totale", "Somma Pari", "Somma Dispari", "Somma Ritardi", "Distanza Estrema",
               "Distanza Minima", "Distanza Massima", "Distanza Media", "1° Casella", "2° Casella", "3° Casella",
               "4° Casella", "5° Casella", "6° Casella"});
    poni(125, {"Baricentro Totale", "Baricentro Pari", "Baricentro Dispari", "Somma Decine", "Somma Unita",
               "Somma Tot. Dec.+Uni."});
    for (int c = 0; c <= 9; ++c) n[static_cast<std::size_t>(131 + c)] = Campo("Presenza Cifra N°" + std::to_string(c), 20);
    poni(141, {"Ritardo Somma Ambata", "Ritardo Ambi", "Somma+Somma Picchetto"});
    poni(145, {"Dist. Tra Numeri 1 2", "Dist. Tra Numeri 1 3", "Dist. Tra Numeri 1 4", "Dist. Tra Numeri 1 5",
               "Dist. Tra Numeri 2 3", "Dist. Tra Numeri 2 4", "Dist. Tra Numeri 2 5", "Dist. Tra Numeri 3 4",
               "Dist. Tra Numeri 3 5", "Dist. Tra Numeri 4 5"});
    for (int k = 0; k < 12; ++k)
        n[static_cast<std::size_t>(88 + k)] =
            Campo(std::to_string(k / 2 + 1) + "° Numero " + (k % 2 == 0 ? "Decina" : "Unita"), 20);
    for (int d = 2; d <= 11; ++d) n[static_cast<std::size_t>(68 + d)] = Campo("Resto Diviso " + std::to_string(d), 20);
    return n;
}

std::string CampoNome(const std::array<std::string, 201>& nomi, int voce) {
    return "  " + nomi[static_cast<std::size_t>(voce)];
}

const std::string& SiglaLivello(const TabelleFisse& f, int64_t livello) {
    if (livello < 0 || livello > 40) throw ErroreTabulato(9);
    return f.SigleLivelli[static_cast<std::size_t>(livello)];
}

std::string SiglaColonna(const TabelleFisse& f, int64_t livello) {
    const std::string& s = SiglaLivello(f, livello);
    return s == "--" ? std::string("- ") : s;
}

std::vector<std::string> ListaValori(const TabelleFisse& f, const std::string& nome, const ValoriCondizione& v,
                                     const std::string& chiusura, int rientro, bool rigaVuotaSenzaRecupero) {
    std::string riga;
    const bool presenza = Ha(v, ValorePresenza), recupero = Ha(v, ValoreRecupero);
    if (presenza) riga = nome + Marche(v, ValorePresenza) + chiusura;
    // A condition with recovery values alone still needs its name, without `chiusura`. A first
    // part longer than 42 characters is not cut: the recovery marks then follow it directly,
    // further right.
    if (recupero) {
        if (riga.empty()) riga = nome;
        riga = Riempi(riga, 42) + Marche(v, ValoreRecupero);
    }
    if (riga.empty()) return {};
    std::vector<std::string> righe{riga};
    if (recupero)
        righe.push_back(RigaLivelli(f, v, rientro, v.Stati.size()));
    else if (rigaVuotaSenzaRecupero)
        righe.emplace_back();
    return righe;
}

std::vector<std::string> ListaSeparata(const TabelleFisse& f, const std::string& nome, const ValoriCondizione& v,
                                       const std::string& chiusura, int livelliDa, int64_t livelloCondizione) {
    const bool presenza = Ha(v, ValorePresenza), recupero = Ha(v, ValoreRecupero);
    if (!presenza && !recupero) return {};
    std::string riga = nome;
    if (presenza) riga += Marche(v, ValorePresenza) + chiusura;
    if (recupero) riga = Riempi(riga, 42) + Marche(v, ValoreRecupero);
    std::vector<std::string> righe;
    // With a condition level the list is always one line and `livelliDa` is not looked at; the
    // code itself appears only when some value is in recovery.
    if (livelloCondizione >= 0) {
        if (recupero) riga = Riempi(riga, 61) + "Liv=" + SiglaLivello(f, livelloCondizione);
        righe.push_back(riga);
        return righe;
    }
    righe.push_back(riga);
    // The first mark is a blank at column 43 and its digit at 44, so 43 blanks set the first code
    // under the digit.
    if (recupero && livelliDa > 0) righe.push_back(RigaLivelli(f, v, 43, static_cast<std::size_t>(livelliDa)));
    return righe;
}

std::vector<std::string> RigheIntervalli(const std::vector<int>& stati, int da, int stato, int limite) {
    std::vector<std::string> righe;
    std::string riga = "  ";
    int peso = 0;
    // States 1, 1, 0, 1 from value 5, asked for state 1, give "(5-6)[8]" of weight 3. An empty
    // list puts `fine` before `da`, so no line results.
    const int fine = da + static_cast<int>(stati.size()) - 1;
    for (int v = da; v <= fine; ++v) {
        if (stati[static_cast<std::size_t>(v - da)] != stato) continue;
        int b = v;
        while (b < fine && stati[static_cast<std::size_t>(b + 1 - da)] == stato) ++b;
        if (b > v) {
            riga += "(" + std::to_string(v) + "-" + std::to_string(b) + ")";
            peso += 2;
        } else {
            riga += "[" + std::to_string(v) + "]";
            peso += 1;
        }
        v = b;
        // Tested after the item is added, so a line can weigh up to limite + 2. A closed line
        // resets the weight to 0, which keeps the end of the loop from adding a blank one.
        if (peso > limite) {
            righe.push_back(riga);
            riga = "  ";
            peso = 0;
        }
    }
    if (peso > 0) righe.push_back(riga);
    return righe;
}

std::vector<std::string> ListaIntervalli(const TabelleFisse& f, const std::string& nome, const std::vector<int>& stati,
                                         int da, int limite, int64_t livello) {
    std::vector<std::string> righe{nome};
    for (std::string& r : RigheIntervalli(stati, da, ValorePresenza, limite)) righe.push_back(std::move(r));
    // Both titles are printed even when no value has that state, and the level is looked up either
    // way, so it must be within range also without recovery values.
    righe.push_back(nome + ", recupero" + " livello =" + SiglaLivello(f, livello));
    for (std::string& r : RigheIntervalli(stati, da, ValoreRecupero, limite)) righe.push_back(std::move(r));
    return righe;
}

std::string CelleIntervalli(const TabelleFisse& f, const std::array<std::string, 9>& limiti, int w, int64_t livello) {
    const std::string vuoto(static_cast<std::size_t>(w), ' ');
    const std::string punti(static_cast<std::size_t>(w), '.');
    std::string riga;
    // Bounds sit at 1..8; entry 0 is not read. A bound made only of `w` blanks counts as unset,
    // like an empty one. The level is looked up only when the eighth bound is set.
    for (int k = 1; k <= 8; ++k) {
        const std::string valore = Riempi(limiti[static_cast<std::size_t>(k)], static_cast<std::size_t>(w));
        if (k < 8)
            riga += valore == vuoto ? punti + " " : valore + " ";
        else
            riga += valore == vuoto ? punti + "   |" : valore + "-" + SiglaLivello(f, livello) + "|";
    }
    return riga;
}

std::string TestoDecimillesimi(int64_t valore) {
    const bool meno = valore < 0;
    // Adding 1 before negating keeps the smallest int64_t from overflowing, which plain -valore
    // would do.
    const uint64_t a = meno ? static_cast<uint64_t>(-(valore + 1)) + 1 : static_cast<uint64_t>(valore);
    std::string t = std::to_string(a / 10000);
    uint64_t resto = a % 10000;
    if (resto != 0) {
        char b[8];
        // Four digits with leading zeros keep the place value: 50 becomes "0050", then ".005" once
        // trailing zeros go. A non-zero remainder has a non-zero digit, so the trimming stops
        // before the text is empty.
        std::snprintf(b, sizeof b, "%04llu", static_cast<unsigned long long>(resto));
        std::string d = b;
        while (d.back() == '0') d.pop_back();
        t += "." + d;
    }
    return meno ? "-" + t : t;
}

std::string TestoCentesimiTabulato(int64_t valore) {
    if (valore <= 99) return {};
    std::string t = std::to_string(valore / 100);
    const int64_t c = valore % 100;
    if (c != 0) {
        // Tenths are written even when 0, hundredths only when not: 705 gives "7.05" and 750 gives
        // "7.5".
        t += "." + std::to_string(c / 10);
        if (c % 10 != 0) t += std::to_string(c % 10);
    }
    return t;
}

std::string FattoreTabulato(float r) {
    char b[48];
    std::snprintf(b, sizeof b, "%.7g", static_cast<double>(r));
    std::string f = b;
    // %g turns to exponent form from 1e7 up and below 1e-4; whole digits replace it, so a tiny
    // factor becomes "0".
    if (f.find_first_of("eE") != std::string::npos) {
        std::snprintf(b, sizeof b, "%.0f", static_cast<double>(r));
        f = b;
    }
    f = Campo(f, 7);
    std::string t;
    const double v = static_cast<double>(r);
    if (v >= 10000) {
        t = f;
    } else {
        // `k` is the count of digits before the point. Decimals are cut, not rounded: 3.456 gives
        // "3,45". From 10000 up the branch above keeps the text's own point.
        const std::size_t k = v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : 4;
        const std::size_t punto = f.find('.');
        const std::string decimali = punto == std::string::npos ? std::string("  ") : Campo(f.substr(punto + 1), 2);
        t = f.substr(0, k) + "," + decimali;
    }
    return Campo(t, 7);
}

std::string CellaNumero(int numero, bool inGioco) {
    if (!inGioco) return " --";
    return Riempi(" " + std::to_string(numero), 3);
}
