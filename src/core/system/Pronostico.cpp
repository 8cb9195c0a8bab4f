/*
 * Turns changes of the forecast into state on SistemaCorrente and derives from it the column
 * counts, cost and label texts the window shows. A change first goes through PronosticoCambiato,
 * which drops a result that no longer fits, and only then are the numbers rewritten and counted
 * again. NumFisse is a stored copy of the fixed-number count: ApplicaModoCella reads and adjusts
 * it, while ContaPronostico and TestiPronostico recount it before using it for the integral. The
 * checks before a development or a print share small message builders, and RicalcoloImmediato
 * repeats developments for as long as newer changes interrupt them.
 */
#include "core/system/Pronostico.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/app/Impostazioni.h"
#include "core/app/TabelleFisse.h"
#include "core/app/ValoreProvvisorio.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/ImpostaSistema.h"
#include "core/system/SistemaCorrente.h"

// Zero and positive values get a blank where the minus would stand, so 0 gives " 0".
std::string TestoConSegno(int64_t valore) {
    return valore < 0 ? std::to_string(valore) : " " + std::to_string(valore);
}

// The result tells whether the stored state differs afterwards, not whether the mode was accepted:
// fixing a number when the limit is reached, or putting in play one already there, gives false.
bool ApplicaModoCella(SistemaCorrente& s, int n, ModoCella modo) {
    if (n < 1 || n > 50) return false;
    int32_t& stato = s.StatoNumeri[n];
    const int32_t prima = stato;
    switch (modo) {
    case CellaCommutaCapogioco:
        // A fixed number also counts as "not out", so the toggle takes it out. With the limit
        // reached, an excluded number stays excluded.
        stato = (stato != NumeroEscluso || s.NumFisse >= MaxNumeriFissi) ? NumeroEscluso : NumeroCapogioco;
        break;
    case CellaInGioco: stato = NumeroInGioco; break;
    case CellaCapogioco:
        if (s.NumFisse < MaxNumeriFissi) stato = NumeroCapogioco;
        break;
    case CellaEsclusa: stato = NumeroEscluso; break;
    case CellaCommutaInGioco: stato = stato != NumeroEscluso ? NumeroEscluso : NumeroInGioco; break;
    case CellaGiaApplicata:
    case CellaNessuna: break;
    }
    // Keep NumFisse in step at once, so that a run of keys respects the limit.
    if (prima != stato) s.NumFisse += (stato == NumeroCapogioco) - (prima == NumeroCapogioco);
    return prima != stato;
}

// True means the change was let through, even if the number ends in the state it had; false is
// returned just for the swallowed double click.
bool ApplicaModificaCella(SistemaCorrente& s, Azzeramenti& azzera, int32_t& parametroComune, bool sviluppoInCorso,
                          int n, ModoCella modo, bool condizionateMostrate) {
    if (modo == CellaGiaApplicata) return true;
    if (parametroComune == DoppioClicElenco) {
        // Cleared here so that one double click swallows one change and the next one goes through.
        parametroComune = 0;
        return false;
    }
    // Covers conditioned columns that the window shows while the counters tested by HaRisultato
    // may all be zero.
    if (condizionateMostrate && !sviluppoInCorso) azzera.AzzeraSviluppo();
    PronosticoCambiato(s, azzera, sviluppoInCorso);
    ApplicaModoCella(s, n, modo);
    return true;
}

bool HaRisultato(const SistemaCorrente& s) {
    return s.SviluppoEseguito || s.NumColonneFinali > 0 || s.NumColonneCondizionate > 0 || s.NumColonneRidotte > 0 ||
           s.NumColonneInMemoria > 0;
}

// The modified mark is set even when there was no result to drop, or when a running development
// keeps its own.
void PronosticoCambiato(SistemaCorrente& s, Azzeramenti& azzera, bool sviluppoInCorso) {
    // While a development runs (a live recount) the store is the run's: the
    // recount stops it, and a stopped run empties its result itself.
    if (!sviluppoInCorso && HaRisultato(s)) azzera.AzzeraSviluppo();
    s.SistemaModificato = true;
}

