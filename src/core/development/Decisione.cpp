#include "core/development/Decisione.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "core/misure/PianiBit.h"

namespace {

bool Dentro(int32_t v, int32_t da, int32_t a) { return da <= v && v <= a; }

// A frame's outcome: false when it is an AND frame that fails; an OR frame
// that holds adds one to the result.
bool Combina(bool eAnd, bool tiene, int32_t& risultato) {
    if (eAnd) return tiene;
    risultato += tiene;
    return true;
}

// The count of OR frames that hold, against the counts ticked.
int32_t Conclusione(const ContestoProve& c, int32_t risultato) {
    if (c.NumQuadriOr > 0 && (risultato > 20 || c.QuadriInOrAmmessi[risultato] == 0)) return QuadroRifiutato;
    return risultato;
}

}  // namespace

// The enabled frames for a development that tests up to two million columns
// against up to 20 x 1,000 frame columns.  Each frame keeps, one bit per
// frame column, the hits of the column's numbers so far as a count in three
// bit planes, brought up to date number by number; the columns that share
// their first four numbers share that work.  What the fifth number can still
// change is settled once per four-number prefix: the frame columns whose hit
// count is allowed when the fifth number is outside them, and when it is
// inside.  "Colonne Indovinate:" then costs one bit count per 64 frame
// columns, or nothing when every completion of the prefix gives a count on
// the same side of the window.  The bit counts go through the filter
// columns' counting loop, which uses the processor's own where it has one.  "Punti Tra:" is the sum over the column's
// numbers of the frame columns holding each, a table look-up per number.
struct PianiQuadri {
    // A window on "Colonne Indovinate:" for every fifth number of a prefix.
    enum class Esito : uint8_t { Dipende, Sempre, Mai };

    struct Quadro {
        bool And = false;
        int32_t IndovinateMin = 0, IndovinateMax = 0;
        int32_t PuntiTraMin = 0, PuntiTraMax = 0;
        size_t Inizio = 0;  // first word of the frame in the shared rows
        int Parole = 0;     // words of 64 frame columns
        std::array<int32_t, 51> Presenti{};  // [x]: frame columns holding x
    };

    std::vector<Quadro> Quadri;
    size_t Parole = 0;               // words of every frame together
    std::vector<uint64_t> Membri;    // [x][word]: frame columns holding x
    std::vector<Tabella6> Ammessi;   // [word][h]: frame columns allowing h hits
    std::vector<Tabella6> AmmessiPiu;  // [word][h]: ... allowing h + 1 hits
    std::vector<uint64_t> Zeri, Uni;   // [word]: no bit, every bit
    FunzioneConta Conta = ContaAdatta();

    // The prefix the state below belongs to (one column at a time per run).
    mutable std::array<int, 5> Chiave{};
    mutable int Pronti = 0;  // levels 1..Pronti are up to date
    mutable std::array<std::vector<Piani>, 4> Colpi;        // [L][word]: hits of N_1..N_L, L = 0..3
    mutable std::array<std::vector<int32_t>, 5> PuntiTra;  // [L][frame]: hits over the frame
    // What the fifth number can change, settled for a frame only when a
    // column of the prefix reaches it: a frame after an AND frame that
    // rejects the whole prefix costs nothing.
    mutable uint64_t Prefisso = 0;               // changes with every four-number prefix
    mutable std::vector<uint64_t> PreparatoPer;  // [frame]: the prefix Quinto and Indovinate belong to
    mutable std::vector<Casi> Quinto;  // [word]: allowed with N_5 outside (Fuori), inside (Staccato), both (Attaccato)
    mutable std::vector<Esito> Indovinate;  // [frame]

    void Avanza(int L, int x) const;
    void Prepara(size_t q, int quarto) const;
    int32_t Verifica(const ContestoProve& c, const std::array<int32_t, 6>& n) const;
};

