// "Unisci sistemi:": two saved column systems merged into a new saved system,
// quv/<Nome>.cna and a short quv/<Nome>.sse ("Sistema Unito", the forecasts
// merged).  Three modes:
//  - plain union: the lines of the first system, then those of the second;
//  - removal of equal columns: the first system whole, then the columns of
//    the second that equal no column of the first;
//  - reduction: a greedy choice of covering columns over a buffer of at most
//    2,001 waiting columns; a column is dropped when a chosen column (one of
//    the last 2,000), or for a column of the second system a waiting one,
//    shares at least 6 - SogliaDiversi numbers with it.  The buffer is reduced
//    when it passes 2,000 rows, down to 1,000, and emptied at the end; the
//    counts of the rows are upper bounds recounted when a row comes up (lazy
//    greedy, ties to the lowest row, a dropped row replaced by the last).
//
// The first system may hold at most 20,000 columns.  A failure, or a cancel of
// the union or of the removal, leaves the old files of the name as they were;
// a cancelled reduction saves the columns chosen so far.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/app/Avanzamento.h"
#include "core/app/Avvisi.h"


constexpr int32_t MaxColonnePrimoSistemaUnione = 20000;
constexpr int32_t RigheAttesaUnione = 2000;    // the buffer is reduced when it passes this
constexpr int32_t ResiduoAttesaUnione = 1000;  // ... down to this while columns still come
constexpr int32_t ScritteRicordateUnione = 2000;

struct SceltaUnione {
    std::string Primo, Secondo, Nome;
    bool EliminaUguali = true;  // Check1
    int SogliaDiversi = 1;      // 1 "Garanzia 5"; 2, 3, 4 "Ridotto con garanzia 4", "3", "2"
};

struct ContatoriUnione {
    int64_t Unite = 0;       // columns written
    int64_t Eliminate = 0;   // columns dropped
};

enum class FineUnione {
    Completata,   // the merged system is saved (also after a cancelled reduction)
    Annullata,    // the union or the removal was stopped: nothing saved
    SistemaVuoto, // an empty source system: the window closes
    Fallita,      // too many columns, or a missing or damaged source: the window resets
};

struct EsitoUnione {
    FineUnione Fine = FineUnione::Fallita;
    bool RiduzioneAnnullata = false;
    ContatoriUnione Conteggi;
};

// The merge.  `avanzamento` is called at the yield points (its arguments are
// the columns read and the total); false asks to stop.  `vivi`, when given,
// holds the counts at each call.  Failures are shown through `d`.
EsitoUnione UnisciSistemi(const std::filesystem::path& cartella, Domande& d, const SceltaUnione& scelta,
                          const Avanzamento& avanzamento = {}, ContatoriUnione* vivi = nullptr);

// Before a merge under `nome`: 1 when no file of that name exists or the user
// answers "Sì", 2 "No" (another name), 3 "Annulla" or the close box.
int ChiediSovrascritturaUnione(const std::filesystem::path& cartella, Domande& d, const std::string& nome);
