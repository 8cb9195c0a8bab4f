/*
 * Holds fixed menu tables and uses them to switch entries of the condition tables on and off. A
 * popup is looked up by name, SlotVoce turns one of its items into a slot, and CommutaVoce flips
 * that slot. The two family items go instead through ImpostaFamiglia, which collects the slots
 * with SlotFamiglia and writes those for which HaValori finds a value. Both paths reach the byte
 * through CellaAttivazione, which does no range check, so the slot has to be bounded beforehand.
 * The menu tables are constant, and the only state changed is the caller's TabelleCondizioni and
 * its change flag.
 */
#include "core/program/Attivazioni.h"

#include <algorithm>
#include <string_view>

#include "core/misure/TabelleCondizioni.h"

namespace {

using T = TipoVoceAttivazione;

// Item 6 has slot -1, so SlotVoce gives it no slot and the family items pass it over: SlotFamiglia
// yields 119 to 123 here.
constexpr VoceAttivazione Casella[] = {
    {1, "Attiva 1° Casella ", T::Singola, 119}, {2, "Attiva 2° Casella ", T::Singola, 120},
    {3, "Attiva 3° Casella ", T::Singola, 121}, {4, "Attiva 4° Casella ", T::Singola, 122},
    {5, "Attiva 5° Casella ", T::Singola, 123}, {6, "Attiva 6° Casella ", T::Singola, -1},
    {7, "Tutto attivato", T::TuttoAttivato, 0},  {8, "Tutto Disattivato", T::TuttoDisattivato, 0},
};

constexpr VoceAttivazione Quadri[] = {
    {1, "Attivato quadro A", T::Singola, 1},   {2, "Attivato quadro B", T::Singola, 2},
    {3, "Attivato quadro C", T::Singola, 3},   {4, "Attivato quadro D", T::Singola, 4},
    {5, "Attivato quadro E", T::Singola, 5},   {6, "Attivato quadro F", T::Singola, 6},
    {7, "Attivato quadro G", T::Singola, 7},   {8, "Attivato quadro H", T::Singola, 8},
    {9, "Attivato quadro I", T::Singola, 9},   {10, "Attivato quadro J", T::Singola, 10},
    {11, "Attivato quadro k", T::Singola, 11}, {12, "Attivato quadro L", T::Singola, 12},
    {13, "Attivato quadro M", T::Singola, 13}, {14, "Attivato quadro N", T::Singola, 14},
    {15, "Attivato quadro O", T::Singola, 15}, {16, "Attivato quadro P", T::Singola, 16},
    {17, "Attivato quadro Q", T::Singola, 17}, {18, "Attivato quadro R", T::Singola, 18},
    {19, "Attivato quadro S", T::Singola, 19}, {20, "Attivato quadro T", T::Singola, 20},
    {21, "Tutto attivato", T::TuttoAttivato, 0}, {22, "Tutto disattivato", T::TuttoDisattivato, 0},
};

constexpr VoceAttivazione ConsecutiviMaxTotale[] = {
    {1, "Consecutivi Max", T::Singola, 1},
    {2, "Consecutivi Totale", T::Singola, 2},
};

// Indice and Slot are independent numberings. Here Indice starts at 0 and jumps from 7 to 10 for
// the family items, while the slots run from 100 to 107, so neither should be computed from the
// other.
constexpr VoceAttivazione Resti[] = {
    {0, "Diviso due", T::Singola, 100},     {1, "Diviso tre", T::Singola, 101},
    {2, "Diviso quattro", T::Singola, 102}, {3, "Diviso cinque", T::Singola, 103},
    {4, "Diviso sei", T::Singola, 104},     {5, "Diviso sette", T::Singola, 105},
    {6, "Diviso otto", T::Singola, 106},    {7, "Diviso nove", T::Singola, 107},
    {10, "Tutto attivato", T::TuttoAttivato, 0}, {11, "Tutto disattivato", T::TuttoDisattivato, 0},
};

constexpr VoceAttivazione Somma[] = {
    {1, "Somma totale", T::Singola, 111},  {2, "Somma pari", T::Singola, 112},
    {3, "Somma dispari", T::Singola, 113}, {4, "Somma Ritardi", T::Singola, 114},
    {5, "Tutto attivato", T::TuttoAttivato, 0}, {6, "Tutto disattivato", T::TuttoDisattivato, 0},
};

constexpr VoceAttivazione SommaDecUnita[] = {
    {1, "Somma Decine", T::Singola, 128}, {2, "Somma Unita", T::Singola, 129},
    {3, "Somma Totale Dec. + Uni.", T::Singola, 130},
    {4, "Tutto Attivato", T::TuttoAttivato, 0}, {5, "Tutto Disattivato", T::TuttoDisattivato, 0},
};

// The last single item keeps its values in a different table from the first two, which HaValori
// handles as a special case.
constexpr VoceAttivazione DecineUnita[] = {
    {1, "Decine Differenti", T::Singola, CondDecineDifferenti},
    {2, "Unità Differenti", T::Singola, CondUnitaDifferenti},
    {3, "Somma Decine+Unità", T::Singola, CondSommaUnitaDecineDiff},
    {4, "Tutto Attivato", T::TuttoAttivato, 0}, {5, "Tutto Disattivato", T::TuttoDisattivato, 0},
};

constexpr VoceAttivazione Baricentro[] = {
    {1, "Baricentro totale", T::Singola, 125}, {2, "Baricentro pari", T::Singola, 126},
    {3, "Baricentro dispari", T::Singola, 127},
    {4, "Tutto attivato", T::TuttoAttivato, 0}, {5, "Tutto disattivato", T::TuttoDisattivato, 0},
};

constexpr VoceAttivazione Distanza[] = {
    {1, "Distanza estrema", T::Singola, 115}, {2, "Distanza minima", T::Singola, 116},
    {3, "Distanza massima", T::Singola, 117}, {4, "Distanza Media", T::Singola, 118},
    {5, "Tutto attivato", T::TuttoAttivato, 0}, {6, "Tutto disattivato", T::TuttoDisattivato, 0},
};

// Slots here are offsets, not ids: with base 20, item A3 stands for condition 23.
constexpr VoceAttivazione Sequele[] = {
    {1, "A1", T::Singola, 1},   {2, "A2", T::Singola, 2},   {3, "A3", T::Singola, 3},
    {4, "A4", T::Singola, 4},   {5, "A5", T::Singola, 5},   {6, "A6", T::Singola, 6},
    {7, "A7", T::Singola, 7},   {8, "A8", T::Singola, 8},   {9, "A9", T::Singola, 9},
    {10, "A10", T::Singola, 10}, {11, "A11", T::Singola, 11},
    {12, "Tutto attivato", T::TuttoAttivato, 0}, {13, "Tutto disattivato", T::TuttoDisattivato, 0},
};

// There are no family items in this menu, though SlotFamiglia would still return both slots if
// called on it.
constexpr VoceAttivazione Vortice[] = {
    {1, "Vortice deretto", T::Singola, 1},
    {2, "Bracci", T::Singola, 2},
};

constexpr VoceAttivazione Sequenze[] = {
    {1, "Sequenze 1", T::Singola, 1}, {2, "Sequenze 2", T::Singola, 2},
    {3, "Sequenze 3", T::Singola, 3}, {4, "Sequenze 4", T::Singola, 4},
    {5, "Tutto attivato", T::TuttoAttivato, 0}, {6, "Tutto disattivato", T::TuttoDisattivato, 0},
};

constexpr VoceAttivazione ConsecutivitaPronostico[] = {
    {1, "Consecutivita Pronostico 4", T::Singola, 1},
    {2, "Consecutivita Pronostico 3", T::Singola, 2},
    {3, "Consecutivita Pronostico 2", T::Singola, 3},
    {4, "Tuto Attivato", T::TuttoAttivato, 0}, {5, "Tutto Disattivato", T::TuttoDisattivato, 0},
};

// The three symmetry conditions (base 8): the same switches as the sequences.
constexpr VoceAttivazione Simmetrie[] = {
    {1, "Somma 3", T::Singola, 1}, {2, "Somma 4", T::Singola, 2}, {3, "Somma 5", T::Singola, 3},
    {4, "Tutto attivato", T::TuttoAttivato, 0}, {5, "Tutto disattivato", T::TuttoDisattivato, 0},
};

// Digit d has slot 131 + d and Indice d + 1, so digit 0 is item 1 and reads row 0 of
// StatiPresenzaCifra.
constexpr VoceAttivazione Cifre[] = {
    {1, "Cifra N° 0", T::Singola, 131}, {2, "Cifra N° 1", T::Singola, 132}, {3, "Cifra N° 2", T::Singola, 133},
    {4, "Cifra N° 3", T::Singola, 134}, {5, "Cifra N° 4", T::Singola, 135}, {6, "Cifra N° 5", T::Singola, 136},
    {7, "Cifra N° 6", T::Singola, 137}, {8, "Cifra N° 7", T::Singola, 138}, {9, "Cifra N° 8", T::Singola, 139},
    {10, "Cifra N° 9", T::Singola, 140},
    {11, "Tutto attivato", T::TuttoAttivato, 0}, {12, "Tutto Disattivato", T::TuttoDisattivato, 0},
};

using V = ValoriFamiglia;
// The shared popups are exactly those tested with V::Valori, because their final slot is used
// directly as the row of StatiValori. Voci only points at the arrays above, which live as long as
// the program.
constexpr PopupAttivazione Popup[] = {
    {"Attivacc", "Attiva Casella ", "Attivac", false, V::Casella, Casella},
    {"Attivaqq", "Attiva Quaqri", "Attivaq", false, V::Quadri, Quadri},
    {"CMTT", "Attiva Consecutivi Max Totale", "CMT", true, V::Valori, ConsecutiviMaxTotale},
    {"Restiaa", "Attiva Resti", "restia", false, V::Resti, Resti},
    {"Sommai", "AttivaSomma", "Sommaa", false, V::Somma, Somma},
    {"Sommduu", "AttivaSD", "Sommdu", false, V::SommaDecUnita, SommaDecUnita},
    {"SDUD2", "SomDecUni", "SDUD", false, V::DecineUnita, DecineUnita},
    {"BaCentroi", "BariCentro", "BaCentroo", false, V::Baricentro, Baricentro},
    {"Distanzai", "Distanza", "Distanzaa", false, V::Distanza, Distanza},
    {"SeqMiee", "Sequele", "SeqMies", true, V::Valori, Sequele},
    {"BNVDD", "Vortice", "BNVD", true, V::Valori, Vortice},
    {"Seq33", "Sequenze", "Seq3", true, V::Valori, Sequenze},
    {"ConsPronostico", "Consecutivita Pronostico", "ConsPron", true, V::Valori, ConsecutivitaPronostico},
    {"Bulla33", "Bulla", "Bulla345", true, V::Valori, Simmetrie},
    {"ContaCifre11", "ContaCifre", "ContaCifre1", false, V::PresenzaCifra, Cifre},
};

// True when an entry from `da` to `a`, both included, is not zero.
template <typename Riga>
bool QualcunoDa(const Riga& riga, int da, int a) {
    // The upper end is cut to the last entry, so a row shorter than the family's range is not read
    // past its end. The size is made signed before the subtraction: an empty row gives -1 and the
    // loop does not run.
    a = std::min<int>(a, static_cast<int>(riga.size()) - 1);
    for (int v = da; v <= a; ++v)
        if (riga[v] != 0) return true;
    return false;
}

// Row `riga` of a table whose rows stand for ids from `primo`; false outside.
template <typename Tabella>
bool RigaConValori(const Tabella& tabella, int slot, int primo, int da, int a) {
    // For example, slot 119 with `primo` 118 reads row 1.
    const int riga = slot - primo;
    if (riga < 0 || riga >= static_cast<int>(tabella.size())) return false;
    return QualcunoDa(tabella[riga], da, a);
}

// Highest slot accepted, itself included. SlotVoce and CommutaVoce both rely on it to keep the
// index for CellaAttivazione in range.
int LimiteTabella(const PopupAttivazione& p) { return p.Valori == V::Quadri ? NumQuadri : 200; }

}  // namespace

