// The re-working of a saved column system: when the current system is a
// column system opened for re-working (ModoRielaborazione not 0), "Sviluppa"
// runs this instead of the enumeration.  Every column of quv/<NomeSistema>.cna
// is a candidate, tested by the conditions in force with the engine's
// evaluator, and the accepted ones are kept by the road of the set-up:
//  - integral: every accepted candidate is stored;
//  - difference between columns (CodiceSistema 21..25, TipoSviluppo 0 read as
//    1 from now on): a candidate is kept when it shares at most 3, 2, 1 or 0
//    numbers (difference 2, 3, 4, 5; any other difference 0) with every
//    kept column still in the store; columns gone to the overflow file are
//    not compared;
//  - guarantee at full coverage: candidates that none of the last 2,000 kept
//    columns covers wait in a batch, reduced greedily at 2,001 rows down to
//    1,000 and emptied at the end (RiduttoreGaranzia);
//  - guarantee below full coverage: every accepted candidate is stored for
//    the coverage reduction that follows the run.
// Kept columns go to the store and, beyond its capacity, to quv/quv.quv.
//
// Progress every 2,500 candidates: the progress callback with the candidates
// read out of ColonneDaRielaborare and, once a candidate was accepted, the
// drawing of the step (also after every intermediate guarantee batch).
//
// A cancelled or failed run leaves an empty store, every counter 0 and an
// empty overflow file.  A missing column file, a line that is not five
// ascending numbers 1..50 (blank lines are skipped), a read or write failure
// end the run with a message.
#pragma once

#include <string>

#include "core/app/Avvisi.h"
#include "core/development/Motore.h"

// The run; returns the counters' texts its end writes.
TestiSviluppo RielaboraSistema(const StatoSviluppo& p, const OpzioniSviluppo& opzioni);

// Registers RielaboraSistema with the run command (AvviaSviluppo): called at
// start-up, and by the tests that run it through the command.
void RegistraRielaborazioneSistema();

// The texts of the unexpected-error message of the run ("Errore!") with the
// error number and the maker's e-mail address.
Messaggio MessaggioErroreRielaborazione(int numero, const std::string& posta);
