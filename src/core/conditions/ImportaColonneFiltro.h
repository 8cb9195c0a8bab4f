// The list tools' rules over a filter-column list: the Da/A range of a tool,
// the winning columns of the working archive appended as filter columns with
// one set of states, and the rewrite of the states of a range of rows.  The
// windows only gather the choices and call these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/conditions/ElencoColonneFiltro.h"

// A Da/A pair as typed: A below Da is raised to Da; Da 0 counts as 1, so
// "0".."5" means rows 1..5 and "0".."0" nothing.
struct IntervalloDaA {
    int Da = 0;     // the pair as it is shown after the rule (A raised)
    int A = 0;
    int Prima = 1;  // the first row or line the tool works on
    int N = 0;      // how many (0: nothing to do)
};
IntervalloDaA RegolaDaA(int da, int a);

// Where the states of a tool come from: the twelve states and their levels of
// a row (its numbers unused).  Levels stay only on recoveries.
RigaFiltro StatiDaApplicare(const RigaFiltro& scelta);

// "Colonne filtro And:" with "Inserisci le presenze da voler conseguire  grazie..!":
// the answer of a tool asked to write no state at all.
Casella CasellaPresenzeMancanti();
// F + N above 10,000: "Troppe colonne  N°= <totale>", "Max 10000 colonne".
Messaggio MessaggioTroppeColonneImport(int totale);
// Draws left out because the archive line does not hold five numbers.
Messaggio MessaggioEstrazioniScartate(int scartate);

struct EsitoImportaVincenti {
    int Scritte = 0;  // rows appended
    int Piene = 0;    // the filled rows after the import; 0 when none was written
    int Scartate = 0; // damaged draws of the range left out
    std::optional<Messaggio> Avviso;  // the limit refusal, or the damaged draws
};
// Appends the draws Da..A of `estrazioni` (line 1 first) after the last filled
// row of the list, each with the states of `stati`.  A draw whose line does
// not hold five numbers 1..50 is left out and counted; a range passing
// 10,000 rows in all is refused and writes nothing.
EsitoImportaVincenti ImportaVincenti(ElencoColonneFiltro& e, const std::vector<std::array<uint8_t, 5>>& estrazioni,
                                     int da, int a, const RigaFiltro& stati);

// Rewrites the twelve states and levels of the rows Da..A (their numbers
// stay); returns how many rows were written.
int ModificaPunteggi(ElencoColonneFiltro& e, int da, int a, const RigaFiltro& stati);

// Deletes the rows Da..A (the rows below move up); a range over the whole
// full list empties row 1 instead of removing it.  Returns how many deleted
// rows held numbers.
int EliminaIntervallo(ElencoColonneFiltro& e, int da, int a);

// The number typed in a box of the replacement: blanks dropped, leading zeros
// read away ("05" is 5); nullopt for an empty box.  `massimo` caps the value
// ("Sostituisci con:" 50; "Ricerca:" none).
std::optional<int> NumeroDigitato(std::string_view testo, int massimo = 1'000'000);

struct EsitoSostituzione {
    int Cambiate = 0;  // rows whose numbers changed
    int Saltate = 0;   // rows already holding the new number, left alone
    std::optional<Messaggio> Avviso;  // the count of the skipped rows, when any
};
// In the rows Da..A, the number `cerca` becomes `nuovo`: a row already holding
// `nuovo` is skipped and counted; a row without `cerca` stays.  No `cerca`
// (an empty box) matches every number a row lacks, so `nuovo` is added; a
// `nuovo` of 0 removes `cerca`; no `nuovo` skips every row lacking a number.
// Only the numbers change, the states stay.
EsitoSostituzione SostituisciNumero(ElencoColonneFiltro& e, int da, int a, std::optional<int> cerca,
                                    std::optional<int> nuovo);
