// The statistics panel of the value-grid editors: for each value of a
// condition's measure, how it behaved over the draws of the working archive
// ("Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo", the share of the
// draws) and how many developed columns have it ("Distr.Sistema").
//
// One description per editor (DescrizioneStatistica) says the values, the
// measure of a draw for each kind and where the system's distribution lies;
// the pass itself is FigureMisura of system/FigureArchivio.h, shared with
// every other per-value archive table.  The texts are those the grid shows
// and the exports copy: counts with a leading blank, decimals with the
// Italian comma.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/statistics/UscitaGriglia.h"
#include "core/system/FigureArchivio.h"

struct StatisticheSistema;

// The decimal separator of the statistics grids and of their exports.
inline constexpr char SeparatoreStatistiche = ',';

// The eight columns of the grid.
enum ColonnaStatistica {
    ColDistribuzione = 0,  // "Distr.Sistema"
    ColValore = 1,         // "Val."
    ColUsciti = 2,
    ColFrequenza = 3,
    ColRitardo = 4,
    ColRitMax = 5,
    ColCiclo = 6,
    ColPercento = 7,
    NumColonneStatistica = 8
};

struct DescrizioneStatistica {
    int32_t Minimo = 0;                 // values Minimo..Massimo, one grid row each
    int32_t Massimo = 0;
    const char* TitoloPercento = "%";   // heading of column 7
    bool DistribuzioneConSegno = true;  // the "Distr.Sistema" counts with their leading blank
    int AltezzaRiga = 230;              // twips
    bool ValoreConUguale = false;       // "Val." reads "0 =" rather than the bare value
    bool UscitiSenzaBlank = false;      // "Usciti" without its leading blank
    bool PercentoIntero = false;        // "%" in its whole "###0.00" form, not cut to four characters
    // The measure of each draw (oldest first) for kind `genere`.
    std::function<std::vector<int32_t>(const std::vector<NumeriEstrazione>& estrazioni, int genere)> Misure;
    // The developed columns whose measure of kind `genere` is v.
    std::function<int64_t(const StatisticheSistema& s, int genere, int32_t v)> Distribuzione;
    // The values of kind `genere` whose "Distr.Sistema" stays empty (a value the kind cannot take).
    std::function<bool(int genere, int32_t v)> DistribuzioneVuota;
    // Only the newest this many draws of the working archive (0: all of them).
    int32_t Finestra = 0;
    // Only the lines IntervalloDa..IntervalloA of the working archive count
    // (Da 0 as 1, A below Da as Da, as RegolaDaA); their number takes the
    // place of the draw count.  Misure still sees the lines before Da, so
    // that a draw can be measured against the ones before it.
    bool ConIntervallo = false;
    int32_t IntervalloDa = 0;
    int32_t IntervalloA = 0;
    // The texts of the delay labels LabelS_0.. of the newest draw, given the
    // window's draws; none when empty (the panel then has no such labels).
    std::function<std::vector<std::string>(const std::vector<NumeriEstrazione>& estrazioni)> EtichetteUltima;
};

// A panel of the values minimo..massimo, column 7 headed `percento`, counts
// without a blank in "Distr.Sistema", rows of 250 twips; the caller adds its
// measures and distribution.
DescrizioneStatistica DescrizionePannello(int32_t minimo, int32_t massimo, const char* percento);

// The headings of row 0.
std::array<std::string, NumColonneStatistica> IntestazioniStatistica(const DescrizioneStatistica& d);

// One value row: the texts of the columns 2..7 (the others are left empty) and
// the colour class of "Ciclo" read from its text (0 black, 1 orange bold, 2 red bold).
struct RigaStatistica {
    int32_t Valore = 0;
    std::array<std::string, NumColonneStatistica> Testi;
    int ClasseCiclo = 0;
};

// Texts of one value's figures (N = `concorsi`).
RigaStatistica TestiFigura(int32_t valore, const FiguraArchivio& f, int32_t concorsi);

// The archive columns of every value, for kind `genere`: the first
// ConcorsiInGioco lines of the working archive, read with LeggiNumeriArchivio
// (a damaged field reads 0 and its line keeps its place).  nullopt when the
// archive can't be read (the grid then keeps what it showed).
std::optional<std::vector<RigaStatistica>> CalcolaStatisticheValori(const std::filesystem::path& cartella,
                                                                    int32_t concorsiInGioco,
                                                                    const DescrizioneStatistica& d, int genere);
