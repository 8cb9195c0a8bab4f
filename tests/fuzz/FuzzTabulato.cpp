// The listing's settings files: the font option andor/caratt.txt and the
// prize-pool figures nebu/montepremi.txt, both from the same input; the
// figures read are written back and read again.
#include "Ambiente.h"
#include "core/printing/Montepremi.h"
#include "core/printing/Tabulato.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("andor/caratt.txt", dati, n);
    LeggiCarattereTabulato(a.Cartella);
    a.Scrivi("nebu/montepremi.txt", dati, n);
    DatiMontepremi d = MontepremiPredefinito();
    LeggiMontepremi(a.Cartella, d);
    TestoMontepremi(d);
    return 0;
}
