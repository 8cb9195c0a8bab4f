/*
 * Adds up over all words how many sets count for each limit, and picks at run time between two
 * builds of the same loop. Results are added to conti, which is not cleared here.
 */
#include "core/misure/PianiBit.h"

#include <bit>

namespace {

// Forced inline so that the loop is compiled for the target of its caller; as a separate function
// it would miss the popcnt instruction in ContaIstruzione.
[[gnu::always_inline]] inline void ContaCasi(const Casi* casi, size_t limiti, const uint64_t* m, const uint64_t* g,
                                             int parole, int32_t* conti) {
    if (limiti == 1) {
        // One count kept in a register: a sum through memory would wait on
        // itself at every word.
        int32_t n = 0;
        for (int w = 0; w < parole; ++w) n += std::popcount(casi[w].In(m[w], g[w]));
        conti[0] += n;
        return;
    }
    // Each word owns limiti consecutive cells: with limiti 3, word 2 and limit 1 read casi[7].
    for (int w = 0; w < parole; ++w)
        for (size_t j = 0; j < limiti; ++j) conti[j] += std::popcount(casi[w * limiti + j].In(m[w], g[w]));
}

void ContaPortabile(const Casi* casi, size_t limiti, const uint64_t* m, const uint64_t* g, int parole, int32_t* conti) {
    ContaCasi(casi, limiti, m, g, parole, conti);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QS_CONTA_ISTRUZIONE 1
[[gnu::target("popcnt")]] void ContaIstruzione(const Casi* casi, size_t limiti, const uint64_t* m, const uint64_t* g,
                                               int parole, int32_t* conti) {
    ContaCasi(casi, limiti, m, g, parole, conti);
}
#endif

}  // namespace

FunzioneConta ContaAdatta() {
#ifdef QS_CONTA_ISTRUZIONE
    if (__builtin_cpu_supports("popcnt")) return ContaIstruzione;
#endif
    return ContaPortabile;
}
