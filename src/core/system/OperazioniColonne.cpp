/*
 * Runs the operators that combine, filter, shuffle, split, compare or renumber saved systems and
 * writes the outcome as a new system. Esegui checks the sources, opens the output, clears the
 * current development and hands over to one operator method. The operators read through
 * LettoreSorgente and write through Scrivi or Riga, which keep the count needed for the closing
 * text. Cancellation, refusals and damaged files travel as exceptions and become an outcome in
 * Esegui alone. The functions after the class list and count saved systems and tidy the texts of
 * the input boxes.
 */
#include "core/system/OperazioniColonne.h"

#include <algorithm>
#include <filesystem>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "core/system/SistemaCorrente.h"
#include "core/app/IndiceSottoinsiemi.h"
#include "core/app/MaschereColonne.h"
#include "core/app/TestoFile.h"
#include "core/system/Azzeramenti.h"
#include "core/system/ElencoSistemi.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaRisultato.h"

namespace {

constexpr int64_t PassoMescola = 5000000;  // consecutive misses (in columns) that end the drawing
constexpr int64_t LavoroPerPasso = 4096;   // work units between two progress calls

using Colonna = std::array<uint8_t, 5>;


Messaggio AvvisoSistemaVuoto() {
    return NuovoMessaggio(ModoAvvisoOk, "Un sistema non è stato elaborato:",
                  {"", "Uno dei due sistemi non contiene", "nessuna colonna, operazione annullata.", ""});
}

Messaggio AvvisoManomesso() {
    return NuovoErrore("Sistema non....?", {"", "Sistema non elaborato,", "inesistente o manomesso.", ""});
}

// A refusal of the operator itself: its message is shown, nothing is saved.
struct Rifiuto {
    Messaggio Avviso;
};
// Thrown by Passo when the progress callback asks to stop; it carries nothing because a cancelled
// run shows no message.
struct Interruzione {};

bool Contiene(const uint8_t* c, int n) {
    for (int i = 0; i < 5; ++i)
        if (c[i] == n) return true;
    return false;
}

// The longest block of shared numbers with no number of either column
// between two of them; `comuni` and `unione` are masks of the two columns.
int BloccoPiuLungo(uint64_t comuni, uint64_t unione) {
    int migliore = 0, corrente = 0;
    int precedente = -1;
    // Clearing the lowest set bit each time visits the shared numbers in ascending order.
    for (uint64_t m = comuni; m; m &= m - 1) {
        const int n = std::countr_zero(m);
        // The subtraction leaves the bits strictly between the two numbers: for 3 and 6 it is 64 -
        // 16 = 48, bits 4 and 5. Shared numbers therefore need not be consecutive. With columns 3
        // 6 10 20 30 and 3 6 8 10 40, the numbers 3 and 6 form a block of two, and the 8 cuts off
        // the 10. The test on `precedente` also prevents a shift by a negative amount.
        const bool attaccato = precedente >= 0 && (unione & ((uint64_t{1} << n) - (uint64_t{2} << precedente))) == 0;
        corrente = attaccato ? corrente + 1 : 1;
        migliore = std::max(migliore, corrente);
        precedente = n;
    }
    return migliore;
}

// The state of a single run. It keeps references to the caller's arguments, so it must not outlive
// the call that created it.
class Esecuzione {
public:
    Esecuzione(SistemaCorrente& sistema, const std::filesystem::path& cartella, Azzeramenti& azzera, Domande& d,
               const SceltaOperazione& s, const Avanzamento& a, ContatoriOperazione* vivi)
        : sistema_(sistema), cartella_(cartella), azzera_(azzera), d_(d), s_(s), a_(a), vivi_(vivi) {}

