// The orthogonal development without conditions (TipoOrtogonale 1..9 while no
// condition and no frame is in force): a ready orthogonal design of the
// catalogue placed on the forecast, or, when no design answers, a system built
// here: a greedy packing of the forecast's columns in which no two columns
// share g numbers, then a completion that merges every subset of the
// guarantee's size still met by no column in g numbers into partial columns,
// and fills the partial columns left over with forecast numbers drawn from a
// generator reset to a fixed seed.
//
// The run replaces the developed columns (the overflow file is not used) and
// reports its progress through OpzioniSviluppo::Progresso with the candidates
// examined out of C(n,5) in the packing (after each pair of first positions)
// and the subsets examined out of C(n,s) in the completion (after each first
// position, once for pairs), and draws each step through
// OpzioniSviluppo::Disegna on the forecast window's full bar with the count of
// columns so far (whatever FinestraCalcolo holds).  A false answer, or InterrompiSviluppo set
// meanwhile, cancels: the run then ends with an empty store, every counter 0
// and SistemaSviluppato false, as it does when the store is full (with the
// message "Interruzione calcolo:"), when the completion needs more partial
// columns than it keeps, and when a design cannot be placed on the forecast
// (with the message "Ridotto manomesso:").
#pragma once

#include <cstdint>
#include <random>

#include "core/development/Motore.h"

// The whole run: description, design key in Ridotti.NomeSelezionato, design
// lookup, then the design or the own construction, and the end of the run.
void SviluppaOrtogonale(const StatoSviluppo& p, const OpzioniSviluppo& opzioni);

// The partial columns the completion keeps pending at once; needing one more
// ends the run with no column.  (Forecasts of up to 50 numbers keep fewer
// than 200 pending.)
constexpr int MaxColonneParziali = 2000;

// The own construction alone, as when no design answers the key: packing,
// completion, fill of the leftovers and the end of the run.  `limiteParziali`
// (at most MaxColonneParziali) lets a test reach the table's limit.
void CostruisciOrtogonale(const StatoSviluppo& p, const OpzioniSviluppo& opzioni,
                          int limiteParziali = MaxColonneParziali);

// What the end of an orthogonal run shows: ColonneRidotte (the count of the
// forecast window), ColonneFinali (status bar) and Costo; the fields it does
// not touch are empty.
TestiSviluppo TestiFineSviluppoOrtogonale(const SistemaCorrente& s, int32_t interrompi);

// The draws of the leftover fill.  Every fill starts from a new generator, so
// the same forecast and type always give the same columns.
class EstrazioneRiempimento {
public:
    // A position 1..n, uniform.
    int Posizione(int n) { return static_cast<int>((uint64_t{g_()} * static_cast<uint64_t>(n)) >> 32) + 1; }

private:
    std::mt19937 g_{19900517u};
};
