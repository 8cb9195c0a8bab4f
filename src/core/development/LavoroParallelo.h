// The threads of the passes that test many columns, and the one way they share
// a pass: the work cut into pieces in order, the pieces computed on several
// threads, their results taken up on the calling thread in the order of the
// pieces, so that what a pass keeps, counts and reports is what one thread
// gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The threads a pass uses: the machine's cores unless a test or a benchmark
// sets another count (0 puts the machine's cores back).  With one the pass
// runs on the calling thread alone, as it always did.
int LavoratoriSviluppo();
void ImpostaLavoratoriSviluppo(int lavoratori);

// Computes `lavora(pezzo, lavoratore)` for the pieces 0..pezzi-1 on
// `lavoratori` threads (each thread `lavoratore` 0..lavoratori-1 keeps its
// own state; pieces are taken in ascending order), and calls `consuma(pezzo)`
// on the calling thread for each piece in ascending order once it is computed.
// When `consuma` answers false the threads stop after their current piece and
// the call returns false.  An exception thrown by `lavora` is thrown again on
// the calling thread when its piece's turn comes, after every thread ended.
bool EseguiInOrdine(size_t pezzi, int lavoratori, const std::function<void(size_t, int)>& lavora,
                    const std::function<bool(size_t)>& consuma);
// The threads for `pezzi` pieces: LavoratoriSviluppo(), never more than the
// pieces, at least one.
int LavoratoriPer(size_t pezzi);

// The columns of `n` numbers (positions 1..n of the ascending forecast) in
// enumeration order, cut into contiguous pieces of whole three-number prefixes
// holding about `colonnePerPezzo` columns each (a prefix i1 < i2 < i3 heads
// C(n - i3, 2) columns).
struct PrefissoColonne {
    uint8_t I1, I2, I3;
};
struct PezzoColonne {
    size_t Da = 0, A = 0;  // prefixes [Da, A)
    int64_t Colonne = 0;
};
struct PianoColonne {
    std::vector<PrefissoColonne> Prefissi;
    std::vector<PezzoColonne> Pezzi;
};
PianoColonne TagliaColonne(int n, int64_t colonnePerPezzo);