    EsitoOperazione Esegui();

private:
    // Progress after `lavoro` units of work at column m of the outer pass.
    void Passo(int64_t m, int64_t lavoro = 1) {
        // Work is accumulated so that the callback runs about once per LavoroPerPasso units, not
        // for every column. The counters are published before the call, so the callback sees
        // current figures.
        lavoro_ += lavoro;
        if (lavoro_ < LavoroPerPasso) return;
        lavoro_ = 0;
        if (vivi_) *vivi_ = c_;
        if (!Prosegui(a_, m, n1_)) throw Interruzione{};
    }
    void Scrivi(const uint8_t* c) {
        out_->Colonna(c);
        // The closing text is built from this counter, so a line sent to `out_` without passing
        // through Scrivi or Riga would make the stated number of columns wrong.
        ++c_.Risultato;
    }
    void Riga(std::string_view r) {
        out_->Riga(r);
        ++c_.Risultato;
    }
    // All the columns of a system, which must all be there.
    std::vector<Colonna> Carica(const std::string& nome, int64_t n, PresenzeColonne& presenze) {
        LettoreSorgente l(cartella_, nome);
        std::vector<Colonna> colonne;
        // The reservation is capped so that a huge count in a header does not claim all its memory
        // at once; the vector still grows past it if the columns are really there.
        colonne.reserve(static_cast<size_t>(std::min<int64_t>(n, 4000000)));
        Colonna c;
        for (int64_t m = 1; m <= n; ++m) {
            l.ColonnaDovuta(c.data());
            // The result is ignored on purpose: repeated columns stay in the returned vector,
            // while the presence set only answers whether a column occurs.
            presenze.Metti(c.data());
            colonne.push_back(c);
        }
        return colonne;
    }

    void Insiemi();
    void EliminaUguali();
    void Copertura(int soglia);
    void Mescola();
    void Somma();
    void Spezza();
    void Confronta();
    void Sostituisci();
    std::string RigaPronostico() const;

