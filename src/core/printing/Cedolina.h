// The coupon page that may head a slip print ("Con Cedolina"): the cost or
// the share of the system, the chosen EuroNumeri, its description, counts and
// name, the forecast as a table of the 50 numbers and the program's version;
// or, for a print started from the crossword window, the schema with its line
// systems.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

class cPrinterPreview;
struct ImpostazioniVarie;
struct SistemaCorrente;

// The crossword schema the page shows (the crossword window fills it in).
struct SchemaCedolina {
    int32_t Righe = 0, Colonne = 0;  // 5..45 each
    // 1..99 a number, 101..198 a fixed number + 100, 200 and above a closed cell.
    std::array<std::array<int32_t, 45>, 45> Caselle{};
    bool DiagonaliPrincipali = false;
    bool DiagonaliSecondarie = false;
    int32_t Modo = 0;  // 1 global, 2 normal, 3 advanced setting
    // Guarantee code 0..6 of each line kind: 1 across, 2 down, 3 diagonal,
    // 4 secondary diagonal, 5 global.
    std::array<int32_t, 6> Garanzie{};
    std::string NomeSchema;
};

// The share of each of `quote` shares: the cost of the columns with every
// EuroNumeri pair, divided and rounded to two decimals with a comma, the very
// figure the shares window shows; empty when the cost is not above 0 or lies
// beyond the money range (as the cost text then is).
std::string TestoQuota(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote);
// The question before a print that would give each of `quote` shares (more
// than one) of a cost above 0 the figure 0,00, a share below one cent (0,50
// in 450 shares): none when the share reads more.  Sì prints it so.
std::optional<Messaggio> QuotaSottoIlCentesimo(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote);
// Caption of a guarantee code 0..6 ("Garanzia integrale", ...); empty otherwise.
std::string TestoGaranziaCedolina(int32_t codice);
// Cell font of the crossword grid by its larger side.
int32_t FontGrigliaCruciverba(int32_t righe, int32_t colonne);
// The cells of the crossword grid that carry a stroke: every cell of a
// diagonal run of at least 5 cells, except the main diagonals of a square
// grid.  `discendente`: the run keeps r - c (else r + c).
struct TrattoCruciverba {
    int32_t Riga, Colonna;
    bool Discendente;
};
std::vector<TrattoCruciverba> TrattiCruciverba(int32_t righe, int32_t colonne);

// Draws the coupon page on the open slip document when `modo` is 1 ("Con
// Cedolina"): the crossword page when `schema` is given, else the forecast
// page, turned for model 1 with `orientamento` 1.  Returns true when a page
// was drawn; the caller opens the next page for the slips.  The cost of the
// columns in memory is set in the system as the page is drawn.
bool DisegnaCedolina(SistemaCorrente& sistema, const ImpostazioniVarie& varie, cPrinterPreview& r, int32_t modo,
                     int32_t orientamento, const SchemaCedolina* schema = nullptr);
