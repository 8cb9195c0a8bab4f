// The program-wide summary of the working archive: the draw count and the
// delay, frequency and cycle tables that the archive conditions, the
// diagnosis and the statistics windows read as they stand.  They are filled
// at start-up and after a confirmed choice of the working archive, never by
// their readers.
//
// The windowed tables (RitardiAmbata, RitardiAmbi and the six per-number
// tables of RitardiVari) cover the newest min(ConcorsiInGioco, 5000) draws;
// RitardiNumeri covers the whole working archive.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/archive/FileArchivio.h"

// The windowed statistics look at no more than this many of the newest draws.
inline constexpr int32_t FinestraStatistiche = 5000;
// Largest pair code 100·a + b with a, b in 0..50.
inline constexpr int32_t MaxCodiceAmbo = 5050;

// Code of the pair {a, b} as the archive statistics index it (a < b).
inline constexpr int32_t CodiceAmbo(int32_t a, int32_t b) { return 100 * a + b; }

struct TabelleArchivio {
    // Draws (lines) of the working archive.
    int32_t ConcorsiInGioco = 0;
    // Current delay of each number 1..50 over the whole working archive.
    std::array<int32_t, 51> RitardiNumeri{};
    // Current delay of each number over the window.
    std::array<int32_t, 51> RitardiAmbata{};
    // Current delay of each pair code 0..5050 over the window; never 0 while
    // the window holds a draw (a pair of the newest draw, or one never drawn,
    // holds the window size).
    std::array<int32_t, MaxCodiceAmbo + 1> RitardiAmbi{};
    // Per-number measures of the window.  The three decimal tables are fixed
    // point: the value times 10,000, rounded to two decimals.
    std::array<int32_t, 51> UsciteNumeri{};
    std::array<int64_t, 51> FrequenzaNumeri{};     // appearances per hundred draws
    std::array<int64_t, 51> CicloMedioNumeri{};    // draws per appearance
    std::array<int32_t, 51> RitardoAttualeNumeri{};
    std::array<int32_t, 51> RitardoMassimoNumeri{};  // longest closed gap
    std::array<int64_t, 51> IndiceRitardoNumeri{};   // current delay / average gap
    // Damaged lines met by the last statistic that read the number fields.
    AnomalieArchivio Anomalie;
};

// The newest draw (1-based) in which each number and each pair came out, told
// draw by draw.  The delay conditions read their tables from it once the
// window is told (AmbataC, AmboSx); the editors' statistics read it before
// each draw is told, so that a past draw is measured by the same rule over
// the draws before it.  A field that holds no number 1..50 counts for no
// number and no pair.
class UltimeUscite {
public:
    UltimeUscite();
    // The next draw.
    void Aggiungi(const std::array<uint8_t, 5>& numeri);
    int32_t Estrazioni() const { return n_; }
    // The draws told after the newest one holding x (all of them when none did).
    int32_t RitardoNumero(int x) const;
    // The draws told after the newest one holding both a and b (either
    // order): 0 for a pair of the newest draw, all of them when none did.
    int32_t EstrazioniDopoAmbo(int a, int b) const;
    // The pair's delay as the condition's table holds it: the same, except
    // that a pair of the newest draw also gets the count of draws (while a
    // draw was told, no pair delay is 0).
    int32_t RitardoAmbo(int a, int b) const;

private:
    int32_t n_ = 0;
    std::array<int32_t, 51> numero_{};
    std::vector<int32_t> ambo_;
};

// The six per-number measures of "Ritardi Vari" in ten-thousandths, in the
// order of its rows (Usciti, Frequenza = average gap, Ritardo, Ritardo Max,
// Ciclo = delay index, %Uscita), for a number out `uscite` times in a window
// of `w` draws, `ritardo` draws ago, with `ritMax` its longest closed gap.
// The three decimal measures are rounded to two decimals; a number never out
// has 0 in all three.
std::array<int64_t, 6> MisureRitardiVari(int32_t uscite, int32_t ritardo, int32_t ritMax, int32_t w);

// Each procedure opens the working archive nebu/archivio2.cna of the program
// folder `cartella`, reads it in one pass and closes it, and fills its tables
// in `a`; none shows a message.  A field that holds no number 1..50 counts
// for no number and no pair, a number written twice in a line is one exit,
// and either line is listed in Anomalie.  Each
// returns false when it could not do its work (the start-up then goes on
// with the next step).

// ConcorsiInGioco = the line count (0 first; the count reached on a failure).
bool ArchivioF(TabelleArchivio& a, const std::filesystem::path& cartella);
// ConcorsiInGioco = the count of text items, one a line.
bool ContaConcorsi(TabelleArchivio& a, const std::filesystem::path& cartella);
// RitardiNumeri over the whole working archive (a number never drawn gets the
// draw count).
bool CalcolaRitardiNumeri(TabelleArchivio& a, const std::filesystem::path& cartella);
// RitardiAmbata over the window; all 0 on a failure.  Takes the window from
// the ConcorsiInGioco that ArchivioF has just set.
bool AmbataC(TabelleArchivio& a, const std::filesystem::path& cartella);
// RitardiAmbi over the window; all 0 on a failure.
bool AmboSx(TabelleArchivio& a, const std::filesystem::path& cartella);
// The six per-number tables over the window; on a failure they keep their
// previous contents.
bool RitardiVari(TabelleArchivio& a, const std::filesystem::path& cartella);

// ArchivioF, AmbataC, AmboSx and RitardiVari in this order: the group that
// runs at start-up and after the working archive was chosen anew.
void CalcolaStatisticheArchivio(TabelleArchivio& a, const std::filesystem::path& cartella);
