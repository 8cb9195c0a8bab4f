// Reduced designs of five with guarantee 4 of 5, for 7 to 19 numbers; from 17
// numbers on every row keeps the blank of its last cell.
//
// Written by tools/catalogo/GeneraCatalogoCinque.py: listed rows and
// constructions there, designs of the search kept as they stand.  Do not edit by hand.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 6> Ridotti = {{
    {"RidottoR5N07G45",
     "1 3 4 5 6|1 2 4 6 7|2 3 4 5 7"},
    {"RidottoR5N08G45",
     "1 2 6 7 8|1 2 5 6 8|3 4 5 6 7|1 2 3 4 8|1 2 5 7 8"},
    {"RidottoR5N09G45",
     "1 2 3 6 7|1 3 4 5 8|2 5 6 7 8|1 5 6 8 9|2 3 5 7 9|2 3 4 8 9|1 2 4 5 6|1 4 7 8 9|3 4 6 7 9"},
    {"RidottoR5N10G45",
     "2 3 4 5 9|1 6 7 8 9|2 4 7 8 9|3 5 7 8 9|3 4 6 7 9|1 2 5 8 9|1 2 4 6 9|2 5 6 7 10|1 4 5 7 10|1 2 "
     "3 7 10|4 5 6 8 10|2 3 6 8 10|1 3 4 8 10|1 3 5 6 10"},
    {"RidottoR5N11G45",
     "1 3 5 7 8|2 5 8 1011|3 4 8 9 10|1 4 5 6 10|2 4 6 7 8|3 6 7 1011|4 5 7 9 11|1 6 8 9 11|1 2 7 9 10"
     "|1 2 3 4 11|2 3 5 6 9|3 4 6 7 9|1 5 6 7 11|2 7 8 9 11|1 3 9 1011|1 2 4 5 9|1 2 3 6 8|2 3 5 7 10|"
     "3 4 5 8 11|5 6 8 9 10|2 4 6 1011|1 4 7 8 10"},
    {"RidottoR5N12G45",
     "1 3 5 7 8|2 3 6 7 8|2 3 5 1011|1 3 7 9 11|2 4 7 9 11|5 6 8 1012|2 5 6 9 12|1 4 6 7 12|5 6 7 9 10"
     "|5 7 8 9 11|1 5 7 1112|2 4 5 7 8|1 2 3 5 9|1 2 7 1012|1 4 5 9 10|1 3 6 1012|2 3 8 9 10|1 2 3 4 1"
     "2|1 2 5 6 11|1 4 7 8 10|6 7 9 1011|1 2 6 8 9|3 7 8 1112|3 4 5 7 10|1 4 6 8 11|3 4 8 1011|1 2 8 1"
     "011|2 6 9 1112|3 4 5 6 11|1 7 8 9 12|3 4 6 8 9|3 5 7 9 12|2 4 5 6 10|4 9 101112|2 4 5 8 12"},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiCinqueQuattroCinque() { return Ridotti; }
