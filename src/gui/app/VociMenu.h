// The menu tree of the main window, as data: the main window builds its menus
// from this table (its toolbar from gui/app/PulsantiBarra.h).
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
