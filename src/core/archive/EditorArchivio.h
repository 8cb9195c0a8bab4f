// The archive editor: the newest 4,500 draws of the master archive with 60
// measures each, a new draw appended at the end, the newest one deleted, and
// the master written back with its working archive; the statistics panels
// over a selection of rows; the export of the archive for publication.
//
// Every master line keeps its row: a line that is not a draw record is shown
// unmeasured and written back byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/archive/FileArchivio.h"
#include "core/system/FigureArchivio.h"

// Rows the editor shows at most: the newest draws of the master.
inline constexpr int32_t MaxRigheEditor = 4500;
// Grid columns: 0 date, 1 numbers, 2 and 3 EuroNumeri, 4 winners and prize
// pool, 5..64 the measures.
inline constexpr int ColonneEditor = 65;
inline constexpr int PrimaColonnaMisure = 5;
inline constexpr int NumeroMisure = ColonneEditor - PrimaColonnaMisure;
// Width of the winners-and-prize-pool cell, blank-padded.
inline constexpr size_t LarghezzaVinciteMontepremi = 23;

// Headings of the 65 grid columns.
extern const std::array<const char*, ColonneEditor> IntestazioniEditor;

struct RigaEditor {
    std::string Data;          // column 0: columns 19-28 of the line
    std::string Numeri;        // column 1: columns 1-14
    std::string Euro1, Euro2;  // columns 2 and 3
    std::string Vincite;       // column 4: winners, eight blanks, prize pool, padded to 23
    std::string Originale;     // the master line; empty for a draw typed in the editor
    bool Misurata = false;     // false for a damaged line: its measures are not shown
    std::array<int32_t, NumeroMisure> Misure{};
    // The text of grid column c.
    std::string Cella(int colonna) const;
};

struct ArchivioEditor {
    std::vector<RigaEditor> Righe;
    // Master lines before the first row, and the last of them (empty when
    // the grid holds the whole archive).
    int32_t RighePrima = 0;
    std::string RigaPrimaDellaGriglia;
    // True once the master could be read (a missing master reads as empty).
    bool Letto = false;
    AnomalieArchivio Anomalie;
};

// Measures 5..64 of a draw (index 0 = column 5).  `ritardi` holds the
// running delays of the numbers 1..50 when the draw comes out.
std::array<int32_t, NumeroMisure> CalcolaMisureEstrazione(const std::array<uint8_t, 5>& numeri,
                                                          const std::array<int32_t, 51>& ritardi);

// Reads the master archive of the program folder: the newest 4,500 lines
// become rows, oldest first.
ArchivioEditor CaricaArchivioEditor(const std::filesystem::path& cartella);
ArchivioEditor CaricaArchivioEditor(const std::vector<std::string>& master);

// The boxes of a new draw as typed (digits only, empty boxes read as 0; the
// prize pool is an amount as LeggiImporto reads it, empty for none).
struct NuovaEstrazione {
    std::string Giorno, Mese, Anno;
    std::array<std::string, 5> Numeri;
    std::array<std::string, 2> EuroNumeri;
    std::string Vincitori;
    std::string Montepremi;
};

// The checks of "Aggiungi" in their order: day 1..31, month 1..12, year
// 1000..9999, EuroNumeri 1..12 and different, numbers 1..50 strictly
// ascending.  No check looks at the draws already there.  True when they
// pass; `vincitoriAzzerati` tells that the winners box (above 9) must show "0";
// `numeroRipetuto` receives the number typed in two boxes when that is why the
// numbers are refused, else 0.
bool ControllaNuovaEstrazione(const NuovaEstrazione& e, bool* vincitoriAzzerati = nullptr,
                              int32_t* numeroRipetuto = nullptr);
// The notice of a refused draw: the number typed twice, when that is the
// fault (ControllaNuovaEstrazione), else the reminder of how a draw is typed.
struct Messaggio;
Messaggio MessaggioEstrazioneRifiutata(int32_t numeroRipetuto);
// Appends the draw (checked before); its "Somma ritardi" continues the
// delays of the rows above it.
void AggiungiEstrazione(ArchivioEditor& a, const NuovaEstrazione& e);
// The prize pool as the line keeps it: the amount typed in the Italian form,
// with its two decimals when it was typed with a comma ("12345678" ->
// "12.345.678", "10.000.000,00" stays so); empty for an empty box or a text
// that is no amount (the window refuses those before the draw is added).
std::string MontepremiConSeparatori(const std::string& montepremi);

// The lines the save writes for the rows: a loaded row gives its line back
// unchanged, a typed draw the record of its cells.
std::vector<std::string> RigheSalvate(const ArchivioEditor& a);
// Writes the master: the lines before the grid copied from the master as it
// is now, then the rows; the whole replaces the master together with the
// working archive the saved search settings select from it
// (SostituisciArchivioMaster), so the master is never missing or partial and
// never in place without its working archive.  Returns "" or the reason (the
// master is then as it was); a link replaced at the master is told through `d`.
std::string SalvaArchivio(const std::filesystem::path& cartella, Domande& d, const ArchivioEditor& a);

// ---- Statistics panels --------------------------------------------------------

enum TipoPannello : int32_t {
    PannelloNascosto = 0,  // columns 0 and 4
    PannelloNumeri = 1,    // column 1: the numbers 1..50
    PannelloValori = 2,    // values 0..50
    PannelloSomme = 3,     // values 0..252 (and beyond when a value is larger)
};
TipoPannello PannelloDellaColonna(int colonna);
// True for the columns whose panel comes with the bar chart of the values 0..5.
bool ColonnaConIstogramma(int colonna);

struct PannelloEditor {
    TipoPannello Tipo = PannelloNascosto;
    int32_t PrimoValore = 0;  // value of Figure[0]: 1 for the numbers, else 0
    std::vector<FiguraArchivio> Figure;
    int32_t Righe = 0;        // n: rows taken
    int32_t Danneggiate = 0;  // rows of the selection left out (no value)
    std::array<int32_t, 6> Istogramma{};  // counts of the values 0..5 (chart columns)
    bool ConIstogramma = false;
};
// The panel of grid column `colonna` over the rows da..a (0-based, either
// order); with da == a, over every row.
PannelloEditor CalcolaPannello(const ArchivioEditor& a, int colonna, int32_t da, int32_t al);
// Bar heights of the chart in twips (0: no bar): the tallest 1100.
std::array<int32_t, 6> AltezzeIstogramma(const std::array<int32_t, 6>& conteggi);

// ---- Publication --------------------------------------------------------------

// Draws of the master that the download text leaves to the user's own archive.
inline constexpr size_t RighePubblicazioneLocali = 1970;
// The folder of the export: "quintastella-pubblicazione" in the user's
// documents folder (given), created when missing.
std::filesystem::path CartellaPubblicazione(const std::filesystem::path& documenti);
// Writes archivio.txt (the master lines after the first 1,970) and
// versione.txt (the program version, the line count, the information text
// kept from the previous versione.txt, the date `oggi`) into `cartella`,
// from the master archive of the program folder `cartellaProgramma`, the
// two as one set (SostituisciInsieme): a failure leaves the previous pair.
// An export a crash interrupted is made whole first.  Returns "" or the
// reason.
std::string EsportaPubblicazione(const std::filesystem::path& cartellaProgramma, const std::filesystem::path& cartella,
                                 const std::string& oggi);
