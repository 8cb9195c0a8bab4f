// Proof of a design's guarantee: every choice of g2 of the nn numbers has at
// least g1 of them in one row.  Used by the design generator before it writes
// a file and by the tests over every shipped design.
//
// Beside the guarantee, the structure the catalogue states of its designs:
// rows that could be spared, how many rows hold each index, pair or triple,
// groups that no row leaves, the order of the rows and the text of a row.
// All of it rests on per-subset counters indexed by the colex rank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using RigaIndici = std::vector<int>;

struct EsitoVerifica {
    bool Valido = true;
    std::string Motivo;              // what is wrong, in Italian
    std::vector<int> Controesempio;  // a choice of g2 numbers that no row meets
};

// Rows of relative indices 1..nn.  g1 <= 0, or g2 > nn, holds trivially.
// Works for g1 up to 4 and g2 up to 5.
EsitoVerifica VerificaGaranzia(const std::vector<RigaIndici>& righe, int nn, int g1, int g2);

// The indices of a row in the cell layout ("1 3 1117" -> 1, 3, 11, 17); an
// empty vector with `valida` false when a cell is not an index 1..50.
RigaIndici IndiciRiga(std::string_view riga, bool& valida);

// Lower bound of Schonheim for a covering of every t-subset of v numbers by
// rows of k: ceil(v/k ceil((v-1)/(k-1) ... ceil((v-t+1)/(k-t+1)))).
long long LimiteSchoenheim(int v, int k, int t);

// How many rows hold each t-subset (t = 1..4) of the indices 1..50.
class ConteggioSottoinsiemi {
public:
    ConteggioSottoinsiemi(const std::vector<RigaIndici>& righe, int t);
    int T() const { return t_; }
    // Rows that hold the subset (its indices in any order).
    int operator()(const RigaIndici& sottoinsieme) const;
    // istogramma[j] = how many t-subsets of 1..nn lie in exactly j rows.
    std::vector<int> Istogramma(int nn) const;

private:
    int t_;
    std::vector<uint16_t> conta_;
};

// Rows that hold each index 1..nn (element 0 unused).
std::vector<int> GradiIndici(const std::vector<RigaIndici>& righe, int nn);

// The rows (1-based) whose removal keeps the guarantee g1 of g2 over 1..nn:
// a row is needed when some choice of g2 indices meets it in g1 indices and
// meets no other row so.  Empty for a design with no spare row.
std::vector<int> RigheSuperflue(const std::vector<RigaIndici>& righe, int nn, int g1, int g2);

// The first row (1-based) that lies inside none of the groups; 0 when every
// row lies inside one.
int RigaFuoriDaiGruppi(const std::vector<RigaIndici>& righe, const std::vector<std::vector<int>>& gruppi);

// Orders of rows, each row read as its indices in ascending order: numeric
// (first index, then the second...), colex (last index first) and descending.
bool PrimaNumerica(const RigaIndici& a, const RigaIndici& b);
bool PrimaColex(const RigaIndici& a, const RigaIndici& b);
bool PrimaDecrescente(const RigaIndici& a, const RigaIndici& b);
// True when every row stands strictly before the next by `prima`.
bool InOrdine(const std::vector<RigaIndici>& righe, bool (*prima)(const RigaIndici&, const RigaIndici&));

// True when `riga` is k ascending indices in two-character cells, a one-digit
// index followed by its blank except in the last cell, where the blank stands
// only when `bloccoFinale` asks for it ("1 2 3 4" or "1 2 3 4 ").
bool FormaRigaValida(std::string_view riga, int k, bool bloccoFinale);

// The rows with their indices renumbered 1..n in ascending order, n being the
// number of distinct indices the rows use.
std::vector<RigaIndici> RinumeraCompatto(const std::vector<RigaIndici>& righe);
