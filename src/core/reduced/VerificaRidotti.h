// Proof of a design's guarantee: every choice of g2 of the nn numbers has at
// least g1 of them in one row.  Used by the design generator before it writes
// a file and by the tests over every shipped design.
#pragma once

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
