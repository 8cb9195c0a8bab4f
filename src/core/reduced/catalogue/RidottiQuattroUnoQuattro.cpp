// Reduced designs of four with guarantee 1 of 4: blocks of four consecutive
// indices for 8 to 48 numbers, the last block stored at place max(2, m - 2);
// every row keeps the blank of its last cell.
//
// Written by tools/catalogo/GeneraCatalogo.py: constructions there, designs
// of the search kept as they stand.  Do not edit by hand.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 11> Ridotti = {{
    {"RidottoR4N08G14",
     "1 2 3 4 |5 6 7 8 "},
    {"RidottoR4N12G14",
     "1 2 3 4 |9 101112|5 6 7 8 "},
    {"RidottoR4N16G14",
     "1 2 3 4 |13141516|5 6 7 8 |9 101112"},
    {"RidottoR4N20G14",
     "1 2 3 4 |5 6 7 8 |17181920|9 101112|13141516"},
    {"RidottoR4N24G14",
     "1 2 3 4 |5 6 7 8 |9 101112|21222324|13141516|17181920"},
    {"RidottoR4N28G14",
     "1 2 3 4 |5 6 7 8 |9 101112|13141516|25262728|17181920|21222324"},
    {"RidottoR4N32G14",
     "1 2 3 4 |5 6 7 8 |9 101112|13141516|17181920|29303132|21222324|25262728"},
    {"RidottoR4N36G14",
     "1 2 3 4 |5 6 7 8 |9 101112|13141516|17181920|21222324|33343536|25262728|29303132"},
    {"RidottoR4N40G14",
     "1 2 3 4 |5 6 7 8 |9 101112|13141516|17181920|21222324|25262728|37383940|29303132|33343536"},
    {"RidottoR4N44G14",
     "1 2 3 4 |5 6 7 8 |9 101112|13141516|17181920|21222324|25262728|29303132|41424344|33343536|373839"
     "40"},
    {"RidottoR4N48G14",
     "1 2 3 4 |5 6 7 8 |9 101112|13141516|17181920|21222324|25262728|29303132|33343536|45464748|373839"
     "40|41424344"},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiQuattroUnoQuattro() { return Ridotti; }
