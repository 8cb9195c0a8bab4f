// The filtering of a ready design by the conditions in force: when a
// guarantee or orthogonal development finds a design for the forecast, every
// row of the design is tested by the engine's evaluator (the same tests, in
// the same order, as the development: fixed numbers, filter columns, every
// condition family, archive delays and weight tables included, then levels,
// links, point panels and AND/OR frames), and the rows that pass go to the
// head of the store in design order; the enumeration then completes the
// system from them.
#pragma once

#include <span>

#include "core/development/Motore.h"
#include "core/development/Sviluppo.h"

// Tests the design rows (five ascending numbers each).  Sets up the result
// (counters 0, statistics emptied, the system developed and modified, no cost
// text) and stores the accepted rows at 1..k: NumColonneInMemoria and
// NumColonneCondizionate end at k, NumColonneFinali and NumColonneRidotte at
// 0.  Every 10,000 rows the progress callback is asked; a false answer sets
// InterrompiSviluppo to 1 and ends the run.  An accepted row that finds the
// store full ends the run as a failure: InterrompiSviluppo 1, StopRicalcolo
// 200 and the message "Errore:" with the error number 9.
void FiltraRidotto(const StatoSviluppo& p, const OpzioniSviluppo& opzioni, std::span<const ColonnaSviluppo> righe);
