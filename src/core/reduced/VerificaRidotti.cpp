/*
 * Checks reduced designs by brute force over small index subsets. Rows are first brought to
 * ascending, duplicate-free form, because both table layouts used here, base 51 codes in
 * VerificaGaranzia and colex ranks in the counting code, give a subset one slot only when its
 * indices are sorted. VerificaGaranzia and RigheSuperflue then walk the choices of g2 numbers and
 * look up their g1-subsets in a table filled beforehand from the rows. ConteggioSottoinsiemi fills
 * its table in the constructor and only reads it afterwards. The remaining functions test the
 * order, text and numbering of rows without such tables.
 */
#include "core/reduced/VerificaRidotti.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/reduced/Combinazioni.h"
#include "core/reduced/MatriceRidotto.h"

namespace {

// Code of a sorted tuple of up to four indices 1..50: base 51 digits.
inline uint32_t Codice(const int* t, int n) {
    // Four digits stay below 51^4 = 6,765,201, so the code fits 32 bits. Tuples of different
    // lengths can share a code, so a table serves a single n.
    uint32_t c = 0;
    for (int i = 0; i < n; ++i) c = c * 51 + static_cast<uint32_t>(t[i]);
    return c;
}

uint32_t Potenza51(int n) {
    uint32_t p = 1;
    for (int i = 0; i < n; ++i) p *= 51;
    return p;
}

// Calls f(tuple) for every sorted t-subset of the sorted list `da`; true stops.
template <typename F> void PerSottoinsiemi(const int* da, int n, int t, F&& f) { PerOgniSottoinsieme(da, n, t, f); }

}  // namespace

// Rounding up counts a last cell without its blank: "1 2 3 4 5" has 9 characters, (9 + 1) / 2 = 5
// cells. An empty text gives no indices but leaves `valida` true.
RigaIndici IndiciRiga(std::string_view riga, bool& valida) {
    valida = true;
    RigaIndici indici;
    const int celle = static_cast<int>((riga.size() + 1) / 2);
    for (int j = 1; j <= celle; ++j) {
        const int r = ValoreCella(riga, j);
        if (r < 1 || r > 50) {
            valida = false;
            return {};
        }
        indici.push_back(r);
    }
    return indici;
}

EsitoVerifica VerificaGaranzia(const std::vector<RigaIndici>& righe, int nn, int g1, int g2) {
    EsitoVerifica esito;
    if (g1 <= 0 || g2 > nn) return esito;
    // These limits protect the storage below: `s` has five places, and a base 51 digit cannot hold
    // an index above 50.
    if (g1 > 4 || g2 > 5 || g1 > g2 || nn > 50) {
        esito.Valido = false;
        esito.Motivo = "garanzia non verificabile";
        return esito;
    }
    const int t = g1, m = g2;
    std::vector<uint8_t> coperto(Potenza51(t), 0);
    for (size_t i = 0; i < righe.size(); ++i) {
        RigaIndici r = righe[i];
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        // Sorting makes the two ends enough for the range test. One bad row ends the whole check,
        // whereas the counting functions further down skip it.
        if (r.empty() || r.front() < 1 || r.back() > nn) {
            esito.Valido = false;
            esito.Motivo = "riga " + std::to_string(i + 1) + ": indice fuori da 1.." + std::to_string(nn);
            return esito;
        }
        PerSottoinsiemi(r.data(), static_cast<int>(r.size()), t, [&](const int* tu) {
            coperto[Codice(tu, t)] = 1;
            return false;
        });
    }
    // Every m-subset of 1..nn must hold a covered t-subset.
    std::array<int, 5> s{};
    for (int i = 0; i < m; ++i) s[i] = i + 1;
    while (true) {
        bool incontrato = false;
        // The lambda assigns and returns the flag, so the search stops at the first covered
        // t-subset.
        PerSottoinsiemi(s.data(), m, t, [&](const int* tu) { return incontrato = coperto[Codice(tu, t)] != 0; });
        if (!incontrato) {
            esito.Valido = false;
            esito.Motivo = "garanzia " + std::to_string(g1) + " su " + std::to_string(g2) + " non rispettata";
            esito.Controesempio.assign(s.begin(), s.begin() + m);
            return esito;
        }
        // Step to the next choice in lexicographic order: find the rightmost place below its
        // maximum nn - m + 1 + i, raise it and restart the places after it. With nn = 6 and m = 3,
        // 1 5 6 has its last two places full, so 2 3 4 follows. When no place can rise, every
        // choice has been seen.
        int i = m - 1;
        while (i >= 0 && s[i] == nn - m + 1 + i) --i;
        if (i < 0) break;
        ++s[i];
        for (int j = i + 1; j < m; ++j) s[j] = s[j - 1] + 1;
    }
    return esito;
}

