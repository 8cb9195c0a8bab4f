/*
 * Scores a set of five-number columns against the possible draws without comparing each column
 * with each draw. SottoinsiemiColonne counts how many columns hold each set of one to five
 * numbers, so the columns must be added before anything is asked of it. PerOgniEsito walks the
 * outcomes, and the win chart and the guaranteed wins look up the subsets of each outcome in that
 * index, the latter through ColonnePerPunti. The long loops call Prosegui at intervals and answer
 * false when it stops them. Percentuale turns the resulting counts into text.
 */
#include "core/analysis/AnalisiColonne.h"

#include <algorithm>
#include <bit>

#include "core/app/Binomiali.h"
#include "core/app/IndiceSottoinsiemi.h"

namespace {

// The 5-bit position masks of each size 0..5.
const std::array<std::vector<unsigned>, 6>& Scelte() {
    // Built on the first call and shared afterwards. Bit i stands for position i of a column, so
    // mask 5 (binary 00101) picks the first and third number and goes in the list of size 2. The
    // list of size 0 stays empty.
    static const auto t = [] {
        std::array<std::vector<unsigned>, 6> s;
        for (unsigned m = 1; m < 32; ++m) s[static_cast<size_t>(std::popcount(m))].push_back(m);
        return s;
    }();
    return t;
}

// Calls f(numbers) for every k-set of ascending numbers that holds all of
// `richiesti` and otherwise numbers of `base`; the numbers fill positions
// 0..k-1 of a 5-byte array.  Stops when f answers false; returns false then.
template <class F> bool PerOgniEsito(const std::vector<int>& base, const std::vector<int>& richiesti, int k, F&& f) {
    for (int r : richiesti)
        if (std::find(base.begin(), base.end(), r) == base.end()) return true;  // no outcome holds it
    std::vector<int> altri;
    for (int n : base)
        if (std::find(richiesti.begin(), richiesti.end(), n) == richiesti.end()) altri.push_back(n);
    // Places left once the required numbers are in. It is negative when more than k are required;
    // then, as when too few other numbers remain, there is no outcome and the walk counts as
    // complete.
    const int liberi = k - static_cast<int>(richiesti.size());
    const int n = static_cast<int>(altri.size());
    if (liberi < 0 || liberi > n) return true;
    std::array<int, 5> pos{};
    for (int i = 0; i < liberi; ++i) pos[static_cast<size_t>(i)] = i;
    std::array<uint8_t, 5> esito{};
    for (;;) {
        std::array<int, 5> numeri{};
        int q = 0;
        for (int r : richiesti) numeri[static_cast<size_t>(q++)] = r;
        for (int i = 0; i < liberi; ++i) numeri[static_cast<size_t>(q++)] = altri[static_cast<size_t>(pos[static_cast<size_t>(i)])];
        // The required numbers were put in first, so the k numbers must be sorted to give f the
        // ascending order it is promised. Positions from k on are passed as 0.
        std::sort(numeri.begin(), numeri.begin() + k);
        for (int i = 0; i < 5; ++i) esito[static_cast<size_t>(i)] = i < k ? static_cast<uint8_t>(numeri[static_cast<size_t>(i)]) : 0;
        if (!f(esito.data())) return false;
        // Next combination of positions.
        int i = liberi - 1;
        while (i >= 0 && pos[static_cast<size_t>(i)] == n - liberi + i) --i;
        // No position can advance further, so the last combination is done. With no free place i
        // starts at -1, and the single outcome has been visited once.
        if (i < 0) return true;
        // The rightmost position with room moves on and those after it follow closely: with 5
        // numbers and 3 places, 0-3-4 becomes 1-2-3.
        ++pos[static_cast<size_t>(i)];
        for (int j = i + 1; j < liberi; ++j) pos[static_cast<size_t>(j)] = pos[static_cast<size_t>(j - 1)] + 1;
    }
}

// The share parte / totale in per cent with `decimali` decimals, an exact
// half away from zero as the program's other decimals (5 of 32: 15,63), at
// least `interi` integer digits, the Italian comma; the same whatever the
// locale of the process.  Counted in whole numbers, so a tie is a tie.
std::string Percentuale(int64_t parte, int64_t totale, size_t interi, int decimali) {
    int64_t scala = 1;
    for (int i = 0; i < decimali; ++i) scala *= 10;
    // The total must be above zero, which the callers check. For 5 of 32 with two decimals: 50,000
    // / 32 = 1,562 with remainder 16; twice 16 reaches 32, so q becomes 1,563.
    const int64_t numeratore = parte * 100 * scala;
    int64_t q = numeratore / totale;
    if (2 * (numeratore % totale) >= totale) ++q;
    std::string s = std::to_string(q / scala);
    if (s.size() < interi) s.insert(0, interi - s.size(), '0');
    if (decimali > 0) {
        // The remainder loses its leading zeros as a number, so they are put back: q = 1,605 with
        // two decimals leaves 5, written as "05", and gives 16,05.
        const std::string frazione = std::to_string(q % scala);
        s += ',' + std::string(static_cast<size_t>(decimali) - frazione.size(), '0') + frazione;
    }
    return s;
}

}  // namespace

