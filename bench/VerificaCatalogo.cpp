// The verifier over every built-in design: guarantee and spare rows.  Of the
// designs of four the largest, 3 of 5 over 32 labels, walks C(32,5) = 201,376
// fives; of the designs of three and five, 2 of 5 over 50 numbers walks
// 2,118,760.
#include <benchmark/benchmark.h>

#include "core/reduced/VerificaRidotti.h"
#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

struct Progetto {
    std::vector<RigaIndici> Righe;
    int N, G1, G2;
};

std::vector<Progetto> Progetti(std::initializer_list<std::span<const RidottoIncorporato>> tabelle) {
    std::vector<Progetto> tutti;
    for (auto tabella : tabelle)
        for (const RidottoIncorporato& r : tabella) {
            RigheRidotto righe(1);
            int32_t n = 0;
            ScriviRidottoIncorporato(r.Nome, righe, n);
            Progetto p;
            for (int i = 1; i <= n; ++i) {
                bool valida = false;
                p.Righe.push_back(IndiciRiga(righe[i], valida));
            }
            p.Righe = RinumeraCompatto(p.Righe);
            // "RidottoO4N12G35": numbers at 10-11, guarantee at 13-14 (0-based).
            p.N = (r.Nome[10] - '0') * 10 + (r.Nome[11] - '0');
            p.G1 = r.Nome[13] - '0';
            p.G2 = r.Nome[14] - '0';
            tutti.push_back(p);
        }
    return tutti;
}

void Verifica(benchmark::State& state, const std::vector<Progetto>& progetti) {
    for (auto _ : state) {
        size_t superflue = 0;
        for (const Progetto& p : progetti) {
            benchmark::DoNotOptimize(VerificaGaranzia(p.Righe, p.N, p.G1, p.G2).Valido);
            superflue += RigheSuperflue(p.Righe, p.N, p.G1, p.G2).size();
        }
        benchmark::DoNotOptimize(superflue);
    }
    state.counters["progetti"] = static_cast<double>(progetti.size());
}

}  // namespace

static void VerificaOgniProgettoDiQuattro(benchmark::State& state) {
    Verifica(state, Progetti({RidottiQuattroDueDue(), RidottiQuattroDueTre(), RidottiQuattroTreTre(),
                              RidottiQuattroTreCinque(), RidottiQuattroUnoQuattro(), RidottiQuattroDueQuattro(),
                              RidottiQuattroTreQuattro()}));
}
BENCHMARK(VerificaOgniProgettoDiQuattro)->Unit(benchmark::kMillisecond);

static void VerificaOgniProgettoDiTre(benchmark::State& state) {
    Verifica(state, Progetti({RidottiTreDueDue(), RidottiTreDueCinque(), RidottiTreTreCinque(), RidottiDueUnoDue(),
                              RidottiTreUnoTre(), RidottiTreDueTre()}));
}
BENCHMARK(VerificaOgniProgettoDiTre)->Unit(benchmark::kMillisecond);

// The designs of five: the 2-of-5 designs walk up to C(50,5) = 2,118,760
// fives and the 3-of-5 designs up to C(42,5) = 850,668, no spare row included.
static void VerificaOgniProgettoDiCinque(benchmark::State& state) {
    Verifica(state, Progetti({RidottiCinqueDueDue(), RidottiCinqueDueTre(), RidottiCinqueDueQuattro(),
                              RidottiCinqueTreTre(), RidottiCinqueTreQuattro(), RidottiCinqueQuattroQuattro(),
                              RidottiCinqueUnoCinque(), RidottiCinqueDueCinque(), RidottiCinqueTreCinque(),
                              RidottiCinqueQuattroCinque()}));
}
BENCHMARK(VerificaOgniProgettoDiCinque)->Unit(benchmark::kMillisecond);

// One walk of C(50,5) fives: the 2-of-3 design of 50 numbers proved as a
// 2-of-5 design, guarantee and spare rows.
static void VerificaDueDiCinqueSuCinquanta(benchmark::State& state) {
    auto progetti = Progetti({RidottiCinqueDueTre()});
    std::erase_if(progetti, [](const Progetto& p) { return p.N != 50; });
    for (auto& p : progetti) p.G2 = 5;
    Verifica(state, progetti);
}
BENCHMARK(VerificaDueDiCinqueSuCinquanta)->Unit(benchmark::kMillisecond);