std::span<const PopupAttivazione> PopupAttivazioni() { return Popup; }

// The match is exact, case included. The pointer leads into the constant table, so the caller must
// not free it.
const PopupAttivazione* CercaPopupAttivazione(std::string_view nome) {
    for (const PopupAttivazione& p : Popup)
        if (nome == p.Nome) return &p;
    return nullptr;
}

std::optional<int> SlotVoce(const PopupAttivazione& popup, const VoceAttivazione& voce, int base) {
    // The negative slot is refused before the base is added; otherwise -1 with base 20 would pass
    // as slot 19.
    if (voce.Tipo != T::Singola || voce.Slot < 0) return std::nullopt;
    const int slot = popup.Condiviso ? base + voce.Slot : voce.Slot;
    // Frames are numbered from 1, so 0 is refused for them but accepted for conditions.
    const int minimo = popup.Valori == V::Quadri ? 1 : 0;
    if (slot < minimo || slot > LimiteTabella(popup)) return std::nullopt;
    return slot;
}

std::vector<int> SlotFamiglia(const PopupAttivazione& popup, int base) {
    std::vector<int> slot;
    // The sequences' popup serves the three symmetry conditions at base 8.
    const bool simmetrie = popup.Condiviso && base == 8;
    // Counts single items, including those that yield no slot, so the cut below follows the
    // position in the menu.
    int k = 0;
    for (const VoceAttivazione& v : popup.Voci) {
        if (v.Tipo != T::Singola) continue;
        ++k;
        // With base 8 the four-item Sequenze menu gives 9, 10 and 11; without this stop a family
        // switch would also write slot 12.
        if (simmetrie && k > 3) break;
        if (const auto s = SlotVoce(popup, v, base)) slot.push_back(*s);
    }
    // Menu order need not be slot order, as the DecineUnita slots come from named constants.
    std::sort(slot.begin(), slot.end());
    return slot;
}

