#include "core/development/Motore.h"
#include "core/system/Pronostico.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/IndiceSottoinsiemi.h"
#include "core/app/TabelleFisse.h"
#include "core/development/Decisione.h"
#include "core/development/FileLavoro.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/Protocollo.h"
#include "core/development/RiduzioneGaranzia.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/FileColonne.h"

namespace {

enum class Strada { Copertura, Ortogonale, Garanzia, Differenza, Integrale };

// The orthogonal types: g1 hits guaranteed with g2 numbers ("Gar.3  con 4
// Numeri" is 3 with 4).  Any other type guarantees nothing and drops nothing.
struct GaranziaOrtogonale {
    int Indovinati = 0;  // g1
    int Numeri = 0;      // g2
};

GaranziaOrtogonale GaranziaDelTipo(int tipo) {
    static constexpr GaranziaOrtogonale tabella[] = {{0, 0}, {4, 4}, {3, 3}, {2, 2}, {3, 4}, {2, 4}, {1, 4}, {2, 3}, {1, 3}, {1, 2}};
    return tipo >= 1 && tipo <= 9 ? tabella[tipo] : GaranziaOrtogonale{};
}

class Motore {
public:
    Motore(const StatoSviluppo& p, const OpzioniSviluppo& o) : p_(p), s_(p.Sistema), o_(o), prova_(contesto_) {}
    void Esegui();

private:
    void Imposta();
    void Riprendi();
    template <bool Caratteristiche> bool Enumera();
    bool EnumeraTutte();
    bool EnumeraInParallelo(int lavoratori);
    struct Passate {
        std::vector<std::array<uint8_t, 5>> Colonne;
        std::vector<uint32_t> Posti;  // place of each in its piece
    };
    bool Prendi(const Passate& r, int64_t colonne);
    bool Avanza(int64_t colonne);
    bool AvanzaPassi(int64_t colonne);
    bool Lavoro();
    bool TutteTenute() const;
    bool Passo();
    bool Accetta(const uint8_t* c);
    [[gnu::noinline]] bool AccettaGaranzia(const uint8_t* c);
    void Conserva(const uint8_t* c);
    void Memorizza(const uint8_t* c);
    [[gnu::noinline, gnu::cold]] void Eccedenza(const uint8_t* c);
    void MemorizzaRidotta(const uint8_t* c);
    void Statistiche(const uint8_t* c);
    bool RiduciColonneInAttesa(bool parziale);
    void FineSviluppo(bool completato);
    void RapportoGuasto(const GuastoSviluppo& g);

    const StatoSviluppo p_;
    SistemaCorrente& s_;
    const OpzioniSviluppo& o_;
    ContestoProve contesto_;
    ProvaColonna prova_;
    UscitaEccedenza eccedenza_;

    int n_ = 0;
    std::array<uint8_t, 51> lista_{};   // ListaPronostico (1..n)
    int64_t totale_ = 0;                 // C(n,5)
    int32_t capacita_ = 0;               // rows of the store actually allocated
    Strada strada_ = Strada::Integrale;
    int32_t peso_ = 0;                   // PesoColonna
    int64_t contatore_ = 0;              // ContatoreLavoro
    int64_t esaminate_ = 0;              // ColonneEsaminate
    bool statistiche_ = false;
    AccumulaStatistiche accumula_ = nullptr;

    int condivisiGaranzia_ = 6;          // a kept column covers a candidate sharing at least this many numbers
    IndiceSottoinsiemi coperte_;         // kept columns, for the guarantee scan
    IndiceSottoinsiemi differenza_;      // kept columns, for the difference road
    IndiceSottoinsiemi ortogonale_;      // kept columns, for the orthogonal road
    int numeriOrtogonale_ = 0;           // g2 of the orthogonal type
    RiduttoreGaranzia attesa_;
    static constexpr size_t SogliaRiduzione = 600;
    static constexpr size_t ResiduoRiduzione = 400;
};

void Motore::Esegui() {
    try {
        Imposta();
        if (p_.InterrompiSviluppo == 0) Riprendi();
        bool completato = false;
        if (p_.InterrompiSviluppo == 0) {
            const int lavoratori = LavoratoriSviluppo();
            if (!contesto_.Vuoto() && lavoratori > 1) completato = EnumeraInParallelo(lavoratori);
            else if (!contesto_.Vuoto() || statistiche_) completato = Enumera<true>();
            else if (TutteTenute()) completato = EnumeraTutte();
            else completato = Enumera<false>();
        }
        FineSviluppo(completato);
    } catch (const GuastoSviluppo& g) {
        RapportoGuasto(g);
    } catch (const std::bad_alloc&) {
        RapportoGuasto({ENOMEM, false});
    }
}

}  // namespace

