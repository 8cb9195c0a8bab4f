// The development engine: enumerates every column of five numbers of the
// forecast in ascending order, tests each against the conditions in force,
// accepts it by the road of the set-up (coverage, orthogonal, guarantee,
// difference, integral), and stores the kept columns in the column store and,
// beyond its capacity, in the overflow file quv/quv.quv.
//
// A run reports its progress through an Avanzamento callback every 500,000
// work units (a column costs 1 plus its weight: filter and frame columns,
// statistics, the orthogonal test) with the columns examined out of C(n,5);
// the counters of the current system are up to date at each call.  The run
// stops when the callback answers false or when it has set
// Programma::InterrompiSviluppo; a cancelled or failed run leaves the store
// empty, every counter 0 and the overflow file empty.
#pragma once

#include <cstdint>
#include <string>

#include <functional>

#include "core/app/Avanzamento.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/StatoSviluppo.h"

struct SistemaCorrente;
class Domande;

struct TestiSviluppo;

struct OpzioniSviluppo {
    Avanzamento Progresso;
    // Where the failure messages go ("Disco pieno:", "Errore:"); none in a benchmark.
    Domande* Messaggi = nullptr;
    // Columns already at the head of the store (the accepted rows of a filtered
    // design): they count as kept columns and the enumeration completes them.
    int32_t ColonneGiaSviluppate = 0;
    // The window that shows the progress (CodiceFinestraCalcolo) and what it
    // draws at each progress step, as the worker that runs computes it; the
    // run command fills it in, a benchmark leaves it empty.
    int32_t FinestraCalcolo = CalcoloPronostico;
    std::function<void(const DisegnoAvanzamento&)> Disegna;
    // The counters the end of the run writes (TestiSviluppo, below), as the
    // last worker of the run computes them; called once by AvviaSviluppo,
    // when every counter is final and before the notice that follows a run
    // ("Copertura:"): the caller shows the end there, under that notice.
    std::function<void(const TestiSviluppo&)> MostraFine;
};

// The enumeration run (set-up, enumeration, acceptance, end of the run).
void SviluppaCombinazioni(const StatoSviluppo& p, const OpzioniSviluppo& opzioni);

// Drops the kept columns in memory that the other kept columns make redundant
// for the orthogonal types 1..3 (each of its g-subsets is met in g numbers by
// another kept column); the lower of two mutually redundant rows goes, each
// hole is filled by the last row.  Progress every 51 rows; false when stopped
// (the marked rows are then left in the store for the cancelled end), or
// when `interrompi` (InterrompiSviluppo, set by the windows) is above 0.
bool EliminaColonneInPiu(SistemaCorrente& s, int32_t& interrompi, const Avanzamento& progresso, int64_t& esaminate,
                         int64_t totale);

// The type text of the run about to start and the difference between columns
// its set-up asks for: "Sistema Condizionato", "Sistema Cond. + Rid." or
// "Differ. tra Colonne: n".  Every road of a run sets them first, the roads
// that take a design whole included.
void DescriviSviluppo(SistemaCorrente& s);

// The result of a cancelled or failed run thrown away: the store emptied,
// every counter 0, the distributions and the overflow file emptied, no cost.
void ScartaSviluppo(const StatoSviluppo& p);

// The most numbers a new column may share with every kept column for a
// difference between columns of 2..5 (3, 2, 1, 0); any other difference
// allows none.
int NumeriComuniAmmessi(int differenza);

// The end of every run: publishes the counters or, when InterrompiSviluppo is
// 1, empties the result (store, counters, statistics, overflow file).
// `n` is the count of numbers in play of the run.
void ConcludiSviluppo(const StatoSviluppo& p, int n);

// Texts of the counters a finished run shows.
struct TestiSviluppo {
    std::string ColonneCondizionate;  // "Col. condizionate"
    std::string ColonneRidotte;       // "Col. ridotte"
    std::string ColonneEliminate;     // "Col. Eliminate"
    std::string ColonneRappresentate; // "Col. Rappr." (empty: leave as it is)
    std::string FattoreRiduzione;     // "Fatt. Riduz." (empty: leave as it is)
    std::string ColonneFinali;        // status bar: "Colonne finali = " and the count
    std::string Costo;                // the cost label
};
// `interrompi` is InterrompiSviluppo at the end of the run.
TestiSviluppo TestiFineSviluppo(const SistemaCorrente& s, int32_t interrompi, int64_t colonneEsaminate);
// The reduction factor as the end of a run writes it under "Fatt. Riduz.":
// six characters, the decimals cut after a comma.
std::string TestoFattoreRiduzioneSviluppo(float fattore);
