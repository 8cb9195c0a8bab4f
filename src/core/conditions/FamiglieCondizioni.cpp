// The condition families the development tests, one line per family: the
// pass, the codes it answers and its test function (see
// core/development/Protocollo.h for the protocol a test follows).
#include "core/development/Protocollo.h"

std::span<const FamigliaProve> FamiglieCondizioni() {
    static const FamigliaProve famiglie[] = {
        // {Passata::Blocchi, 4, 7, ProvaSomme, nullptr},
        {Passata::Blocchi, 0, -1, nullptr, nullptr},  // placeholder: an empty range, registers nothing
    };
    return famiglie;
}

AccumulaStatistiche StatisticheColonne() { return nullptr; }
