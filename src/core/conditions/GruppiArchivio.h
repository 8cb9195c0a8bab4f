// "Faccio Tutto io...": the 38 condition groups, the grouping of the draws of
// the working archive by the values of the groups switched on, and the
// insertion of a chosen vector of values as accepted values of the groups'
// conditions.  Every group's measure is the engine's (Misure.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/Avanzamento.h"
#include "core/archive/FileArchivio.h"
#include "core/misure/Misure.h"

struct SistemaCorrente;
struct TabelleCondizioni;
struct EstrazioniCondizioni;

inline constexpr int NumGruppiArchivio = 38;

// The value table the insertion writes for a group.
enum class TabellaGruppo : uint8_t { StatiValori, NumeroCifre, PresenzaCifra };

struct GruppoArchivio {
    const char* Nome;  // display name, as the grids show it
    int Id;            // the condition it feeds
    TabellaGruppo Tabella;
};
// Group g = 1..38.
const GruppoArchivio& GruppiCondizioniArchivio(int g);
// The value of group g on a column (sorted numbers); `cifre` is AnalizzaCifre of it.
int MisuraGruppoArchivio(int g, const ColonnaNumeri& c, const AnalisiCifre& cifre);

// Switches 1..40 of the groups: 0 "Attiva", 1 "Disattiva" (39 and 40 belong to no group).
using StatoGruppi = std::array<uint8_t, 41>;
// The groups switched on, in group order.
std::vector<int> GruppiAttivi(const StatoGruppi& stato);

// One distinct vector of group values and the draws that gave it.
struct VettoreArchivio {
    int32_t Conteggio = 0;
    std::vector<int32_t> Valori;  // one per group switched on, in group order
};

inline constexpr int32_t MaxEstrazioniRaggruppate = 6000;

struct Raggruppamento {
    std::vector<int> Gruppi;                // the groups switched on
    std::vector<VettoreArchivio> Vettori;   // by count, largest first; ties in order of first draw
    bool Tagliato = false;                  // more than 6000 draws: the last 6000 were grouped
    bool Annullato = false;                 // the callback stopped it: nothing else is meaningful
    int32_t Raggruppate = 0;                // draws grouped
    AnomalieArchivio Anomalie;              // lines of the grouped stretch left out
};

// Groups the last 6000 (at most) of the draws: each valid draw gives the
// vector of the switched-on groups' values; equal vectors are counted
// together.  A damaged line among them is left out and named in Anomalie.
// `avanzamento` is called every 500 draws with the draws done; false cancels.
Raggruppamento RaggruppaEstrazioni(const EstrazioniCondizioni& e, const StatoGruppi& stato,
                                   const Avanzamento& avanzamento = {});

// Admits value valori[i] of group gruppi[i] (in order) in its condition's
// table and puts the condition in force; no cell is cleared, no level
// touched.  Marks the system (and, after a development, the conditions)
// modified.  Stops at the first value outside its table: the groups before
// it stay written, and the result is false.
bool InserisciVettoreGruppi(SistemaCorrente& s, TabelleCondizioni& t, const std::vector<int>& gruppi,
                            const std::vector<int32_t>& valori);
