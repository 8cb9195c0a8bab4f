// The activation popups: small menus through which the conditions overview
// switches the conditions of one family (or the AND/OR frames) on and off
// without opening their editor.  Each single item switches one slot of
// CondAttiva (QuadriAttivi for the frames); "Tutto attivato" and "Tutto
// disattivato" switch every slot of the family whose condition has values.
// The shared popups stand for several families: the overview gives a base id
// and item k stands for the condition base + k.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct TabelleCondizioni;

// How a family's "has values" is tested.
enum class ValoriFamiglia : uint8_t {
    Casella,         // StatiCasella[id - 118], values 1..50
    Quadri,          // NumColonneQuadri[f] > 0
    Resti,           // StatiResti[id - 100], 0..10
    Somma,           // StatiSomma[id - 110], 0..240
    SommaDecUnita,   // StatiSommaDecUnita[id - 128], 0..45
    DecineUnita,     // 45, 62: StatiValori 0..5; 79: StatiDecineUnitaDiff 0..10
    Baricentro,      // StatiBaricentro[id - 124], 0..50
    Distanza,        // StatiDistanza[id - 114], 1..50
    Valori,          // StatiValori[id], 0..5
    PresenzaCifra,   // StatiPresenzaCifra[id - 131], 0..7
};

// Item kinds: a single switch, the two family switches.
enum class TipoVoceAttivazione : uint8_t { Singola, TuttoAttivato, TuttoDisattivato };

struct VoceAttivazione {
    int Indice;
    const char* Testo;
    TipoVoceAttivazione Tipo;
    int Slot;  // single items: the slot (or k of base + k), -1 for no action
};

struct PopupAttivazione {
    const char* Nome;     // the popup menu
    const char* Testo;    // its caption
    const char* Vettore;  // the item array: objectName "<Vettore>_<Indice>"
    bool Condiviso;       // item slots are base + k, the base from the overview
    ValoriFamiglia Valori;
    std::span<const VoceAttivazione> Voci;
};

std::span<const PopupAttivazione> PopupAttivazioni();
const PopupAttivazione* CercaPopupAttivazione(std::string_view nome);

// The slot of a single item (base added for a shared popup); nullopt for an
// item without action or a slot outside its table.
std::optional<int> SlotVoce(const PopupAttivazione& popup, const VoceAttivazione& voce, int base);
// The slots the family items switch, in ascending order.
std::vector<int> SlotFamiglia(const PopupAttivazione& popup, int base);
// True when the condition (or frame) of `slot` has at least one value set.
bool HaValori(const TabelleCondizioni& t, const PopupAttivazione& popup, int slot);
// The byte of a slot: QuadriAttivi for the frames, CondAttiva otherwise.
uint8_t& CellaAttivazione(TabelleCondizioni& t, const PopupAttivazione& popup, int slot);

// A click on a single item whose tick is `spuntata`: when the tick agrees
// with the slot, the slot flips, `cambiate` becomes 1 and the new tick is
// returned; otherwise nothing changes and nullopt comes back.
std::optional<bool> CommutaVoce(TabelleCondizioni& t, const PopupAttivazione& popup, int slot, bool spuntata,
                                uint8_t& cambiate);
// "Tutto attivato" (1) / "Tutto disattivato" (0): every slot of the family
// that has values takes `valore`; `cambiate` becomes 1.
void ImpostaFamiglia(TabelleCondizioni& t, const PopupAttivazione& popup, int base, uint8_t valore,
                     uint8_t& cambiate);
