#include "core/development/Sviluppo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "core/app/TabelleFisse.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/FiltroRidotto.h"
#include "core/development/Preparazione.h"
#include "core/development/RiduzioneCopertura.h"
#include "core/development/SviluppoOrtogonale.h"
#include "core/development/Valutatore.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/system/Azzeramenti.h"
#include "core/system/Pronostico.h"

namespace {

LavoroRielaborazione& Rielaborazione() {
    static LavoroRielaborazione lavoro;
    return lavoro;
}

// A system opened for re-working with no worker registered: the user is
// told, the system is left as it was.
void RielaborazioneAssente(const StatoSviluppo& p, const OpzioniSviluppo& o) {
    p.InterrompiSviluppo = 1;
    if (o.Messaggi) {
        Messaggio m;
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Rielaborazione:";
        m.Righe = {"", "La rielaborazione di un sistema salvato", "non è disponibile in questa versione.", ""};
        o.Messaggi->Avviso(m);
    }
}

// The fixed generator every random fill starts from, so the same forecast
// and set-up always give the same columns.
class Casuale {
public:
    Casuale() : g_(20261216u) {}
    double Uniforme() { return g_() / 4294967296.0; }  // [0, 1)

private:
    std::mt19937 g_;
};

std::string DueCifre(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The lookup of `codice` through the reduced chain or the orthogonal one,
// turned into forecast columns.  Nothing when no design answers; a damaged
// design is reported and counts as none.  `inutilizzabile` tells that the key
// has a design that cannot be used (already reported: not to be asked again).
bool CercaRidotto(const StatoSviluppo& p, Domande* d, const std::string& codice, bool ortogonale,
                  int32_t parametroComune, std::vector<ColonnaSviluppo>& colonne, bool* inutilizzabile = nullptr) {
    StatoRidotti& stato = p.Ridotti;
    ContestoRicerca contesto{p.Cartella, parametroComune, d};
    stato.NomeSelezionato = codice;
    int32_t conteggio = MaxRigheRidotto;
    if (ortogonale) ApriRidProgramma2(stato, contesto, conteggio);
    else ApriRidProgramma(stato, contesto, conteggio);
    AvvisaRidottoInutilizzabile(stato, d);
    if (inutilizzabile) *inutilizzabile = conteggio < MaxRigheRidotto;
    if (conteggio < 1 || conteggio >= MaxRigheRidotto) return false;
    if (!ApplicaRidotto(stato.Matrice, conteggio, p.Sistema.StatoNumeri)) {
        if (d) d->Avviso(MessaggioRidottoManomesso(stato.NomeSelezionato));
        return false;
    }
    if (inutilizzabile) *inutilizzabile = false;
    colonne.resize(conteggio);
    for (int32_t i = 1; i <= conteggio; ++i) std::memcpy(colonne[i - 1].data(), stato.Matrice.Riga(i), 5);
    return true;
}

int ContaStato(const StatoSviluppo& p, int stato) {
    int n = 0;
    for (int x = 1; x <= 50; ++x) n += p.Sistema.StatoNumeri[x] == stato;
    return n;
}

// A condition (any id 0..200) or an AND/OR frame (1..20) in force: then
// neither a ready design nor the orthogonal construction is the system, the
// engine tests every column.
bool CondizioneOQuadroInVigore(const StatoSviluppo& p) {
    for (int id = 0; id <= 200; ++id)
        if (p.Condizioni.CondAttiva[id] == 1) return true;
    for (int f = 1; f <= NumQuadri; ++f)
        if (p.Condizioni.QuadriAttivi[f] == 1) return true;
    return false;
}

// The statistics of columns that are already final.
void FiltraRidottoPronto(const StatoSviluppo& p) {
    p.Azzera.AzzeraStatisticheSistema();
    const AccumulaStatistiche accumula = StatisticheColonne();
    if (!accumula || p.Varie.ModoFinestraCondizioni < 1) return;
    ContestoProve c;
    PreparaContesto(p.Sistema, p.Condizioni, p.Archivio, c);
    for (int32_t r = 1; r <= p.Sistema.NumColonneInMemoria; ++r) {
        ProvaColonna prova(c);
        prova.Colonna.Imposta(p.Sistema.Colonne.Riga(r));
        accumula(p.Statistiche, prova);
    }
}

// The design of the set-up's guarantee key on the forecast, when there is a
// usable one that fits the store.  `inutilizzabile`: the design was found
// but cannot be used.
bool RidottoCompleto(const StatoSviluppo& p, Domande* d, std::vector<ColonnaSviluppo>& colonne, bool* inutilizzabile) {
    const SistemaCorrente& s = p.Sistema;
    const int f = ContaStato(p, NumeroCapogioco);
    const int i = ContaStato(p, NumeroInGioco);
    p.Ridotti.NumFisseRidotto = f;
    std::string codice(CodiceNessunRidottoR);
    if (f + i >= 6 && s.CodiceSistema > f)
        codice = "R5N" + DueCifre(i) + "F" + std::to_string(f) + "G" + std::to_string(s.CodiceSistema) + "5";
    if (!CercaRidotto(p, d, codice, false, 0, colonne, inutilizzabile)) return false;
    return s.Colonne.Allocata() && static_cast<int64_t>(colonne.size()) <= s.Colonne.MaxColonne();
}

// What the engine's steps draw: they count the columns of the enumeration
// examined of the C(n,5) of the numbers in play, fixed ones included, and the
// drawing is made from that count.
OpzioniSviluppo OpzioniMotore(const StatoSviluppo& p, const OpzioniSviluppo& o) {
    OpzioniSviluppo motore = o;
    if (o.Disegna) {
        const int n = NumeriInGioco(p.Sistema);
        motore.Progresso = [&p, &o, n](int64_t fatto, int64_t totale) {
            o.Disegna(MostraAvanzamento(p.Sistema, o.FinestraCalcolo, fatto, n));
            return Prosegui(o.Progresso, fatto, totale);
        };
    }
    return motore;
}

// A design taken whole is the system: its step counts every column of the
// integral shown as examined, whose columns all hold the fixed numbers, so
// the progress and the counters give one figure.
void SistemaInteroEsaminato(const StatoSviluppo& p, const OpzioniSviluppo& o) {
    const int64_t integrale = std::max<int64_t>(IntegraleDelPronostico(p.Sistema), 1);
    if (o.Disegna) o.Disegna(MostraAvanzamentoSistema(p.Sistema, o.FinestraCalcolo, integrale, integrale));
    Prosegui(o.Progresso, integrale, integrale);
}

// The design is the system, with the counters of a full-coverage run: it
// represents the integral, whose columns all hold the fixed numbers.
void PoniRidottoCompleto(const StatoSviluppo& p, const OpzioniSviluppo& o,
                         const std::vector<ColonnaSviluppo>& colonne) {
    SistemaCorrente& s = p.Sistema;
    s.NumColonneCondizionate = static_cast<int32_t>(std::max<int64_t>(IntegraleDelPronostico(s), 1));
    s.NumColonneRidotte = s.NumColonneInMemoria = static_cast<int32_t>(colonne.size());
    for (size_t r = 0; r < colonne.size(); ++r) std::memcpy(s.Colonne.Riga(static_cast<int32_t>(r) + 1), colonne[r].data(), 5);
    s.SviluppoEseguito = true;
    SistemaInteroEsaminato(p, o);
    ConcludiSviluppo(p, NumeriInGioco(p.Sistema));
    FiltraRidottoPronto(p);
}

// The ready-design shortcut: no condition and no frame in force, a guarantee
// at full coverage, and a design in the catalogue: the design is the system.
bool SviluppaDaRidottoPronto(const StatoSviluppo& p, const OpzioniSviluppo& o, bool& inutilizzabile) {
    if (CondizioneOQuadroInVigore(p)) return false;
    std::vector<ColonnaSviluppo> colonne;
    if (!RidottoCompleto(p, o.Messaggi, colonne, &inutilizzabile)) return false;
    PoniRidottoCompleto(p, o, colonne);
    return true;
}

// After a coverage reduction with nothing in force: the greedy cover of a
// share can keep more columns than the design that covers everything; then
// the design is kept instead.  Only when every kept column is in memory.
bool TieniRidottoCompletoSePiuPiccolo(const StatoSviluppo& p, const OpzioniSviluppo& o, int32_t& ridotte) {
    const SistemaCorrente& s = p.Sistema;
    if (CondizioneOQuadroInVigore(p) || p.InterrompiSviluppo != 0 || s.NumColonneFinali != s.NumColonneInMemoria) return false;
    std::vector<ColonnaSviluppo> colonne;
    if (!RidottoCompleto(p, nullptr, colonne, nullptr) || static_cast<int64_t>(colonne.size()) >= s.NumColonneFinali) return false;
    ridotte = s.NumColonneFinali;
    PoniRidottoCompleto(p, o, colonne);
    return true;
}

}  // namespace

int NumeriInGioco(const SistemaCorrente& s) {
    int n = 0;
    for (int x = 1; x <= 50; ++x) n += s.StatoNumeri[x] > 0;
    return n;
}

void DescriviGaranziaOrtogonale(SistemaCorrente& s, int& numeri, int& garanzia) {
    static const char* const didascalie[] = {"",
                                             "Gar.4  con 4 Numeri",
                                             "Gar.3  con 3 Numeri",
                                             "Gar.2  con 2 Numeri",
                                             "Gar.3  con 4 Numeri",
                                             "Gar.2  con 4 Numeri",
                                             "Gar.1  con 4 Numeri",
                                             "Gar.2  con 3 Numeri",
                                             "Gar.1  con 3 Numeri",
                                             "Gar.1  con 2 Numeri"};
    static constexpr int g1[] = {0, 4, 3, 2, 3, 2, 1, 2, 1, 1};
    static constexpr int g2[] = {0, 4, 3, 2, 4, 4, 4, 3, 3, 2};
    const int tipo = s.TipoOrtogonale;
    if (tipo < 1 || tipo > 9) {
        s.DescrizioneSistema = "Ortogonale ";
        return;
    }
    numeri = g2[tipo];
    garanzia = g1[tipo];
    s.DescrizioneSistema = std::string("Ortogonale ") + didascalie[tipo];
}

RidottoPreparato PreparaRidottoSviluppo(const StatoSviluppo& p, Domande* d) {
    const SistemaCorrente& s = p.Sistema;
    RidottoPreparato esito;
    const int f = ContaStato(p, NumeroCapogioco);
    const int e = ContaStato(p, NumeroInGioco);
    p.Ridotti.NumFisseRidotto = f;
    const std::string nn = "N" + DueCifre(e);
    const std::string ff = "F" + std::to_string(f);
    const int tipo = s.TipoOrtogonale;
    const bool ammesso = s.CodiceSistema > f && f + e >= 6;

    if (tipo <= 0) {
        // A guarantee: the reduced design of the set-up, or none.  (Without a
        // design the no-design column is not seeded twice: the enumeration
        // builds the covering alone.)
        if (!ammesso) return esito;
        const std::string codice = "R5" + nn + ff + "G" + std::to_string(s.CodiceSistema) + "5";
        esito.Nessuno = !CercaRidotto(p, d, codice, false, 0, esito.Colonne);
        return esito;
    }

    std::vector<ColonnaSviluppo> tenute;
    if (tipo <= 3) {
        std::string codice(CodiceNessunRidottoR);
        if (ammesso) {
            const int cifra = s.CodiceSistema < 4 ? s.CodiceSistema + 1 : s.CodiceSistema;
            codice = "R5" + nn + ff + "G" + std::to_string(cifra) + "5";
        }
        CercaRidotto(p, d, codice, false, 0, tenute);
    }
    int numeri = 0;
    int garanzia = 0;
    DescriviGaranziaOrtogonale(p.Sistema, numeri, garanzia);
    std::string codice(CodiceNessunRidottoR);
    if (f + e >= 6 && garanzia > f) codice = "O5" + nn + ff + "G" + std::to_string(garanzia) + std::to_string(numeri);
    // Types 4..9 take the orthogonal design alone.  When no design is
    // admitted they prepare none, as a guarantee does: the no-design column
    // seeded from both lookups would stand twice, and, passing the
    // conditions, would be the whole system with no enumeration behind it.
    if (tipo >= 4 && codice == CodiceNessunRidottoR) return esito;
    CercaRidotto(p, d, codice, true, static_cast<int32_t>(tenute.size()), esito.Colonne);
    esito.Colonne.insert(esito.Colonne.end(), tenute.begin(), tenute.end());
    esito.Nessuno = false;  // an orthogonal set-up always prepares, possibly nothing

    if (esito.Colonne.size() > 20000 || garanzia != numeri) return esito;
    const int64_t integrali = e >= 5 ? Combinazioni(e, 5) : 1;
    int64_t r = std::llround(static_cast<double>(integrali) / 5.0);
    const int64_t conteggio = static_cast<int64_t>(esito.Colonne.size());
    if (conteggio + r > 20000) r = 20000 - conteggio;
    Casuale g;
    for (int64_t i = 0; i < r; ++i) {
        ColonnaSviluppo c{};
        for (int j = 0; j < 5; ++j) {
            while (true) {
                const int x = static_cast<int>(g.Uniforme() * 50) + 1;
                bool ripetuto = false;
                for (int k = 0; k < j; ++k) ripetuto |= c[k] == x;
                if (s.StatoNumeri[x] > 0 && !ripetuto) {
                    c[j] = static_cast<uint8_t>(x);
                    break;
                }
            }
        }
        std::sort(c.begin(), c.end());
        esito.Colonne.push_back(c);
    }
    return esito;
}

void RegistraRielaborazione(LavoroRielaborazione lavoro) { Rielaborazione() = std::move(lavoro); }

void MescolaColonneSviluppate(SistemaCorrente& s) {
    const int32_t n = s.NumColonneInMemoria;
    if (n > LimiteMescolamento || n < 1) return;
    Casuale g;
    for (int passo = 0; passo < 3; ++passo) {
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t k = static_cast<int32_t>(g.Uniforme() * n) + 1;
            if (k == j) continue;
            uint8_t t[5];
            std::memcpy(t, s.Colonne.Riga(j), 5);
            std::memcpy(s.Colonne.Riga(j), s.Colonne.Riga(k), 5);
            std::memcpy(s.Colonne.Riga(k), t, 5);
        }
    }
}

