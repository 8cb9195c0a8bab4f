/*
 * Merges two saved systems into a third by one of three paths: both column files copied in turn,
 * the second copied without the columns the first holds, or a reduction that keeps chosen columns
 * covering others. Unione holds the state of one merge and Esegui drives it: headers, sources,
 * result file, chosen path, then the system file. Failures, and stops while copying, travel as
 * exceptions to Esegui, which turns them into an outcome. A stopped reduction instead returns
 * normally, and what it has chosen is still saved.
 */
#include "core/system/UnioneSistemi.h"

#include <array>
#include <memory>
#include <vector>

#include "core/system/SistemaCorrente.h"
#include "core/app/IndiceSottoinsiemi.h"
#include "core/app/MaschereColonne.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaRisultato.h"

namespace {

using Colonna = std::array<uint8_t, 5>;

Messaggio Avviso(const std::string& titolo, const std::string& riga2, const std::string& riga3) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = titolo;
    m.Righe[1] = riga2;
    m.Righe[2] = riga3;
    return m;
}

struct Fallimento {
    FineUnione Fine;
    Messaggio Avviso;
};
struct Interruzione {};

Fallimento Manomesso() {
    Messaggio m = Avviso("Sistema non elaborato:", "Sistema non elaborato,", "inesistente o manomesso");
    m.Errore = true;
    return {FineUnione::Fallita, m};
}

Fallimento Vuoto() {
    return {FineUnione::SistemaVuoto, Avviso("Un sistema non è stato elaborato:",
                                              "Uno dei due sistemi non contiene nessuna", "colonna, operazione annullata.")};
}

// One object serves one merge, as its counters and stop request are not reset. The folder, the
// choice and the progress are held by reference and must outlive it.
class Unione {
public:
    Unione(const std::filesystem::path& cartella, const SceltaUnione& s, const Avanzamento& a, ContatoriUnione* vivi)
        : cartella_(cartella), s_(s), a_(a), vivi_(vivi) {}

    EsitoUnione Esegui(Domande& d);

private:
    // A yield: the window draws and may ask to stop; the request is kept
    // until the merge tests it.
    void Cedi() {
        if (vivi_) *vivi_ = c_;
        if (!Prosegui(a_, lette1_ + lette2_, n1_ + n2_)) annullata_ = true;
    }
    // The union and the removal yield every 10 lines and stop at once.
    void Conta() {
        if (++contatore_ > 9) {
            contatore_ = 0;
            Cedi();
            if (annullata_) throw Interruzione{};
        }
    }
    void Copia(LettoreSorgente& l, int64_t n, int64_t& lette, PresenzeColonne* presenze);
    void Uguali(LettoreSorgente& due, const PresenzeColonne& primo);
    void Riduci(LettoreSorgente& uno, LettoreSorgente& due);
    void ContaCoperture();
    void ScegliColonneCoprenti();
    // With condivisi_ at 4, column 1 2 3 4 5 covers 1 2 3 4 9 but not 1 2 3 8 9. The relation
    // holds both ways, and a column covers itself.
    bool Copre(uint64_t a, uint64_t b) const { return Comuni(a & b) >= condivisi_; }
    // The last row fills the gap, so the order changes and `l` then holds a row the caller has not
    // looked at. The index entry goes first, while the row still tells which columns to remove.
    void TogliRiga(size_t l) {
        indiceAttesa_.Rimuovi(attesa_[l].c.data());
        attesa_[l] = attesa_.back();
        attesa_.pop_back();
    }

    const std::filesystem::path& cartella_;
    const SceltaUnione& s_;
    const Avanzamento& a_;
    ContatoriUnione* vivi_;
    ContatoriUnione c_;
    std::unique_ptr<ScritturaRisultato> out_;
    int64_t n1_ = 0, n2_ = 0, lette1_ = 0, lette2_ = 0;
    int contatore_ = 0;
    bool annullata_ = false;

    // The reduction.
    struct Attesa {
        int32_t conta;
        uint64_t m;
        Colonna c;
    };
    int condivisi_ = 5;
    std::vector<Attesa> attesa_;
    // Kept in step with attesa_ and scritte_: a column that enters or leaves either list must
    // enter or leave its index too.
    IndiceSottoinsiemi indiceAttesa_, indiceScritte_;
    std::vector<Colonna> scritte_;  // the last chosen columns, a ring
    size_t posizioneScritte_ = 0;
    // False once both sources are read, which lets the choice run until no row waits.
    bool letturaInCorso_ = true;
};

