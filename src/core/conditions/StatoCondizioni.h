// The condition state display: from the condition tables alone, the colour of
// each managed cell of the conditions overview and the tick of each entry of
// the "&Condizioni" menu.  Black: nothing set; grey: in force; light yellow:
// set up but not in force (on "Livelli": a level in use without bounds); red:
// a link or point panel naming a condition that is not in force.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct TabelleCondizioni;

enum class ColoreStato : uint8_t { Nero, Grigio, Giallo, Rosso };

// 0xRRGGBB of a state colour.
uint32_t RgbColoreStato(ColoreStato c);

// The overview grid has 21 rows and 2 columns.
constexpr int RigheOverview = 21;
constexpr int ColonneOverview = 2;

struct StatoCondizioniMostrato {
    // The colour of each managed cell; nullopt for the cells the display
    // leaves alone (the empty cell and the four tool cells).
    std::array<std::array<std::optional<ColoreStato>, ColonneOverview>, RigheOverview> Celle{};
    // Entries 1..44 of "&Condizioni": nullopt for the entries not touched
    // (separators, the tool entries and "Livello").
    std::array<std::optional<bool>, 45> Spunte{};
};

// Recomputes every cell and entry from the tables; reads only.
StatoCondizioniMostrato CalcolaStatoCondizioni(const TabelleCondizioni& t);

// True when a condition that is not in force still holds something in the
// span the display looks at (a value not excluded, a range bound above 0).
bool CondizioneImpostata(const TabelleCondizioni& t, int id);
