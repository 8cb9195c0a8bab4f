#include "core/system/FigureArchivio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/misure/MisureGruppo.h"

namespace {

double Decimale(int64_t fisso) { return static_cast<double>(fisso) / 10000.0; }

void CopiaMisure(FiguraArchivio& f, const MisureGruppo& m) {
    f.Usciti = m.Usciti;
    f.Frequenza = Decimale(m.Frequenza);
    f.Ritardo = m.Ritardo;
    f.RitMax = m.RitMax;
    f.Ciclo = Decimale(m.Ciclo);
}

// The pass shared by every table: `chiavi(i, segna)` calls segna(k) for each
// key k of draw i (a key outside 0..K-1, or one given twice, counts once or
// not at all).  Each key remembers the draw it was last seen in, so a draw
// costs only its own keys, however many keys there are.
template <typename Chiavi>
std::vector<FiguraArchivio> Figure(size_t quante, size_t estrazioni, int32_t concorsi, Chiavi chiavi) {
    std::vector<ConteggioUscite> c(quante);
    for (size_t i = 0; i < estrazioni; ++i) {
        const auto numero = static_cast<int32_t>(i + 1);
        chiavi(i, [&](size_t k) {
            if (k < quante && c[k].Ultima != numero) c[k].Uscita(numero);
        });
    }
    std::vector<FiguraArchivio> f(quante);
    for (size_t k = 0; k < quante; ++k) CopiaMisure(f[k], ChiudiMisure(c[k], concorsi));
    return f;
}

template <size_t K>
std::array<FiguraArchivio, K> InTabella(const std::vector<FiguraArchivio>& v) {
    std::array<FiguraArchivio, K> a{};
    std::copy_n(v.begin(), K, a.begin());
    return a;
}

}  // namespace

std::array<FiguraArchivio, 51> FrequenzeNumeri(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi) {
    auto f = InTabella<51>(Figure(51, estrazioni.size(), concorsi, [&](size_t i, auto segna) {
        for (uint8_t n : estrazioni[i])
            if (n >= 1 && n <= 50) segna(n);
    }));
    f[0] = FiguraArchivio{};
    return f;
}

std::array<FiguraArchivio, 6> StatistichePronostico(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                                    const std::array<int32_t, 51>& stato) {
    return InTabella<6>(Figure(6, estrazioni.size(), concorsi, [&](size_t i, auto segna) {
        int h = 0;
        for (uint8_t n : estrazioni[i]) h += n >= 1 && n <= 50 && stato[n] > 0;
        segna(static_cast<size_t>(h));
    }));
}

std::vector<FiguraArchivio> FigureMisura(std::span<const int32_t> misure, int32_t concorsi, int32_t minimo,
                                         int32_t massimo) {
    const size_t quante = massimo >= minimo ? static_cast<size_t>(int64_t{massimo} - minimo + 1) : 0;
    if (std::none_of(misure.begin(), misure.end(),
                     [](int32_t x) { return x == MisuraSoloConteggio || x == MisuraIgnorata; }))
        return Figure(quante, misure.size(), concorsi, [&](size_t i, auto segna) {
            if (misure[i] >= minimo && misure[i] <= massimo) segna(static_cast<size_t>(int64_t{misure[i]} - minimo));
        });
    // The draws that keep their place are numbered; a run of a value leaves
    // out the count-only draws that fell in it.
    std::vector<ConteggioUscite> c(quante);
    std::vector<int32_t> soliAllUltima(quante, 0);
    int32_t numero = 0, soli = 0, ignorate = 0;
    for (const int32_t x : misure) {
        if (x == MisuraIgnorata) {
            ++ignorate;
            continue;
        }
        ++numero;
        if (x == MisuraSoloConteggio) {
            ++soli;
            continue;
        }
        if (x < minimo || x > massimo) continue;
        const auto k = static_cast<size_t>(int64_t{x} - minimo);
        ConteggioUscite& u = c[k];
        u.RitMax = std::max(u.RitMax, numero - u.Ultima - 1 - (soli - soliAllUltima[k]));
        ++u.Usciti;
        u.Ultima = numero;
        soliAllUltima[k] = soli;
    }
    // A delay counts the draws after the value's last exit that kept their
    // place: the ignored ones are not there for it either.
    std::vector<FiguraArchivio> f(quante);
    for (size_t k = 0; k < quante; ++k)
        CopiaMisure(f[k], MisureDa(c[k].Usciti, concorsi - ignorate - c[k].Ultima, c[k].RitMax, concorsi));
    return f;
}

std::vector<FiguraArchivio> FigureValori(const std::vector<int32_t>& valori, size_t quanti) {
    return FigureMisura(valori, static_cast<int32_t>(valori.size()), 0, static_cast<int32_t>(quanti) - 1);
}

void CompletaFigura(FiguraArchivio& x, int32_t concorsi) {
    const int32_t ritMax = x.RitMax;  // the caller's count stands, even for a key never out
    CopiaMisure(x, MisureDa(x.Usciti, x.Ritardo, x.RitMax, concorsi));
    x.RitMax = ritMax;
}

int ClasseCiclo(double ciclo) { return ciclo >= 2 ? 2 : ciclo >= 1 ? 1 : 0; }

std::string TestoDecimale2(double valore, char separatore) {
    // The figures are held to four decimals: the one "###0.00" of the statistics.
    return TestoDueDecimali(std::llround(valore * 10000.0), separatore);
}

std::string TestoCiclo(double ciclo, char separatore, size_t larghezza) {
    return TestoDecimale2(ciclo, separatore).substr(0, larghezza);
}