void EseguiSviluppo(const StatoSviluppo& p, const OpzioniSviluppo& o) {
    SistemaCorrente& s = p.Sistema;
    const OpzioniSviluppo motore = OpzioniMotore(p, o);
    p.InterrompiSviluppo = 0;
    DescriviSviluppo(s);
    bool inutilizzabile = false;
    if (s.TipoOrtogonale == 0 && s.CoperturaPercento == 100 && s.TipoSviluppo > 1 &&
        SviluppaDaRidottoPronto(p, o, inutilizzabile))
        return;
    bool preparato = false;
    int32_t righe = 0;
    // A guarantee below full coverage leaves every conditioned column, once,
    // to the coverage reduction: a design seeded in front would be counted
    // twice, or stand alone for the whole system when all its rows pass.  An
    // orthogonal type has no coverage reduction and always prepares.
    const bool coperturaPiena = s.CoperturaPercento >= 100 || s.TipoSviluppo <= 1 || s.TipoOrtogonale > 0;
    // The shortcut has asked for the same key as a guarantee's seeding: a
    // design it found unusable (and reported) is not asked for again.
    if (((s.TipoSviluppo > 1 && coperturaPiena) || s.TipoOrtogonale > 1) && !inutilizzabile) {
        const RidottoPreparato r = PreparaRidottoSviluppo(p, o.Messaggi);
        if (!r.Nessuno && !r.Colonne.empty()) {
            preparato = true;
            righe = static_cast<int32_t>(r.Colonne.size());
            FiltraRidotto(p, motore, r.Colonne);
        }
    }
    const int n = NumeriInGioco(p.Sistema);
    if (s.TipoOrtogonale >= 1 && s.TipoOrtogonale <= 4 && s.NumColonneInMemoria > 0) {
        s.NumColonneRidotte = s.NumColonneInMemoria;
        int64_t esaminate = 0;
        EliminaColonneInPiu(p.Sistema, p.InterrompiSviluppo, motore.Progresso, esaminate,
                            n >= 5 ? Combinazioni(n, 5) : 1);
    }
    if (p.InterrompiSviluppo == 1) {
        ConcludiSviluppo(p, n);
        return;
    }
    if (preparato) {
        if (righe == s.NumColonneInMemoria) {
            s.NumColonneRidotte = s.NumColonneInMemoria;
            FiltraRidottoPronto(p);
            SistemaInteroEsaminato(p, o);
            ConcludiSviluppo(p, n);
            return;
        }
        OpzioniSviluppo completa = motore;
        completa.ColonneGiaSviluppate = s.NumColonneInMemoria;
        SviluppaCombinazioni(p, completa);
        return;
    }
    OpzioniSviluppo fresca = motore;
    fresca.ColonneGiaSviluppate = 0;
    SviluppaCombinazioni(p, fresca);
}

