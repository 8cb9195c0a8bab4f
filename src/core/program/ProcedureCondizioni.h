// The forms of the condition and checking procedures that take the whole
// program state, for the windows, which hold it: each hands the procedure the
// parts of the state it reads and writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/checking/ConfrontoArchivio.h"
#include "core/checking/Spoglio.h"
#include "core/conditions/NatiStanchi.h"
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
