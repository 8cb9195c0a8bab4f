/*
 * Labels become 0-based positions and each t-subset a colex rank, so tallies, bounds and costs sit
 * in flat arrays indexed by rank. The Ricottura constructor counts the fixed rows, then the
 * starting rows; Cerca picks an out-of-bounds rank, has MossaCopri or MossaScopri propose one
 * label swap, and plays it through Applica, which keeps tallies, cost and work lists in step. A
 * refused swap is undone by applying it with the signs reversed. CercaCopertura checks the ranges
 * these arrays rely on and reads the rows only when the cost reached 0.
 */
#include "core/reduced/RicercaLocaleRidotti.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>

#include "core/reduced/Combinazioni.h"

namespace {

const TabellaBinomiali& B = Binomiale;

// Colex rank of a sorted tuple of 0-based positions.
inline uint32_t Rango(const int* e, int n) { return RangoColex(e, n); }

template <typename F> void Sottoinsiemi(const int* da, int n, int r, F&& f) { PerOgniSottoinsieme(da, n, r, f); }

// Keeps a reference to the problem, which must outlive the object. Between moves costo_ equals the
// sum of CostoDi over all ranks, and a rank is in mancanti_ or eccessi_ exactly when its own cost
// is not 0. Rows in righe_ stay sorted, because ranking needs ascending positions.
class Ricottura {
public:
    Ricottura(const ProblemaCopertura& p, uint32_t seme) : p_(p), caso_(seme) {
        n_ = static_cast<int>(p.Etichette.size());
        for (int i = 0; i < n_; ++i) posizione_[p.Etichette[i]] = i;
        nT_ = B(n_, p.T);
        conta_.assign(nT_, 0);
        minimo_.assign(nT_, p.Minimo);
        massimo_.assign(nT_, p.Massimo > 0 ? p.Massimo : 1 << 20);
        // These override the general bounds filled in above. A Massimo of 0 is taken literally
        // here, while the general one turns 0 into 1 << 20.
        for (const auto& s : p.Speciali) {
            std::array<int, 6> e{};
            int m = 0;
            for (int x : s.Sottoinsieme) e[m++] = posizione_[x];
            std::sort(e.begin(), e.begin() + m);
            const uint32_t r = Rango(e.data(), m);
            minimo_[r] = s.Minimo;
            massimo_[r] = s.Massimo;
        }
        dove_.assign(nT_, -1);
        lista_.assign(nT_, 0);
        // Labels outside Etichette are dropped before counting. No move touches these rows, so
        // their tallies are a constant share of conta_.
        for (const RigaIndici& f : p.Fisse) {
            std::array<int, 6> e{};
            int m = 0;
            for (int x : f)
                if (x >= 1 && x <= 50 && posizione_[x] >= 0) e[m++] = posizione_[x];
            std::sort(e.begin(), e.begin() + m);
            Sottoinsiemi(e.data(), m, p.T, [&](const int* u) { ++conta_[Rango(u, p_.T)]; });
        }
        // The cost is summed in full only here; Applica then adjusts it by differences, so this
        // has to come before the first free row is added.
        for (uint32_t r = 0; r < nT_; ++r) {
            costo_ += CostoDi(r);
            Aggiorna(r);
        }
        righe_.resize(p.Righe);
        for (int i = 0; i < p.Righe; ++i) {
            Riga& b = righe_[i];
            if (i < static_cast<int>(p.Partenza.size())) {
                for (int j = 0; j < p.K; ++j) b[j] = posizione_[p.Partenza[i][j]];
            } else {
                std::vector<int> tutti(n_);
                for (int j = 0; j < n_; ++j) tutti[j] = j;
                std::shuffle(tutti.begin(), tutti.end(), caso_);
                for (int j = 0; j < p.K; ++j) b[j] = tutti[j];
            }
            std::sort(b.begin(), b.begin() + p.K);
            Applica(b, +1);
        }
    }

    int64_t Costo() const { return costo_; }

