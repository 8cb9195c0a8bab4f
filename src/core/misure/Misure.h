// Every measure of a column that a condition looks at, defined once.
//
// A column is five different numbers 1..50 in ascending order.  The functions
// here are the plain definitions: each one reads the five numbers (and, for the
// archive measures, the table it needs) and returns the value.  The development
// uses the table-driven form of MisureVeloci.h, which is built from these
// definitions and checked against them on every column; the editors' panels, the
// back-test, the diagnosis of a winning column and the re-working of a saved
// system call these functions directly.
//
// Archive tables come in as spans indexed by number (0..50) or by pair code
// (100*a + b); an index outside a span reads as 0, so a short or missing table
// never leads outside memory.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// N1..N5 at index 0..4.
using ColonnaNumeri = std::array<uint8_t, 5>;

ColonnaNumeri ColonnaDaRiga(const uint8_t* riga);
// True when the five numbers are 1..50 and strictly ascending.
bool ColonnaValida(const ColonnaNumeri& c);

// 1 for an even number, 0 for an odd one (0 counts as even), as TabellaPari.
constexpr int Parita(int n) { return n % 2 == 0 ? 1 : 0; }

// The positions (i, j), 0-based, of the ten pairs of a column in the order
// 1-2, 1-3, 1-4, 1-5, 2-3, 2-4, 2-5, 3-4, 3-5, 4-5.
inline constexpr std::array<std::array<uint8_t, 2>, 10> CoppiePosizioni{{
    {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

// Pair code 100*a + b of the pair p = 0..9 of the column.
int CodiceCoppia(const ColonnaNumeri& c, int p);

// Reads element i of an archive table, 0 when outside it.
inline int64_t ValoreTabella(std::span<const int32_t> t, int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(t.size()) ? t[static_cast<size_t>(i)] : 0;
}

// ---- Sums, distances, positions, centres, remainders ---------------------

int SommaColonna(const ColonnaNumeri& c);
int SommaPari(const ColonnaNumeri& c);      // 0 when no number is even
int SommaDispari(const ColonnaNumeri& c);   // 0 when no number is odd
int NumeriPari(const ColonnaNumeri& c);
// Sum of the current delays of the five numbers: no bound of its own.
int64_t SommaRitardi(const ColonnaNumeri& c, std::span<const int32_t> ritardiNumeri);

// Gap k = 2..5: N_k - N_(k-1).
inline int Distanza(const ColonnaNumeri& c, int k) { return c[k - 1] - c[k - 2]; }
int DistanzaEstrema(const ColonnaNumeri& c);  // N5 - N1
int DistanzaMinima(const ColonnaNumeri& c);
int DistanzaMassima(const ColonnaNumeri& c);
// (N5 - N1) / 4 to the nearest whole number, a half going to the even neighbour.
int DistanzaMedia(const ColonnaNumeri& c);
constexpr int MediaDaEstrema(int estrema) {
    const int q = estrema / 4, r = estrema % 4;
    return r == 3 ? q + 1 : r == 2 ? q + (q & 1) : q;
}
// Pair p = 1..10: N_j - N_i.
int DistanzaTraNumeri(const ColonnaNumeri& c, int p);

int BaricentroTotale(const ColonnaNumeri& c);
int BaricentroPari(const ColonnaNumeri& c);     // 0 when no number is even
int BaricentroDispari(const ColonnaNumeri& c);  // 0 when no number is odd

// Remainder of the sum divided by k = 2..9.
int RestoSomma(const ColonnaNumeri& c, int k);

// ---- Digits ----------------------------------------------------------------

// Tens digit as written: 0 for 1..9, 1..4 for 10..49, 5 for 50.
constexpr int DecinaNumero(int n) { return n / 10; }
// Units digit: n mod 10 (0 for 50).
constexpr int UnitaNumero(int n) { return n % 10; }
// Decade group 0..4: {1..9 and 50}, {10..19}, {20..29}, {30..39}, {40..49}.
constexpr int GruppoDecina(int n) { return n == 50 ? 0 : n / 10; }

// Adds the written digits of n to `occorrenze`: 1..9 are written with one
// digit, 10..49 with their tens and units digits, 50 with 5 and 0.
void ContaCifreScritte(int n, std::array<int32_t, 10>& occorrenze);

struct AnalisiCifre {
    std::array<int32_t, 10> OccorrenzeCifre{};  // written digits, 11 counts its 1 twice
    std::array<int32_t, 5> DecinaPosizione{};
    std::array<int32_t, 5> UnitaPosizione{};
    int32_t SommaDecine = 0;
    int32_t SommaUnita = 0;
    int32_t UnitaDifferenti = 0;
    int32_t DecineDifferenti = 0;
    int32_t NumeroDiCifre = 0;  // digits that occur at least once
};
AnalisiCifre AnalizzaCifre(const ColonnaNumeri& c);

// Position digit of the code 88..97: even codes the tens, odd codes the units
// digit of the ((code - 88) / 2 + 1)-th number.
int CifraPosizione(const ColonnaNumeri& c, int codice);

// ---- Count measures (values 0..5) ---------------------------------------------

struct AnalisiParita {
    int32_t PariConsecutivi = 0;        // longest run of even numbers
    int32_t DispariConsecutivi = 0;     // longest run of odd numbers
    int32_t InterruzioniPari = 0;       // an even number follows an odd one
    int32_t InterruzioniDispari = 0;    // an odd number follows an even one
    int32_t InterruzioniConsecutive = 0;
    std::array<int32_t, 6> GruppiPerLunghezza{};  // parity runs of each length 1..5
    int32_t Interruzioni() const { return InterruzioniPari + InterruzioniDispari; }
    int32_t GruppiPari() const { return GruppiPerLunghezza[2] + GruppiPerLunghezza[4]; }
    int32_t GruppiDispari() const { return GruppiPerLunghezza[1] + GruppiPerLunghezza[3] + GruppiPerLunghezza[5]; }
};
AnalisiParita AnalizzaParita(const ColonnaNumeri& c);

int SimmetrieDirette(const ColonnaNumeri& c);  // [p1 = p4] + [p2 = p5]
int SimmetrieInverse(const ColonnaNumeri& c);  // [p1 = p5] + [p2 = p4]

int Consecutivi4(const ColonnaNumeri& c);    // id 5
int Consecutivi3(const ColonnaNumeri& c);    // id 6
int Consecutivi2(const ColonnaNumeri& c);    // id 7
int Consecutivi2Pn(const ColonnaNumeri& c);  // id 8
int Ponte(const ColonnaNumeri& c);           // id 13
int PontePassoN(const ColonnaNumeri& c);     // id 14

// Number of distinct values among four gaps.
constexpr int ValoriDistinti(int g2, int g3, int g4, int g5) {
    return 4 - (g2 == g3 || g2 == g4 || g2 == g5) - (g3 == g4 || g3 == g5) - (g4 == g5);
}
int Gemelli(const ColonnaNumeri& c);          // id 12
int DistanzePari(const ColonnaNumeri& c);     // id 19
int DistanzeDispari(const ColonnaNumeri& c);  // id 20

struct Vortice {
    int32_t Posizione = 0;
    int32_t Bracci = 0;
};
Vortice VorticeDiretto(const ColonnaNumeri& c);  // ids 34, 35
// Ids 36, 37: the walk over the reversed column, the position given back in
// the column's own numbering (6 - the final position).
Vortice VorticeInverso(const ColonnaNumeri& c);

// Runs of consecutive numbers of each length 1..4 (index 1..4); a run of five
// counts nowhere.  Ids 38..41.
std::array<int32_t, 5> Sequenze(const ColonnaNumeri& c);

struct Consecutivi {
    int32_t Totale = 1;   // numbers with a consecutive neighbour, 1 when none (id 63)
    int32_t Massimo = 1;  // longest run of consecutive numbers (id 64)
};
Consecutivi AnalizzaConsecutivi(const ColonnaNumeri& c);

// Windows of the column that match a parity sequence: schema[0] = length L,
// schema[1..L] 0 odd, 1 even, 2 either, 3 empty (ids 23..33).
int ContaSequele(const ColonnaNumeri& c, std::span<const uint8_t> schema);
// Positions that have the parity a pattern asks for: schema[1..5] 0 odd,
// 1 even, 2 not set (ids 51..61).
int ContaPariDispari(const ColonnaNumeri& c, std::span<const uint8_t> schema);

// Compare window: confronto[x] >= 1 when x was drawn (cells 0..51).
int ConfrontoColVincenti(const ColonnaNumeri& c, std::span<const int32_t> confronto);         // id 46
int ConfrontoColVincentiPiuMeno1(const ColonnaNumeri& c, std::span<const int32_t> confronto); // id 47

// Neighbours in the list of the numbers in play: posizione[n] is the rank of n
// among them (consecutive increasing values), 0 when n is not in play; two
// numbers are neighbours when both are in play and their ranks differ by 1.
int ConsecPronostico4(const ColonnaNumeri& c, std::span<const int32_t> posizione);  // id 48
int ConsecPronostico3(const ColonnaNumeri& c, std::span<const int32_t> posizione);  // id 49
int ConsecPronostico2(const ColonnaNumeri& c, std::span<const int32_t> posizione);  // id 50

// ---- Archive measures ----------------------------------------------------------

// Sum of the five numbers' windowed delays (id 141); no bound of its own.
int64_t SommaRitardiAmbata(const ColonnaNumeri& c, std::span<const int32_t> ritardiAmbata);
// Delay of the pair p = 0..9 of the column.
int64_t RitardoAmbo(const ColonnaNumeri& c, int p, std::span<const int32_t> ritardiAmbi);
int64_t RitardoTotaleAmbi(const ColonnaNumeri& c, std::span<const int32_t> ritardiAmbi);

// Fixed-point decimals (value times 10,000) of the per-number statistics the
// six rows of "Ritardi Vari" add up: 0 Usciti, 1 Frequenza (average gap),
// 2 Ritardo, 3 Ritardo Max, 4 Ciclo (delay index), 5 %Uscita (frequency).
using ValoriRitardiVari = std::array<std::array<int64_t, 51>, 6>;
int64_t SommaRitardiVari(const ColonnaNumeri& c, const std::array<int64_t, 51>& riga);

// Weight-table row: peso[n] is what the number n adds when it is in the row's
// set (its weight in hundredths, or 100*n for a plain-sum row), 0 otherwise.
int64_t SommaPicchetto(const ColonnaNumeri& c, const std::array<int64_t, 51>& peso);

// ---- Count measures by condition id ----------------------------------------------

// What the count measures of ids 23..33, 46..61 need beyond the five numbers.
struct ContestoMisure {
    std::span<const int32_t> PosizioneInGioco;        // 0..50
    std::span<const int32_t> NumeriColonneConfronto;  // 0..51
    // Patterns by kind 1..11, each row indexed 0..5.
    std::span<const std::array<uint8_t, 6>> SchemiSequele;
    std::span<const std::array<uint8_t, 6>> SchemiPariDispari;
};

// Measure of the count condition id (1..64, the conditions kept on
// StatiValori); -1 for an id without a measure (42..44 and the gaps).
int MisuraConteggio(int id, const ColonnaNumeri& c, const ContestoMisure& contesto);
