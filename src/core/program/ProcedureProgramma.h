// The forms of the subsystems' procedures that take the whole program state,
// for the windows, which hold it: each hands the procedure the parts of the
// state it reads and writes.
#pragma once

#include <cstdint>
#include <string>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/checking/ColonnaVincente.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ConfrontoVincenti.h"
#include "core/conditions/GruppiArchivio.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/StatisticheRitardi.h"
#include "core/conditions/StatisticheValori.h"
#include "core/crossword/CedolinaCruciverba.h"
#include "core/crossword/ProspettoCruciverba.h"
#include "core/program/Programma.h"
#include "core/statistics/Ritardatari.h"
#include "core/statistics/StatisticheNumeri.h"
#include "core/system/ElencoSistemi.h"
#include "core/system/EuroNumeri.h"
#include "core/system/FileQuadri.h"
#include "core/ticketoffice/Quote.h"

// The inner call has the same name but takes the system instead of the program, so overload
// resolution picks the subsystem's procedure and this form does not call itself. The other forms
// here work the same way, which is why the subsystem headers must be included above them.
inline void ElencaEuroNumeri(const Programma& p, std::string& testo, int& qualcuno) {
    ElencaEuroNumeri(p.Sistema, testo, qualcuno);
}
inline int ContaEuroNumeriScelti(const Programma& p) { return ContaEuroNumeriScelti(p.Sistema); }
// Returns nothing, so the outcome is to be looked for in the state, not in a result. The column
// count is the caller's and is not taken from the system here.
inline void CalcolaCostoSistema(Programma& p, int64_t colonne) { CalcolaCostoSistema(p.Sistema, p.Varie, colonne); }