// NumFisse must be up to date before this call. With 10 numbers in play and 2 fixed, the other 8
// fill 3 places: C(8,3) = 56 columns. With 5 fixed there is a single column.
int32_t ColonneIntegrali(const SistemaCorrente& s, const TabelleFisse& tabelle, int inGioco) {
    if (inGioco < 5 || inGioco > 50) return 0;
    // Every column holds the fixed numbers: the others fill the remaining places.
    const int fisse = s.NumFisse;
    if (fisse <= 0) return tabelle.TabellaIntegrali[inGioco];
    if (fisse > 5) return 0;
    return static_cast<int32_t>(Combinazioni(inGioco - fisse, 5 - fisse));
}

// Counts both figures from the grid itself, so it holds even where NumFisse has not been refreshed
// yet.
int64_t IntegraleDelPronostico(const SistemaCorrente& s) {
    const int inGioco = s.ContaNumeriInGioco(), fisse = s.ContaNumeriFissi();
    return inGioco >= 5 && inGioco <= 50 && fisse <= 5 ? Combinazioni(inGioco - fisse, 5 - fisse) : 0;
}

// With 252 columns examined, 100 conditioned and no reduction, 152 are eliminated. With coverage
// 90, TipoSviluppo 2, 90 columns represented and 12 kept by the reduction, the figure is 90 - 12 =
// 78 and `esaminate` is not used.
int64_t ColonneEliminate(const SistemaCorrente& s, int64_t esaminate) {
    const int64_t tenute = s.NumColonneRidotte != 0 ? s.NumColonneRidotte : s.NumColonneCondizionate;
    // Below full coverage the figure is the reduction's: of the conditioned
    // columns it represented, those it did not keep.
    const bool copertura = s.CoperturaPercento < 100 && s.TipoSviluppo > 1 && s.NumColonneRappresentate > 0;
    return std::max<int64_t>(0, (copertura ? s.NumColonneRappresentate : esaminate) - tenute);
}

int64_t ColonneEsaminate(const SistemaCorrente& s) {
    if (s.ModoRielaborazione == 1) return std::max(0, s.ColonneDaRielaborare);
    return IntegraleDelPronostico(s);
}

std::optional<ModoCella> ModoDelTasto(int c) {
    switch (c) {
    case 8: case '-': case 'C': case 'c': return CellaEsclusa;
    case ' ': case '+': case 'S': case 's': return CellaInGioco;
    case 'F': case 'f': return CellaCapogioco;
    default: return std::nullopt;
    }
}

namespace {

// "Sviluppo:" with only what is missing, with what is marked now.
std::optional<Messaggio> MessaggioSeManca(int numeri, int euro) {
    if (numeri >= 5 && euro >= 2) return std::nullopt;
    std::vector<std::string> righe = {"per poter andare allo sviluppo"};
    if (numeri < 5) righe.push_back("inserire almeno 5 numeri (ora " + std::to_string(numeri) + ")");
    if (euro < 2) righe.push_back("scegliere almeno 2 EuroNumeri (ora " + std::to_string(euro) + ")");
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Sviluppo:";
    // The second bound keeps the copy within the message's fixed set of rows.
    for (size_t i = 0; i < righe.size() && i < m.Righe.size(); ++i) m.Righe[i] = righe[i];
    return m;
}

// True means nothing is missing and nobody was told anything; false means the message has been
// shown.
bool RifiutaSeManca(int numeri, int euro, Domande& domande) {
    const std::optional<Messaggio> m = MessaggioSeManca(numeri, euro);
    if (!m) return true;
    domande.Avviso(*m);
    return false;
}

// A print refused speaks of printing: nothing is developed on that road.
Messaggio MessaggioStampaSenzaEuroNumeri(int euro) {
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Stampa:";
    m.Righe[0] = "per poter stampare";
    m.Righe[1] = "scegliere almeno 2 EuroNumeri (ora " + std::to_string(euro) + ")";
    return m;
}

}  // namespace

