// Writes the design files ridotti/<key>.cna that the catalogue asks the
// loader for, each proved by the verifier before it is written.
//
//   qs_genera_ridotti <folder> [seconds per file] [key prefix]
//
// Prints one line per file: key, rows, and for the designs whose guarantee
// asks for every subset (g1 = g2) the lower bound of Schonheim.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/app/TestoFile.h"
#include "core/reduced/GeneratoreRidotti.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <cartella ridotti> [secondi per file] [prefisso chiave]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path cartella = argv[1];
    OpzioniGeneratore opzioni;
    opzioni.Tentativi = 1000;
    opzioni.SecondiMassimi = argc > 2 ? std::atof(argv[2]) : 20.0;
    const std::string prefisso = argc > 3 ? argv[3] : "";
    std::filesystem::create_directories(cartella);
    int errori = 0;
    for (const std::string& chiave : ChiaviFileRidotti()) {
        if (chiave.rfind(prefisso, 0) != 0) continue;
        const RequisitiFile q = RequisitiDelFile(chiave);
        const auto inizio = std::chrono::steady_clock::now();
        const auto righe = GeneraRidotto(q.NN, q.K, q.G1, q.G2, opzioni);
        const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        const EsitoVerifica esito = VerificaGaranzia(righe, q.NN, q.G1, q.G2);
        if (!esito.Valido) {
            std::fprintf(stderr, "%s: %s\n", chiave.c_str(), esito.Motivo.c_str());
            ++errori;
            continue;
        }
        ScriviFileAtomico(cartella / (chiave + ".cna"), TestoFileRidotto(righe));
        if (q.G1 == q.G2)
            std::printf("%s %6zu righe  limite di Schonheim %6lld  %.1f s\n", chiave.c_str(), righe.size(),
                        LimiteSchoenheim(q.NN, q.K, q.G1), secondi);
        else
            std::printf("%s %6zu righe  %.1f s\n", chiave.c_str(), righe.size(), secondi);
        std::fflush(stdout);
    }
    return errori == 0 ? 0 : 1;
}
