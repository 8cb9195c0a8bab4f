// The buttons of the main window's toolbar, as data: the main window builds
// its toolbar from this table, and the windows show a command's picture as
// its button does (IconaDellaBarra).
#pragma once

#include <span>

// One toolbar button: its key (the objectName of its action; nullptr for a
// separator), its tooltip, its picture's sign and colour, and the menu item
// whose command it runs unless it has one of its own.
struct PulsanteBarra {
    const char* Chiave;
    const char* Suggerimento;
    const char* Segno;
    unsigned Colore;  // 0xRRGGBB
    const char* Gemello;
};

// Buttons 1..25 (element 0 is button 1).
std::span<const PulsanteBarra> PulsantiBarra();
