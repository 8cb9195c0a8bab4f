// System file quv/<name>.sse, frame section included, in the current and the
// previous version's layout, in each load mode.
#include "Ambiente.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/system/FileSistema.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    a.Scrivi("quv/fuzz.sse", dati, n);
    static const uint8_t modi[] = {0, 1, 10};
    const uint8_t modo = modi[n % 3];
    LeggiSistema(*a.P, "fuzz", modo);
    LeggiSistemaVersionePrecedente(*a.P, "fuzz", modo);
    return 0;
}