    SistemaCorrente& sistema_;
    const std::filesystem::path& cartella_;
    Azzeramenti& azzera_;
    Domande& d_;
    const SceltaOperazione& s_;
    const Avanzamento& a_;
    ContatoriOperazione* vivi_;
    ContatoriOperazione c_;
    int64_t n1_ = 0, n2_ = 0;
    int64_t lavoro_ = 0;
    std::unique_ptr<ScritturaRisultato> out_;
    std::vector<std::pair<int, int>> coppie_;  // the sign pairs applied
};

// The order matters: sources are checked before the output is created, and the current development
// is cleared only once the output exists. An early failure thus leaves the development alone.
EsitoOperazione Esecuzione::Esegui() {
    EsitoOperazione esito;
    const bool unico = OperatoreSistemaUnico(s_.Operatore);
    try {
        // An empty system is a refusal with its own message, while an unreadable header is treated
        // like a damaged file.
        auto testata = [this](const std::string& nome) {
            int32_t n = 0;
            switch (LeggiTestataSorgente(cartella_, nome, n)) {
            case TestataSorgente::Vuota: throw Rifiuto{AvvisoSistemaVuoto()};
            case TestataSorgente::Guasta: throw GuastoSorgente{"testata"};
            case TestataSorgente::Letta: break;
            }
            return n;
        };
        n1_ = esito.ColonneUno = testata(s_.SistemaUno);
        if (!unico) {
            n2_ = esito.ColonneDue = testata(s_.SistemaDue);
            // Opened and dropped at once, merely so that a failure to open shows up before
            // anything is written.
            LettoreSorgente prova(cartella_, s_.SistemaDue);
        }
        { LettoreSorgente prova(cartella_, s_.SistemaUno); }
        out_ = std::make_unique<ScritturaRisultato>(cartella_, s_.Destinazione);
        azzera_.AzzeraSviluppo();

        const std::string& o = s_.Operatore;
        // The digit of "Copertura N." is reversed into a threshold: N.1 gives 4 and N.4 gives 1.
        if (o == "OR" || o == "AND" || o == "XOR" || o == "Sottrazione") Insiemi();
        else if (o.rfind("Copertura N.", 0) == 0 && o.size() == 13 && o[12] >= '1' && o[12] <= '4') Copertura(5 - (o[12] - '0'));
        else if (o == "Mescola Colonne") Mescola();
        else if (o == "Somma Colonne") Somma();
        else if (o == "Spezza Colonne") Spezza();
        else if (o == "Confronta Colonne") Confronta();
        else if (o == "Sostituzione di Segni") Sostituisci();
        else if (o == "Elimina colonne uguali") EliminaUguali();

        // Must follow the operator: the count is final only now, and RigaPronostico needs the
        // pairs that Sostituisci has collected.
        out_->Concludi(TestoSistemaCorto(c_.Risultato, RigaPronostico(), "Sistema Colonnare"));
        out_.reset();
        esito.Fine = FineOperazione::Completata;
    } catch (const Interruzione&) {
        esito.Fine = FineOperazione::Annullata;
    } catch (const Rifiuto& r) {
        d_.Avviso(r.Avviso);
        esito.Fine = FineOperazione::Fallita;
    } catch (const GuastoScrittura& g) {
        d_.Avviso(AvvisoRisultatoNonSalvato(s_.Destinazione, g.Motivo));
        esito.Fine = FineOperazione::Fallita;
    } catch (const GuastoSorgente&) {
        d_.Avviso(AvvisoManomesso());
        esito.Fine = FineOperazione::Fallita;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported with the same message as a damaged system.
        d_.Avviso(AvvisoManomesso());
        esito.Fine = FineOperazione::Fallita;
    }
    // On the paths that ended in an exception the writer is still open here and is released
    // without Concludi.
    out_.reset();
    // Filled in for every outcome, so a cancelled run also reports how far it got.
    esito.Conteggi = c_;
    if (vivi_) *vivi_ = c_;
    return esito;
}

// With system 1 = {A, B} and system 2 = {B, C}, "OR" writes A, B, C, "AND" writes B, "Sottrazione"
// writes A and "XOR" writes A, C. Only whole columns are compared, and a column repeated inside
// one system is not reduced to a single copy.
void Esecuzione::Insiemi() {
    const std::string& o = s_.Operatore;
    PresenzeColonne due;
    const std::vector<Colonna> riferimento = Carica(s_.SistemaDue, n2_, due);
    {
        // System 1 streamed against system 2: what "OR" and "Sottrazione" keep,
        // "AND" drops, and the first half of "XOR".
        LettoreSorgente l(cartella_, s_.SistemaUno);
        const bool tieniPresenti = o == "AND";
        Colonna c;
        for (int64_t m = 1; m <= n1_ && l.Colonna(c.data()); ++m) {
            // One comparison serves all four operators: "AND" keeps what is present in system 2,
            // the others what is absent.
            if (due.Contiene(c.data()) == tieniPresenti) Scrivi(c.data());
            else ++c_.Eliminate;
            Passo(m);
        }
    }
    if (o == "OR") {
        // System 2 follows in full; its columns were skipped in the first pass, so the overlap is
        // not written twice.
        for (const Colonna& c : riferimento) Scrivi(c.data());
    } else if (o == "XOR") {
        PresenzeColonne uno;
        // Only the presence set is wanted here; the returned vector is discarded.
        Carica(s_.SistemaUno, n1_, uno);
        LettoreSorgente l(cartella_, s_.SistemaDue);
        Colonna c;
        for (int64_t m = 1; m <= n2_ && l.Colonna(c.data()); ++m) {
            if (!uno.Contiene(c.data())) Scrivi(c.data());
            else ++c_.Eliminate;
            Passo(m);
        }
    }
}

void Esecuzione::EliminaUguali() {
    LettoreSorgente l(cartella_, s_.SistemaUno);
    PresenzeColonne viste;
    Colonna c;
    for (int64_t m = 1; m <= n1_ && l.Colonna(c.data()); ++m) {
        // Metti is true the first time a column is seen, so the first copy survives and the order
        // of the system is kept.
        if (viste.Metti(c.data())) Scrivi(c.data());
        else ++c_.Eliminate;
        Passo(m);
    }
}

// A column of system 2 is dropped when it shares at least `soglia` + 1 numbers with a column of
// system 1 or with one already kept. With N.3 the threshold is 2 and triples are indexed: after 1
// 2 3 4 5 is kept, 1 2 3 10 11 is dropped.
void Esecuzione::Copertura(int soglia) {
    const int32_t max = sistema_.Colonne.MaxColonne();
    if (n1_ > max)
        throw Rifiuto{NuovoMessaggio(ModoAvvisoOk, "Colonne N° = " + TestoConSegno(n1_),
                             {"", "Il primo sistema nella riduzione", "non deve superare le" + TestoConSegno(max), ""})};
    IndiceSottoinsiemi indice(soglia + 1);
    {
        LettoreSorgente l(cartella_, s_.SistemaUno);
        Colonna c;
        // System 1 only fills the index; none of its columns reaches the result.
        for (int64_t m = 1; m <= n1_ && l.Colonna(c.data()); ++m) indice.Aggiungi(c.data());
    }
    LettoreSorgente l(cartella_, s_.SistemaDue);
    Colonna c;
    for (int64_t m = 1; m <= n2_ && l.Colonna(c.data()); ++m) {
        if (indice.Condivide(c.data())) {
            ++c_.Eliminate;
        } else {
            // Kept columns join the index at once, so the result depends on the order of system 2.
            indice.Aggiungi(c.data());
            Scrivi(c.data());
        }
        Passo(m);
    }
}

// Draws lines at random until hits become rare, then appends what is left in its original order.
// An emptied string marks a line as drawn.
void Esecuzione::Mescola() {
    std::vector<std::string> righe;
    {
        LettoreSorgente l(cartella_, s_.SistemaUno);
        righe.reserve(static_cast<size_t>(std::min<int64_t>(n1_, 4000000)));
        std::string_view r;
        for (int64_t m = 1; m <= n1_ && l.Riga(r); ++m) righe.emplace_back(r);
    }
    // Entries never read stay empty, like lines already drawn.
    righe.resize(static_cast<size_t>(n1_));
    if (n1_ == 0) return;  // nothing to draw from (the drawing would never end)
    // A default-constructed mt19937 starts from a fixed seed, so without a generator from the
    // caller the same sequence is drawn every time.
    std::mt19937 proprio;
    std::mt19937& casuale = s_.Casuale ? *s_.Casuale : proprio;
    int64_t mancati = 0;
    for (;;) {
        // x = integer part of (r × N1 + 1), r uniform in [0, 1) on 32 bits.
        const size_t x = static_cast<size_t>((static_cast<uint64_t>(casuale()) * static_cast<uint64_t>(n1_)) >> 32);
        if (!righe[x].empty()) {
            mancati = 0;
            Riga(righe[x]);
            righe[x].clear();
            righe[x].shrink_to_fit();
            continue;
        }
        // Each miss weighs as many columns as the system has. With 1000 lines the drawing ends at
        // the 5001st miss in a row, and above 5000000 lines the first miss ends it. Once all lines
        // are drawn only misses remain, so the loop always finishes.
        mancati += n1_;
        if (mancati > PassoMescola) break;
    }
    if (vivi_) *vivi_ = c_;
    Prosegui(a_, n1_, n1_);  // the bar drawn once; this operator cannot be stopped
    for (const std::string& r : righe)
        if (!r.empty()) Riga(r);
}

// Lines are copied as text, one system after the other, and repeated columns stay. A system with
// fewer lines than its header states fails the run, whereas Insiemi simply stops at the end when
// streaming.
void Esecuzione::Somma() {
    std::string_view r;
    {
        LettoreSorgente l(cartella_, s_.SistemaUno);
        for (int64_t m = 1; m <= n1_; ++m) {
            if (!l.Riga(r)) throw GuastoSorgente{"primo sistema corto"};
            Riga(r);
            Passo(m);
        }
    }
    LettoreSorgente l(cartella_, s_.SistemaDue);
    for (int64_t m = 1; m <= n2_; ++m) {
        if (!l.Riga(r)) throw GuastoSorgente{"secondo sistema corto"};
        Riga(r);
        Passo(m);
    }
}

void Esecuzione::Spezza() {
    const int64_t da = ValoreCasella(s_.IntervalloDa), a = ValoreCasella(s_.IntervalloA);
    LettoreSorgente l(cartella_, s_.SistemaUno);
    std::string_view r;
    for (int64_t m = 1; m <= n1_; ++m) {
        if (!l.Riga(r)) throw GuastoSorgente{"sistema corto"};
        // Both ends are included and count from 1, so 11 to 20 writes ten lines. Reading goes on
        // past the interval, so a file that is too short is noticed even when the missing lines
        // were not wanted.
        if (da <= m && m <= a) Riga(r);
        Passo(m);
    }
}

// Keeps a column of system 1 when, for each number of points from 0 to 5, the count of compared
// columns sharing that many numbers lies between the given limits. Two methods produce these
// counts: a scan of all pairs when blocks matter, and subset sums when they do not.
void Esecuzione::Confronta() {
    const int32_t max = sistema_.Colonne.MaxColonne();
    if (n2_ > max)
        throw Rifiuto{NuovoMessaggio(ModoAvvisoOk, "Colonne N° = " + TestoConSegno(n2_),
                             {"", "Il secondo sistema nel confronta colonne", "non deve superare le" + TestoConSegno(max), ""})};
    std::array<int64_t, 6> minimi{}, massimi{};
    bool differenziata = false;
    bool ammessa[6][6] = {};
    for (int p = 0; p <= 5; ++p) {
        minimi[p] = ValoreCasella(s_.PuntiDa[p]);
        massimi[p] = ValoreCasella(s_.PuntiA[p]);
        const std::string& t = s_.Consecutivita[p];
        // A missing position or a character that is no digit reads as 0.
        auto cifra = [&t](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9' ? t[i] - '0' : 0; };
        // The full text of row p is the digits 0 to p, which permits any block. Any departure,
        // such as "023" in row 3, makes the slower scan necessary.
        for (int i = 0; i <= p; ++i)
            if (cifra(static_cast<size_t>(i)) != i) differenziata = true;
        for (size_t i = 0; i < t.size(); ++i) {
            const int r = cifra(i);
            // `ammessa` has six places per row, so a larger digit must not get through to index
            // it.
            if (r > 5) throw GuastoSorgente{"consecutivita"};
            ammessa[p][r] = true;
        }
    }
    const int64_t da = ValoreCasella(s_.IntervalloDa), a = ValoreCasella(s_.IntervalloA);

    // The compared columns of system 2: as masks for the block scan, or as
    // counted subsets of every size, whose sums give, by inclusion and
    // exclusion, how many compared columns share exactly j numbers.
    std::vector<uint64_t> maschere;
    std::vector<IndiceSottoinsiemi> indici;
    if (!differenziata)
        for (int k = 1; k <= 5; ++k) indici.emplace_back(k);
    int64_t confrontate = 0;
    {
        LettoreSorgente l(cartella_, s_.SistemaDue);
        Colonna c;
        for (int64_t m = 1; m <= n2_; ++m) {
            l.ColonnaDovuta(c.data());
            // The interval selects columns of system 2 only; those outside are still read, because
            // the file must hold all of them.
            if (m < da || m > a) continue;
            ++confrontate;
            if (differenziata) maschere.push_back(MascheraDi(c.data()));
            else
                for (auto& i : indici) i.Aggiungi(c.data());
        }
    }
    // Binomial coefficients: Bin[k][j] is the number of ways to choose j out of k.
    static constexpr int64_t Bin[6][6] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1}};