    bool Cerca(const OpzioniRicercaLocale& o, std::chrono::steady_clock::time_point scadenza) {
        double temperatura = o.Temperatura;
        const int64_t passi = o.PassiPerGiro > 0 ? o.PassiPerGiro : std::max<int64_t>(1000, 20LL * p_.Righe);
        std::uniform_real_distribution<double> u01(0, 1);
        miglior_ = costo_;
        migliori_ = righe_;
        while (costo_ > 0) {
            // The clock is read once per sweep, so the search may overrun the deadline by up to a
            // sweep.
            if (std::chrono::steady_clock::now() > scadenza) return false;
            for (int64_t passo = 0; passo < passi && costo_ > 0; ++passo) {
                // Mend a missing subset while there is one: with an exact
                // count of rows every excess has a deficit beside it.
                const auto& lista = mancanti_.empty() ? eccessi_ : mancanti_;
                if (lista.empty()) break;
                const uint32_t t = lista[std::uniform_int_distribution<size_t>(0, lista.size() - 1)(caso_)];
                std::array<int, 6> T{};
                Sradica(t, p_.T, T.data());
                int riga = -1, esce = -1, entra = -1;
                if (conta_[t] < minimo_[t]) {
                    // A row holding all of T but one takes the missing label.
                    if (!MossaCopri(T, riga, esce, entra)) continue;
                } else {
                    // A row holding T gives up one of its labels.
                    if (!MossaScopri(t, T, riga, esce, entra)) continue;
                }
                Riga nuova = righe_[riga];
                for (int j = 0; j < p_.K; ++j)
                    if (nuova[j] == esce) nuova[j] = entra;
                std::sort(nuova.begin(), nuova.begin() + p_.K);
                // With the old row taken out and the new one put in, subsets common to both end
                // with their tally unchanged, and delta is the effect of the swap alone.
                const int64_t prima = costo_;
                Applica(righe_[riga], -1);
                Applica(nuova, +1);
                const int64_t delta = costo_ - prima;
                // At temperature 0.6 a delta of 1 passes with probability exp(-1 / 0.6), about
                // 0.19; at the floor of 0.05 it is exp(-20), practically never.
                if (delta <= 0 || u01(caso_) < std::exp(-static_cast<double>(delta) / temperatura)) {
                    righe_[riga] = nuova;
                    if (costo_ < miglior_) {
                        miglior_ = costo_;
                        migliori_ = righe_;
                    }
                } else {
                    Applica(nuova, -1);
                    Applica(righe_[riga], +1);
                }
            }
            // The floor keeps the divisor in the acceptance test away from 0. Starting at 0.6 with
            // a factor of 0.999, it is reached after roughly 2,480 sweeps.
            temperatura = std::max(temperatura * o.Raffreddamento, 0.05);
        }
        migliori_ = righe_;
        miglior_ = 0;
        return true;
    }

    int64_t Migliore() const { return miglior_; }

    // Reads righe_, which is a solution only once Cerca has returned true. The labels are sorted
    // again because Etichette need not be ascending.
    std::vector<RigaIndici> Risultato() const {
        std::vector<RigaIndici> r;
        for (const Riga& b : righe_) {
            RigaIndici x;
            for (int j = 0; j < p_.K; ++j) x.push_back(p_.Etichette[b[j]]);
            std::sort(x.begin(), x.end());
            r.push_back(x);
        }
        return r;
    }

private:
    using Riga = std::array<int, 6>;

    // Inverse of the colex rank: from the largest element down, takes the greatest x with B(x, i)
    // <= rango and subtracts it. Rank 4 with n = 2 gives x = 3 (B = 3, rest 1), then x = 1, so the
    // pair {1, 3}.
    void Sradica(uint32_t rango, int n, int* e) const {
        int x = n_ - 1;
        for (int i = n; i >= 1; --i) {
            while (B(x, i) > rango) --x;
            e[i - 1] = x;
            rango -= B(x, i);
            --x;
        }
    }

    // Distance to the nearer bound: with both bounds at 1, a tally of 3 costs 2 and a tally of 0
    // costs 1.
    int64_t CostoDi(uint32_t r) const {
        const int c = conta_[r];
        return c < minimo_[r] ? minimo_[r] - c : (c > massimo_[r] ? c - massimo_[r] : 0);
    }

    // Keeps r in the list of subsets below their bound or above it.
    void Aggiorna(uint32_t r) {
        const int stato = conta_[r] < minimo_[r] ? 1 : (conta_[r] > massimo_[r] ? 2 : 0);
        if (stato == lista_[r]) return;
        // Removal in constant time: the last entry moves into the hole and its dove_ is updated.
        // Taking 3 out of {7, 3, 9} leaves {7, 9}, with 9 now in slot 1.
        if (lista_[r] != 0) {
            auto& l = lista_[r] == 1 ? mancanti_ : eccessi_;
            const uint32_t ultimo = l.back();
            l[dove_[r]] = ultimo;
            dove_[ultimo] = dove_[r];
            l.pop_back();
        }
        lista_[r] = static_cast<int8_t>(stato);
        if (stato != 0) {
            auto& l = stato == 1 ? mancanti_ : eccessi_;
            dove_[r] = static_cast<int32_t>(l.size());
            l.push_back(r);
        }
    }

