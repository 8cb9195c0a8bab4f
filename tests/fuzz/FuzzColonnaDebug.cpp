// The debug column's file (the input's first half), its values when five
// numbers are marked, and the back-test over a working archive made of the
// input's second half.
#include "Ambiente.h"
#include "core/conditions/DebugColonna.h"
#include "core/conditions/RendimentoCondizione.h"
#include "core/archive/FileArchivio.h"
#include "core/program/ProcedureCondizioni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    const size_t meta = n / 2;
    a.Scrivi(FileColonnaDebug, dati, meta);
    const ColonnaDebug c = LeggiColonnaDebug(a.P->Percorso(FileColonnaDebug));
    if (c.Completa()) {
        const auto v = ValoriColonnaDebug(c.Numeri(), a.P->Archivio.RitardiNumeri, a.P->Archivio.RitardiAmbata);
        RighePaginaDebug(c, v);
        TestoEsportazioneDebug(v);
    }
    a.Scrivi(FileArchivioInGioco, dati + meta, n - meta);
    a.P->Archivio.ConcorsiInGioco = 1000;
    TabelleCondizioni& t = a.P->Condizioni;
    t.AzzeraPerNuovoSistema();
    t.CondAttiva[CondSommaTotale] = t.CondAttiva[CondSegniPari] = 1;
    t.StatiSomma[1][100] = ValorePresenza;
    t.StatiValori[CondSegniPari] = {1, 1, 1, 0, 0, 0};
    CalcolaRendimento(*a.P);
    return 0;
}
