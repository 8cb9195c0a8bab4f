// The coverage-percentage reduction.  After a development with a guarantee
// (TipoSviluppo 2..5) has stored every column that passes the conditions, a
// coverage below 100 per cent (CoperturaPercento) replaces them with a much
// smaller set of kept columns: a greedy cover, computed batch by batch, that
// stops as soon as the conditioned columns represented by the kept ones reach
// the share asked for.  A column is represented by a kept one when the two
// share at least 6 - TipoSviluppo numbers.
//
// The run, in order:
//  - the conditioned columns of the store (rows 1..NumColonneInMemoria) and
//    then of the overflow file quv/quv.quv fill a batch of 2,000 columns;
//  - in a full batch every column gets its cover count (the batch columns it
//    represents, itself included); the column with the greatest count, the
//    lower batch row on a tie, is recounted and kept when its count still
//    holds (lazy greedy); the batch columns it represents leave the batch
//    (the last row fills each hole) and the store rows not yet taken that it
//    represents are marked (first number 0) and counted as represented;
//  - a full batch is chosen from until the target is reached, it is empty, or
//    (more columns still to come) it has fallen to 1,000 rows, which then
//    compete with the next ones; an overflow column already represented by a
//    column kept since the buffer last turned over is counted without
//    entering a batch;
//  - the last batch is chosen from until it is empty or the target is reached.
// The kept columns wait in a buffer of 10,000 rows; each turn of the buffer
// pushes the row it replaces out to quv/quv2.quv (" 1  2  3  4  5 " CR LF).
// At the end the store is rebuilt: the lines of quv/quv2.quv, then the buffer
// in row order.  When the kept columns outnumber the store's capacity, the
// first of them go to a new overflow file (written aside, then put in place),
// so that overflow file followed by store is still the kept order.
//
// A cancel (the progress callback answers false, or sets InterrompiSviluppo),
// an unreadable work file or a failed write ends in the cancelled state: every
// counter 0, store empty, overflow file empty, statistics cleared,
// InterrompiSviluppo 1.  A failed write is reported once ("Disco pieno:" /
// "Errore:"), an unreadable work file with its name and reason.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/development/Motore.h"

// The counters the reduction writes on the forecast window while it runs.
struct AggiornamentoRiduzione {
    int64_t ContaRappresentate = 0;
    std::string ColonneRidotte;       // "Col. ridotte"
    std::string ColonneFinali;        // status bar: "Colonne finali = " and the kept count
    std::string ColonneCondizionate;  // "Col. condizionate": after the overflow columns, the represented count; else empty (leave)
};
using MostraRiduzione = std::function<void(const AggiornamentoRiduzione&)>;

struct EsitoRiduzione {
    int64_t ContaRappresentate = 0;  // 0 after a cancel
    // The end display.  Empty texts are left as they are: "Fatt. Riduz." when
    // nothing was kept, "Col. Eliminate" when nothing was represented.
    TestiSviluppo Testi;
};

// Batch, buffer and yield sizes of the reduction.
constexpr int32_t RigheBloccoRiduzione = 2000;
constexpr int32_t ResiduoBloccoRiduzione = 1000;
constexpr int32_t RigheTenuteRiduzione = 10000;
constexpr int32_t RighePerPassoRiduzione = 201;

// Relative name of the reduction's work file of kept columns.
inline constexpr const char* FileRiduzione = "quv/quv2.quv";

// The whole reduction on the current system (run by the development command
// after the enumeration when CoperturaPercento < 100 and TipoSviluppo > 1).
// The progress callback is called with (represented, conditioned) after each
// full batch (twice), every 201 reference rows of a cover count, after the
// overflow columns and before the end.  `mostra`, when set, gets the counters
// after each full batch and after the overflow columns; opzioni.Disegna gets
// MostraAvanzamentoRiduzione for opzioni.FinestraCalcolo after each full
// batch and once at the end (when it draws something).  The kept columns'
// statistics are collected when ModoFinestraCondizioni is 1 or more.
EsitoRiduzione RiduciCopertura(const StatoSviluppo& p, const OpzioniSviluppo& opzioni,
                               const MostraRiduzione& mostra = {});

// The store rows of a piece when the marking of the rows a kept column
// represents, and the index of the rows left that it reads, run on the
// workers (LavoratoriSviluppo): 65,536, so that only a store of hundreds of
// thousands of rows is shared out; tests set a small count so that small
// systems are shared out too, 0 puts the usual count back.
void ImpostaRighePezzoRiduzione(int32_t righe);