void DescriviSviluppo(SistemaCorrente& s) {
    if (s.TipoSviluppo > 1) {
        if (s.TipoOrtogonale == 0) s.DescrizioneSistema = "Sistema Cond. + Rid.";
    } else {
        s.DescrizioneSistema = "Sistema Condizionato";
    }
    if (s.CodiceSistema > 20) s.DifferenzaColonne = s.CodiceSistema - 20;
    if (s.DifferenzaColonne > 0) s.DescrizioneSistema = "Differ. tra Colonne:" + TestoConSegno(s.DifferenzaColonne);
}

namespace {

void Motore::Imposta() {
    p_.InterrompiSviluppo = 0;
    if (s_.TipoSviluppo == 0) s_.TipoSviluppo = SviluppoIntegrale;
    s_.SviluppoEseguito = true;
    DescriviSviluppo(s_);
    const int comuniAmmessi = NumeriComuniAmmessi(s_.DifferenzaColonne);
    s_.ColonneDaSalvare = true;

    PreparaContesto(p_.Sistema, p_.Condizioni, p_.Archivio, contesto_);
    accumula_ = StatisticheColonne();
    statistiche_ = accumula_ != nullptr && p_.Varie.ModoFinestraCondizioni >= 1;

    int32_t colonneQuadri = 0;
    for (int f = 1; f <= NumQuadri; ++f) colonneQuadri += std::clamp<int32_t>(p_.Condizioni.NumColonneQuadri[f], 0, MaxColonneQuadro);
    peso_ = static_cast<int32_t>(std::nearbyint((contesto_.NumColonneFiltroInUso + colonneQuadri) / 10.0));
    if (p_.Varie.ModoFinestraCondizioni >= 1) peso_ += 5;
    if (s_.TipoOrtogonale >= 1) peso_ += 500;

    s_.CostoSistemaTesto.clear();
    s_.NumColonneRidotte = 0;
    s_.NumColonneCondizionate = 0;
    s_.NumColonneInMemoria = 0;
    s_.NumColonneFinali = 0;
    p_.Azzera.AzzeraStatisticheSistema();

    eccedenza_.Apri(p_.Cartella / FileEccedenza);
    s_.SistemaSviluppato = true;
    s_.SistemaModificato = true;

    n_ = 0;
    for (int x = 1; x <= 50; ++x)
        if (s_.StatoNumeri[x] >= NumeroInGioco) lista_[++n_] = static_cast<uint8_t>(x);
    totale_ = n_ >= 5 ? Combinazioni(n_, 5) : 0;
    capacita_ = s_.Colonne.Allocata() ? s_.Colonne.MaxColonne() : 0;

    if (s_.CoperturaPercento < 100 && s_.TipoSviluppo > 1) strada_ = Strada::Copertura;
    else if (s_.TipoOrtogonale > 0) strada_ = Strada::Ortogonale;
    else if (s_.TipoSviluppo > 1) strada_ = Strada::Garanzia;
    else if (s_.DifferenzaColonne >= 1) strada_ = Strada::Differenza;
    else strada_ = Strada::Integrale;

    const int t = std::clamp(s_.TipoSviluppo, 1, 5);
    condivisiGaranzia_ = 6 - t;
    coperte_ = IndiceSottoinsiemi(strada_ == Strada::Garanzia || strada_ == Strada::Integrale ? 6 - t : 0);
    differenza_ = IndiceSottoinsiemi(strada_ == Strada::Differenza ? comuniAmmessi + 1 : 0);
    const GaranziaOrtogonale g = GaranziaDelTipo(s_.TipoOrtogonale);
    ortogonale_ = IndiceSottoinsiemi(strada_ == Strada::Ortogonale ? g.Indovinati : 0);
    numeriOrtogonale_ = g.Numeri;
    attesa_ = RiduttoreGaranzia(condivisiGaranzia_, SogliaRiduzione, ResiduoRiduzione);

    if (!Prosegui(o_.Progresso, 0, totale_)) p_.InterrompiSviluppo = 1;
}

// Takes over the columns a filtered design left at the head of the store.
void Motore::Riprendi() {
    const int32_t gia = std::clamp<int32_t>(o_.ColonneGiaSviluppate, 0, capacita_);
    if (gia == 0) return;
    s_.NumColonneInMemoria = gia;
    s_.NumColonneRidotte = gia;
    s_.NumColonneFinali = 0;
    for (int32_t r = 1; r <= gia; ++r) {
        const uint8_t* c = s_.Colonne.Riga(r);
        coperte_.Aggiungi(c);
        differenza_.Aggiungi(c);
        ortogonale_.Aggiungi(c);
        if (s_.TipoOrtogonale == 0) Statistiche(c);
    }
}

template <bool Caratteristiche> bool Motore::Enumera() {
    const int n = n_;
    ColonnaInProva& col = prova_.Colonna;
    uint8_t c[5];
    for (int i1 = 1; i1 <= n - 4; ++i1) {
        c[0] = lista_[i1];
        if constexpr (Caratteristiche) col.Posiziona(1, c[0]);
        for (int i2 = i1 + 1; i2 <= n - 3; ++i2) {
            c[1] = lista_[i2];
            if constexpr (Caratteristiche) col.Posiziona(2, c[1]);
            for (int i3 = i2 + 1; i3 <= n - 2; ++i3) {
                c[2] = lista_[i3];
                if constexpr (Caratteristiche) col.Posiziona(3, c[2]);
                for (int i4 = i3 + 1; i4 <= n - 1; ++i4) {
                    c[3] = lista_[i4];
                    if constexpr (Caratteristiche) col.Posiziona(4, c[3]);
                    for (int i5 = i4 + 1; i5 <= n; ++i5) {
                        c[4] = lista_[i5];
                        if constexpr (Caratteristiche) {
                            col.Posiziona(5, c[4]);
                            if (EseguiPassi(prova_) && DecidiColonna(prova_)) {
                                ++s_.NumColonneCondizionate;
                                if (!Accetta(c)) return false;
                            }
                            prova_.Azzera();
                        } else {
                            ++s_.NumColonneCondizionate;
                            if (!Accetta(c)) return false;
                        }
                        if (!Lavoro()) return false;
                    }
                }
            }
        }
    }
    return true;
}

// Nothing tested, nothing measured, and a road that keeps every column
// (coverage, or the integral with no design row ahead of it and columns
// stored): the enumeration is the system.
bool Motore::TutteTenute() const {
    if (strada_ == Strada::Copertura) return true;
    return strada_ == Strada::Integrale && s_.NumColonneRidotte == 0 && p_.SoloCalcoloInCorso == 0;
}

// The enumeration of a road that keeps every column, as Enumera<false> with
// Accetta and Lavoro: the same rows, counters and progress steps, with the
// counters kept in registers and written back before each step (the rows are
// bytes, and a byte written through a pointer could be any counter, so the
// general loop reloads them all for every column).
bool Motore::EnumeraTutte() {
    const int n = n_;
    const int32_t capacita = capacita_;
    const int64_t unita = peso_ + 1;
    int32_t condizionate = s_.NumColonneCondizionate;
    int32_t memoria = s_.NumColonneInMemoria;
    int64_t contatore = contatore_;
    int64_t esaminate = esaminate_;
    uint8_t* righe = s_.Colonne.Allocata() ? s_.Colonne.Riga(0) : nullptr;
    auto pubblica = [&] {
        s_.NumColonneCondizionate = condizionate;
        s_.NumColonneInMemoria = memoria;
        contatore_ = contatore;
        esaminate_ = esaminate;
    };
    for (int i1 = 1; i1 <= n - 4; ++i1) {
        const uint8_t a = lista_[i1];
        for (int i2 = i1 + 1; i2 <= n - 3; ++i2) {
            const uint8_t b = lista_[i2];
            for (int i3 = i2 + 1; i3 <= n - 2; ++i3) {
                const uint8_t c = lista_[i3];
                for (int i4 = i3 + 1; i4 <= n - 1; ++i4) {
                    const uint8_t d = lista_[i4];
                    for (int i5 = i4 + 1; i5 <= n; ++i5) {
                        const uint8_t e = lista_[i5];
                        ++condizionate;
                        if (memoria < capacita) [[likely]] {
                            uint8_t* r = righe + static_cast<size_t>(++memoria) * 5;
                            r[0] = a; r[1] = b; r[2] = c; r[3] = d; r[4] = e;
                        } else {
                            pubblica();
                            const uint8_t colonna[5] = {a, b, c, d, e};
                            Eccedenza(colonna);
                        }
                        contatore += unita;
                        if (contatore > 499'999) [[unlikely]] {
                            contatore = 0;
                            pubblica();
                            if (!Passo()) return false;
                        }
                        ++esaminate;
                    }
                }
            }
        }
    }
    pubblica();
    return true;
}

// The enumeration with conditions on several threads.  The columns are cut
// into pieces of whole three-number prefixes in enumeration order; each
// thread tests the columns of the pieces it takes with its own prepared
// conditions (their per-run data keep the work of the prefix they saw last)
// and lists the passing columns with their place in the piece.  This thread
// takes the lists up piece after piece, in order, and gives each passing
// column the counters, the road (the guarantee buffer, the difference, the
// orthogonal test, the store and the overflow file, the distributions) and
// the progress steps exactly where the one-thread loop gives them.
bool Motore::EnumeraInParallelo(int lavoratori) {
    const int n = n_;
    // Pieces small enough for the threads to share the work evenly and for
    // this thread to meet a progress step (every 500,000 work units) about as
    // often as the one-thread loop, so that a stop is answered as quickly.
    const int64_t colonnePerPasso = 500'000 / (int64_t{peso_} + 1);
    const int64_t colonnePerPezzo = std::min(totale_ / (int64_t{lavoratori} * 64), 4 * colonnePerPasso);
    const PianoColonne piano = TagliaColonne(n, std::clamp<int64_t>(colonnePerPezzo, 256, 20'000));
    std::vector<Passate> risultati(piano.Pezzi.size());
    const auto contesti = PreparaContestiLavoratori(p_.Sistema, p_.Condizioni, p_.Archivio, lavoratori, false);
    auto lavora = [&](size_t k, int w) {
        const PezzoColonne& pezzo = piano.Pezzi[k];
        Passate& r = risultati[k];
        ProvaColonna prova(*contesti[static_cast<size_t>(w)]);
        ColonnaInProva& col = prova.Colonna;
        uint32_t posto = 0;
        uint8_t c[5];
        for (size_t i = pezzo.Da; i < pezzo.A; ++i) {
            const PrefissoColonne& t = piano.Prefissi[i];
            c[0] = lista_[t.I1];
            c[1] = lista_[t.I2];
            c[2] = lista_[t.I3];
            col.Posiziona(1, c[0]);
            col.Posiziona(2, c[1]);
            col.Posiziona(3, c[2]);
            for (int i4 = t.I3 + 1; i4 <= n - 1; ++i4) {
                c[3] = lista_[i4];
                col.Posiziona(4, c[3]);
                for (int i5 = i4 + 1; i5 <= n; ++i5, ++posto) {
                    c[4] = lista_[i5];
                    col.Posiziona(5, c[4]);
                    if (EseguiPassi(prova) && DecidiColonna(prova)) {
                        r.Colonne.push_back({c[0], c[1], c[2], c[3], c[4]});
                        r.Posti.push_back(posto);
                    }
                    prova.Azzera();
                }
            }
        }
    };
    auto consuma = [&](size_t k) {
        const bool avanti = Prendi(risultati[k], piano.Pezzi[k].Colonne);
        risultati[k] = Passate{};
        return avanti;
    };
    return EseguiInOrdine(piano.Pezzi.size(), lavoratori, lavora, consuma);
}

// The passing columns of a piece of `colonne` columns taken up in order, as
// the one-thread loop takes them.
bool Motore::Prendi(const Passate& r, int64_t colonne) {
    int64_t fatte = 0;
    for (size_t j = 0; j < r.Colonne.size(); ++j) {
        if (!Avanza(r.Posti[j] - fatte)) return false;
        ++s_.NumColonneCondizionate;
        if (!Accetta(r.Colonne[j].data())) return false;
        if (!Avanza(1)) return false;
        fatte = int64_t{r.Posti[j]} + 1;
    }
    return Avanza(colonne - fatte);
}

// The work counter of `colonne` columns in a row, as Lavoro for each.
inline bool Motore::Avanza(int64_t colonne) {
    const int64_t lavoro = colonne * (peso_ + 1);
    if (contatore_ + lavoro <= 499'999) [[likely]] {
        contatore_ += lavoro;
        esaminate_ += colonne;
        return true;
    }
    return AvanzaPassi(colonne);
}

// The same across one or more progress steps.
bool Motore::AvanzaPassi(int64_t colonne) {
    const int64_t unita = peso_ + 1;
    while (colonne > 0) {
        const int64_t finoAlPasso = (499'999 - contatore_) / unita + 1;
        if (colonne < finoAlPasso) {
            contatore_ += colonne * unita;
            esaminate_ += colonne;
            return true;
        }
        esaminate_ += finoAlPasso - 1;
        contatore_ = 0;
        if (!Passo()) return false;
        ++esaminate_;
        colonne -= finoAlPasso;
    }
    return true;
}

// The work counter: a progress step every 500,000 units.
inline bool Motore::Lavoro() {
    contatore_ += peso_ + 1;
    if (contatore_ > 499'999) {
        contatore_ = 0;
        if (!Passo()) return false;
    }
    ++esaminate_;
    return true;
}

bool Motore::Passo() {
    if (!Prosegui(o_.Progresso, esaminate_, totale_)) p_.InterrompiSviluppo = 1;
    return p_.InterrompiSviluppo == 0;
}

inline bool Motore::Accetta(const uint8_t* c) {
    switch (strada_) {
    case Strada::Copertura:
        Memorizza(c);
        return true;
    case Strada::Ortogonale:
        if (ortogonale_.CopreTutti(c, numeriOrtogonale_)) return true;
        ++s_.NumColonneRidotte;
        Memorizza(c);
        ortogonale_.Aggiungi(c);
        return true;
    case Strada::Garanzia:
        return AccettaGaranzia(c);
    case Strada::Differenza:
        if (differenza_.Condivide(c)) return true;
        ++s_.NumColonneRidotte;
        differenza_.Aggiungi(c);
        Conserva(c);
        return true;
    case Strada::Integrale:
        if (s_.NumColonneRidotte >= 1 && coperte_.Condivide(c)) return true;
        Conserva(c);
        return true;
    }
    return true;
}

// The guarantee road out of line: its buffer would keep Accetta out of the
// enumeration's loop, and every road would pay a call per column.
bool Motore::AccettaGaranzia(const uint8_t* c) {
    if (s_.NumColonneRidotte >= 1 && coperte_.Condivide(c)) return true;
    if (attesa_.Aggiungi(c)) {
        if (!RiduciColonneInAttesa(true)) return false;
        return Passo();
    }
    return true;
}

// Storage on the difference and integral roads: nothing in a count-only run.
inline void Motore::Conserva(const uint8_t* c) {
    if (p_.SoloCalcoloInCorso != 0) return;
    Memorizza(c);
    if (statistiche_) Statistiche(c);
}

// The storage rule: the store while it has room, then the overflow file.
inline void Motore::Memorizza(const uint8_t* c) {
    if (s_.NumColonneInMemoria < capacita_) [[likely]] {
        std::memcpy(s_.Colonne.Riga(++s_.NumColonneInMemoria), c, 5);
    } else {
        Eccedenza(c);
    }
}

void Motore::Eccedenza(const uint8_t* c) { eccedenza_.Scrivi(c); }

// A column chosen by the guarantee reduction joins the system.
void Motore::MemorizzaRidotta(const uint8_t* c) {
    ++s_.NumColonneRidotte;
    Memorizza(c);
    coperte_.Aggiungi(c);
    if (statistiche_) Statistiche(c);
}

void Motore::Statistiche(const uint8_t* c) {
    if (!statistiche_) return;
    // The enumeration's own column already has its features; any other is measured afresh.
    const ColonnaInProva& propria = prova_.Colonna;
    for (int i = 0; i < 5; ++i) {
        if (propria.N[i + 1] != c[i]) {
            ProvaColonna altra(contesto_);
            altra.Colonna.Imposta(c);
            accumula_(p_.Statistiche, altra);
            return;
        }
    }
    accumula_(p_.Statistiche, prova_);
}

// The guarantee buffer reduced; its chosen columns join the system.  False
// when the run was stopped during the counting pass.
bool Motore::RiduciColonneInAttesa(bool parziale) {
    return attesa_.Riduci(parziale, p_.InterrompiSviluppo, o_.Progresso, esaminate_, totale_,
                          [this](const uint8_t* c) { MemorizzaRidotta(c); });
}

void Motore::FineSviluppo(bool completato) {
    if (completato) EliminaColonneInPiu(p_.Sistema, p_.InterrompiSviluppo, o_.Progresso, esaminate_, totale_);
    Prosegui(o_.Progresso, esaminate_, totale_);
    s_.NumColonneRappresentate = 0;
    const bool ultimaRiduzione =
        s_.CoperturaPercento == 100 && s_.TipoSviluppo > 1 && attesa_.Dimensione() > 0 && p_.InterrompiSviluppo == 0;
    if (ultimaRiduzione) RiduciColonneInAttesa(false);
    if (p_.InterrompiSviluppo != 0) eccedenza_.Abbandona();
    else eccedenza_.Chiudi();
    // The last reduction keeps its columns after the step above: one step
    // more, so the windows' "Sistema" counts the columns held.
    if (ultimaRiduzione) Prosegui(o_.Progresso, esaminate_, totale_);
    ConcludiSviluppo(p_, n_);
}

void Motore::RapportoGuasto(const GuastoSviluppo& g) {
    p_.InterrompiSviluppo = 1;
    p_.StopRicalcolo = 200;
    eccedenza_.Abbandona();
    SvuotaFileEccedenza(p_.Cartella);
    if (o_.Messaggi) o_.Messaggi->Avviso(MessaggioGuastoSviluppo(g, p_.Cartella));
    p_.InterrompiSviluppo = 1;
    ConcludiSviluppo(p_, n_);
}

}  // namespace

void SviluppaCombinazioni(const StatoSviluppo& p, const OpzioniSviluppo& opzioni) {
    Motore m(p, opzioni);
    m.Esegui();
}

bool EliminaColonneInPiu(SistemaCorrente& s, int32_t& interrompi, const Avanzamento& progresso, int64_t& esaminate,
                         int64_t totale) {
    if (esaminate == 0) esaminate = s.NumColonneInMemoria;
    if (s.TipoOrtogonale < 1 || s.TipoOrtogonale > 3) return true;
    const GaranziaOrtogonale g = GaranziaDelTipo(s.TipoOrtogonale);
    // Every live row in memory serves the others until it is removed.
    IndiceSottoinsiemi indice(g.Indovinati);
    const int32_t m0 = s.NumColonneInMemoria;
    for (int32_t r = 1; r <= m0; ++r)
        if (s.Colonne(r, 1) != 0) indice.Aggiungi(s.Colonne.Riga(r));
    int passi = 0;
    for (int32_t n = 1; n <= m0; ++n) {
        uint8_t* riga = s.Colonne.Riga(n);
        if (riga[0] != 0) {
            indice.Rimuovi(riga);
            if (indice.CopreTutti(riga, g.Numeri)) {
                riga[0] = 0;
                --s.NumColonneRidotte;
            } else {
                indice.Aggiungi(riga);
            }
        }
        if (++passi > 50) {
            passi = 0;
            if (!Prosegui(progresso, esaminate, totale)) interrompi = 1;
            if (interrompi > 0) return false;
        }
    }
    for (int32_t n = 1; n <= s.NumColonneInMemoria;) {
        if (s.Colonne(n, 1) == 0) {
            std::memcpy(s.Colonne.Riga(n), s.Colonne.Riga(s.NumColonneInMemoria), 5);
            --s.NumColonneInMemoria;
        } else {
            ++n;
        }
    }
    s.NumColonneRidotte = s.NumColonneInMemoria;
    return true;
}

void ScartaSviluppo(const StatoSviluppo& p) {
    SistemaCorrente& s = p.Sistema;
    s.SistemaSviluppato = false;
    s.NumColonneRidotte = 0;
    s.NumColonneCondizionate = 0;
    s.NumColonneInMemoria = 0;
    s.NumColonneFinali = 0;
    s.Colonne.Ricrea();
    p.Azzera.AzzeraStatisticheSistema();
    SvuotaFileEccedenza(p.Cartella);
    s.CostoSistemaTesto.clear();
}

int NumeriComuniAmmessi(int differenza) {
    switch (differenza) {
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return 0;
    }
}

void ConcludiSviluppo(const StatoSviluppo& p, int n) {
    SistemaCorrente& s = p.Sistema;
    if (p.SoloCalcoloInCorso == 0)
        s.NumColonneFinali = s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate;
    if (p.InterrompiSviluppo == 1) {
        ScartaSviluppo(p);
        return;
    }
    s.SistemaSviluppato = true;
    s.SistemaModificato = true;
    if (s.NumColonneRidotte > 0) s.NumColonneRappresentate = s.NumColonneCondizionate;
    CalcolaCostoSistema(p.Sistema, p.Varie, s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate);
    if (p.InterrompiSviluppo != 0) return;
    if (n >= 5 && s.NumColonneInMemoria == Combinazioni(n, 5) && s.TipoSviluppo == SviluppoIntegrale &&
        s.ContaNumeriFissi() == 0)
        s.DescrizioneSistema = "Sistema Integrale";
}

std::string TestoFattoreRiduzioneSviluppo(float f) { return FattoreRiduzioneMostrato(f); }

TestiSviluppo TestiFineSviluppo(const SistemaCorrente& s, int32_t interrompi, int64_t colonneEsaminate) {
    TestiSviluppo t;
    if (interrompi == 1) {
        t.ColonneCondizionate = t.ColonneRidotte = t.ColonneEliminate = "0";
        t.ColonneFinali = "Colonne finali = 0";
        t.Costo = "0";
        return t;
    }
    t.ColonneCondizionate = TestoConSegno(s.NumColonneCondizionate);
    t.ColonneRidotte = TestoConSegno(s.NumColonneRidotte);
    t.ColonneEliminate = TestoConSegno(ColonneEliminate(s, colonneEsaminate));
    t.Costo = s.CostoSistemaTesto;
    t.ColonneFinali = "Colonne finali = " + TestoConSegno(s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate);
    if (s.NumColonneRidotte > 0) {
        t.ColonneRappresentate = TestoConSegno(s.NumColonneRappresentate);
        t.FattoreRiduzione = TestoFattoreRiduzioneSviluppo(static_cast<float>(s.NumColonneRappresentate) / static_cast<float>(s.NumColonneRidotte));
    }
    return t;
}
