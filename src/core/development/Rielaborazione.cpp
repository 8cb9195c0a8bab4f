#include "core/development/Rielaborazione.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/IndiceSottoinsiemi.h"
#include "core/app/Produttore.h"
#include "core/development/FileLavoro.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/RiduzioneGaranzia.h"
#include "core/development/Sviluppo.h"
#include "core/development/Valutatore.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/FileColonne.h"
#include "core/system/Pronostico.h"

namespace {

constexpr int64_t PassoRielaborazione = 2500;   // candidates between two progress steps
constexpr size_t SogliaBlocco = 2000;           // a guarantee batch is reduced at 2,001 rows
constexpr size_t ResiduoBlocco = 1000;          // ... down to at most 1,000
constexpr int ErroreFileMancante = 53;          // the column file does not exist
constexpr int ErroreLetturaFile = 57;           // the column file could not be read

// A failure that ends the run, with what to tell the user.
struct GuastoRielaborazione {
    Messaggio Avviso;
};

// The last 2,000 kept columns of the guarantee road: a candidate is checked
// against them only.  Once full, each new column replaces the oldest.
class AnelloRidotte {
public:
    explicit AnelloRidotte(int condivisi) : righe_(Capienza), indice_(condivisi) {}
    void Aggiungi(const uint8_t* c) {
        if (num_ < Capienza) {
            std::memcpy(righe_[num_++].data(), c, 5);
        } else {
            if (pos_ >= Capienza) pos_ = 0;
            indice_.Rimuovi(righe_[pos_].data());
            std::memcpy(righe_[pos_++].data(), c, 5);
        }
        indice_.Aggiungi(c);
    }
    // Some column of the ring shares the guaranteed numbers with `c`.
    bool Copre(const uint8_t* c) const { return num_ > 0 && indice_.Condivide(c); }

private:
    static constexpr int Capienza = 2000;
    std::vector<std::array<uint8_t, 5>> righe_;
    int num_ = 0;
    int pos_ = 0;
    IndiceSottoinsiemi indice_;
};

enum class Strada { Copertura, Garanzia, Differenza, Integrale };

Messaggio MessaggioDiscoPieno() {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Disco Pieno";
    m.Righe[2] = "Spazio sul disco esaurito elaborazione interrotta";
    m.Errore = true;
    return m;
}

bool SoloBianchi(std::string_view riga) { return riga.find_first_not_of(" \t") == std::string_view::npos; }

class Rielaborazione {
public:
    Rielaborazione(const StatoSviluppo& p, const OpzioniSviluppo& o)
        : p_(p), s_(p.Sistema), o_(o), valutatore_(contesto_), anello_(0) {}
    TestiSviluppo Esegui();

private:
    void Imposta();
    void Leggi();
    bool Candidata(LettoreRighe& righe, uint8_t* c);
    [[noreturn]] void RigaGuasta(int64_t numero) const;
    bool Letta();
    void LeggiInParallelo(LettoreRighe& righe, int lavoratori);
    bool Accetta(const uint8_t* c);
    void Misura(const uint8_t* c, bool propria);
    bool Memorizza(const uint8_t* c);
    void Conserva(const uint8_t* c);
    bool RiduciBlocco(bool parziale);
    void Concludi();
    void Guasto(const Messaggio& m);
    TestiSviluppo Fine();
    void MostraAvanzamento();
    Messaggio MessaggioErrore(int numero) const {
        return MessaggioErroreRielaborazione(numero, LeggiIndirizzi(p_.Cartella).Posta);
    }

    const StatoSviluppo p_;
    SistemaCorrente& s_;
    const OpzioniSviluppo& o_;
    ContestoProve contesto_;
    ValutatoreCondizioni valutatore_;
    UscitaEccedenza eccedenza_;
    std::string fileColonne_;