void PianiQuadri::Avanza(int L, int x) const {
    if (L <= 3) {
        const Piani* da = Colpi[L - 1].data();
        Piani* a = Colpi[L].data();
        const uint64_t* m = Membri.data() + static_cast<size_t>(x) * Parole;
        for (size_t w = 0; w < Parole; ++w) a[w] = Aggiungi(da[w], m[w]);
    }
    for (size_t q = 0; q < Quadri.size(); ++q) PuntiTra[L][q] = PuntiTra[L - 1][q] + Quadri[q].Presenti[x];
}

// Frame q after the prefix whose fourth number is `quarto`: which frame
// columns allow their hit count with the fifth number outside and inside
// them, and what that leaves of "Colonne Indovinate:" for any fifth number.
void PianiQuadri::Prepara(size_t q, int quarto) const {
    const Quadro& f = Quadri[q];
    const size_t da = f.Inizio, a = f.Inizio + static_cast<size_t>(f.Parole);
    const uint64_t* m = Membri.data() + static_cast<size_t>(quarto) * Parole;
    for (size_t w = da; w < a; ++w) {
        const Piani s = Aggiungi(Colpi[3][w], m[w]);
        const uint64_t fuori = Cella(Ammessi[w], s), dentro = Cella(AmmessiPiu[w], s);
        Quinto[w] = {fuori, dentro, fuori & dentro};
    }
    // The count lies between the frame columns allowed either way and those
    // allowed one way or the other.
    int32_t fuori = 0, dentro = 0, minimo = 0;
    Conta(Quinto.data() + da, 1, Zeri.data(), Zeri.data(), f.Parole, &fuori);
    Conta(Quinto.data() + da, 1, Uni.data(), Zeri.data(), f.Parole, &dentro);
    Conta(Quinto.data() + da, 1, Uni.data(), Uni.data(), f.Parole, &minimo);
    const int32_t massimo = fuori + dentro - minimo;
    Esito& e = Indovinate[q];
    if (f.IndovinateMin <= minimo && massimo <= f.IndovinateMax) {
        e = Esito::Sempre;
    } else if (massimo < f.IndovinateMin || minimo > f.IndovinateMax) {
        e = Esito::Mai;
    } else {
        e = Esito::Dipende;
    }
    PreparatoPer[q] = Prefisso;
}

int32_t PianiQuadri::Verifica(const ContestoProve& c, const std::array<int32_t, 6>& n) const {
    int L = 1;
    while (L <= Pronti && Chiave[L] == n[L]) ++L;
    for (; L <= 4; ++L) {
        Avanza(L, n[L]);
        Chiave[L] = n[L];
        Pronti = L;
        if (L == 4) ++Prefisso;
    }

    const int x = n[5];
    const uint64_t* m = Membri.data() + static_cast<size_t>(x) * Parole;
    int32_t risultato = 0;
    for (size_t q = 0; q < Quadri.size(); ++q) {
        const Quadro& f = Quadri[q];
        bool tiene = Dentro(PuntiTra[4][q] + f.Presenti[x], f.PuntiTraMin, f.PuntiTraMax);
        if (tiene) {
            if (PreparatoPer[q] != Prefisso) Prepara(q, n[4]);
            if (Indovinate[q] == Esito::Dipende) {
                int32_t indovinate = 0;
                Conta(Quinto.data() + f.Inizio, 1, m + f.Inizio, Zeri.data(), f.Parole, &indovinate);
                tiene = Dentro(indovinate, f.IndovinateMin, f.IndovinateMax);
            } else {
                tiene = Indovinate[q] == Esito::Sempre;
            }
        }
        if (!Combina(f.And, tiene, risultato)) return QuadroRifiutato;
    }
    return Conclusione(c, risultato);
}