// Passing 5 as the count of numbers satisfies that half of the test, so the message can speak of
// EuroNumeri alone.
std::optional<Messaggio> EuroNumeriMancanti(const SistemaCorrente& s) {
    return MessaggioSeManca(5, ContaEuroNumeriScelti(s));
}

bool PronosticoSviluppabile(const SistemaCorrente& s, Domande& domande) {
    return RifiutaSeManca(s.ContaNumeriInGioco(), ContaEuroNumeriScelti(s), domande);
}

bool SviluppoPossibile(const SistemaCorrente& s) {
    return s.ContaNumeriInGioco() >= 5 && ContaEuroNumeriScelti(s) >= 2;
}

bool SviluppoAmmesso(const SistemaCorrente& s, Domande& domande) {
    // The count is tested first so that && stops before PronosticoSviluppabile, which would show a
    // message for too few numbers.
    return s.ContaNumeriInGioco() >= 5 && PronosticoSviluppabile(s, domande);
}

bool EuroNumeriPerGiocare(const SistemaCorrente& s, Domande& domande) {
    const int euro = ContaEuroNumeriScelti(s);
    if (euro >= 2) return true;
    domande.Avviso(MessaggioStampaSenzaEuroNumeri(euro));
    return false;
}

bool CondizioniSulSistemaDaRicaricare(const SistemaCorrente& s, const ImpostazioniVarie& v, int32_t interrompi) {
    const int32_t modo = v.ModoFinestraCondizioni;
    return (modo == 1 || modo == 3) && interrompi == 0 && s.TipoOrtogonale == 0;
}

int PronosticoRiscritto(SistemaCorrente& s, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                        bool sviluppoInCorso) {
    // Must precede the count: ContaPronostico bases the cost on NumColonneFinali while that is
    // above 0, and would charge for columns of the old forecast.
    PronosticoCambiato(s, azzera, sviluppoInCorso);
    return ContaPronostico(s, v, tabelle);
}

int ContaPronostico(SistemaCorrente& s, ImpostazioniVarie& v, const TabelleFisse& tabelle) {
    CalcolaCoppieEuroNumeri(v, s);
    // Refreshed before ColonneIntegrali, which reads NumFisse for the cost below.
    s.NumFisse = s.ContaNumeriFissi();
    const int inGioco = s.ContaNumeriInGioco();
    // Columns held cost what they are, with the EuroNumeri now chosen; only
    // without them is the cost the integral's.
    CalcolaCostoSistema(s, v, s.NumColonneFinali > 0 ? s.NumColonneFinali : ColonneIntegrali(s, tabelle, inGioco));
    return inGioco;
}

namespace {

// Null for a type not in the list; the callers then fall back to the texts of a system that is not
// orthogonal.
const TipoOrtogonaleVoce* VoceOrtogonale(int32_t tipo) {
    for (const TipoOrtogonaleVoce& t : TipiOrtogonali())
        if (t.Tipo == tipo) return &t;
    return nullptr;
}

}  // namespace

std::string TestoSu(int32_t tipo) {
    // The numbers drawn that a design's guarantee speaks of: "3 Punti con 4
    // estratti" is "Gar. 3 Su. 4", as the set-up dialog writes it.
    const TipoOrtogonaleVoce* t = VoceOrtogonale(tipo);
    return t ? std::to_string(t->Su) : "5";
}

// An orthogonal design takes precedence over the code. Otherwise codes 1 to 19 are shown as they
// are, those above 20 give "0", and 20, 0 or a negative code give "5".
std::string TestoGaranzia(int32_t codice, int32_t tipoOrtogonale) {
    if (const TipoOrtogonaleVoce* t = VoceOrtogonale(tipoOrtogonale)) return TestoConSegno(t->Garanzia);
    if (codice > 20) return "0";
    if (codice > 0 && codice < 20) return TestoConSegno(codice);
    return "5";
}

