// The condition families in the development of 50 numbers (2,118,760
// columns), against the bare enumeration (Enumerazione.cpp) and the
// development with no condition (Sviluppo.cpp).
//
// Each family runs with every cell admitted, so every column is measured by
// every condition of the family and then stored: the worst case of its cost.
// "Comuni20" puts twenty common conditions in force at once, admitted
// everywhere ("Comuni20Tutte") and with tables that keep a usual share of
// the columns ("Comuni20Filtranti").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Motore.h"
#include "CondizioniComuni.h"
#include "Lavoratori.h"

void ArchivioBench(Programma& p) {
    std::mt19937 g(5);
    TabelleArchivio& a = p.Archivio;
    for (int n = 1; n <= 50; ++n) {
        a.RitardiNumeri[n] = int32_t(g() % 40);
        a.RitardiAmbata[n] = int32_t(g() % 40);
        a.UsciteNumeri[n] = int32_t(80 + g() % 40);
        a.RitardoAttualeNumeri[n] = int32_t(g() % 40);
    }
    for (auto& r : a.RitardiAmbi) r = int32_t(1 + g() % 300);
}

// Filter columns of six numbers, points and consecutive cells set.
void FiltroCasuale(TabelleCondizioni& t, int n) {
    t.CondAttiva[CondColonneFiltro] = 1;
    t.DimensionaColonneFiltro(n + 1);
    t.NumColonneFiltro = n;
    std::mt19937 g(3);
    for (int c = 1; c <= n; ++c) {
        for (int k = 0; k < 6; ++k) t.NumeriColonneFiltro[c][1 + g() % 50] = 1;
        t.PuntiColonneFiltro[c].fill(ValorePresenza);
        t.ConsecutiviColonneFiltro[c].fill(ValorePresenza);
    }
}

std::unique_ptr<Programma> ProgrammaBench(const std::filesystem::path& cartella) {
    std::filesystem::create_directories(cartella / "quv");
    auto p = std::make_unique<Programma>(cartella);
    p->Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
    for (int x = 1; x <= 50; ++x) p->Sistema.StatoNumeri[x] = NumeroInGioco;
    p->Condizioni.AzzeraPerNuovoSistema();
    ArchivioBench(*p);
    return p;
}

void CelleFiltroUsuali(TabelleCondizioni& t) {
    for (int c = 1; c <= t.NumColonneFiltro; ++c) {
        t.PuntiColonneFiltro[c] = {1, 1, 1, 2, 0, 0};
        t.ConsecutiviColonneFiltro[c] = {1, 1, 1, 0, 0, 0};
        t.LivelliColonneFiltro[0][c][3] = 1;
    }
    t.LivelliMax[1] = 2;
}