    LettoreSorgente l(cartella_, s_.SistemaUno);
    Colonna c;
    for (int64_t m = 1; m <= n1_ && l.Colonna(c.data()); ++m) {
        std::array<int64_t, 6> conteggio{};
        if (differenziata) {
            const uint64_t mc = MascheraDi(c.data());
            for (const uint64_t ms : maschere) {
                const uint64_t x = mc & ms;
                const int punti = Comuni(x);
                // With no shared number or just one, the block length equals the points and no
                // scan is needed.
                const int blocco = punti <= 1 ? punti : BloccoPiuLungo(x, mc | ms);
                if (ammessa[punti][blocco]) ++conteggio[punti];
            }
        } else {
            std::array<int64_t, 6> somme{};
            somme[0] = confrontate;
            for (int k = 1; k <= 5; ++k) somme[k] = indici[k - 1].SommaConteggi(c.data());
            for (int j = 0; j <= 5; ++j) {
                int64_t e = 0;
                // somme[k] counts every shared subset of size k, so a column sharing 3 numbers
                // adds 3 pairs. For three compared columns sharing 2, 2 and 3 numbers the sums are
                // 3, 7, 5, 1; exactly two points gives 5 - 3 × 1 = 2, and exactly three gives 1.
                for (int k = j; k <= 5; ++k) e += ((k - j) % 2 ? -1 : 1) * Bin[k][j] * somme[k];
                // In this branch the flag can be false only for row 0 with an empty text, which
                // then counts nothing.
                conteggio[j] = ammessa[j][0] ? e : 0;
            }
        }
        bool passa = true;
        // All six rows must hold; the loop leaves at the first that fails.
        for (int p = 0; p <= 5 && passa; ++p) passa = conteggio[p] >= minimi[p] && conteggio[p] <= massimi[p];
        if (passa) Scrivi(c.data());
        else ++c_.Eliminate;
        // The scan costs one step per compared column, so its work is reported as such; otherwise
        // a cancel request would wait far longer.
        Passo(m, differenziata ? static_cast<int64_t>(maschere.size()) + 1 : 1);
    }
}

