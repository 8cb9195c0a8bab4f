#include "core/development/RiduzioneCopertura.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "core/app/Binomiali.h"
#include "core/app/MaschereColonne.h"
#include "core/app/TestoFile.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/FileLavoro.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/Protocollo.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/FileColonne.h"
#include "core/system/LetturaColonne.h"
#include "core/system/Pronostico.h"

namespace fs = std::filesystem;

namespace {

constexpr const Binomiali& B = BinomialiCinque;

// Store rows of a piece when the marking and its index run on the workers.
constexpr int32_t RighePezzoNormali = 65536;
std::atomic<int32_t> righePezzoImpostate{0};

// The colex rank of a set of numbers 1..50 among the sets of its size:
// the sum of C(x - 1, i) over its numbers x in ascending order, i = 1, 2, ...
int32_t Rango(uint64_t m) {
    int32_t r = 0;
    for (int i = 1; m != 0; ++i, m &= m - 1) r += B.c[std::countr_zero(m) - 1][i];
    return r;
}

// The same rank from a column's five ascending numbers.
int32_t RangoDi(const uint8_t* c) {
    return B.c[c[0] - 1][1] + B.c[c[1] - 1][2] + B.c[c[2] - 1][3] + B.c[c[3] - 1][4] + B.c[c[4] - 1][5];
}

// How many of a column's five positions a 5-bit choice takes.
constexpr std::array<uint8_t, 32> DimensioneScelta = [] {
    std::array<uint8_t, 32> d{};
    for (unsigned s = 0; s < 32; ++s) d[s] = static_cast<uint8_t>((s & 1) + (s >> 1 & 1) + (s >> 2 & 1) + (s >> 3 & 1) + (s >> 4 & 1));
    return d;
}();

bool ColonnaValida(const uint8_t* c) {
    if (c[0] < 1) return false;
    for (int i = 1; i < 5; ++i)
        if (c[i] <= c[i - 1]) return false;
    return c[4] <= 50;
}

// Calls `f` with every subset of `k` numbers of the list, as masks.
template <class F> void Sottoinsiemi(const uint8_t* numeri, int quanti, int k, F&& f) {
    int idx[5];
    if (k == 0) {
        f(uint64_t{0});
        return;
    }
    if (k > quanti) return;
    for (int i = 0; i < k; ++i) idx[i] = i;
    while (true) {
        uint64_t m = 0;
        for (int i = 0; i < k; ++i) m |= uint64_t{1} << numeri[idx[i]];
        f(m);
        int i = k - 1;
        while (i >= 0 && idx[i] == quanti - k + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

int Elenca(uint64_t m, uint8_t* numeri) {
    int n = 0;
    for (; m != 0; m &= m - 1) numeri[n++] = static_cast<uint8_t>(std::countr_zero(m));
    return n;
}

// How many batch columns are each column, by rank: an open-addressing table
// (a batch holds at most 2,000 rows, so 4,096 places stay half empty) whose
// place is freed when its count comes back to 0.
class ColonneUguali {
public:
    int32_t Quante(int32_t rango) const {
        for (uint32_t i = Posto(rango);; i = (i + 1) & (Posti - 1)) {
            if (chiavi_[i] == 0) return 0;
            if (chiavi_[i] == rango + 1) return quante_[i];
        }
    }
    void Aggiungi(int32_t rango, int32_t delta) {
        uint32_t i = Posto(rango);
        while (chiavi_[i] != 0 && chiavi_[i] != rango + 1) i = (i + 1) & (Posti - 1);
        if (chiavi_[i] == 0) {
            chiavi_[i] = rango + 1;
            quante_[i] = 0;
        }
        if ((quante_[i] += delta) == 0) Libera(i);
    }

private:
    static constexpr uint32_t Posti = 4096;
    static uint32_t Posto(int32_t rango) { return (static_cast<uint32_t>(rango) * 2654435761u) >> 20; }
    // The entries after a freed place move back into it when their own place
    // does not lie between (linear probing without tombstones).
    void Libera(uint32_t i) {
        chiavi_[i] = 0;
        for (uint32_t j = (i + 1) & (Posti - 1); chiavi_[j] != 0; j = (j + 1) & (Posti - 1)) {
            const uint32_t k = Posto(chiavi_[j] - 1);
            const bool resta = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (resta) continue;
            chiavi_[i] = chiavi_[j];
            quante_[i] = quante_[j];
            chiavi_[j] = 0;
            i = j;
        }
    }
    std::array<int32_t, Posti> chiavi_{};  // rank + 1; 0 free
    std::array<int32_t, Posti> quante_{};
};

// The first row k = da..a whose mask shares at least `condivisi` numbers with
// m, else a + 1: the scan of the batch for the rows a kept column represents,
// with the processor's popcount instruction where it has one.
using CercaRappresentata = int32_t (*)(const uint64_t* maschere, int32_t da, int32_t a, uint64_t m, int condivisi);

int32_t CercaPortabile(const uint64_t* maschere, int32_t da, int32_t a, uint64_t m, int condivisi) {
    for (int32_t k = da; k <= a; ++k)
        if (Comuni(m & maschere[k]) >= condivisi) return k;
    return a + 1;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QS_CERCA_ISTRUZIONE 1
[[gnu::target("popcnt")]] int32_t CercaIstruzione(const uint64_t* maschere, int32_t da, int32_t a, uint64_t m, int condivisi) {
    for (int32_t k = da; k <= a; ++k)
        if (std::popcount(m & maschere[k]) >= condivisi) return k;
    return a + 1;
}
#endif

CercaRappresentata CercaAdatta() {
#ifdef QS_CERCA_ISTRUZIONE
    if (__builtin_cpu_supports("popcnt")) return CercaIstruzione;
#endif
    return CercaPortabile;
}

Messaggio MessaggioLettura(const ErroreColonne& e) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Errore:";
    m.Errore = true;
    m.Righe[0] = e.Cosa;
    m.Righe[1] = e.Motivo;
    m.Righe[2] = "Riduzione interrotta.";
    return m;
}

class Riduzione {
public:
    Riduzione(const StatoSviluppo& p, const OpzioniSviluppo& o, const MostraRiduzione& m)
        : p_(p), s_(p.Sistema), o_(o), mostra_(m) {}
    EsitoRiduzione Esegui();

private:
    bool Cedi();
    bool Annullata() const { return p_.InterrompiSviluppo > 0; }
    bool ObiettivoRaggiunto() const { return conObiettivo_ && conta_ >= obiettivo_; }
    void Avvia();
    void Riduci();
    bool Accoda(const uint8_t* c, int32_t prossima);
    bool BloccoPieno(int32_t prossima);
    void ContaCoperture(int32_t prossima);
    void Scegli(int32_t prossima);
    void Tieni(const uint8_t* c, uint64_t m);
    void TogliDalBlocco(int32_t r);
    void Marca(uint64_t m, int32_t prossima);
    void Indicizza(int32_t prossima);
    // What a piece of store rows found, on cache lines of its own.
    struct alignas(64) EsitoPezzo {
        int64_t Conta = 0;            // rows marked
        std::vector<int32_t> Ranghi;  // columns to look up among the repeated ones
        uint64_t Universo = 0;
        bool Guasto = false;          // a row that is not a column
    };
    template <class L, class C> void PerPezzi(int32_t prossima, L&& lavora, C&& consuma);
    bool Prendi(const uint8_t* riga);
    void TogliRango(int32_t rango);
    bool RappresentataDaTenute(uint64_t m) const;
    void Concludi();
    void Ricostruisci();
    void Guasto(const Messaggio& m);
    void StatoAnnullato();
    void Mostra(bool dopoEccedenza) const;
    void Disegna() const;
    EsitoRiduzione Fine() const;
    bool Rappresenta(uint64_t a, uint64_t b) const { return Comuni(a & b) >= condivisi_; }
    template <class F> void PerSottoinsiemi(const uint8_t* c, F&& f) const;
    void Conta(const uint8_t* c, int32_t delta);
    int32_t Coperture(const uint8_t* c) const;

    const StatoSviluppo p_;
    SistemaCorrente& s_;
    const OpzioniSviluppo& o_;
    const MostraRiduzione& mostra_;

    int32_t n_ = 0;          // NumColonneCondizionate
    int condivisi_ = 4;      // numbers a represented column shares with the kept one
    bool conObiettivo_ = false;
    int64_t obiettivo_ = 0;  // ObiettivoRappresentate
    int64_t conta_ = 0;      // ContaRappresentate
    int32_t limite_ = 0;     // LimiteMemoria
    bool leggiEccedenza_ = false;
    std::unique_ptr<LetturaColonne> eccedenza_;
    UscitaEccedenza riduzione_;

    // The batch, rows 1..numBlocco_.
    int32_t numBlocco_ = 0;
    std::array<std::array<uint8_t, 5>, RigheBloccoRiduzione + 2> numeri_{};
    std::array<uint64_t, RigheBloccoRiduzione + 2> maschere_{};
    std::array<int32_t, RigheBloccoRiduzione + 2> coperture_{};
    // A tournament over the batch rows: each node holds the row of greatest
    // cover count below it, the lower row on a tie (0: none), so the choice
    // reads the winner instead of scanning the batch after every recount.
    // A node is the count above the complement of the row (0: none), so the
    // greater of two nodes is the winner.
    static constexpr int32_t Foglie = 2048;
    std::array<uint64_t, 2 * Foglie> torneo_{};
    uint64_t Foglia(int32_t r) const {
        return r >= 1 && r <= numBlocco_ ? uint64_t(uint32_t(coperture_[r])) << 16 | uint64_t(0xFFFF - r) : 0;
    }
    int32_t Primo() const { return 0xFFFF - static_cast<int32_t>(torneo_[1] & 0xFFFF); }
    void Ricomponi();
    void Aggiorna(int32_t r);

    // The buffer of kept columns, rows 1..10,000, and its turn-overs.
    std::vector<std::array<uint8_t, 5>> tenute_ = std::vector<std::array<uint8_t, 5>>(RigheTenuteRiduzione + 1);
    int32_t posizione_ = 0;  // PosizioneTenute
    bool piene_ = false;     // TenutePiene
    // For the condivisi_-subsets of the kept columns: 1 + the turn-over of the
    // buffer in which the last kept column holding the subset was kept.  The
    // buffer rows 1..posizione_ are exactly the columns kept in the current
    // turn-over, so an overflow column is represented by one of them when one
    // of its subsets carries the current stamp.
    std::vector<uint32_t> timbri_;
    uint32_t giro_ = 1;

    // The store rows not yet taken into a batch nor represented, by the rank
    // of their column: one bit for each column of 1..50 (265 KB, so that the
    // marking of the columns a kept one represents stays in the cache), and
    // beside it how many rows beyond the first hold a repeated column.  Built
    // at the first kept column that has more than a batch of store rows left;
    // from then on the store phase reads it instead of the rows' first number
    // and the marks go to it alone.  The rows of one column left in the store
    // are either all still there or all represented, since a mark takes them
    // all, so a bit and a count tell the state of each.
    bool indicizzato_ = false;
    bool indiceValido_ = true;
    uint64_t universo_ = 0;  // numbers of the indexed columns
    std::vector<uint64_t> presenti_;
    std::unordered_map<int32_t, int32_t> ripetute_;

    // How many batch columns hold each j-subset (j = condivisi_..5, by rank),
    // kept up to date as columns join and leave the batch: the batch columns
    // that share at least condivisi_ numbers with a column are then a signed
    // sum over the column's subsets (inclusion-exclusion) instead of a scan.
    // The whole columns are counted apart, in a small table of the batch's own.
    std::array<std::vector<uint16_t>, 5> conteggi_;  // at most a batch's rows each
    ColonneUguali uguali_;
    std::array<int32_t, 6> pesi_{};  // (-1)^(j - g) C(j - 1, g - 1)
    std::array<uint8_t, 32> scelte_{};  // the choices of condivisi_..4 of a column's positions
    int numScelte_ = 0;

    CercaRappresentata cercaRappresentata_ = CercaAdatta();
    AccumulaStatistiche accumula_ = nullptr;
    std::unique_ptr<ContestoProve> contesto_;
};

bool Riduzione::Cedi() {
    if (!Prosegui(o_.Progresso, conta_, n_)) p_.InterrompiSviluppo = 1;
    return !Annullata();
}

EsitoRiduzione Riduzione::Esegui() {
    try {
        Avvia();
        if (o_.Disegna && o_.FinestraCalcolo == CalcoloPronostico) {
            // Started from the main or the forecast window: the forecast's bar
            // starts again from its first stroke.
            DisegnoAvanzamento d;
            d.Disegna = d.Barra = true;
            d.AvanzamentoCalcolo = 30;
            o_.Disegna(d);
        }
        Riduci();
        Concludi();
        Disegna();
    } catch (const GuastoSviluppo& g) {
        Guasto(MessaggioGuastoSviluppo(g, p_.Cartella));
    } catch (const ErroreColonne& e) {
        Guasto(MessaggioLettura(e));
    } catch (const std::bad_alloc&) {
        Guasto(MessaggioGuastoSviluppo({ENOMEM, false}, p_.Cartella));
    }
    return Fine();
}

void Riduzione::Avvia() {
    p_.InterrompiSviluppo = 0;
    p_.Azzera.AzzeraStatisticheSistema();
    accumula_ = StatisticheColonne();
    if (accumula_ && p_.Varie.ModoFinestraCondizioni >= 1) {
        contesto_ = std::make_unique<ContestoProve>();
        PreparaContesto(p_.Sistema, p_.Condizioni, p_.Archivio, *contesto_);
    }
    n_ = std::max(s_.NumColonneCondizionate, 0);
    condivisi_ = std::clamp(6 - s_.TipoSviluppo, 0, 5);
    if (condivisi_ >= 1) {
        timbri_.assign(static_cast<size_t>(B.c[50][condivisi_]), 0);
        for (int j = condivisi_; j <= 5; ++j) {
            if (j < 5) conteggi_[j].assign(static_cast<size_t>(B.c[50][j]), 0);
            pesi_[j] = ((j - condivisi_) % 2 ? -1 : 1) * B.c[j - 1][condivisi_ - 1];
        }
        for (unsigned scelta = 1; scelta < 31; ++scelta)
            if (DimensioneScelta[scelta] >= condivisi_) scelte_[numScelte_++] = static_cast<uint8_t>(scelta);
    }

    riduzione_.Apri(p_.Cartella / FileRiduzione);
    const int32_t capacita = s_.Colonne.Allocata() ? s_.Colonne.MaxColonne() : 0;
    const int32_t inMemoria = std::clamp(s_.NumColonneInMemoria, 0, capacita);
    if (n_ > s_.NumColonneInMemoria) {
        eccedenza_ = std::make_unique<LetturaColonne>(p_.Cartella, FileEccedenza);
        limite_ = inMemoria;
        leggiEccedenza_ = true;
    } else {
        limite_ = std::min(n_, inMemoria);
        leggiEccedenza_ = false;
    }
    s_.NumColonneRidotte = 0;
    conObiettivo_ = s_.CoperturaPercento < 100;
    if (conObiettivo_)
        obiettivo_ = static_cast<int64_t>(std::nearbyint((n_ + 1.0) / 100.0 * static_cast<double>(s_.CoperturaPercento)));
}

void Riduzione::Riduci() {
    numBlocco_ = 0;
    int32_t i = 1;
    for (; i <= limite_; ++i) {
        const uint8_t* riga = s_.Colonne.Riga(i);
        if (riga[0] != 0 && Prendi(riga) && !Accoda(riga, i + 1)) return;
    }
    if (leggiEccedenza_) {
        // Only the columns that join a batch count toward the bound.
        for (int64_t volte = 0; volte < 90'000'000;) {
            uint8_t c[5];
            if (!eccedenza_->Prossima(c)) {
                leggiEccedenza_ = false;
                break;
            }
            if (RappresentataDaTenute(MascheraDi(c))) {
                ++conta_;
                continue;
            }
            ++volte;
            if (!Accoda(c, i + 1)) return;
        }
        if (ObiettivoRaggiunto()) return;
        Mostra(true);
        if (!Cedi()) return;
    }
    limite_ = 0;
    if (numBlocco_ > 0) ContaCoperture(1);
}

// Appends a column to the batch and runs the batch when it is full; false
// when the run must end.
bool Riduzione::Accoda(const uint8_t* c, int32_t prossima) {
    if (!ColonnaValida(c)) throw ErroreColonne{"Colonne in memoria non valide:", "una riga non è una colonna di cinque numeri crescenti"};
    ++numBlocco_;
    std::memcpy(numeri_[numBlocco_].data(), c, 5);
    maschere_[numBlocco_] = MascheraDi(c);
    Conta(c, +1);
    if (numBlocco_ < RigheBloccoRiduzione) return true;
    return BloccoPieno(prossima);
}

bool Riduzione::BloccoPieno(int32_t prossima) {
    ContaCoperture(prossima);
    if (ObiettivoRaggiunto()) return false;
    if (!Cedi()) return false;
    Mostra(false);
    Disegna();
    Cedi();
    return true;
}

// The cover count of every batch column: the batch columns it represents,
// itself included.  Yields every 201 rows.
void Riduzione::ContaCoperture(int32_t prossima) {
    int passi = 0;
    for (int32_t j = 1; j <= numBlocco_; ++j) {
        coperture_[j] = Coperture(numeri_[j].data());
        if (++passi == RighePerPassoRiduzione) {
            passi = 0;
            if (!Cedi()) return;
        }
    }
    Ricomponi();
    Scegli(prossima);
}

void Riduzione::Ricomponi() {
    for (int32_t r = 0; r < Foglie; ++r) torneo_[Foglie + r] = Foglia(r);
    for (int32_t i = Foglie - 1; i >= 1; --i) torneo_[i] = std::max(torneo_[2 * i], torneo_[2 * i + 1]);
}

void Riduzione::Aggiorna(int32_t r) {
    int32_t i = Foglie + r;
    torneo_[i] = Foglia(r);
    for (i /= 2; i >= 1; i /= 2) torneo_[i] = std::max(torneo_[2 * i], torneo_[2 * i + 1]);
}

// Calls f(j, rank) for every subset of j = condivisi_..4 numbers of a column.
template <class F> void Riduzione::PerSottoinsiemi(const uint8_t* c, F&& f) const {
    for (int k = 0; k < numScelte_; ++k) {
        const unsigned scelta = scelte_[k];
        int32_t r = 0;
        int i = 1;
        for (int q = 0; q < 5; ++q)
            if (scelta >> q & 1) r += B.c[c[q] - 1][i++];
        f(DimensioneScelta[scelta], r);
    }
}

// Adds (+1) or removes (-1) a batch column's subsets.
void Riduzione::Conta(const uint8_t* c, int32_t delta) {
    if (condivisi_ == 0) return;
    PerSottoinsiemi(c, [&](int j, int32_t r) { conteggi_[j][r] = static_cast<uint16_t>(conteggi_[j][r] + delta); });
    uguali_.Aggiungi(RangoDi(c), delta);
}

int32_t Riduzione::Coperture(const uint8_t* c) const {
    if (condivisi_ == 0) return numBlocco_;
    int32_t n = 0;
    PerSottoinsiemi(c, [&](int j, int32_t r) { n += pesi_[j] * conteggi_[j][r]; });
    return n + pesi_[5] * uguali_.Quante(RangoDi(c));
}

void Riduzione::Scegli(int32_t prossima) {
    while (true) {
        if (numBlocco_ == 0) return;
        const int32_t migliore = Primo();
        if (coperture_[migliore] == 0) return;
        const std::array<uint8_t, 5> scelta = numeri_[migliore];
        const uint64_t m = maschere_[migliore];
        const int32_t coperte = Coperture(scelta.data());
        if (coperte < coperture_[migliore]) {
            coperture_[migliore] = coperte;
            Aggiorna(migliore);
            continue;
        }
        Tieni(scelta.data(), m);
        // The fresh count is exactly the rows it represents: once they are
        // all out, the rest of the batch is left as the full scan leaves it.
        for (int32_t k = 1, fuori = 0; fuori < coperte; ++fuori) {
            k = cercaRappresentata_(maschere_.data(), k, numBlocco_, m, condivisi_);
            if (k > numBlocco_) break;
            TogliDalBlocco(k);
        }
        Marca(m, prossima);
        if (ObiettivoRaggiunto()) return;
        if ((limite_ > RigheBloccoRiduzione || leggiEccedenza_) && numBlocco_ <= ResiduoBloccoRiduzione) return;
    }
}

// The last row fills row r, which is counted as represented.
void Riduzione::TogliDalBlocco(int32_t r) {
    Conta(numeri_[r].data(), -1);
    numeri_[r] = numeri_[numBlocco_];
    maschere_[r] = maschere_[numBlocco_];
    coperture_[r] = coperture_[numBlocco_];
    --numBlocco_;
    ++conta_;
    Aggiorna(r);
    Aggiorna(numBlocco_ + 1);
}

void Riduzione::Tieni(const uint8_t* c, uint64_t m) {
    ++s_.NumColonneRidotte;
    if (++posizione_ > RigheTenuteRiduzione) {
        posizione_ = 1;
        piene_ = true;
        ++giro_;
    }
    // The oldest kept column still in the buffer goes to the work file.
    if (piene_) riduzione_.Scrivi(tenute_[posizione_].data());
    std::memcpy(tenute_[posizione_].data(), c, 5);
    if (condivisi_ >= 1) {
        uint8_t numeri[5];
        Elenca(m, numeri);
        Sottoinsiemi(numeri, 5, condivisi_, [&](uint64_t sub) { timbri_[Rango(sub)] = giro_; });
    }
    if (contesto_) {
        ProvaColonna prova(*contesto_);
        prova.Colonna.Imposta(c);
        accumula_(p_.Statistiche, prova);
    }
}

bool Riduzione::RappresentataDaTenute(uint64_t m) const {
    if (posizione_ == 0) return false;
    if (condivisi_ == 0) return true;
    uint8_t numeri[5];
    Elenca(m, numeri);
    bool trovata = false;
    Sottoinsiemi(numeri, 5, condivisi_, [&](uint64_t sub) { trovata |= timbri_[Rango(sub)] == giro_; });
    return trovata;
}

// Marks the store rows prossima..limite_ not yet taken that the kept column
// represents.  The columns it represents among the store's numbers are looked
// up by rank; when they outnumber the rows left, the rows are scanned instead.
void Riduzione::Marca(uint64_t m, int32_t prossima) {
    if (prossima > limite_) return;
    const int64_t righe = int64_t{limite_} - prossima + 1;
    if (!indicizzato_ && righe > RigheBloccoRiduzione) Indicizza(prossima);
    if (!indicizzato_ || !indiceValido_) {
        // Each piece marks its own rows.
        PerPezzi(
            prossima,
            [&](int32_t da, int32_t a, int, EsitoPezzo& e) {
                for (int32_t r = da; r <= a; ++r) {
                    uint8_t* riga = s_.Colonne.Riga(r);
                    if (riga[0] != 0 && Rappresenta(m, MascheraDi(riga))) {
                        riga[0] = 0;
                        ++e.Conta;
                    }
                }
            },
            [&](const EsitoPezzo& e) { conta_ += e.Conta; });
        return;
    }
    uint8_t dentro[5], fuori[50];
    const int nd = Elenca(m & universo_, dentro);
    const int nf = Elenca(universo_ & ~m, fuori);
    int64_t elencate = 0;
    for (int j = std::max(condivisi_, 0); j <= nd; ++j) elencate += int64_t{B.c[nd][j]} * B.c[nf][5 - j];
    if (elencate * 4 > righe) {
        // The pieces only read the bit set: they list the represented columns
        // still there, which are taken out here (a column that two rows hold
        // is taken once).
        PerPezzi(
            prossima,
            [&](int32_t da, int32_t a, int, EsitoPezzo& e) {
                for (int32_t r = da; r <= a; ++r) {
                    const uint8_t* riga = s_.Colonne.Riga(r);
                    if (riga[0] == 0 || !Rappresenta(m, MascheraDi(riga))) continue;
                    const int32_t rango = RangoDi(riga);
                    if (presenti_[static_cast<size_t>(rango) >> 6] >> (rango & 63) & 1) e.Ranghi.push_back(rango);
                }
            },
            [&](const EsitoPezzo& e) {
                for (const int32_t rango : e.Ranghi) TogliRango(rango);
            });
        return;
    }
    for (int j = std::max(condivisi_, 0); j <= nd; ++j)
        Sottoinsiemi(dentro, nd, j, [&](uint64_t a) {
            if (j == 3) {
                // Three numbers and two more x < y: the three's part for the
                // places p and r that x and y take among them, plus theirs.
                uint8_t q[3];
                Elenca(a, q);
                int32_t parte[4][4];
                for (int pp = 0; pp <= 3; ++pp)
                    for (int rr = pp; rr <= 3; ++rr) {
                        parte[pp][rr] = 0;
                        for (int i = 0; i < 3; ++i) parte[pp][rr] += B.c[q[i] - 1][i + 1 + (i >= pp) + (i >= rr)];
                    }
                int pp = 0;
                for (int f = 0; f < nf; ++f) {
                    while (pp < 3 && q[pp] < fuori[f]) ++pp;
                    const int32_t x = B.c[fuori[f] - 1][pp + 1];
                    int rr = pp;
                    for (int h = f + 1; h < nf; ++h) {
                        while (rr < 3 && q[rr] < fuori[h]) ++rr;
                        TogliRango(parte[pp][rr] + x + B.c[fuori[h] - 1][rr + 2]);
                    }
                }
                return;
            }
            if (j != 4) {
                Sottoinsiemi(fuori, nf, 5 - j, [&](uint64_t b) { TogliRango(Rango(a | b)); });
                return;
            }
            // Four numbers and one more x: the rank is the four's part for the
            // place x takes among them, plus x's own.
            uint8_t q[4];
            Elenca(a, q);
            int32_t parte[5];
            for (int posto = 0; posto <= 4; ++posto) {
                parte[posto] = 0;
                for (int i = 0; i < 4; ++i) parte[posto] += B.c[q[i] - 1][i < posto ? i + 1 : i + 2];
            }
            int posto = 0;
            for (int f = 0; f < nf; ++f) {
                while (posto < 4 && q[posto] < fuori[f]) ++posto;
                TogliRango(parte[posto] + B.c[fuori[f] - 1][posto + 1]);
            }
        });
}

// The rows of a column still in the store are represented.
void Riduzione::TogliRango(int32_t rango) {
    uint64_t& parola = presenti_[static_cast<size_t>(rango) >> 6];
    const uint64_t bit = uint64_t{1} << (rango & 63);
    if ((parola & bit) == 0) return;
    parola &= ~bit;
    ++conta_;
    if (ripetute_.empty()) return;
    if (const auto it = ripetute_.find(rango); it != ripetute_.end()) {
        conta_ += it->second;
        ripetute_.erase(it);
    }
}

// Whether the store phase takes a row (not represented since it was indexed);
// a row taken leaves the index.
bool Riduzione::Prendi(const uint8_t* riga) {
    if (!indicizzato_ || !indiceValido_) return true;
    const int32_t rango = RangoDi(riga);
    uint64_t& parola = presenti_[static_cast<size_t>(rango) >> 6];
    const uint64_t bit = uint64_t{1} << (rango & 63);
    if ((parola & bit) == 0) return false;
    if (!ripetute_.empty()) {
        if (const auto it = ripetute_.find(rango); it != ripetute_.end()) {
            if (--it->second == 0) ripetute_.erase(it);
            return true;
        }
    }
    parola &= ~bit;
    return true;
}

// The bit set of the rows prossima..limite_, built by pieces: each worker
// sets the bits of its own pieces in a set of its own, the rows of a column
// it meets again listed as repetitions; the sets are then joined, a bit that
// an earlier set holds too being one more repetition.  So every row of a
// column but one is counted as repeated, whichever pieces they lie in.
void Riduzione::Indicizza(int32_t prossima) {
    indicizzato_ = true;
    const size_t parole = static_cast<size_t>(B.c[50][5]) / 64 + 1;
    std::vector<std::vector<uint64_t>> propri(static_cast<size_t>(LavoratoriSviluppo()));
    PerPezzi(
        prossima,
        [&](int32_t da, int32_t a, int w, EsitoPezzo& e) {
            std::vector<uint64_t>& bit = propri[static_cast<size_t>(w)];
            if (bit.empty()) bit.assign(parole, 0);
            for (int32_t r = da; r <= a; ++r) {
                const uint8_t* riga = s_.Colonne.Riga(r);
                if (riga[0] == 0) continue;
                if (!ColonnaValida(riga)) {
                    e.Guasto = true;
                    return;
                }
                e.Universo |= MascheraDi(riga);
                const int32_t rango = RangoDi(riga);
                uint64_t& parola = bit[static_cast<size_t>(rango) >> 6];
                const uint64_t b = uint64_t{1} << (rango & 63);
                if (parola & b) e.Ranghi.push_back(rango);
                parola |= b;
            }
        },
        [&](const EsitoPezzo& e) {
            indiceValido_ = indiceValido_ && !e.Guasto;
            universo_ |= e.Universo;
            for (const int32_t rango : e.Ranghi) ++ripetute_[rango];
        });
    presenti_.assign(parole, 0);
    for (const std::vector<uint64_t>& bit : propri) {
        if (bit.empty() || !indiceValido_) continue;
        for (size_t i = 0; i < parole; ++i) {
            for (uint64_t doppi = presenti_[i] & bit[i]; doppi != 0; doppi &= doppi - 1)
                ++ripetute_[static_cast<int32_t>(i * 64) + std::countr_zero(doppi)];
            presenti_[i] |= bit[i];
        }
    }
    if (!indiceValido_) {
        // A row that is not five ascending numbers: the rows are scanned.
        presenti_ = {};
        ripetute_ = {};
    }
}

// Runs lavora(da, a, worker, esito) over the store rows prossima..limite_,
// cut into pieces on the workers when they are many, then consuma(esito)
// here in the pieces' order, once every piece is done (what consuma writes,
// the bit set among it, the pieces may be reading).
template <class L, class C> void Riduzione::PerPezzi(int32_t prossima, L&& lavora, C&& consuma) {
    const int64_t righe = int64_t{limite_} - prossima + 1;
    const int32_t impostate = righePezzoImpostate.load();
    const int32_t righePezzo = impostate > 0 ? impostate : RighePezzoNormali;
    const size_t pezzi =
        righe >= 2 * int64_t{righePezzo} ? static_cast<size_t>((righe + righePezzo - 1) / righePezzo) : 1;
    std::vector<EsitoPezzo> esiti(pezzi);
    EseguiInOrdine(
        pezzi, LavoratoriPer(pezzi),
        [&](size_t k, int w) {
            const int32_t da = prossima + static_cast<int32_t>(k) * righePezzo;
            lavora(da, pezzi == 1 ? limite_ : std::min(limite_, da + righePezzo - 1), w, esiti[k]);
        },
        [](size_t) { return true; });
    for (const EsitoPezzo& e : esiti) consuma(e);
}

void Riduzione::Mostra(bool dopoEccedenza) const {
    if (!mostra_) return;
    AggiornamentoRiduzione a;
    a.ContaRappresentate = conta_;
    a.ColonneRidotte = TestoConSegno(s_.NumColonneRidotte);
    a.ColonneFinali = "Colonne finali = " + TestoConSegno(s_.NumColonneRidotte);
    if (dopoEccedenza) a.ColonneCondizionate = TestoConSegno(conta_);
    mostra_(a);
}

void Riduzione::Disegna() const {
    if (!o_.Disegna) return;
    const DisegnoAvanzamento d = MostraAvanzamentoRiduzione(p_.Sistema, o_.FinestraCalcolo, conta_);
    if (d.Disegna) o_.Disegna(d);
}

void Riduzione::Concludi() {
    Cedi();
    eccedenza_.reset();
    if (Annullata()) {
        riduzione_.Abbandona();
        StatoAnnullato();
        return;
    }
    riduzione_.Chiudi();
    s_.NumColonneRappresentate = static_cast<int32_t>(conta_);
    Ricostruisci();
}

// The store from the kept columns, in the order they were kept: the lines of
// the work file, then the buffer in row order.  Beyond the store's capacity
// the first of them make a new overflow file.
void Riduzione::Ricostruisci() {
    const int32_t k = s_.NumColonneRidotte;
    const int32_t capacita = s_.Colonne.Allocata() ? s_.Colonne.MaxColonne() : 0;
    if (s_.Colonne.Allocata()) std::memset(s_.Colonne.Riga(0), 0, (static_cast<size_t>(capacita) + 1) * 5);
    const int32_t fuori = std::max(k - capacita, 0);
    const fs::path finale = p_.Cartella / FileEccedenza;
    const fs::path provvisorio = PercorsoAccanto(finale);
    UscitaEccedenza nuova;
    int32_t posto = 0;
    const auto metti = [&](const uint8_t* c) {
        if (posto < fuori) nuova.Scrivi(c);
        else std::memcpy(s_.Colonne.Riga(posto - fuori + 1), c, 5);
        ++posto;
    };
    try {
        if (fuori > 0) nuova.Apri(provvisorio);
        if (k > RigheTenuteRiduzione) {
            LetturaColonne righe(p_.Cartella, FileRiduzione);
            uint8_t c[5];
            for (int32_t r = 1; r <= k - RigheTenuteRiduzione; ++r) {
                if (!righe.Prossima(c))
                    throw ErroreFileColonne(FileRiduzione, "mancano colonne dopo la riga" + TestoConSegno(r - 1));
                metti(c);
            }
        }
        for (int32_t r = 1; r <= RigheTenuteRiduzione && posto < k && tenute_[r][0] != 0; ++r) metti(tenute_[r].data());
        if (fuori > 0) {
            nuova.Chiudi();
            std::error_code ec;
            fs::rename(provvisorio, finale, ec);
            if (ec) throw GuastoDaErrno(ec.value(), finale, OperazioneFile::Sostituzione);
        }
    } catch (...) {
        nuova.Abbandona();
        std::error_code ec;
        fs::remove(provvisorio, ec);
        throw;
    }
    s_.NumColonneInMemoria = std::min(k, capacita);
    s_.NumColonneFinali = k;
}

void Riduzione::Guasto(const Messaggio& m) {
    p_.InterrompiSviluppo = 1;
    p_.StopRicalcolo = 200;
    eccedenza_.reset();
    riduzione_.Abbandona();
    SvuotaFileEccedenza(p_.Cartella);
    if (o_.Messaggi) o_.Messaggi->Avviso(m);
    p_.InterrompiSviluppo = 1;
    StatoAnnullato();
}

// The end of a cancelled run, as the enumeration's: store, counters,
// statistics and overflow file emptied.
void Riduzione::StatoAnnullato() {
    p_.InterrompiSviluppo = 1;
    ConcludiSviluppo(p_, 0);
    s_.NumColonneRappresentate = 0;
}

EsitoRiduzione Riduzione::Fine() const {
    EsitoRiduzione e;
    e.ContaRappresentate = Annullata() ? 0 : conta_;
    if (Annullata()) {
        e.Testi = TestiFineSviluppo(p_.Sistema, p_.InterrompiSviluppo, 0);
        e.Testi.ColonneRappresentate = e.Testi.FattoreRiduzione = "0";
        return e;
    }
    CalcolaCostoSistema(p_.Sistema, p_.Varie, s_.NumColonneRidotte > 0 ? s_.NumColonneRidotte : s_.NumColonneCondizionate);
    e.Testi = TestiFineSviluppo(p_.Sistema, p_.InterrompiSviluppo, conta_);
    e.Testi.ColonneRappresentate = TestoConSegno(s_.NumColonneRappresentate);
    if (!MostraAvanzamentoRiduzione(p_.Sistema, CalcoloSenzaAvanzamento, conta_).Disegna)
        e.Testi.ColonneEliminate.clear();
    return e;
}

}  // namespace

void ImpostaRighePezzoRiduzione(int32_t righe) { righePezzoImpostate.store(std::max(0, righe)); }

EsitoRiduzione RiduciCopertura(const StatoSviluppo& p, const OpzioniSviluppo& opzioni, const MostraRiduzione& mostra) {
    auto r = std::make_unique<Riduzione>(p, opzioni, mostra);
    return r->Esegui();
}
