// The list tools' rules over a filter-column list: the Da/A range of a tool,
// the winning columns of the working archive appended as filter columns with
// one set of states, and the rewrite of the states of a range of rows.  The
// windows only gather the choices and call these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
