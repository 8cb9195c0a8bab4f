// The condition set-ups shared by the benchmarks (defined in Condizioni.cpp).
#pragma once

#include <filesystem>
#include <memory>

struct Programma;
struct TabelleCondizioni;

// A program in `cartella` with the 50 numbers in play, no condition in force,
// a store of the normal size and the fixed archive figures below.
std::unique_ptr<Programma> ProgrammaBench(const std::filesystem::path& cartella);
// Fixed archive figures (delays, pair delays) for the archive conditions.
void ArchivioBench(Programma& p);
// Twenty common conditions in force: every cell admitted, or (`filtranti`)
// tables that keep a usual share of the columns.
void Comuni20(TabelleCondizioni& t, bool filtranti);
// `n` filter columns of six numbers, every points and consecutive cell admitted.
void FiltroCasuale(TabelleCondizioni& t, int n);
// The usual cells on every filter column: up to two points and two consecutive
// hits admitted, three points a recovery at level 1 (two allowed), more excluded.
void CelleFiltroUsuali(TabelleCondizioni& t);
// `quadri` AND/OR frames of `colonne` filter columns of eight numbers each
// (odd frames AND, even ones OR); `stretti`: narrow limits on the hits.
void QuadriCasuali(TabelleCondizioni& t, int quadri, int colonne, bool stretti);
