// The chosen design of a pyramid becomes the current system's columns, so
// that the bet slips, the listing, the spoglio and the charts work on them.
#pragma once

#include <cstdint>
#include <string>

#include "core/app/Avvisi.h"
#include "core/ticketoffice/Piramide.h"

struct ContestoRicerca;
struct RisultatiAnalisi;
struct SistemaCorrente;
struct StatisticheSistema;
struct StatoRidotti;

enum class EsitoColonnePiramide {
    Caricate,       // the store holds the design spread on the chosen numbers
    NessunRidotto,  // the lookup gave no rows: nothing changed
    Manomesso,      // the design cannot become columns of the chosen numbers: nothing changed
};

struct ColonnePiramide {
    EsitoColonnePiramide Esito = EsitoColonnePiramide::NessunRidotto;
    int32_t Colonne = 0;     // rows of the design found
    Messaggio Errore;        // "Ridotto manomesso:" when Manomesso
};

// Looks up `codice` (the first 13 characters of the chosen entry's key: R or
// O chain by its type letter), turns its relative indices into the numbers
// chosen in the grid and only then makes them the current system (the
// caller keeps the user's system aside first): the grid as the forecast, the
// columns in the store with their counters (ColonneTemporanee).  A key the lookup does not know, or a design
// that cannot be spread on the chosen numbers, leaves the system untouched.
// The lookup works in `ridotti`, reading and asking through `contesto`.
ColonnePiramide CaricaColonnePiramide(SistemaCorrente& sistema, StatisticheSistema& statistiche,
                                      RisultatiAnalisi& analisi, StatoRidotti& ridotti, const ContestoRicerca& contesto,
                                      const Piramide& piramide, const std::string& codice);
