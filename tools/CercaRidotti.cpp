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
//
//   qs_cerca_ridotti migliora=<file of rows> v=19 t=3 m=4 [parti="1 3 4|2 10|5 7"]
//                    [forma=telaio|ciclo] [ulteriori=12] [obiettivo=0] [secondi=60] [seme=1]
//
// shrinks a valid design instead (MiglioratoreRidotti.h) and prints the
// smallest it reaches, or the first with `obiettivo` rows or fewer.  With
// three parts the rows keep their shape: in a frame no row holds an index of
// each part; in a cycle a row holds three indices of a part and one of the
// part after it, but for at most `ulteriori` further rows.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "core/reduced/MiglioratoreRidotti.h"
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

// The shape of a row over three parts: in a frame no row holds an index of
// each part; in a cycle the rows of three of a part and one of the part after
// it are free and every other row is counted.
std::function<int(const int*, int)> FormaDelleParti(const std::vector<RigaIndici>& parti, bool ciclo) {
    std::vector<int> parte(51, -1);
    for (size_t p = 0; p < parti.size(); ++p)
        for (int x : parti[p]) parte[x] = static_cast<int>(p);
    return [parte, ciclo](const int* r, int k) {
        std::array<int, 3> quante{};
        for (int j = 0; j < k; ++j) {
            if (parte[r[j]] < 0) return RigaVietata;
            ++quante[parte[r[j]]];
        }
        if (!ciclo) return quante[0] && quante[1] && quante[2] ? RigaVietata : RigaLibera;
        for (int p = 0; p < 3; ++p)
            if (quante[p] == 3 && quante[(p + 1) % 3] == 1) return RigaLibera;
        return RigaContata;
    };
}

int Migliora(const std::string& file, int v, int k, int t, int m, const std::vector<RigaIndici>& parti, bool ciclo,
             int ulteriori, int obiettivo, const OpzioniRicercaLocale& o) {
    std::vector<RigaIndici> righe;
    std::FILE* f = std::fopen(file.c_str(), "r");
    if (!f) {
        std::fprintf(stderr, "non posso leggere %s\n", file.c_str());
        return 2;
    }
    char linea[256];
    while (std::fgets(linea, sizeof linea, f)) {
        const auto r = Righe(linea);
        if (!r.empty()) righe.push_back(r.front());
    }
    std::fclose(f);
    OpzioniMiglioratore om;
    om.Seme = o.Seme;
    om.Secondi = o.Secondi;
    om.Obiettivo = static_cast<size_t>(obiettivo);
    if (parti.size() == 3) {
        om.Forma = FormaDelleParti(parti, ciclo);
        om.MassimoContate = ulteriori;
    }
    om.Progresso = [](size_t n, double s) { std::fprintf(stderr, "%zu righe dopo %.1f s\n", n, s); };
    const auto fatte = MiglioraRidotto(righe, v, k, t, m, om);
    if (!VerificaGaranzia(fatte, v, t, m).Valido) return 1;
    for (const auto& r : fatte) {
        for (size_t j = 0; j < r.size(); ++j) std::printf(j ? " %d" : "%d", r[j]);
        std::printf("\n");
    }
    return fatte.size() < righe.size() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    ProblemaCopertura p;
    OpzioniRicercaLocale o;
    int tentativi = 1;
    std::string migliora, forma;
    std::vector<RigaIndici> parti;
    int v = 0, m = 0, ulteriori = 0, obiettivo = 0;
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
        else if (chiave == "migliora") migliora = valore;
        else if (chiave == "v") v = std::atoi(valore.c_str());
        else if (chiave == "m") m = std::atoi(valore.c_str());
        else if (chiave == "parti") parti = Righe(valore);
        else if (chiave == "forma") forma = valore;
        else if (chiave == "ulteriori") ulteriori = std::atoi(valore.c_str());
        else if (chiave == "obiettivo") obiettivo = std::atoi(valore.c_str());
        else if (chiave == "temperatura") o.Temperatura = std::atof(valore.c_str());
        else if (chiave == "raffreddamento") o.Raffreddamento = std::atof(valore.c_str());
        else {
            std::fprintf(stderr, "argomento sconosciuto: %s\n", a.c_str());
            return 2;
        }
    }
    if (!migliora.empty())
        return Migliora(migliora, v, p.K, p.T, m ? m : p.T, parti, forma == "ciclo", ulteriori, obiettivo, o);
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
