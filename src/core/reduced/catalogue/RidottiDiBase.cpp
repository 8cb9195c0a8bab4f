// The small designs that stand beside the indexes: the one-row designs of each
// row length, the designs given whole with the indexes, and two designs of our
// own for keys whose old answer did not meet their guarantee.  A key's row of
// k cells holds its f fixed numbers first, then k - f cells of the design.
#include <array>

#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace {

constexpr std::array<RidottoIncorporato, 12> Ridotti = {{
    // One row: every key whose guarantee one row already gives.
    {"RidottoR1N01G01", "1 2 3 4 5"},
    {"RidottoR2N02G12", "1 2"},
    {"RidottoO3N03G22", "1 2 3"},
    {"RidottoO4N04G33", "1 2 3 4"},
    {"RidottoR5N05G05", "1 2 3 4 5"},
    // The special keys of the orthogonal rows of three, kept as they were
    // written: two blanks between the numbers, indices past the key's nn.
    {"RidottoO2N00G11", "4  6|4  5"},
    {"RidottoO3N02G22", "3  4  5|3  4  6|3  5  6"},
    // 2 of 5 over 12 numbers: at most two of any five lie outside the two
    // rows, so three lie inside and two of them share a row.
    {"RidottoR5N12G25", "1 2 3 4 5 |6 7 8 9 10"},
    // Every one of four numbers in a row of two: with the fixed number in
    // front, each of the four shares a column with it.
    {"RidottoO2N04G11", "1 2 |3 4 "},
    // The same with rows of three over four (a row of four behind one fixed
    // number) and with one fixed number over five (four places left): one row
    // cannot hold them all.
    {"RidottoO3N04G11", "1 2 3 |2 3 4 "},
    {"RidottoO4N05G11", "1 2 3 4 |2 3 4 5 "},
    // Every one of three numbers in a row of two: a row of three behind one
    // fixed number.
    {"RidottoO2N03G11", "1 2 |2 3 "},
}};

}  // namespace

std::span<const RidottoIncorporato> RidottiDiBase() { return Ridotti; }
