// The AND/OR frames file andor/AndOr.txt.
#include "Ambiente.h"
#include "core/system/FileQuadri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("andor/AndOr.txt", dati, n);
    LeggiQuadriAndOr(*a.P);
    return 0;
}
