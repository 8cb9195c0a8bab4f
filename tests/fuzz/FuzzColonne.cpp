// Column file quv/<name>.cna, read into the store and the overflow file by
// the count of columns the system file gave: the first two bytes choose it.
#include "Ambiente.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/system/FileColonne.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 2) return 0;
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("quv/fuzz.cna", dati + 2, n - 2);
    a.P->Sistema.NomeSistema = "fuzz";
    a.P->Sistema.NumColonneFinali = (dati[0] << 8 | dati[1]) % 1000;
    LeggiColonneSistema(*a.P);
    return 0;
}