bool HaValori(const TabelleCondizioni& t, const PopupAttivazione& popup, int slot) {
    // Each first id and value range must match the layout of its table. A slot outside the table
    // counts as having no values.
    switch (popup.Valori) {
    case V::Casella: return RigaConValori(t.StatiCasella, slot, 118, 1, 50);
    case V::Quadri: return slot >= 1 && slot <= NumQuadri && t.NumColonneQuadri[slot] > 0;
    case V::Resti: return RigaConValori(t.StatiResti, slot, 100, 0, 10);
    case V::Somma: return RigaConValori(t.StatiSomma, slot, 110, 0, 240);
    case V::SommaDecUnita: return RigaConValori(t.StatiSommaDecUnita, slot, 128, 0, 45);
    case V::DecineUnita:
        // This condition has a single row of its own, so there is no row to pick by slot.
        if (slot == CondSommaUnitaDecineDiff) return QualcunoDa(t.StatiDecineUnitaDiff, 0, 10);
        return RigaConValori(t.StatiValori, slot, 0, 0, 5);
    case V::Baricentro: return RigaConValori(t.StatiBaricentro, slot, 124, 0, 50);
    case V::Distanza: return RigaConValori(t.StatiDistanza, slot, 114, 1, 50);
    case V::Valori: return RigaConValori(t.StatiValori, slot, 0, 0, 5);
    case V::PresenzaCifra: return RigaConValori(t.StatiPresenzaCifra, slot, 131, 0, 7);
    }
    // Reached only with a value outside the enumeration, since each enumerator returns above.
    return false;
}

