// Orthogonal designs of five with guarantee 2 of 4, for 8 and 10 to 50
// numbers: at most three groups, each with every pair of its numbers in a
// row; the keys O5NnnF0G24 (9 numbers take the design for 8).
//
// Written by tools/catalogo/GeneraCatalogoCinque.py: listed rows and
// constructions there, designs of the search kept as they stand.  Do not edit by hand.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 16> Ridotti = {{
    {"RidottoO5N08G24",
     "1 2 3 6 7|2 3 4 5 8"},
    {"RidottoO5N10G24",
     "1 2 3 5 9|3 6 7 8 10"},
    {"RidottoO5N11G24",
     "1 2 4 5 9|3 6 7 8 10"},
    {"RidottoO5N12G24",
     "1 2 3 1112|1 2 4 5 9|3 6 7 8 10"},
    {"RidottoO5N13G24",
     "1 2 4 5 9|2 3 111213|3 6 7 8 10"},
    {"RidottoO5N14G24",
     "1 4 5 9 14|2 3 111213|3 6 7 8 10"},
    {"RidottoO5N15G24",
     "1 4 5 9 14|2 11121315|3 6 7 8 10"},
    {"RidottoO5N16G24",
     "1 2 3 1416|1 4 5 9 14|1 4 5 9 16|2 11121315|3 6 7 8 10"},
    {"RidottoO5N17G24",
     "1 4 5 9 16|1 4 9 1417|2 5 141617|2 11121315|3 6 7 8 10"},
    {"RidottoO5N18G24",
     "1 2 9 1417|1 4 141718|1 5 141617|2 11121315|3 6 7 8 10|4 5 9 1618"},
    {"RidottoO5N19G24",
     "1 4 171819|1 5 161719|2 9 141519|2 11121315|3 6 7 8 10|4 5 9 1618|9 11121314"},
    {"RidottoO5N20G24",
     "1 4 171820|1 4 181920|1 5 161719|2 9 141519|2 11121315|3 6 7 8 10|4 5 161820|9 11121314"},
    {"RidottoO5N21G24",
     "1 4 181920|1 5 161721|1 11121319|2 9 141519|2 11121315|3 6 7 8 10|4 5 161820|4 17182021|9 111213"
     "14"},
    {"RidottoO5N22G24",
     "1 3 6 1822|1 7 101318|2 8 111219|2 9 141519|3 6 7 1022|3 6 131522|4 5 151620|4 17182021|5 151617"
     "21|8 9 111214"},
    {"RidottoO5N23G24",
     "1 3 6 2223|1 5 151618|1 7 101323|2 8 111219|2 9 141819|3 6 7 1022|3 6 131822|4 5 151620|4 171820"
     "21|5 15161721|8 9 111214"},
    {"RidottoO5N24G24",
     "1 3 6 2223|1 7 101323|1 7 102324|2 8 111219|2 9 141924|3 6 7 1022|3 6 132224|4 5 151620|4 171820"
     "21|5 15161721|5 15161824|8 9 111214"},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiCinqueDueQuattro() { return Ridotti; }
