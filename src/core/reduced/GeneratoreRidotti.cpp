/*
 * Builds reduced designs: rows of k numbers out of v such that any m of the v numbers share at
 * least t with some row. GeneraRidotto runs several seeded constructions, keeps the smallest and
 * can spend the time left improving it. Each construction lives in a Costruttore, whose counters
 * tell which m-subsets are still unmet. The last functions list the keys whose design comes from a
 * file, and write, read and describe such files. Numbers run from 0 inside the builder and from 1
 * in the rows handed out.
 */
#include "core/reduced/GeneratoreRidotti.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <set>

#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/Combinazioni.h"
#include "core/reduced/MatriceRidotto.h"
#include "core/reduced/catalogue/IndiciRidotti.h"

namespace {

// Sorts the first n (at most 5) numbers of a row.
template <typename A> void OrdinaPrimi(A& a, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && a[j - 1] > a[j]; --j) std::swap(a[j - 1], a[j]);
}

const TabellaBinomiali& C = Binomiale;

inline uint32_t Rango(const int* e, int n) { return RangoColex(e, n); }

template <typename F> void Sottoinsiemi(const int* da, int n, int r, F&& f) { PerOgniSottoinsieme(da, n, r, f); }

// One design under construction. A t-subset is covered when some row holds it, and an m-subset is
// met when at least one of its t-subsets is covered. Aggiungi, Togli and Sfoltisci keep the three
// counters in step with the rows; Ricostruisci counts them afresh.
class Costruttore {
public:
    Costruttore(int v, int k, int t, int m, uint32_t seme) : v_(v), k_(k), t_(t), m_(m), caso_(seme) {
        nT_ = C(v, t);
        nM_ = C(v, m);
        // With no row yet, each t-subset lies in C(v - t, m - t) unmet m-subsets: for v = 10, t =
        // 3, m = 5 that is C(7, 2) = 21.
        guadagno_.assign(nT_, static_cast<int32_t>(C(v - t, m - t)));
        coperto_.assign(nT_, 0);
        soddisfatto_.assign(nM_, 0);
        etichetta_.resize(v);
        std::iota(etichetta_.begin(), etichetta_.end(), 0);
        std::shuffle(etichetta_.begin(), etichetta_.end(), caso_);
    }

    // Rows given beforehand (0-based numbers), kept unless the pruning finds
    // them superfluous.
    void Precarica(const std::vector<RigaIndici>& righe) {
        for (const RigaIndici& r : righe) {
            Blocco b{};
            for (int i = 0; i < k_; ++i) b[i] = r[i];
            Aggiungi(b);
        }
    }

    void Costruisci() {
        Avido();
        Sfoltisci();
    }

    // Improvement passes until `scadenza`: take a few rows away, meet the
    // m-subsets they leave unmet with the greedy choice again, drop what has
    // become superfluous, and keep the result when it is no larger.
    void Migliora(std::chrono::steady_clock::time_point scadenza) {
        // The clock is read between passes only, so a pass begun before the deadline runs to its
        // end.
        while (std::chrono::steady_clock::now() < scadenza && blocchi_.size() > 1) {
            const std::vector<Blocco> prima = blocchi_;
            const size_t togliere =
                std::uniform_int_distribution<size_t>(1, std::max<size_t>(2, blocchi_.size() / 8))(caso_);
            for (size_t n = 0; n < togliere && !blocchi_.empty(); ++n)
                Togli(std::uniform_int_distribution<size_t>(0, blocchi_.size() - 1)(caso_));
            Avido();
            Sfoltisci();
            // A result of equal size stays, which lets the search move between designs of the same
            // size; a larger one is undone by counting the saved rows again.
            if (blocchi_.size() > prima.size()) Ricostruisci(prima);
        }
    }

    size_t Righe() const { return blocchi_.size(); }

