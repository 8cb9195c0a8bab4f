// A pyramid system: a ready-made design laid out as a drawing of numbers on a
// board of 9 x 9 cells.  This is the workspace as data: the board (state,
// caption, fore colour and Left of each cell), the number grid, the coupon's
// colours and texts, the shares and the chosen entry of the design list.
// The window shows it and turns gestures into these calls; the file
// piramide/<name>.psc stores it (FilePiramide.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ticketoffice/Immagini.h"

// Colour values as the files keep them: red + 256 x green + 65536 x blue.
inline constexpr uint32_t ColoreValore(int r, int g, int b) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}
inline constexpr uint32_t ColoreFuoriForma = ColoreValore(247, 247, 247);  // 16250871
inline constexpr uint32_t ColoreNumeroFisso = ColoreValore(192, 192, 0);   // 49344
inline constexpr uint32_t ColoreRosso = ColoreValore(255, 0, 0);

inline constexpr int CellePiramide = 81;
inline constexpr int RighePiramide = 9;

// The board works in millimetres, kept to the 7 significant digits the file
// writes, so that a row moved and moved back, or saved and read, lands
// exactly where it was.
inline constexpr double LarghezzaCellaPiramide = 12.312;
inline constexpr double AltezzaCellaPiramide = 8.908;
inline constexpr double SpostamentoRigaPiramide = 6.5;
double ArrotondaMm(double mm);
double TwipAMm(double twip);
// Home Left of board column c (1..9) and Top of board row r (1..9).
double SinistraCasaPiramide(int colonna);
double AltoRigaPiramide(int riga);

// States of a board cell and of a number of the grid.
enum StatoCasellaPiramide : int32_t { CasellaFuori = 0, CasellaForma = 1, CasellaFissa = 2 };

struct CasellaPiramide {
    int32_t Stato = CasellaFuori;
    std::string Testo = "0";
    uint32_t Colore = ColoreFuoriForma;  // fore colour
    double Sinistra = 0;                 // mm
};

// Coupon elements whose colour the palette sets (the option order of the
// colour frame).
enum ElementoColorePiramide : int {
    ColoreElementoNumeri = 0,
    ColoreElementoScritta = 1,
    ColoreElementoPubblicita = 2,
    ColoreElementoConvalida = 3,
    ColoreElementoDatiSistema = 4,
    ColoreElementoCosto = 5,
    ColoreElementoQuote = 6,
    ColoreElementoLinea = 7,
    ColoreElementoScrittaQuota = 8,
    ColoreElementoTotale = 9,
    ColoreElementoNomeGioco = 10,
};
inline constexpr int ElementiColorePiramide = 11;
// Captions of the colour options, in element order.
extern const std::array<const char*, ElementiColorePiramide> NomiElementiColore;

// The colour frame's palette: 8 rows of 5 colour values (black is 1, not 0);
// its own colours, not those of the customer coupon's palette.
extern const PaletteColori PalettePiramide;

// The coupon's picture is fitted in whole millimetres by fifths: grown while
// lower than 55, then shrunk while higher or wider than 65; it is centred on
// the line 155 mm from the left.
inline constexpr SoglieAdattamento SogliePiramide{55, 65, 65, 5, 5, 5};
inline constexpr double CentroImmaginePiramide = 155;

struct Piramide {
    Piramide();

    std::array<CasellaPiramide, CellePiramide + 1> Celle;  // 1..81
    std::array<int32_t, 51> NumeriScelti{};                // 1..50: 0, 1 in play, 2 fixed
    uint32_t ColoreNumeri = 0;

    // Coupon colours (fore colours unless said otherwise) and texts.
    uint32_t ColoreConvalida = 0;
    std::array<uint32_t, 4> ColoreDatiSistema{};
    uint32_t ColoreCosto = ColoreRosso;
    uint32_t ColoreQuota1 = 0;
    uint32_t ColoreQuota2 = 0;
    uint32_t ColoreLinea = 0;  // border colour of the fraction bar
    uint32_t ColoreScrittaQuota = 0;
    uint32_t ColoreTotale = 0;
    uint32_t ColoreNomeGioco = 0;
    uint32_t ColoreScritta = 0;
    uint32_t ColorePubblicita = 0;
    std::string Scritta;
    std::array<std::string, 3> Pubblicita{"Spazio Pubblicitario:", "", ""};