// The same over draws already read.  With an interval, `estrazioni` are the
// lines 1..A and `concorsi` the interval's length; the lines before Da are
// measured but not counted.
std::vector<RigaStatistica> StatisticheValoriDi(const DescrizioneStatistica& d,
                                                 const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                                 int genere);

// What the delay panels show of the newest draw of their window: its numbers
// (Label1, columns 1-14 of its line), the caption "Ultima Colonna di Ricerca "
// with its date (Frame2), the delay labels (EtichetteUltima) and whether the
// working archive is longer than the window (Label4).
struct UltimaEstrazioneStatistica {
    std::string Numeri;
    std::string Titolo;
    std::vector<std::string> Ritardi;
    bool OltreFinestra = false;
};
// nullopt when the archive can't be read.
std::optional<UltimaEstrazioneStatistica> CalcolaUltimaEstrazione(const std::filesystem::path& cartella,
                                                                  int32_t concorsiInGioco,
                                                                  const DescrizioneStatistica& d);
// The window's draws of the working archive as the panel reads them: the first
// ConcorsiInGioco lines, then the newest d.Finestra of them (with an interval:
// up to its A, `concorsi` its length).
bool LeggiFinestraStatistica(const std::filesystem::path& cartella, int32_t concorsiInGioco,
                             const DescrizioneStatistica& d, std::vector<NumeriEstrazione>& estrazioni,
                             int32_t& concorsi);
// The same, and the text lines of the first ConcorsiInGioco draws.
bool LeggiFinestraERighe(const std::filesystem::path& cartella, int32_t concorsiInGioco, const DescrizioneStatistica& d,
                         std::vector<NumeriEstrazione>& estrazioni, int32_t& concorsi, std::vector<std::string>& righe);

// The index of the first draw the figures count (Da - 1 with an interval, else 0).
size_t PrimaEstrazioneContata(const DescrizioneStatistica& d);

// The text of the "Distr.Sistema" cell of value v.
std::string TestoDistribuzione(const DescrizioneStatistica& d, const StatisticheSistema& s, int genere, int32_t v);

// The measures of a draw of the two editors built here.  The numbers are
// sorted first.  Sums: kind 1 total, 2 even numbers, 3 odd numbers, 4 the
// delays the numbers bring, counted from the first draw of the sequence (not
// the current delays), capped at 240.  Positions 1..5: the k-th smallest.
std::vector<int32_t> MisureSommaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int genere);
std::vector<int32_t> MisureCasellaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int posizione);

// The panels of "Somma" (values 0..240) and "Casella" (values 1..50).
const DescrizioneStatistica& StatisticaSomma();
const DescrizioneStatistica& StatisticaCasella();

// How every value-grid statistics grid leaves the program, through the one
// output of the statistics grids (core/statistics/UscitaGriglia.h): the text
// file (the version line, two empty lines, each grid row in fields of 16, 15,
// 15, 15, 15, 15, 10 and 10 characters), the printed report (90 rows a page)
// and the sheet (every cell a text, as shown).
ImpaginazioneTesto TestoStatisticheValori();
ImpaginazioneStampa StampaStatisticheValori();
ImpaginazioneFoglio FoglioStatisticheValori();

// The measures of a draw of the distance and digit-sum editors, on its numbers
// sorted.  A draw that is not five different numbers of 1..50 (a damaged line)
// gets -1: it counts for no value but keeps its place in the delays.
// Gaps: code 1 span, 2 smallest, 3 largest, 4 mean.  Centres: 1 total, 2 even,
// 3 odd.  Digit sums: kind 1 tens, 2 units, 3 both.  Pairs 1..10.
std::vector<int32_t> MisureDistanzaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int codice);
std::vector<int32_t> MisureBaricentroArchivio(const std::vector<NumeriEstrazione>& estrazioni, int codice);
std::vector<int32_t> MisureSommaDecUnitaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int genere);
std::vector<int32_t> MisureDistanzaTraNumeriArchivio(const std::vector<NumeriEstrazione>& estrazioni, int coppia);

// Their panels: values 1..50, 0..50, 0..59 and 1..50.
const DescrizioneStatistica& StatisticaDistanza();
const DescrizioneStatistica& StatisticaBaricentro();
const DescrizioneStatistica& StatisticaSommaDecUnita();
const DescrizioneStatistica& StatisticaDistanzaTraNumeri();
