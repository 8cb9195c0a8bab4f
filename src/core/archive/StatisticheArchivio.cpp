#include "core/archive/StatisticheArchivio.h"
#include "core/misure/MisureGruppo.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {

using Numeri5 = std::array<uint8_t, 5>;

// The position pairs of a line, in the order the pair table is built.
constexpr int CoppiePosizioni[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                        {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

bool LeggiInGioco(TabelleArchivio& a, const fs::path& cartella, std::vector<Numeri5>& numeri) {
    return LeggiNumeriArchivio(cartella / FileArchivioInGioco, numeri, &a.Anomalie);
}

// The lines of the window: the newest min(ConcorsiInGioco, 5000) draws.  False
// when the file cannot be read or no longer has the count ArchivioF found.
bool LeggiFinestra(TabelleArchivio& a, const fs::path& cartella, std::vector<Numeri5>& numeri, size_t& salta,
                   int32_t& w) {
    const int32_t concorsi = a.ConcorsiInGioco;
    if (!LeggiInGioco(a, cartella, numeri)) return false;
    if (concorsi < 0 || numeri.size() != static_cast<size_t>(concorsi)) return false;
    w = std::min(concorsi, FinestraStatistiche);
    salta = static_cast<size_t>(concorsi - w);
    return true;
}

}  // namespace

bool ArchivioF(TabelleArchivio& a, const fs::path& cartella) {
    // Counted as the statistics read the lines (RigheArchivio).
    std::vector<std::string> righe;
    const bool letto = LeggiRigheArchivio(cartella / FileArchivioInGioco, righe);
    a.ConcorsiInGioco = static_cast<int32_t>(righe.size());
    return letto;
}

// The draw count is the line count, whatever a damaged line holds.
bool ContaConcorsi(TabelleArchivio& a, const fs::path& cartella) { return ArchivioF(a, cartella); }

UltimeUscite::UltimeUscite() : ambo_(MaxCodiceAmbo + 1, 0) {}

void UltimeUscite::Aggiungi(const std::array<uint8_t, 5>& numeri) {
    ++n_;
    for (uint8_t x : numeri)
        if (x >= 1 && x <= 50) numero_[x] = n_;
    for (const auto& c : CoppiePosizioni) {
        const uint8_t a = numeri[c[0]], b = numeri[c[1]];
        if (a >= 1 && a <= 50 && b >= 1 && b <= 50 && a != b) ambo_[CodiceAmbo(std::min(a, b), std::max(a, b))] = n_;
    }
}

int32_t UltimeUscite::RitardoNumero(int x) const { return x >= 1 && x <= 50 ? n_ - numero_[x] : n_; }

int32_t UltimeUscite::EstrazioniDopoAmbo(int a, int b) const {
    if (a < 1 || a > 50 || b < 1 || b > 50 || a == b) return n_;
    return n_ - ambo_[CodiceAmbo(std::min(a, b), std::max(a, b))];
}

int32_t UltimeUscite::RitardoAmbo(int a, int b) const {
    const int32_t r = EstrazioniDopoAmbo(a, b);
    return r == 0 ? n_ : r;
}

namespace {

// The archive's tables of the `quante` draws from `inizio`.
UltimeUscite UsciteFinestra(const std::vector<Numeri5>& numeri, size_t inizio, int32_t quante) {
    UltimeUscite u;
    for (int32_t i = 0; i < quante; ++i) u.Aggiungi(numeri[inizio + static_cast<size_t>(i)]);
    return u;
}

}  // namespace

bool CalcolaRitardiNumeri(TabelleArchivio& a, const fs::path& cartella) {
    auto& ritardi = a.RitardiNumeri;
    ritardi.fill(0);
    std::vector<Numeri5> numeri;
    if (!LeggiInGioco(a, cartella, numeri)) return false;
    const UltimeUscite u = UsciteFinestra(numeri, 0, static_cast<int32_t>(numeri.size()));
    for (int x = 1; x <= 50; ++x) ritardi[x] = u.RitardoNumero(x);
    return true;
}

namespace {

// The last exits in the chosen window of draws, `w` its number of draws;
// none when the archive can't be read.
std::optional<UltimeUscite> UsciteDellaFinestra(TabelleArchivio& a, const fs::path& cartella, int32_t& w) {
    std::vector<Numeri5> numeri;
    size_t salta = 0;
    if (!LeggiFinestra(a, cartella, numeri, salta, w)) return std::nullopt;
    return UsciteFinestra(numeri, salta, w);
}

}  // namespace

bool AmbataC(TabelleArchivio& a, const fs::path& cartella) {
    auto& ritardi = a.RitardiAmbata;
    ritardi.fill(0);
    int32_t w = 0;
    const auto u = UsciteDellaFinestra(a, cartella, w);
    if (!u) return false;
    for (int x = 1; x <= 50; ++x) ritardi[x] = u->RitardoNumero(x);
    return true;
}

bool AmboSx(TabelleArchivio& a, const fs::path& cartella) {
    auto& ritardi = a.RitardiAmbi;
    ritardi.fill(0);
    int32_t w = 0;
    const auto u = UsciteDellaFinestra(a, cartella, w);
    if (!u) return false;
    // Both orders of a pair share its code 100·min + max, the one the columns ask for.
    std::fill(ritardi.begin() + 1, ritardi.end(), w);  // codes no column asks for
    for (int a = 1; a <= 50; ++a)
        for (int b = a + 1; b <= 50; ++b) ritardi[CodiceAmbo(a, b)] = u->RitardoAmbo(a, b);
    return true;
}

std::array<int64_t, 6> MisureRitardiVari(int32_t uscite, int32_t ritardo, int32_t ritMax, int32_t w) {
    std::array<int64_t, 6> m{int64_t{uscite} * 10000, 0, int64_t{ritardo} * 10000, int64_t{ritMax} * 10000, 0, 0};
    if (uscite <= 0 || w <= 0) return m;
    const int64_t ciclo = DivisioneDecimale(w, uscite);
    m[1] = ArrotondaDueDecimali(ciclo);
    // The index passes through single precision before it is held with four
    // decimals, so that it rounds as it always has.
    const float indice = static_cast<float>(ritardo / (static_cast<double>(ciclo) / 10000.0));
    m[4] = ArrotondaDueDecimali(static_cast<int64_t>(std::nearbyint(static_cast<double>(indice) * 10000.0)));
    m[5] = ArrotondaDueDecimali(DivisioneDecimale(int64_t{uscite} * 100, w));
    return m;
}

bool RitardiVari(TabelleArchivio& a, const fs::path& cartella) {
    std::vector<Numeri5> numeri;
    size_t salta = 0;
    int32_t w = 0;
    if (!LeggiFinestra(a, cartella, numeri, salta, w)) return false;

    std::array<int32_t, 51> conta{}, corsa{}, massimo{}, attuale{};
    int32_t k = w;
    for (int32_t i = 0; i < w; ++i) {
        const Numeri5& r = numeri[salta + static_cast<size_t>(i)];
        --k;
        // Per draw: a number written twice in a line is one exit.
        std::array<bool, 51> presente{};
        for (uint8_t x : r) presente[x] = true;
        for (int x = 0; x <= 50; ++x) {
            if (!presente[x]) {
                ++corsa[x];
                continue;
            }
            ++conta[x];
            attuale[x] = k;
            massimo[x] = std::max(massimo[x], corsa[x]);
            corsa[x] = 0;
        }
    }

    for (int x = 1; x <= 50; ++x) {
        const int32_t n = conta[x];
        const auto m = MisureRitardiVari(n, n == 0 ? w : attuale[x], massimo[x], w);
        a.UsciteNumeri[x] = n;
        a.RitardoAttualeNumeri[x] = n == 0 ? w : attuale[x];
        a.RitardoMassimoNumeri[x] = massimo[x];
        a.CicloMedioNumeri[x] = m[1];
        a.IndiceRitardoNumeri[x] = m[4];
        a.FrequenzaNumeri[x] = m[5];
    }
    return true;
}

void CalcolaStatisticheArchivio(TabelleArchivio& a, const fs::path& cartella) {
    ArchivioF(a, cartella);
    AmbataC(a, cartella);
    AmboSx(a, cartella);
    RitardiVari(a, cartella);
}
