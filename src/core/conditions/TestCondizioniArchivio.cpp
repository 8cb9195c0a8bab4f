// The conditions that read the archive statistics or the weight tables:
// "Ritardi Vari" (78), "Ritardo Somma Ambata" (141), "Ritardo Ambi" (142) and
// "Somma+Somma Picchetto" (143).  The range conditions take no part in links
// or point panels: a row outside its ranges rejects the column outright.
#include <algorithm>
#include <limits>
#include <vector>

#include "core/misure/TabelleCondizioni.h"
#include "core/conditions/TestCondizioni.h"

namespace {

int32_t Valore32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The state of a range row that has no range set: it admits every value.
constexpr uint8_t SenzaIntervalli = 3;

// A row of three admitted ranges and one recovery range, bounds k 1..8 (Min,
// Max pairs; a range counts when its Max is above 0): the state of the value,
// or SenzaIntervalli for a row without any range.
template <class Intervalli> uint8_t StatoRiga(const Intervalli& i, int64_t v) {
    bool fuori = false;
    for (int k = 1; k <= 5; k += 2) {
        if (i[k + 1] <= 0) continue;
        if (i[k] <= v && v <= i[k + 1]) return ValorePresenza;
        fuori = true;
    }
    if (i[8] > 0) {
        if (i[7] <= v && v <= i[8]) return ValoreRecupero;
        fuori = true;
    }
    return fuori ? uint8_t{ValoreEscluso} : SenzaIntervalli;
}

// The outcome of range row `riga` (a row without ranges admits the value).
bool EsitoRiga(ProvaColonna& p, int id, int64_t v, uint8_t stato, int livello, int riga) {
    const bool senza = stato == SenzaIntervalli;
    p.Dove = {riga, 0, senza};
    return p.Esito(id, Valore32(v), senza ? uint8_t{ValorePresenza} : stato, livello, false);
}

// Whether the rows after this one are measured: not after a wrong row, unless
// the caller wants every row.
bool RigheSeguenti(const ProvaColonna& p, uint8_t stato) { return stato != ValoreEscluso || p.RigheDopoErrore(); }

}  // namespace

bool ProvaRitardiVari(ProvaColonna& p, const PassoProva& passo) {
    const TabelleCondizioni& t = p.Condizioni();
    const ColonnaInEsame& m = p.Colonna.Misure;
    for (int r = 0; r <= 5; ++r) {
        const int64_t v = m.SommaRitardiVari(Misure(passo), r);
        const uint8_t stato = StatoRiga(t.IntervalliRitardiVari[r], v);
        if (!EsitoRiga(p, CondRitardiVariNumeri, v, stato, LivelloValido(t.LivelliRitardiVari[r]), r)) return false;
        if (!RigheSeguenti(p, stato)) break;
    }
    return true;
}

std::shared_ptr<void> PreparaRitardiVari(ContestoProve& c) { return PreparaMisureCondivise(c); }

// A sum beyond 210 has no cell and leaves the condition untested for the column.
bool ProvaRitardoSommaAmbata(ProvaColonna& p, const PassoProva& passo) {
    const TabelleCondizioni& t = p.Condizioni();
    const int64_t s = p.Colonna.Misure.SommaRitardiAmbata(Misure(passo));
    if (s > 210) return true;
    return p.Protocollo(CondRitardoSommaAmbata, Valore32(s), Cella(t.StatiRitardoAmbata, s),
                        LivelloValido(t.LivelliCondizioni[CondRitardoSommaAmbata - 100]));
}

// Row 0 the total of the ten pair delays, then rows 1..10 each pair's delay.
bool ProvaRitardoAmbi(ProvaColonna& p, const PassoProva& passo) {
    const TabelleCondizioni& t = p.Condizioni();
    const ColonnaInEsame& m = p.Colonna.Misure;
    std::array<int64_t, 11> v{};
    for (int q = 0; q < 10; ++q) {
        v[q + 1] = m.RitardoAmbo(Misure(passo), q);
        v[0] += v[q + 1];
    }
    for (int r = 0; r <= 10; ++r) {
        const uint8_t stato = StatoRiga(t.IntervalliRitardoAmbo[r], v[r]);
        if (!EsitoRiga(p, CondRitardoAmbi, v[r], stato, LivelloValido(t.LivelliRitardoAmbo[r]), r)) return false;
        if (!RigheSeguenti(p, stato)) break;
    }
    return true;
}

namespace {
// A row of the weight tables: what each number adds to the row's sum (its
// weight in hundredths, or 100 times the number for a plain-sum row, 0 when
// it is not in the row's set).
struct RigaPicchetto {
    std::array<int64_t, 51> Peso{};
    int Riga = 0;
};
using DatiPicchetto = std::vector<RigaPicchetto>;
}  // namespace

std::vector<std::array<int64_t, 51>> PesiRighePicchetto(const TabelleCondizioni& t) {
    std::vector<std::array<int64_t, 51>> righe;
    const int n = std::clamp(t.NumRighePicchetto, 0, MaxRighePicchetto);
    for (int r = 1; r <= n; ++r) {
        std::array<int64_t, 51> peso{};
        const int tabella = t.PicchettoRiga[r - 1];
        for (int x = 1; x <= 50; ++x) {
            if (t.NumeriRighePicchetto[r][x] != 1) continue;
            // A weight table outside 1..10 (a damaged file) weighs nothing.
            peso[x] = tabella == 0 ? 100 * x : tabella <= 10 ? t.ValoriPicchetti[tabella][x] : 0;
        }
        righe.push_back(peso);
    }
    return righe;
}

std::shared_ptr<void> PreparaPicchetto(ContestoProve& c) {
    auto d = std::make_shared<DatiPicchetto>();
    int r = 0;
    for (const auto& peso : PesiRighePicchetto(c.Condizioni())) d->push_back({peso, ++r});
    return d;
}

// Five admitted ranges, then five recovery ranges; the first that holds the
// sum decides.  A row that no range holds, even one without ranges, rejects.
bool ProvaPicchetto(ProvaColonna& p, const PassoProva& passo) {
    const TabelleCondizioni& t = p.Condizioni();
    const ColonnaNumeri& c = p.Colonna.Misure.Numeri();
    for (const RigaPicchetto& riga : *static_cast<const DatiPicchetto*>(passo.Dati)) {
        const int64_t s = SommaPicchetto(c, riga.Peso);
        const auto& i = t.IntervalliPicchetto[riga.Riga];
        uint8_t stato = ValoreEscluso;
        int livello = 0;
        for (int l = 0; l < 5 && stato == ValoreEscluso; ++l)
            if (i[5 + l] > 0 && i[l] <= s && s <= i[5 + l]) stato = ValorePresenza;
        for (int l = 0; l < 5 && stato == ValoreEscluso; ++l)
            if (i[15 + l] > 0 && i[10 + l] <= s && s <= i[15 + l]) {
                stato = ValoreRecupero;
                livello = LivelloValido(t.LivelliPicchetto[riga.Riga][l + 1]);
            }
        if (!p.Esito(CondSommaPicchetto, Valore32(s), stato, livello, false)) return false;
        if (!RigheSeguenti(p, stato)) break;
    }
    return true;
}