namespace {

struct ProgrammaCondizioni {
    std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qs_bench_condizioni";
    std::unique_ptr<Programma> p = ProgrammaBench(cartella);
    TabelleCondizioni& t() { return p->Condizioni; }
    void Esegui(benchmark::State& state) {
        for (auto _ : state) {
            SviluppaCombinazioni(*p, {});
            benchmark::DoNotOptimize(p->Sistema.NumColonneInMemoria);
        }
        state.counters["colonne"] = p->Sistema.NumColonneCondizionate;
    }
};

// Count conditions on StatiValori, every value admitted.
void Conteggi(TabelleCondizioni& t, std::initializer_list<int> ids) {
    for (int id : ids) {
        t.CondAttiva[id] = 1;
        t.StatiValori[id].fill(ValorePresenza);
    }
}

template <size_t N, size_t M> void Ammetti(std::array<std::array<uint8_t, N>, M>& t, int da, int a) {
    for (int k = da; k <= a; ++k) t[k].fill(ValorePresenza);
}

void Attiva(TabelleCondizioni& t, int da, int a) {
    for (int id = da; id <= a; ++id) t.CondAttiva[id] = 1;
}

const std::vector<std::pair<const char*, std::function<void(TabelleCondizioni&)>>>& Famiglie() {
    static const std::vector<std::pair<const char*, std::function<void(TabelleCondizioni&)>>> f = {
        {"NessunaMisura", [](TabelleCondizioni& t) { Conteggi(t, {42}); }},
        {"Somme", [](TabelleCondizioni& t) { Attiva(t, 111, 114); Ammetti(t.StatiSomma, 1, 4); }},
        {"Distanze", [](TabelleCondizioni& t) { Attiva(t, 115, 118); Ammetti(t.StatiDistanza, 1, 4); }},
        {"Caselle", [](TabelleCondizioni& t) { Attiva(t, 119, 123); Ammetti(t.StatiCasella, 1, 5); }},
        {"DistanzeTraNumeri", [](TabelleCondizioni& t) { Attiva(t, 145, 154); Ammetti(t.StatiDistanzaTraNumeri, 1, 10); }},
        {"Baricentri", [](TabelleCondizioni& t) { Attiva(t, 125, 127); Ammetti(t.StatiBaricentro, 1, 3); }},
        {"SommeCifre", [](TabelleCondizioni& t) { Attiva(t, 128, 130); Ammetti(t.StatiSommaDecUnita, 0, 2); }},
        {"Cifre",
         [](TabelleCondizioni& t) {
             Attiva(t, 131, 140);
             Ammetti(t.StatiPresenzaCifra, 0, 9);
             t.CondAttiva[110] = 1;
             t.StatiNumeroCifre.fill(ValorePresenza);
         }},
        {"Resti", [](TabelleCondizioni& t) { Attiva(t, 100, 107); Ammetti(t.StatiResti, 0, 7); }},
        {"PosizioniCifre", [](TabelleCondizioni& t) { Attiva(t, 88, 97); Ammetti(t.StatiPosizioneCifra, 0, 9); }},
        {"DecineUnita",
         [](TabelleCondizioni& t) {
             Conteggi(t, {45, 62});
             t.CondAttiva[79] = 1;
             t.StatiDecineUnitaDiff.fill(ValorePresenza);
         }},
        {"Parita", [](TabelleCondizioni& t) { Conteggi(t, {1, 2, 3, 4, 9, 10, 11, 15, 16, 17, 18, 21, 22}); }},
        {"Forme", [](TabelleCondizioni& t) { Conteggi(t, {5, 6, 7, 8, 12, 13, 14, 19, 20, 34, 35, 36, 37, 38, 39, 40, 41, 63, 64}); }},
        {"Sequele",
         [](TabelleCondizioni& t) {
             Conteggi(t, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33});
             for (int k = 1; k <= 11; ++k) t.SchemiSequele[k] = {2, 1, 2, 3, 3, 3};
         }},
        {"PariDispari",
         [](TabelleCondizioni& t) {
             Conteggi(t, {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61});
             for (int k = 1; k <= 11; ++k) t.SchemiPariDispari[k] = {0, 1, 0, 1, 2, 0};
         }},
        {"ConfrontoVicini",
         [](TabelleCondizioni& t) {
             Conteggi(t, {46, 47, 48, 49, 50});
             for (int n = 1; n <= 50; n += 3) t.NumeriColonneConfronto[n] = n;
         }},
        {"RitardiVari",
         [](TabelleCondizioni& t) {
             t.CondAttiva[78] = 1;
             for (auto& r : t.IntervalliRitardiVari) {
                 r[1] = 0;
                 r[2] = 100000 * 10000;
             }
         }},
        {"RitardoAmbata",
         [](TabelleCondizioni& t) {
             t.CondAttiva[141] = 1;
             t.StatiRitardoAmbata.fill(ValorePresenza);
         }},
        {"RitardoAmbi",
         [](TabelleCondizioni& t) {
             t.CondAttiva[142] = 1;
             for (auto& r : t.IntervalliRitardoAmbo) r[2] = 100000;
         }},
        {"Picchetto5Righe",
         [](TabelleCondizioni& t) {
             t.CondAttiva[143] = 1;
             t.NumRighePicchetto = 5;
             for (int r = 1; r <= 5; ++r) {
                 t.PicchettoRiga[r - 1] = static_cast<uint8_t>(r - 1);
                 for (int x = 1; x <= 50; ++x) {
                     t.NumeriRighePicchetto[r][x] = x % r == 0;
                     t.ValoriPicchetti[r][x] = x * 7;
                 }
                 t.IntervalliPicchetto[r][5] = 1000000;
             }
         }},
    };
    return f;
}

void Famiglia(benchmark::State& state) {
    ProgrammaCondizioni b;
    const auto& [nome, imposta] = Famiglie()[static_cast<size_t>(state.range(0))];
    state.SetLabel(nome);
    imposta(b.t());
    b.Esegui(state);
}

// Every cell admitted: no filter column can reject a column.
void ColonneFiltro(benchmark::State& state) {
    ProgrammaCondizioni b;
    FiltroCasuale(b.t(), static_cast<int>(state.range(0)));
    b.Esegui(state);
}

// Usual cells: up to two points and two consecutive hits admitted, three
// points a recovery at level 1 (two allowed), more excluded.
void ColonneFiltroCelle(benchmark::State& state) {
    ProgrammaCondizioni b;
    TabelleCondizioni& t = b.t();
    const int n = static_cast<int>(state.range(0));
    FiltroCasuale(t, n);
    CelleFiltroUsuali(t);
    b.Esegui(state);
}

// Every cell admitted and limits on how many filter columns score two points
// and two consecutive hits: every filter column is counted for every column.
void ColonneFiltroLimiti(benchmark::State& state) {
    ProgrammaCondizioni b;
    TabelleCondizioni& t = b.t();
    const int n = static_cast<int>(state.range(0));
    FiltroCasuale(t, n);
    t.PuntiUgualiMax[2] = n / 10;
    t.ConsecutiviUgualiMax[2] = n / 15;
    b.Esegui(state);
}

}  // namespace

