// The map of the conditions overview "Condizioni:": its 41 named cells, the
// window each opens with the kind it shows first, and what a right click does
// (a pop-up menu of the group's conditions or a direct switch).  Also the
// editor window of each condition id.  Pure tables and rules: the overview
// only shows them and turns gestures into these calls.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct TabelleCondizioni;

// TipoCondizione left as it was.
constexpr int TipoInvariato = -1;

struct MenuCondizioni;

struct CellaOverview {
    int Riga, Colonna;
    const char* Testo;
    const char* Finestra;  // the window opened by a left click; "" none
    int Tipo;              // TipoCondizione set before opening, or TipoInvariato
    const MenuCondizioni* Menu;  // the right-click menu, or nullptr
    int Interruttore;            // the id of a direct switch, or -1
    bool Strumento;              // a tool cell (light green), not a condition group
};

// One condition item of a menu.
struct VoceCondizione {
    int Numero;  // the item number (objectName "<Vettore>_<Numero>")
    int Id;
    const char* Attivata;     // caption in force ("" : built, see TestoVoce)
    const char* Disattivata;  // caption out of force
};

struct VoceGruppo {
    int Numero;
    const char* Testo;
    bool Attiva;  // "Tutto attivato" (true) or "Tutto disattivato"
};

enum class TestoCostruito { No, Casella, Cifra, Resto, SchemaPariDispari, SchemaSequele };

struct MenuCondizioni {
    const char* Nome;     // the menu
    const char* Vettore;  // its item array
    int Base;             // ParametroComune, or -1 for the menus whose items know their ids
    std::span<const VoceCondizione> Voci;
    std::span<const VoceGruppo> Gruppo;
    TestoCostruito Costruito;
};

std::span<const CellaOverview> CelleOverview();
const CellaOverview* CercaCella(int riga, int colonna);

// True when the condition has a value in the span its menu looks at.
bool CondizioneHaValore(const TabelleCondizioni& t, int id);
// The caption of a condition item for the state of its condition.
std::string TestoVoce(const TabelleCondizioni& t, const MenuCondizioni& m, const VoceCondizione& v);
// A group item: every condition of the menu that has a value takes `attiva`
// (the menu of "Somma Decine Un." looks at the values 0..45 only).
void ImpostaGruppoCondizioni(TabelleCondizioni& t, const MenuCondizioni& m, bool attiva);
// Flips CondAttiva of `id`.
void CommutaCondizione(TabelleCondizioni& t, int id);
// The direct switch of a cell: true when the condition had something set and
// was switched.
bool InterruttoreDiretto(TabelleCondizioni& t, int id);

// The window that edits a condition id and the kind it is opened on.
struct EditoreCondizione {
    std::string_view Finestra;
    int Tipo;  // TipoInvariato when the window shows all its kinds at once
};
std::optional<EditoreCondizione> EditoreDellaCondizione(int id);
