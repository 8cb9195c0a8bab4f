// Design rows and the design matrix.
//
// A design row is a text of two-character cells, one relative index per cell:
// a one-digit index is the digit and a blank ("7 "), a two-digit index its two
// digits ("17"); the last cell may lack its blank.  "1 3 1117" names 1, 3, 11
// and 17.  Relative index 1..f names the fixed numbers, f + 1 onwards the
// numbers in play.
//
// The matrix holds one byte per (row, relative index): 1 when the row names
// the index.  Row 0 holds no design row; the rows past the design are spare
// room for callers that append rows of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rows of a design: element i is row i, element 0 is never a design row.
using RigheRidotto = std::vector<std::string>;

// Largest design a lookup can hold, and the rows the matrix keeps spare.
inline constexpr int32_t MaxRigheRidotto = 200000;
inline constexpr int32_t RigheRiservaMatrice = 20500;

// Value of the cell of `riga` at 1-based cell index `cella`: the number written
// in its two characters, blanks ignored (a single last character is read
// alone); 0 for a cell of blanks, one past the end of the row, or one that
// does not start with a digit.
int ValoreCella(std::string_view riga, int cella);

// Text of a relative index as a cell ("4 ", "18").
std::string TestoCella(int indice);

// The row with the f fixed numbers in front: "1 2 " for f = 2 followed by the
// row's first 5 - f cells, each raised by f (a missing cell counts 0 and so
// becomes f).
std::string PrefissoFisse(std::string_view riga, int f);

class MatriceRidotto {
public:
    static constexpr int Indici = 50;

    // Rows 0..ultimaRiga by relative indices 1..50, every cell 0.
    void Dimensiona(int32_t ultimaRiga);
    // Rows 0..ultimaRiga by cells 1..ultimaColonna (other windows give the
    // shared matrix shapes of their own, as the column viewer does).
    void Dimensiona(int32_t ultimaRiga, int ultimaColonna);
    void Libera() { Dimensiona(0); }

    int32_t UltimaRiga() const { return righe_ - 1; }
    int Colonne() const { return colonne_; }
    uint8_t& operator()(int32_t riga, int colonna) { return celle_[Posizione(riga, colonna)]; }
    uint8_t operator()(int32_t riga, int colonna) const { return celle_[Posizione(riga, colonna)]; }
    // The cells 1..Colonne() of a row.
    uint8_t* Riga(int32_t riga) { return celle_.data() + static_cast<size_t>(riga) * (colonne_ + 1) + 1; }
    const uint8_t* Riga(int32_t riga) const { return celle_.data() + static_cast<size_t>(riga) * (colonne_ + 1) + 1; }

private:
    size_t Posizione(int32_t riga, int colonna) const { return static_cast<size_t>(riga) * (colonne_ + 1) + colonna; }
    std::vector<uint8_t> celle_;
    int32_t righe_ = 0;
    int colonne_ = Indici;
};

// Builds the matrix from rows 1..conteggio: rows 0..conteggio + 20,500 +
// parametroComune, cell (i, r) = 1 for each cell of row i naming r.  A cell
// whose value is not 1..50 ends the filling there: earlier cells stay set,
// every later one stays 0.  Returns false when it stopped early.
bool CompilaMatriceRidotto(MatriceRidotto& matrice, const RigheRidotto& righe, int32_t conteggio,
                           int32_t parametroComune);
