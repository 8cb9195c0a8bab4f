// Pyramid systems (piramide/<name>.psc): the reader of the pyramid window and
// the list of the open window.
#include "Ambiente.h"
#include "core/app/TestoFile.h"
#include "core/ticketoffice/FilePiramide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("piramide/fuzz.psc", dati, n);
    Piramide p;
    try {
        LeggiPiramide(a.Cartella / "piramide/fuzz.psc", p);
        DisponiNumeri(p);
        TestoFilePiramide(p);
    } catch (const ErroreLettura&) {
    }
    ElencaSistemiPiramide(a.Cartella);
    return 0;
}
