// The condition set-ups shared by the benchmarks (defined in Condizioni.cpp).
#pragma once

struct Programma;
struct TabelleCondizioni;

// Fixed archive figures (delays, pair delays) for the archive conditions.
void ArchivioBench(Programma& p);
// Twenty common conditions in force: every cell admitted, or (`filtranti`)
// tables that keep a usual share of the columns.
void Comuni20(TabelleCondizioni& t, bool filtranti);
