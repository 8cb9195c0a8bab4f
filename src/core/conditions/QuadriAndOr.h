// The twenty AND/OR frames as the editor "Quadro" works on them: the list of
// one frame (a filter-column list of 1,000 rows whose points states are the
// presences, the hit counts 0..5 a filter column admits), its transfers to
// the frame tables with their refusals, the OR-count check at "OK", the
// feasible ranges of the two windows "Colonne Indovinate:" and "Punti Tra:",
// the frame file andor/<name>.car and the text import.
//
// The list's row notation, range tools, statistics and distribution are the
// filter columns' own (ElencoColonneFiltro.h): a frame's column is measured
// by its hits, the points of a filter column.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/conditions/ElencoColonneFiltro.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "core/misure/TabelleCondizioni.h"

// ---- The list of one frame -------------------------------------------------------

// An empty frame list (1,000 rows).
inline ElencoColonneFiltro NuovoElencoQuadro() { return ElencoColonneFiltro(MaxColonneQuadro); }

// The presences text of a row: the admitted hit counts as digits ("023").
std::string TestoPresenze(const RigaFiltro& r);
bool HaPresenze(const RigaFiltro& r);

// A frame's list as the target of the list tools: 1,000 rows, presences
// only, the "Colonne filtro:" messages.  The import of systems and text
// files tells with plain message boxes and stays open when the capacity
// refuses a range; the import of winning columns uses the message dialog
// and closes.
class DestinazioneQuadro : public DestinazioneFiltro {
public:
    // Stati: the presences chosen are its points states.
    explicit DestinazioneQuadro(ElencoColonneFiltro& elenco) : DestinazioneFiltro(elenco) {}
    bool FinestraSistemi = false;  // the window of systems and text files

    std::string TitoloAvvisi() const override { return "Colonne filtro:"; }
    void AvvisaStatiMancanti(Domande& d) const override;
    void AvvisaTroppeColonne(Domande& d, int totale) const override;
    void AvvisaSistemaLungo(Domande& d, int righe) const override;
    bool ApertaOltreCapienza() const override { return FinestraSistemi; }
};

// "Quadro  = A       colonne filtro AND OR".
std::string TitoloQuadro(int quadro);

// The list of frame f from the tables (rows 1..NumColonneQuadri(f)), the rest emptied.
void CompilaQuadro(ElencoColonneFiltro& e, const TabelleCondizioni& t, int quadro);

// Filter column c of frame f from a row: its numbers and presences.
void MemorizzaColonnaQuadro(TabelleCondizioni& t, int quadro, int c, const RigaFiltro& r);

// For the live recount: rows 1..`righe` stored as they are (an empty row is
// a column with no numbers), NumColonneQuadri(f) = righe.
void MemorizzaGriglia(const ElencoColonneFiltro& e, int righe, TabelleCondizioni& t, int quadro);

// ConvalidaQuadro ("OK" and every switch of frame): a row without numbers
// ends the list unless a later row has numbers (gap refused); a row with
// numbers and no presence is refused.  When valid the frame's tables hold
// the rows before the end of the list.  A refusal stores nothing.
struct EsitoConvalidaQuadro {
    bool Valida = true;
    int Riga = 0;     // the refused row
    int Colonne = 0;  // the columns stored
    std::optional<Messaggio> Rifiuto;
};
EsitoConvalidaQuadro ConvalidaQuadro(const ElencoColonneFiltro& e, TabelleCondizioni& t, int quadro);

// The check at closing after "OK": frames without columns become inactive;
// the OR frames counted are the active ones with columns; the ticks of
// "Quadri in OR da indovinare:" above that count are cleared; with OR
// frames and no tick among 0..count the close is refused.
struct EsitoQuadriInOr {
    int QuadriInOr = 0;
    std::optional<Messaggio> Rifiuto;  // "Quadri in OR Inseriti: <n>"
};
EsitoQuadriInOr ControllaQuadriInOr(TabelleCondizioni& t);

// ---- The two windows -------------------------------------------------------------

// The filter columns that count for the ranges: rows 1, 2, ... with
// presences, up to the first without.
int ColonneConPresenze(const ElencoColonneFiltro& e);

// The tops of the feasible ranges, 0..n for "Colonne Indovinate:" and 0..5n
// for "Punti Tra:"; the frame's four limits above their top are lowered to
// it (never raised).
struct LimitiQuadro {
    int MaxIndovinate = 0;
    int MaxPunti = 0;
};
LimitiQuadro AbbassaLimitiQuadro(TabelleCondizioni& t, int quadro, int colonne);