// Twenty common conditions: the sums, parity, runs, distances, remainders,
// digits and delays.
void Comuni20(TabelleCondizioni& t, bool filtranti) {
    const int ids[] = {111, 112, 113, 114, 1, 2, 4, 15, 7, 63, 64, 115, 116, 117, 100, 101, 110, 128, 141, 142};
    for (int id : ids) t.CondAttiva[id] = 1;
    Ammetti(t.StatiSomma, 1, 4);
    for (int id : {1, 2, 4, 15, 7, 63, 64}) t.StatiValori[id].fill(ValorePresenza);
    Ammetti(t.StatiDistanza, 1, 3);
    Ammetti(t.StatiResti, 0, 1);
    t.StatiNumeroCifre.fill(ValorePresenza);
    Ammetti(t.StatiSommaDecUnita, 0, 0);
    t.StatiRitardoAmbata.fill(ValorePresenza);
    t.IntervalliRitardoAmbo[0][2] = 100000;
    if (!filtranti) return;
    // Usual choices: central sums, 2 or 3 even numbers, no long runs...
    for (int v = 0; v <= 253; ++v) t.StatiSomma[1][v] = v >= 90 && v <= 165;
    t.StatiValori[1] = {0, 0, 1, 1, 0, 0};
    t.StatiValori[2] = {0, 1, 1, 1, 0, 0};
    t.StatiValori[7] = {1, 1, 2, 0, 0, 0};
    t.LivelliValori[7][2] = 1;
    t.LivelliMax[1] = 1;
    t.StatiValori[64] = {0, 1, 1, 0, 0, 0};
    for (int v = 0; v <= 50; ++v) t.StatiDistanza[1][v] = v >= 25;
    t.StatiResti[1] = {1, 1, 0};
    for (int v = 0; v <= 10; ++v) t.StatiNumeroCifre[v] = v >= 5;
}

// AND/OR frames of `colonne` filter columns of eight numbers each, every
// filter column allowing 0..2 hits; odd frames AND, even ones OR, any count of
// OR frames but none allowed.  Limits a developer would set: at least 90 % of
// the filter columns within their hits, the frame's hits between 60 % and
// 100 % of the filter columns (upper limits of 0 read as "no limit").
// `stretti`: at least 97.5 % within their hits, about the usual share of a
// column, so that the count of most columns has to be taken.
void QuadriCasuali(TabelleCondizioni& t, int quadri, int colonne, bool stretti) {
    std::mt19937 g(11);
    for (int f = 1; f <= quadri; ++f) {
        t.QuadriAttivi[f] = 1;
        t.LogicaQuadri[f] = f % 2;
        t.NumColonneQuadri[f] = colonne;
        t.NumeriQuadro[f].assign(static_cast<size_t>(colonne) + 1, RigaNumeri{});
        for (int c = 1; c <= colonne; ++c) {
            for (int k = 0; k < 8; ++k) t.NumeriQuadro[f][c][1 + g() % 50] = 1;
            t.PresenzeQuadri[f][c] = {1, 1, 1, 0, 0, 0};
        }
        t.IndovinateMin[f] = static_cast<int16_t>(stretti ? colonne * 39 / 40 : colonne * 9 / 10);
        t.IndovinateMax[f] = 0;
        t.PuntiTraMin[f] = static_cast<int16_t>(colonne * 6 / 10);
        t.PuntiTraMax[f] = static_cast<int16_t>(colonne);
    }
    t.QuadriInOrDaIndovinare.fill(1);
    t.QuadriInOrDaIndovinare[0] = 0;
}

namespace {

// Argument of both: the threads (1, or 0 for all).
void Comuni20Tutte(benchmark::State& state) {
    LavoratoriBench lavoratori(state, 0);
    ProgrammaCondizioni b;
    Comuni20(b.t(), false);
    b.Esegui(state);
}

void Comuni20Filtranti(benchmark::State& state) {
    LavoratoriBench lavoratori(state, 0);
    ProgrammaCondizioni b;
    Comuni20(b.t(), true);
    b.Esegui(state);
}

// The same twenty with the distributions of the system collected.
void Comuni20ConStatistiche(benchmark::State& state) {
    ProgrammaCondizioni b;
    Comuni20(b.t(), true);
    b.p->Varie.ModoFinestraCondizioni = 1;
    b.Esegui(state);
}

// Arguments: frames, filter columns per frame, narrow limits.
void Quadri(benchmark::State& state) {
    ProgrammaCondizioni b;
    QuadriCasuali(b.t(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    b.Esegui(state);
}

}  // namespace

BENCHMARK(Famiglia)->DenseRange(0, 19)->Unit(benchmark::kMillisecond);
BENCHMARK(ColonneFiltro)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ColonneFiltroCelle)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ColonneFiltroLimiti)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Comuni20Tutte)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Comuni20Filtranti)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Comuni20ConStatistiche)->Unit(benchmark::kMillisecond);
BENCHMARK(Quadri)->ArgsProduct({{1, 5, 20}, {100, 1000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);
