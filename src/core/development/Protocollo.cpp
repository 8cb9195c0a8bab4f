/*
 * Fills the column under test, translates compiled codes into condition ids, and hands cell
 * outcomes to the observer. Imposta goes through Posiziona level by level, lowest first, because
 * each level's mask extends the one below it.
 */
#include "core/development/Protocollo.h"

void ColonnaInProva::Posiziona(int L, int32_t x) {
    N[L] = x;
    Misure.Poni(L, x);
    // Rebuilding from level L - 1 replaces an earlier number at L without clearing it: 3 then 7
    // gives bits 3 and 7, and 9 placed over 7 leaves 3 and 9. Masks of higher levels stay stale
    // until placed again.
    MascheraLivello[L] = MascheraLivello[L - 1] | (uint64_t{1} << x);
    Maschera = MascheraLivello[L];
}

void ColonnaInProva::Imposta(const uint8_t* numeri) {
    for (int L = 1; L <= 5; ++L) Posiziona(L, numeri[L - 1]);
}

bool ColonnaInProva::Regolare() const {
    // Checking the two ends is enough, since strict ascent keeps the middle three within 1..50.
    if (N[1] < 1 || N[5] > 50) return false;
    for (int L = 2; L <= 5; ++L)
        if (N[L] <= N[L - 1]) return false;
    return true;
}

int IdDelCodice(Passata passo, int32_t c) {
    if (passo == Passata::Blocchi) {
        if (c == 2) return 0;
        if (c >= 4 && c <= 7) return 107 + c;     // sums 111..114
        if (c >= 8 && c <= 11) return 107 + c;    // distances 115..118
        if (c >= 12 && c <= 16) return 107 + c;   // positions 119..123
        if (c >= 18 && c <= 20) return 107 + c;   // centres 125..127
        if (c >= 21 && c <= 23) return 107 + c;   // digit sums 128..130
        if (c == 24) return 110;                  // number of different digits
        if (c >= 25 && c <= 34) return 106 + c;   // presence of a digit 131..140
        if (c >= 37 && c <= 46) return 108 + c;   // distance between numbers 145..154
        return -1;                                // 1 fixed numbers, 3 parity patterns
    }
    if ((c >= 1 && c <= 50) || (c >= 62 && c <= 64) || c == 78 || c == 79 || (c >= 88 && c <= 97) ||
        (c >= 141 && c <= 143))
        return c;
    if (c >= 51 && c <= 58) return 49 + c;        // remainders 100..107
    return -1;
}

void ProvaColonna::Osserva(int id, int32_t valore, uint8_t stato, int livello) {
    Osservatore->Cella({id, valore, stato, livello, Dove});
    // Reset so the next cell does not inherit this row or side.
    Dove = {};
}

bool ContestoProve::Vuoto() const {
    if (!Passi.empty() || NumeroLink > 0 || NumeroQuadriPunti > 0 || !Quadri.empty()) return false;
    for (int L = 1; L <= LivelloMassimoUsato; ++L)
        if (CondizioniPerLivello[L] > 0) return false;
    return MescolatoMassimoUsato == 0;
}