std::string FattoreRiduzioneMostrato(float r) {
    // The single-precision text of r (seven significant digits), cut after
    // two decimals, with the decimal comma: 1,23  12,34  166,83  99,00.
    char buf[48];
    // Seven digits remove the noise of the float before the cut: 0.29f is stored as 0.28999999...,
    // which cut directly would show 0,28, while "%.7g" gives "0.29".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(r));
    std::string f = buf;
    // "%.7g" switches to an exponent from ten million up and below 0.0001. Cutting "1.234568e+07"
    // at the point would show 1,23, so such values are written again in plain form.
    if (f.find_first_of("eE") != std::string::npos || f.find_first_not_of("-0123456789.") != std::string::npos) {
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(r));
        f = buf;
    }
    const size_t punto = f.find('.');
    std::string intero = punto == std::string::npos ? f : f.substr(0, punto);
    std::string decimali = punto == std::string::npos ? "" : f.substr(punto + 1, 2);
    if (intero.empty() || intero == "-") intero += '0';
    // Pads what "%.7g" leaves short: "166.8" becomes 166,80 and "99" becomes 99,00.
    decimali.resize(2, '0');
    return intero + "," + decimali;
}

// Not a pure read: besides building the texts it updates NumFisse, ColonneDaSalvare and the cost
// held in the system, so NumFisse has to be set before the integral is computed.
TestiContatori TestiPronostico(SistemaCorrente& s, const ImpostazioniVarie& v, const TabelleFisse& tabelle) {
    TestiContatori t;
    s.NumFisse = s.ContaNumeriFissi();
    const int inGioco = s.ContaNumeriInGioco();
    t.Labba[6] = std::to_string(s.NumFisse);
    t.Labba[0] = TestoConSegno(inGioco);
    t.Labba[10] = TestoSu(s.TipoOrtogonale);
    t.Labba[7] = TestoGaranzia(s.CodiceSistema, s.TipoOrtogonale);

    // The counters of the columns.
    if (s.NumColonneFinali > 0) s.ColonneDaSalvare = true;
    const int32_t integrali = ColonneIntegrali(s, tabelle, inGioco);
    t.Labba[1] = TestoConSegno(integrali);
    t.Labba[4] = TestoConSegno(s.NumColonneCondizionate);
    t.Labba[3] = TestoConSegno(s.NumColonneRidotte);
    t.ColonneFinali = "Colonne finali = " +
                      TestoConSegno(s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate);
    // As the run showed it.  A result of no column tells nothing once it is
    // no longer the run's own (after a cancel, a save or an open).
    const bool tenute = s.NumColonneRidotte > 0 || s.NumColonneCondizionate > 0;
    t.Labba[5] = tenute || s.SistemaSviluppato ? TestoConSegno(ColonneEliminate(s, ColonneEsaminate(s))) : "0";
    t.Labba[9] = "0";
    t.Labba[8] = "0";
    if (s.NumColonneRidotte > 0) {
        t.Labba[9] = TestoConSegno(s.NumColonneRappresentate);
        // The factor is columns represented per column kept: 1001 represented by 6 gives 166.8333,
        // shown as 166,83. Without represented columns the label stays "0".
        if (s.NumColonneRappresentate > 0)
            t.Labba[8] = FattoreRiduzioneMostrato(static_cast<float>(s.NumColonneRappresentate) /
                                               static_cast<float>(s.NumColonneRidotte));
    }
    CalcolaCostoSistema(s, v, s.NumColonneFinali > 0 ? s.NumColonneFinali : integrali);
    t.Labba[2] = s.CostoSistemaTesto;
    return t;
}

