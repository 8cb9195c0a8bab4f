#include "core/reduced/MiglioratoreRidotti.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>

#include "core/reduced/Combinazioni.h"

namespace {

using Riga = std::array<int, 5>;
using Orologio = std::chrono::steady_clock;

const TabellaBinomiali& C = Binomiale;

void Ordina(int* a, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && a[j - 1] > a[j]; --j) std::swap(a[j - 1], a[j]);
}

class Ricerca {
public:
    Ricerca(int v, int k, int t, int m, uint32_t seme, const OpzioniMiglioratore& o)
        : v_(v), k_(k), t_(t), m_(m), caso_(seme), forma_(o.Forma), massimoContate_(o.MassimoContate) {
        coperto_.assign(C(v, t), 0);
        soddisfatto_.assign(C(v, m), 0);
        posizione_.assign(C(v, m), -1);
        scoperti_.reserve(1024);
        for (uint32_t r = 0; r < C(v, m); ++r) Scopri(r);
        if (t_ >= 2) indice_.assign(C(v, t - 1), {});
    }

    void Aggiungi(Riga r) {
        Ordina(r.data(), k_);
        const auto id = static_cast<uint32_t>(righe_.size());
        righe_.push_back(r);
        contate_ += Classe(r) == RigaContata;
        PerOgniSottoinsieme(r.data(), k_, t_, [&](const int* u) { Sali(u); });
        if (t_ >= 2) PerOgniSottoinsieme(r.data(), k_, t_ - 1, [&](const int* s) { indice_[Rango(s, t_ - 1)].push_back(id); });
    }

    // Takes row i away; the last row takes its place.
    void Togli(size_t i) {
        const Riga r = righe_[i];
        contate_ -= Classe(r) == RigaContata;
        PerOgniSottoinsieme(r.data(), k_, t_, [&](const int* u) { Scendi(u); });
        const auto ultimo = static_cast<uint32_t>(righe_.size() - 1);
        if (t_ >= 2) {
            PerOgniSottoinsieme(r.data(), k_, t_ - 1, [&](const int* s) { TogliDaIndice(Rango(s, t_ - 1), i); });
            if (i != ultimo)
                PerOgniSottoinsieme(righe_[ultimo].data(), k_, t_ - 1, [&](const int* s) {
                    for (uint32_t& id : indice_[Rango(s, t_ - 1)])
                        if (id == ultimo) id = static_cast<uint32_t>(i);
                });
        }
        righe_[i] = righe_[ultimo];
        righe_.pop_back();
    }

    // Row i gives up the number `fuori` for `dentro` (not in the row).
    void Scambia(size_t i, int fuori, int dentro) {
        Riga& r = righe_[i];
        contate_ -= Classe(r) == RigaContata;
        std::array<int, 5> altri{};
        int n = 0;
        for (int j = 0; j < k_; ++j)
            if (r[j] != fuori) altri[n++] = r[j];
        ConUno(altri.data(), n, t_ - 1, fuori, [&](const int* u) { Scendi(u); });
        if (t_ >= 2) ConUno(altri.data(), n, t_ - 2, fuori, [&](const int* s) { TogliDaIndice(Rango(s, t_ - 1), i); });
        for (int j = 0; j < k_; ++j)
            if (r[j] == fuori) r[j] = dentro;
        Ordina(r.data(), k_);
        contate_ += Classe(r) == RigaContata;
        ConUno(altri.data(), n, t_ - 1, dentro, [&](const int* u) { Sali(u); });
        if (t_ >= 2)
            ConUno(altri.data(), n, t_ - 2, dentro, [&](const int* s) { indice_[Rango(s, t_ - 1)].push_back(static_cast<uint32_t>(i)); });
    }

    size_t Scoperti() const { return scoperti_.size(); }
    size_t Righe() const { return righe_.size(); }

    // A move towards an unmet m-subset: the number change in `mossa`, or
    // false when none could be drawn.
    struct Mossa {
        size_t Riga;
        int Fuori, Dentro;
    };
    bool Proponi(Mossa& mossa) {
        if (scoperti_.empty() || righe_.empty()) return false;
        std::array<int, 5> M{};
        DaRangoColex(scoperti_[Caso(scoperti_.size())], m_, M.data());
        // A random t-subset T of M, of which a row already holding T minus one
        // number takes the last one.
        std::array<int, 5> T = M;
        std::shuffle(T.begin(), T.begin() + m_, caso_);
        const int dentro = T[t_ - 1];
        Ordina(T.data(), t_ - 1);
        size_t riga = 0;
        if (t_ >= 2) {
            const auto& lista = indice_[Rango(T.data(), t_ - 1)];
            if (lista.empty()) {
                // Nobody holds those t-1 numbers: a random row takes all of T
                // but one of its own numbers that the move keeps.
                riga = Caso(righe_.size());
            } else {
                riga = lista[Caso(lista.size())];
            }
        } else {
            riga = Caso(righe_.size());
        }
        const Riga& r = righe_[riga];
        if (std::find(r.begin(), r.begin() + k_, dentro) != r.begin() + k_) return false;
        // The number to give up: one outside T's first t-1.
        std::array<int, 5> candidati{};
        int n = 0;
        for (int j = 0; j < k_; ++j)
            if (std::find(T.begin(), T.begin() + (t_ - 1), r[j]) == T.begin() + (t_ - 1)) candidati[n++] = r[j];
        if (n == 0) return false;
        mossa = {riga, candidati[Caso(static_cast<size_t>(n))], dentro};
        if (forma_) {
            Riga nuova = r;
            for (int j = 0; j < k_; ++j)
                if (nuova[j] == mossa.Fuori) nuova[j] = dentro;
            Ordina(nuova.data(), k_);
            const int c = Classe(nuova);
            if (c == RigaVietata) return false;
            if (c == RigaContata && Classe(r) != RigaContata && contate_ >= massimoContate_) return false;
        }
        return true;
    }