void Esecuzione::Sostituisci() {
    std::array<int64_t, 5> vecchi{}, nuovi{};
    for (int k = 0; k < 5; ++k) {
        vecchi[k] = ValoreCasella(s_.Vecchi[k]);
        nuovi[k] = ValoreCasella(s_.Nuovi[k]);
        // Both boxes of a pair must be filled or both empty, and neither may exceed 50; empty
        // pairs are simply left out.
        if ((vecchi[k] == 0) != (nuovi[k] == 0) || vecchi[k] > 50 || nuovi[k] > 50)
            throw Rifiuto{NuovoMessaggio(ModoAvvisoOk, "Segno Mancante o Uguale", {"", "Controllare la sostituzione dei segni.",
                                                             "inserire nella casella accanto il segno",
                                                             "che si vuole cambiare"})};
        if (vecchi[k] != 0) coppie_.emplace_back(static_cast<int>(vecchi[k]), static_cast<int>(nuovi[k]));
    }
    const int64_t da = ValoreCasella(s_.SostituisciDa), a = ValoreCasella(s_.SostituisciA);
    int64_t nonModificate = 0;
    LettoreSorgente l(cartella_, s_.SistemaUno);
    Colonna c;
    for (int64_t m = 1; m <= n1_; ++m) {
        l.ColonnaDovuta(c.data());
        // Columns outside the interval are written unchanged, so the result has as many columns as
        // the source.
        if (da <= m && m <= a) {
            // Each pair in row order; a pair whose replacing number the column
            // already holds leaves it as it is.
            bool bloccata = false;
            // Pairs act one after another on the same column: with 5 to 7 and then 7 to 9, a 5
            // ends as 9. If the column already holds 7, the first pair is blocked, the 7 still
            // becomes 9 and the 5 remains.
            for (const auto& [vecchio, nuovo] : coppie_) {
                uint8_t* posto = std::find(c.begin(), c.end(), vecchio);
                if (posto == c.end()) continue;
                if (Contiene(c.data(), nuovo)) {
                    bloccata = true;
                    continue;
                }
                *posto = static_cast<uint8_t>(nuovo);
                // Sorted after every replacement, so the column is ascending again when it is
                // written.
                std::sort(c.begin(), c.end());
            }
            // Counts columns, not pairs: two blocked pairs in one column add one.
            if (bloccata) ++nonModificate;
        }
        Scrivi(c.data());
        Passo(m);
    }
    if (nonModificate > 0)
        d_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Avviso:", {"non è stato possibile Modificare",
                                     "il numero in = [" + TestoConSegno(nonModificate) + "]  Colonne",
                                     "Per il semplice motivo che il numero ",
                                     "che si vuole inserire è presente nella colonna."}));
}

