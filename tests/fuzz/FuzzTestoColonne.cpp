// Columns imported from any text file.
#include "Ambiente.h"
#include "core/system/TestoColonne.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    ColonneDiTesto esito;
    LeggiColonneDiTesto(fuzz::Testo(dati, n), 10'000, 10'000, esito);
    return 0;
}
