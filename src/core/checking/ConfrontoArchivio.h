// The comparison of the developed system with every draw of the working
// archive ("Confronta Sistema Archivio:"): for each draw, how many columns
// hold exactly 0..5 of its five numbers (the points classes; the EuroNumeri
// are not compared), the listing of the draws in which a column held at
// least one number, the totals per year and the figures of each class.
//
// The columns are read once, store and overflow file alike, into counts of
// the subsets of 1..5 numbers they hold; a draw then costs 31 look-ups
// whatever the size of the system, and the columns holding exactly k of its
// numbers follow by inclusion and exclusion.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/AnalisiColonne.h"
#include "core/app/Avvisi.h"
#include "core/archive/FileArchivio.h"
#include "core/system/FigureArchivio.h"

struct SistemaCorrente;

// The archive's columns over the shared subset-count index, with the count
// of every row read.
class ConteggioSottoinsiemi {
public:
    // A column of five ascending numbers 1..50; any other row counts only in
    // the total (it holds no number of any draw).
    void Aggiungi(const uint8_t* colonna);
    int64_t Totale() const { return totale_; }
    // The columns holding exactly k (0..5) of five different numbers 1..50.
    std::array<int64_t, 6> PerPunti(const std::array<uint8_t, 5>& estrazione) const;

private:
    SottoinsiemiColonne indice_;
    int64_t totale_ = 0;
};

// A field of the two lists' rows: its design width, the title the heading
// puts over it and how far into the field, and whether its text needs a
// blank after it (plain digits followed by a text that starts at once).
struct CampoConfronto {
    size_t Larghezza;
    const char* Titolo;
    size_t Rientro;
    bool Staccato;
};

// The listing of the draws: "Rit.Con." (the draws without a hit, then four
// blanks), the columns holding 1..5 of the draw; then the draw itself.
inline constexpr std::array<CampoConfronto, 6> CampiElencoConfronto{{
    {8, "Rit.Con.", 0, false},
    {8, "1", 2, true},
    {7, "2", 0, true},
    {7, "3", 1, false},
    {5, "4", 1, false},
    {4, "5", 1, true},
}};
// The totals per year: the year, then the totals of the columns holding 1..5.
inline constexpr std::array<CampoConfronto, 6> CampiAnniConfronto{{
    {5, "Anno", 0, false},
    {7, "1", 1, false},
    {6, "2", 1, false},
    {6, "3", 2, false},
    {4, "4", 1, false},
    {4, "5", 1, false},
}};

constexpr std::array<size_t, 6> LarghezzeDisegno(const std::array<CampoConfronto, 6>& disegno) {
    std::array<size_t, 6> l{};
    for (size_t k = 0; k < 6; ++k) l[k] = disegno[k].Larghezza;
    return l;
}

// What the comparison shows, kept by the window between runs: the listing
// and the year rows are rewritten by each run, the figures only by a
// complete one.
struct RisultatoConfronto {
    std::array<int64_t, 6> UscitePerPunti{};  // (draw, column) pairs of each class
    std::vector<std::string> Elenco;          // draws with a column holding a number, in CampiElenco
    std::vector<std::string> Anni;            // totals per year, in the fields of CampiAnni
    std::array<size_t, 6> CampiElenco = LarghezzeDisegno(CampiElencoConfronto);  // the widths its rows share
    std::array<size_t, 6> CampiAnni = LarghezzeDisegno(CampiAnniConfronto);      // the widths the year rows share
    std::array<FiguraArchivio, 6> Figure{};   // "Usciti" .. "Ciclo" of each class
    bool FigurePronte = false;
    int32_t Concorsi = 0;   // draws of the working archive (N)
    int32_t Esaminati = 0;  // draws compared so far
    int64_t Preparate = 0;  // columns read so far, while the columns are read
    int64_t Colonne = 0;    // columns of the system
};

// The headings over rows of the given widths: at the design's widths
// "Rit.Con.  1     2       3      4    5  Numeri usciti E.Num. Data Conc." and
// "Anno  1      2      3    4   5", each title over its field however wide
// the field has grown.
std::string IntestazioneElencoConfronto(const std::array<size_t, 6>& campi);
std::string IntestazioneAnniConfronto(const std::array<size_t, 6>& campi);

struct EsitoConfronto {
    bool Eseguito = false;            // the archive could be compared
    bool Completo = false;            // every draw was compared
    std::optional<Messaggio> Errore;  // a message to show (archive missing, a failure)
    AnomalieArchivio Anomalie;        // draws left out: their numbers are not five numbers 1..50
};

// Called while the columns are read and after every draw; false stops.
using AvanzamentoConfronto = std::function<bool(const RisultatoConfronto&)>;

// The comparison.  With an empty working archive it does nothing (only the
// class totals are emptied); a cancel or a failure leaves the rows written so
// far and the figures of the last complete run.
EsitoConfronto ConfrontaConArchivio(const SistemaCorrente& sistema, const std::filesystem::path& cartella,
                                    int32_t concorsiInGioco, RisultatoConfronto& r, const AvanzamentoConfronto& a = {});

// The texts of the figures' columns "Usciti", "Frequenza", "Ritardo",
// "Rit.Max", "Ciclo" (Italian decimal comma, two decimals for the frequency
// and the cycle).
std::array<std::string, 5> TestiFiguraConfronto(const FiguraArchivio& f);
