#include "core/development/SviluppoOrtogonale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/TabelleFisse.h"
#include "core/development/Sviluppo.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/Pronostico.h"

namespace {

// C(x, k) for x 0..50, k 0..5: the colex weights that rank a subset of
// positions (the i-th smallest position x weighs C(x, i)).
const std::array<std::array<uint32_t, 6>, 51>& Pesi() {
    static const auto t = [] {
        std::array<std::array<uint32_t, 6>, 51> b{};
        for (int x = 0; x <= 50; ++x)
            for (int k = 0; k <= 5; ++k) b[x][k] = static_cast<uint32_t>(Combinazioni(x, k));
        return b;
    }();
    return t;
}

// The t-element choices of the indices 0..m-1, each as its indices ascending.
std::vector<std::array<uint8_t, 5>> Scelte(int m, int t) {
    std::vector<std::array<uint8_t, 5>> v;
    if (t < 0 || t > m) return v;
    for (unsigned maschera = 0; maschera < (1u << m); ++maschera) {
        if (std::popcount(maschera) != t) continue;
        std::array<uint8_t, 5> c{};
        int k = 0;
        for (int i = 0; i < m; ++i)
            if (maschera >> i & 1) c[k++] = static_cast<uint8_t>(i);
        v.push_back(c);
    }
    return v;
}

constexpr uint64_t Bit(int posizione) { return uint64_t{1} << posizione; }

// The bar as the run starts, before the first step, and after `fatto` of `totale`.
constexpr double LarghezzaIniziale = 30;
double Larghezza(int64_t fatto, int64_t totale) {
    return totale > 0 ? static_cast<double>(fatto) / static_cast<double>(totale) * LarghezzaBarraPronostico : 0;
}

std::string DueCifre(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A partial column of the completion: positions in the forecast list in the
// order they were added, and the same positions as a mask.
struct ColonnaParziale {
    int Conteggio = 0;
    std::array<uint8_t, 5> Posizioni{};
    uint64_t Maschera = 0;
};

class Ortogonale {
public:
    Ortogonale(const StatoSviluppo& p, const OpzioniSviluppo& o, int limiteParziali)
        : p_(p), s_(p.Sistema), o_(o), limiteParziali_(std::clamp(limiteParziali, 0, MaxColonneParziali)) {}
    void Esegui(bool cercaRidotto);

private:
    void Inizio();
    int32_t CercaRidotto();
    void PercorsoRidotto(int32_t righe);
    void PercorsoProprio();
    bool Impacchetta();
    bool PrefissoLibero(const int* x, int j, uint64_t prefisso) const;
    bool Accogli(const int* x);
    bool Completa();
    bool EsaminaSottoinsieme(const int* y);
    bool NuovaColonna(const std::array<uint8_t, 5>& posizioni);
    bool RiempiRimaste();
    bool Avanza(int64_t fatto, int64_t totale);
    void Disegna(double larghezza) const;
    void Marca(const std::array<uint8_t, 5>& posizioni);
    void StoreSaturo();
    void Concludi();

    const StatoSviluppo p_;
    SistemaCorrente& s_;
    const OpzioniSviluppo& o_;
    const int limiteParziali_;

    int tipo_ = 0;
    int numeri_ = 0;     // a: size of the subsets the guarantee speaks of
    int garanzia_ = 0;   // g
    int comuni_ = 4;     // ComuniAmmessi: g - 1
    int inGioco_ = 0;    // k
    int fisse_ = 0;      // f

    // The forecast: positions 0..n-1 hold its numbers ascending.
    int n_ = 0;
    std::array<uint8_t, 50> lista_{};
    uint64_t maschFisse_ = 0;  // positions of the fixed numbers
    int32_t capacita_ = 0;

    // The g-subsets of positions that lie inside a stored column: a column
    // shares more than ComuniAmmessi numbers with a set exactly when one of
    // the set's g-subsets is marked.
    int g_ = 5;                  // subset size of the marks; 5 marks nothing
    std::vector<uint8_t> marche_;
    std::array<std::vector<std::array<uint8_t, 5>>, 6> perLivello_;  // (g-1)-choices of the indices 0..j-2
    std::vector<std::array<uint8_t, 5>> inColonna_;  // g-choices of the five positions of a column
    std::vector<std::array<uint8_t, 5>> inSottoinsieme_;  // g-choices of the positions of a subset

    std::array<ColonnaParziale, MaxColonneParziali + 1> parziali_{};  // slot 0 unused
    int numParziali_ = 0;
};

void Ortogonale::Esegui(bool cercaRidotto) {
    try {
        Inizio();
        const int32_t righe = cercaRidotto ? CercaRidotto() : 0;
        if (righe >= 1) PercorsoRidotto(righe);
        else PercorsoProprio();
    } catch (const std::bad_alloc&) {
        p_.InterrompiSviluppo = 1;
        Concludi();
    }
}

void Ortogonale::Inizio() {
    // The run represents nothing: no represented count of an earlier run may
    // stay beside its columns (nor a reduction factor made from it).
    s_.NumColonneRappresentate = 0;
    if (o_.Disegna) {
        DisegnoAvanzamento d;
        d.Disegna = true;
        d.SoloPronostico = true;
        d.ColonneFinali = "Colonne finali = 0";
        o_.Disegna(d);
    }
    s_.ColonneDaSalvare = true;
    s_.SviluppoEseguito = true;
    tipo_ = s_.TipoOrtogonale;
    DescriviGaranziaOrtogonale(p_.Sistema, numeri_, garanzia_);
    comuni_ = tipo_ >= 1 && tipo_ <= 9 ? garanzia_ - 1 : 4;
    inGioco_ = fisse_ = 0;
    for (int x = 1; x <= 50; ++x) {
        inGioco_ += s_.StatoNumeri[x] == NumeroInGioco;
        fisse_ += s_.StatoNumeri[x] == NumeroCapogioco;
    }
    p_.Ridotti.NumFisseRidotto = fisse_;
    p_.Ridotti.NomeSelezionato = std::string(CodiceNessunRidottoR);
    if (fisse_ + inGioco_ >= 6 && garanzia_ > fisse_)
        p_.Ridotti.NomeSelezionato = "O5N" + DueCifre(inGioco_) + "F" + std::to_string(fisse_) + "G" +
                                     std::to_string(garanzia_) + std::to_string(numeri_);
}

// The row count of the design the catalogue gives for the key; 0 for none.
int32_t Ortogonale::CercaRidotto() {
    int32_t righe = 0;
    ApriRidProgramma2(p_.Ridotti, ContestoRicerca{p_.Cartella, 0, o_.Messaggi}, righe);
    AvvisaRidottoInutilizzabile(p_.Ridotti, o_.Messaggi);
    return righe >= 1 && righe < MaxRigheRidotto ? righe : 0;
}

void Ortogonale::PercorsoRidotto(int32_t righe) {
    p_.Azzera.AzzeraStatisticheSistema();
    s_.NumColonneInMemoria = s_.NumColonneFinali = s_.NumColonneRidotte = righe;
    s_.SistemaSviluppato = true;
    s_.NumColonneCondizionate = 0;
    s_.Colonne.Ricrea();
    capacita_ = s_.Colonne.Allocata() ? s_.Colonne.MaxColonne() : 0;
    MatriceRidotto& m = p_.Ridotti.Matrice;

    // Every row must name five relative indices; a row that names more or
    // fewer cannot become a column, like a cell no number takes.
    bool valido = righe <= m.UltimaRiga() && m.Colonne() >= 5;
    for (int32_t r = 1; valido && r <= righe; ++r) {
        const uint8_t* riga = m.Riga(r);
        valido = std::count(riga, riga + std::min(m.Colonne(), MatriceRidotto::Indici), uint8_t{1}) == 5;
    }
    if (valido && righe > capacita_) {
        m.Libera();
        StoreSaturo();
        Concludi();
        return;
    }
    if (!valido || !ApplicaRidotto(m, righe, s_.StatoNumeri, true)) {
        if (o_.Messaggi) o_.Messaggi->Avviso(MessaggioRidottoManomesso(p_.Ridotti.NomeSelezionato));
        m.Libera();
        p_.InterrompiSviluppo = 1;
        Concludi();
        return;
    }
    for (int32_t r = 1; r <= righe; ++r) std::memcpy(s_.Colonne.Riga(r), m.Riga(r), 5);
    m.Libera();

    // The design carries its own guarantee: the set-up takes it.
    s_.DifferenzaAttiva = 0;
    s_.DifferenzaColonne = 0;
    s_.SistemaModificato = true;
    s_.ColonneDaSalvare = true;
    s_.CoperturaPercento = 100;
    switch (s_.CodiceSistema) {
    case 2: s_.TipoSviluppo = SviluppoGaranzia2; break;
    case 3: s_.TipoSviluppo = SviluppoGaranzia3; break;
    case 4: s_.TipoSviluppo = SviluppoGaranzia4; break;
    default: s_.TipoSviluppo = SviluppoIntegrale; break;
    }
    s_.NumColonneRidotte = righe;
    s_.NumColonneInMemoria = righe;
    p_.InterrompiSviluppo = 0;
    Concludi();
}

void Ortogonale::PercorsoProprio() {
    s_.ColonneDaSalvare = true;
    p_.Azzera.AzzeraStatisticheSistema();
    s_.NumColonneRidotte = s_.NumColonneCondizionate = s_.NumColonneInMemoria = s_.NumColonneFinali = 0;
    p_.InterrompiSviluppo = 0;
    s_.Colonne.Ricrea();
    capacita_ = s_.Colonne.Allocata() ? s_.Colonne.MaxColonne() : 0;
    s_.SistemaSviluppato = true;
    s_.SistemaModificato = true;

    n_ = 0;
    maschFisse_ = 0;
    for (int x = 1; x <= 50; ++x) {
        if (s_.StatoNumeri[x] != NumeroInGioco && s_.StatoNumeri[x] != NumeroCapogioco) continue;
        if (s_.StatoNumeri[x] == NumeroCapogioco) maschFisse_ |= Bit(n_);
        lista_[n_++] = static_cast<uint8_t>(x);
    }
    if (n_ < 5) {
        Concludi();
        return;
    }

    g_ = comuni_ + 1 >= 1 && comuni_ + 1 <= 4 ? comuni_ + 1 : 5;
    if (g_ <= 4) {
        marche_.assign(Pesi()[n_][g_], 0);
        for (int j = 1; j <= 5; ++j) perLivello_[j] = Scelte(j - 1, g_ - 1);
        inColonna_ = Scelte(5, g_);
        inSottoinsieme_ = Scelte(std::clamp(numeri_, 0, 5), g_);
    }

    if (o_.Disegna) {
        // The start of the own path: the cost emptied, "Col. ridotte" on light red.
        DisegnoAvanzamento d;
        d.Disegna = true;
        d.SoloPronostico = true;
        d.Costo = "";
        d.ColoreRidotte = ColoreContatore::RosaChiaro;
        o_.Disegna(d);
    }
    Disegna(LarghezzaIniziale);
    Avanza(0, Combinazioni(n_, 5));
    if (Impacchetta() && Completa()) {
        // The columns of the packing and of the completion are already
        // ascending: the final ordering has nothing to move.
    }
    Concludi();
}

// A yield: the answer of the progress callback, or the stop flag set meanwhile.
bool Ortogonale::Avanza(int64_t fatto, int64_t totale) {
    if (!Prosegui(o_.Progresso, fatto, totale)) p_.InterrompiSviluppo = 1;
    return p_.InterrompiSviluppo != 1;
}

// The run draws on the forecast window whatever window started it: the bar
// and the count of columns so far; the other counters keep what they show.
void Ortogonale::Disegna(double larghezza) const {
    if (!o_.Disegna) return;
    DisegnoAvanzamento d;
    d.Disegna = true;
    d.SoloPronostico = true;
    d.Barra = true;
    d.AvanzamentoCalcolo = std::round(larghezza * 10000.0) / 10000.0;
    d.ColonneRidotte = TestoConSegno(s_.NumColonneRidotte);
    o_.Disegna(d);
}

// The greedy packing over the candidates in lexicographic order.  A candidate
// is rejected when a g-subset of it is marked; a prefix with a marked g-subset
// (or that has passed over a fixed number) rejects every candidate under it,
// and an accepted candidate marks the g-subsets of its first g positions, so
// the rest of that prefix is skipped.  False when the run ends early.
bool Ortogonale::Impacchetta() {
    const int n = n_;
    const int64_t totale = Combinazioni(n, 5);
    int64_t esaminate = 0;
    int x[5];
    for (x[0] = 0; x[0] <= n - 5; ++x[0]) {
        for (x[1] = x[0] + 1; x[1] <= n - 4; ++x[1]) {
            const uint64_t m2 = Bit(x[0]) | Bit(x[1]);
            if (PrefissoLibero(x, 2, m2)) {
                int morto = 6;  // after an acceptance: the level whose prefix is used up
                for (x[2] = x[1] + 1; x[2] <= n - 3 && morto > 2; ++x[2]) {
                    const uint64_t m3 = m2 | Bit(x[2]);
                    if (!PrefissoLibero(x, 3, m3)) continue;
                    for (x[3] = x[2] + 1; x[3] <= n - 2 && morto > 3; ++x[3]) {
                        const uint64_t m4 = m3 | Bit(x[3]);
                        if (!PrefissoLibero(x, 4, m4)) continue;
                        for (x[4] = x[3] + 1; x[4] <= n - 1 && morto > 4; ++x[4]) {
                            const uint64_t m5 = m4 | Bit(x[4]);
                            if ((maschFisse_ & ~m5) != 0 || !PrefissoLibero(x, 5, m5)) continue;
                            if (!Accogli(x)) return false;
                            morto = g_;
                        }
                        if (morto == 4) morto = 6;
                    }
                    if (morto == 3) morto = 6;
                }
            }
            esaminate += Combinazioni(n - 1 - x[1], 3);
            Disegna(Larghezza(esaminate, totale));
            if (!Avanza(esaminate, totale)) return false;
        }
    }
    return true;
}

// Whether candidates may still start with positions x[0..j-1]: no fixed
// number passed over, and (from the g-th position on) none of the prefix's
// g-subsets that end at its last position is marked.  At the pair every
// g-subset is looked at, since a column accepted under an earlier pair may
// have marked the first position.
bool Ortogonale::PrefissoLibero(const int* x, int j, uint64_t prefisso) const {
    const int ultima = x[j - 1];
    if ((maschFisse_ & (Bit(ultima) - 1) & ~prefisso) != 0) return false;
    if (g_ > 4 || j < g_) return true;
    const auto& w = Pesi();
    if (j == 2 && g_ == 1 && marche_[x[0]]) return false;
    const uint32_t base = w[ultima][g_];
    for (const auto& c : perLivello_[j]) {
        uint32_t r = base;
        for (int i = 0; i < g_ - 1; ++i) r += w[x[c[i]]][i + 1];
        if (marche_[r]) return false;
    }
    return true;
}

// Stores the candidate at positions x; false when the store is full.
bool Ortogonale::Accogli(const int* x) {
    ++s_.NumColonneRidotte;
    if (s_.NumColonneInMemoria >= capacita_) {
        StoreSaturo();
        return false;
    }
    uint8_t* riga = s_.Colonne.Riga(++s_.NumColonneInMemoria);
    std::array<uint8_t, 5> posizioni{};
    for (int i = 0; i < 5; ++i) {
        posizioni[i] = static_cast<uint8_t>(x[i]);
        riga[i] = lista_[x[i]];
    }
    Marca(posizioni);
    return true;
}

void Ortogonale::Marca(const std::array<uint8_t, 5>& posizioni) {
    if (g_ > 4) return;
    const auto& w = Pesi();
    for (const auto& c : inColonna_) {
        uint32_t r = 0;
        for (int i = 0; i < g_; ++i) r += w[posizioni[c[i]]][i + 1];
        marche_[r] = 1;
    }
}

// The completion pass of the type's subset size; false when the run ends early.
bool Ortogonale::Completa() {
    if (tipo_ < 1 || tipo_ > 9 || numeri_ < 2 || numeri_ > 4) return true;
    const int n = n_;
    const int sz = numeri_;
    const int64_t totale = Combinazioni(n, sz);
    int64_t esaminate = 0;
    numParziali_ = 0;
    int y[4];
    for (y[0] = 0; y[0] <= n - sz; ++y[0]) {
        // The later positions, lexicographic with the last running fastest.
        for (int i = 1; i < sz; ++i) y[i] = y[i - 1] + 1;
        while (true) {
            if (!EsaminaSottoinsieme(y)) return false;
            int i = sz - 1;
            while (i >= 1 && y[i] == n - sz + i) --i;
            if (i < 1) break;
            ++y[i];
            for (int k = i + 1; k < sz; ++k) y[k] = y[k - 1] + 1;
        }
        esaminate += Combinazioni(n - 1 - y[0], sz - 1);
        if (sz > 2) {
            if (!Avanza(esaminate, totale)) return false;
            Disegna(Larghezza(esaminate, totale));
        }
    }
    if (sz == 2) {
        if (!Avanza(esaminate, totale)) return false;
        Disegna(Larghezza(esaminate, totale));
    }
    if (!RiempiRimaste()) return false;
    s_.NumColonneInMemoria = s_.NumColonneRidotte;
    return true;
}

// One subset of the completion: nothing when it passes the fixed filter and
// is covered; else merged into every partial column that takes it, or the
// start of a new one.  False when the run ends (store or table full).
bool Ortogonale::EsaminaSottoinsieme(const int* y) {
    const int sz = numeri_;
    uint64_t maschera = 0;
    for (int i = 0; i < sz; ++i) maschera |= Bit(y[i]);
    if ((maschFisse_ & ~maschera) != 0) return true;
    if (g_ <= 4) {
        const auto& w = Pesi();
        for (const auto& c : inSottoinsieme_) {
            uint32_t r = 0;
            for (int i = 0; i < g_; ++i) r += w[y[c[i]]][i + 1];
            if (marche_[r]) return true;
        }
    }

    bool unito = false;
    for (int m = 1; m <= numParziali_;) {
        ColonnaParziale& c = parziali_[m];
        const uint64_t mancanti = maschera & ~c.Maschera;
        const int quanti = std::popcount(mancanti);
        if (quanti >= 1 && c.Conteggio + quanti <= 5) {
            unito = true;
            for (uint64_t b = mancanti; b; b &= b - 1) c.Posizioni[c.Conteggio++] = static_cast<uint8_t>(std::countr_zero(b));
            c.Maschera |= mancanti;
            if (c.Conteggio == 5) {
                std::array<uint8_t, 5> posizioni = c.Posizioni;
                std::sort(posizioni.begin(), posizioni.end());
                if (!NuovaColonna(posizioni)) return false;
                const bool ultima = m == numParziali_;
                c = parziali_[numParziali_];
                parziali_[numParziali_] = ColonnaParziale{};
                --numParziali_;
                if (ultima) break;
            }
        }
        ++m;
    }
    if (!unito) {
        if (numParziali_ >= limiteParziali_) {
            p_.InterrompiSviluppo = 1;
            s_.NumColonneRidotte = 0;
            return false;
        }
        ColonnaParziale& c = parziali_[++numParziali_];
        c = ColonnaParziale{};
        for (int i = 0; i < sz; ++i) c.Posizioni[c.Conteggio++] = static_cast<uint8_t>(y[i]);
        c.Maschera = maschera;
    }
    return true;
}

// A new store row of five ascending positions, marked for the cover test.
bool Ortogonale::NuovaColonna(const std::array<uint8_t, 5>& posizioni) {
    ++s_.NumColonneRidotte;
    if (s_.NumColonneRidotte > capacita_) {
        StoreSaturo();
        return false;
    }
    uint8_t* riga = s_.Colonne.Riga(s_.NumColonneRidotte);
    for (int i = 0; i < 5; ++i) riga[i] = lista_[posizioni[i]];
    Marca(posizioni);
    return true;
}

// The partial columns left over become columns, completed with forecast
// numbers drawn at random.
bool Ortogonale::RiempiRimaste() {
    if (numParziali_ == 0) return true;
    EstrazioneRiempimento estrazione;
    for (int m = 1; m <= numParziali_; ++m) {
        const ColonnaParziale& c = parziali_[m];
        ++s_.NumColonneRidotte;
        if (s_.NumColonneRidotte > capacita_) {
            StoreSaturo();
            return false;
        }
        uint8_t* riga = s_.Colonne.Riga(s_.NumColonneRidotte);
        for (int i = 0; i < 5; ++i) {
            if (i < c.Conteggio) {
                riga[i] = lista_[c.Posizioni[i]];
                continue;
            }
            uint8_t x;
            do x = lista_[estrazione.Posizione(n_) - 1];
            while (std::find(riga, riga + i, x) != riga + i);
            riga[i] = x;
        }
        std::sort(riga, riga + 5);
    }
    numParziali_ = 0;
    return true;
}

// The store cannot take another column: the user is told, and the run ends
// as cancelled.
void Ortogonale::StoreSaturo() {
    if (o_.Messaggi) {
        Messaggio m;
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Interruzione calcolo:";
        m.Righe[1] = "È stato superato il numero di";
        m.Righe[2] = "colonne accettate:" + TestoConSegno(s_.Colonne.MaxColonne());
        m.Righe[3] = "Calcolo interrotto";
        o_.Messaggi->Avviso(m);
    }
    p_.InterrompiSviluppo = 1;
    s_.NumColonneRidotte = 0;
}

void Ortogonale::Concludi() {
    s_.NumColonneFinali = s_.NumColonneRidotte;
    if (p_.InterrompiSviluppo == 1) {
        s_.SistemaSviluppato = false;
        s_.NumColonneRidotte = s_.NumColonneInMemoria = s_.NumColonneFinali = s_.NumColonneCondizionate = 0;
        s_.Colonne.Ricrea();
        p_.Azzera.AzzeraStatisticheSistema();
        s_.CostoSistemaTesto.clear();
    } else {
        // A design reduces the whole integral of the forecast: every column
        // with the fixed numbers is a conditioned one.
        if (s_.NumColonneRidotte > 0 && s_.NumColonneCondizionate == 0 && fisse_ <= 5 && inGioco_ >= 5 - fisse_)
            s_.NumColonneCondizionate = static_cast<int32_t>(Combinazioni(inGioco_, 5 - fisse_));
        CalcolaCostoSistema(p_.Sistema, p_.Varie, s_.NumColonneRidotte > 0 ? s_.NumColonneRidotte : s_.NumColonneCondizionate);
    }
    p_.SviluppoInCorso = false;
}

}  // namespace

void SviluppaOrtogonale(const StatoSviluppo& p, const OpzioniSviluppo& opzioni) {
    Ortogonale(p, opzioni, MaxColonneParziali).Esegui(true);
}

void CostruisciOrtogonale(const StatoSviluppo& p, const OpzioniSviluppo& opzioni, int limiteParziali) {
    Ortogonale(p, opzioni, limiteParziali).Esegui(false);
}

TestiSviluppo TestiFineSviluppoOrtogonale(const SistemaCorrente& s, int32_t interrompi) {
    TestiSviluppo t;
    if (interrompi == 1) {
        t.ColonneRidotte = TestoConSegno(0);
        t.ColonneFinali = "Colonne finali = 0";
        t.Costo = "0";
        return t;
    }
    t.ColonneRidotte = TestoConSegno(s.NumColonneRidotte);
    t.ColonneFinali = "Colonne finali = " + TestoConSegno(s.NumColonneRidotte);
    t.Costo = s.CostoSistemaTesto;
    return t;
}
