// The parts of the program state a development reads and writes, as the
// procedures of the runs take them.  It is a view: the parts are written
// through it, even when it is passed as const.  The run flags are the
// program's own (the windows set InterrompiSviluppo while a run is going; the
// run reads and polls them through these references, at the moments it always
// did).
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/app/Impostazioni.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/Azzeramenti.h"
#include "core/system/SistemaCorrente.h"

struct StatisticheSistema;

struct StatoSviluppo {
    SistemaCorrente& Sistema;
    TabelleCondizioni& Condizioni;
    const TabelleArchivio& Archivio;  // read by the condition tests of the run
    const ImpostazioniVarie& Varie;
    StatoRidotti& Ridotti;
    StatisticheSistema& Statistiche;  // what the run collects over its columns
    Azzeramenti& Azzera;
    const std::filesystem::path& Cartella;  // the program folder
    int32_t& InterrompiSviluppo;
    int32_t& StopRicalcolo;
    bool& SviluppoInCorso;
    const int32_t& SoloCalcoloInCorso;
};