    std::vector<RigaIndici> Risultato() const {
        std::vector<RigaIndici> righe;
        for (const auto& b : blocchi_) {
            RigaIndici r;
            for (int i = 0; i < k_; ++i) r.push_back(b[i] + 1);
            std::sort(r.begin(), r.end());
            righe.push_back(r);
        }
        std::sort(righe.begin(), righe.end());
        return righe;
    }

private:
    using Blocco = std::array<int, 5>;

    // Calls f(rank of M, sorted M) for every m-subset M containing the sorted t-subset T.
    template <typename F> void Sovrainsiemi(const int* T, F&& f) {
        PerOgniSovrainsieme(T, t_, v_, m_, [&](const int* M) { f(Rango(M, m_), M); });
    }

    // T has just got its first row. Each m-subset holding T gains one covered t-subset, and one
    // that had none becomes met, so it no longer counts in the gain of its t-subsets.
    void Copri(const int* T) {
        Sovrainsiemi(T, [&](uint32_t r, const int* M) {
            if (soddisfatto_[r]++ == 0)
                Sottoinsiemi(M, m_, t_, [&](const int* u) { --guadagno_[Rango(u, t_)]; });
        });
    }

    // The exact reverse of Copri, for a T that has lost its last row; the two must change together
    // or the gains drift.
    void Scopri(const int* T) {
        Sovrainsiemi(T, [&](uint32_t r, const int* M) {
            if (--soddisfatto_[r] == 0)
                Sottoinsiemi(M, m_, t_, [&](const int* u) { ++guadagno_[Rango(u, t_)]; });
        });
    }

    void Togli(size_t i) {
        const Blocco b = blocchi_[i];
        blocchi_[i] = blocchi_.back();
        blocchi_.pop_back();
        Sottoinsiemi(b.data(), k_, t_, [&](const int* u) {
            if (--coperto_[Rango(u, t_)] == 0) Scopri(u);
        });
    }

    void Ricostruisci(const std::vector<Blocco>& blocchi) {
        guadagno_.assign(nT_, static_cast<int32_t>(C(v_ - t_, m_ - t_)));
        coperto_.assign(nT_, 0);
        soddisfatto_.assign(nM_, 0);
        blocchi_.clear();
        for (const Blocco& b : blocchi) Aggiungi(b);
    }

    void Aggiungi(Blocco b) {
        OrdinaPrimi(b, k_);
        Sottoinsiemi(b.data(), k_, t_, [&](const int* u) {
            if (coperto_[Rango(u, t_)]++ == 0) Copri(u);
        });
        blocchi_.push_back(b);
    }

    // Grows `b` (sorted, n elements) to k elements, each time taking the
    // number that brings the most unmet m-subsets.
    int64_t Estendi(Blocco& b, int n) {
        while (n < k_) {
            int migliore = -1;
            int64_t punti = -1;
            int pari = 0;
            for (int x = 0; x < v_; ++x) {
                if (std::find(b.begin(), b.begin() + n, x) != b.begin() + n) continue;
                int64_t p = 0;
                // x with each (t - 1)-subset of the row makes a t-subset that the longer row would
                // newly hold; an m-subset reached through two of them counts twice.
                Sottoinsiemi(b.data(), n, t_ - 1, [&](const int* s) {
                    std::array<int, 5> u{};
                    std::merge(s, s + t_ - 1, &x, &x + 1, u.begin());
                    p += guadagno_[Rango(u.data(), t_)];
                });
                // For t = 1 the walk over 0-subsets calls nothing, and the rank of a single number
                // is the number itself.
                if (t_ == 1) p = guadagno_[x];
                if (p > punti) {
                    punti = p;
                    migliore = x;
                    pari = 1;
                } else if (p == punti && std::uniform_int_distribution<int>(0, pari++)(caso_) == 0) {
                    // The second equal number replaces the first with chance 1/2, the third with
                    // 1/3, so each of the equals is as likely to be taken.
                    migliore = x;
                }
            }
            b[n++] = migliore;
            OrdinaPrimi(b, n);
        }
        int64_t totale = 0;
        Sottoinsiemi(b.data(), k_, t_, [&](const int* u) { totale += guadagno_[Rango(u, t_)]; });
        return totale;
    }

