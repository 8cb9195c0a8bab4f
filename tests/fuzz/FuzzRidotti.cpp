// Design files of the catalogue (ridotti/<key>.cna) and personal designs
// (ridotti/<name>.rid).
#include "Ambiente.h"
#include "core/reduced/GeneratoreRidotti.h"
#include "core/reduced/MatriceRidotto.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/RidottoPersonale.h"

// The same bytes go whole to three readers; none sits in a try block, so an exception escaping one
// ends the run as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    // The file's stem repeats the value of nome below, so change both together.
    a.Scrivi("ridotti/O5N12F0G44V01.cna", dati, n);
    std::string nome = "O5N12F0G44V01";
    RigheRidotto righe;
    std::string errore;
    const int32_t conteggio = CaricaRidottoDaFile(a.Cartella, nome, righe, errore);
    // A count of zero or less skips the matrix, leaving righe unused.
    if (conteggio > 0) {
        auto matrice = std::make_unique<MatriceRidotto>();
        CompilaMatriceRidotto(*matrice, righe, conteggio, 12);
    }
    bool valido = false;
    LeggiTestoFileRidotto(fuzz::Testo(dati, n), valido);

    a.Scrivi("ridotti/fuzz.rid", dati, n);
    RidottoPersonale personale;
    LeggiRidottoPersonale(a.Cartella / "ridotti/fuzz.rid", personale);
    return 0;
}