    Strada strada_ = Strada::Integrale;
    int32_t capacita_ = 0;
    int64_t lette_ = 0;          // NumColonneLette
    int64_t numeroRiga_ = 0;
    int64_t contatore_ = 0;      // ContatoreAvanzamento
    bool inParallelo_ = false;   // the candidates are tested on other threads
    int64_t totale_ = 1;         // ColonneDaRielaborare, at least 1
    bool vuoto_ = true;          // nothing to test: every candidate passes
    bool statistiche_ = false;
    AccumulaStatistiche accumula_ = nullptr;
    RiduttoreGaranzia blocco_;
    AnelloRidotte anello_;
    IndiceSottoinsiemi differenza_;  // the kept columns in the store, on the difference road
};

TestiSviluppo Rielaborazione::Esegui() {
    try {
        Imposta();
        Leggi();
        Concludi();
    } catch (const GuastoRielaborazione& g) {
        Guasto(g.Avviso);
    } catch (const GuastoSviluppo& g) {
        Guasto(g.DiscoPieno      ? MessaggioDiscoPieno()
               : !g.File.empty() ? MessaggioFileDiLavoro(g)
                                 : MessaggioErrore(g.Numero));
    } catch (const std::bad_alloc&) {
        Guasto(MessaggioErrore(ENOMEM));
    }
    return Fine();
}

void Rielaborazione::Imposta() {
    p_.InterrompiSviluppo = 0;
    PreparaContesto(p_.Sistema, p_.Condizioni, p_.Archivio, contesto_);
    if (s_.TipoSviluppo == 0) s_.TipoSviluppo = SviluppoIntegrale;
    s_.SviluppoEseguito = true;
    s_.DescrizioneSistema = "Sistema Rielaborato";
    if (s_.CodiceSistema > 20) s_.DifferenzaColonne = s_.CodiceSistema - 20;
    if (s_.DifferenzaColonne > 0) s_.DescrizioneSistema = "Differ. tra Colonne" + TestoConSegno(s_.DifferenzaColonne);
    const int comuniAmmessi = NumeriComuniAmmessi(s_.DifferenzaColonne);
    s_.ColonneDaSalvare = true;

    accumula_ = StatisticheColonne();
    statistiche_ = accumula_ != nullptr && p_.Varie.ModoFinestraCondizioni >= 1;
    vuoto_ = contesto_.Vuoto();

    s_.CostoSistemaTesto.clear();
    s_.NumColonneRidotte = 0;
    s_.NumColonneCondizionate = 0;
    s_.NumColonneFinali = 0;
    s_.NumColonneInMemoria = 0;
    p_.Azzera.AzzeraStatisticheSistema();
    s_.SistemaSviluppato = true;
    s_.SistemaModificato = true;
    eccedenza_.Apri(p_.Cartella / FileEccedenza);
    if (s_.ColonneDaRielaborare < 1) s_.ColonneDaRielaborare = 1;
    totale_ = s_.ColonneDaRielaborare;
    capacita_ = s_.Colonne.Allocata() ? s_.Colonne.MaxColonne() : 0;

    if (s_.CoperturaPercento < 100 && s_.TipoSviluppo > 1) strada_ = Strada::Copertura;
    else if (s_.TipoSviluppo > 1) strada_ = Strada::Garanzia;
    else if (s_.DifferenzaColonne > 0) strada_ = Strada::Differenza;
    else strada_ = Strada::Integrale;
    const int condivisi = 6 - std::clamp(s_.TipoSviluppo, 1, 5);
    if (strada_ == Strada::Garanzia) {
        blocco_ = RiduttoreGaranzia(condivisi, SogliaBlocco, ResiduoBlocco);
        anello_ = AnelloRidotte(condivisi);
    }
    if (strada_ == Strada::Differenza) differenza_ = IndiceSottoinsiemi(comuniAmmessi + 1);

    // The bar starts narrow on the forecast window; the guarantee label and
    // the colour of the kept columns' counter show the road.
    if (o_.Disegna) {
        DisegnoAvanzamento d = GaranziaRielaborazione(p_.Sistema);
        d.Disegna = true;
        if (o_.FinestraCalcolo == CalcoloPronostico) {
            d.Barra = true;
            d.AvanzamentoCalcolo = 30;
        }
        o_.Disegna(d);
    }
    fileColonne_ = "quv/" + s_.NomeSistema + ".cna";
}

// The next candidate of the file into `c`, blank lines skipped; false at
// its end.  A damaged line ends the run.
bool Rielaborazione::Candidata(LettoreRighe& righe, uint8_t* c) {
    std::string_view riga;
    while (righe.Prossima(riga)) {
        ++numeroRiga_;
        if (SoloBianchi(riga)) continue;
        if (!LeggiRigaColonna(riga, c)) RigaGuasta(numeroRiga_);
        return true;
    }
    return false;
}

// Line `numero` of the file is not a column: the run ends.
void Rielaborazione::RigaGuasta(int64_t numero) const {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Errore!";
    m.Righe[0] = "Il file delle colonne " + fileColonne_ + " è danneggiato:";
    m.Righe[1] = "la riga " + std::to_string(numero) + " non è una colonna di cinque numeri";
    m.Righe[2] = "diversi da 1 a 50.";  // any order: the line is sorted when read
    m.Righe[3] = "Rielaborazione interrotta.";
    m.Errore = true;
    throw GuastoRielaborazione{m};
}

// A candidate read: counted, and a progress step every 2,500.  False when
// the run was stopped.
bool Rielaborazione::Letta() {
    ++lette_;
    if (++contatore_ >= PassoRielaborazione) {
        contatore_ = 0;
        if (s_.NumColonneCondizionate > 0) MostraAvanzamento();
        if (!Prosegui(o_.Progresso, lette_, totale_)) p_.InterrompiSviluppo = 1;
        if (p_.InterrompiSviluppo > 0) return false;
    }
    return true;
}

// The candidate loop.
void Rielaborazione::Leggi() {
    LettoreRighe righe(p_.Cartella / fileColonne_);
    if (!righe.Aperto()) throw GuastoRielaborazione{MessaggioErrore(ErroreFileMancante)};
    const int lavoratori = vuoto_ ? 1 : LavoratoriSviluppo();
    if (lavoratori > 1) {
        LeggiInParallelo(righe, lavoratori);
    } else {
        uint8_t c[5];
        while (Candidata(righe, c)) {
            if ((vuoto_ && !statistiche_) || valutatore_.AccettaSeguente(c)) {
                if (!Accetta(c)) return;
            }
            if (!Letta()) return;
        }
    }
    if (righe.Guasto()) throw GuastoRielaborazione{MessaggioErrore(ErroreLetturaFile)};
}

// The file read ahead by one thread of its own, a batch of whole lines at a
// time, each cut into pieces at line ends, while the caller works on the
// batch before: two batches in turn, handed over in file order.
class LetturaAnticipata {
public:
    struct Lotto {
        std::string Testo;          // whole lines one after another, with their ends
        std::vector<size_t> Tagli;  // where each piece starts, and the end
    };

