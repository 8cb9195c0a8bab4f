// The editing rules of a shared count table (one row per condition, one cell
// per count 0..5, a level list per cell): what a click, a key, a drag and a
// level choice do to a cell, and the per-year table of a row over the working
// archive.  The windows only turn gestures into these calls.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/conditions/CondizioniConteggio.h"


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

// The per-year table of kind `genere` of a panel over the first `concorsi`
// lines of the working archive of the program folder `cartella`; nullopt when
// it can't be read.
std::optional<std::vector<RigaAnnuale>> TabellaAnnualeArchivio(const std::filesystem::path& cartella, int32_t concorsi,
                                                               const DescrizioneStatistica& d, int genere,
                                                               size_t larghezzaMedia, bool riempi);

// The message of a sequence cell set before the cell on its left.
inline constexpr const char* RigheSequelaProgressiva[3] = {"Le Sequele vanno inserite",
                                                           "progressivamente incominciando dalla",
                                                           "prima casella a sinistra:"};
// A sequence cell c = 1..5 edited with `modo` (0 the click's cycle, 1 "P",
// 2 "D", 3 "T", 4 empty); `modo` keeps what the edit left for a later "F".
// False, with nothing changed, when the cell on its left is empty (the
// sequence is entered from the left).  A cell whose right neighbour is set
// never becomes empty: it becomes "D".  Cells: 0 "D", 1 "P", 2 "PD", 3 empty.
bool InserisciCasellaSequela(std::array<uint8_t, 6>& schema, int c, int& modo);

// A pattern cell c = 1..5 edited with `modo` (0 the click's cycle not set ->
// "D" -> "P" -> not set, 1 "P", 2 "D", 3 not set).  Cells: 0 "D", 1 "P", 2 not set.
void InserisciCasellaSchema(std::array<uint8_t, 6>& schema, int c, int modo);
