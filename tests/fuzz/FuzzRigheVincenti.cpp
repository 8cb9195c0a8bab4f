// nebu/DistInVert.txt, the rows of winning columns the comparison editor
// shows; the same bytes as a working archive for the compare set and the
// windowed measures of its statistics.
#include "Ambiente.h"
#include "core/conditions/ConfrontoVincenti.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/program/ProcedureProgramma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi(FileRigheColonneVincenti, dati, n);
    const LetturaRigheColonneVincenti l = LeggiRigheColonneVincenti(a.Cartella);
    if (l.Righe < 2 || l.Righe > 11) __builtin_trap();
    a.Scrivi(FileArchivioInGioco, dati, n);
    a.P->Archivio.ConcorsiInGioco = 7000;
    TabelleCondizioni t;
    CompilaNumeriConfronto(a.P->Cartella, t, 10, 7000);
    if (t.NumeriColonneConfronto[0] != 0 || t.NumeriColonneConfronto[51] != 0) __builtin_trap();
    const DescrizioneStatistica d = StatisticaConfronto(0, 7000, l.Righe - 1);
    CalcolaStatisticheValori(*a.P, d, 2);
    ColonneVincentiArchivio(a.P->Cartella, a.P->Archivio.ConcorsiInGioco, l.Righe, 7000);
    return 0;
}