    // Rows grown from the t-subset that meets the most unmet m-subsets.  The
    // counts only fall while rows are added, so a stale heap entry is pushed
    // back with its current count and the top is always a true maximum.
    void AvidoGlobale() {
        std::vector<std::pair<int64_t, uint32_t>> mucchio;
        mucchio.reserve(nT_);
        std::vector<uint32_t> rumore(nT_);
        for (uint32_t i = 0; i < nT_; ++i) rumore[i] = static_cast<uint32_t>(caso_());
        auto chiave = [&](uint32_t i) { return (static_cast<int64_t>(guadagno_[i]) << 32) | rumore[i]; };
        for (uint32_t i = 0; i < nT_; ++i) mucchio.emplace_back(chiave(i), i);
        std::make_heap(mucchio.begin(), mucchio.end());
        while (!mucchio.empty()) {
            std::pop_heap(mucchio.begin(), mucchio.end());
            auto [valore, i] = mucchio.back();
            mucchio.pop_back();
            // Gains do not rise here, so a t-subset at 0 is done with for good. When the heap is
            // empty no gain is left, and so no m-subset is unmet.
            if (guadagno_[i] <= 0) continue;
            if (valore != chiave(i)) {
                mucchio.emplace_back(chiave(i), i);
                std::push_heap(mucchio.begin(), mucchio.end());
                continue;
            }
            Blocco b{};
            DaRangoColex(i, t_, b.data());
            Estendi(b, t_);
            Aggiungi(b);
        }
    }

    void Avido() {
        // With t < m the t-subsets compete by gain. With t = m each gain is 1 or 0, so a walk over
        // the m-subsets in shuffled labels does without the heap.
        if (t_ < m_) {
            AvidoGlobale();
            return;
        }
        uint32_t cursore = 0;
        std::array<int, 5> M{};
        while (true) {
            while (cursore < nM_ && soddisfatto_[Rango(Rietichetta(cursore, M), m_)] > 0) ++cursore;
            if (cursore >= nM_) return;
            Rietichetta(cursore, M);
            Blocco migliore{};
            int64_t punti = -1;
            // Here t = m, so the one T is M itself; the row grown from it holds M, and the cursor
            // can move on.
            Sottoinsiemi(M.data(), m_, t_, [&](const int* T) {
                Blocco b{};
                std::copy(T, T + t_, b.begin());
                const int64_t p = Estendi(b, t_);
                if (p > punti) {
                    punti = p;
                    migliore = b;
                }
            });
            Aggiungi(migliore);
        }
    }

    // The m-subset of colex rank `r` under the run's own labelling of the
    // numbers, sorted; returned through M.
    const int* Rietichetta(uint32_t r, std::array<int, 5>& M) {
        DaRangoColex(r, m_, M.data());
        for (int i = 0; i < m_; ++i) M[i] = etichetta_[M[i]];
        OrdinaPrimi(M, m_);
        return M.data();
    }

