// Simulated annealing for pair coverings by rows of five (2 of 2) at a fixed
// row count: the cost is the number of pairs of 1..N that no row holds (with
// --coppia, the shortfalls and excesses of the pairs with a stated tally
// too).  A move picks a short pair {a, b}, a free row holding a, and one of
// that row's other numbers, which gives way to b; its cost change comes from
// the pair tallies in five steps.
//
//   g++ -O2 -march=native -std=c++20 -o /tmp/coppie tools/catalogo/cinque/CoperturaCoppie.cpp
//   /tmp/coppie N RIGHE SEME SECONDI USCITA [opzioni]
//
// RIGHE counts all rows, fixed ones included.  On cost 0 the rows (fixed
// first, each sorted) go to USCITA.
//
// Options:
//   --inizio FILE    free rows to start from (further ones random, surplus
//                    ones dropped from the end)
//   --fisse FILE     rows held fixed
//   --tagli K        cut K random rows of the start (seeded) before the run,
//                    so that one start file gives many starts
//   --scendi         after a success drop the free row whose loss opens the
//                    fewest pairs and go on one row lower (USCITA.<righe>)
//   --t0 X --t1 Y --giro K   temperature from X down to Y over K moves,
//                    then again (defaults 0.6, 0.1, 20000000)
//   --quasi FILE     the rows at each new least cost (at most 3) go to
//                    FILE.<cost>: one row on the open pairs makes a design
//                    one row up, another start
//   --coppia A B MIN MAX   the pair A B lies in MIN to MAX rows (repeatable)
//   --casuali X      share of moves that put a random number into a random
//                    free row (default 0.05 with --coppia, else 0): the
//                    aimed moves never lower an excess
//
// 2 of 2 for 48 numbers, from the 121 rows shipped before (one row cut a
// run, 20 s, t0 0.18 to 0.3, t1 0.11: CamminoCoppie.py, seeds 1000-1029):
// one pair open at 120 in most runs, never none; from random rows two or
// three open after 60 s.  The rows invariant under two cycles of 24
// (OrbiteRicottura.cpp, five orbits) met every pair at 120 at once; from
// them "CamminoCoppie.py 48 119 <pool: those 120 rows> 2000 40 20" found 119
// in its first run (0.1 s), and "48 118 <pool: the 119 rows> 3000 40 20" 118
// in its first (1.7 s): the design shipped, after "PiuRighe.py --ordina
// RidottoO5N48G22".  About 13 million moves a second on a quiet core; at a
// fixed temperature the open count sits near 3 at 0.15, 20 at 0.2, 110 at 0.4.
// 2 of 2 for 28 from the 42 rows shipped before: "CamminoCoppie.py 28 41
// <pool: the 42 rows> 5000 10 10" gave 41 in its first run (0.8 s); "28 40
// <pool: the 41 rows> 6000 200 10": run 6000 two pairs short (a step of the
// walk), run 6001 40 rows at 8.3 s, the stated count, shipped after
// "PiuRighe.py --ordina RidottoO5N28G22" (quoted first and last rows in
// place).  Nothing here holds pair tallies: in that design the pairs of 2, 6
// and 26 lie in one row each, not three as in the 42 rows.  With them held
// (--coppia 2 6 3 3, 2 26 3 3, 6 26 3 3; --fisse the first row 1 2 3 6 26;
// from those 40 rows or random ones; seeds 11-16, 25 s, --t0 0.3 --t1 0.1)
// the least cost was 3 every time (three pairs open, the triple at three);
// the last row held too, seeds 1-4, also 3; two more rows through 2, 6, 26
// held, 6 to 8.
// 48 at 117 from the 118 rows and the walks of it ("CamminoCoppie.py 48 117
// ..." seeds 4000-4017 at 20 s, 7000-7022 at 40 s), and from a pool of the
// 120 rows under two cycles of 24, the 119, the 118 and seed 102's 118 (one
// to three rows cut, seeds 8000-8036 at 30 s): two pairs open at best, in
// most runs (31 of 37 in the last), never one.  The 81 rows of a transversal design on five groups of nine
// (from the field of nine) held, with three numbers more, 36 free rows:
// 16 open at best (seeds 1-3, 30 s).  By counting it cannot close with
// rows inside one group and the three: a group in seven such rows has 27
// places for its nine numbers (three rows each, as eight partners and three
// more do not fit two), so eight for the three, while each of the three
// needs three rows to meet nine; so every group wants eight rows, 40 > 36.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Riga = std::vector<int>;

int N = 0;
std::vector<Riga> Righe;  // fixed rows first
int Fisse = 0;
std::vector<int> Conta;                 // pair tally, p * (N + 1) + q, both ways
std::vector<int> Minimo, Massimo;       // stated tally of each pair (1 and any by default)
int Costo = 0;
std::vector<std::vector<int>> Con;      // free rows holding each number
std::vector<int> Aperte, Posto;         // open pairs (id p*(N+1)+q, p < q) and their places

