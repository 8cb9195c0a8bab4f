#include "core/archive/StatisticheArchivio.h"

#include <algorithm>
#include <cmath>

#include "core/app/Programma.h"
#include "core/app/TestoFile.h"

namespace {

using Numeri5 = std::array<uint8_t, 5>;

// The position pairs of a line, in the order the pair table is built.
constexpr int CoppiePosizioni[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                        {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

bool LeggiInGioco(Programma& p, std::vector<Numeri5>& numeri) {
    return LeggiNumeriArchivio(p.Percorso(FileArchivioInGioco), numeri, &p.Archivio.Anomalie);
}

// The lines of the window: the newest min(ConcorsiInGioco, 5000) draws.  False
// when the file cannot be read or no longer has the count ArchivioF found.
bool LeggiFinestra(Programma& p, std::vector<Numeri5>& numeri, size_t& salta, int32_t& w) {
    const int32_t concorsi = p.Archivio.ConcorsiInGioco;
    if (!LeggiInGioco(p, numeri)) return false;
    if (concorsi < 0 || numeri.size() != static_cast<size_t>(concorsi)) return false;
    w = std::min(concorsi, FinestraStatistiche);
    salta = static_cast<size_t>(concorsi - w);
    return true;
}

}  // namespace

int64_t DivisioneDecimale(int64_t a, int64_t b) {
    const bool negativo = (a < 0) != (b < 0);
    const uint64_t num = static_cast<uint64_t>(a < 0 ? -a : a) * 10000u;
    const uint64_t den = static_cast<uint64_t>(b < 0 ? -b : b);
    uint64_t q = num / den;
    const uint64_t r2 = 2 * (num % den);
    if (r2 > den || (r2 == den && (q & 1u))) ++q;
    return negativo ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
}

int64_t ArrotondaDueDecimali(int64_t valore) {
    if (valore >= 0) return (valore + 50) / 100 * 100;
    return -((-valore + 50) / 100 * 100);
}

bool ArchivioF(Programma& p) {
    return ContaRigheFile(p.Percorso(FileArchivioInGioco), p.Archivio.ConcorsiInGioco);
}

bool ContaConcorsi(Programma& p) {
    p.Archivio.ConcorsiInGioco = 0;
    std::string byte;
    if (!LeggiByteFile(p.Percorso(FileArchivioInGioco), byte)) return false;
    LettoreTesto l(std::move(byte), FileArchivioInGioco);
    try {
        while (!l.FineAssoluta()) {
            l.Testo();
            ++p.Archivio.ConcorsiInGioco;
        }
    } catch (const ErroreLettura&) {
        return false;
    }
    return true;
}

namespace {

// The delay of each number over the `quante` draws from `inizio`: how many of
// them come after the newest one holding it (all of them when none does).
void RitardiDalleUscite(const std::vector<Numeri5>& numeri, size_t inizio, int32_t quante,
                        std::array<int32_t, 51>& ritardi) {
    std::array<int32_t, 51> ultima{};  // 1-based draw of the newest appearance, 0 = never
    for (int32_t i = 1; i <= quante; ++i)
        for (uint8_t x : numeri[inizio + static_cast<size_t>(i - 1)]) ultima[x] = i;
    for (int j = 1; j <= 50; ++j) ritardi[j] = quante - ultima[j];
}

}  // namespace

bool CalcolaRitardiNumeri(Programma& p) {
    auto& ritardi = p.Archivio.RitardiNumeri;
    ritardi.fill(0);
    std::vector<Numeri5> numeri;
    if (!LeggiInGioco(p, numeri)) return false;
    RitardiDalleUscite(numeri, 0, static_cast<int32_t>(numeri.size()), ritardi);
    return true;
}

bool AmbataC(Programma& p) {
    auto& ritardi = p.Archivio.RitardiAmbata;
    ritardi.fill(0);
    std::vector<Numeri5> numeri;
    size_t salta = 0;
    int32_t w = 0;
    if (!LeggiFinestra(p, numeri, salta, w)) return false;
    RitardiDalleUscite(numeri, salta, w, ritardi);
    return true;
}

bool AmboSx(Programma& p) {
    auto& ritardi = p.Archivio.RitardiAmbi;
    ritardi.fill(0);
    std::vector<Numeri5> numeri;
    size_t salta = 0;
    int32_t w = 0;
    if (!LeggiFinestra(p, numeri, salta, w)) return false;
    std::vector<int32_t> ultima(MaxCodiceAmbo + 1, 0);
    for (int32_t i = 1; i <= w; ++i) {
        const Numeri5& r = numeri[salta + static_cast<size_t>(i - 1)];
        for (const auto& c : CoppiePosizioni) {
            const uint8_t a = r[c[0]], b = r[c[1]];
            if (a != 0 && b != 0) ultima[CodiceAmbo(a, b)] = i;  // both bounded to 1..50
        }
    }
    // A pair of the newest draw is given the window size too, as the delay
    // conditions expect: no entry is 0 while the window holds a draw.
    for (int32_t c = 1; c <= MaxCodiceAmbo; ++c) {
        const int32_t r = w - ultima[c];
        ritardi[c] = r == 0 ? w : r;
    }
    return true;
}

bool RitardiVari(Programma& p) {
    std::vector<Numeri5> numeri;
    size_t salta = 0;
    int32_t w = 0;
    if (!LeggiFinestra(p, numeri, salta, w)) return false;

    std::array<int32_t, 51> conta{}, corsa{}, massimo{}, attuale{};
    int32_t k = w;
    for (int32_t i = 0; i < w; ++i) {
        const Numeri5& r = numeri[salta + static_cast<size_t>(i)];
        --k;
        std::array<bool, 51> presente{};
        for (uint8_t x : r) {
            ++conta[x];
            attuale[x] = k;
            presente[x] = true;
        }
        for (int x = 0; x <= 50; ++x)
            if (!presente[x]) ++corsa[x];
        for (uint8_t x : r) {
            massimo[x] = std::max(massimo[x], corsa[x]);
            corsa[x] = 0;
        }
    }

    TabelleArchivio& a = p.Archivio;
    for (int x = 1; x <= 50; ++x) {
        const int32_t n = conta[x];
        a.UsciteNumeri[x] = n;
        a.RitardoAttualeNumeri[x] = n == 0 ? w : attuale[x];
        a.RitardoMassimoNumeri[x] = massimo[x];
        if (n == 0) {
            a.FrequenzaNumeri[x] = a.CicloMedioNumeri[x] = a.IndiceRitardoNumeri[x] = 0;
            continue;
        }
        const int64_t ciclo = DivisioneDecimale(w, n);
        a.FrequenzaNumeri[x] = ArrotondaDueDecimali(DivisioneDecimale(int64_t{n} * 100, w));
        a.CicloMedioNumeri[x] = ArrotondaDueDecimali(ciclo);
        // The index passes through single precision before it is held with
        // four decimals, so that it rounds as it always has.
        const float indice = static_cast<float>(attuale[x] / (static_cast<double>(ciclo) / 10000.0));
        const auto indice4 = static_cast<int64_t>(std::nearbyint(static_cast<double>(indice) * 10000.0));
        a.IndiceRitardoNumeri[x] = ArrotondaDueDecimali(indice4);
    }
    return true;
}

void CalcolaStatisticheArchivio(Programma& p) {
    ArchivioF(p);
    AmbataC(p);
    AmboSx(p);
    RitardiVari(p);
}