    // Drops every row whose m-subsets all stay met by the other rows.
    void Sfoltisci() {
        std::vector<size_t> ordine(blocchi_.size());
        std::iota(ordine.begin(), ordine.end(), 0);
        // The rows are tried in random order, as dropping one can make another needed; each drop
        // updates the counters at once.
        std::shuffle(ordine.begin(), ordine.end(), caso_);
        std::vector<bool> tolto(blocchi_.size(), false);
        for (size_t i : ordine) {
            const Blocco& b = blocchi_[i];
            std::vector<uint64_t> persi;
            Sottoinsiemi(b.data(), k_, t_, [&](const int* u) {
                // A count of 1 means that this row alone holds the t-subset, which would be
                // uncovered without it. A 64-bit mask is enough, as numbers stay below 50.
                if (coperto_[Rango(u, t_)] == 1) {
                    uint64_t maschera = 0;
                    for (int j = 0; j < t_; ++j) maschera |= 1ULL << u[j];
                    persi.push_back(maschera);
                }
            });
            bool superfluo = true;
            for (uint64_t p : persi) {
                std::array<int, 5> T{};
                int n = 0;
                for (int x = 0; x < v_; ++x)
                    if (p >> x & 1) T[n++] = x;
                Sovrainsiemi(T.data(), [&](uint32_t r, const int* M) {
                    if (!superfluo) return;
                    uint64_t mm = 0;
                    for (int j = 0; j < m_; ++j) mm |= 1ULL << M[j];
                    int dentro = 0;
                    for (uint64_t q : persi)
                        if ((q & ~mm) == 0) ++dentro;
                    // M stays met only if more of its t-subsets are covered than this row would
                    // take away: with 3 covered and 2 lost one remains, with 2 and 2 the row must
                    // stay.
                    if (soddisfatto_[r] <= dentro) superfluo = false;
                });
                if (!superfluo) break;
            }
            if (!superfluo) continue;
            Sottoinsiemi(b.data(), k_, t_, [&](const int* u) {
                if (--coperto_[Rango(u, t_)] == 0) Scopri(u);
            });
            tolto[i] = true;
        }
        std::vector<Blocco> restano;
        for (size_t i = 0; i < blocchi_.size(); ++i)
            if (!tolto[i]) restano.push_back(blocchi_[i]);
        blocchi_ = std::move(restano);
    }

    int v_, k_, t_, m_;
    std::mt19937 caso_;
    uint32_t nT_ = 0, nM_ = 0;
    // For each t-subset, by colex rank: the number of unmet m-subsets that hold it.
    std::vector<int32_t> guadagno_;
    // For each t-subset, by colex rank: the number of rows that hold it.
    std::vector<uint16_t> coperto_;
    // For each m-subset, by colex rank: how many of its t-subsets are covered, at most C(5, 2) =
    // 10, so a byte is enough.
    std::vector<uint8_t> soddisfatto_;
    std::vector<int> etichetta_;
    std::vector<Blocco> blocchi_;
};

}  // namespace

std::vector<RigaIndici> GeneraRidotto(int v, int k, int t, int m, const OpzioniGeneratore& opzioni) {
    if (v < 1 || v > 50 || k < 1 || k > 5 || t < 1 || t > k || m < t || m > 5) return {};
    // With v <= k one row holds every number, and with m > v there is no m-subset to meet; one row
    // of the first numbers answers both.
    if (v <= k || m > v) {
        RigaIndici tutta;
        for (int i = 1; i <= std::min(v, k); ++i) tutta.push_back(i);
        return {tutta};
    }
    // Split into q groups, any m numbers put t of them in one group: rows
    // covering every t-subset of each group then meet the guarantee.  For 3
    // of 5 two halves do much better than any greedy choice of rows.
    int gruppi = 1;
    while (gruppi < m && (m + gruppi) / (gruppi + 1) >= t) ++gruppi;
    const auto inizio = std::chrono::steady_clock::now();
    const auto scadenza = inizio + std::chrono::milliseconds(static_cast<int64_t>(opzioni.SecondiMassimi * 1000));
    std::unique_ptr<Costruttore> migliore;
    // A few seeded greedy runs; the time left goes to improving the smallest.
    for (int tentativo = 0; tentativo < std::max(opzioni.Tentativi, 1); ++tentativo) {
        const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        // The first attempt has no time check, so migliore is set after the loop.
        if (tentativo > 0 && trascorsi > opzioni.SecondiMassimi / 4) break;
        const uint32_t seme = opzioni.Seme * 7919u + static_cast<uint32_t>(tentativo);
        auto c = std::make_unique<Costruttore>(v, k, t, m, seme);
        // Even attempts start from the groups, odd ones from nothing. For t = 3, m = 5 there are 2
        // groups: 5 numbers put 3 into one of 2 groups, but perhaps only 2 into one of 3.
        if (gruppi > 1 && tentativo % 2 == 0) {
            OpzioniGeneratore perGruppo;
            perGruppo.Seme = seme;
            perGruppo.Tentativi = 1;
            perGruppo.Migliora = false;
            int primo = 0;
            for (int g = 0; g < gruppi; ++g) {
                const int quanti = v / gruppi + (g < v % gruppi ? 1 : 0);
                if (quanti >= t) {
                    auto parte = GeneraRidotto(quanti, std::min(k, quanti), t, t, perGruppo);
                    for (RigaIndici& r : parte) {
                        // The group's rows count from 1, the builder from 0: in a group starting
                        // at primo = 6, number 1 becomes 6. A short row then takes the lowest
                        // numbers it lacks.
                        for (int& x : r) x += primo - 1;
                        // A row of a small group is filled up with numbers of the next.
                        for (int x = 0; static_cast<int>(r.size()) < k; ++x)
                            if (std::find(r.begin(), r.end(), x) == r.end()) r.push_back(x);
                    }
                    c->Precarica(parte);
                }
                primo += quanti;
            }
        }
        c->Costruisci();
        if (!migliore || c->Righe() < migliore->Righe()) migliore = std::move(c);
    }
    if (opzioni.Migliora) migliore->Migliora(scadenza);
    return migliore->Risultato();
}