// The working archive is read in the program folder, as far as ConcorsiInGioco.
inline EstrazioniStatistiche LeggiEstrazioniStatistiche(const Programma& p) {
    return LeggiEstrazioniStatistiche(p.Cartella, p.Archivio.ConcorsiInGioco);
}
// The table may be absent, which is not the same as a table without rows: test the optional before
// reading it.
inline std::optional<std::vector<RigaAnnuale>> TabellaAnnualeArchivio(const Programma& p,
                                                                      const DescrizioneStatistica& d, int genere,
                                                                      size_t larghezzaMedia, bool riempi) {
    return TabellaAnnualeArchivio(p.Cartella, p.Archivio.ConcorsiInGioco, d, genere, larghezzaMedia, riempi);
}
// Only the folder is passed here; ConcorsiInGioco, which the two forms above hand over, is not.
inline RigheRitardatari CaricaRigheRitardatari(const Programma& p) { return CaricaRigheRitardatari(p.Cartella); }
inline bool InserisciVettoreGruppi(Programma& p, const std::vector<int>& gruppi, const std::vector<int32_t>& valori) {
    return InserisciVettoreGruppi(p.Sistema, p.Condizioni, gruppi, valori);
}
// Three outcomes are possible: no value, false and true. A plain `if (result)` tests only whether
// a value is there, so it also passes when the value is false; read the value itself after that
// test.
inline std::optional<bool> SegnaCondizioniModificate(Programma& p) {
    return SegnaCondizioniModificate(p.Sistema, p.Varie);
}
inline int64_t CostoSistemaQuote(Programma& p, int numeriInGioco) {
    return CostoSistemaQuote(p.Sistema, p.Varie, numeriInGioco);
}
inline ValoriCedolinaCruciverba CompilaCedolinaCruciverba(Programma& p, const StatoCruciverba& s) {
    return CompilaCedolinaCruciverba(p.Sistema, p.Varie, s);
}
// The tables worked on are those the caller gives as `t`. The program lends only its folder and is
// const, so its own conditions are reached only if the caller passes them. No Domande goes in
// either: a returned Messaggio is left for the caller to show.
inline std::optional<Messaggio> CompilaNumeriConfronto(const Programma& p, TabelleCondizioni& t, int n,
                                                       int32_t ultima) {
    return CompilaNumeriConfronto(p.Cartella, t, n, ultima);
}
inline ColonneVincentiMostrate ColonneVincentiArchivio(const Programma& p, int r, int32_t a) {
    return ColonneVincentiArchivio(p.Cartella, p.Archivio.ConcorsiInGioco, r, a);
}
inline std::string SalvaQuadriAndOr(const Programma& p) { return SalvaQuadriAndOr(p.Condizioni, p.Cartella); }
// The marks go to the caller's `marche`. p.NumeriVincenti, the column that EseguiSpoglio checks
// against, is not handed over, so reading the file does not by itself change what a check uses.
inline std::optional<Messaggio> LeggiColonnaVincente(const Programma& p, MarcheNumeri& marche) {
    return LeggiColonnaVincente(p.Cartella, marche);
}
inline bool SalvaColonnaVincente(const Programma& p, const MarcheNumeri& marche) {
    return SalvaColonnaVincente(p.Cartella, marche);
}
inline bool CaricaArchivioSpoglio(const Programma& p, std::vector<std::string>& righe) {
    return CaricaArchivioSpoglio(p.Cartella, righe);
}
// The generator comes by reference and its state moves on with each draw taken from it. Keep one
// generator across calls: a new one made with the same seed each time would repeat the same
// sequence. The column is returned through `marche` and `euro`.
inline int ColonnaCasuale(const Programma& p, int estratti, bool conFisse, std::mt19937& generatore,
                          MarcheNumeri& marche, EuroVincenti& euro) {
    return ColonnaCasuale(p.Sistema, estratti, conFisse, generatore, marche, euro);
}
inline std::vector<int> NumeriPronostico(const Programma& p) { return NumeriPronostico(p.Sistema); }
inline std::vector<int> CapogiochiPronostico(const Programma& p) { return CapogiochiPronostico(p.Sistema); }
inline SottoinsiemiColonne IndiceColonneInMemoria(const Programma& p) { return IndiceColonneInMemoria(p.Sistema); }
// The array has 51 places so that a number from 1 to 50 is its own index: the count of number 50
// is conteggi[50], and place 0 stands for no number.
inline EsitoConteggio ContaNumeriColonne(const Programma& p, std::array<int32_t, 51>& conteggi,
                                         const Avanzamento& avanzamento = {}) {
    return ContaNumeriColonne(p.Sistema, p.Cartella, conteggi, avanzamento);
}
inline DatiProspetto DatiProspettoSviluppato(Programma& p) {
    return DatiProspettoSviluppato(p.Sistema, p.Varie, p.Cartella);
}
// The program, the crossword state and the data are all const here, so only the preview `r` is
// drawn on. The data must be ready beforehand, as DatiProspettoSviluppato returns them; that step
// takes a modifiable program and so cannot be called from this one.
inline void DisegnaProspettoCruciverba(cPrinterPreview& r, const Programma& p, const StatoCruciverba& s,
                                       const DatiProspetto& d) {
    DisegnaProspettoCruciverba(r, p.Sistema, p.Varie, s, d);
}
// The three lists share one entry type and are returned by value. A list already held does not
// follow the folder, so a window asks for it again after a deletion or a copy.
inline std::vector<VoceElenco> ElencaSistemi(const Programma& p) { return ElencaSistemi(p.Cartella); }
inline std::vector<VoceElenco> ElencaColonnari(const Programma& p) { return ElencaColonnari(p.Cartella); }
inline std::vector<VoceElenco> ElencaPicchetti(const Programma& p) { return ElencaPicchetti(p.Cartella); }
// Takes the current system as well as the folder, and so needs a modifiable program;
// EliminaColonnare below gets the folder alone and cannot reach the system through `p`.
inline bool EliminaSistema(Programma& p, Domande& d, const std::string& nome) {
    return EliminaSistema(p.Sistema, p.Cartella, d, nome);
}
inline bool EliminaColonnare(const Programma& p, Domande& d, const std::string& nome, bool picchetto) {
    return EliminaColonnare(p.Cartella, d, nome, picchetto);
}
inline std::vector<VoceElenco> ElencaPerCopia(const Programma& p, const std::filesystem::path& cartella, bool esporta) {
    return ElencaPerCopia(p.Cartella, cartella, esporta);
}
// Give it the same `cartella` and `esporta` as the ElencaPerCopia call that produced `voce`, since
// the entry was listed for that folder and direction. The current system's name goes along too,
// read at the moment of the call.
inline EsitoFile CopiaVoce(const Programma& p, const std::filesystem::path& cartella, const VoceElenco& voce,
                           bool esporta, Domande& d) {
    return CopiaVoce(p.Cartella, cartella, voce, esporta, d, p.Sistema.NomeSistema);
}
inline std::optional<std::vector<RigaStatistica>> CalcolaStatisticheValori(const Programma& p,
                                                                           const DescrizioneStatistica& d, int genere) {
    return CalcolaStatisticheValori(p.Cartella, p.Archivio.ConcorsiInGioco, d, genere);
}
// Pass the same description as to CalcolaStatisticheValori when the two results are shown
// together. Both read up to the ConcorsiInGioco of their own call, so a change of that value in
// between puts them out of step.
inline std::optional<UltimaEstrazioneStatistica> CalcolaUltimaEstrazione(const Programma& p,
                                                                         const DescrizioneStatistica& d) {
    return CalcolaUltimaEstrazione(p.Cartella, p.Archivio.ConcorsiInGioco, d);
}
inline std::optional<std::vector<RigaRitardiVari>> CalcolaStatisticheRitardiVari(const Programma& p) {
    return CalcolaStatisticheRitardiVari(p.Cartella, p.Archivio.ConcorsiInGioco);
}

// The design lookups with the folder and ParametroComune of the program.
void ApriRidProgramma(Programma& programma, Domande& domande, int32_t& conteggio);
// Gets the same designs, folder, ParametroComune and Domande as ApriRidProgramma and differs only
// in the lookup it runs. ParametroComune must therefore be set before either call; `conteggio` is
// a reference, through which the lookup can hand a count back.
void ApriRidProgramma2(Programma& programma, Domande& domande, int32_t& conteggio);