// The value chosen in one of the four lists (0 "Colonne Indovinate:" Min,
// 1 its Max, 2 "Punti Tra:" Min, 3 its Max): a Min above its Max raises
// the Max with it, a Max below its Min lowers the Min.
void ScegliLimiteQuadro(TabelleCondizioni& t, int quadro, int lista, int valore);
int LimiteQuadro(const TabelleCondizioni& t, int quadro, int lista);

// The frame part of the tables (all twenty frames, their flags, logic,
// windows and the OR counts): what "Annulla" puts back.
void CopiaTabelleQuadri(const TabelleCondizioni& da, TabelleCondizioni& a);

// ---- Messages --------------------------------------------------------------------

Messaggio MessaggioColonnaQuadroMancante(int riga);      // "Colonna filtro mancante:"
Messaggio MessaggioPresenzeQuadroMancanti(int riga);     // "Punti colonna o consecutivi mancanti:"
Messaggio MessaggioQuadriInOr(int quadri);               // "Quadri in OR Inseriti: <n>"
Messaggio MessaggioColonneQuadroMancanti();              // save with row 1 empty
Messaggio MessaggioTroppeColonneQuadro(int totale);      // "Troppe colonne filtro: Max 1000"
Messaggio MessaggioMatriceQuadroManomessa(const std::string& nome);

// ---- Frame file and text import ----------------------------------------------------

// The lines of andor/<name>.car: rows 1.. up to the first without numbers,
// first their numbers texts without the leading blank, then their presences
// texts.  Empty for no filled row.
std::vector<std::string> RigheFileCar(const ElencoColonneFiltro& e);
// Writes the file aside and renames it; "" or the reason of the failure.
std::string SalvaFileCar(const std::filesystem::path& file, const ElencoColonneFiltro& e);
// The rows of a file's lines (half the lines, halves to the even one):
// numbers outside 1..50 dropped, presences digits 0..5.  nullopt when a
// presences line is missing, a numbers line holds no number or a presences
// line holds anything but digits 0..5.
std::optional<std::vector<RigaFiltro>> RigheDaFileCar(const std::vector<std::string>& righe);

// Appending a frame file, checked whole first: nothing (silently) for an
// empty file or one above 2,000 lines; too many columns and a damaged file
// are told and change nothing.
EsitoAccoda AccodaFileCar(ElencoColonneFiltro& e, const std::filesystem::path& file, const std::string& nome,
                          Domande& d);
// Appending a text file: one column per line holding numbers (the text
// scanner of the filter columns); the limit is checked on the count of all
// lines.  The new rows have no presences.
EsitoAccoda AccodaTestoQuadro(ElencoColonneFiltro& e, const std::filesystem::path& file, Domande& d);

// ---- The editor's changes of the frames ----------------------------------------------

struct SistemaCorrente;

// The in-force box of a frame was ticked or cleared.
inline void AttivazioneQuadroScelta(TabelleCondizioni& t, int quadro, bool attivo) {
    t.QuadriAttivi[static_cast<size_t>(quadro)] = attivo ? 1 : 0;
}
// A frame without columns is put in force, so that its first column counts
// at once; its flag afterwards.
uint8_t AttivaQuadroSenzaColonne(TabelleCondizioni& t, int quadro, bool conColonne);
// The frame's logic chosen: AND (else OR).
inline void LogicaQuadroScelta(TabelleCondizioni& t, int quadro, bool and_) {
    t.LogicaQuadri[static_cast<size_t>(quadro)] = and_ ? 1 : 0;
}
// For a recount, the frames without columns sit out; the flags before are returned.
std::array<uint8_t, 21> SospendiQuadriSenzaColonne(TabelleCondizioni& t);
// After it, the flags back, the current frame's as its box shows now.
void RipristinaQuadriAttivi(TabelleCondizioni& t, const std::array<uint8_t, 21>& prima, int quadro, bool attivo);
// The OR count k toggled (the system is modified); its new mark.
uint8_t CommutaQuadroInOr(TabelleCondizioni& t, SistemaCorrente& s, int k);
// The OR count k marked or unmarked by a drag; whether it changed.
bool SegnaQuadroInOr(TabelleCondizioni& t, int k, uint8_t segno);