void Unione::Copia(LettoreSorgente& l, int64_t n, int64_t& lette, PresenzeColonne* presenze) {
    std::string_view riga;
    for (int64_t j = 1; j <= n; ++j) {
        if (presenze) {
            // The first system's lines are copied as they stand, and known as columns.
            Colonna c;
            l.ColonnaDovuta(c.data());
            riga = l.UltimaRiga();
            // The answer of Metti is not used: a column repeated in the first system is copied
            // each time.
            presenze->Metti(c.data());
        } else if (!l.Riga(riga)) {
            throw GuastoSorgente{"sistema corto"};
        }
        out_->Riga(riga);
        ++c_.Unite;
        ++lette;
        Conta();
    }
}

void Unione::Uguali(LettoreSorgente& due, const PresenzeColonne& primo) {
    Colonna c;
    for (int64_t j = 1; j <= n2_; ++j) {
        due.ColonnaDovuta(c.data());
        ++lette2_;
        // Only the first system is looked up; the columns of the second are not added to `primo`.
        if (primo.Contiene(c.data())) {
            ++c_.Eliminate;
        } else {
            out_->Colonna(c.data());
            ++c_.Unite;
        }
        Conta();
    }
}

EsitoUnione Unione::Esegui(Domande& d) {
    EsitoUnione esito;
    try {
        int32_t n = 0;
        auto testata = [&](const std::string& nome) {
            switch (LeggiTestataSorgente(cartella_, nome, n)) {
            case TestataSorgente::Vuota: throw Vuoto();
            case TestataSorgente::Guasta: throw Manomesso();
            case TestataSorgente::Letta: break;
            }
            return static_cast<int64_t>(n);
        };
        // Both headers are read before the result's file is made, so an empty or damaged system
        // ends the merge with nothing written.
        n1_ = testata(s_.Primo);
        if (n1_ > MaxColonnePrimoSistemaUnione)
            throw Fallimento{FineUnione::Fallita, Avviso("Colonne N° = " + TestoConSegno(n1_), "Il primo sistema non deve",
                                                         "superare le 20.000 colonne.")};
        n2_ = testata(s_.Secondo);
        // The merge compares columns as sets: a line may hold its numbers in any order.
        LettoreSorgente due(cartella_, s_.Secondo);
        LettoreSorgente uno(cartella_, s_.Primo);
        due.QualsiasiOrdine = uno.QualsiasiOrdine = true;
        out_ = std::make_unique<ScritturaRisultato>(cartella_, s_.Nome);

        if (!s_.EliminaUguali) {
            Copia(uno, n1_, lette1_, nullptr);
            Copia(due, n2_, lette2_, nullptr);
        } else if (s_.SogliaDiversi <= 1) {
            PresenzeColonne presenze;
            Copia(uno, n1_, lette1_, &presenze);
            Uguali(due, presenze);
        } else {
            Riduci(uno, due);
            // Replaces the running count; after a stop it also takes in the columns still waiting
            // or unread.
            c_.Eliminate = n1_ + n2_ - c_.Unite;
            esito.RiduzioneAnnullata = annullata_;
        }
        // The forecasts are read before Concludi replaces a file, since the result may bear the
        // name of a source.
        const std::string stati = RigaStati(UnisciPronostici(StatiSorgente(cartella_, s_.Primo), StatiSorgente(cartella_, s_.Secondo)));
        out_->Concludi(TestoSistemaCorto(c_.Unite, stati, "Sistema Unito"));
        esito.Fine = FineUnione::Completata;
    } catch (const Interruzione&) {
        esito.Fine = FineUnione::Annullata;
    } catch (const Fallimento& f) {
        d.Avviso(f.Avviso);
        esito.Fine = f.Fine;
    } catch (const GuastoScrittura& g) {
        d.Avviso(AvvisoRisultatoNonSalvato(s_.Nome, g.Motivo));
        esito.Fine = FineUnione::Fallita;
    } catch (const GuastoSorgente&) {
        d.Avviso(Manomesso().Avviso);
        esito.Fine = FineUnione::Fallita;
    } catch (const std::bad_alloc&) {
        d.Avviso(Manomesso().Avviso);
        esito.Fine = FineUnione::Fallita;
    }
    // If Concludi was not completed, this removes the temporary files.
    out_.reset();
    esito.Conteggi = c_;
    if (vivi_) *vivi_ = c_;
    return esito;
}

