// The column viewer's load of a saved column system: the input's first half
// is quv/<name>.sse, the second quv/<name>.cna; a load that succeeds is
// analysed too (the subset counts index by the numbers read).
#include "Ambiente.h"
#include "core/analysis/AnalisiColonne.h"
#include "core/program/ProcedureStampa.h"
#include "core/viewer/ColonneVideo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    const size_t meta = n / 2;
    a.Scrivi("quv/fuzzvideo.sse", dati, meta);
    a.Scrivi("quv/fuzzvideo.cna", dati + meta, n - meta);
    a.P->Sistema.NomeSistema = "corrente";
    ColonneVideo v;
    // Small forecasts only, so that one input stays quick.
    if (CaricaColonneVideo(*a.P, "fuzzvideo", v).Esito == EsitoCaricamentoVideo::Caricato && v.Numero() <= 50 &&
        NumeriInGiocoDi(v.Stati).size() <= 20) {
        const SottoinsiemiColonne indice(v.Colonne());
        GraficoVincite r;
        CalcolaGraficoVincite(indice, NumeriInGiocoDi(v.Stati), v.Capogiochi(), r);
        VinciteGarantite g;
        CalcolaVinciteGarantite(indice, NumeriInGiocoDi(v.Stati), v.Capogiochi(), 3, g);
    }
    return 0;
}
