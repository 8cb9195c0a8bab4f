// The forms of the current system's procedures that take the whole program
// state, for the windows and for the procedures that still hold it: each
// hands the procedure the parts of the state it reads and writes (the state
// itself as the resets, which it implements).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/program/Programma.h"
#include "core/system/AperturaSistemi.h"
#include "core/system/ImpostaSistema.h"
#include "core/system/OperazioniColonne.h"
#include "core/system/Pronostico.h"
#include "core/system/PronosticoStatistico.h"
#include "core/system/RidottoPersonale.h"
#include "core/system/SistemaRisultato.h"
#include "core/system/UnioneSistemi.h"

// The forecast and its counters.
inline bool ApplicaModificaCella(Programma& p, int n, ModoCella modo, bool condizionateMostrate) {
    // The first two arguments are the same state seen twice: a reset made through `p` acts on the
    // very system passed beside it. Values read from the system before a reset may no longer hold
    // after it.
    return ApplicaModificaCella(p.Sistema, p, p.ParametroComune, p.SviluppoInCorso, n, modo, condizionateMostrate);
}
inline void PronosticoCambiato(Programma& p) { PronosticoCambiato(p.Sistema, p, p.SviluppoInCorso); }
inline void PronosticoTuttiONessuno(Programma& p, bool tutti) {
    PronosticoTuttiONessuno(p.Sistema, p, p.SviluppoInCorso, tutti);
}
inline int32_t ColonneIntegrali(const Programma& p, int inGioco) {
    return ColonneIntegrali(p.Sistema, p.Tabelle, inGioco);
}
inline bool PronosticoSviluppabile(const Programma& p, Domande& domande) {
    return PronosticoSviluppabile(p.Sistema, domande);
}
// No Domande is passed, so this test has no means of putting a question to the user, unlike
// SviluppoAmmesso and PronosticoSviluppabile.
inline bool SviluppoPossibile(const Programma& p) { return SviluppoPossibile(p.Sistema); }
inline bool SviluppoAmmesso(const Programma& p, Domande& domande) { return SviluppoAmmesso(p.Sistema, domande); }
inline bool EuroNumeriPerGiocare(const Programma& p, Domande& domande) {
    return EuroNumeriPerGiocare(p.Sistema, domande);
}
inline bool CondizioniSulSistemaDaRicaricare(const Programma& p) {
    return CondizioniSulSistemaDaRicaricare(p.Sistema, p.Varie, p.InterrompiSviluppo);
}
// Unlike ContaPronostico below, this also receives the resets and SviluppoInCorso. Choose
// ContaPronostico where only the count is wanted.
inline int PronosticoRiscritto(Programma& p) {
    return PronosticoRiscritto(p.Sistema, p.Varie, p.Tabelle, p, p.SviluppoInCorso);
}
inline int ContaPronostico(Programma& p) { return ContaPronostico(p.Sistema, p.Varie, p.Tabelle); }
inline TestiContatori TestiPronostico(Programma& p) { return TestiPronostico(p.Sistema, p.Varie, p.Tabelle); }
inline void RicalcoloImmediato(Programma& p, Domande& domande, const std::function<void()>& sviluppa,
                               const std::function<void()>& prima = {}, const std::function<void()>& dopo = {}) {
    // RicalcoloInCorso is the same flag that SegnoRicalcolo raises and then clears without
    // restoring its earlier value, so the two must not be nested. `prima` and `dopo` may be left
    // out and then arrive as empty functions; `sviluppa` has no default.
    RicalcoloImmediato(p.Sistema, p.Varie, p.InterrompiSviluppo, p.RicalcoloInCorso, p.StopRicalcolo, domande, sviluppa,
                       prima, dopo);
}

// The random and statistical forecasts (the frequencies over ConcorsiInGioco draws).
inline bool PronosticoCasuale(Programma& p, int richiesti, const Estrattore& estrai) {
    // Chance comes in through the caller's `estrai`, as in the two forms below, so the caller
    // decides where the draws come from.
    return PronosticoCasuale(p.Sistema, p.Varie, p.Tabelle, p, p.SviluppoInCorso, richiesti, estrai);
}
inline bool AggiungiCasuale(Programma& p, const Estrattore& estrai) {
    return AggiungiCasuale(p.Sistema, p.Varie, p.Tabelle, p, p.SviluppoInCorso, estrai);
}
inline bool TogliCasuale(Programma& p, const Estrattore& estrai) {
    return TogliCasuale(p.Sistema, p.Varie, p.Tabelle, p, p.SviluppoInCorso, estrai);
}
inline void PronosticoPerFrequenza(Programma& p, const std::vector<NumeriEstrazione>& estrazioni, int piu, int media,
                                   int meno) {
    // The draws come from the caller but their limit from the state, so `estrazioni` should be
    // loaded for the same ConcorsiInGioco. The three counts are plain ints: swapping two of them
    // compiles without a word.
    PronosticoPerFrequenza(p.Sistema, p.Varie, p.Tabelle, p, p.SviluppoInCorso, p.Archivio.ConcorsiInGioco, estrazioni,
                           piu, media, meno);
}
// Takes the counts in the same order as PronosticoPerFrequenza and a const program, so a choice
// can be tested before the forecast is touched.
inline bool FrequenzePossibili(const Programma& p, int piu, int media, int meno) {
    return FrequenzePossibili(p.Sistema, piu, media, meno);
}