void CompilaPianiQuadri(ContestoProve& c) {
    auto d = std::make_shared<PianiQuadri>();
    for (const QuadroCompilato& q : c.Quadri) {
        PianiQuadri::Quadro f;
        f.And = q.And;
        f.IndovinateMin = q.IndovinateMin;
        f.IndovinateMax = q.IndovinateMax;
        f.PuntiTraMin = q.PuntiTraMin;
        f.PuntiTraMax = q.PuntiTraMax;
        f.Inizio = d->Parole;
        f.Parole = static_cast<int>((q.Colonne.size() + 63) / 64);
        for (const ColonnaQuadro& k : q.Colonne)
            for (int x = 1; x <= 50; ++x) f.Presenti[x] += static_cast<int32_t>(k.Numeri >> x & 1);
        d->Parole += static_cast<size_t>(f.Parole);
        d->Quadri.push_back(f);
    }
    const size_t W = d->Parole;
    d->Membri.assign(51 * W, 0);
    d->Ammessi.assign(W, Tabella6{});
    d->AmmessiPiu.assign(W, Tabella6{});
    for (size_t i = 0; i < c.Quadri.size(); ++i) {
        const auto& colonne = c.Quadri[i].Colonne;
        for (size_t k = 0; k < colonne.size(); ++k) {
            const size_t w = d->Quadri[i].Inizio + k / 64;
            const uint64_t bit = uint64_t{1} << (k % 64);
            for (int x = 1; x <= 50; ++x)
                if (colonne[k].Numeri >> x & 1) d->Membri[static_cast<size_t>(x) * W + w] |= bit;
            for (int h = 0; h <= 5; ++h) {
                if (colonne[k].Presenze >> h & 1) d->Ammessi[w][h] |= bit;
                if (h < 5 && colonne[k].Presenze >> (h + 1) & 1) d->AmmessiPiu[w][h] |= bit;
            }
        }
    }
    d->Zeri.assign(W, 0);
    d->Uni.assign(W, ~uint64_t{0});
    for (auto& l : d->Colpi) l.assign(W, Piani{});
    for (auto& l : d->PuntiTra) l.assign(d->Quadri.size(), 0);
    d->Quinto.assign(W, Casi{});
    d->Indovinate.assign(d->Quadri.size(), PianiQuadri::Esito::Dipende);
    d->PreparatoPer.assign(d->Quadri.size(), 0);
    c.PianiDeiQuadri = std::move(d);
}

