// Filter columns (id 0): the points and the consecutive hits of every filter
// column in use, each with its own cells and levels, then the limits on how
// many filter columns score each value.  They take no part in links or point
// panels.
//
// Up to 10,000 filter columns meet every developed column, so the development
// does not measure them one at a time.  It keeps, one bit per filter column,
// the state of the whole set as small counters split into bit planes (points,
// the current run of hits, the best run, whether the run may still grow), and
// brings them up to date number by number: the columns that share their first
// four numbers share that work, and the fifth number costs a few word
// operations per 64 filter columns.  What the last number can still change is
// settled once per four-number prefix: which filter columns reject the column
// when the last number is outside them, inside with a member of theirs in
// between, or inside right after the run's last hit.  A prefix that every
// possible completion rejects is dropped at once.
//
// The evaluation of every cell (diagnosis, back-test) walks the filter columns
// one by one, so that each cell outcome is seen in order.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "core/misure/TabelleCondizioni.h"
#include "core/misure/PianiBit.h"
#include "core/conditions/TestCondizioni.h"

PuntiFiltro MisuraColonnaFiltro(uint64_t filtro, uint64_t colonna) {
    uint64_t colpi = filtro & colonna;
    const int punti = std::popcount(colpi);
    if (punti <= 1) return {punti, punti};
    // A run of hits goes on while no member of the filter column lies
    // between two hits; numbers of the column outside it break nothing.
    int migliore = 1, catena = 1;
    int ultimo = std::countr_zero(colpi);
    for (colpi &= colpi - 1; colpi; colpi &= colpi - 1) {
        const int x = std::countr_zero(colpi);
        const uint64_t tra = filtro & ((uint64_t{1} << x) - (uint64_t{2} << ultimo));
        catena = tra ? 1 : catena + 1;
        migliore = std::max(migliore, catena);
        ultimo = x;
    }
    return {punti, migliore};
}

namespace {

constexpr uint8_t ConPunti = 1, ConConsecutivi = 2;

// The filter columns after the first L numbers of the column.
struct Stato {
    Piani Punti;     // hits so far
    Piani Catena;    // length of the run that ends at the last hit
    Piani Migliore;  // longest run so far
    uint64_t Aperta = 0;  // no member between the last hit and the last number placed
};

// An equal-points limit that some count of filter columns can break.
struct Limite {
    bool Consecutivi;
    int Valore;
    int32_t Min, Max;
};

struct DatiFiltro {
    // The literal form.
    std::vector<uint64_t> Numeri;      // filter columns 1..n at 0..n-1
    std::vector<uint8_t> Impostati;    // ConPunti | ConConsecutivi
    bool UgualiAttivi = false;         // some equal-points limit is set
    bool ServonoConsecutivi = false;   // the consecutive hits are read at all

    // The per-run tables of the planes form; word w holds the filter columns
    // 64w..64w+63.
    int Parole = 0;
    std::vector<uint64_t> Membri;  // [x][w]: filter columns holding x
    std::vector<uint64_t> Vuoti;   // [x][y][w], x < y: filter columns with no member between x and y
    std::vector<uint64_t> Validi;  // [w]: bits of real filter columns
    // Per value 0..5: the filter columns whose cell of that value rejects
    // (Rif) or recovers (Rec); "Piu" reads value v + 1, "Uno" value max(v, 1).
    std::vector<Tabella6> RifPunti, RifPuntiPiu, RifCatena, RifCatenaUno;
    std::vector<Tabella6> RecPunti, RecPuntiPiu, RecCatena, RecCatenaUno;
    // Per level L = 1..3 and value v: the filter columns that reject every
    // value v..v+5-L (no completion of the prefix escapes them).
    std::array<std::vector<Tabella6>, 4> MortiPunti, MortiCatena;
    std::vector<uint8_t> LivelliPunti, LivelliCatena;  // [i][v]: the recovery level
    bool Rifiuti = false, Recuperi = false;
    std::vector<Limite> Limiti;
    FunzioneConta Conta = ContaAdatta();

