// The picture library of the decorated coupons (the customer coupon and the
// pyramid coupon): the sixteen categories under immagini/, the file of the
// category in use (immagini/Cartella.txt), the picture file of a category
// (immagini/<category>/cartac.txt, and the pyramid's cartpir.txt of like
// form), the listing of a category's pictures, the fitting of a picture into
// the coupon and the colour palette of the coupon windows.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The categories in the order the category list shows them.
inline constexpr std::array<const char*, 16> CategorieImmagini = {
    "Calcio", "Carnevale", "Compleanno", "Epifania", "Natale", "San Valentino", "Vacanze", "Vincite",
    "Zodiaco1", "Zodiaco2", "Zodiaco3", "Varie", "Varie2", "Varie3", "Varie4", "Varie5"};

// Pictures a category offers at most, room of the picture files (151 lines),
// and the widths of a picture line's two fields.
inline constexpr int MaxImmaginiCategoria = 150;
inline constexpr int RigheImmagini = 151;
inline constexpr int LunghezzaNomeImmagine = 20;
inline constexpr int LunghezzaScrittaImmagine = 40;

// Relative path of the file of the category in use.
inline constexpr const char* FileCartellaImmagini = "immagini/Cartella.txt";

// The category a coupon starts with when none was ever chosen (that of the
// shipped immagini/Cartella.txt).
inline constexpr const char* CategoriaImmaginiIniziale = "Varie";
// The category of immagini/Cartella.txt ("Natale\" gives "Natale");
// CategoriaImmaginiIniziale when the file is missing; empty when it is
// empty, or when its text does not name one folder
// right under immagini/ (a separator inside, "." or ".."), so that a file
// edited by hand cannot send the coupon's reads and writes elsewhere.
std::string LeggiCartellaImmagini(const std::filesystem::path& cartellaProgramma);
// Writes the category ("Natale" as the line Natale\).  Throws ErroreScrittura.
void ScriviCartellaImmagini(const std::filesystem::path& cartellaProgramma, const std::string& categoria);
// Whether a text names one folder right under immagini/ (see above).
bool CategoriaValida(const std::string& categoria);

// Folder of a category relative to the program folder ("immagini/Natale/";
// "immagini/" for no category).
std::string CartellaCategoria(const std::string& categoria);

// The picture file of a category.
struct FileImmagini {
    int32_t ImmagineScelta = 0;
    int32_t OpzioneDisegno = 0;  // 0 a new picture on every coupon, 1 always the kept one
    std::array<std::string, RigheImmagini> Nomi;     // each padded to 20 characters
    std::array<std::string, RigheImmagini> Scritte;  // each padded to 40 characters
    FileImmagini();
};

// Reads a picture file over `dati`: line 1 the kept picture and the option,
// three lines of numbers skipped, then one line a picture index, its
// characters 1..20 the name and 21..60 the text (read whole, so a comma or a
// quote in a text survives).  A missing or empty file changes nothing; a
// short one fills only the lines it has.  A damaged first line leaves the
// values as they were and reads no further.
void LeggiFileImmagini(const std::filesystem::path& file, FileImmagini& dati);
// Writes the whole file: `soloNomi` writes each name alone on its line, as
// the pyramid coupon's cartpir.txt keeps it.  Throws ErroreScrittura.
void ScriviFileImmagini(const std::filesystem::path& file, const FileImmagini& dati, bool soloNomi = false);

// The pictures of a folder: of its first 150 files in name order, those whose
// lower-case name ends in "gif" or "bmp" and is at most 20 characters long,
// lower-cased.  A missing folder gives none.
std::vector<std::string> ElencaImmaginiCartella(const std::filesystem::path& cartella);
// The same listing, each name also stored, padded to 20 characters, in the
// names of `dati` at its place (the rest of the names left as they are).
std::vector<std::string> ElencaImmaginiInFile(const std::filesystem::path& cartella, FileImmagini& dati);
// A picture of a list of `voci` chosen at random (0 for an empty list).
int ImmagineACaso(int voci);

// The bounds of the fitting, in twips.
struct SoglieAdattamento {
    int32_t AltezzaMinima = 2940;    // grow by tenths while the height is below it
    int32_t AltezzaMassima = 3175;   // then shrink by twentieths while above it
    int32_t LarghezzaMassima = 3600; // then shrink by tenths while wider
    // The fraction of the size each step takes (the pyramid coupon steps by fifths).
    int32_t DivisoreCrescita = 10;
    int32_t DivisoreAltezza = 20;
    int32_t DivisoreLarghezza = 10;
};
struct ImmagineAdattata {
    int32_t Altezza = 0;
    int32_t Larghezza = 0;
    bool Mostrabile = false;  // false for an empty picture, which is not shown
};
// Fits a picture of its own size into the coupon: each step is the current
// size's tenth (or twentieth), rounded half to even, and at least 1 twip, so
// that every fitting ends.
ImmagineAdattata AdattaImmagine(int32_t altezza, int32_t larghezza, const SoglieAdattamento& soglie = {});

// The palette of the coupon windows: 8 rows by 5 columns of colours
// (0x00BBGGRR); black is 1, since 0 gives a cell its standard colour.
using PaletteColori = std::array<std::array<int32_t, 5>, 8>;
inline constexpr PaletteColori PaletteCedolina = {{
    {0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x000001},
    {0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x000080},
    {0xC0E0FF, 0x80C0FF, 0x0080FF, 0x004080, 0x404080},
    {0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080},
    {0xC0FFC0, 0x80FF80, 0x00FF00, 0x00C000, 0x008000},
    {0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000, 0x800000},
    {0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0, 0x800080},
    {0x719328, 0x299686, 0x2D89A4, 0x518080, 0xC78C12},
}};