SottoinsiemiColonne::SottoinsiemiColonne() {
    // One counter for each set of s numbers out of 50, for example 1,225 pairs and 2,118,760
    // fives. Size 0 gets none.
    for (int s = 1; s <= 5; ++s) conteggi_[static_cast<size_t>(s)].assign(static_cast<size_t>(BinomialiCinque.c[50][s]), 0);
}

// One column raises 31 counters, one for each non-empty subset of its five positions. A column
// added twice counts twice. The index is not checked, so the numbers must give ranks inside the
// tables.
void SottoinsiemiColonne::Aggiungi(const uint8_t* c) {
    for (unsigned m = 1; m < 32; ++m)
        ++conteggi_[static_cast<size_t>(std::popcount(m))][IndiceSottoinsiemi::Rango(c, m)];
}

void SottoinsiemiColonne::Aggiungi(std::span<const Colonna5> colonne) {
    for (const Colonna5& c : colonne) Aggiungi(c.data());
}

// `scelta` must select at least one position, since size 0 has no counters, and only positions of
// `numeri` that hold a real number.
int32_t SottoinsiemiColonne::Conta(const uint8_t* numeri, unsigned scelta) const {
    return conteggi_[static_cast<size_t>(std::popcount(scelta))][IndiceSottoinsiemi::Rango(numeri, scelta)];
}

std::vector<int> NumeriInGiocoDi(const std::array<int32_t, 51>& stati) {
    std::vector<int> v;
    for (int n = 1; n <= 50; ++n)
        if (stati[static_cast<size_t>(n)] >= 1) v.push_back(n);
    return v;
}

// A number is common when as many columns hold it as there are columns. Without the test for zero
// columns, each number with a count of 0 would pass as common.
std::vector<int> NumeriComuni(const std::array<int32_t, 51>& conteggi, int64_t colonne) {
    std::vector<int> v;
    if (colonne <= 0) return v;
    for (int n = 1; n <= 50; ++n)
        if (conteggi[static_cast<size_t>(n)] == colonne) v.push_back(n);
    return v;
}

// Numbers outside 1..50 are skipped, which also keeps the index inside the array; entry 0 stays 0.
std::array<int32_t, 51> DistribuzioneNumeri(std::span<const Colonna5> colonne) {
    std::array<int32_t, 51> d{};
    for (const Colonna5& c : colonne)
        for (uint8_t n : c)
            if (n >= 1 && n <= 50) ++d[n];
    return d;
}

