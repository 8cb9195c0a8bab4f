// Reduced designs of three with guarantee 1 of 3, for 6 to 48 numbers (each
// serving nn to nn + 2): a partition into triples; every row keeps the blank
// of its last cell.
//
// Written by tools/catalogo/GeneraCatalogoTre.py.  Do not edit by hand.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 15> Ridotti = {{
    {"RidottoR3N06G13",
     "1 2 3 |4 5 6 "},
    {"RidottoR3N09G13",
     "1 2 3 |7 8 9 |4 5 6 "},
    {"RidottoR3N12G13",
     "1 2 3 |101112|4 5 6 |7 8 9 "},
    {"RidottoR3N15G13",
     "1 2 3 |131415|4 5 6 |7 8 9 |101112"},
    {"RidottoR3N18G13",
     "1 2 3 |161718|5 6 9 |7 8 10|111213|4 1415"},
    {"RidottoR3N21G13",
     "1 2 3 |192021|6 1017|7 8 9 |4 1118|131415|5 1216"},
    {"RidottoR3N24G13",
     "1 2 3 |151617|182124|202223|5 1014|8 1112|4 7 19|6 9 13"},
    {"RidottoR3N27G13",
     "1 2 3 |6 7 8 |9 1224|252627|131415|161718|102022|192123|4 5 11"},
    {"RidottoR3N30G13",
     "1 2 3 |6 1011|5 8 9 |121527|282930|161718|192021|4 7 14|222426|132325"},
    {"RidottoR3N33G13",
     "1 2 3 |5 7 8 |9 1314|4 1112|151830|313233|192021|222324|6 1016|252729|172628"},
    {"RidottoR3N36G13",
     "1 2 3 |4 6 7 |8 1011|121617|5 1415|182133|343536|222324|252627|9 1319|283032|202931"},
    {"RidottoR3N39G13",
     "1 2 3 |4 5 6 |7 9 10|111314|151920|8 1718|212436|373839|252627|282930|121622|313335|233234"},
    {"RidottoR3N42G13",
     "1 2 3 |4 5 6 |7 8 9 |101213|141617|182223|112021|242739|404142|282930|313233|151925|343638|26353"
     "7"},
    {"RidottoR3N45G13",
     "1 2 3 |4 5 6 |7 8 9 |101112|131516|171920|212526|142324|273042|434445|313233|343536|182228|37394"
     "1|293840"},
    {"RidottoR3N48G13",
     "1 2 3 |4 5 6 |7 8 9 |101112|131415|161819|202223|242829|172627|303345|464748|343536|373839|21253"
     "1|404244|324143"},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiTreUnoTre() { return Ridotti; }