    // The shape of a row (0-based indices inside), RigaLibera without a Forma.
    int Classe(const Riga& r) const {
        if (!forma_) return RigaLibera;
        std::array<int, 5> a{};
        for (int j = 0; j < k_; ++j) a[j] = r[j] + 1;
        return forma_(a.data(), k_);
    }

    // How many t-subsets of row i no other row holds.
    int Solitari(size_t i) const {
        int n = 0;
        PerOgniSottoinsieme(righe_[i].data(), k_, t_, [&](const int* u) { n += coperto_[Rango(u, t_)] == 1; });
        return n;
    }

    // Drops every row whose removal leaves no m-subset unmet.
    void TogliSuperflue() {
        for (size_t i = righe_.size(); i-- > 0;) {
            if (Solitari(i) == 0) {
                Togli(i);
                continue;
            }
            const Riga r = righe_[i];
            Togli(i);
            if (!scoperti_.empty()) Aggiungi(r);
        }
    }

    size_t Caso(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(caso_); }
    double Uniforme() { return std::uniform_real_distribution<double>(0, 1)(caso_); }

    std::vector<RigaIndici> Risultato() const {
        std::vector<RigaIndici> v;
        v.reserve(righe_.size());
        for (const Riga& r : righe_) {
            RigaIndici x;
            for (int j = 0; j < k_; ++j) x.push_back(r[j] + 1);
            v.push_back(x);
        }
        std::sort(v.begin(), v.end());
        return v;
    }

private:
    static uint32_t Rango(const int* e, int n) { return RangoColex(e, n); }

    // f(sorted subset) for every r-subset of `altri` (sorted, n) joined with x.
    template <typename F> void ConUno(const int* altri, int n, int r, int x, F&& f) {
        if (r < 0) return;
        std::array<int, 6> u{};
        if (r == 0) {
            u[0] = x;
            f(static_cast<const int*>(u.data()));
            return;
        }
        PerOgniSottoinsieme(altri, n, r, [&](const int* s) {
            int j = 0, p = 0;
            bool messo = false;
            for (; p < r; ++p) {
                if (!messo && x < s[p]) {
                    u[j++] = x;
                    messo = true;
                }
                u[j++] = s[p];
            }
            if (!messo) u[j++] = x;
            f(static_cast<const int*>(u.data()));
        });
    }

    // f(rank) of every m-subset holding the sorted t-subset U.
    template <typename F> void Sovrainsiemi(const int* U, F&& f) {
        PerOgniSovrainsieme(U, t_, v_, m_, [&](const int* M) { f(Rango(M, m_)); });
    }

    void Sali(const int* u) {
        if (coperto_[Rango(u, t_)]++ != 0) return;
        Sovrainsiemi(u, [&](uint32_t r) {
            if (soddisfatto_[r]++ == 0) Copri(r);
        });
    }

    void Scendi(const int* u) {
        if (--coperto_[Rango(u, t_)] != 0) return;
        Sovrainsiemi(u, [&](uint32_t r) {
            if (--soddisfatto_[r] == 0) Scopri(r);
        });
    }

    void Scopri(uint32_t r) {
        posizione_[r] = static_cast<int32_t>(scoperti_.size());
        scoperti_.push_back(r);
    }

    void Copri(uint32_t r) {
        const int32_t p = posizione_[r];
        const uint32_t ultimo = scoperti_.back();
        scoperti_[static_cast<size_t>(p)] = ultimo;
        posizione_[ultimo] = p;
        scoperti_.pop_back();
        posizione_[r] = -1;
    }

    void TogliDaIndice(uint32_t s, size_t id) {
        auto& lista = indice_[s];
        for (size_t j = 0; j < lista.size(); ++j)
            if (lista[j] == id) {
                lista[j] = lista.back();
                lista.pop_back();
                return;
            }
    }

