// The crossword schema at its largest: a 25 x 25 grid (numbers drawn with a
// fixed seed, three fixed cells), every kind of line in use (rows, columns,
// main and secondary diagonals), the advanced mode with the guarantees of
// the groups cycling through the codes, equal columns dropped.  The
// development into the store (line list written) and the check of the whole
// store against a winning column.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/crossword/SpoglioCruciverba.h"
#include "core/crossword/SviluppoCruciverba.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<Programma> Prepara() {
    const fs::path cartella = fs::temp_directory_path() / "qs_bench_cruciverba";
    fs::create_directories(cartella / "andor");
    auto p = std::make_unique<Programma>(cartella);
    p->Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
    StatoCruciverba& s = p->Cruciverba;
    NuovoSchema(s, 25, 25);
    std::mt19937 g(1);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 25; ++c) s.CaselleSchema[r][c] = static_cast<int16_t>(g() % 50 + 1);
    s.CaselleSchema[3][4] += SchemaFisso;
    s.CaselleSchema[12][12] += SchemaFisso;
    s.CaselleSchema[20][7] += SchemaFisso;
    s.DiagonaliPrincipali = s.DiagonaliSecondarie = 1;
    s.ModoImpostazioneSchema = ModoAvanzato;
    static const uint8_t Codici[] = {Garanzia4Su5, Garanzia3Su5, GaranziaIntegrale, Garanzia4Su4, Garanzia2Su5};
    for (int gruppo = 1; gruppo <= 84; ++gruppo) s.GaranziaPerLinea[gruppo] = Codici[gruppo % 5];
    s.EliminaColonneUguali = 1;
    CompilaColonneSistemaLinea(*p, s);
    ContaSistemiSchema(s);
    return p;
}

}  // namespace

static void CruciverbaSviluppo(benchmark::State& state) {
    auto p = Prepara();
    int32_t colonne = 0;
    for (auto _ : state) {
        p->Cruciverba.SchemaCambiato = true;
        const EsitoSviluppoSchema e = SviluppaSchema(*p, p->Cruciverba);
        if (!e.Riuscito) state.SkipWithError(e.Avviso ? (e.Avviso->Titolo + e.Avviso->Righe[1] + e.Avviso->Righe[2]).c_str() : "sviluppo rifiutato");
        colonne = e.Colonne;
        state.counters["uguali"] = e.Uguali;
    }
    state.counters["colonne"] = colonne;
    state.counters["sistemi"] = p->Cruciverba.GaranziaPerTipoLinea[0];
}
BENCHMARK(CruciverbaSviluppo)->Unit(benchmark::kMillisecond);

static void CruciverbaSpoglio(benchmark::State& state) {
    auto p = Prepara();
    const EsitoSviluppoSchema e = SviluppaSchema(*p, p->Cruciverba);
    p->Sistema.NumColonneInMemoria = p->Sistema.NumColonneFinali = e.Colonne;
    std::array<int32_t, 51> vincenti{};
    for (int n : {3, 11, 19, 27, 42}) vincenti[n] = 1;
    std::array<int16_t, 13> inGioco{}, euro{};
    inGioco[2] = inGioco[5] = inGioco[9] = 1;
    euro[5] = euro[11] = 1;
    const ElencoLinee elenco = LeggiSistemiCruciverba(p->Cartella);
    if (ElencoNonValido(elenco, e.Colonne)) state.SkipWithError("elenco delle linee non valido");
    for (auto _ : state) {
        SpoglioCruciverba sp(elenco, vincenti, inGioco, euro);
        sp.Avanza(p->Sistema, e.Colonne + 1);
        benchmark::DoNotOptimize(sp.Totali());
        state.counters["righe"] = static_cast<double>(sp.Righe().size());
    }
    state.counters["colonne"] = e.Colonne;
}
BENCHMARK(CruciverbaSpoglio)->Unit(benchmark::kMillisecond);
