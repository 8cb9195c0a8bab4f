// Drives the local search of the catalogue (RicercaLocaleRidotti.h) for one
// design whose rows no construction gives, and prints its rows, one a line,
// in numeric order; tools/catalogo/GeneraCatalogo.py takes them from there.
//
//   qs_cerca_ridotti etichette=1-13,20 k=4 t=2 righe=37 [fisse="1 2 3|4 5 6 7"]
//                    [minimo=1] [massimo=0] [speciale="1 5 6:3:3"]... [secondi=60]
//                    [seme=1] [tentativi=1]
//
// The free rows are drawn from the labels; the fixed rows count toward the
// tallies and are printed first.  Exit status 1 when no run reached a design.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/reduced/RicercaLocaleRidotti.h"

namespace {

std::vector<int> Etichette(const std::string& s) {
    std::vector<int> e;
    std::stringstream in(s);
    std::string parte;
    while (std::getline(in, parte, ',')) {
        const auto trattino = parte.find('-');
        const int da = std::atoi(parte.c_str());
        const int a = trattino == std::string::npos ? da : std::atoi(parte.c_str() + trattino + 1);
        for (int x = da; x <= a; ++x) e.push_back(x);
    }
    return e;
}

std::vector<RigaIndici> Righe(const std::string& s) {
    std::vector<RigaIndici> righe;
    std::stringstream in(s);
    std::string riga;
    while (std::getline(in, riga, '|')) {
        std::stringstream r(riga);
        RigaIndici x;
        for (int v; r >> v;) x.push_back(v);
        if (!x.empty()) righe.push_back(x);
    }
    return righe;
}

}  // namespace

int main(int argc, char** argv) {
    ProblemaCopertura p;
    OpzioniRicercaLocale o;
    int tentativi = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto uguale = a.find('=');
        const std::string chiave = a.substr(0, uguale), valore = uguale == std::string::npos ? "" : a.substr(uguale + 1);
        if (chiave == "etichette") p.Etichette = Etichette(valore);
        else if (chiave == "k") p.K = std::atoi(valore.c_str());
        else if (chiave == "t") p.T = std::atoi(valore.c_str());
        else if (chiave == "righe") p.Righe = std::atoi(valore.c_str());
        else if (chiave == "fisse") p.Fisse = Righe(valore);
        else if (chiave == "partenza") p.Partenza = Righe(valore);
        else if (chiave == "minimo") p.Minimo = std::atoi(valore.c_str());
        else if (chiave == "massimo") p.Massimo = std::atoi(valore.c_str());
        else if (chiave == "speciale") {
            const auto c1 = valore.find(':'), c2 = valore.rfind(':');
            p.Speciali.push_back({Righe(valore.substr(0, c1)).front(), std::atoi(valore.c_str() + c1 + 1),
                                  std::atoi(valore.c_str() + c2 + 1)});
        } else if (chiave == "secondi") o.Secondi = std::atof(valore.c_str());
        else if (chiave == "seme") o.Seme = static_cast<uint32_t>(std::atoi(valore.c_str()));
        else if (chiave == "tentativi") tentativi = std::atoi(valore.c_str());
        else if (chiave == "temperatura") o.Temperatura = std::atof(valore.c_str());
        else if (chiave == "raffreddamento") o.Raffreddamento = std::atof(valore.c_str());
        else {
            std::fprintf(stderr, "argomento sconosciuto: %s\n", a.c_str());
            return 2;
        }
    }
    const double secondi = o.Secondi;
    for (int t = 0; t < tentativi; ++t) {
        o.Secondi = secondi / tentativi;
        const auto inizio = std::chrono::steady_clock::now();
        int64_t costo = 0;
        auto righe = CercaCopertura(p, o, &costo);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (!righe) {
            std::fprintf(stderr, "seme %u: costo %lld dopo %.1f s\n", o.Seme, static_cast<long long>(costo), s);
            ++o.Seme;
            continue;
        }
        std::sort(righe->begin(), righe->end());
        for (const auto& r : p.Fisse) {
            for (size_t j = 0; j < r.size(); ++j) std::printf(j ? " %d" : "%d", r[j]);
            std::printf("\n");
        }
        for (const auto& r : *righe) {
            for (size_t j = 0; j < r.size(); ++j) std::printf(j ? " %d" : "%d", r[j]);
            std::printf("\n");
        }
        std::fprintf(stderr, "seme %u: %d righe in %.1f s\n", o.Seme, p.Righe, s);
        return 0;
    }
    return 1;
}
