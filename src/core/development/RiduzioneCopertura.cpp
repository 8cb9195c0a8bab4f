#include "core/development/RiduzioneCopertura.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include "core/program/EuroNumeri.h"
#include "core/app/Binomiali.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/FileLavoro.h"
#include "core/development/MaschereColonne.h"
#include "core/development/Preparazione.h"
#include "core/development/Protocollo.h"
#include "core/system/Azzeramenti.h"
#include "core/system/FileColonne.h"
#include "core/system/LetturaColonne.h"
#include "core/system/Pronostico.h"

namespace fs = std::filesystem;

namespace {

constexpr const Binomiali& B = BinomialiCinque;

// The colex rank of a set of numbers 1..50 among the sets of its size:
// the sum of C(x - 1, i) over its numbers x in ascending order, i = 1, 2, ...
int32_t Rango(uint64_t m) {
    int32_t r = 0;
    for (int i = 1; m != 0; ++i, m &= m - 1) r += B.c[std::countr_zero(m) - 1][i];
    return r;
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

Messaggio MessaggioLettura(const ErroreColonne& e) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Errore:";
    m.Righe[0] = e.Cosa;
    m.Righe[1] = e.Motivo;
    m.Righe[2] = "Riduzione interrotta.";
    return m;
}

class Riduzione {
public:
    Riduzione(Programma& p, const OpzioniSviluppo& o, const MostraRiduzione& m) : p_(p), s_(p.Sistema), o_(o), mostra_(m) {}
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
    void Indicizza();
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

    Programma& p_;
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
    static constexpr int32_t Foglie = 2048;
    std::array<int32_t, 2 * Foglie> torneo_{};
    int32_t Vincitore(int32_t a, int32_t b) const { return b != 0 && (a == 0 || coperture_[b] > coperture_[a]) ? b : a; }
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

    // The store rows 1..limite_ by rank of their column, ascending row lists,
    // built at the first kept column that has store rows left to mark.
    bool indicizzato_ = false;
    bool indiceValido_ = true;
    uint64_t universo_ = 0;  // numbers of the store's columns
    std::vector<int32_t> testa_, seguente_;

    // How many batch columns hold each j-subset (j = condivisi_..5, by rank),
    // kept up to date as columns join and leave the batch: the batch columns
    // that share at least condivisi_ numbers with a column are then a signed
    // sum over the column's subsets (inclusion-exclusion) instead of a scan.
    std::array<std::vector<int32_t>, 6> conteggi_;
    std::array<int32_t, 6> pesi_{};  // (-1)^(j - g) C(j - 1, g - 1)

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
    AzzeraStatisticheSistema(p_);
    accumula_ = StatisticheColonne();
    if (accumula_ && p_.Varie.ModoFinestraCondizioni >= 1) {
        contesto_ = std::make_unique<ContestoProve>();
        PreparaContesto(p_, *contesto_);
    }
    n_ = std::max(s_.NumColonneCondizionate, 0);
    condivisi_ = std::clamp(6 - s_.TipoSviluppo, 0, 5);
    if (condivisi_ >= 1) {
        timbri_.assign(static_cast<size_t>(B.c[50][condivisi_]), 0);
        for (int j = condivisi_; j <= 5; ++j) {
            conteggi_[j].assign(static_cast<size_t>(B.c[50][j]), 0);
            pesi_[j] = ((j - condivisi_) % 2 ? -1 : 1) * B.c[j - 1][condivisi_ - 1];
        }
    }

