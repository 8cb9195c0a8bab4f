// The one output of the statistics grids: a window describes once how its grid
// is laid out on paper, in a text file and on a sheet, and this module turns
// the grid's cell texts (as shown, in the order shown) into
//  - a recorded DideVazer document (RegistraStampaGriglia; the caller ends it
//    with EndDoc, which opens the preview),
//  - the bytes of a Windows-1252 CR LF text file (TestoGriglia),
//  - a sheet description (DescriviFoglio) that the windows' adapter
//    (gui/statistics/FoglioXlsx.h) writes as an .xlsx workbook.
// Nothing here computes a figure: the grid's texts are copied as they stand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DideVazer;

// A grid's cell texts (UTF-8): [row][column], row 0 the headings.
using GrigliaTesti = std::vector<std::vector<std::string>>;

// A cell text in a field of `larghezza` characters: left-aligned, blanks on
// the right, cut when longer (0: the text as it is).  `rifila` first removes
// the text's leading and trailing blanks.
struct CampoRiga {
    int Colonna = 0;
    size_t Larghezza = 0;
    bool Rifila = false;
};
std::string Campo(const std::string& testo, size_t larghezza, bool rifila = false);
// Separatori[0] + field 0 + Separatori[1] + ... + field n-1 + Separatori[n]
// (a missing separator is empty).
std::string RigaCampi(const std::vector<std::string>& riga, const std::vector<CampoRiga>& campi,
                      const std::vector<std::string>& separatori);

// A text printed at X, Y (mm from the paper's corner) in `punti` points.
struct TestoPosto {
    float X = 0, Y = 0;
    std::string Testo;
    int16_t Punti = 9;
};

// The printed report: A4 portrait, monochrome, high quality, every text bold
// in `Font`.  The first page opens with `Testata`, each later page with
// `TestataSeguenti`; data rows 1.. follow, each at X `XRiga`, Y growing by
// `Passo` from `PrimaY` (from `YSeguenti` on later pages), the row line made
// of `Campi` and `Separatori` in `Punti` points.  After the last row comes the
// closing rule at Y + `DistanzaRegola`.
struct ImpaginazioneStampa {
    std::string Font = "Courier New";
    int16_t Punti = 9;
    std::vector<TestoPosto> Testata;
    std::vector<TestoPosto> TestataSeguenti;
    std::vector<CampoRiga> Campi;
    std::vector<std::string> Separatori;
    float XRiga = 5, PrimaY = 0, Passo = 0, YSeguenti = 0;
    // Rows a page (0: one page for all).  By default the page ends before the
    // row that would pass the count, and a later page holds one row more
    // (the row that broke the page is not counted); with
    // `InterruzioneDopoRiga` a page ends at once after its last row, and the
    // next page opens even when no row follows.
    int RighePerPagina = 0;
    bool InterruzioneDopoRiga = false;
    // Above 0: a page also ends before a row would stand below this Y.
    float YMassima = 0;
    std::string Regola;
    float XRegola = 5, DistanzaRegola = 0;
};
// Records the report on `m` (Anteprima true and the printer settings first);
// the caller ends it with EndDoc.
void RegistraStampaGriglia(DideVazer& m, const ImpaginazioneStampa& l, const GrigliaTesti& g);

// The text file: the `Apertura` lines, then one line per grid row (row 0
// included) made of `Campi` (fixed widths, no separator); row 0 begins with
// `PrefissoIntestazione`.
struct ImpaginazioneTesto {
    std::vector<std::string> Apertura;
    std::vector<CampoRiga> Campi;
    std::string PrefissoIntestazione;
};
// The file's bytes: Windows-1252, each line ended by CR LF.
std::string TestoGriglia(const ImpaginazioneTesto& l, const GrigliaTesti& g);

// The sheet: the headings in row 1 and the data rows from row 2, the grid
// columns `Colonne` in sheet columns A, B, ...; every cell of the block in
// `Font`, centred, not bold; data rows in `PuntiDati` points and `AltezzaRighe`
// high; the headings on `SfondoIntestazione`; columns B.. `LarghezzaColonne`
// wide (column A and row 1 keep the sheet's defaults).  `RigheBlocco` rows
// make the block when above the grid's data rows (the rest stay blank).
struct ImpaginazioneFoglio {
    std::vector<int> Colonne;
    std::string Font = "MS Sans Serif";
    double PuntiDati = 8;
    uint32_t SfondoIntestazione = 0x00FFFF;  // 0xRRGGBB: cyan
    double LarghezzaColonne = 8;
    double AltezzaRighe = 12;
    int RigheBlocco = 0;
    // Grid columns always written as texts (labels such as "07,23").
    std::vector<int> ColonneTesto;
};

enum class AllineamentoCella { Normale, Centrato };
struct StileCella {
    std::string Font;       // "" = the sheet's default
    double Punti = 0;       // 0 = the sheet's default
    bool Grassetto = false;
    std::optional<uint32_t> Sfondo;  // 0xRRGGBB
    AllineamentoCella Allineamento = AllineamentoCella::Normale;
    bool operator==(const StileCella&) const = default;
};
struct CellaFoglio {
    std::string Testo;              // UTF-8; empty = a blank cell
    std::optional<double> Numero;   // the text read as a number: written as one
    int Decimali = 0;               // decimals the number is shown with
    int Stile = -1;                 // index into Stili; -1: no style of its own
};
// A sheet from cell A1: cells by row, the styles they use, column widths
// (characters) and row heights (points), 0 keeping the default.
struct FoglioDescritto {
    std::vector<std::vector<CellaFoglio>> Celle;
    std::vector<StileCella> Stili;
    std::vector<double> LarghezzeColonne;
    std::vector<double> AltezzeRighe;
};
// The sheet of a grid, one rule for every grid: a data cell whose text is a
// plain number (blanks around, an optional minus, digits, at most one
// `separatore` before decimals) is written as that number, shown with as many
// decimals; labels, rules ("--------") and the headings stay texts.
FoglioDescritto DescriviFoglio(const ImpaginazioneFoglio& l, const GrigliaTesti& g, char separatore);
