// The built-in designs of the catalogue.
//
// A built-in design is named after the key it was made for ("RidottoO3N05G22"
// for "O3N05F0G22V01"; "V" and the variant follow only for a variant other
// than 01) and writes fixed rows.  Each catalogue module keeps its designs as
// a constant table of `RidottoIncorporato` and lists that table in
// TabelleRidottiIncorporati() (RidottiIncorporati.cpp); the indexes find the
// designs by name, so a module plugs in by adding its table there.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/reduced/MatriceRidotto.h"

struct RidottoIncorporato {
    std::string_view Nome;
    // The rows in the cell layout, separated by '|': "1 2 3|1 4 5".
    std::string_view Righe;
};

// Every table of built-in designs.  A name found in an earlier table wins.
std::span<const std::span<const RidottoIncorporato>> TabelleRidottiIncorporati();

// The designs given in full or by a simple rule beside the indexes.
std::span<const RidottoIncorporato> RidottiDiBase();

// The designs of four, one table per family (files RidottiQuattro*.cpp,
// written by tools/catalogo/GeneraCatalogo.py).
std::span<const RidottoIncorporato> RidottiQuattroDueDue();      // orthogonal, 2 of 2
std::span<const RidottoIncorporato> RidottiQuattroDueTre();      // orthogonal, 2 of 3
std::span<const RidottoIncorporato> RidottiQuattroTreTre();      // orthogonal, 3 of 3
std::span<const RidottoIncorporato> RidottiQuattroTreCinque();   // orthogonal, 3 of 5
std::span<const RidottoIncorporato> RidottiQuattroUnoQuattro();  // reduced, 1 of 4
std::span<const RidottoIncorporato> RidottiQuattroDueQuattro();  // reduced, 2 of 4
std::span<const RidottoIncorporato> RidottiQuattroTreQuattro();  // reduced, 3 of 4

// The designs of three and two (files RidottiTre*.cpp and RidottiDue*.cpp,
// written by tools/catalogo/GeneraCatalogoTre.py).
std::span<const RidottoIncorporato> RidottiTreDueDue();     // orthogonal, 2 of 2
std::span<const RidottoIncorporato> RidottiTreDueCinque();  // orthogonal, 2 of 5
std::span<const RidottoIncorporato> RidottiTreTreCinque();  // orthogonal, 3 of 5
std::span<const RidottoIncorporato> RidottiDueUnoDue();     // reduced, 1 of 2
std::span<const RidottoIncorporato> RidottiTreUnoTre();     // reduced, 1 of 3
std::span<const RidottoIncorporato> RidottiTreDueTre();     // reduced, 2 of 3

// The designs of five, one table per family (files RidottiCinque*.cpp,
// written by tools/catalogo/GeneraCatalogoCinque.py).
std::span<const RidottoIncorporato> RidottiCinqueDueDue();          // orthogonal, 2 of 2
std::span<const RidottoIncorporato> RidottiCinqueDueTre();          // orthogonal, 2 of 3
std::span<const RidottoIncorporato> RidottiCinqueDueQuattro();      // orthogonal, 2 of 4
std::span<const RidottoIncorporato> RidottiCinqueTreTre();          // orthogonal, 3 of 3
std::span<const RidottoIncorporato> RidottiCinqueTreQuattro();      // orthogonal, 3 of 4
std::span<const RidottoIncorporato> RidottiCinqueQuattroQuattro();  // orthogonal, 4 of 4
std::span<const RidottoIncorporato> RidottiCinqueUnoCinque();       // reduced, 1 of 5
std::span<const RidottoIncorporato> RidottiCinqueDueCinque();       // reduced, 2 of 5
std::span<const RidottoIncorporato> RidottiCinqueTreCinque();       // reduced, 3 of 5
std::span<const RidottoIncorporato> RidottiCinqueQuattroCinque();   // reduced, 4 of 5

// True when the catalogue holds the design of that name.
bool EsisteRidottoIncorporato(std::string_view nome);

// Writes rows 1..n of the design into `righe` (growing it as needed), sets
// `conteggio` to n and returns true; returns false, changing nothing, when the
// catalogue does not hold the design.
bool ScriviRidottoIncorporato(std::string_view nome, RigheRidotto& righe, int32_t& conteggio);
