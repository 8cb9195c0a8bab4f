// What the calibration editor computes: the numbering of its 16 x 16 panel
// grid, the panel shape taken from it, the range checks of the values read,
// the model defaults of "Reset", and the list of saved calibrations.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/printing/FileTaratura.h"

struct ImpostazioniShell;

// The numbers the grid shows, (row, column) 0..15; 0 = an empty cell.
using GrigliaCaselle = std::array<std::array<int32_t, 16>, 16>;

// The cell of (line, position) of the numbering: row a, column b across;
// row b, column a down.
inline std::pair<int, int> CellaDiLinea(int linea, int posizione, bool verticale) {
    return verticale ? std::pair{posizione, linea} : std::pair{linea, posizione};
}
// The first `numeri` free cells in reading order (lines top to bottom or
// left to right; positions ascending or descending) get 1, 2, 3 ...
GrigliaCaselle NumeraCaselle(const TabellaStatoCaselle& stato, int32_t numeri, bool verticale, bool ascendente);
// The panel shape of what the grid shows: the numbers into FormaPannello
// (every other cell 0), and the cells across and down that carry a number.
void CalcolaFormaPannello(const GrigliaCaselle& griglia, TabellaFormaPannello& forma, int32_t& colonne,
                          int32_t& righe);

// The range checks applied to the values read: a value outside its range
// takes the default.  The label position accepts what its sliders offer.
void ControllaValoriTaratura(ValoriTaratura& v, ImpostazioniShell& pannelli, int32_t& consumoInchiostro);
inline constexpr int32_t MassimoCommentoX = 13000;
inline constexpr int32_t MassimoCommentoY = 15000;

// "Reset": the mark size and label position, and by model the print offset,
// cell pitches and panel gaps; an unknown model keeps those.
void ValoriPredefinitiTaratura(int modello, ValoriTaratura& v, ImpostazioniShell& pannelli);

// The editor's mark picture: every numbered cell of every panel as one mark,
// the values taken as twips of the picture one to one, the cell pitches the
// calibration's own, no EuroNumeri; at most `MarcheAnteprima` marks, in the
// order panel row, panel, cell row, cell column.
struct MarcaAnteprima {
    int32_t Sinistra, Alto, Larghezza, Altezza;
    bool operator==(const MarcaAnteprima&) const = default;
};
inline constexpr std::size_t MarcheAnteprima = 600;
std::vector<MarcaAnteprima> MarcheAnteprimaTaratura(const ValoriTaratura& v, const ImpostazioniShell& pannelli,
                                                    const TabellaFormaPannello& forma, int32_t colonne,
                                                    int32_t righe);

// The calibrations saved in nebu/: the names of the .txx files (the
// extension compared without regard to case), as they are on disk, in
// alphabetical order.
std::vector<std::string> ElencaTarature(const std::filesystem::path& cartella);
// Deletes nebu/<name>.txx and nebu/<name>.txr; a missing file is skipped.
void EliminaTaratura(const std::filesystem::path& cartella, const std::string& nome);

// ---- what the calibration editor changes in the settings

struct ImpostazioniVarie;

// A calibration without a name is the sample "Prova"; the name in use.
const std::string& ProponiNomeTaratura(ImpostazioniVarie& varie);
// The panels across and down the user chose; a count of 0 read from a file is 1.
void ScegliPannelliOrizzontali(ImpostazioniShell& pannelli, int32_t quanti);
void ScegliPannelliVerticali(ImpostazioniShell& pannelli, int32_t quanti);
void PannelliAlmenoUno(ImpostazioniShell& pannelli);

// An arrow of one of the editor's four crosses (0 print offset, 1 cell
// pitches, 2 mark size, 3 panel gaps) moves its value down or across
// (direction 0/1 the value down, 2/3 the value across; 0 and 2 decrease) by
// the cross's step, a decrease never below the cross's floor; the range
// checks belong to the load, "Reset" and the orientation options.
void SpostaValoreTaratura(ValoriTaratura& v, ImpostazioniShell& pannelli, int croce, int direzione);

// The program-wide panel values and shape the editor may change: taken at a
// save (or at opening), put back by a close without saving.
struct PannelliTaratura {
    int32_t Orizzontali = 0, Verticali = 0, DistanzaOrizzontale = 0, DistanzaVerticale = 0;
    int32_t Colonne = 0, Righe = 0;
    TabellaFormaPannello Forma{};
};
PannelliTaratura PannelliCorrenti(const ImpostazioniShell& pannelli, const ImpostazioniVarie& varie);
void RipristinaPannelli(ImpostazioniShell& pannelli, ImpostazioniVarie& varie, const PannelliTaratura& salvati);
