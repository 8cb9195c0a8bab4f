// Distributions of the developed system: for the measure of almost every
// condition, how many of the developed columns take each value.  The
// development collects them column by column when the set-up asks for the
// system's statistics; the window of the conditions on the system and the
// condition editors show them.  Cleared by AzzeraStatisticheSistema.
//
// Every table is indexed [first][second] as the measures are named:
// DistribuzioneSomma[kind][value], DistribuzioneValori[row][value] ...
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class ColonnaInEsame;
class ProvaColonna;
struct PreparazioneMisure;

struct StatisticheSistema {
    // Rows 1..42, values 0..5: row r holds the count condition id r for
    // r = 1..22, id r + 11 for r = 23..39, id r + 22 for r = 40..42.  Rows
    // 31..33 (ids 42..44, which measure nothing) stay 0.
    std::array<std::array<int32_t, 6>, 43> DistribuzioneValori{};
    // Measures 0..24, values 0..50: 0 each of the five numbers (five counts a
    // column), 1 largest gap, 2 span, 3 smallest gap, 4..8 N1..N5, 10 mean
    // gap, 12..14 the centres, 15..24 the ten pair differences; 9 and 11 unused.
    std::array<std::array<int32_t, 51>, 25> DistribuzioneMisureSistema{};
    // Kinds 0 total, 1 even numbers, 2 odd numbers, 3 current delays; values 0..240.
    std::array<std::array<int32_t, 241>, 4> DistribuzioneSomma{};
    // Remainder of the sum by 2..9.
    std::array<int32_t, 2> DistribuzioneResto2{};
    std::array<int32_t, 3> DistribuzioneResto3{};
    std::array<int32_t, 4> DistribuzioneResto4{};
    std::array<int32_t, 5> DistribuzioneResto5{};
    std::array<int32_t, 6> DistribuzioneResto6{};
    std::array<int32_t, 7> DistribuzioneResto7{};
    std::array<int32_t, 8> DistribuzioneResto8{};
    std::array<int32_t, 9> DistribuzioneResto9{};
    // Parity patterns and parity sequences 0..10 (kind - 1), values 0..5.
    std::array<std::array<int32_t, 6>, 11> DistribuzionePariDispari{};
    std::array<std::array<int32_t, 6>, 11> DistribuzioneSequele{};
    // Rows 0..9: occurrences 0..10 of the digit; row 10: different digits.
    std::array<std::array<int32_t, 11>, 11> DistribuzioneCifre{};
    // Row 2(i-1): tens digit of the i-th number; row 2(i-1)+1: its units digit.
    std::array<std::array<int32_t, 10>, 10> DistribuzionePosizioneCifra{};
    // Kinds 0 tens, 1 units, 2 both; values 0..59.
    std::array<std::array<int32_t, 60>, 3> DistribuzioneSommaDecUnita{};
    // Decade groups plus different units digits, 0..10.
    std::array<int32_t, 11> DistribuzioneDecineUnitaDiff{};
    // Sum of the five windowed delays, 0..210.
    std::array<int32_t, 211> DistribuzioneRitardoAmbata{};
    // Pairs 0..9 (1-2, 1-3, .. 4-5), delay 0..5000.
    std::array<std::array<int32_t, 5001>, 10> DistribuzioneRitardoAmbi{};

    // The measures' tables (delays, compare window, patterns) the columns of
    // the current run are counted with; built at the first column after Azzera.
    std::shared_ptr<const PreparazioneMisure> Misure;

    // The table of the divisor k = 2..9.
    std::span<int32_t> DistribuzioneResto(int k);
    std::span<const int32_t> DistribuzioneResto(int k) const;
    // Every cell back to 0 (and the measures' tables dropped).
    void Azzera();
};

// Adds one developed column to every distribution.  `numSchemiPariDispari`
// and `numSchemiSequele` are how many patterns and sequences (from kind 1)
// are counted.  A measure without a cell (a delay sum beyond its table) is
// left out of that table only.
void AccumulaStatisticheColonna(StatisticheSistema& s, const ColonnaInEsame& c, const PreparazioneMisure& x,
                                int numSchemiPariDispari, int numSchemiSequele);

// The development's call for a column it keeps (any road): the column comes
// with its features, the run's forecast and pattern counts with its context.
void AccumulaColonnaSviluppata(StatisticheSistema& s, ProvaColonna& colonna);
