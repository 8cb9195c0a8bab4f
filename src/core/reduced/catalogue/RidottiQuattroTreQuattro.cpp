// Reduced designs of four with guarantee 3 of 4, for 6 to 26 numbers; the
// keys R4NnnF0G34 and R5NnnF1G45.
//
// Written by tools/catalogo/GeneraCatalogo.py: constructions there, designs
// of the search kept as they stand.  Do not edit by hand.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 8> Ridotti = {{
    {"RidottoR4N06G34",
     "1 2 5 6|1 3 4 6|2 3 4 6"},
    {"RidottoR4N07G34",
     "1 2 5 7|1 3 4 6|2 3 4 6|3 4 5 6"},
    {"RidottoR4N08G34",
     "1 2 5 7|1 3 4 6|1 5 7 8|2 3 6 8|2 4 7 8|3 4 5 6"},
    {"RidottoR4N09G34",
     "1 2 3 4|1 2 5 9|1 3 4 9|1 6 7 8|2 6 8 9|2 7 8 9|3 4 5 8|3 5 6 7|4 5 6 7"},
    {"RidottoR4N10G34",
     "1 2 5 10|1 2 6 8|1 3 4 7|1 3 7 8|1 4 9 10|1 5 6 9|2 3 7 9|2 3 9 10|2 4 5 8|2 4 6 7|3 4 8 9|3 5 6"
     " 10|5 7 9 10|6 7 8 10"},
    {"RidottoR4N11G34",
     "1 2 4 7|1 2 6 8|1 3 6 11|1 3 7 8|1 4 5 9|1 4 7 10|1 9 1011|2 3 5 10|2 3 9 10|2 4 6 10|2 5 7 11|2"
     " 8 9 11|3 4 6 7|3 4 8 9|3 4 9 11|4 5 8 11|5 6 7 9|5 6 8 10|7 8 1011"},
    {"RidottoR4N13G34",
     "1 2 3 10|1 2 5 12|1 2 1113|1 3 6 8|1 3 6 11|1 4 9 11|1 4 1213|1 5 6 7|1 6 9 10|1 7 9 12|1 8 1011"
     "|2 3 4 7|2 3 8 9|2 4 6 12|2 4 7 8|2 5 6 11|2 5 1013|2 6 1213|2 7 9 10|3 4 5 10|3 5 9 13|3 6 9 12"
     "|3 7 1013|3 8 1112|4 5 8 9|4 6 1113|4 7 1011|4 8 9 13|5 7 8 13|5 7 1112|6 7 9 11|6 8 1012|9 1011"
     "12"},
    {"RidottoR4N14G34",
     "1 2 7 10|1 2 8 14|1 2 1213|1 3 8 9|1 3 1214|1 4 7 12|1 4 1013|1 5 8 11|1 5 9 10|1 6 7 8|1 6 8 10"
     "|1 6 8 12|1 9 1011|2 3 4 5|2 3 6 13|2 3 1114|2 4 6 9|2 4 1113|2 5 6 11|2 5 9 11|2 7 8 12|2 8 101"
     "3|2 101214|3 4 6 11|3 5 6 13|3 5 7 9|3 7 1113|3 8 1014|3 9 1012|4 5 6 14|4 7 8 10|4 7 1114|4 8 1"
     "213|4 9 1314|5 7 1314|5 8 9 12|5 101112|6 7 9 13|6 7 9 14|6 7 1012|6 111314|8 9 1112"},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiQuattroTreQuattro() { return Ridotti; }
