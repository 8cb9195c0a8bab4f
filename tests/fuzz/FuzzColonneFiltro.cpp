// The filter-column files: a .cac file and a user's text file appended to
// the editor's list.
#include "Ambiente.h"
#include "core/conditions/ElencoColonneFiltro.h"

namespace {
struct Silenzio : Domande {
    int Avviso(const Messaggio& m) override { return m.Modo; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("andor/fuzz.cac", dati, n);
    Silenzio d;
    ElencoColonneFiltro e;
    e[1].Numeri = uint64_t{1} << 7;
    AccodaFileCac(e, a.Cartella / "andor/fuzz.cac", "fuzz.cac", d);
    RigheFileCac(e);
    AccodaFileTesto(e, a.Cartella / "andor/fuzz.cac", d);
    return 0;
}
