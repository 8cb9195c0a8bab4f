// The statistical forecast: a random forecast of a chosen size, one number
// added or removed at random, or so many of the most, middle and least
// frequent numbers of the working archive.  Fixed numbers are never touched.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/system/FigureArchivio.h"

class Azzeramenti;
struct ImpostazioniVarie;
struct SistemaCorrente;
struct TabelleFisse;

// Per number 1..50: 0 free, 1 chosen for play, 2 fixed; cell 0 takes a choice
// that found no number.
using SelezioneStatistica = std::array<int32_t, 52>;
using FrequenzeStatistiche = std::array<int32_t, 52>;
// A uniform draw of a number 1..50.
using Estrattore = std::function<int()>;

// The three choices over the free numbers (selection 0), 1..50 ascending; a
// tie goes to the lowest number.
void ScegliPiuFrequenti(FrequenzeStatistiche& f, SelezioneStatistica& s, int quanti);
void ScegliMenoFrequenti(FrequenzeStatistiche& f, SelezioneStatistica& s, int quanti, int32_t concorsi);
// Skips the 26 - quanti/2 (rounded half to even; 0 when that leaves fewer than
// quanti numbers) least frequent free numbers and chooses the next `quanti`.
void ScegliMediaFrequenza(FrequenzeStatistiche& f, SelezioneStatistica& s, int quanti, int32_t concorsi);

// The frequency of each number over the first `concorsi` draws.
FrequenzeStatistiche ContaFrequenzeArchivio(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi);

// Each returns false (and changes nothing) when it cannot act; otherwise it
// writes the forecast (ScriviPronosticoStatistico, with the same parts of the
// state).
bool PronosticoCasuale(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                       bool sviluppoInCorso, int richiesti, const Estrattore& estrai);
bool AggiungiCasuale(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                     bool sviluppoInCorso, const Estrattore& estrai);
bool TogliCasuale(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                  bool sviluppoInCorso, const Estrattore& estrai);
// "Inserisci": the numbers of the three sliders (most, middle, least frequent)
// over the first `concorsi` draws (ConcorsiInGioco).
void PronosticoPerFrequenza(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                            bool sviluppoInCorso, int32_t concorsi, const std::vector<NumeriEstrazione>& estrazioni,
                            int piu, int media, int meno);
// Whether "Inserisci" may be pressed: the sliders ask for no more numbers than are free.
bool FrequenzePossibili(const SistemaCorrente& sc, int piu, int media, int meno);

// Writes the selection into the forecast: a developed result is dropped
// (unless the real calculation keeps it for the recount, or a development is
// running and will be stopped), the re-working
// ends, the system is marked modified, every number not fixed is out unless
// chosen (PronosticoRiscritto).  Returns the numbers in play, fixed ones
// included.
int ScriviPronosticoStatistico(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle,
                               Azzeramenti& azzera, bool sviluppoInCorso, const SelezioneStatistica& s);