int Id(int p, int q) { return p < q ? p * (N + 1) + q : q * (N + 1) + p; }

void Apri(int id) {
    Posto[id] = static_cast<int>(Aperte.size());
    Aperte.push_back(id);
}

void Chiudi(int id) {
    const int i = Posto[id];
    Aperte[i] = Aperte.back();
    Posto[Aperte[i]] = i;
    Aperte.pop_back();
    Posto[id] = -1;
}

int Pena(int id, int c) { return std::max(0, Minimo[id] - c) + std::max(0, c - Massimo[id]); }

void Cambia(int p, int q, int d) {
    const int id = Id(p, q);
    const int prima = Conta[id];
    Conta[id] += d;
    Costo += Pena(id, Conta[id]) - Pena(id, prima);
    const bool corta = Conta[id] < Minimo[id];
    if (corta && Posto[id] < 0) Apri(id);
    else if (!corta && Posto[id] >= 0) Chiudi(id);
}

void Metti(int ir) {
    const Riga& r = Righe[ir];
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = i + 1; j < r.size(); ++j) Cambia(r[i], r[j], +1);
    if (ir >= Fisse)
        for (int p : r) Con[p].push_back(ir);
}

void Togli(int ir) {
    const Riga& r = Righe[ir];
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = i + 1; j < r.size(); ++j) Cambia(r[i], r[j], -1);
    if (ir >= Fisse)
        for (int p : r) Con[p].erase(std::find(Con[p].begin(), Con[p].end(), ir));
}

// Cost change when row ir gives up its number at place i for `nuovo`.
int Delta(int ir, int i, int nuovo) {
    const Riga& r = Righe[ir];
    const int vecchio = r[i];
    int d = 0;
    for (size_t j = 0; j < r.size(); ++j) {
        if (static_cast<int>(j) == i) continue;
        const int v = Id(vecchio, r[j]), w = Id(nuovo, r[j]);
        d += Pena(v, Conta[v] - 1) - Pena(v, Conta[v]);
        d += Pena(w, Conta[w] + 1) - Pena(w, Conta[w]);
    }
    return d;
}

void Esegui(int ir, int i, int nuovo) {
    Riga& r = Righe[ir];
    const int vecchio = r[i];
    for (size_t j = 0; j < r.size(); ++j) {
        if (static_cast<int>(j) == i) continue;
        Cambia(vecchio, r[j], -1);
        Cambia(nuovo, r[j], +1);
    }
    auto& cv = Con[vecchio];
    cv.erase(std::find(cv.begin(), cv.end(), ir));
    Con[nuovo].push_back(ir);
    r[i] = nuovo;
}

std::vector<Riga> Leggi(const char* file) {
    std::vector<Riga> v;
    std::ifstream f(file);
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream s(linea);
        Riga r;
        int x;
        while (s >> x) r.push_back(x);
        if (r.size() == 5) v.push_back(r);
    }
    return v;
}