bool AvviaSviluppo(const StatoSviluppo& p, const OpzioniSviluppo& o) {
    SistemaCorrente& s = p.Sistema;
    const int n = NumeriInGioco(p.Sistema);
    if (n < 5) return false;
    s.CondizioniModificate = false;
    s.ColonneDaConservare = false;  // a development can be run again
    // Marked as running until the run ends, by an exception too: a mark left
    // set would keep every editor from opening.
    struct Segno {
        bool& inCorso;
        explicit Segno(bool& b) : inCorso(b) { inCorso = true; }
        ~Segno() { inCorso = false; }
        Segno(const Segno&) = delete;
        Segno& operator=(const Segno&) = delete;
    } const segno(p.SviluppoInCorso);

    // What the coverage reduction's steps draw: its counters.  The engine's
    // run (EseguiSviluppo), the re-working and the orthogonal run draw their
    // own steps.
    MostraRiduzione riduzione;
    if (o.Disegna) {
        riduzione = [&o](const AggiornamentoRiduzione& a) {
            DisegnoAvanzamento d;
            d.Disegna = true;
            d.ColonneRidotte = a.ColonneRidotte;
            d.ColonneCondizionate = a.ColonneCondizionate;
            d.ColonneFinali = a.ColonneFinali;
            o.Disegna(d);
        };
    }

    // The end texts are those of the last worker: the engine has examined
    // every column of the forecast unless it was stopped (the columns without
    // the fixed numbers are none of the system's).
    auto fineMotore = [&p] {
        return TestiFineSviluppo(p.Sistema, p.InterrompiSviluppo,
                                 p.InterrompiSviluppo ? 0 : IntegraleDelPronostico(p.Sistema));
    };
    TestiSviluppo fine;
    int32_t ridotte = 0;  // the reduction's kept columns when the full design replaced them
    if (s.TipoOrtogonale <= 0) {
        if (s.ModoRielaborazione == 0) {
            EseguiSviluppo(p, o);
            fine = fineMotore();
        } else if (Rielaborazione()) {
            fine = Rielaborazione()(p, o);
        } else {
            // The system is left as it was, and so are its counters.
            RielaborazioneAssente(p, o);
        }
        if (s.CoperturaPercento < 100 && s.TipoSviluppo > 1 && p.InterrompiSviluppo == 0) {
            fine = RiduciCopertura(p, o, riduzione).Testi;
            if (s.ModoRielaborazione == 0 && TieniRidottoCompletoSePiuPiccolo(p, o, ridotte)) fine = fineMotore();
        }
    } else if (!CondizioneOQuadroInVigore(p)) {
        // Without conditions the orthogonal system is built directly; with
        // them the engine tests every column (the design first, if any).
        SviluppaOrtogonale(p, o);
        fine = TestiFineSviluppoOrtogonale(p.Sistema, p.InterrompiSviluppo);
    } else {
        EseguiSviluppo(p, o);
        fine = fineMotore();
    }
    if (p.Varie.MescolaColonne == 1) MescolaColonneSviluppate(s);
    p.SviluppoInCorso = false;
    if (o.MostraFine) o.MostraFine(fine);
    if (ridotte > 0 && o.Messaggi) o.Messaggi->Avviso(MessaggioRidottoCompletoTenuto(s.NumColonneFinali, s.CoperturaPercento, ridotte));
    return true;
}

Messaggio MessaggioRidottoCompletoTenuto(int32_t righe, int percento, int32_t ridotte) {
    Messaggio m;
    m.Titolo = "Copertura:";
    m.Righe[0] = "Il ridotto completo ha " + std::to_string(righe) + " colonne, quello al " + std::to_string(percento) +
                 " % ne avrebbe " + std::to_string(ridotte) + ":";
    m.Righe[1] = "sono state tenute le " + std::to_string(righe) + " colonne del ridotto completo.";
    return m;
}
