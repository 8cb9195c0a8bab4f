// The diagnosis of a winning column: the grid of the "Spoglio:" window that
// shows, row by row, each condition in force with the value the column gives
// it and whether the column fails it, then the filter columns, the AND/OR
// frames, the levels, the links and the point panels.
//
// Nothing is measured or tested here: the verdicts are those of the engine's
// one evaluator in its evaluate-everything mode (ValutatoreCondizioni::Valuta
// with an observer), on the context the development prepares; the values
// shown come from the one measures module (Misure.h).  So a row is marked
// exactly when the development would have counted that failure against the
// column.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

struct SistemaCorrente;
struct TabelleArchivio;
struct TabelleCondizioni;
struct TabelleFisse;

// The tags of the rows that do not carry a condition id (the row of a
// condition carries its id).
enum EtichettaDiagnosi : int32_t {
    EtichettaNessuna = 0,
    EtichettaLivelli = 141,           // "Livello ", "Livelli Mescolati N°"
    EtichettaLink = 142,              // "Link N° ", "Errori ammessi tra tutte le Link", "Link Sbagliati "
    EtichettaQuadriPunti = 143,       // "Link Punti N° ", "Link Punti Sbagliati"
    EtichettaRitardoSommaAmbata = 144,  // the row of id 141
    EtichettaQuadri = 241,            // "Quadri And Or"
    EtichettaRitardoAmbi = 242,       // the rows of id 142
    EtichettaPicchetto = 246,         // the rows of id 143
    EtichettaColonneFiltro = 250,     // the filter columns and their equal-points limits
};

// One row of the grid: caption, value, the failure mark "1" and the red value
// cell (row 0 is red without a mark; the failed-rows view keeps the red cell
// and drops the mark), and the tag that says which editor the row opens.
struct RigaDiagnosi {
    std::string Didascalia;
    std::string Valore;
    bool Segnata = false;
    bool Rossa = false;
    int32_t Etichetta = EtichettaNessuna;
};

struct Diagnosi {
    std::vector<RigaDiagnosi> Righe;  // row 0 "Pronostico"
    // False when the run broke off: the rows written so far stay, and
    // Errore says why.
    bool Completa = true;
    std::optional<Messaggio> Errore;
};

// The grid for the numbers marked 1 in `vincenti` (index 1..50).  With fewer
// than five marked only row 0 is written, with the count on red.  With
// `soloErrori` the grid keeps row 0, then the failed rows (red, no mark) and
// one empty row.  `condizioni` are not const because the run's preparation is
// the development's own (links and panels with no group in use are cleared).
Diagnosi DiagnosiColonnaVincente(const SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                                 const TabelleArchivio& archivio, const TabelleFisse& tabelle,
                                 const std::array<int32_t, 51>& vincenti, bool soloErrori);

// The editor a row opens (a right click or a key on the row): the window, the
// kind stored in TipoCondizione first (TipoInvariato: left as it is) and, for
// the level rows, TipoCondizione = 87 and the condition state refreshed once
// the window has closed.  None for a tag that opens nothing.
struct EditoreRiga {
    std::string Finestra;
    int Tipo = 0;
    bool Livelli = false;
};
inline constexpr int TipoDopoLivelli = 87;
std::optional<EditoreRiga> EditoreDellaRiga(int32_t etichetta);

// The debug print: a line is the caption in 36 characters, "   \   " and the
// value in 8 characters (cut on the right, filled with blanks).  "Stampa
// Debug" prints every row whose caption is not blank; "Stampa Debug Errori"
// the rows whose value cell is red, row 0 included.
std::string RigaStampaDebug(const std::string& didascalia, const std::string& valore);
std::vector<std::string> RigheStampaDebug(const Diagnosi& d, bool soloErrori);
