// The menu tree of the main window and the buttons of its toolbar, as data:
// the main window builds its menus and toolbar from these tables.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum StatoVoce : unsigned char {
    VoceNormale = 0,
    VoceDisabilitata = 1,  // disabled at start
    VoceNascosta = 2,      // hidden at start
};

// One item: control array, index, caption ("-" for a separator), shortcut.
// Its objectName is "<Vettore>_<Indice>".
struct VoceMenu {
    const char* Vettore;
    int Indice;
    const char* Testo;
    const char* Tasto;
    unsigned char Stato;
};

struct MenuPrincipale {
    const char* Nome;   // objectName of the menu
    const char* Testo;  // its caption
    bool Disabilitato;  // the whole menu disabled at start
    std::span<const VoceMenu> Voci;
};

std::span<const MenuPrincipale> MenuPrincipali();

// The name ("<Vettore>_<Indice>") of the item that shows the shortcut
// `tasto` ("F4", "Ctrl+A"), hidden items left out; empty when none does.
std::string VoceDelTasto(std::string_view tasto);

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