    riduzione_.Apri(p_.Percorso(FileRiduzione));
    const int32_t capacita = s_.Colonne.Allocata() ? s_.Colonne.MaxColonne() : 0;
    const int32_t inMemoria = std::clamp(s_.NumColonneInMemoria, 0, capacita);
    if (n_ > s_.NumColonneInMemoria) {
        eccedenza_ = std::make_unique<LetturaColonne>(p_, FileEccedenza);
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
        if (riga[0] != 0 && !Accoda(riga, i + 1)) return;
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
    for (int32_t r = 0; r < Foglie; ++r) torneo_[Foglie + r] = r >= 1 && r <= numBlocco_ ? r : 0;
    for (int32_t i = Foglie - 1; i >= 1; --i) torneo_[i] = Vincitore(torneo_[2 * i], torneo_[2 * i + 1]);
}

void Riduzione::Aggiorna(int32_t r) {
    int32_t i = Foglie + r;
    torneo_[i] = r >= 1 && r <= numBlocco_ ? r : 0;
    for (i /= 2; i >= 1; i /= 2) torneo_[i] = Vincitore(torneo_[2 * i], torneo_[2 * i + 1]);
}

// Calls f(j, rank) for every subset of j >= condivisi_ numbers of a column.
template <class F> void Riduzione::PerSottoinsiemi(const uint8_t* c, F&& f) const {
    for (unsigned scelta = 1; scelta < 32; ++scelta) {
        const int j = DimensioneScelta[scelta];
        if (j < condivisi_) continue;
        int32_t r = 0;
        int i = 1;
        for (int q = 0; q < 5; ++q)
            if (scelta >> q & 1) r += B.c[c[q] - 1][i++];
        f(j, r);
    }
}

// Adds (+1) or removes (-1) a batch column's subsets.
void Riduzione::Conta(const uint8_t* c, int32_t delta) {
    if (condivisi_ == 0) return;
    PerSottoinsiemi(c, [&](int j, int32_t r) { conteggi_[j][r] += delta; });
}

int32_t Riduzione::Coperture(const uint8_t* c) const {
    if (condivisi_ == 0) return numBlocco_;
    int32_t n = 0;
    PerSottoinsiemi(c, [&](int j, int32_t r) { n += pesi_[j] * conteggi_[j][r]; });
    return n;
}

void Riduzione::Scegli(int32_t prossima) {
    while (true) {
        if (numBlocco_ == 0) return;
        const int32_t migliore = torneo_[1];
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
        for (int32_t k = 1; k <= numBlocco_;) {
            if (Rappresenta(m, maschere_[k])) TogliDalBlocco(k);
            else ++k;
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
        accumula_(p_, prova);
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
    if (!indicizzato_ && righe > RigheBloccoRiduzione) Indicizza();
    int64_t elencate = 0;
    uint8_t dentro[5], fuori[50];
    int nd = 0, nf = 0;
    if (indicizzato_ && indiceValido_) {
        nd = Elenca(m & universo_, dentro);
        nf = Elenca(universo_ & ~m, fuori);
        for (int j = std::max(condivisi_, 0); j <= nd; ++j) elencate += int64_t{B.c[nd][j]} * B.c[nf][5 - j];
    }
    if (!indicizzato_ || !indiceValido_ || elencate * 4 > righe) {
        for (int32_t r = prossima; r <= limite_; ++r) {
            uint8_t* riga = s_.Colonne.Riga(r);
            if (riga[0] != 0 && Rappresenta(m, MascheraDi(riga))) {
                riga[0] = 0;
                ++conta_;
            }
        }
        return;
    }
    for (int j = std::max(condivisi_, 0); j <= nd; ++j) {
        Sottoinsiemi(dentro, nd, j, [&](uint64_t a) {
            Sottoinsiemi(fuori, nf, 5 - j, [&](uint64_t b) {
                for (int32_t r = testa_[Rango(a | b)]; r != 0; r = seguente_[r]) {
                    if (r < prossima || r > limite_) continue;
                    uint8_t* riga = s_.Colonne.Riga(r);
                    if (riga[0] != 0) {
                        riga[0] = 0;
                        ++conta_;
                    }
                }
            });
        });
    }
}

void Riduzione::Indicizza() {
    indicizzato_ = true;
    testa_.assign(static_cast<size_t>(B.c[50][5]), 0);
    seguente_.assign(static_cast<size_t>(limite_) + 1, 0);
    for (int32_t r = limite_; r >= 1; --r) {
        const uint8_t* riga = s_.Colonne.Riga(r);
        if (riga[0] == 0) continue;
        if (!ColonnaValida(riga)) {
            // A row that is not five ascending numbers: the rows are scanned.
            indiceValido_ = false;
            testa_ = {};
            seguente_ = {};
            return;
        }
        const uint64_t m = MascheraDi(riga);
        universo_ |= m;
        int32_t& t = testa_[Rango(m)];
        seguente_[r] = t;
        t = r;
    }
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
    const DisegnoAvanzamento d = MostraAvanzamentoRiduzione(p_, o_.FinestraCalcolo, conta_);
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
    const fs::path finale = p_.Percorso(FileEccedenza);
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
            LetturaColonne righe(p_, FileRiduzione);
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
            if (ec) throw GuastoDaErrno(ec.value());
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
    SvuotaFileEccedenza(p_);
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
        e.Testi = TestiFineSviluppo(p_, 0);
        e.Testi.ColonneRappresentate = e.Testi.FattoreRiduzione = "0";
        return e;
    }
    CalcolaCostoSistema(p_, s_.NumColonneRidotte > 0 ? s_.NumColonneRidotte : s_.NumColonneCondizionate);
    e.Testi = TestiFineSviluppo(p_, conta_);
    e.Testi.ColonneRappresentate = TestoConSegno(s_.NumColonneRappresentate);
    if (!MostraAvanzamentoRiduzione(p_, CalcoloSenzaAvanzamento, conta_).Disegna) e.Testi.ColonneEliminate.clear();
    return e;
}

}  // namespace

EsitoRiduzione RiduciCopertura(Programma& p, const OpzioniSviluppo& opzioni, const MostraRiduzione& mostra) {
    auto r = std::make_unique<Riduzione>(p, opzioni, mostra);
    return r->Esegui();
}
