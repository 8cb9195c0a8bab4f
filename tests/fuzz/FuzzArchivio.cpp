// The draw archive: the working archive's start-up statistics, the master's
// lines one by one, the search settings over it and the merge of a
// downloaded text (the input's second half) into it.
#include <vector>

#include "Ambiente.h"
#include "core/app/Avvisi.h"
#include "core/archive/AggiornamentoArchivio.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/program/ProcedureArchivio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    const size_t meta = n / 2;
    a.Scrivi(FileArchivioInGioco, dati, meta);
    a.Scrivi(FileArchivioColonneVincenti, dati, meta);
    a.P->Archivio.Anomalie = {};
    CalcolaStatisticheArchivio(*a.P);
    if (a.P->Archivio.Anomalie.Totale > 0) MessaggioAnomalie(AnomalieNellaFonte(a.P->Archivio.Anomalie, a.Cartella));

    std::vector<std::string> master;
    if (LeggiArchivioMaster(*a.P, master)) {
        for (const auto& riga : master) {
            RigaArchivio r;
            LeggiRigaArchivio(riga, r);
            ControllaRigaArchivio(riga);
            AnalizzaRigaPersonale(riga);
        }
        ImpostazioniRicerca imp;
        a.Scrivi("nebu/Ricerca.txt", dati + meta, n - meta);
        LeggiImpostazioniRicerca(a.Cartella, static_cast<int32_t>(master.size()), imp);
        SelezionaRighe(master, imp);
        const std::string chiave = master.empty() ? std::string() : std::string(ChiaveEstrazione(master.back()));
        UnisciTestoScaricato(master, chiave, fuzz::Testo(dati + meta, n - meta));
    }
    return 0;
}