// Works from the innermost fraction outwards, rounding up at each step. For v = 8, k = 3, t = 2: 7
// / 2 gives 4, then 8 * 4 / 3 gives 11. Needs k >= t, or a divisor reaches zero or below.
long long LimiteSchoenheim(int v, int k, int t) {
    long long limite = 1;
    for (int i = t - 1; i >= 0; --i) {
        const long long num = static_cast<long long>(v - i) * limite;
        const long long den = k - i;
        limite = (num + den - 1) / den;
    }
    return limite;
}

namespace {

// Colex rank of a sorted tuple of indices 1..50.
inline uint32_t RangoColex1(const int* e, int n) { return RangoColex(e, n, 1); }

RigaIndici Ordinata(const RigaIndici& r) {
    RigaIndici s = r;
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

// Expects the output of Ordinata, since it looks only at the two ends.
bool IndiciValidi(const RigaIndici& r) { return !r.empty() && r.front() >= 1 && r.back() <= 50; }

}  // namespace

// `t` is clamped to 1..4 both for `t_` and for the table size, which must agree. A row with any
// index outside 1..50 is left out whole, and a repeated row counts each time.
ConteggioSottoinsiemi::ConteggioSottoinsiemi(const std::vector<RigaIndici>& righe, int t)
    : t_(std::clamp(t, 1, 4)), conta_(Binomiale(50, std::clamp(t, 1, 4)), 0) {
    for (const RigaIndici& riga : righe) {
        const RigaIndici r = Ordinata(riga);
        if (!IndiciValidi(r)) continue;
        PerSottoinsiemi(r.data(), static_cast<int>(r.size()), t_, [&](const int* tu) {
            ++conta_[RangoColex1(tu, t_)];
            return false;
        });
    }
}

int ConteggioSottoinsiemi::operator()(const RigaIndici& sottoinsieme) const {
    const RigaIndici s = Ordinata(sottoinsieme);
    // Repeated indices collapse first, so {3, 3} asked of a pair counter has size 1 and yields 0.
    if (static_cast<int>(s.size()) != t_ || !IndiciValidi(s)) return 0;
    return conta_[RangoColex1(s.data(), t_)];
}

std::vector<int> ConteggioSottoinsiemi::Istogramma(int nn) const {
    std::vector<int> ist;
    std::vector<int> tutti(std::clamp(nn, 0, 50));
    for (int i = 0; i < static_cast<int>(tutti.size()); ++i) tutti[i] = i + 1;
    PerSottoinsiemi(tutti.data(), static_cast<int>(tutti.size()), t_, [&](const int* tu) {
        const int j = conta_[RangoColex1(tu, t_)];
        // The vector grows to the highest count met, with zeros in the gaps. For pairs over 1..3
        // and rows {1,2,3} and {1,2}, the result is {0, 2, 1}: two pairs in one row, one pair in
        // two.
        if (static_cast<int>(ist.size()) <= j) ist.resize(j + 1, 0);
        ++ist[j];
        return false;
    });
    return ist;
}

// A row counts once per index even if it repeats it. An index outside 1..nn is ignored by itself,
// and the rest of its row still counts.
std::vector<int> GradiIndici(const std::vector<RigaIndici>& righe, int nn) {
    std::vector<int> gradi(std::max(nn, 0) + 1, 0);
    for (const RigaIndici& riga : righe)
        for (int x : Ordinata(riga))
            if (x >= 1 && x <= nn) ++gradi[x];
    return gradi;
}

// Each row is judged with all the others in place, so the listed rows are not necessarily
// removable together: two identical rows are both listed.
std::vector<int> RigheSuperflue(const std::vector<RigaIndici>& righe, int nn, int g1, int g2) {
    const int t = g1, m = g2;
    std::vector<int> superflue;
    // Outside these limits no search is made and every row is listed.
    if (t < 1 || t > 4 || m < t || m > 5 || nn > 50 || m > nn) {
        for (size_t i = 0; i < righe.size(); ++i) superflue.push_back(static_cast<int>(i) + 1);
        return superflue;
    }
    // Per t-subset: how many rows hold it (capped at 2) and the last that did.
    std::vector<uint8_t> quante(Binomiale(50, t), 0);
    std::vector<int32_t> quale(Binomiale(50, t), -1);
    for (size_t i = 0; i < righe.size(); ++i) {
        const RigaIndici r = Ordinata(righe[i]);
        if (!IndiciValidi(r)) continue;
        PerSottoinsiemi(r.data(), static_cast<int>(r.size()), t, [&](const int* tu) {
            const uint32_t k = RangoColex1(tu, t);
            if (quale[k] != static_cast<int32_t>(i)) {
                // The cap keeps the 8-bit counter from wrapping round to 0, which would read as
                // uncovered. `quale` identifies the sole holder only while the count is 1.
                if (quante[k] < 2) ++quante[k];
                quale[k] = static_cast<int32_t>(i);
            }
            return false;
        });
    }
    // A choice of m indices met by one row only makes that row needed; a
    // t-subset held by two rows means two rows meet the choice.
    std::vector<bool> necessaria(righe.size(), false);
    std::array<int, 5> s{};
    for (int i = 0; i < m; ++i) s[i] = i + 1;
    while (true) {
        int32_t unica = -1;
        bool piu = false;
        PerSottoinsiemi(s.data(), m, t, [&](const int* tu) {
            const uint32_t k = RangoColex1(tu, t);
            if (quante[k] == 0) return false;
            // A second row shows up either as a t-subset held twice or as two t-subsets with
            // different holders. With rows {1,2,3} and {3,4,5} and pairs, the choice 1 3 4 finds 1
            // 3 in the first and 3 4 in the second, so neither becomes needed by it.
            if (quante[k] > 1 || (unica >= 0 && unica != quale[k])) return piu = true;
            unica = quale[k];
            return false;
        });
        // A choice that no row meets leaves `unica` at -1 and marks nothing.
        if (!piu && unica >= 0) necessaria[unica] = true;
        int i = m - 1;
        while (i >= 0 && s[i] == nn - m + 1 + i) --i;
        if (i < 0) break;
        ++s[i];
        for (int j = i + 1; j < m; ++j) s[j] = s[j - 1] + 1;
    }
    for (size_t i = 0; i < righe.size(); ++i)
        if (!necessaria[i]) superflue.push_back(static_cast<int>(i) + 1);
    return superflue;
}

// Groups may be in any order. An empty row fits any group, but with no groups at all the first row
// is reported.
int RigaFuoriDaiGruppi(const std::vector<RigaIndici>& righe, const std::vector<std::vector<int>>& gruppi) {
    for (size_t i = 0; i < righe.size(); ++i) {
        bool dentro = false;
        for (const auto& g : gruppi)
            if (std::all_of(righe[i].begin(), righe[i].end(),
                            [&](int x) { return std::find(g.begin(), g.end(), x) != g.end(); }))
                dentro = true;
        if (!dentro) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool PrimaNumerica(const RigaIndici& a, const RigaIndici& b) { return Ordinata(a) < Ordinata(b); }

// Reversing puts the largest index first in the comparison: {3,4,5} precedes {1,2,6} because 5 <
// 6, while PrimaNumerica puts {1,2,6} first.
bool PrimaColex(const RigaIndici& a, const RigaIndici& b) {
    RigaIndici x = Ordinata(a), y = Ordinata(b);
    std::reverse(x.begin(), x.end());
    std::reverse(y.begin(), y.end());
    return x < y;
}

bool PrimaDecrescente(const RigaIndici& a, const RigaIndici& b) { return PrimaNumerica(b, a); }

// Neighbours suffice because the orders are transitive. Being strict, they also reject two equal
// rows in succession.
bool InOrdine(const std::vector<RigaIndici>& righe, bool (*prima)(const RigaIndici&, const RigaIndici&)) {
    for (size_t i = 1; i < righe.size(); ++i)
        if (!prima(righe[i - 1], righe[i])) return false;
    return true;
}

bool FormaRigaValida(std::string_view riga, int k, bool bloccoFinale) {
    int precedente = 0;
    for (int j = 0; j < k; ++j) {
        const size_t p = static_cast<size_t>(2 * j);
        // The first character must be 1 to 9, which rules out a leading zero or blank.
        if (p >= riga.size() || riga[p] < '1' || riga[p] > '9') return false;
        const bool ultima = j == k - 1;
        int valore = riga[p] - '0';
        if (p + 1 < riga.size() && riga[p + 1] != ' ') {
            if (riga[p + 1] < '0' || riga[p + 1] > '9') return false;
            valore = valore * 10 + (riga[p + 1] - '0');
        } else if (p + 1 < riga.size()) {
            if (ultima && !bloccoFinale) return false;  // the blank of the last cell
        } else if (!ultima || bloccoFinale) {
            return false;
        }
        if (valore <= precedente || valore > 50) return false;
        precedente = valore;
    }
    // The length test rejects text after the last cell. The odd length 2k - 1 is left for a
    // one-digit last index without its blank: "1 2 3 4" has 7 characters for k = 4.
    return riga.size() == static_cast<size_t>(2 * k) ||
           (riga.size() == static_cast<size_t>(2 * k - 1) && !bloccoFinale && precedente < 10);
}

std::vector<RigaIndici> RinumeraCompatto(const std::vector<RigaIndici>& righe) {
    // `nuovo` first marks the indices in use, then holds their new numbers. Rows {2,7} and {7,9}
    // become {1,2} and {2,3}.
    std::array<int, 52> nuovo{};
    for (const RigaIndici& r : righe)
        for (int x : r)
            if (x >= 1 && x <= 50) nuovo[x] = 1;
    int n = 0;
    for (int x = 1; x <= 50; ++x)
        if (nuovo[x]) nuovo[x] = ++n;
    std::vector<RigaIndici> esito;
    for (const RigaIndici& r : righe) {
        RigaIndici s;
        // Order and repeats within a row are kept, and a value outside 1..50 passes through
        // unchanged.
        for (int x : r) s.push_back(x >= 1 && x <= 50 ? nuovo[x] : x);
        esito.push_back(s);
    }
    return esito;
}
