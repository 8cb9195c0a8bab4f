// The conditions of the current system tested against the past: every draw
// of the working archive taken as a column and judged exactly as a
// development would judge it, with one row per condition in force (on how
// many draws it was wrong and right), the rows of the grouped checks (fixed
// numbers, filter columns, AND/OR frames, levels, mixed levels, links, point
// panels), how many draws every check let through, and how many forecast
// numbers each draw held with their delays.
//
// Nothing here measures or tests a condition: each draw goes through the
// engine's one evaluator (ValutatoreCondizioni::Valuta with an observer) on
// the context the development prepares.  A draw is won exactly when the
// development would keep it; a condition is wrong on a draw when its own cell
// excludes the draw's value, also when a link then absorbs the error.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/system/FigureArchivio.h"

struct SistemaCorrente;
struct TabelleArchivio;
struct TabelleCondizioni;
struct TabelleFisse;

// The display name of each condition id 0..200 ("" for an id without one).
const std::array<std::string_view, 201>& NomiCondizioni();

// A result row: caption, draws wrong, draws right, the id (or pseudo-id
// 501..506) whose editor the row opens.
struct RigaRendimento {
    std::string Condizione;
    int32_t Sbagliata = 0;
    int32_t Indovinata = 0;
    int32_t Id = 0;
};

// A row of the forecast-hit table (hit count 0..5), as the grid shows it.
struct RigaIndovinati {
    std::string Valore;     // "0 =" .. "5 ="
    std::string Usciti;     // whole numbers with a leading blank
    std::string Frequenza;  // "###0.00", decimal comma
    std::string Ritardo;
    std::string RitMax;
    std::string Ciclo;      // the decimal form cut or padded to 4 characters
    int Classe = 0;         // colour of the Ciclo: 0 black, 1 orange bold, 2 red bold
};

struct Rendimento {
    std::vector<RigaRendimento> Righe;
    int32_t ConcorsiAnalizzati = 0;
    int32_t ConcorsiVincenti = 0;
    std::string Vincite;  // the label under the grids
    std::array<RigaIndovinati, 6> Pronostico;
    // Lines of the archive left out because they are not five different
    // numbers 1..50, and the message that names them.
    int32_t Scartati = 0;
    std::optional<Messaggio> Anomalie;
    // The run could not be made (no archive, a failure): nothing above holds
    // a result and the window shows empty grids.
    std::optional<Messaggio> Errore;
};

// The back-test over `estrazioni` (oldest first, as the archive lists them;
// a draw's numbers in any order), `concorsi` the draw count of the working
// archive.  The system's tables are left as they were.
Rendimento RendimentoDi(const SistemaCorrente& sistema, TabelleCondizioni& condizioni, const TabelleArchivio& archivio,
                        const TabelleFisse& tabelle, const std::vector<NumeriEstrazione>& estrazioni,
                        int32_t concorsi);

// The back-test over the first ConcorsiInGioco lines of the working archive
// in the program folder `cartella`.
Rendimento CalcolaRendimento(const SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                              const TabelleArchivio& archivio, const TabelleFisse& tabelle,
                              const std::filesystem::path& cartella);

// The texts of the forecast-hit table from its figures (TotaleConcorsi =
// `concorsi`): a hit count never seen shows a delay of every draw.
std::array<RigaIndovinati, 6> TestiIndovinati(const std::array<FiguraArchivio, 6>& f);