    LetturaAnticipata(LettoreRighe& righe, size_t byteLotto, size_t bytePezzo)
        : righe_(righe), byteLotto_(byteLotto), bytePezzo_(bytePezzo), filo_([this] { Leggi(); }) {}
    ~LetturaAnticipata() {
        {
            std::lock_guard<std::mutex> l(m_);
            basta_ = true;
        }
        cv_.notify_all();
        filo_.join();
    }
    LetturaAnticipata(const LetturaAnticipata&) = delete;
    LetturaAnticipata& operator=(const LetturaAnticipata&) = delete;

    // The next batch, once read; nullptr at the end of the file.  The batch
    // before is given back to the reader.
    const Lotto* Prossimo() {
        std::unique_lock<std::mutex> l(m_);
        if (preso_) {
            stato_[turno_] = Libero;
            turno_ ^= 1;
            preso_ = false;
            cv_.notify_all();
        }
        cv_.wait(l, [&] { return stato_[turno_] != Libero; });
        if (guasto_ && stato_[turno_] == Finito) std::rethrow_exception(guasto_);
        if (stato_[turno_] == Finito) return nullptr;
        preso_ = true;
        return &lotti_[turno_];
    }

private:
    enum Stato : char { Libero, Pronto, Finito };

    void Leggi() {
        for (int turno = 0;; turno ^= 1) {
            {
                std::unique_lock<std::mutex> l(m_);
                cv_.wait(l, [&] { return basta_ || stato_[turno] == Libero; });
                if (basta_) return;
            }
            Stato stato = Pronto;
            try {
                Lotto& lotto = lotti_[turno];
                lotto.Testo.clear();
                // A batch ends within one read of the reader past its size.
                lotto.Testo.reserve(byteLotto_ + (size_t{2} << 20));
                while (lotto.Testo.size() < byteLotto_ && righe_.ProssimeRighe(lotto.Testo)) {}
                Taglia(lotto);
                if (lotto.Testo.empty()) stato = Finito;
            } catch (...) {
                std::lock_guard<std::mutex> l(m_);
                guasto_ = std::current_exception();
                stato = Finito;
            }
            {
                std::lock_guard<std::mutex> l(m_);
                stato_[turno] = stato;
            }
            cv_.notify_all();
            if (stato == Finito) return;
        }
    }
    void Taglia(Lotto& lotto) const {
        const std::string& t = lotto.Testo;
        lotto.Tagli.assign(1, 0);
        while (lotto.Tagli.back() < t.size()) {
            const size_t fine = t.find('\n', std::min(lotto.Tagli.back() + bytePezzo_, t.size()) - 1);
            lotto.Tagli.push_back(fine == std::string::npos ? t.size() : fine + 1);
        }
    }