    int v_, k_, t_, m_;
    std::mt19937_64 caso_;
    std::function<int(const int*, int)> forma_;
    int massimoContate_ = 0, contate_ = 0;           // rows of the counted shape: bound, now
    std::vector<Riga> righe_;
    std::vector<uint16_t> coperto_;             // rows holding each t-subset
    std::vector<uint8_t> soddisfatto_;          // t-subsets held, of each m-subset
    std::vector<uint32_t> scoperti_;            // the unmet m-subsets
    std::vector<int32_t> posizione_;            // where each stands in scoperti_
    std::vector<std::vector<uint32_t>> indice_; // rows holding each (t-1)-subset
};

}  // namespace

std::vector<RigaIndici> MiglioraRidotto(const std::vector<RigaIndici>& righe, int v, int k, int t, int m,
                                        const OpzioniMiglioratore& opzioni) {
    if (v < 2 || v > 50 || k < 1 || k > 5 || k > v || t < 1 || t > 4 || t > k || m < t || m > 5 || m > v ||
        righe.empty() || !VerificaGaranzia(righe, v, t, m).Valido)
        return righe;
    int contate = 0;
    for (const RigaIndici& r : righe) {
        if (static_cast<int>(r.size()) != k) return righe;
        if (opzioni.Forma) {
            const int c = opzioni.Forma(r.data(), k);
            if (c == RigaVietata) return righe;
            contate += c == RigaContata;
        }
    }
    if (opzioni.Forma && contate > opzioni.MassimoContate) return righe;
    const auto inizio = Orologio::now();
    const auto scadenza = inizio + std::chrono::milliseconds(static_cast<int64_t>(opzioni.Secondi * 1000));
    auto secondi = [&] { return std::chrono::duration<double>(Orologio::now() - inizio).count(); };

    Ricerca r(v, k, t, m, opzioni.Seme, opzioni);
    for (const RigaIndici& x : righe) {
        Riga b{};
        for (int j = 0; j < k; ++j) b[j] = x[j] - 1;
        r.Aggiungi(b);
    }
    r.TogliSuperflue();
    std::vector<RigaIndici> migliore = r.Risultato();
    if (migliore.size() < righe.size() && opzioni.Progresso) opzioni.Progresso(migliore.size(), secondi());

    // The annealing's temperature in units of a move's typical cost change,
    // cooled from `caldo` to `freddo` in one cycle and heated again when a
    // cycle ends without a smaller design.  Cool: a warmer walk loses more
    // m-subsets than its moves can mend (tried on the 30-number designs).
    const double caldo = 0.12, freddo = 0.03;
    double scala = 0, sommaDelta = 0;
    int64_t contati = 0;
    double tau = caldo;
    int64_t passi = 0, ultimoProgresso = 0;
    const int64_t ciclo = std::max<int64_t>(20000, static_cast<int64_t>(r.Righe()) * 40);
    const double raffreddamento = std::pow(freddo / caldo, 1.0 / static_cast<double>(ciclo));

    auto togliUna = [&] {
        // Of a few rows drawn at random, the one that alone holds fewest t-subsets.
        size_t scelta = 0;
        int minimo = 1 << 30;
        for (int i = 0; i < 64 && r.Righe() > 0; ++i) {
            const size_t c = r.Caso(r.Righe());
            const int s = r.Solitari(c);
            if (s < minimo) {
                minimo = s;
                scelta = c;
            }
        }
        r.Togli(scelta);
    };
    if (r.Righe() > 1) togliUna();

    // Below the bound of Schonheim no covering exists: reaching it ends the search.
    const auto limite = std::max(m == t ? static_cast<size_t>(LimiteSchoenheim(v, k, t)) : size_t{1}, opzioni.Obiettivo);
    while (r.Righe() > 0 && migliore.size() > limite) {
        if ((passi & 1023) == 0 && Orologio::now() >= scadenza) break;
        if (opzioni.PassiMassimi > 0 && passi >= opzioni.PassiMassimi) break;
        ++passi;
        if (r.Scoperti() == 0) {
            r.TogliSuperflue();
            if (r.Righe() < migliore.size()) {
                migliore = r.Risultato();
                if (opzioni.Progresso) opzioni.Progresso(migliore.size(), secondi());
            }
            ultimoProgresso = passi;
            if (r.Righe() <= 1) break;
            togliUna();
            continue;
        }
        Ricerca::Mossa mossa{};
        if (!r.Proponi(mossa)) continue;
        const auto prima = static_cast<int64_t>(r.Scoperti());
        r.Scambia(mossa.Riga, mossa.Fuori, mossa.Dentro);
        const int64_t delta = static_cast<int64_t>(r.Scoperti()) - prima;
        if (delta != 0 && contati < 1000) {
            sommaDelta += std::abs(static_cast<double>(delta));
            scala = sommaDelta / static_cast<double>(++contati);
        }
        if (delta > 0 && r.Uniforme() >= std::exp(-static_cast<double>(delta) / (tau * std::max(scala, 1.0))))
            r.Scambia(mossa.Riga, mossa.Dentro, mossa.Fuori);
        tau *= raffreddamento;
        if (tau < freddo) {
            tau = passi - ultimoProgresso > ciclo ? caldo : freddo;
        }
    }
    return migliore;
}