// The reference points into `t`, so writing to it switches the condition or frame at once.
uint8_t& CellaAttivazione(TabelleCondizioni& t, const PopupAttivazione& popup, int slot) {
    return popup.Valori == V::Quadri ? t.QuadriAttivi[slot] : t.CondAttiva[slot];
}

// Whether the condition has values is not asked here, unlike in ImpostaFamiglia.
std::optional<bool> CommutaVoce(TabelleCondizioni& t, const PopupAttivazione& popup, int slot, bool spuntata,
                                uint8_t& cambiate) {
    if (slot < 0 || slot > LimiteTabella(popup)) return std::nullopt;
    uint8_t& cella = CellaAttivazione(t, popup, slot);
    // Only 1 counts as on; another value is treated as off and becomes 1 when flipped.
    const bool attiva = cella == 1;
    // `spuntata` is the tick before the flip. With the byte at 0 and no tick, the byte becomes 1
    // and true is returned; with the byte at 0 and a tick, nothing is written and `cambiate` keeps
    // its value.
    if (spuntata != attiva) return std::nullopt;
    cella = attiva ? 0 : 1;
    cambiate = 1;
    return !attiva;
}

// Slots without values keep their byte, even when the family is being switched off.
void ImpostaFamiglia(TabelleCondizioni& t, const PopupAttivazione& popup, int base, uint8_t valore,
                     uint8_t& cambiate) {
    for (int slot : SlotFamiglia(popup, base))
        if (HaValori(t, popup, slot)) CellaAttivazione(t, popup, slot) = valore;
    // Set even when no slot was written or the bytes already held `valore`.
    cambiate = 1;
}
