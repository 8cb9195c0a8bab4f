// The condition evaluator: the compiled steps of a run and the test of one
// column by them, either stopping at the first rejection (the development,
// the re-working, the design filtering) or evaluating everything (the
// diagnosis of a winning column, the conditions tested against past draws).
#pragma once

#include <cstdint>
#include <optional>

#include "core/development/Decisione.h"
#include "core/development/Protocollo.h"

// Turns the compiled lists (ListaBlocchi, then ListaCodiciCondizione) into the
// steps that run: the registered test of each code, with the family's per-run
// data (Prepara runs once per family).  Codes with no registered test are
// left out of the steps.
void CompilaPassi(ContestoProve& c);

// Tests columns one at a time, outside the enumeration, with the features
// computed directly from the five numbers.
class ValutatoreCondizioni {
public:
    explicit ValutatoreCondizioni(const ContestoProve& contesto) : contesto_(contesto) {}

    // Passes, decision and frames; stops at the first rejection.
    bool Accetta(const uint8_t* numeri);
    // Every test runs; the failures are recorded in the result.  The observer,
    // when given, sees every cell outcome.
    EsitoValutazione Valuta(const uint8_t* numeri, OsservatoreProva* osservatore = nullptr);

    // The run-long form, for columns that come one after another (the
    // re-working of a column file): one column under test for the whole run,
    // re-placed from the first number that differs from the previous column,
    // its tallies cleared between columns.  Five ascending numbers 1..50;
    // stops at the first rejection, as Accetta.
    bool AccettaSeguente(const uint8_t* numeri);
    // The column AccettaSeguente tested last, with its features (what the
    // statistics of a kept column read).  Only after a first AccettaSeguente.
    ProvaColonna& Seguente() { return *seguente_; }

private:
    const ContestoProve& contesto_;
    std::optional<ProvaColonna> seguente_;
};