void Scrivi(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "w");
    for (Riga r : Righe) {
        std::sort(r.begin(), r.end());
        std::fprintf(f, "%d %d %d %d %d\n", r[0], r[1], r[2], r[3], r[4]);
    }
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "uso: N RIGHE SEME SECONDI USCITA [opzioni]\n");
        return 2;
    }
    N = std::atoi(argv[1]);
    int righe = std::atoi(argv[2]);
    const unsigned long seme = std::stoul(argv[3]);
    const double secondi = std::atof(argv[4]);
    const std::string uscita = argv[5];
    const char *inizio = nullptr, *fisse = nullptr, *quasi = nullptr;
    bool scendi = false;
    int tagli = 0;
    double casuali = -1;
    struct Tally { int a, b, lo, hi; };
    std::vector<Tally> coppie;
    double t0 = 0.6, t1 = 0.1;
    long long giro = 20000000;
    for (int i = 6; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--inizio") inizio = argv[++i];
        else if (a == "--fisse") fisse = argv[++i];
        else if (a == "--quasi") quasi = argv[++i];
        else if (a == "--tagli") tagli = std::atoi(argv[++i]);
        else if (a == "--scendi") scendi = true;
        else if (a == "--casuali") casuali = std::atof(argv[++i]);
        else if (a == "--coppia" && i + 4 < argc) {
            coppie.push_back({std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]),
                              std::atoi(argv[i + 4])});
            i += 4;
        }
        else if (a == "--t0") t0 = std::atof(argv[++i]);
        else if (a == "--t1") t1 = std::atof(argv[++i]);
        else if (a == "--giro") giro = std::atoll(argv[++i]);
        else {
            std::fprintf(stderr, "opzione sconosciuta: %s\n", a.c_str());
            return 2;
        }
    }
    std::mt19937_64 rng(seme);
    if (fisse) Righe = Leggi(fisse);
    Fisse = static_cast<int>(Righe.size());
    std::vector<Riga> libere;
    if (inizio) libere = Leggi(inizio);
    for (int k = 0; k < tagli && !libere.empty(); ++k) libere.erase(libere.begin() + rng() % libere.size());
    while (static_cast<int>(libere.size()) > righe - Fisse) libere.pop_back();
    while (static_cast<int>(libere.size()) < righe - Fisse) {
        std::vector<int> tutti(N);
        for (int p = 0; p < N; ++p) tutti[p] = p + 1;
        std::shuffle(tutti.begin(), tutti.end(), rng);
        libere.push_back(Riga(tutti.begin(), tutti.begin() + 5));
    }
    Righe.insert(Righe.end(), libere.begin(), libere.end());
    Conta.assign((N + 1) * (N + 1), 0);
    Posto.assign((N + 1) * (N + 1), -1);
    Minimo.assign((N + 1) * (N + 1), 1);
    Massimo.assign((N + 1) * (N + 1), 1 << 20);
    for (auto c : coppie) Minimo[Id(c.a, c.b)] = c.lo, Massimo[Id(c.a, c.b)] = c.hi;
    if (casuali < 0) casuali = coppie.empty() ? 0 : 0.05;
    Con.assign(N + 1, {});
    for (int p = 1; p <= N; ++p)
        for (int q = p + 1; q <= N; ++q) {
            Costo += Minimo[Id(p, q)];
            if (Minimo[Id(p, q)] > 0) Apri(Id(p, q));
        }
    for (int ir = 0; ir < static_cast<int>(Righe.size()); ++ir) Metti(ir);

    std::uniform_real_distribution<double> u(0, 1);
    const auto avvio = std::chrono::steady_clock::now();
    auto trascorsi = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - avvio).count(); };
    int minimo = Costo;
    std::fprintf(stderr, "N=%d righe=%d fisse=%d costo=%d\n", N, righe, Fisse, minimo);
    long long passi = 0;
    const double lr = std::log(t1 / t0);
    double t = t0;
    while (true) {
        if (Costo == 0) {
            const std::string f = scendi ? uscita + "." + std::to_string(righe) : uscita;
            Scrivi(f);
            std::fprintf(stderr, "%6.1f s: %d righe, tutte le coppie\n", trascorsi(), righe);
            if (!scendi || static_cast<int>(Righe.size()) <= Fisse + 1) return 0;
            // the free row whose loss costs least goes
            int via = -1, meno = 1 << 30;
            for (int ir = Fisse; ir < static_cast<int>(Righe.size()); ++ir) {
                const Riga& r = Righe[ir];
                int k = 0;
                for (size_t i = 0; i < r.size(); ++i)
                    for (size_t j = i + 1; j < r.size(); ++j) {
                        const int id = Id(r[i], r[j]);
                        k += Pena(id, Conta[id] - 1) - Pena(id, Conta[id]);
                    }
                if (k < meno || (k == meno && rng() % 2)) meno = k, via = ir;
            }
            Togli(via);
            const int ultima = static_cast<int>(Righe.size()) - 1;
            if (via != ultima) {
                Togli(ultima);
                Righe[via] = Righe[ultima];
                Righe.pop_back();
                Metti(via);
            } else {
                Righe.pop_back();
            }
            --righe;
            minimo = Costo;
        }
        if ((passi & 0xFFFF) == 0) {
            if (trascorsi() > secondi) break;
            t = t0 * std::exp(lr * static_cast<double>(passi % giro) / static_cast<double>(giro));
        }
        ++passi;
        int ir, i, b;
        if (Aperte.empty() || (casuali > 0 && u(rng) < casuali)) {
            if (static_cast<int>(Righe.size()) == Fisse) break;
            ir = Fisse + static_cast<int>(rng() % (Righe.size() - Fisse));
            i = static_cast<int>(rng() % 5);
            b = 1 + static_cast<int>(rng() % N);
            if (std::find(Righe[ir].begin(), Righe[ir].end(), b) != Righe[ir].end()) continue;
        } else {
            const int id = Aperte[rng() % Aperte.size()];
            int a = id / (N + 1);
            b = id % (N + 1);
            if (rng() & 1) std::swap(a, b);
            const auto& cand = Con[a];
            if (cand.empty()) continue;
            ir = cand[rng() % cand.size()];
            i = static_cast<int>(rng() % 5);
            if (Righe[ir][i] == a) continue;
            if (std::find(Righe[ir].begin(), Righe[ir].end(), b) != Righe[ir].end()) continue;
        }
        const int d = Delta(ir, i, b);
        if (d <= 0 || u(rng) < std::exp(-d / t)) {
            Esegui(ir, i, b);
            const int ora = Costo;
            if (ora < minimo) {
                minimo = ora;
                std::fprintf(stderr, "%6.1f s: costo %d\n", trascorsi(), ora);
                if (quasi && ora <= 3) Scrivi(std::string(quasi) + "." + std::to_string(ora));
            }
        }
    }
    std::fprintf(stderr, "tempo finito: costo %d (minimo %d), %lld passi\n", Costo, minimo, passi);
    return 1;
}