std::vector<std::string> ChiaviFileRidotti() {
    std::set<std::string> chiavi;
    CampiCodice c;
    for (char tipo : {'R', 'O'})
        for (int k = 1; k <= 5; ++k)
            for (int nn = 1; nn <= 50; ++nn)
                for (int f = 0; f <= 4; ++f)
                    for (int g1 = 0; g1 <= 9; ++g1)
                        for (int g2 = g1; g2 <= 9; ++g2) {
                            c = {tipo, k, nn, f, g1, g2, 1};
                            const std::string chiave = ScriviCodice(c);
                            const auto& catena = tipo == 'R' ? CatenaRidotti() : CatenaOrtogonali();
                            // The first index that knows the key decides, even when its design is
                            // not from a file; the later ones are not asked.
                            for (const auto& indice : catena)
                                if (auto r = indice.Indice(chiave)) {
                                    // Keys with fixed numbers share the file of their reduced key,
                                    // and the set keeps it once: R5N12F1G35V01 and R4N12F0G24V01
                                    // both lead to R4N12F0G24V01.
                                    if (r->DaFile) chiavi.insert(CodiceFileRidotto(chiave));
                                    break;
                                }
                        }
    return {chiavi.begin(), chiavi.end()};
}

std::string TestoFileRidotto(const std::vector<RigaIndici>& righe) {
    std::string testo;
    for (const RigaIndici& r : righe) {
        std::string riga;
        for (int i : r) riga += TestoCella(i);
        while (!riga.empty() && riga.back() == ' ') riga.pop_back();
        testo += riga;
        testo += "\r\n";
    }
    return testo;
}

// Accepts lines ended by a line feed with or without a carriage return. A bad or empty row clears
// valido but is still returned, so the caller must look at valido; an empty text gives no rows and
// stays valid.
std::vector<RigaIndici> LeggiTestoFileRidotto(const std::string& testo, bool& valido) {
    valido = true;
    std::vector<RigaIndici> righe;
    size_t inizio = 0;
    while (inizio < testo.size()) {
        size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        std::string riga = testo.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        bool buona = false;
        righe.push_back(IndiciRiga(riga, buona));
        if (!buona || righe.back().empty()) valido = false;
        inizio = fine + 1;
    }
    return righe;
}

// Takes the fields as they stand, without taking F off, which suits the F0 keys that
// CodiceFileRidotto makes; a key that does not parse gives the default values.
RequisitiFile RequisitiDelFile(const std::string& chiave) {
    RequisitiFile r;
    if (auto c = LeggiCodice(chiave)) r = {c->K, c->NN, c->G1, c->G2};
    return r;
}