    void Applica(const Riga& b, int segno) {
        Sottoinsiemi(b.data(), p_.K, p_.T, [&](const int* u) {
            const uint32_t r = Rango(u, p_.T);
            // The old cost must come off before the tally changes, and Aggiorna must see the new
            // tally.
            costo_ -= CostoDi(r);
            conta_[r] += segno;
            costo_ += CostoDi(r);
            Aggiorna(r);
        });
    }

    bool MossaCopri(const std::array<int, 6>& T, int& riga, int& esce, int& entra) {
        // Rows holding exactly t - 1 labels of T, sampled.
        for (int tentativo = 0; tentativo < 64; ++tentativo) {
            const int i = std::uniform_int_distribution<int>(0, p_.Righe - 1)(caso_);
            const Riga& b = righe_[i];
            int dentro = 0, manca = -1;
            for (int a = 0; a < p_.T; ++a) {
                if (std::find(b.begin(), b.begin() + p_.K, T[a]) != b.begin() + p_.K)
                    ++dentro;
                else
                    manca = T[a];
            }
            if (dentro != p_.T - 1) continue;
            std::array<int, 6> fuori{};
            int m = 0;
            for (int j = 0; j < p_.K; ++j)
                if (std::find(T.begin(), T.begin() + p_.T, b[j]) == T.begin() + p_.T) fuori[m++] = b[j];
            riga = i;
            // The row keeps its T - 1 labels of the subset and loses one outside it. Since T < K,
            // m is at least 2 and the range is never empty.
            esce = fuori[std::uniform_int_distribution<int>(0, m - 1)(caso_)];
            entra = manca;
            return true;
        }
        return false;
    }

    // Dropping any one label of T lowers its tally by one. Sampling finds nothing when no free row
    // holds T, for instance when the excess comes from the fixed rows alone; Cerca then spends the
    // step and draws again.
    bool MossaScopri(uint32_t, const std::array<int, 6>& T, int& riga, int& esce, int& entra) {
        for (int tentativo = 0; tentativo < 256; ++tentativo) {
            const int i = std::uniform_int_distribution<int>(0, p_.Righe - 1)(caso_);
            const Riga& b = righe_[i];
            bool tutto = true;
            for (int a = 0; a < p_.T && tutto; ++a)
                tutto = std::find(b.begin(), b.begin() + p_.K, T[a]) != b.begin() + p_.K;
            if (!tutto) continue;
            riga = i;
            esce = T[std::uniform_int_distribution<int>(0, p_.T - 1)(caso_)];
            do {
                entra = std::uniform_int_distribution<int>(0, n_ - 1)(caso_);
            } while (std::find(b.begin(), b.begin() + p_.K, entra) != b.begin() + p_.K);
            return true;
        }
        return false;
    }

    const ProblemaCopertura& p_;
    std::mt19937 caso_;
    int n_ = 0;
    std::array<int, 51> posizione_ = [] {
        std::array<int, 51> a{};
        a.fill(-1);
        return a;
    }();
    uint32_t nT_ = 0;
    std::vector<int32_t> conta_, minimo_, massimo_, dove_;
    std::vector<int8_t> lista_;  // 0 within bounds, 1 below, 2 above
    std::vector<uint32_t> mancanti_, eccessi_;
    std::vector<Riga> righe_, migliori_;
    int64_t costo_ = 0, miglior_ = 0;
};

}  // namespace

std::optional<std::vector<RigaIndici>> CercaCopertura(const ProblemaCopertura& problema,
                                                      const OpzioniRicercaLocale& opzioni, int64_t* costoFinale) {
    const int n = static_cast<int>(problema.Etichette.size());
    // K up to 6 fits the six-cell arrays, labels up to 50 fit posizione_, and T < K leaves
    // MossaCopri a label to give up. A refused problem leaves costoFinale unwritten.
    if (problema.K < 2 || problema.K > 6 || problema.T < 1 || problema.T > 3 || problema.T >= problema.K ||
        n < problema.K || n > 50 || problema.Righe < 1)
        return std::nullopt;
    const auto scadenza =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int64_t>(opzioni.Secondi * 1000));
    Ricottura r(problema, opzioni.Seme);
    const bool risolto = r.Cerca(opzioni, scadenza);
    if (costoFinale) *costoFinale = r.Migliore();
    if (!risolto) return std::nullopt;
    return r.Risultato();
}