bool CalcolaGraficoVincite(const SottoinsiemiColonne& indice, const std::vector<int>& inGioco,
                           const std::vector<int>& fissi, GraficoVincite& r, const Avanzamento& avanzamento) {
    r = GraficoVincite{};
    if (fissi.size() > 4) return true;
    const int a = static_cast<int>(fissi.size());
    const int n = static_cast<int>(inGioco.size());
    // The fixed numbers take `a` of the five places: 50 numbers with 2 fixed give C(48,3) = 17,296
    // outcomes.
    r.Previsti = n - a >= 0 ? BinomialiCinque.c[n - a][5 - a] : 0;
    const auto& scelte = Scelte();
    const bool fatto = PerOgniEsito(inGioco, fissi, 5, [&](const uint8_t* esito) {
        // Sizes are tried from 5 down. If some column holds s of the drawn numbers and none holds
        // more, s is the best score, so the first hit ends the search. With no hit it stays 0, the
        // class without a win.
        int migliore = 0;
        for (int s = 5; s >= 1 && migliore == 0; --s)
            for (unsigned m : scelte[static_cast<size_t>(s)])
                if (indice.Conta(esito, m) > 0) {
                    migliore = s;
                    break;
                }
        ++r.PerPunti[static_cast<size_t>(migliore)];
        if (++r.Esaminati % PassoAnalisi == 0) return Prosegui(avanzamento, r.Esaminati, r.Previsti);
        return true;
    });
    // After a stop `r` keeps the counts of the outcomes examined so far, so the caller must look
    // at the answer before taking them as final.
    return fatto;
}

std::string PercentualeGrafico(int64_t parte, int64_t totale) {
    if (totale <= 0) return "000,00";
    return Percentuale(parte, totale, 3, 2);
}

// Compares column by column, with no index. A number wins only if its entry is exactly 1, and the
// test x <= 50 guards the read. A stop leaves partial counts in `r`.
bool PuntiColonne(std::span<const Colonna5> colonne, const std::array<int32_t, 51>& vincenti,
                  std::array<int64_t, 6>& r, const Avanzamento& avanzamento) {
    r.fill(0);
    const auto totale = static_cast<int64_t>(colonne.size());
    int64_t fatte = 0;
    for (const Colonna5& c : colonne) {
        int punti = 0;
        for (uint8_t x : c)
            if (x <= 50 && vincenti[x] == 1) ++punti;
        ++r[static_cast<size_t>(punti)];
        if (++fatte % PassoAnalisi == 0 && !Prosegui(avanzamento, fatte, totale)) return false;
    }
    return true;
}

// A[j] adds up the columns holding each j-subset of the k numbers, so a column with h hits is
// counted C(h,j) times. The alternating sum undoes this and leaves in W[h] the columns with
// exactly h hits. One column with 2 hits out of 3: A = 2, 1, 0 for j = 1..3, so W[1] = 2 - 2 = 0
// and W[2] = 1. W[0] is not worked out and stays 0.
std::array<int64_t, 6> ColonnePerPunti(const SottoinsiemiColonne& indice, const uint8_t* numeri, int k) {
    std::array<int64_t, 6> A{};
    // Masks below 1 << k touch only the first k positions; the others hold 0 and are no numbers.
    for (int j = 1; j <= k; ++j)
        for (unsigned s : Scelte()[static_cast<size_t>(j)])
            if (s < (1u << k)) A[static_cast<size_t>(j)] += indice.Conta(numeri, s);
    std::array<int64_t, 6> W{};
    for (int h = 1; h <= k; ++h)
        for (int j = h; j <= k; ++j) {
            const int64_t termine = BinomialiCinque.c[j][h] * A[static_cast<size_t>(j)];
            W[static_cast<size_t>(h)] += (j - h) % 2 == 0 ? termine : -termine;
        }
    return W;
}

