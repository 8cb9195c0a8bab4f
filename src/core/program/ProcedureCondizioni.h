// The forms of the condition and checking procedures that take the whole
// program state, for the windows, which hold it: each hands the procedure the
// parts of the state it reads and writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/checking/ConfrontoArchivio.h"
#include "core/checking/Spoglio.h"
#include "core/conditions/DiagnosiVincente.h"
#include "core/conditions/LinkPunti.h"
#include "core/conditions/NatiStanchi.h"
#include "core/conditions/QuadriAndOr.h"
#include "core/conditions/RendimentoCondizione.h"
#include "core/program/Programma.h"

inline bool LeggiEstrazioniCondizioni(const Programma& p, EstrazioniCondizioni& e) {
    return LeggiEstrazioniCondizioni(p.Cartella, p.Archivio.ConcorsiInGioco, e);
}
inline bool TogliValoreNatiStanchi(Programma& p, int slot, int valore) {
    return TogliValoreNatiStanchi(p.Sistema, p.Condizioni, slot, valore);
}
inline EsitoNatiStanchi CalcolaTabellaNatiStanchi(Programma& p, StatoNatiStanchi& stato,
                                                  const std::function<void()>& sviluppa) {
    return CalcolaTabellaNatiStanchi(p.Sistema, p.Varie, p.Condizioni, p.Archivio, p.Statistiche, p.Cartella,
                                     p.InterrompiSviluppo, stato, sviluppa);
}
inline std::optional<Messaggio> RifiutoNatiStanchi(const Programma& p) {
    return RifiutoNatiStanchi(p.Sistema, p.InterrompiSviluppo);
}

// The check of every saved system against the program's winning column.
inline EsitoSpoglio SpoglioSistemiSalvati(const Programma& p, const EuroVincenti& euro, TabellaVincite& tabella,
                                          const std::function<bool()>& prosegui = {}) {
    return SpoglioSistemiSalvati(p.Cartella, p.NumeriVincenti, euro, tabella, prosegui);
}

// The checks of the current system against the program's winning column and
// against the working archive.
inline EsitoSpoglio EseguiSpoglio(const Programma& p, const EuroVincenti& euro, TabellaVincite& tabella,
                                  ContatoriSpoglio& c, const AvanzamentoSpoglio& avanzamento = {}) {
    return EseguiSpoglio(p.Sistema, p.Impostazioni, p.Cartella, p.NumeriVincenti, euro, tabella, c, avanzamento);
}
inline EsitoConfronto ConfrontaConArchivio(const Programma& p, RisultatoConfronto& r,
                                           const AvanzamentoConfronto& a = {}) {
    return ConfrontaConArchivio(p.Sistema, p.Cartella, p.Archivio.ConcorsiInGioco, r, a);
}

// The winning column's diagnosis, the statistics of a link or panel and the
// back-test over the working archive.
inline Diagnosi DiagnosiColonnaVincente(Programma& p, const std::array<int32_t, 51>& vincenti, bool soloErrori) {
    return DiagnosiColonnaVincente(p.Sistema, p.Condizioni, p.Archivio, p.Tabelle, vincenti, soloErrori);
}
inline StatisticheGruppo CalcolaStatisticheGruppo(Programma& p, TipoGruppi tipo, int gruppo) {
    return CalcolaStatisticheGruppo(p.Sistema, p.Condizioni, p.Archivio, p.Cartella, tipo, gruppo);
}
inline StatisticheGruppo StatisticheGruppoDi(Programma& p, TipoGruppi tipo, int gruppo,
                                             const std::vector<std::array<uint8_t, 5>>& estrazioni) {
    return StatisticheGruppoDi(p.Sistema, p.Condizioni, p.Archivio, tipo, gruppo, estrazioni);
}
inline Rendimento RendimentoDi(Programma& p, const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi) {
    return RendimentoDi(p.Sistema, p.Condizioni, p.Archivio, p.Tabelle, estrazioni, concorsi);
}
inline Rendimento CalcolaRendimento(Programma& p) {
    return CalcolaRendimento(p.Sistema, p.Condizioni, p.Archivio, p.Tabelle, p.Cartella);
}

// An editor's own recount: for the guard's life the state says a recount is
// developing (no editor opens meanwhile, and the editor's closing stops the
// run instead); the mark goes when the editor has taken the result in.
class SegnoRicalcolo {
public:
    explicit SegnoRicalcolo(Programma& p) : p_(p) { p_.RicalcoloInCorso = true; }
    ~SegnoRicalcolo() { p_.RicalcoloInCorso = false; }
    SegnoRicalcolo(const SegnoRicalcolo&) = delete;
    SegnoRicalcolo& operator=(const SegnoRicalcolo&) = delete;

private:
    Programma& p_;
};

// The current frame's OR count `k` toggled: the system is modified.
inline uint8_t CommutaQuadroInOr(Programma& p, int k) { return CommutaQuadroInOr(p.Condizioni, p.Sistema, k); }
