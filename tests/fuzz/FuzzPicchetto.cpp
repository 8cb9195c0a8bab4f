// The weight tables picchetto/picchetto.txt and a saved row set of the
// weighted-sum condition, appended to the rows in force.
#include "Ambiente.h"
#include "core/app/TestoFile.h"
#include "core/conditions/Picchetto.h"
#include "core/conditions/RighePicchetto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi(FilePicchetti, dati, n);
    TabellePicchetti valori{};
    LeggiPicchetti(a.Cartella / FilePicchetti, valori);
    CompattaPicchetti(valori);

    a.Scrivi("picchetto/righe.txt", dati, n);
    try {
        const auto s = LeggiRighePicchetto(a.Cartella / "picchetto/righe.txt");
        TabelleCondizioni t;
        if (AccodaRighePicchetto(t, s)) TestoRighePicchetto(RighePicchettoDaTabelle(t, 1));
    } catch (const ErroreLettura&) {
    }
    return 0;
}
