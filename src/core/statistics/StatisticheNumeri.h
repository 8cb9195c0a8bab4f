// The statistics of the main numbers over the working archive: the draws as
// the windows read them, the delay ladder (StatisticheS), the frequencies of
// the 50 numbers (StatAnalisi4) and the frequencies in cycles (StatAnalisi3).
// Each result comes as the rows of its grid, in texts, with the Ciclo's colour
// class where there is one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/misure/MisureGruppo.h"
#include "core/statistics/UscitaGriglia.h"


// The draws 1..N of the working archive (N = ConcorsiInGioco; no line past
// it is read), oldest first: the five fields of each line in their order
// (a field that holds no number 1..50 reads 0 and belongs to no number), the
// same as a mask (bit n for number n), the two EuroNumeri (0 for a field
// that holds no EuroNumero 1..12) and the line's first 28 characters.
struct EstrazioniStatistiche {
    int32_t Concorsi = 0;
    std::vector<std::array<uint8_t, 5>> Numeri;
    std::vector<std::array<uint8_t, 2>> EuroNumeri;
    std::vector<uint64_t> Maschere;
    std::vector<std::string> Righe;
    bool Letto = false;  // false: the file could not be read (no draw then)
};
// The first `concorsi` draws of the working archive of the program folder `cartella`.
EstrazioniStatistiche LeggiEstrazioniStatistiche(const std::filesystem::path& cartella, int32_t concorsi);
// The same from lines in memory (tests, benchmarks).
EstrazioniStatistiche EstrazioniDaRighe(const std::vector<std::string>& righe, int32_t concorsi);

// A grid row: its cell texts and, where it has one, the Ciclo's colour class
// (column `ColonnaCiclo`).
struct RigaGriglia {
    std::vector<std::string> Testi;
    int ClasseCiclo = 0;
};

// --- Delay ladder ---
// The ladder of the newest min(N, 300) draws: every number drawn there once,
// in the row of its latest draw and the column of its position; the top rows
// that place nothing and a bottom row that places nothing removed.  Rows from
// the top (oldest): "Rit." (rows below it), "" (the marker column), the five
// positions (" n" or "").
inline constexpr int32_t MassimoScala = 300;
std::vector<RigaGriglia> CompilaScalaRitardi(const EstrazioniStatistiche& e);
std::vector<std::string> IntestazioneScala();
// The same ladder of the two EuroNumeri: "Rit.", "", "1°", "2°".  A ladder
// that places nothing has no rows.
std::vector<RigaGriglia> CompilaScalaEuroNumeri(const EstrazioniStatistiche& e);
std::vector<std::string> IntestazioneScalaEuroNumeri();

// --- Frequencies of the 50 numbers ---
// Row n-1 for number n: "07", " Usciti", Frequenza, " Ritardo", " Rit.Max", Ciclo (class).
std::vector<RigaGriglia> CalcolaFrequenzeNumeri(const EstrazioniStatistiche& e, char separatore);
std::vector<std::string> IntestazioneFrequenze();

// --- Frequencies in cycles ---
// The newest min(N, 12,999) draws from the most recent backwards cut, for each
// number, into cycles of `lunghezza` draws; row n-1 for number n: " n", then
// the four counts of the mode ("Caldi": runs of cycles with the number;
// "Freddi": without).  A length above N becomes N (the window shows it).
inline constexpr int32_t MassimoCicli = 12999;
struct EsitoCicli {
    int32_t Lunghezza = 0;  // the length used
    std::vector<RigaGriglia> Righe;
};
EsitoCicli CalcolaCicliNumeri(const EstrazioniStatistiche& e, int32_t lunghezza, bool freddi);
// The outcomes of one number, the cycle nearest the present first: 1 a cycle
// ended by an appearance, 0 a full cycle without it.
std::vector<uint8_t> EsitiCicli(const std::vector<uint64_t>& recentiPrima, int numero, int32_t lunghezza);
// The four counts of a number's outcomes in the mode.
std::array<int32_t, 4> ConteggiCicli(const std::vector<uint8_t>& esiti, bool freddi);
std::vector<std::string> IntestazioneCicli();