std::string Esecuzione::RigaPronostico() const {
    const std::string& o = s_.Operatore;
    // These operators write only columns taken from system 1, so its forecast line is reused as it
    // is.
    if (o == "Sottrazione" || o == "Mescola Colonne" || o == "Spezza Colonne" || o == "Confronta Colonne" ||
        o == "Elimina colonne uguali")
        return RigaPronosticoSorgente(cartella_, s_.SistemaUno);
    std::array<int32_t, 51> stati{};
    if (o == "Sostituzione di Segni") {
        const std::vector<int32_t> uno = StatiSorgente(cartella_, s_.SistemaUno);
        // The source states start at index 0, the local array at number 1. Anything other than
        // state 1 becomes 0.
        for (size_t i = 0; i < uno.size(); ++i) stati[i + 1] = uno[i] == 1 ? 1 : 0;
        for (const auto& [vecchio, nuovo] : coppie_) {
            // A number that is not in the forecast has nothing to hand over, so its replacement is
            // not switched on.
            if (vecchio == nuovo || stati[vecchio] == 0) continue;
            stati[nuovo] = 1;
            stati[vecchio] = 0;
        }
    } else if (o == "OR" || o == "XOR" || o == "AND" || o == "Somma Colonne" || o.rfind("Copertura N.", 0) == 0) {
        stati = UnisciPronostici(StatiSorgente(cartella_, s_.SistemaUno), StatiSorgente(cartella_, s_.SistemaDue));
    }
    return RigaStati(stati);
}

}  // namespace

// Esegui reads and opens the second system only when this is false, so a new operator working on a
// single system has to be added here.
bool OperatoreSistemaUnico(std::string_view o) {
    return o == "Elimina colonne uguali" || o == "Sostituzione di Segni" || o == "Mescola Colonne" ||
           o == "Spezza Colonne";
}