    int32_t Quote = 1;              // shares, 1..1000
    int32_t PosizioneElenco = 0;    // entry of the design list; 0 "Seleziona Ridotto"
};

// Row (1..9) and place (1..9) of cell k.
inline int RigaCella(int k) { return (k - 1) / 9 + 1; }
inline int PostoCella(int k) { return (k - 1) % 9 + 1; }

// A click on cell k: a cell outside the shape (fore colour RGB(247,247,247))
// joins it, any other leaves it.  Captions elsewhere stay until the next
// placing.
void CliccaCellaPiramide(Piramide& p, int k);
// Cells of the shape (state 1 or 2).
int ContaCaselle(const Piramide& p);
// Cells in a given state.
int ContaCaselleInStato(const Piramide& p, int32_t stato);
// "<>" of row r: a row at home moves 6.5 mm left, a moved one back.
void SpostaRigaPiramide(Piramide& p, int riga);
// An empty workspace: every cell out of the shape, moved rows home, no
// number chosen.  Colours, texts and shares stay.
void AzzeraPiramide(Piramide& p);
// Writes the chosen numbers, ascending, into the shape's cells in cell
// order; a fixed number colours its cell.  A shape cell left without a number
// goes back to state 1, so no stale fixed state is saved or counted.
void DisponiNumeri(Piramide& p);

// Numbers of the grid in a state.
int ContaNumeriScelti(const Piramide& p, int32_t stato);

// Actions of the number grid on one number.
enum AzioneNumeroPiramide : int32_t {
    AzioneInverti = 0,
    AzioneInGioco = 1,
    AzioneFissaMouse = 2,
    AzioneTogli = 3,
    AzioneFissaTastiera = 4,
};
// Applies `azione` to number n: a full shape takes it out whatever the
// action, at most three numbers are fixed.  False, and nothing changed, when
// the board has no shape cell (the caller tells the user).
bool CambiaStatoNumero(Piramide& p, int n, int32_t azione);
// The action of a key pressed on the grid, -1 for a key without one.
int32_t AzioneTastoNumero(int codice);
// "Inserisci" is allowed when the grid's counts match the board's.
bool ConteggiPiramideUguali(const Piramide& p);

// The design list.  An item describes one design name of the names file;
// its pieces put the description in characters 1..23, the column count in
// 31..40 and the key from 43 on.
std::string VoceRidottoPiramide(const std::string& nome);
struct DatiVoceRidotto {
    std::string Descrizione;  // characters 1..23
    int32_t Colonne = 0;      // numeric value of characters 31..40
    std::string Codice;       // characters 43..72 trimmed, first 13
};
DatiVoceRidotto LeggiVoceRidotto(std::string_view voce);
// Items for every name (in order) with five numbers a column, `inGioco`
// numbers in play and `fisse` fixed ones.
std::vector<std::string> ElencaRidottiForma(const std::vector<std::string>& nomi, int inGioco, int fisse);
inline constexpr const char* VoceNessunRidotto = "Seleziona Ridotto";

// The numeric reading of a text: leading blanks skipped, an optional sign,
// digits and one decimal point; it ends at the first character that cannot
// continue a number; an empty text reads 0.
double ValoreTesto(std::string_view testo);

// Texts of the window's labels.
std::string TestoConteggiPiramide(const Piramide& p);  // " 5 Numeri Con 1 Fisse"
// Cost of one share, "###0.00" with the decimal comma; empty when there is
// no total or no share (the caller then repeats the total).
std::string TestoCostoQuota(int64_t totaleDecimillesimi, int32_t quote);
