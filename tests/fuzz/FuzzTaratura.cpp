// The slip calibration files of nebu/: the input as a .txx, a .txr and the
// print options in turn, each through its readers.
#include "Ambiente.h"
#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/program/Programma.h"
#include "core/printing/FileTaratura.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("nebu/fuzz.txx", dati, n);
    a.Scrivi("nebu/fuzz.txr", dati, n);
    a.Scrivi("nebu/variestampa.txt", dati, n);
    ValoriTaratura v;
    ImpostazioniShell pannelli;
    LeggiValoriTaratura(a.Cartella, "fuzz", v, pannelli);
    FormaTaratura f;
    LeggiStatoCaselle(a.Cartella, "fuzz", f);
    OpzioniStampaSchedine o;
    LeggiOpzioniStampa(a.Cartella, o);
    static Programma p(a.Cartella, 10);
    p.Varie.ModelloSchedina = 0;
    p.Varie.NomeTaratura = "fuzz";
    ScegliModelloSchedina(p.Varie, p.Cartella);
    return 0;
}
