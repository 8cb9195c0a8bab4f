// The design key `CodiceRidotto`: 13 characters read by position.
//
//   1      type letter: "R" reduced design, "O" orthogonal design
//   2      k: numbers per row, fixed numbers included
//   3      "N"
//   4-5    nn: numbers in play that are not fixed
//   6      "F"
//   7      f: fixed numbers the key counts
//   8      "G"
//   9-10   guarantee g1 of g2
//   11     "V"
//   12-13  variant ("01" for the ordinary design)
//
// Most builders write the first ten characters; the lookups complete the key
// with "V01".  A key with f fixed numbers is answered with the design of its
// reduced key: k - f numbers a row, "F0", guarantee (g1 - f) of (g2 - f).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys that stand for "no reduction".
inline constexpr std::string_view CodiceNessunRidottoR = "R0N00F0G00V00";
inline constexpr std::string_view CodiceNessunRidottoO = "O0N00F0G00V00";

inline bool CodiceNessunRidotto(std::string_view chiave) {
    return chiave == CodiceNessunRidottoR || chiave == CodiceNessunRidottoO;
}

// The fields of a well-formed 13-character key.  Only the exact upper-case
// layout parses, so fields and key text stand in one-to-one relation: an index
// that accepts a set of fields accepts exactly the keys that spell them.
struct CampiCodice {
    char Tipo = 'R';
    int K = 0;
    int NN = 0;
    int F = 0;
    int G1 = 0;
    int G2 = 0;
    int Variante = 1;

    int KRidotto() const { return K - F; }
    int G1Ridotto() const { return G1 - F; }
    int G2Ridotto() const { return G2 - F; }
};

std::optional<CampiCodice> LeggiCodice(std::string_view chiave);

// The 13-character key of the fields ("R5N12F0G35V01").
std::string ScriviCodice(const CampiCodice& c);

// The ten characters that the set-up builders write: "R5N12F0G35" for rows of
// five, twelve numbers in play, no fixed number, guarantee 3 of 5.
std::string ComponiCodiceRidotto(char tipo, int k, int numeriInGioco, int numeriFissi, int g1, int g2);

// The working key of a lookup: the first 13 characters, with "V01" appended
// when fewer than 11 remain.
std::string CodiceCompleto(std::string_view nome);

// The loader's normalisation of `NomeSelezionato`, in place: fewer than 13
// characters get "V01" appended, more than 13 are cut to 13.
void NormalizzaNomeRidotto(std::string& nome);

// The name of the design file of a (normalised) key: its F0 form, the fixed
// numbers taken off k, g1 and g2 ("O5N30F2G57V01" -> "O3N30F0G35V01").
// Empty when the key cannot name a file (position 2 not a digit, too short, or
// characters that have no place in a file name).
std::string CodiceFileRidotto(std::string_view nome);
