// The rows of the weighted-sum condition (id 143) as its editor handles them:
// the row text of a number set in the rows grid, the conversion of the grid
// into the tables, the range check and the validation with their messages,
// the deletion of rows, the caption of the reachable range, and the row-set
// files picchetto/<name>.txt (1 + 76 lines a row).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/conditions/Picchetto.h"
#include "core/misure/TabelleCondizioni.h"

// --- Row text (column 1 of the rows grid) ---

// " 3    7    12  25  ": a blank, then each number of the set, 1..9 followed
// by four blanks and 10..50 by two; the empty set gives "".
std::string TestoRigaPicchetto(const RigaNumeri& insieme);
// The set a row text names (numbers outside 1..50 are skipped; the reading
// stops at a pair of characters worth 0).
RigaNumeri LeggiTestoRigaPicchetto(const std::string& testo);
// A row text holds no set when its first pair of characters is worth 0.
bool RigaPicchettoVuota(const std::string& testo);
// Height of a grid row in twips by the count of its numbers: 230, 420, 630.
int AltezzaRigaPicchetto(int numeri);
// Column 2: "Somma" for a plain sum, else the table number after a blank.
std::string TestoMisuraPicchetto(int picchetto);
// The table that column 2 names: its value rounded, 0 for "Somma", at most 10.
uint8_t PicchettoDaTesto(const std::string& testo);

// The text of the rows grid, rows 1..50 (index 0 unused).
struct GrigliaRighePicchetto {
    std::array<std::string, 51> Numeri;  // column 1
    std::array<std::string, 51> Misura;  // column 2
};

// True when any of the 20 range values of row `r` is above 0.
bool RigaHaIntervalli(const TabelleCondizioni& t, int r);

// The grid into the tables without messages (live recount, "OK", import):
// the first row without a set loses its ranges and levels; the rows in force
// end at the first row without a range value; their sets and tables are
// taken from the grid.
void AggiornaTabellePicchetto(TabelleCondizioni& t, const GrigliaRighePicchetto& g);

// The first row 1..NumRighePicchetto with a Max (admitted or recovery) above
// 0 and below its Min, or nullopt.
std::optional<int> ControllaIntervalliPicchetto(const TabelleCondizioni& t);
// "Errore:" for that fault.
Casella CasellaErroreIntervalli();

// The validation at the closing after "OK" and before a row set is saved.
// `seleziona(r)` makes row r the grid's current row before a message about
// it; `fuocoLivello(r, k)` gives the focus to the level of line k of row r
// (the answer "Sì" to a recovery without a level).  On success the tables
// hold the rows 1..(first empty row - 1).
bool VerificaColonnePicchetto(TabelleCondizioni& t, const GrigliaRighePicchetto& g, Domande& d,
                              const std::function<void(int)>& seleziona,
                              const std::function<void(int, int)>& fuocoLivello);

// The deletion of rows top..bottom of the tables: the rows below move up with
// their ranges, levels and weight table; the rows left free at the end are
// emptied.  The sets move with the grid text, not here.
void EliminaRighePicchettoTabelle(TabelleCondizioni& t, int alto, int basso);
// The question before deleting rows top..bottom ("Elimina Colonne:").
Messaggio MessaggioEliminaRighe(int alto, int basso);

// " Somma Ammessa:    Min =  15    Max =  240" for the set and table (0 a
// plain sum) of the row being edited.
std::string TestoSommaAmmessa(const RigaNumeri& insieme, int picchetto, const TabellePicchetti& valori);

// --- Row-set files ---

// One row of the condition as a row-set file holds it.
struct RigaPicchettoFile {
    std::array<int32_t, 20> Intervalli{};  // planes as in IntervalliPicchetto
    std::array<uint8_t, 6> Livelli{};      // lines 1..5
    RigaNumeri Numeri{};
    uint8_t Picchetto = 0;
};
struct InsiemeRighePicchetto {
    uint8_t Attiva = 0;  // CondAttiva(143) when it was saved
    std::vector<RigaPicchettoFile> Righe;
};

// The rows 1..NumRighePicchetto of the tables, and the activation given.
InsiemeRighePicchetto RighePicchettoDaTabelle(const TabelleCondizioni& t, uint8_t attiva);
// The bytes of a row-set file: 1 + 76 lines a row.
std::string TestoRighePicchetto(const InsiemeRighePicchetto& s);
// Reads a whole row-set file; every value is checked (levels 0..40, tables
// 0..10, flags 0/1, bounds not negative, at most 50 rows).  Throws
// ErroreLettura naming the file and line of the first fault.
InsiemeRighePicchetto LeggiRighePicchetto(const std::filesystem::path& file);
// Appends the rows after the rows in force; false (nothing changed) when
// they would pass 50 rows.  CondAttiva(143) takes the file's flag.
bool AccodaRighePicchetto(TabelleCondizioni& t, const InsiemeRighePicchetto& s);
// Puts the rows back as `s` holds them, emptying every other row.
void RipristinaRighePicchetto(TabelleCondizioni& t, const InsiemeRighePicchetto& s);

// A name that a row set may not take: the weight-table file and the backup.
bool NomeRighePicchettoRiservato(const std::string& nome);

// ---- The editor's changes of the tables ----------------------------------------------

// A bound of row `riga`'s ranges as typed (`piano` as in IntervalliPicchetto),
// in hundredths (kept within the 32-bit range).
inline void IntervalloPicchettoScritto(TabelleCondizioni& t, int riga, int piano, int64_t centesimi) {
    t.IntervalliPicchetto[static_cast<size_t>(riga)][static_cast<size_t>(piano)] = CentesimiNeiLimiti(centesimi);
}
// The level of row `riga`'s recovery range k (1..5) chosen.
inline void LivelloPicchettoScelto(TabelleCondizioni& t, int riga, int k, uint8_t livello) {
    t.LivelliPicchetto[static_cast<size_t>(riga)][static_cast<size_t>(k)] = livello;
}
