// The checks against winning columns over a full development of 50 numbers
// (2,118,760 columns): the spoglio check with every column in the store and
// with 1,000,000 of them in the overflow file, and the comparison with the
// sample archive of data/nebu.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/program/ProcedureCondizioni.h"
#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/checking/ConfrontoArchivio.h"
#include "core/checking/Spoglio.h"
#include "core/system/SistemaCorrente.h"

namespace {

namespace fs = std::filesystem;

// The working folder of all the benchmarks here. Each one fills it through SviluppoCompleto and
// deletes it at its end, so none relies on files left by another.
fs::path Cartella() { return fs::temp_directory_path() / "qs_bench_spoglio"; }

// Every column of 1..50; the store holds `inMemoria` of them, the overflow
// file the rest, as the engine writes it.
std::unique_ptr<Programma> SviluppoCompleto(int32_t inMemoria) {
    fs::create_directories(Cartella() / "quv");
    fs::create_directories(Cartella() / "nebu");
    // Overwriting is allowed because a run that was interrupted may have left its copy, and
    // copy_file would otherwise throw.
    fs::copy_file(fs::path(QS_CARTELLA_DATI) / "nebu/archivio2.cna", Cartella() / "nebu/archivio2.cna",
                  fs::copy_options::overwrite_existing);
    auto p = std::make_unique<Programma>(Cartella(), inMemoria);
    SistemaCorrente& s = p->Sistema;
    s.Colonne.Alloca(inMemoria);
    // Opened even when every column fits in the store: "wb" then leaves an empty file, and no old
    // overflow lines can be counted.
    FILE* eccedenza = std::fopen((Cartella() / FileEccedenza).c_str(), "wb");
    int32_t r = 0;
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e) {
                        // Rows of the store count from 1, hence the increment before the test.
                        // With inMemoria at 1,118,760 the remaining 1,000,000 columns go to the
                        // file.
                        if (++r <= inMemoria) {
                            uint8_t* x = s.Colonne.Riga(r);
                            x[0] = a, x[1] = b, x[2] = c, x[3] = d, x[4] = e;
                        } else {
                            // Five fields of three characters plus CR and LF make 17 bytes a line,
                            // 17,000,000 bytes for a million columns.
                            std::fprintf(eccedenza, "%3d%3d%3d%3d%3d\r\n", a, b, c, d, e);
                        }
                    }
    std::fclose(eccedenza);
    // After the loops r is the total, 2,118,760; the store holds at most inMemoria of them, and
    // the difference between the two counts is what lies in the overflow file.
    s.NumColonneInMemoria = std::min(r, inMemoria);
    s.NumColonneFinali = r;
    // EuroNumeri 1, 2 and 3 are in play; Spoglia draws 2 and 7, so just one of the drawn pair is
    // matched.
    s.StatoEuroNumeri[1] = s.StatoEuroNumeri[2] = s.StatoEuroNumeri[3] = 1;
    for (int n : {4, 11, 23, 35, 48}) p->NumeriVincenti[n] = 1;
    s.NomeSistema = "completo";
    return p;
}

void Spoglia(benchmark::State& state, int32_t inMemoria) {
    auto p = SviluppoCompleto(inMemoria);
    EuroVincenti euro{};
    euro[2] = euro[7] = 1;
    TabellaVincite t;
    // Table and counters outlive a pass, so the test on Esaminate holds only if EseguiSpoglio
    // starts its count afresh at each call.
    ContatoriSpoglio c;
    for (auto _ : state) {
        const EsitoSpoglio e = EseguiSpoglio(*p, euro, t, c);
        if (!e.Completo || c.Esaminate != 2'118'760) state.SkipWithError("spoglio incompleto");
    }
    fs::remove_all(Cartella());
}

}  // namespace

static void SpoglioCompletoInMemoria(benchmark::State& state) { Spoglia(state, 2'118'760); }
BENCHMARK(SpoglioCompletoInMemoria)->Unit(benchmark::kMillisecond);

static void SpoglioCompletoConEccedenza(benchmark::State& state) { Spoglia(state, 1'118'760); }
BENCHMARK(SpoglioCompletoConEccedenza)->Unit(benchmark::kMillisecond);

static void ConfrontoArchivioCompleto(benchmark::State& state) {
    auto p = SviluppoCompleto(2'118'760);
    // The line count of the archive becomes the number of draws in play, so the comparison follows
    // the length of the file instead of a fixed figure.
    int32_t righe = 0;
    ContaRigheFile(Cartella() / FileArchivioInGioco, righe);
    p->Archivio.ConcorsiInGioco = righe;
    RisultatoConfronto r;
    for (auto _ : state) {
        const EsitoConfronto e = ConfrontaConArchivio(*p, r);
        if (!e.Completo) state.SkipWithError("confronto incompleto");
    }
    state.counters["estrazioni"] = righe;
    fs::remove_all(Cartella());
}
BENCHMARK(ConfrontoArchivioCompleto)->Unit(benchmark::kMillisecond);
