// The AND/OR frames file andor/AndOr.txt, and the same bytes as a frame
// file andor/<name>.car and as a text file appended to a frame's list.
#include "Ambiente.h"
#include "core/conditions/QuadriAndOr.h"
#include "core/system/FileQuadri.h"

namespace {
struct Silenzio : Domande {
    int Avviso(const Messaggio& m) override { return m.Modo; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("andor/AndOr.txt", dati, n);
    LeggiQuadriAndOr(a.P->Condizioni, a.P->Cartella);
    Silenzio d;
    ElencoColonneFiltro e = NuovoElencoQuadro();
    e[1].Numeri = uint64_t{1} << 7;
    AccodaFileCar(e, a.Cartella / "andor/AndOr.txt", "AndOr.txt", d);
    RigheFileCar(e);
    AccodaTestoQuadro(e, a.Cartella / "andor/AndOr.txt", d);
    return 0;
}
