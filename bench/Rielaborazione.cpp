// The re-working of a saved column system against the development of the same
// set-up: the column file of the 50-number integral (2,118,760 lines, written
// once) re-worked with no condition and with the twenty common conditions of
// Condizioni.cpp, and the 30-number integral re-worked with guarantee 3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CondizioniComuni.h"
#include "Lavoratori.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Rielaborazione.h"
#include "core/system/FileColonne.h"

namespace {

struct ProgrammaRielaborazione {
    std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qs_bench_rielaborazione";
    // Built from cartella, so it must stay declared after it: members are initialized in order of
    // declaration.
    std::unique_ptr<Programma> p = std::make_unique<Programma>(cartella);

    explicit ProgrammaRielaborazione(int n) {
        std::filesystem::create_directories(cartella / "quv");
        p->Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
        p->Condizioni.AzzeraPerNuovoSistema();
        ArchivioBench(*p);
        for (int x = 1; x <= n; ++x) p->Sistema.StatoNumeri[x] = NumeroInGioco;
        // The name must be set before ScriviIntegrale, which makes the file path from it: 50 gives
        // "quv/integrale50.cna".
        p->Sistema.NomeSistema = "integrale" + std::to_string(n);
        p->Sistema.ModoRielaborazione = 1;
        // The return value is the number of combinations, 142,506 for 30 numbers and 2,118,760 for
        // 50.
        p->Sistema.ColonneDaRielaborare = ScriviIntegrale(n);
    }

    // The integral of 1..n as the program saves it, written once per size.
    int32_t ScriviIntegrale(int n) const {
        const std::filesystem::path file = cartella / ("quv/" + p->Sistema.NomeSistema + ".cna");
        int32_t righe = 0;
        // The whole text is built even when the file is already there, because its size is what
        // the file is checked against and its line count is the result.
        std::string testo;
        char riga[16] = {};
        // Every loop may run to n: when a number leaves no room for the next ones, the inner loops
        // simply have no pass.
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c)
                    for (int d = c + 1; d <= n; ++d)
                        for (int e = d + 1; e <= n; ++e) {
                            const uint8_t numeri[5] = {uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d), uint8_t(e)};
                            ScriviRigaColonna(numeri, riga);
                            testo.append(riga, 15);
                            testo += "\r\n";
                            ++righe;
                        }
        // A file of another size, such as one cut short by an interrupted run, is written again;
        // for 30 numbers the expected size is 142,506 x 17 = 2,422,602 bytes. Only the size is
        // compared, not the contents.
        if (!std::filesystem::exists(file) || std::filesystem::file_size(file) != testo.size()) {
            std::FILE* f = std::fopen(file.c_str(), "wb");
            std::fwrite(testo.data(), 1, testo.size(), f);
            std::fclose(f);
        }
        return righe;
    }

    void Esegui(benchmark::State& state) {
        // The type is saved before the loop and set again at each pass, so that all passes start
        // from the same request whatever the previous one left in the field. A caller must
        // therefore set TipoSviluppo before calling Esegui.
        const int tipo = p->Sistema.TipoSviluppo;
        for (auto _ : state) {
            p->Sistema.TipoSviluppo = tipo;
            RielaboraSistema(*p, {});
            benchmark::DoNotOptimize(p->Sistema.NumColonneInMemoria);
        }
        // Read after the loop, so the counters describe the last pass.
        state.counters["condizionate"] = p->Sistema.NumColonneCondizionate;
        state.counters["tenute"] = p->Sistema.NumColonneFinali;
    }
};

// Built at the first call and shared by all the 50-number benchmarks, so the large set-up is paid
// once and outside the timed loop. Conditions and window mode survive from one benchmark to the
// next, which is why each of them sets both before Esegui.
ProgrammaRielaborazione& Cinquanta() {
    static ProgrammaRielaborazione b(50);
    return b;
}

}  // namespace

static void RielaborazioneIntegrale50(benchmark::State& state) {
    ProgrammaRielaborazione& b = Cinquanta();
    b.p->Condizioni.AzzeraPerNuovoSistema();
    b.p->Varie.ModoFinestraCondizioni = 0;
    b.Esegui(state);
}
BENCHMARK(RielaborazioneIntegrale50)->Unit(benchmark::kMillisecond);

static void RielaborazioneComuni20Tutte(benchmark::State& state) {
    ProgrammaRielaborazione& b = Cinquanta();
    b.p->Condizioni.AzzeraPerNuovoSistema();
    Comuni20(b.p->Condizioni, false);
    b.p->Varie.ModoFinestraCondizioni = 0;
    b.Esegui(state);
}
BENCHMARK(RielaborazioneComuni20Tutte)->Unit(benchmark::kMillisecond);

// Argument: the threads (1, or 0 for all).
static void RielaborazioneComuni20Filtranti(benchmark::State& state) {
    // Must remain a named local: its destructor puts the machine's cores back only when the
    // function ends, after Esegui has run with the requested threads.
    LavoratoriBench lavoratori(state, 0);
    ProgrammaRielaborazione& b = Cinquanta();
    b.p->Condizioni.AzzeraPerNuovoSistema();
    Comuni20(b.p->Condizioni, true);
    b.p->Varie.ModoFinestraCondizioni = 0;
    b.Esegui(state);
}
BENCHMARK(RielaborazioneComuni20Filtranti)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

static void RielaborazioneComuni20ConStatistiche(benchmark::State& state) {
    ProgrammaRielaborazione& b = Cinquanta();
    b.p->Condizioni.AzzeraPerNuovoSistema();
    Comuni20(b.p->Condizioni, true);
    b.p->Varie.ModoFinestraCondizioni = 1;
    b.Esegui(state);
    // The program object is shared, so the mode goes back to 0 once the run is over.
    b.p->Varie.ModoFinestraCondizioni = 0;
}
BENCHMARK(RielaborazioneComuni20ConStatistiche)->Unit(benchmark::kMillisecond);

// Guarantee 3 (TipoSviluppo 3) on the integral of 30 numbers.
static void RielaborazioneGaranziaTre(benchmark::State& state) {
    // A program of its own rather than Cinquanta(): the guarantee set below would otherwise stay
    // in the shared object and change the 50-number runs.
    ProgrammaRielaborazione b(static_cast<int>(state.range(0)));
    b.p->Sistema.TipoSviluppo = SviluppoGaranzia3;
    b.Esegui(state);
}
BENCHMARK(RielaborazioneGaranziaTre)->Arg(30)->Unit(benchmark::kMillisecond);
