// The value-grid editors: one grid of values (rows x columns under a header
// row "v" and an arrow column "--->"), one state a value, for each kind of a
// condition whose measure is one whole number looked up in a table.  The rules
// are here, over a kind's states and the grid's shape; the windows only turn
// gestures into these calls and paint what ColoreValore says.
//
// Every editor of this family (the sums, the positions, and the distance and
// digit-sum editors after them) is one DescrizioneEditoreGriglia (see
// EditoriGriglia.h); nothing here knows which one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The shape of the grid of one kind.
struct FormaGrigliaValori {
    int Righe = 0;         // value rows 1..Righe
    int Colonne = 0;       // value columns 1..Colonne
    int PrimoValore = 0;   // the value of row 1, column 1
    int UltimoValore = 0;  // the last value with a cell: the table's last used value
    // Lowest and highest value of the kind's table (what "Cancella", the reset,
    // "Annulla" and the change test cover).  Values of the table below
    // PrimoValore have no cell: no gesture marks them, only clearing does.
    int MinimoTabella = 0;
    // Highest value of the kind's table when it lies past the grid's last cell
    // (-1: UltimoValore).  Like the values below PrimoValore, those past
    // UltimoValore have no cell unless one of them is ValoreEtichetta.
    int FineTabella = -1;
    // A value shown in a cell of its own beside the grid (-1: none).  The
    // header actions of the last column and of the last row reach it too.
    int ValoreEtichetta = -1;

    int MassimoTabella() const { return FineTabella >= 0 ? FineTabella : UltimoValore; }
    bool HaCella(int v) const { return (v >= PrimoValore && v <= UltimoValore) || (v >= 0 && v == ValoreEtichetta); }
};

// The states of one kind's value table: bytes for most kinds, 32-bit numbers
// where the system file keeps them so ("Ritardo Somma Ambata").  Built from
// either kind of table or span; reads and writes one state at a time.
class VistaStati {
public:
    VistaStati(std::span<uint8_t> s) : byte_(s) {}
    VistaStati(std::span<int32_t> s) : lunghi_(s), lunga_(true) {}
    template <size_t N> VistaStati(std::array<uint8_t, N>& a) : byte_(a) {}
    template <size_t N> VistaStati(std::array<int32_t, N>& a) : lunghi_(a), lunga_(true) {}

    size_t size() const { return lunga_ ? lunghi_.size() : byte_.size(); }
    bool Lunga() const { return lunga_; }
    int32_t operator[](size_t i) const { return lunga_ ? lunghi_[i] : byte_[i]; }
    void Imposta(size_t i, int32_t v) {
        if (lunga_) lunghi_[i] = v;
        else byte_[i] = static_cast<uint8_t>(v);
    }
    VistaStati subspan(size_t inizio, size_t quanti) const {
        return lunga_ ? VistaStati(lunghi_.subspan(inizio, quanti)) : VistaStati(byte_.subspan(inizio, quanti));
    }
    std::span<uint8_t> Byte() const { return byte_; }
    std::span<int32_t> Lunghi() const { return lunghi_; }

private:
    std::span<uint8_t> byte_;
    std::span<int32_t> lunghi_;
    bool lunga_ = false;
};

// The reachable range of a kind with the forecast; nothing is reachable when
// Massimo is 0.
struct LimitiValori {
    int Minimo = 0;
    int Massimo = 0;
    bool Raggiungibile(int v) const { return Massimo > 0 && v >= Minimo && v <= Massimo; }
};

enum class AzioneCella { Nessuna = 0, Ammetti = 1, Cancella = 2 };

// The bulk buttons "P", "D", "Cancella", "R", "T" (their index ComConRec(i)).
enum class OperazioneMassa { Pari = 1, Dispari = 2, Cancella = 3, Resti = 4, Tutte = 5 };

