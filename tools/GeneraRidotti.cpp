// Writes the design files ridotti/<key>.cna that the catalogue asks the
// loader for, each proved by the verifier before it is written.
//
//   qs_genera_ridotti <folder> [seconds per file] [key prefix]
//   qs_genera_ridotti --migliora <folder> [seconds per file] [key prefix] [seed]
//
// The first form makes the files anew with the greedy maker; the second
// shrinks the files already in the folder with the local-search improver and
// replaces a file only by a smaller design that the verifier has proved.
// Prints one line per file: key, rows (before and after when improving), and
// for the designs whose guarantee asks for every subset (g1 = g2) the lower
// bound of Schonheim.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/app/TestoFile.h"
#include "core/reduced/GeneratoreRidotti.h"
#include "core/reduced/MiglioratoreRidotti.h"

namespace {

std::string Limite(const RequisitiFile& q) {
    if (q.G1 != q.G2) return "";
    return "  limite di Schonheim " + std::to_string(LimiteSchoenheim(q.NN, q.K, q.G1));
}

// Improves one file in place; false when the file is unreadable or not valid.
bool MiglioraFile(const std::filesystem::path& cartella, const std::string& chiave, double secondi, uint32_t seme) {
    const std::filesystem::path file = cartella / (chiave + ".cna");
    const RequisitiFile q = RequisitiDelFile(chiave);
    std::string testo;
    bool valido = false;
    if (!LeggiByteFile(file, testo)) {
        std::fprintf(stderr, "%s: file non leggibile\n", chiave.c_str());
        return false;
    }
    const auto prima = LeggiTestoFileRidotto(testo, valido);
    if (!valido || !VerificaGaranzia(prima, q.NN, q.G1, q.G2).Valido) {
        std::fprintf(stderr, "%s: il file non da la sua garanzia, lasciato com'e'\n", chiave.c_str());
        return false;
    }
    const auto inizio = std::chrono::steady_clock::now();
    OpzioniMiglioratore o;
    o.Secondi = secondi;
    o.Seme = seme;
    const auto dopo = MiglioraRidotto(prima, q.NN, q.K, q.G1, q.G2, o);
    const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    const bool meglio = dopo.size() < prima.size() && VerificaGaranzia(dopo, q.NN, q.G1, q.G2).Valido;
    if (meglio) ScriviFileAtomico(file, TestoFileRidotto(dopo));
    std::printf("%s %6zu -> %6zu righe%s  %.1f s\n", chiave.c_str(), prima.size(), meglio ? dopo.size() : prima.size(),
                Limite(q).c_str(), trascorsi);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool migliora = argc > 1 && std::strcmp(argv[1], "--migliora") == 0;
    const int a = migliora ? 2 : 1;
    if (argc <= a) {
        std::fprintf(stderr,
                     "uso: %s <cartella ridotti> [secondi per file] [prefisso chiave]\n"
                     "     %s --migliora <cartella ridotti> [secondi per file] [prefisso chiave] [seme]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::filesystem::path cartella = argv[a];
    const double secondi = argc > a + 1 ? std::atof(argv[a + 1]) : 20.0;
    const std::string prefisso = argc > a + 2 ? argv[a + 2] : "";
    const auto seme = static_cast<uint32_t>(argc > a + 3 ? std::strtoul(argv[a + 3], nullptr, 10) : 1);
    int errori = 0;
    if (!migliora) std::filesystem::create_directories(cartella);
    for (const std::string& chiave : ChiaviFileRidotti()) {
        if (chiave.rfind(prefisso, 0) != 0) continue;
        if (migliora) {
            errori += MiglioraFile(cartella, chiave, secondi, seme) ? 0 : 1;
            continue;
        }
        const RequisitiFile q = RequisitiDelFile(chiave);
        OpzioniGeneratore opzioni;
        opzioni.Tentativi = 1000;
        opzioni.SecondiMassimi = secondi;
        const auto inizio = std::chrono::steady_clock::now();
        const auto righe = GeneraRidotto(q.NN, q.K, q.G1, q.G2, opzioni);
        const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        const EsitoVerifica esito = VerificaGaranzia(righe, q.NN, q.G1, q.G2);
        if (!esito.Valido) {
            std::fprintf(stderr, "%s: %s\n", chiave.c_str(), esito.Motivo.c_str());
            ++errori;
            continue;
        }
        ScriviFileAtomico(cartella / (chiave + ".cna"), TestoFileRidotto(righe));
        std::printf("%s %6zu righe%s  %.1f s\n", chiave.c_str(), righe.size(), Limite(q).c_str(), trascorsi);
        std::fflush(stdout);
    }
    return errori == 0 ? 0 : 1;
}
