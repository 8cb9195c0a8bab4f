// The start-up statistics of the shipped sample archive (about 2,000 draws):
// the six procedures that read the working archive at every start; and the
// check, at every start, that the master is still the one its column-file
// copy was made from.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"

namespace {

struct CartellaBench {
    std::filesystem::path percorso = std::filesystem::temp_directory_path() / "qs_bench_archivio";
    CartellaBench() {
        std::filesystem::create_directories(percorso / "nebu");
        std::filesystem::create_directories(percorso / "quv");
        for (const char* file : {"nebu/archivio.cna", "nebu/archivio2.cna"})
            std::filesystem::copy_file(std::filesystem::path(QS_CARTELLA_DATI) / file, percorso / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    ~CartellaBench() { std::filesystem::remove_all(percorso); }
};

}  // namespace

static void StatisticheAvvio(benchmark::State& state) {
    CartellaBench c;
    Programma p(c.percorso, 100);
    for (auto _ : state) {
        CalcolaStatisticheArchivio(p);
        CalcolaRitardiNumeri(p);
        ContaConcorsi(p);
        benchmark::DoNotOptimize(p.Archivio.RitardiAmbi.data());
    }
    if (p.Archivio.ConcorsiInGioco < 1000) state.SkipWithError("archivio di esempio mancante");
}
BENCHMARK(StatisticheAvvio)->Unit(benchmark::kMillisecond);

// The master and its copy agree, as at nearly every start: nothing is written.
static void MasterConcordeAllAvvio(benchmark::State& state) {
    CartellaBench c;
    Programma p(c.percorso, 100);
    if (!ConvertiArchivioInSistema(p.Cartella)) state.SkipWithError("archivio di esempio mancante");
    const auto scritta = std::filesystem::last_write_time(c.percorso / FileColonneArchivio);
    for (auto _ : state) SeguiArchivioMasterAllAvvio(p);
    if (std::filesystem::last_write_time(c.percorso / FileColonneArchivio) != scritta)
        state.SkipWithError("la copia è stata riscritta");
}
BENCHMARK(MasterConcordeAllAvvio)->Unit(benchmark::kMillisecond);