    LettoreRighe& righe_;
    const size_t byteLotto_, bytePezzo_;
    std::array<Lotto, 2> lotti_;
    std::array<Stato, 2> stato_{Libero, Libero};
    int turno_ = 0;       // the batch the caller takes next (or holds)
    bool preso_ = false;  // the caller holds it
    bool basta_ = false;
    std::exception_ptr guasto_;
    std::mutex m_;
    std::condition_variable cv_;
    std::thread filo_;  // last: started once everything above is in place
};

// The candidate loop with the conditions tested on several threads: the file
// is read ahead (LetturaAnticipata); each thread finds the lines of the
// pieces of a batch it takes, reads each into its column and tests it with
// its own prepared conditions and evaluator; the candidates are taken up here
// in file order, the pieces' line counts adding up to the line numbers, so
// the roads, the counters, the distributions and the progress steps are the
// one-thread loop's.  A damaged line ends the run when its turn comes, after
// the candidates before it.
void Rielaborazione::LeggiInParallelo(LettoreRighe& righe, int lavoratori) {
    constexpr size_t ByteLotto = size_t{4} << 20;
    enum : char { Scartata, Passata, Guasta };
    // A piece's results on cache lines of their own: the threads grow them
    // side by side.
    struct alignas(64) Pezzo {
        std::vector<std::array<uint8_t, 5>> Colonne;
        std::vector<char> Esiti;
        std::vector<int32_t> Righe;  // each candidate's line in the piece, from 1
        int64_t Lette = 0;           // the piece's lines, blank ones included
    };
    inParallelo_ = true;
    const auto contesti = PreparaContestiLavoratori(p_.Sistema, p_.Condizioni, p_.Archivio, lavoratori, false);
    std::vector<std::unique_ptr<ValutatoreCondizioni>> valutatori;
    for (const auto& x : contesti) valutatori.push_back(std::make_unique<ValutatoreCondizioni>(*x));
    std::vector<Pezzo> pezzi;
    LetturaAnticipata lettura(righe, ByteLotto, std::max<size_t>(4096, ByteLotto / (static_cast<size_t>(lavoratori) * 8)));
    while (const LetturaAnticipata::Lotto* lotto = lettura.Prossimo()) {
        const size_t n = lotto->Tagli.size() - 1;
        if (pezzi.size() < n) pezzi.resize(n);
        // Room for every line of a piece (two bytes at least, with its end)
        // made here, so that the threads never allocate: memory that each
        // thread took for itself would pile up over the batches.
        for (size_t k = 0; k < n; ++k) {
            const size_t righe = (lotto->Tagli[k + 1] - lotto->Tagli[k]) / 2 + 1;
            pezzi[k].Colonne.reserve(righe);
            pezzi[k].Esiti.reserve(righe);
            pezzi[k].Righe.reserve(righe);
        }
        auto lavora = [&](size_t k, int w) {
            ValutatoreCondizioni& v = *valutatori[static_cast<size_t>(w)];
            Pezzo& pezzo = pezzi[k];
            pezzo.Colonne.clear();
            pezzo.Esiti.clear();
            pezzo.Righe.clear();
            pezzo.Lette = 0;
            const char* t = lotto->Testo.data();
            for (size_t da = lotto->Tagli[k], fine = lotto->Tagli[k + 1]; da < fine;) {
                const void* a_capo = std::memchr(t + da, '\n', fine - da);
                size_t a = a_capo ? static_cast<size_t>(static_cast<const char*>(a_capo) - t) : fine;
                const size_t dopo = a_capo ? a + 1 : fine;
                if (a > da && t[a - 1] == '\r') --a;
                const std::string_view riga(t + da, a - da);
                da = dopo;
                ++pezzo.Lette;
                if (SoloBianchi(riga)) continue;
                pezzo.Righe.push_back(static_cast<int32_t>(pezzo.Lette));
                std::array<uint8_t, 5>& c = pezzo.Colonne.emplace_back();
                pezzo.Esiti.push_back(!LeggiRigaColonna(riga, c.data()) ? Guasta
                                      : v.AccettaSeguente(c.data())      ? Passata
                                                                         : Scartata);
            }
        };
        auto consuma = [&](size_t k) {
            const Pezzo& pezzo = pezzi[k];
            for (size_t i = 0; i < pezzo.Esiti.size(); ++i) {
                if (pezzo.Esiti[i] == Guasta) RigaGuasta(numeroRiga_ + pezzo.Righe[i]);
                if (pezzo.Esiti[i] == Passata && !Accetta(pezzo.Colonne[i].data())) return false;
                if (!Letta()) return false;
            }
            numeroRiga_ += pezzo.Lette;
            return true;
        };
        if (!EseguiInOrdine(n, lavoratori, lavora, consuma)) return;
    }
}

// An accepted candidate, by the road of the set-up.  False when the run was
// stopped during a guarantee batch.
bool Rielaborazione::Accetta(const uint8_t* c) {
    ++s_.NumColonneCondizionate;
    switch (strada_) {
    case Strada::Copertura:
        Memorizza(c);
        return true;
    case Strada::Garanzia:
        if (s_.NumColonneRidotte >= 1 && anello_.Copre(c)) return true;
        if (blocco_.Aggiungi(c)) {
            if (!RiduciBlocco(true)) return false;
            MostraAvanzamento();
        }
        return true;
    case Strada::Differenza:
        if (differenza_.Condivide(c)) return true;
        ++s_.NumColonneRidotte;
        if (Memorizza(c)) differenza_.Aggiungi(c);
        Misura(c, !inParallelo_);
        return true;
    case Strada::Integrale:
        Memorizza(c);
        Misura(c, !inParallelo_);
        return true;
    }
    return true;
}

// The distributions of a kept column: the run-long evaluator's own column
// (`propria`: it tested this one on this thread), else the column measured
// afresh.
void Rielaborazione::Misura(const uint8_t* c, bool propria) {
    if (!statistiche_) return;
    if (propria) {
        accumula_(p_.Statistiche, valutatore_.Seguente());
        return;
    }
    ProvaColonna colonna(contesto_);
    colonna.Colonna.Imposta(c);
    accumula_(p_.Statistiche, colonna);
}

// The storage rule: the store while it has room, then the overflow file.
// True when the column went to the store.
bool Rielaborazione::Memorizza(const uint8_t* c) {
    if (s_.NumColonneInMemoria < capacita_) {
        std::memcpy(s_.Colonne.Riga(++s_.NumColonneInMemoria), c, 5);
        return true;
    }
    eccedenza_.Scrivi(c);
    return false;
}

// A column chosen by the guarantee batch: counted, in the ring, stored, measured.
void Rielaborazione::Conserva(const uint8_t* c) {
    ++s_.NumColonneRidotte;
    anello_.Aggiungi(c);
    Memorizza(c);
    Misura(c, false);
}

bool Rielaborazione::RiduciBlocco(bool parziale) {
    return blocco_.Riduci(parziale, p_.InterrompiSviluppo, o_.Progresso, lette_, totale_,
                          [this](const uint8_t* c) { Conserva(c); });
}

void Rielaborazione::MostraAvanzamento() {
    if (o_.Disegna) o_.Disegna(MostraAvanzamentoRielaborazione(p_.Sistema, o_.FinestraCalcolo, lette_, totale_));
}

// The end of a run that was not broken by a failure: the last batch, the
// last progress step, the overflow file closed.
void Rielaborazione::Concludi() {
    if (strada_ == Strada::Garanzia && blocco_.Dimensione() > 0 && p_.InterrompiSviluppo == 0) RiduciBlocco(false);
    MostraAvanzamento();
    if (p_.InterrompiSviluppo == 1) eccedenza_.Abbandona();
    else eccedenza_.Chiudi();
}

void Rielaborazione::Guasto(const Messaggio& m) {
    p_.InterrompiSviluppo = 1;
    p_.StopRicalcolo = 200;
    eccedenza_.Abbandona();
    SvuotaFileEccedenza(p_.Cartella);
    if (o_.Messaggi) o_.Messaggi->Avviso(m);
    p_.InterrompiSviluppo = 1;
}

TestiSviluppo Rielaborazione::Fine() {
    s_.NumColonneRappresentate = 0;
    s_.NumColonneFinali = s_.NumColonneRidotte > 0 ? s_.NumColonneRidotte : s_.NumColonneCondizionate;
    TestiSviluppo t;
    t.ColonneRappresentate = "0";
    t.FattoreRiduzione = "0";
    if (p_.InterrompiSviluppo == 1) {
        // Nothing of a cancelled or failed run is kept, not even the columns
        // it had written to the overflow file.
        eccedenza_.Abbandona();
        ScartaSviluppo(p_);
        t.ColonneCondizionate = t.ColonneRidotte = t.ColonneEliminate = "0";
        t.ColonneFinali = "Colonne finali = 0";
        t.Costo = TestoConSegno(0);
        return t;
    }
    const int32_t tenute = s_.NumColonneRidotte > 0 ? s_.NumColonneRidotte : s_.NumColonneCondizionate;
    t.ColonneCondizionate = TestoConSegno(s_.NumColonneCondizionate);
    t.ColonneRidotte = TestoConSegno(s_.NumColonneRidotte);
    t.ColonneEliminate = TestoConSegno(ColonneEliminate(s_, lette_));
    t.ColonneFinali = "Colonne finali = " + TestoConSegno(tenute);
    if (s_.NumColonneRidotte > 0) {
        s_.NumColonneRappresentate = s_.NumColonneCondizionate;
        t.ColonneRappresentate = TestoConSegno(s_.NumColonneRappresentate);
        t.FattoreRiduzione = TestoFattoreRiduzioneSviluppo(static_cast<float>(s_.NumColonneRappresentate) /
                                                           static_cast<float>(s_.NumColonneRidotte));
    }
    CalcolaCostoSistema(p_.Sistema, p_.Varie, tenute);
    t.Costo = s_.CostoSistemaTesto;
    return t;
}

}  // namespace

Messaggio MessaggioErroreRielaborazione(int numero, const std::string& posta) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Errore!";
    m.Errore = true;
    m.Righe[0] = "Errore  imprevisto  N° = " + TestoConSegno(numero);
    // Without a support address the request to write is left out whole.
    if (!posta.empty()) {
        m.Righe[1] = "Mandare un E-Mail a   " + posta;
        m.Righe[2] = "con il numero dell'errore e Il nome";
        m.Righe[3] = "della finestra dove si è verificato, grazie.";
    }
    return m;
}

TestiSviluppo RielaboraSistema(const StatoSviluppo& p, const OpzioniSviluppo& opzioni) {
    Rielaborazione r(p, opzioni);
    return r.Esegui();
}

void RegistraRielaborazioneSistema() { RegistraRielaborazione(RielaboraSistema); }
