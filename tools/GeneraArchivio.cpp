// Writes the sample draw archive shipped in data/nebu: about 2,000 made-up
// draws, two a week (Tuesday and Friday) from January 2007, five different
// numbers 1..50 in ascending order and two different EuroNumeri 1..12 each,
// in the master-archive line layout, plus the working archive holding every
// draw.  The generator is seeded, so the same files come out every time.
//
//   qs_genera_archivio [folder]      (default: data/nebu)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"

namespace {

constexpr int NumeroConcorsi = 2000;

// splitmix64: small, fast, and the same on every machine and library (the
// standard distributions are not).
struct Generatore {
    uint64_t stato;
    uint64_t Prossimo() {
        uint64_t z = (stato += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 1..n.
    int32_t Tra1E(int32_t n) { return static_cast<int32_t>(Prossimo() % static_cast<uint64_t>(n)) + 1; }
};

// "12.345.678,90": always 13 characters for amounts of 10,000,000.00 and more.
std::string TestoMontepremi(int64_t centesimi) {
    const int64_t euro = centesimi / 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld.%03lld.%03lld,%02lld", static_cast<long long>(euro / 1'000'000),
                  static_cast<long long>(euro / 1000 % 1000), static_cast<long long>(euro % 1000),
                  static_cast<long long>(centesimi % 100));
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace std::chrono;
    const std::filesystem::path cartella = argc > 1 ? argv[1] : "data/nebu";
    Generatore g{20070102};
    sys_days giorno = sys_days{year{2007} / January / 2};  // a Tuesday
    std::vector<std::string> master, inGioco;
    int64_t montepremi = 1'500'000'000;  // cents
    for (int i = 0; i < NumeroConcorsi; ++i) {
        RigaArchivio r;
        std::array<bool, 51> preso{};
        for (int k = 0; k < 5; ++k) {
            int32_t n;
            do n = g.Tra1E(50);
            while (preso[n]);
            preso[n] = true;
            r.Numeri[k] = n;
        }
        std::sort(r.Numeri.begin(), r.Numeri.end());
        r.EuroNumeri[0] = g.Tra1E(12);
        do r.EuroNumeri[1] = g.Tra1E(12);
        while (r.EuroNumeri[1] == r.EuroNumeri[0]);
        const year_month_day d{giorno};
        r.Giorno = static_cast<int32_t>(static_cast<unsigned>(d.day()));
        r.Mese = static_cast<int32_t>(static_cast<unsigned>(d.month()));
        r.Anno = static_cast<int32_t>(d.year());
        // The jackpot grows until somebody wins it, then starts again.
        const int32_t tiro = g.Tra1E(100);
        r.Vincitori = tiro <= 4 ? g.Tra1E(3) : 0;
        r.Montepremi = TestoMontepremi(montepremi + g.Tra1E(99));
        montepremi = r.Vincitori > 0 ? 1'000'000'000 + int64_t{g.Tra1E(500'000)} * 100
                                     : std::min<int64_t>(montepremi + 80'000'000 + int64_t{g.Tra1E(40'000'000)},
                                                         9'900'000'000);
        const std::string riga = TestoRigaArchivio(r);
        if (!ControllaRigaArchivio(riga).empty()) {
            std::fprintf(stderr, "riga non valida: %s\n", riga.c_str());
            return 1;
        }
        master.push_back(riga);
        inGioco.push_back(riga.substr(0, LunghezzaRigaInGioco));
        giorno += days{(i % 2 == 0) ? 3 : 4};  // Tuesday -> Friday -> Tuesday
    }
    std::filesystem::create_directories(cartella);
    for (const auto& [nome, righe] : {std::pair{"archivio.cna", &master}, std::pair{"archivio2.cna", &inGioco}}) {
        const std::string errore = ScriviRigheFile(cartella / nome, *righe);
        if (!errore.empty()) {
            std::fprintf(stderr, "%s\n", errore.c_str());
            return 1;
        }
    }
    std::printf("%d estrazioni scritte in %s\n", NumeroConcorsi, cartella.string().c_str());
    return 0;
}
