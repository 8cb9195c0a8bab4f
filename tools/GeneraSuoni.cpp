// Writes the program's three short sounds as WAV files (16-bit mono PCM,
// 22050 Hz) into the folder given as the first argument: Notify.wav (a
// two-note chime), Ding.wav (a bell stroke), Recycle.wav (a rustle that
// falls away).  The files in src/gui/app/suoni/ were made by this program.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Frequenza = 22050;
constexpr double Pi = 3.14159265358979323846;

void Scrivi(const std::string& file, const std::vector<double>& campioni) {
    std::ofstream f(file, std::ios::binary);
    auto u32 = [&f](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&f](uint16_t v) { for (int i = 0; i < 2; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    const uint32_t dati = static_cast<uint32_t>(campioni.size() * 2);
    f.write("RIFF", 4);
    u32(36 + dati);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(Frequenza);
    u32(Frequenza * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dati);
    for (double c : campioni) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(c, -1.0, 1.0) * 30000))));
}

// A struck note: a few partials under an exponential decay.
void Nota(std::vector<double>& s, double inizio, double durata, double hz, double smorzamento, double forza) {
    const size_t a = static_cast<size_t>(inizio * Frequenza);
    const size_t n = static_cast<size_t>(durata * Frequenza);
    if (s.size() < a + n) s.resize(a + n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Frequenza;
        const double attacco = std::min(1.0, t / 0.004);
        const double inv = attacco * std::exp(-t * smorzamento);
        s[a + i] += forza * inv *
                    (0.7 * std::sin(2 * Pi * hz * t) + 0.2 * std::sin(2 * Pi * hz * 2.01 * t) +
                     0.1 * std::sin(2 * Pi * hz * 3.02 * t));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cartella = argc > 1 ? argv[1] : ".";
    std::vector<double> notifica;
    Nota(notifica, 0.0, 0.45, 784.0, 7.0, 0.6);   // G5
    Nota(notifica, 0.14, 0.6, 1046.5, 6.0, 0.6);  // C6
    Scrivi(cartella + "/Notify.wav", notifica);

    std::vector<double> campanello;
    Nota(campanello, 0.0, 0.9, 1318.5, 5.0, 0.8);  // E6
    Scrivi(cartella + "/Ding.wav", campanello);

    std::vector<double> cestino(static_cast<size_t>(0.5 * Frequenza));
    std::mt19937 caso(12345);
    std::uniform_real_distribution<double> rumore(-1.0, 1.0);
    double filtrato = 0.0;
    for (size_t i = 0; i < cestino.size(); ++i) {
        const double t = static_cast<double>(i) / Frequenza;
        filtrato = 0.6 * filtrato + 0.4 * rumore(caso);  // a softer, paper-like hiss
        const double crepitio = (i % 700 < 60) ? 1.0 : 0.55;
        cestino[i] = 0.5 * filtrato * crepitio * std::exp(-t * 6.0) * std::min(1.0, t / 0.01);
    }
    Scrivi(cartella + "/Recycle.wav", cestino);
    return 0;
}