void RicalcoloImmediato(const SistemaCorrente& s, ImpostazioniVarie& v, int32_t& interrompi, bool& ricalcoloInCorso,
                        int32_t& stopRicalcolo, Domande& domande, const std::function<void()>& sviluppa,
                        const std::function<void()>& prima, const std::function<void()>& dopo) {
    if (v.CalcoloImmediato == 1 && s.ContaNumeriInGioco() >= 5 && !PronosticoSviluppabile(s, domande)) return;
    // In a nested call this is the whole effect: CalcoloImmediato is 0 during a run, so the check
    // above and the loop below are both passed over and control returns to the running
    // development.
    interrompi = 1;
    while (v.CalcoloImmediato == 1) {
        if (prima) prima();
        {
            // Undone however the run ends, by an exception too: a recount left
            // marked as running would hold every window that waits for its end.
            const ValoreProvvisorio<bool> inCorso(ricalcoloInCorso, true);
            // The inner block ends before the loop condition is read again, so that the condition
            // sees the restored setting and not this 0.
            const ValoreProvvisorio<decltype(v.CalcoloImmediato)> sospeso(v.CalcoloImmediato, 0);
            sviluppa();
        }
        if (dopo) dopo();
        // Tested before `interrompi`, which the stop button sets as well: in the other order a
        // stop would pass for a newer change and start another development.
        if (stopRicalcolo == StopRicalcoloUtente) {
            stopRicalcolo = 0;
            break;
        }
        // A 1 left after the run means a newer change came in; it is cleared and the loop goes
        // round again.
        if (interrompi != 1) break;
        interrompi = 0;
    }
}

// " 12" gives 12 and "-3" gives -3; "1.5", "- 3", an empty text or a sign alone give 0.
int64_t ValoreContatore(const std::string& testo) {
    const auto spazio = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    size_t i = 0, fine = testo.size();
    while (i < fine && spazio(testo[i])) ++i;
    while (fine > i && spazio(testo[fine - 1])) --fine;
    const bool negativo = i < fine && testo[i] == '-';
    if (i < fine && (testo[i] == '-' || testo[i] == '+')) ++i;
    if (i == fine) return 0;
    // Accumulated as a negative number, which reaches the smallest value too.
    constexpr int64_t minimo = std::numeric_limits<int64_t>::min();
    int64_t v = 0;
    for (; i < fine; ++i) {
        const char c = testo[i];
        if (c < '0' || c > '9') return 0;
        const int cifra = c - '0';
        // Tests before multiplying, since signed overflow is undefined. The division truncates
        // toward zero, which makes the limit exact: after -922337203685477580 a digit 8 still fits
        // and reaches the minimum, a 9 is refused.
        if (v < (minimo + cifra) / 10) return 0;
        v = v * 10 - cifra;
    }
    if (negativo) return v;
    // The minimum has no positive counterpart in 64 bits, so 9223372036854775808 without a minus
    // counts as too large.
    return v == minimo ? 0 : -v;
}

void ContatoreMostrato(SistemaCorrente& s, int indice, const std::string& testo) {
    if (indice == 4) s.CondizionateMostrate = ValoreContatore(testo);
    if (indice == 0) {
        const int64_t v = ValoreContatore(testo);
        // The field is 32 bits wide: a value outside that range is kept as 0 rather than cut to
        // its low bits.
        s.NumeriInGiocoMostrati = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()
                                      ? static_cast<int32_t>(v)
                                      : 0;
    }
}

// NumFisse is not touched here and keeps its earlier value until ContaPronostico or
// TestiPronostico counts again.
void PronosticoTuttiONessuno(SistemaCorrente& s, Azzeramenti& azzera, bool sviluppoInCorso, bool tutti) {
    PronosticoCambiato(s, azzera, sviluppoInCorso);
    for (size_t n = 1; n <= 50; ++n) s.StatoNumeri[n] = tutti ? NumeroInGioco : NumeroEscluso;
}
