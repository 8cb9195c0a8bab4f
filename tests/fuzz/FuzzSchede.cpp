// Condition sheets giocate/<name>.cne: the switches read by items, and the
// grouping of the working archive (the same input) by the switches read.
#include "Ambiente.h"
#include "core/conditions/GruppiArchivio.h"
#include "core/conditions/NatiStanchi.h"
#include "core/conditions/SchedeCondizioni.h"
#include "core/program/ProcedureCondizioni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("giocate/fuzz.cne", dati, n);
    StatoGruppi stato{};
    LeggiScheda(a.Cartella, "fuzz", stato);
    a.Scrivi(FileArchivioInGioco, dati, n);
    a.P->Archivio.ConcorsiInGioco = 7000;
    EstrazioniCondizioni e;
    if (LeggiEstrazioniCondizioni(*a.P, e)) RaggruppaEstrazioni(e, stato);
    return 0;
}
