// Reduced designs of five with guarantee 2 of 5, for 9 to 50 numbers but 12:
// every pair of each of at most four classes in a row.
//
// Written by tools/catalogo/GeneraCatalogoCinque.py: listed rows and
// constructions there, designs of the search kept as they stand.  Do not edit by hand.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 20> Ridotti = {{
    {"RidottoR5N09G25",
     "1 2 3 4 5|1 6 7 8 9"},
    {"RidottoR5N10G25",
     "1 2 3 4 5|1 7 8 9 10"},
    {"RidottoR5N11G25",
     "1 2 3 4 5|1 6 7 1011"},
    {"RidottoR5N13G25",
     "1 2 3 4 5|1 6 7 8 9|1 10111213"},
    {"RidottoR5N14G25",
     "2 10111213|1 6 7 8 9|1 2 3 4 5"},
    {"RidottoR5N15G25",
     "4 5 6 9 12|7 11131415|1 3 8 1012"},
    {"RidottoR5N16G25",
     "2 5 7 9 16|3 8 121415|1 4 6 1113"},
    {"RidottoR5N17G25",
     "3 14151617|2 10111213|1 6 7 8 9|1 2 3 4 5"},
    {"RidottoR5N18G25",
     "1 2 3 9 11|4 6 9 1217|6 8 101518|5 7 131416"},
    {"RidottoR5N19G25",
     "4 5 131418|1 2 9 1217|6 8 151618|3 7 101119"},
    {"RidottoR5N20G25",
     "1 5 7 8 9|2 10111213|3 14151617|4 6 181920"},
    {"RidottoR5N21G25",
     "2 8 9 1321|5 15161718|1 10121420|3 6 7 1119|4 7 8 1021|2 4 7 9 13"},
    {"RidottoR5N22G25",
     "2 10111213|3 7 141721|4 18192021|3 5 6 7 15|1 8 9 1622|5 6 141517"},
    {"RidottoR5N23G25",
     "1 9 192021|1 9 192123|1 14202223|2 5 6 7 10|3 15161718|4 8 111213|9 14192122"},
    {"RidottoR5N24G25",
     "7 8 101112|1 2 3 5 6|1 4 6 9 11|2 3 4 5 9|1920222324|1314151718|1316182123|1415161721"},
    {"RidottoR5N25G25",
     "3 4 8 1016|1920222425|2 5 131518|2 13171823|1 7 9 1214|4 10111618|3 5 151723|3 6 8 1121|4 6 1016"
     "21"},
    {"RidottoR5N26G25",
     "2023242526|1720212223|2122242526|1415171819|8 9 111216|8 9 101323|1011121316|1 2 5 6 24|1 3 4 6 "
     "7|2 3 4 5 7"},
    {"RidottoR5N28G25",
     "1 2 3 4 5|1 2 3 6 7|3 4 5 6 7|8 9 101112|8 9 101314|1011121314|1516171819|1516172021|1718192021|"
     "2223242526|2223242728|2425262728"},
    {"RidottoR5N29G25",
     "1 2 3 4 5|1 2 3 6 7|3 4 5 6 7|8 9 101112|8 9 101314|1011121314|1516171819|1516172021|1718192021|"
     "2223242526|2324272829|2225262728|2224252629"},
    {"RidottoR5N30G25",
     "1 2 3 4 5|1 2 3 6 7|3 4 5 6 7|8 9 101112|8 9 101314|1011121314|1516171819|1516172021|1718192021|"
     "2223262728|2324252830|2225262730|2325282930|2224262729"},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiCinqueDueCinque() { return Ridotti; }
