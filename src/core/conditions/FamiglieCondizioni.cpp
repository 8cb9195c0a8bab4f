// The condition families the development tests, one line per family: the
// pass, the codes it answers and its test function (see
// core/development/Protocollo.h for the protocol a test follows).
#include <vector>

#include "core/conditions/StatisticheSistema.h"
#include "core/conditions/TestCondizioni.h"

// Builds the table on the first call and returns a view of that same static vector on every later
// one, so the span stays valid after the return and callers own nothing. Codes repeat across
// passes: 3 is ProvaPariDispari under Blocchi and a ProvaConteggio test under Codici, so a code
// identifies a family only together with its pass. Within one pass the ranges must not overlap.
std::span<const FamigliaProve> FamiglieCondizioni() {
    static const std::vector<FamigliaProve> famiglie = [] {
        constexpr Passata B = Passata::Blocchi, C = Passata::Codici;
        // One preparation function shared by the delay families and all the count conditions; rows
        // with nullptr name no preparation.
        const PreparaFamiglia misure = PreparaMisureCondivise;
        std::vector<FamigliaProve> f = {
            {B, 2, 2, ProvaColonneFiltro, PreparaColonneFiltro},
            {B, 3, 3, ProvaPariDispari, PreparaPariDispari},
            {B, 4, 4, ProvaSommaTotale, nullptr},
            {B, 5, 5, ProvaSommaPari, nullptr},
            {B, 6, 6, ProvaSommaDispari, nullptr},
            {B, 7, 7, ProvaSommaRitardi, misure},
            {B, 8, 8, ProvaDistanzaEstrema, nullptr},
            {B, 9, 9, ProvaDistanzaMinima, nullptr},
            {B, 10, 10, ProvaDistanzaMassima, nullptr},
            {B, 11, 11, ProvaDistanzaMedia, nullptr},
            {B, 12, 16, ProvaCasella, nullptr},
            {B, 18, 20, ProvaBaricentro, nullptr},
            {B, 21, 23, ProvaSommaDecUnita, nullptr},
            {B, 24, 24, ProvaNumeroDiCifre, nullptr},
            {B, 25, 34, ProvaPresenzaCifra, nullptr},
            {B, 37, 46, ProvaDistanzaTraNumeri, nullptr},
            {C, 51, 58, ProvaResto, nullptr},
            {C, 78, 78, ProvaRitardiVari, PreparaRitardiVari},
            {C, 79, 79, ProvaDecineUnitaDiff, nullptr},
            {C, 88, 97, ProvaPosizioneCifra, nullptr},
            {C, 141, 141, ProvaRitardoSommaAmbata, misure},
            {C, 142, 142, ProvaRitardoAmbi, misure},
            {C, 143, 143, ProvaPicchetto, PreparaPicchetto},
        };
        // The count conditions 1..50 and 62..64, one test each.
        for (int id = 1; id <= 64; ++id)
            if (id <= 50 || id >= 62) f.push_back({C, id, id, ProvaConteggio(id), misure});
        // By now the loop has added 53 single-code rows after the 23 listed ones, skipping 51..61
        // because ProvaResto already holds 51..58 in this pass.
        return f;
    }();
    return famiglie;
}

// Hands over the accumulating function itself without calling it.
AccumulaStatistiche StatisticheColonne() { return AccumulaColonnaSviluppata; }