bool CalcolaVinciteGarantite(const SottoinsiemiColonne& indice, const std::vector<int>& inGioco,
                             const std::vector<int>& comuni, int k, VinciteGarantite& r,
                             const Avanzamento& avanzamento) {
    r = VinciteGarantite{};
    r.K = k;
    if (k < 2 || k > 5) return true;
    // An outcome has only k places, so at most the first k common numbers can be required of it.
    const std::vector<int> richiesti(comuni.begin(), comuni.begin() + std::min<ptrdiff_t>(k, static_cast<ptrdiff_t>(comuni.size())));
    // Groups: best category b = k..2 with the classes 5 (five or more), 4..1, then no win.
    std::vector<GruppoVincite> gruppi(static_cast<size_t>(5 * (k - 1) + 1));
    for (int b = k; b >= 2; --b)
        for (int classe = 5; classe >= 1; --classe) {
            // Five classes for each best category, best first: with k = 5, category 4 in class 2
            // is at 5 + 3 = 8, and the group without a win is last, at 20.
            GruppoVincite& g = gruppi[static_cast<size_t>((k - b) * 5 + (5 - classe))];
            g.Migliore = b;
            g.Classe = classe;
            // -1 marks a minimum not yet set; 0 would not do, as it is a real count for the
            // categories below the best.
            g.Min.fill(-1);
        }
    const int n = static_cast<int>(inGioco.size());
    const int m = static_cast<int>(richiesti.size());
    const int64_t previsti = n - m >= k - m ? BinomialiCinque.c[n - m][k - m] : 0;
    int64_t esiti = 0;
    const bool fatto = PerOgniEsito(inGioco, richiesti, k, [&](const uint8_t* esito) {
        const std::array<int64_t, 6> W = ColonnePerPunti(indice, esito, k);
        // Single hits do not count as a win here: the search stops at 2, and b = 0 sends the
        // outcome to the last group.
        int b = 0;
        for (int j = k; j >= 2; --j)
            if (W[static_cast<size_t>(j)] >= 1) {
                b = j;
                break;
            }
        GruppoVincite& g = b == 0 ? gruppi.back()
                                  : gruppi[static_cast<size_t>((k - b) * 5 + (5 - static_cast<int>(std::min<int64_t>(W[static_cast<size_t>(b)], 5))))];
        ++g.Esiti;
        // Starts at the best category, so nothing is recorded above it; with b = 0 the loop does
        // not run.
        for (int j = b; j >= 2; --j) {
            const auto w = static_cast<int32_t>(W[static_cast<size_t>(j)]);
            int32_t& mn = g.Min[static_cast<size_t>(j)];
            int32_t& mx = g.Max[static_cast<size_t>(j)];
            if (mn < 0 || mn > w) mn = w;
            if (mx < w) mx = w;
        }
        if (++esiti % PassoAnalisi == 0) return Prosegui(avanzamento, esiti, previsti);
        return true;
    });
    // The groups are copied only after a complete walk: when stopped, `r` holds K but no group.
    if (!fatto) return false;
    r.Esiti = esiti;
    for (const GruppoVincite& g : gruppi)
        if (g.Esiti > 0) r.Gruppi.push_back(g);
    return true;
}

std::vector<std::array<std::string, 7>> RigheVinciteGarantite(const VinciteGarantite& v) {
    std::vector<std::array<std::string, 7>> righe;
    for (const GruppoVincite& g : v.Gruppi) {
        std::array<std::string, 7> r;
        r[0] = std::to_string(v.K);
        for (int j = g.Migliore; j >= 2; --j) {
            const int32_t mn = g.Min[static_cast<size_t>(j)], mx = g.Max[static_cast<size_t>(j)];
            // Categories 5 to 2 go to cells 2 to 5, and those above the best stay blank, as does
            // cell 1. Equal bounds give one number, "2", different ones a range, "1-3".
            r[static_cast<size_t>(7 - j)] = std::to_string(mn) + (mn != mx ? "-" + std::to_string(mx) : "");
        }
        // Two integer digits and three decimals: 1 outcome of 8 reads 12,500.
        r[6] = v.Esiti > 0 ? Percentuale(g.Esiti, v.Esiti, 2, 3) : "00,000";
        righe.push_back(r);
    }
    return righe;
}