// What an edit acts on and how far it may reach.
struct ModoMarcatura {
    uint8_t Stato = 1;          // b: ValorePresenza (presence mode) or ValoreRecupero (recovery mode)
    bool EntroLimiti = false;   // SelezioneEntroLimiti: bulk and header actions only on reachable values
    LimitiValori Limiti;
};

// The value shown at (riga, colonna) of the value grid, or -1 for the header
// row, the arrow column and a cell past UltimoValore (blank and inert).
int ValoreCella(const FormaGrigliaValori& f, int riga, int colonna);
// The cell of value v (row, column), or (-1, -1) when it has none.
std::pair<int, int> CellaValore(const FormaGrigliaValori& f, int v);
// Text of a cell: the value's digits, "v" on the header row, "--->" on the
// arrow column, "" at the corner and past UltimoValore.
const char* TestoIntestazione(int riga, int colonna);

// A gesture at (riga, colonna): a value cell takes `azione` whatever the range;
// the "v" of column c acts on that column's values and the "--->" of row r on
// that row's, skipping the unreachable ones when EntroLimiti.  Returns whether
// some state may have changed (false at the corner and on inert cells).
bool ApplicaAzione(const FormaGrigliaValori& f, VistaStati stati, int riga, int colonna, AzioneCella azione,
                   const ModoMarcatura& modo);
// A drag over a value cell: admit or clear that one cell; nothing for a value
// without a cell or for the value 0 (a drag never marks it).
bool ApplicaTrascinamento(const FormaGrigliaValori& f, VistaStati stati, int riga, int colonna,
                          AzioneCella azione, const ModoMarcatura& modo);
// The cell the cursor goes to after a value cell was marked: one column right,
// then the next row, from the last row back to the first.
std::pair<int, int> CellaSeguente(const FormaGrigliaValori& f, int riga, int colonna);

// A bulk button on every value of the table: "Cancella" clears them all
// (values without a cell too); the others act only on values with a cell.
// With EntroLimiti each skips the unreachable values.
void ApplicaMassa(const FormaGrigliaValori& f, VistaStati stati, OperazioneMassa op, const ModoMarcatura& modo);
// " Azzera condizione ": every state of the row to 0 (the range does not apply).
void AzzeraStati(VistaStati stati);

// The colour of a value's cell.
enum class ColoreValore { Nero, Bianco, Presenza, Recupero };
ColoreValore ColoreDiValore(VistaStati stati, int v, const LimitiValori& l);

// Reachable ranges.  `statoNumeri` indexed 1..50 (a number is in play above 0).
// The sums: kind 1 total, 2 even numbers, 3 odd numbers, 4 current delays
// (`ritardi` 1..50; a delay of 1000 or more counts as 1000).
LimitiValori LimitiSomma(int genere, std::span<const int32_t> statoNumeri, std::span<const int32_t> ritardi);
// Position k = 1..5: the k-th smallest number in play up to the (6-k)-th largest.
LimitiValori LimitiCasella(int posizione, std::span<const int32_t> statoNumeri);
// The gaps, code 1 (N5 - N1), 2 (smallest gap), 3 (largest gap), 4 (mean gap).
// Code 2 is generous: up to the mean of the whole span, plus 1 when it is odd,
// down to the smallest step between two numbers in play.
LimitiValori LimitiDistanza(int codice, std::span<const int32_t> statoNumeri);
// The centres, code 1 total, 2 even numbers, 3 odd numbers.
LimitiValori LimitiBaricentro(int codice, std::span<const int32_t> statoNumeri);
// The digit sums reach 0..59 whatever is in play.
LimitiValori LimitiSommaDecUnita();
// The distance of pair p = 1..10 (positions i < j): 1 up to the (6 - j)-th
// largest number in play less the i-th smallest, the largest distance a
// column of the numbers in play gives the pair (46 for 1-2 with all fifty);
// nothing with fewer than six numbers in play.
LimitiValori LimitiDistanzaTraNumeri(int coppia, std::span<const int32_t> statoNumeri);
