// The catalogue of number groups of the traditional number lore: 335 named
// groups of numbers 1..50 (cadences, figures, decades, symmetric triples...).
// Constant data; nothing edits, saves or loads it.
#pragma once

#include <array>
#include <string>
#include <vector>

// Entry 0 the chooser's prompt "Inser. Cabala", entries 1..335 the group
// names in catalogue order.
void ElencaGruppiCabala(std::array<std::string, 336>& nomi);

// When `nome` is exactly the name of a group, `numeri` receives its numbers
// as three-character slots ("1  11 21 31 41"); otherwise `numeri` is left as it was.
void TrovaNumeriCabala(const std::string& nome, std::string& numeri);

// The numbers of a slot text, read slot by slot (blanks ignored).
std::vector<int> NumeriDaSlot(const std::string& numeri);