// The set-up dialog, in the program folder.
inline CopieImpostazione ApriImpostazione(Programma& p) { return ApriImpostazione(p.Sistema, p.Varie); }
inline void ApplicaModelloSchedina(Programma& p, int16_t modello) {
    ApplicaModelloSchedina(p.Varie, p.Impostazioni, p.Cartella, modello);
}
// The dialog works on the copies ApriImpostazione returned, and they reach the state only through
// this call; dropping them is enough to cancel.
inline EsitoImpostazione ApplicaImpostazione(Programma& p, const CopieImpostazione& c) {
    return ApplicaImpostazione(p.Sistema, p.Varie, p.Impostazioni, p.Cartella, p, c);
}

// The personal designs of the program folder.
inline EsitoRidotto InserisciRidottoPersonale(Programma& p, const std::string& nome, int numeriMostrati, Domande& d) {
    return InserisciRidottoPersonale(p.Sistema, p, p.Cartella, nome, numeriMostrati, d);
}
// Describes the state as it stands at the call, so it belongs after InserisciRidottoPersonale;
// asked earlier, it gives the texts of the system before the design.
inline std::vector<std::pair<int, std::string>> TestiDopoRidotto(Programma& p) {
    return TestiDopoRidotto(p.Sistema, p.Varie);
}

// A reader of quv/<nome>.sse into the whole state (LeggiSistema, or
// LeggiSistemaVersionePrecedente, with the window's progress bound in).
using LettoreSistema = std::function<EsitoFile(Programma&, const std::string& nome, uint8_t modo)>;
// The readers read into `p`; an absent one stays absent.
inline EsitoFile ApriSistemaElencato(Programma& p, const std::string& nome, int32_t colonne, bool rielabora,
                                     OpzioneRielaborazione opzione, bool versionePrecedente, StatoApertura& stato,
                                     const LettoreSistema& leggi, const LettoreSistema& leggiPrecedente) {
    // Turns a reader that takes the program into one that takes only the name and the mode, by
    // binding `p` in.
    auto inP = [&p](const LettoreSistema& l) -> LettoreSistemaCorrente {
        // An absent reader must become an empty function. Wrapped in the lambda it would look
        // present, and calling it would throw std::bad_function_call.
        if (!l) return {};
        // `l` is captured by reference and stands for the caller's own `leggi` or
        // `leggiPrecedente`, so the wrapped reader is valid only while that argument lives and
        // must not be kept after the call.
        return [&p, &l](const std::string& n, uint8_t modo) { return l(p, n, modo); };
    };
    return ApriSistemaElencato(p.Sistema, p.Varie, nome, colonne, rielabora, opzione, versionePrecedente, stato,
                               inP(leggi), inP(leggiPrecedente));
}

// The saved systems of the program folder that the column operations read.
inline TestataSorgente LeggiTestataSorgente(const Programma& p, const std::string& nome, int32_t& colonne) {
    // Two results come back: the header as the return value and the column count through
    // `colonne`.
    return LeggiTestataSorgente(p.Cartella, nome, colonne);
}
inline std::vector<int32_t> StatiSorgente(const Programma& p, const std::string& nome) {
    return StatiSorgente(p.Cartella, nome);
}
inline std::string RigaPronosticoSorgente(const Programma& p, const std::string& nome) {
    return RigaPronosticoSorgente(p.Cartella, nome);
}
inline bool EsisteSistema(const Programma& p, const std::string& nome) { return EsisteSistema(p.Cartella, nome); }

// The column operators and the merge, over the saved systems of the program folder.
inline EsitoOperazione EseguiOperazione(Programma& p, Domande& d, const SceltaOperazione& scelta,
                                        const Avanzamento& avanzamento = {}, ContatoriOperazione* vivi = nullptr) {
    // `vivi` may be null, when no live counters are wanted. Otherwise the counters belong to the
    // caller and must last until the call returns.
    return EseguiOperazione(p.Sistema, p.Cartella, p, d, scelta, avanzamento, vivi);
}
inline int ChiediSostituzioneFile(const Programma& p, Domande& d, const std::string& nome) {
    return ChiediSostituzioneFile(p.Cartella, d, nome);
}
// Counts a saved system chosen by name, where ContaNumeriColonne takes the current one. The counts
// are 64-bit here and 32-bit there, so the same array cannot serve both.
inline bool ContaSegniSistema(const Programma& p, const std::string& nome, std::array<int64_t, 51>& conteggi,
                              const Avanzamento& avanzamento = {}) {
    return ContaSegniSistema(p.Cartella, nome, conteggi, avanzamento);
}
// Works from the folder alone: neither the current system nor the resets are passed, while
// EseguiOperazione receives both.
inline EsitoUnione UnisciSistemi(const Programma& p, Domande& d, const SceltaUnione& scelta,
                                 const Avanzamento& avanzamento = {}, ContatoriUnione* vivi = nullptr) {
    return UnisciSistemi(p.Cartella, d, scelta, avanzamento, vivi);
}
inline int ChiediSovrascritturaUnione(const Programma& p, Domande& d, const std::string& nome) {
    return ChiediSovrascritturaUnione(p.Cartella, d, nome);
}
