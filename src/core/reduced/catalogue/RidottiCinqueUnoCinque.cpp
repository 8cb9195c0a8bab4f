// Reduced designs of five with guarantee 1 of 5: blocks of five consecutive
// indices for 10 to 50 numbers; every row keeps the blank of its last cell.
//
// Written by tools/catalogo/GeneraCatalogoCinque.py: listed rows and
// constructions there, designs of the search kept as they stand.  Do not edit by hand.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 9> Ridotti = {{
    {"RidottoR5N10G15",
     "1 2 3 4 5 |6 7 8 9 10"},
    {"RidottoR5N15G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415"},
    {"RidottoR5N20G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415|1617181920"},
    {"RidottoR5N25G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415|1617181920|2122232425"},
    {"RidottoR5N30G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415|1617181920|2122232425|2627282930"},
    {"RidottoR5N35G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415|1617181920|2122232425|2627282930|3132333435"},
    {"RidottoR5N40G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415|1617181920|2122232425|2627282930|3132333435|3637383940"},
    {"RidottoR5N45G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415|1617181920|2122232425|2627282930|3132333435|3637383940|41424344"
     "45"},
    {"RidottoR5N50G15",
     "1 2 3 4 5 |6 7 8 9 10|1112131415|1617181920|2122232425|2627282930|3132333435|3637383940|41424344"
     "45|4647484950"},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiCinqueUnoCinque() { return Ridotti; }
