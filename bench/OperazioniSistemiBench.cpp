// The operations on two saved systems at full size: every operator of
// "Confronta Colonne:" on two systems of all 2,118,760 columns (the second in
// a shuffled order), the comparison with differentiated runs on 20,000 x
// 20,000 columns, and the guarantee-3 merge of 20,000 + 2,118,760 columns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/FileColonne.h"
#include "core/system/OperazioniColonne.h"
#include "core/system/SistemaRisultato.h"
#include "core/system/UnioneSistemi.h"

namespace {

namespace fs = std::filesystem;
using Colonna = std::array<uint8_t, 5>;

// Stands in for the user's dialogs: each message is answered at once with its own Modo, so a run
// never waits for a person.
struct Silenzio : Domande {
    int Avviso(const Messaggio& m) override { return m.Modo; }
};

fs::path Cartella() { return fs::temp_directory_path() / "qs_bench_operazioni"; }

// Writes one system as a pair of files: the column lines in .cna, and in .sse the column count
// with the states of the numbers used. The "quv" folder must exist already; Prepara creates it
// before the first call.
void Scrivi(const std::string& nome, const std::vector<Colonna>& colonne) {
    std::string cna;
    // Each column takes 15 characters plus CR and LF, 17 bytes, so the full set needs 2,118,760 x
    // 17 = 36,018,920 bytes in a single allocation.
    cna.reserve(colonne.size() * 17);
    // 51 entries let the numbers 1 to 50 index directly; a number is marked as soon as one column
    // contains it.
    std::array<int32_t, 51> stati{};
    char riga[15];
    for (const Colonna& c : colonne) {
        ScriviRigaColonna(c.data(), riga);
        cna.append(riga, 15).append("\r\n");
        for (uint8_t n : c) stati[n] = 1;
    }
    // Binary mode keeps the "\r\n" already in the text from being translated again on Windows,
    // which would change the line length.
    std::ofstream(Cartella() / "quv" / (nome + ".cna"), std::ios::binary) << cna;
    std::ofstream(Cartella() / "quv" / (nome + ".sse"), std::ios::binary)
        << TestoSistemaCorto(static_cast<int64_t>(colonne.size()), RigaStati(stati), "Sistema Colonnare");
}

// The systems, written once: "tutte" in order, "mescolate" shuffled,
// "ventimila" and "ventimila2" of 20,000 random columns each.
std::unique_ptr<Programma> Prepara() {
    // The files are made once per process, while every call returns a new Programma, so no
    // benchmark inherits the loaded state of another.
    static bool fatto = false;
    if (!fatto) {
        fs::remove_all(Cartella());
        fs::create_directories(Cartella() / "quv");
        std::vector<Colonna> tutte;
        tutte.reserve(2118760);
        // The upper bounds leave room for the numbers still to come (a stops at 46 so that 47 to
        // 50 can follow), which gives each ascending combination exactly once.
        for (uint8_t a = 1; a <= 46; ++a)
            for (uint8_t b = a + 1; b <= 47; ++b)
                for (uint8_t c = b + 1; c <= 48; ++c)
                    for (uint8_t d = c + 1; d <= 49; ++d)
                        for (uint8_t e = d + 1; e <= 50; ++e) tutte.push_back({a, b, c, d, e});
        Scrivi("tutte", tutte);
        std::mt19937 g(46);
        std::shuffle(tutte.begin(), tutte.end(), g);
        Scrivi("mescolate", tutte);
        // The two slices of the shuffled list do not overlap, so "ventimila" and "ventimila2" have
        // no column in common.
        Scrivi("ventimila", std::vector<Colonna>(tutte.begin(), tutte.begin() + 20000));
        Scrivi("ventimila2", std::vector<Colonna>(tutte.begin() + 20000, tutte.begin() + 40000));
        fatto = true;
    }
    auto p = std::make_unique<Programma>(Cartella());
    p->Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
    return p;
}

void Operatore(benchmark::State& state, const std::string& operatore, const std::string& uno, const std::string& due,
               bool differenziata) {
    auto p = Prepara();
    Silenzio d;
    SceltaOperazione s;
    s.Operatore = operatore;
    s.SistemaUno = uno;
    s.SistemaDue = due;
    s.Destinazione = "risultato";
    int32_t n2 = 0;
    // n2 comes from the header of the second system and is then the upper end of every range
    // below, so the ranges follow the size of the files.
    LeggiTestataSorgente(*p, due, n2);
    for (int r = 0; r <= 5; ++r) {
        s.PuntiDa[r] = "0";
        s.PuntiA[r] = std::to_string(n2);
        s.Consecutivita[r] = CorreggiConsecutivita("", r);
    }
    if (differenziata) s.Consecutivita[3] = "3";
    s.IntervalloDa = s.SostituisciDa = "0";
    s.IntervalloA = s.SostituisciA = std::to_string(n2);
    s.Vecchi[0] = "5";
    s.Nuovi[0] = "8";
    for (auto _ : state) {
        const EsitoOperazione e = EseguiOperazione(*p, d, s);
        if (e.Fine != FineOperazione::Completata) state.SkipWithError("operazione non riuscita");
        state.counters["scritte"] = static_cast<double>(e.Conteggi.Risultato);
    }
}

// The initializer runs before main, so the benchmarks exist when the library looks for them. The
// lambda captures o by value because the loop variable is gone when the benchmark runs.
const bool registrati = [] {
    for (const char* o : OperatoriConfronto) {
        const std::string nome = std::string("Operatore/") + o;
        benchmark::RegisterBenchmark(nome.c_str(), [o](benchmark::State& s) { Operatore(s, o, "tutte", "mescolate", false); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("Operatore/Confronta Colonne differenziata 20000x20000",
                                 [](benchmark::State& s) { Operatore(s, "Confronta Colonne", "ventimila", "ventimila2", true); })
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    return true;
}();

}  // namespace

static void UnioneGaranzia3(benchmark::State& state) {
    auto p = Prepara();
    Silenzio d;
    for (auto _ : state) {
        // Every column of "ventimila" is also in "tutte", since it was cut from the same list
        // after shuffling.
        const EsitoUnione e = UnisciSistemi(*p, d, {"ventimila", "tutte", "unito", true, 3});
        if (e.Fine != FineUnione::Completata) state.SkipWithError("unione non riuscita");
        state.counters["scritte"] = static_cast<double>(e.Conteggi.Unite);
    }
}
BENCHMARK(UnioneGaranzia3)->Unit(benchmark::kSecond)->Iterations(1);
