// The settings files of nebu/: the input goes to each in turn.
#include "Ambiente.h"
#include "core/app/Impostazioni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    for (const char* file : {"nebu/varie.csv", "nebu/quadri.csv", "nebu/stampante.csv", "nebu/couscit2.txt"})
        a.Scrivi(file, dati, n);
    ImpostazioniShell shell;
    LeggiImpostazioni(a.Cartella, shell);
    a.Scrivi("nebu/fuzz.txx", dati, n);
    LeggiTaratura(a.Cartella, "fuzz", shell);
    ImpostazioniVarie varie;
    LeggiImpostazioniVarie(a.Cartella, varie);
    return 0;
}
