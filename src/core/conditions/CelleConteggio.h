// The editing rules of a shared count table (one row per condition, one cell
// per count 0..5, a level list per cell): what a click, a key, a drag and a
// level choice do to a cell, and the per-year table of a row over the working
// archive.  The windows only turn gestures into these calls.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/conditions/CondizioniConteggio.h"

struct Programma;

enum class AzioneConteggio {
    Commuta,  // a click, "R": admitted <-> excluded, a recovery becomes admitted without its level
    Ammetti,  // Space, "+", "S"
    Escludi,  // Backspace, "-", "C"
};

// The keys of the table: the action of a typed character, or nullopt.
std::optional<AzioneConteggio> AzioneDiTasto(char32_t carattere, bool backspace);

// A gesture on a cell.  The admit and exclude keys leave a former recovery's
// level for "OK" to clear; a toggle drops it at once.
void ApplicaAzioneConteggio(uint8_t& stato, int32_t& livello, AzioneConteggio a);
// A drag over a cell with the left (admit) or right (exclude) button; false
// when the cell already had the target state.
bool TrascinaConteggio(uint8_t& stato, int32_t& livello, bool sinistro);
// A level chosen in the cell's list: 1..40 makes a recovery, 0 ("----") excludes.
void ScegliLivelloConteggio(uint8_t& stato, int32_t& livello, int indice);

// The per-year table of kind `genere` of a panel over the first
// ConcorsiInGioco lines of the working archive; nullopt when it can't be read.
std::optional<std::vector<RigaAnnuale>> TabellaAnnualeArchivio(const Programma& p, const DescrizioneStatistica& d,
                                                               int genere, size_t larghezzaMedia, bool riempi);