void Unione::Riduci(LettoreSorgente& uno, LettoreSorgente& due) {
    // A threshold of 2 asks for 4 shared numbers, 3 for 3. Esegui comes here only from 2 up, so
    // the value is at most 4.
    condivisi_ = 6 - s_.SogliaDiversi;
    indiceAttesa_ = IndiceSottoinsiemi(condivisi_);
    indiceScritte_ = IndiceSottoinsiemi(condivisi_);
    // One row above the limit, because a row is added before the limit is tested.
    attesa_.reserve(RigheAttesaUnione + 1);
    scritte_.reserve(ScritteRicordateUnione);
    Colonna c;
    for (;;) {
        if (lette1_ < n1_) {
            uno.ColonnaDovuta(c.data());
            ++lette1_;
        } else {
            // A column of the second system covered by a waiting column is
            // dropped at once; those of the first are never tested so.
            bool presa = false;
            while (lette2_ < n2_) {
                due.ColonnaDovuta(c.data());
                ++lette2_;
                if (!indiceAttesa_.Condivide(c.data())) {
                    presa = true;
                    break;
                }
            }
            if (!presa) break;
        }
        Cedi();
        if (c_.Unite > 0 && indiceScritte_.Condivide(c.data())) {
            Cedi();
            continue;
        }
        attesa_.push_back({0, MascheraDi(c.data()), c});
        indiceAttesa_.Aggiungi(c.data());
        if (static_cast<int32_t>(attesa_.size()) > RigheAttesaUnione) ContaCoperture();
        // On a stop the waiting rows are not written; the columns chosen so far make the result.
        if (annullata_) return;
    }
    if (!attesa_.empty()) {
        letturaInCorso_ = false;
        ContaCoperture();
    }
}

void Unione::ContaCoperture() {
    // Each row covers itself, so counts start at 1; each pair is then compared once and credited
    // to both rows.
    for (Attesa& r : attesa_) r.conta = 1;
    for (size_t i = 0; i < attesa_.size(); ++i) {
        const uint64_t mi = attesa_[i].m;
        for (size_t j = i + 1; j < attesa_.size(); ++j)
            if (Copre(mi, attesa_[j].m)) {
                ++attesa_[j].conta;
                ++attesa_[i].conta;
            }
        Cedi();
        if (annullata_) return;
    }
    ScegliColonneCoprenti();
}

void Unione::ScegliColonneCoprenti() {
    // Greedy choice: the row covering the most waiting rows is written and those it covers are
    // removed. Removals make the stored counts too high, never too low, so only the leader is
    // recounted. If rows stand at 7 and 6 and the first recounts to 5, 5 is stored and the second
    // leads; a leader whose count holds is the true maximum. On a tie the earlier row wins.
    for (;;) {
        if (attesa_.empty()) return;
        size_t migliore = 0;
        for (size_t i = 1; i < attesa_.size(); ++i)
            if (attesa_[i].conta > attesa_[migliore].conta) migliore = i;
        const uint64_t m = attesa_[migliore].m;
        int32_t coperte = 0;
        for (const Attesa& r : attesa_) coperte += Copre(m, r.m);
        if (coperte < attesa_[migliore].conta) {
            attesa_[migliore].conta = coperte;
            continue;
        }
        const Colonna scelta = attesa_[migliore].c;
        ++c_.Unite;
        // The last 2,000 chosen columns are remembered.
        if (scritte_.size() < static_cast<size_t>(ScritteRicordateUnione)) {
            scritte_.push_back(scelta);
        } else {
            // The position counts from 1 and wraps after the last slot, so the oldest column is
            // replaced. It must leave the index before it is overwritten, or the index would go on
            // dropping columns on its account.
            posizioneScritte_ = posizioneScritte_ == scritte_.size() ? 1 : posizioneScritte_ + 1;
            indiceScritte_.Rimuovi(scritte_[posizioneScritte_ - 1].data());
            scritte_[posizioneScritte_ - 1] = scelta;
        }
        indiceScritte_.Aggiungi(scelta.data());
        out_->Colonna(scelta.data());
        for (size_t l = 0; l < attesa_.size();) {
            // The chosen row goes too, as it covers itself, so each choice shortens the list and
            // the loop ends.
            if (Copre(m, attesa_[l].m)) TogliRiga(l);
            else ++l;
        }
        // Read, but neither waiting nor chosen: 100 read, 30 waiting and 10 chosen give 60.
        c_.Eliminate = lette1_ + lette2_ - static_cast<int64_t>(attesa_.size()) - c_.Unite;
        Cedi();
        if (annullata_) return;
        // While reading goes on, the remaining rows stay and are counted afresh with the columns
        // read next.
        if (static_cast<int32_t>(attesa_.size()) <= ResiduoAttesaUnione && letturaInCorso_) return;
    }
}

}  // namespace

EsitoUnione UnisciSistemi(const std::filesystem::path& cartella, Domande& d, const SceltaUnione& scelta, const Avanzamento& avanzamento,
                          ContatoriUnione* vivi) {
    return Unione(cartella, scelta, avanzamento, vivi).Esegui(d);
}

int ChiediSovrascritturaUnione(const std::filesystem::path& cartella, Domande& d, const std::string& nome) {
    if (!EsisteSistema(cartella, nome)) return 1;
    const int r = d.Avviso(DomandaSistemaEsistente(nome, ModoAvvisoSiNoAnnulla, "sostituire il file?"));
    // An answer other than yes or no counts as cancel.
    return r == RispostaSi || r == RispostaNo ? r : RispostaAnnulla;
}
