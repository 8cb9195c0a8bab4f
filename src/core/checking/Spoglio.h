// The check of a system against a winning column ("spoglio"): how many of
// each column's numbers are drawn, combined with the pairs of EuroNumeri every
// column is played with, gives the outcome categories "0", "1", "1+1" ..
// "5+2"; the 13 from "1+2" up are the prize tiers.  The check of the current
// system lists every winning bet slip and the bets won per tier; the check of
// every saved system lists one row per system.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/checking/ColonnaVincente.h"
#include "core/conditions/DiagnosiVincente.h"
#include "core/conditions/ProtocolloEditor.h"

struct ImpostazioniShell;
struct SistemaCorrente;

inline constexpr int NumCategorie = 16;
inline constexpr int NumFasce = 13;
// Category of k drawn numbers with j winning EuroNumeri in the pair (k >= 1).
constexpr int Categoria(int k, int j) { return 3 * k - 2 + j; }
// "0", "1", "1+1", "1+2", "2" .. "5+2".
const char* NomeCategoria(int c);

// The results grid: 15 columns ("Nome Sist.", the 13 tiers, the slip or
// column count) and its rows as texts.
inline constexpr int ColonneTabella = 15;
using RigaTabella = std::array<std::string, ColonneTabella>;
inline constexpr int MaxRigheVincite = 10'001;  // slip rows; the totals row follows
inline constexpr int RigheGrigliaVincite = 15'003;  // rows of the grid while a check runs, header included
struct TabellaVincite {
    RigaTabella Intestazione;
    std::vector<RigaTabella> Righe;  // grid rows 1, 2, ...
    std::vector<uint8_t> Separatore; // per row: 1 for the white row between two systems
    void Svuota(const RigaTabella& intestazione);
    size_t Aggiungi(RigaTabella r, bool separatore = false);
};
RigaTabella IntestazioneVincite();  // "... N°Sch."
RigaTabella IntestazioneSistemi();  // "... N° Sch."

// What one check has counted so far.
struct ContatoriSpoglio {
    std::array<int64_t, NumCategorie> ColonneCategoria{};  // columns counted in each category
    std::array<int64_t, NumCategorie> GiocateCategoria{};  // bets counted in each category
    int CategoriaCorrente = 0;
    int64_t Esaminate = 0;  // columns walked
    int64_t Totale = 0;     // columns of the system
};

// How a check ended.
struct EsitoSpoglio {
    bool Completo = false;            // every column was walked
    std::optional<Messaggio> Errore;  // a failure stopped it: the result is incomplete
    int64_t Schedine = 0;             // bet slips counted
    std::vector<std::string> NonLetti;  // saved systems that could not be read
};

// Called at fixed steps of a check with what it has counted; false stops it.
using AvanzamentoSpoglio = std::function<bool(const ContatoriSpoglio&)>;
// Columns between two progress calls of the check of the current system.
inline constexpr int64_t PassoSpoglio = 4096;

// The bets of each category a column is played with, from the chosen and
// the winning EuroNumeri: index j (0..2) for the pairs holding j winning
// EuroNumeri, and the bets of a column without any drawn number.
struct CoppieSpoglio {
    std::array<int64_t, 3> PerPunti{};
    int64_t SenzaNumeri = 1;
};
CoppieSpoglio CoppieDelSistema(const std::array<int16_t, 13>& statoEuroNumeri, const EuroVincenti& euro);

// Checks the current system (store, then the overflow file in the program
// folder `cartella`) against `numeriVincenti` and `euro`: fills `tabella` with a row per winning slip
// (at most 10,001; later winning slips mark row 10,001 "Troppe", "vincite",
// "fine...!", "avanzamento") and the totals row "Vincite", also after a stop.
// A failure leaves no totals row and is returned.
EsitoSpoglio EseguiSpoglio(const SistemaCorrente& sistema, const ImpostazioniShell& impostazioni,
                           const std::filesystem::path& cartella, const MarcheNumeri& numeriVincenti,
                           const EuroVincenti& euro, TabellaVincite& tabella, ContatoriSpoglio& c,
                           const AvanzamentoSpoglio& avanzamento = {});

// Checks every system saved in quv/ of the program folder `cartella` (each
// .cna with its .sse, names in lower case, alphabetical) against the winning
// column `marche` (a number marked 1 is drawn), each with its own chosen
// EuroNumeri: a row per system (its columns per tier and its column count)
// and a white separator row.  `prosegui` is asked once every 1,001 columns
// and after every system; false stops after the row of the system under way.
EsitoSpoglio SpoglioSistemiSalvati(const std::filesystem::path& cartella, const MarcheNumeri& marche,
                                   const EuroVincenti& euro, TabellaVincite& tabella,
                                   const std::function<bool()>& prosegui = {});

// The share of the full bar height of category c: categories 0..6 in
// proportion to their columns, 7..15 a fixed height once reached.
double QuotaBarra(int c, int64_t colonne, int64_t totale);

// Sorts the rows by a column, as numbers (a text without a number counts 0),
// descending or ascending; a totals row "Vincite" stays last.
void OrdinaVincite(TabellaVincite& t, int colonna, bool discendente);

// A level row of the diagnosis opened its editor, which changed the levels:
// the condition editors take it as a change of levels (TipoDopoLivelli).
inline void LivelliCambiatiDallaDiagnosi(StatoEditori& e) { e.TipoCondizione = TipoDopoLivelli; }