    // Prefix cache.  One run tests one column at a time, so the per-run data
    // can keep the work of the prefix it saw last.
    mutable std::array<int, 5> Chiave{};  // N_L of the prefix whose state is in Livelli[L]
    mutable int Pronti = 0;               // levels 1..Pronti are up to date
    mutable std::array<bool, 5> Morto{};
    mutable std::array<std::vector<Stato>, 5> Livelli;  // [L][w], L = 0..4
    mutable std::vector<Casi> Rifiuto;                  // [w]
    mutable std::vector<Casi> RecuperoPunti, RecuperoCatena;
    mutable std::vector<Piani> CatenaAttaccata;         // [w]: the best run when the fifth number extends the run
    mutable std::vector<Casi> Conti;                    // [w][limit]: filter columns scoring the limit's value

    bool Calcola(int L, int x, int prima) const;
    bool Prova(ProvaColonna& p) const;
};

// Brings level L up to date from level L - 1 with N_L = x, N_(L-1) = prima.
// True when every column of the prefix is rejected.
bool DatiFiltro::Calcola(int L, int x, int prima) const {
    const Stato* da = Livelli[L - 1].data();
    Stato* a = Livelli[L].data();
    const uint64_t* m = &Membri[static_cast<size_t>(x) * Parole];
    const uint64_t* g = L >= 2 ? &Vuoti[(static_cast<size_t>(prima) * 51 + x) * Parole] : nullptr;
    const Piani uno{~uint64_t{0}, 0, 0};
    uint64_t morto = 0;
    for (int w = 0; w < Parole; ++w) {
        Stato s = da[w];
        const uint64_t mw = m[w];
        s.Punti = Aggiungi(s.Punti, mw);
        if (ServonoConsecutivi) {
            const uint64_t segue = g ? s.Aperta & g[w] : 0;
            s.Catena = Scegli(s.Catena, Scegli(uno, Aggiungi(s.Catena, ~uint64_t{0}), segue), mw);
            s.Migliore = Massimo(s.Catena, s.Migliore);
            s.Aperta = mw | segue;
        }
        a[w] = s;
        if (L <= 3 && Rifiuti)
            morto |= Cella(MortiPunti[L][w], s.Punti) | Cella(MortiCatena[L][w], s.Migliore);
    }
    if (L < 4) return morto != 0;

    // What the fifth number can still do.
    const size_t nl = Limiti.size();
    for (int w = 0; w < Parole; ++w) {
        const Stato& s = a[w];
        const Piani attaccata = Massimo(s.Migliore, Scegli(uno, Aggiungi(s.Catena, ~uint64_t{0}), s.Aperta));
        if (Rifiuti) {
            const uint64_t piu = Cella(RifPuntiPiu[w], s.Punti);
            Casi& r = Rifiuto[w];
            r.Fuori = Cella(RifPunti[w], s.Punti) | Cella(RifCatena[w], s.Migliore);
            r.Staccato = piu | Cella(RifCatenaUno[w], s.Migliore);
            r.Attaccato = piu | Cella(RifCatena[w], attaccata);
            morto |= r.Fuori & r.Staccato & r.Attaccato;
        }
        if (Recuperi) {
            const uint64_t piu = Cella(RecPuntiPiu[w], s.Punti);
            RecuperoPunti[w] = {Cella(RecPunti[w], s.Punti), piu, piu};
            RecuperoCatena[w] = {Cella(RecCatena[w], s.Migliore), Cella(RecCatenaUno[w], s.Migliore),
                                 Cella(RecCatena[w], attaccata)};
            CatenaAttaccata[w] = attaccata;
        }
        for (size_t j = 0; j < nl; ++j) {
            const Limite& l = Limiti[j];
            const int k = l.Valore;
            Casi& c = Conti[w * nl + j];
            if (!l.Consecutivi) {
                c.Fuori = Uguale(s.Punti, k);
                c.Staccato = c.Attaccato = k > 0 ? Uguale(s.Punti, k - 1) : 0;
            } else {
                c.Fuori = Uguale(s.Migliore, k);
                c.Staccato = k == 0 ? 0 : k == 1 ? Uguale(s.Migliore, 0) | Uguale(s.Migliore, 1) : Uguale(s.Migliore, k);
                c.Attaccato = Uguale(attaccata, k);
            }
            c.Fuori &= Validi[w];
            c.Staccato &= Validi[w];
            c.Attaccato &= Validi[w];
        }
    }
    return morto != 0;
}

inline int ValoreIn(const Piani& v, int b) {
    return static_cast<int>((v.b0 >> b & 1) | (v.b1 >> b & 1) << 1 | (v.b2 >> b & 1) << 2);
}

bool DatiFiltro::Prova(ProvaColonna& p) const {
    const auto& n = p.Colonna.N;
    int L = 1;
    while (L <= Pronti && Chiave[L] == n[L]) {
        if (Morto[L]) return false;
        ++L;
    }
    for (; L <= 4; ++L) {
        Morto[L] = Calcola(L, n[L], n[L - 1]);
        Chiave[L] = n[L];
        Pronti = L;
        if (Morto[L]) return false;
    }

    const uint64_t* m = &Membri[static_cast<size_t>(n[5]) * Parole];
    const uint64_t* g = &Vuoti[(static_cast<size_t>(n[4]) * 51 + n[5]) * Parole];
    if (Rifiuti) {
        for (int w = 0; w < Parole; ++w)
            if (Rifiuto[w].In(m[w], g[w])) return false;
    }
    if (!Limiti.empty()) {
        const size_t nl = Limiti.size();
        std::array<int32_t, 12> conti{};
        Conta(Conti.data(), nl, m, g, Parole, conti.data());
        for (size_t j = 0; j < nl; ++j)
            if (conti[j] < Limiti[j].Min || conti[j] > Limiti[j].Max) return p.Rifiuta(CondColonneFiltro);
    }
    if (Recuperi) {
        const Stato* s = Livelli[4].data();
        for (int w = 0; w < Parole; ++w) {
            const uint64_t mw = m[w], gw = g[w];
            for (uint64_t r = RecuperoPunti[w].In(mw, gw); r; r &= r - 1) {
                const int b = std::countr_zero(r);
                const size_t i = static_cast<size_t>(w) * 64 + b;
                const int v = ValoreIn(s[w].Punti, b) + static_cast<int>(mw >> b & 1);
                p.Esito(CondColonneFiltro, v, ValoreRecupero, LivelliPunti[i * 6 + v], false);
            }
            for (uint64_t r = RecuperoCatena[w].In(mw, gw); r; r &= r - 1) {
                const int b = std::countr_zero(r);
                const size_t i = static_cast<size_t>(w) * 64 + b;
                int v = ValoreIn(s[w].Migliore, b);
                if (mw >> b & 1) v = gw >> b & 1 ? ValoreIn(CatenaAttaccata[w], b) : std::max(v, 1);
                p.Esito(CondColonneFiltro, v, ValoreRecupero, LivelliCatena[i * 6 + v], false);
            }
        }
    }
    return true;
}

// The tables of the planes form, from the literal ones.
void PreparaPiani(DatiFiltro& d, const TabelleCondizioni& t) {
    const int n = static_cast<int>(d.Numeri.size());
    const int W = (n + 63) / 64;
    d.Parole = W;
    d.Membri.assign(51 * static_cast<size_t>(W), 0);
    d.Validi.assign(W, 0);
    for (int i = 0; i < n; ++i) {
        const uint64_t bit = uint64_t{1} << (i % 64);
        d.Validi[i / 64] |= bit;
        for (int x = 1; x <= 50; ++x)
            if (d.Numeri[i] >> x & 1) d.Membri[static_cast<size_t>(x) * W + i / 64] |= bit;
    }
    d.Vuoti.assign(51 * 51 * static_cast<size_t>(W), 0);
    for (int x = 1; x <= 50; ++x) {
        std::vector<uint64_t> vuoto = d.Validi;
        for (int y = x + 1; y <= 50; ++y) {
            std::copy(vuoto.begin(), vuoto.end(), d.Vuoti.begin() + (static_cast<ptrdiff_t>(x) * 51 + y) * W);
            for (int w = 0; w < W; ++w) vuoto[w] &= ~d.Membri[static_cast<size_t>(y) * W + w];
        }
    }

    const Tabella6 zero{};
    for (auto* v : {&d.RifPunti, &d.RifPuntiPiu, &d.RifCatena, &d.RifCatenaUno, &d.RecPunti, &d.RecPuntiPiu,
                    &d.RecCatena, &d.RecCatenaUno})
        v->assign(W, zero);
    d.LivelliPunti.assign(static_cast<size_t>(n) * 6, 0);
    d.LivelliCatena.assign(static_cast<size_t>(n) * 6, 0);
    for (int i = 0; i < n; ++i) {
        const int col = i + 1, w = i / 64;
        const uint64_t bit = uint64_t{1} << (i % 64);
        auto lato = [&](uint8_t segno, const RigaValori& stati, const auto& livelli, std::vector<Tabella6>& rif,
                        std::vector<Tabella6>& rec, std::vector<uint8_t>& liv) {
            if (!(d.Impostati[i] & segno)) return;
            for (int v = 0; v <= 5; ++v) {
                if (stati[v] == ValoreRecupero) {
                    rec[w][v] |= bit;
                    d.Recuperi = true;
                } else if (stati[v] != ValorePresenza) {
                    rif[w][v] |= bit;
                    d.Rifiuti = true;
                }
                liv[static_cast<size_t>(i) * 6 + v] = static_cast<uint8_t>(LivelloValido(livelli[v]));
            }
        };
        lato(ConPunti, t.PuntiColonneFiltro[col], t.LivelliColonneFiltro[0][col], d.RifPunti, d.RecPunti, d.LivelliPunti);
        lato(ConConsecutivi, t.ConsecutiviColonneFiltro[col], t.LivelliColonneFiltro[1][col], d.RifCatena,
             d.RecCatena, d.LivelliCatena);
    }
    auto sposta = [](const std::vector<Tabella6>& da, std::vector<Tabella6>& a, auto valore) {
        for (size_t w = 0; w < da.size(); ++w)
            for (int v = 0; v <= 5; ++v) a[w][v] = valore(v) <= 5 ? da[w][valore(v)] : 0;
    };
    sposta(d.RifPunti, d.RifPuntiPiu, [](int v) { return v + 1; });
    sposta(d.RecPunti, d.RecPuntiPiu, [](int v) { return v + 1; });
    sposta(d.RifCatena, d.RifCatenaUno, [](int v) { return std::max(v, 1); });
    sposta(d.RecCatena, d.RecCatenaUno, [](int v) { return std::max(v, 1); });
    for (int L = 1; L <= 3; ++L) {
        auto tutti = [&](const std::vector<Tabella6>& rif, std::vector<Tabella6>& morti) {
            morti.assign(W, zero);
            for (int w = 0; w < W; ++w)
                for (int v = 0; v + 5 - L <= 5; ++v) {
                    uint64_t r = ~uint64_t{0};
                    for (int u = v; u <= v + 5 - L; ++u) r &= rif[w][u];
                    morti[w][v] = r;
                }
        };
        tutti(d.RifPunti, d.MortiPunti[L]);
        tutti(d.RifCatena, d.MortiCatena[L]);
    }

    if (d.UgualiAttivi) {
        for (int k = 0; k <= 5; ++k) {
            const std::pair<int32_t, int32_t> limiti[2] = {{t.PuntiUgualiMin[k], t.PuntiUgualiMax[k]},
                                                           {t.ConsecutiviUgualiMin[k], t.ConsecutiviUgualiMax[k]}};
            for (int lato = 0; lato < 2; ++lato) {
                const auto [min, max] = limiti[lato];
                // A count always lies in 0..n: a limit that allows all of it breaks nothing.
                if (min > 0 || max < n) d.Limiti.push_back({lato == 1, k, min, max});
            }
        }
    }

    for (auto& l : d.Livelli) l.assign(W, Stato{});
    d.Rifiuto.assign(W, Casi{});
    d.RecuperoPunti.assign(W, Casi{});
    d.RecuperoCatena.assign(W, Casi{});
    d.CatenaAttaccata.assign(W, Piani{});
    d.Conti.assign(static_cast<size_t>(W) * d.Limiti.size(), Casi{});
}

// The literal form: every filter column in turn, each cell outcome through
// the protocol.
bool ProvaUnaPerUna(ProvaColonna& p, const DatiFiltro& d) {
    const TabelleCondizioni& t = p.Condizioni();
    const uint64_t colonna = p.Colonna.Maschera;
    std::array<int32_t, 6> puntiUguali{}, consecutiviUguali{};
    const size_t n = d.Numeri.size();
    for (size_t i = 0; i < n; ++i) {
        const uint64_t filtro = d.Numeri[i];
        PuntiFiltro m;
        if (d.ServonoConsecutivi) {
            m = MisuraColonnaFiltro(filtro, colonna);
        } else {
            m.Punti = std::popcount(filtro & colonna);
        }
        ++puntiUguali[m.Punti];
        ++consecutiviUguali[m.Consecutivi];
        const uint8_t impostati = d.Impostati[i];
        if (!impostati) continue;
        const size_t col = i + 1;
        const int32_t riga = static_cast<int32_t>(col);
        if (impostati & ConPunti) {
            const uint8_t stato = t.PuntiColonneFiltro[col][m.Punti];
            p.Dove = {riga, 0};
            if (!p.Esito(CondColonneFiltro, m.Punti, stato, LivelloValido(t.LivelliColonneFiltro[0][col][m.Punti]), false))
                return false;
        }
        if (impostati & ConConsecutivi) {
            const uint8_t stato = t.ConsecutiviColonneFiltro[col][m.Consecutivi];
            p.Dove = {riga, 1};
            if (!p.Esito(CondColonneFiltro, m.Consecutivi, stato,
                         LivelloValido(t.LivelliColonneFiltro[1][col][m.Consecutivi]), false))
                return false;
        }
    }
    if (d.UgualiAttivi) {
        EsitoValutazione* r = p.Registro;
        if (r) {
            r->UgualiProvati = true;
            r->ColonnePerPunti = puntiUguali;
            r->ColonnePerConsecutivi = consecutiviUguali;
        }
        for (int k = 0; k <= 5; ++k) {
            const bool punti = t.PuntiUgualiMin[k] <= puntiUguali[k] && puntiUguali[k] <= t.PuntiUgualiMax[k];
            const bool consecutivi =
                t.ConsecutiviUgualiMin[k] <= consecutiviUguali[k] && consecutiviUguali[k] <= t.ConsecutiviUgualiMax[k];
            if (r) {
                r->PuntiUgualiFuori |= uint8_t(!punti << k);
                r->ConsecutiviUgualiFuori |= uint8_t(!consecutivi << k);
            }
            if (!(punti && consecutivi) && !p.Rifiuta(CondColonneFiltro)) return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<void> PreparaColonneFiltro(ContestoProve& c) {
    auto d = std::make_shared<DatiFiltro>();
    const TabelleCondizioni& t = c.Condizioni();
    for (int k = 0; k <= 5; ++k)
        d->UgualiAttivi |= t.PuntiUgualiMax[k] != UgualiSenzaLimite || t.ConsecutiviUgualiMax[k] != UgualiSenzaLimite;
    d->ServonoConsecutivi = d->UgualiAttivi;
    const int32_t n = std::clamp<int32_t>(c.NumColonneFiltroInUso, 0,
                                          static_cast<int32_t>(t.NumeriColonneFiltro.size()) - 1);
    for (int32_t col = 1; col <= n; ++col) {
        uint64_t numeri = 0;
        for (int x = 1; x <= 50; ++x)
            if (t.NumeriColonneFiltro[col][x] == 1) numeri |= uint64_t{1} << x;
        uint8_t impostati = 0;
        if (col < static_cast<int32_t>(c.PuntiFiltroImpostati.size()) && c.PuntiFiltroImpostati[col]) impostati |= ConPunti;
        if (col < static_cast<int32_t>(c.ConsecutiviFiltroImpostati.size()) && c.ConsecutiviFiltroImpostati[col])
            impostati |= ConConsecutivi;
        d->ServonoConsecutivi |= (impostati & ConConsecutivi) != 0;
        d->Numeri.push_back(numeri);
        d->Impostati.push_back(impostati);
    }
    PreparaPiani(*d, t);
    return d;
}

bool ProvaColonneFiltro(ProvaColonna& p, const PassoProva& passo) {
    const auto& d = *static_cast<const DatiFiltro*>(passo.Dati);
    if (p.Modo() == ModoValutazione::ValutaTutto || p.Osservatore || !p.Colonna.Regolare())
        return ProvaUnaPerUna(p, d);
    if (!d.Rifiuti && !d.Recuperi && d.Limiti.empty()) return true;
    if (d.Parole == 0) return ProvaUnaPerUna(p, d);
    return d.Prova(p);
}
