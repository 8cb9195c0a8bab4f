// What the ready-made designs window changes in the program state: its
// forecast's key and the design chosen for the lookup, the design put into
// the current system to adopt it, print it or analyse it, and the signal
// that hands an adopted design to the forecast window.
#pragma once

#include <cstdint>
#include <string>

#include "core/ticketoffice/RidottiImmediati.h"

struct SistemaCorrente;
struct StatoRidotti;
struct StatoStampa;

// The window's forecast changed: its fixed numbers go to the lookup, its key
// ("N12F0") to the signal the chosen design is checked against.
void PronosticoRidottiCambiato(StatoRidotti& ridotti, StatoStampa& stampa, int inGioco, int fisse);
// A design of the list is chosen (its name as the lookup reads it).
void RidottoSelezionato(StatoRidotti& ridotti, std::string nome);
// A design chosen for a command: it must be of the forecast's key (the
// characters 3..7 of its name); then its fixed numbers go to the lookup.  An
// incompatible design leaves no name chosen.
bool ScegliRidottoCompatibile(StatoRidotti& ridotti, const StatoStampa& stampa, const std::string& nome, int fisse);
// The window closes: a design adopted keeps its signal, any other is
// dropped, and the lookup's rows are freed.
void RidottiImmediatiChiusi(StatoRidotti& ridotti, StatoStampa& stampa);
// The hook-up takes the signal of a design adopted: true once, and the signal cleared.
bool RaccogliRidottoAdattato(StatoStampa& stampa);

// The design (already in the store as a developed result) becomes the
// current system: developed, modified, its columns kept with it, its set-up,
// shares and forecast; an orthogonal design ("Ortogonale") represents no
// columns.  Then the signal of a design adopted.
void RidottoAdottato(SistemaCorrente& s, StatoStampa& stampa, const ImpostazioneRidotto& impostazione, bool ortogonale,
                     const PronosticoRidotto& pronostico, int32_t fisse, int32_t quote);
// The design put into the system for its slips: its caption, forecast,
// coupon name, shares and development type.
void RidottoInStampa(SistemaCorrente& s, const ImpostazioneRidotto& impostazione, const PronosticoRidotto& pronostico,
                     int32_t fisse, std::string nome, int32_t quote);
// The design put into the system for a listing or an analysis: its coupon
// name, every column in the store conditioned and reduced, its forecast.
void RidottoInAnalisi(SistemaCorrente& s, std::string nome, const PronosticoRidotto& pronostico, int32_t fisse);