EsitoOperazione EseguiOperazione(SistemaCorrente& sistema, const std::filesystem::path& cartella, Azzeramenti& azzera,
                                 Domande& d, const SceltaOperazione& scelta,
                                 const Avanzamento& avanzamento, ContatoriOperazione* vivi) {
    return Esecuzione(sistema, cartella, azzera, d, scelta, avanzamento, vivi).Esegui();
}

// Gives 1 without asking when the name is free. Any answer other than yes or cancel is turned into
// RispostaNo.
int ChiediSostituzioneFile(const std::filesystem::path& cartella, Domande& d, const std::string& nome) {
    if (!EsisteSistema(cartella, nome)) return 1;
    const int r = d.Avviso(DomandaSistemaEsistente(nome, ModoAvvisoSiNo, "Sostituire il file?"));
    return r == RispostaSi || r == RispostaAnnulla ? r : RispostaNo;
}

// Lists systems that have columns and whose .cna file is found in "quv". The error code keeps a
// failed file check from throwing; such a system is left out.
std::vector<SistemaConfrontabile> ElencaSistemiConfrontabili(const std::filesystem::path& cartella) {
    std::vector<SistemaConfrontabile> elenco;
    std::error_code ec;
    for (const VoceElenco& v : ElencaSistemi(cartella))
        if (v.Colonne > 0 && std::filesystem::exists(TrovaSenzaMaiuscole(cartella / "quv", v.Nome + ".cna"), ec))
            elenco.push_back({v.Nome, v.Colonne});
    return elenco;
}

std::string VoceSistemaConfrontabile(const SistemaConfrontabile& s) {
    return s.Nome + "   N° Colonne=" + TestoConSegno(s.Colonne);
}

// Adds up how often each number occurs. `conteggi` is written only after a complete pass, so it
// keeps its old content when the function returns false, whether through damage or cancellation.
bool ContaSegniSistema(const std::filesystem::path& cartella, const std::string& nome, std::array<int64_t, 51>& conteggi,
                       const Avanzamento& avanzamento) {
    int32_t n = 0;
    if (LeggiTestataSorgente(cartella, nome, n) != TestataSorgente::Letta) return false;
    std::array<int64_t, 51> conta{};
    try {
        LettoreSorgente l(cartella, nome);
        uint8_t c[5];
        int contatore = 0;
        for (int64_t m = 1; m <= n && l.Colonna(c); ++m) {
            for (uint8_t x : c) ++conta[x];
            // Reports progress at column 101 and then every 101 columns.
            if (++contatore > 100) {
                contatore = 0;
                if (!Prosegui(avanzamento, m, n)) return false;
            }
        }
    } catch (const GuastoSorgente&) {
        return false;
    }
    conteggi = conta;
    return true;
}

// With a limit of 200, "250" becomes "200" and a value below 1 becomes "0"; a value in range keeps
// its typed form. A limit below 1 leaves only "0".
std::string CorreggiIntervallo(std::string_view testo, int64_t limite) {
    int64_t v = ValoreCasella(testo);
    if (v > limite) return std::to_string(limite < 1 ? 0 : limite);
    if (v < 1) return "0";
    return std::string(testo);
}

std::string CorreggiPunti(std::string_view testo) { return TestoConSegno(ValoreCasella(testo)); }

// Returns the distinct digits 0 to 5 in ascending order, the form that Confronta expects. An empty
// text on row 3 becomes "0123", but a text of blanks alone gives an empty result.
std::string CorreggiConsecutivita(std::string_view testo, int riga) {
    std::string t(testo);
    if (t.empty())
        for (int i = 0; i <= riga; ++i) t += static_cast<char>('0' + i);
    const size_t inizio = t.find_first_not_of(' ');
    t = inizio == std::string::npos ? "" : t.substr(inizio, t.find_last_not_of(' ') - inizio + 1);
    bool segnate[10] = {};
    // Any character that is no digit marks 0, including inner blanks: "3 1 1" becomes "013".
    // Digits 6 to 9 are marked too, hence ten places, but are not written out.
    for (char c : t) segnate[c >= '0' && c <= '9' ? c - '0' : 0] = true;
    std::string uscita;
    for (int i = 0; i <= 5; ++i)
        if (segnate[i]) uscita += static_cast<char>('0' + i);
    return uscita;
}

// Numbers above 50 and a typed zero empty the box; other texts are returned untouched.
std::string CorreggiSegno(std::string_view testo) {
    if (ValoreCasella(testo) > 50 || testo == "0" || testo == "00") return "";
    return std::string(testo);
}
