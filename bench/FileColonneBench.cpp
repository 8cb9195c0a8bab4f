// Saving and loading the column file of a full development of 50 numbers
// (2,118,760 columns, a 36,018,920-byte file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/system/FileColonne.h"

namespace {

// Fills the store directly, without running the development engine, and leaves the program ready
// to be saved: the `quv` folder exists, the counts are set and the system has a name.
std::unique_ptr<Programma> SviluppoCompleto(const std::filesystem::path& cartella) {
    std::filesystem::create_directories(cartella / "quv");
    auto p = std::make_unique<Programma>(cartella);
    SistemaCorrente& s = p->Sistema;
    s.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
    int32_t r = 0;
    for (uint8_t a = 1; a <= 46; ++a)
        for (uint8_t b = a + 1; b <= 47; ++b)
            for (uint8_t c = b + 1; c <= 48; ++c)
                for (uint8_t d = c + 1; d <= 49; ++d)
                    for (uint8_t e = d + 1; e <= 50; ++e) {
                        // Rows start at 1, so after the loops `r` is both the last row and the
                        // number of columns, 2,118,760.
                        uint8_t* riga = s.Colonne.Riga(++r);
                        riga[0] = a; riga[1] = b; riga[2] = c; riga[3] = d; riga[4] = e;
                    }
    s.NumColonneInMemoria = r;
    s.NumColonneFinali = r;
    // The name decides the file: the save benchmark looks for it as `quv/completo.cna`.
    s.NomeSistema = "completo";
    return p;
}

// Shared by both benchmarks, so they write the same file.
std::filesystem::path Cartella() { return std::filesystem::temp_directory_path() / "qs_bench_colonne"; }

}  // namespace

static void SalvaColonneCompleto(benchmark::State& state) {
    auto p = SviluppoCompleto(Cartella());
    for (auto _ : state) {
        const EsitoFile e = SalvaColonneSistema(*p);
        if (!e.Riuscito) state.SkipWithError("salvataggio non riuscito");
    }
    // Measured once after the loop, outside the timing. The expected size is exactly 17 bytes for
    // each of the 2,118,760 columns, so a missing or extra row would show.
    const auto byte = std::filesystem::file_size(Cartella() / "quv/completo.cna");
    state.counters["byte"] = static_cast<double>(byte);
    if (byte != 36'018'920) state.SkipWithError("dimensione del file diversa da 36,018,920 byte");
}
BENCHMARK(SalvaColonneCompleto)->Unit(benchmark::kMillisecond);

static void LeggiColonneCompleto(benchmark::State& state) {
    auto p = SviluppoCompleto(Cartella());
    // Writes its own file before the timing starts, so this benchmark doesn't depend on the save
    // benchmark having run.
    SalvaColonneSistema(*p);
    for (auto _ : state) {
        // Set again on each pass, so every reading starts from the same final count whatever the
        // one before left there.
        p->Sistema.NumColonneFinali = 2'118'760;
        const EsitoFile e = LeggiColonneSistema(*p);
        if (!e.Riuscito || p->Sistema.NumColonneInMemoria != 2'118'760) state.SkipWithError("lettura non riuscita");
    }
    // The folder goes only after the last pass, since each pass reads the file again.
    std::filesystem::remove_all(Cartella());
}
BENCHMARK(LeggiColonneCompleto)->Unit(benchmark::kMillisecond);
