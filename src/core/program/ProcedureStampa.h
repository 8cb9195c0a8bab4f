// The forms that take the whole program state of the procedures of printing,
// statistics, the column viewer, the ticket office and the crossword, for
// the windows, which hold it: each hands the procedure the parts of the
// state it reads and writes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/crossword/SviluppoCruciverba.h"
#include "core/printing/Cedolina.h"
#include "core/printing/Schedine.h"
#include "core/printing/Tabulato.h"
#include "core/program/Programma.h"
#include "core/program/CopiePronostico.h"
#include "core/ticketoffice/ColonnePiramide.h"
#include "core/ticketoffice/SistemaAccantonato.h"
#include "core/viewer/ColonneVideo.h"

// ---- printing

inline bool DisegnaCedolina(Programma& p, cPrinterPreview& r, int32_t modo, int32_t orientamento,
                            const SchemaCedolina* schema = nullptr) {
    return DisegnaCedolina(p.Sistema, p.Varie, r, modo, orientamento, schema);
}
inline void DisegnaPannelloSchedina(Programma& p, cPrinterPreview& r, const TabellaColonneSchedina& colonne,
                                    const CaselleEuroNumeri& euro, const DatiSchedina& d) {
    DisegnaPannelloSchedina(p.Varie, p.Impostazioni, r, colonne, euro, d);
}
inline bool ContaSchedine(Programma& p, Domande& d, ConteggioSchedine& c) {
    return ContaSchedine(p.Sistema, p.Impostazioni, p.Stampa, d, c);
}
inline int32_t EseguiStampaSchedine(Programma& p, cPrinterPreview& r, const LavoroSchedine& l, bool paginaOccupata,
                                    const std::function<bool(int32_t)>& dopoSchedina) {
    return EseguiStampaSchedine(p.Sistema, p.Varie, p.Impostazioni, p.Stampa, r, l, paginaOccupata, dopoSchedina);
}
inline int32_t ColonneTabulato(const Programma& p) { return ColonneTabulato(p.Sistema); }

// ---- statistics

inline void CopiaRitardatariInColonnaFiltro(Programma& p, const std::vector<int32_t>& numeri) {
    CopiaRitardatariInColonnaFiltro(p.Sistema, p.Condizioni, numeri);
}

// ---- the column viewer: the saved systems are those of the program folder

inline CaricamentoVideo CaricaColonneVideo(const Programma& p, const std::string& nome, ColonneVideo& v,
                                           const Avanzamento& avanzamento = {}) {
    return CaricaColonneVideo(p.Sistema, p.Cartella, nome, v, avanzamento);
}
inline std::array<int32_t, 51> StatiSistemaVideo(const Programma& p, const std::string& nome) {
    return StatiSistemaVideo(p.Sistema, p.Cartella, nome);
}
inline uint64_t ImprontaSistemaCorrente(const Programma& p) { return ImprontaSistemaCorrente(p.Sistema); }
inline bool SalvaVideoNelSistemaCorrente(Programma& p, ColonneVideo& v, std::optional<Messaggio>& avviso) {
    return SalvaVideoNelSistemaCorrente(p.Sistema, p.Analisi, v, avviso);
}
inline bool SalvaVideoSuFile(const Programma& p, const std::string& nome, const ColonneVideo& v, bool testataDalVecchio,
                             std::optional<Messaggio>& avviso) {
    return SalvaVideoSuFile(p.Cartella, nome, v, testataDalVecchio, avviso);
}

// ---- the ticket office

inline void ColonneTemporanee(Programma& p, const std::vector<std::array<uint8_t, 5>>& colonne) {
    ColonneTemporanee(p.Sistema, p.Statistiche, p.Analisi, colonne);
}
// The design lookup reads the program folder, appends ParametroComune rows
// and asks through `d`.
inline ColonnePiramide CaricaColonnePiramide(Programma& p, Domande& d, const Piramide& piramide,
                                             const std::string& codice) {
    return CaricaColonnePiramide(p.Sistema, p.Statistiche, p.Analisi, p.Ridotti,
                                 ContestoRicerca{p.Cartella, p.ParametroComune, &d}, piramide, codice);
}

// ---- the crossword

inline void CompilaColonneSistemaLinea(Programma& p, StatoCruciverba& s) { CompilaColonneSistemaLinea(p.Cartella, s); }
inline EsitoSviluppoSchema SviluppaSchema(Programma& p, StatoCruciverba& s, const Avanzamento& avanzamento = {}) {
    return SviluppaSchema(p.Sistema, p.Cartella, s, avanzamento);
}
inline std::optional<Messaggio> SchemaNonSviluppabile(const Programma& p, const StatoCruciverba& s) {
    return SchemaNonSviluppabile(p.Sistema, s);
}