namespace {

// The decision in one of its two forms: stopping at the first rejection
// (Tutto false: nothing is recorded, the development's own path), or running
// every test and recording what it saw in p.Registro.
template <bool Tutto> bool Decidi(ProvaColonna& p) {
    const ContestoProve& c = p.Contesto();
    [[maybe_unused]] EsitoValutazione* r = Tutto ? p.Registro : nullptr;
    bool ok = true;

    for (int L = 1; L <= c.LivelloMassimoUsato; ++L) {
        if (c.CondizioniPerLivello[L] > 0 && !Dentro(p.RecuperiColonna[L], c.LivelliMin[L], c.LivelliMax[L])) {
            if constexpr (!Tutto) return false;
            ok = false;
            if (r) {
                r->LivelliFalliti = true;
                r->LivelliFuori |= uint64_t{1} << L;
            }
        }
    }

    for (int M = 1; M <= c.MescolatoMassimoUsato; ++M) {
        int32_t somma = 0;
        for (uint64_t m = c.MembriMescolato[M]; m; m &= m - 1) somma += p.RecuperiColonna[std::countr_zero(m)];
        if (r) r->SommeMescolati[M] = somma;
        if (!Dentro(somma, c.MescolatiMin[M], c.MescolatiMax[M])) {
            if constexpr (!Tutto) return false;
            ok = false;
            if (r) {
                r->MescolatiFalliti = true;
                r->MescolatiFuori |= uint64_t{1} << M;
            }
        }
    }

    if (c.NumeroLink > 0) {
        int32_t erroriFuoriLink = 0;
        int32_t linkSbagliati = 0;
        for (int l = 1; l <= c.NumeroLink; ++l) {
            if (!(c.LinkUsati >> l & 1)) continue;
            const int32_t conteggio = p.ErroriLinkColonna[l];
            if (conteggio < c.ErroriAmmessiDa[l]) {
                ++linkSbagliati;
                erroriFuoriLink += c.ErroriAmmessiDa[l] - conteggio;
                if (r) r->LinkFuori |= 1u << l;
            } else if (conteggio > c.ErroriAmmessiA[l]) {
                ++linkSbagliati;
                erroriFuoriLink += conteggio - c.ErroriAmmessiA[l];
                if (r) r->LinkFuori |= 1u << l;
            }
        }
        const bool scartoFuori = !Dentro(erroriFuoriLink, c.ErroriTraLinkDa, c.ErroriTraLinkA);
        const bool sbagliatiFuori = !Dentro(linkSbagliati, c.LinkSbagliatiDa, c.LinkSbagliatiA);
        if (r) {
            r->ScartoLink = erroriFuoriLink;
            r->NumLinkSbagliati = linkSbagliati;
            r->ScartoLinkFuori = scartoFuori;
            r->LinkSbagliatiFuori = sbagliatiFuori;
        }
        if (scartoFuori || sbagliatiFuori) {
            if constexpr (!Tutto) return false;
            ok = false;
            if (r) r->LinkFalliti = true;
        }
    }

    if (c.NumeroQuadriPunti > 0) {
        int32_t sbagliati = 0;
        for (int q = 1; q <= c.NumeroQuadriPunti; ++q) {
            const bool fuori =
                (c.QuadriPuntiUsati >> q & 1) && !Dentro(p.PuntiQuadriColonna[q], c.PuntiQuadroDa[q], c.PuntiQuadroA[q]);
            sbagliati += fuori;
            if (r && fuori) r->QuadriPuntiFuori |= 1u << q;
        }
        if (r) r->NumQuadriPuntiSbagliati = sbagliati;
        if (!Dentro(sbagliati, c.QuadriPuntiSbagliatiDa, c.QuadriPuntiSbagliatiA)) {
            if constexpr (!Tutto) return false;
            ok = false;
            if (r) r->QuadriPuntiFalliti = true;
        }
    }
    return ok;
}

}  // namespace

bool DecidiLivelliLink(ProvaColonna& p) {
    return p.Modo() == ModoValutazione::ValutaTutto ? Decidi<true>(p) : Decidi<false>(p);
}

int32_t VerificaQuadri(const ContestoProve& c, uint64_t maschera) {
    int32_t risultato = 0;
    for (const QuadroCompilato& q : c.Quadri) {
        int32_t n = 0;  // filter columns whose hit count is allowed
        int32_t l = 0;  // hits over the frame
        for (const ColonnaQuadro& f : q.Colonne) {
            const int h = std::popcount(f.Numeri & maschera);
            n += (f.Presenze >> h) & 1;
            l += h;
        }
        const bool tiene = Dentro(n, q.IndovinateMin, q.IndovinateMax) && Dentro(l, q.PuntiTraMin, q.PuntiTraMax);
        if (!Combina(q.And, tiene, risultato)) return QuadroRifiutato;
    }
    return Conclusione(c, risultato);
}

int32_t VerificaQuadri(const ContestoProve& c, const ColonnaInProva& colonna) {
    if (!c.PianiDeiQuadri || !colonna.Regolare()) return VerificaQuadri(c, colonna.Maschera);
    return c.PianiDeiQuadri->Verifica(c, colonna.N);
}

bool DecidiColonna(ProvaColonna& p) {
    bool ok = DecidiLivelliLink(p);
    if (!ok && p.Modo() == ModoValutazione::FermaAlPrimoRifiuto) return false;
    const ContestoProve& c = p.Contesto();
    if (!c.Quadri.empty()) {
        // The compiled frames serve columns met in any order too (the
        // back-test's draws): their state follows the column's prefix.
        const int32_t r = VerificaQuadri(c, p.Colonna);
        if (p.Registro) p.Registro->RisultatoQuadri = r;
        if (r == QuadroRifiutato) {
            if (p.Registro) p.Registro->QuadriFalliti = true;
            return false;
        }
    }
    return ok;
}
