// "Nati stanchi": for every value 0..5 of 37 count conditions, how many
// developed columns take it against how often, how recently and how
// regularly the working archive produced it, listed by a score that favours
// values frequent in the system and rare in the archive.  Removing a value
// excludes it in StatiValori; the window then develops and lists again.
//
// The measure of a draw is always the engine's (MisuraConteggio of Misure.h)
// and the archive figures come from the one statistics pass (FigureMisura).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/archive/FileArchivio.h"
#include "core/misure/Misure.h"
#include "core/system/FigureArchivio.h"

struct ImpostazioniVarie;
struct SistemaCorrente;
struct StatisticheSistema;
struct TabelleArchivio;
struct TabelleCondizioni;

// ---- Slots ------------------------------------------------------------------

// Slots 1..40: 1..22 are the ids 1..22, 23..39 the id slot + 11, 40 the id 62;
// 31..33 (ids 42..44) hold nothing.  The slot is also the row of
// StatisticheSistema::DistribuzioneValori.
inline constexpr int NumSlotNatiStanchi = 40;
// The condition id of a slot; 0 for an empty slot or a number outside 1..40.
int IdSlotNatiStanchi(int slot);
// The grid name of a slot ("Pari" .. "Unità Differenti"); "" for an empty one.
const char* NomeSlotNatiStanchi(int slot);

// ---- The draws of a pass over the archive ----------------------------------------

// The first ConcorsiInGioco lines of the working archive, each sorted.  A line
// that is not five different numbers of 1..50 keeps its place with Valida
// false: a pass leaves it out and the anomalies name it.
struct EstrazioniCondizioni {
    std::vector<ColonnaNumeri> Colonne;
    std::vector<bool> Valide;
    AnomalieArchivio Anomalie;  // Totale = lines left out
};
// False when the working archive (in the program folder `cartella`) cannot be
// read; `concorsiInGioco` is how many of its lines count.
bool LeggiEstrazioniCondizioni(const std::filesystem::path& cartella, int32_t concorsiInGioco, EstrazioniCondizioni& e);
// The same over lines already read (numbers as the archive reader gives them;
// `anomalieLettore` what it reported about them).
EstrazioniCondizioni EstrazioniDaNumeri(const std::vector<std::array<uint8_t, 5>>& numeri,
                                        const AnomalieArchivio& anomalieLettore);

// What the count measures need beyond the five numbers, taken from the
// current system as the development takes it: the ranks of the numbers in
// play and the compare window of the last winning columns.
struct TabelleMisureSistema {
    std::array<int32_t, 51> Posizioni{};
    std::array<int32_t, 52> Confronto{};
    TabelleMisureSistema(const SistemaCorrente& s, const TabelleCondizioni& t);
    ContestoMisure Contesto() const;
};

// ---- The table ------------------------------------------------------------------

struct ValoreNatiStanchi {
    int32_t Distribuzione = 0;  // D: developed columns with the value
    FiguraArchivio Figura;      // U, mean gap, delay (N when never out), longest delay, cycle
    double Punteggio = 0;       // 0 once listed
};

struct TabellaNatiStanchi {
    int32_t Concorsi = 0;  // N: ConcorsiInGioco at the pass
    std::array<std::array<ValoreNatiStanchi, 6>, NumSlotNatiStanchi + 1> Valori{};
};

// The archive figures of every slot value over the draws (one measure per slot
// and draw), the distribution of the developed system and the scores:
// 5 D / U, or 10 D for a value never drawn; 1e-7 (2e-7) when D is 0.
TabellaNatiStanchi CalcolaTabellaValori(const EstrazioniCondizioni& e, int32_t concorsi, const ContestoMisure& x,
                                        const std::array<std::array<int32_t, 6>, 43>& distribuzione);

// One listed row: the texts of the grid's columns 0..9 and the colour class
// of the cycle (0 normal, 1 orange bold, 2 red bold).
struct RigaNatiStanchi {
    int Slot = 0;
    int Valore = 0;
    std::array<std::string, 10> Testi;
    int ClasseCiclo = 0;
};
// The values with a score above 0.001 and D > 0, in the order of the
// threshold walk: the threshold starts at the highest score rounded (at least
// the number of such values) and falls by 10 while above 100, then by 0.001;
// each value is listed at the first threshold below its score, values taken at
// the same threshold in slot and value order.  Column 9 is the rank 1, 2 ...
std::vector<RigaNatiStanchi> ElencoNatiStanchi(TabellaNatiStanchi& t);
// The step of the walk at which a score is taken (1 = the first), for the
// walk starting at `massimo`.
int64_t PassoSoglia(double punteggio, int64_t massimo);

inline constexpr const char* IntestazioniNatiStanchi[10] = {
    "",  "Condizione", "Valore Condizione", "Num. Colonne Sistema", "Usciti Archivio", "Frequenza Archivio",
    "Ritardo Archivio", "Rit.Max Archivio", "Ciclo Archivio", ""};

// ---- Removal ----------------------------------------------------------------------

// Excludes value v of the slot's condition and puts the condition in force;
// a condition not in force first gets its other values admitted (slot 28 only
// 0..3, slots 29 and 30 only 0..1).  Marks the system (and, after a
// development, the conditions) modified.  False, changing nothing, for an
// empty slot or a value outside 0..5.
bool TogliValoreNatiStanchi(SistemaCorrente& s, TabelleCondizioni& t, int slot, int valore);

// ---- The computation -----------------------------------------------------------------

struct StatoNatiStanchi {
    // DistribuzioneValori comes from a development with the current conditions.
    bool DistribuzioniCorrenti = false;
    // A development for this window is requested.
    bool SviluppoDaRifare = false;

    // The last development already counted the values with these conditions.
    void DistribuzioniGiaContate() { DistribuzioniCorrenti = true; }
    // A value was taken out: the table is computed again after a new development.
    void DistribuzioniDaRifare() { DistribuzioniCorrenti = false; }
};

struct EsitoNatiStanchi {
    bool ConElenco = false;  // false: the grid is emptied, headers included
    std::vector<RigaNatiStanchi> Righe;
    // The damaged lines that the archive pass left out, to tell after the run.
    std::optional<Messaggio> Anomalie;
};

// The whole computation: develops the system through `sviluppa` (the shell's
// development, with ModoFinestraCondizioni 2 for that run only) when the
// distribution is not current, then measures the archive, scores and lists.
// SistemaModificato ends as it was before this computation's development, so
// a removal is still saved at exit.  `interrompi` is the run's stop flag
// (InterrompiSviluppo), which the development clears when it really starts;
// the tables are read after the development.
EsitoNatiStanchi CalcolaTabellaNatiStanchi(SistemaCorrente& s, ImpostazioniVarie& varie, const TabelleCondizioni& t,
                                           const TabelleArchivio& a, const StatisticheSistema& statistiche,
                                           const std::filesystem::path& cartella, int32_t& interrompi,
                                           StatoNatiStanchi& stato, const std::function<void()>& sviluppa);

// The system may be listed: developed by conditions, not orthogonally, with
// no difference between columns, and not interrupted (a re-worked system
// always may).  Otherwise the message "Sistema non Sviluppato", or, for a
// system of the right type not developed with fewer than two EuroNumeri, the
// develop button's message of the EuroNumeri.
std::optional<Messaggio> RifiutoNatiStanchi(const SistemaCorrente& s, int32_t interrompi);
