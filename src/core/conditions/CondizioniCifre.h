// The remainder and digit conditions as their editors see them: where the
// cell of a value lies, the kinds of each editor for the framework (what is
// admitted, the cells compared at "OK", the recoveries without a level) and
// the statistics panels, whose measure of a draw is always the engine's
// (RestoSomma, AnalizzaCifre, CifraPosizione of Misure.h) on the draw's
// numbers sorted, a field that holds no number reading 0.
#pragma once

#include <cstdint>

#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/StatisticheValori.h"

// ---- Cells ------------------------------------------------------------------------

// How many values condition `id` has cells for: 6 on StatiValori (ids 1..64),
// 11 for 79, 100..107 and 110, 10 for 88..97, 7 for 131..140; 0 otherwise.
int NumValoriCondizione(int id);
// The state of value v of condition `id` (nullptr outside its cells).
uint8_t* StatoCella(TabelleCondizioni& t, int id, int v);
const uint8_t* StatoCella(const TabelleCondizioni& t, int id, int v);
// Its level: the cell's own, or for the remainders (100..107) the kind's
// one level LivelliCondizioni[id - 100]; 0 outside.
int32_t LivelloCella(const TabelleCondizioni& t, int id, int v);
void ImpostaLivelloCella(TabelleCondizioni& t, int id, int v, int32_t livello);
// A gesture's rule applied to the state and the level of value v of condition
// `id` (nothing outside its cells); with `livelloPerGenere` the kind's one
// level is left as it is, whatever the rule did to it.
template <class Regola> void ApplicaRegolaCella(TabelleCondizioni& t, int id, int v, bool livelloPerGenere, Regola regola) {
    uint8_t* s = StatoCella(t, id, v);
    if (!s) return;
    int32_t l = LivelloCella(t, id, v);
    regola(*s, l);
    if (!livelloPerGenere) ImpostaLivelloCella(t, id, v, l);
}
// Value v of condition `id` excluded, with no level.
void EscludiCella(TabelleCondizioni& t, int id, int v);

// The kind of condition `id` over those cells: a level per cell, or the one
// level of the kind for the remainders.
GenereCondizione GenereCelle(int id);

// ---- The remainders' cells and level ---------------------------------------------

// The level of a kind after a gesture on its level cell: 1 raises it (after
// 10 back to none, so a level above 10 goes back to none too), 2 lowers it
// (not below none), 3 clears it.
int LivelloResto(int livello, int azione);
// A key on a remainder cell: admit, exclude, or "R" a recovery.
uint8_t AzioneTastoResto(AzioneConteggio a);
// A click on a remainder cell: the left button toggles admitted (a recovery
// becomes admitted), the others toggle a recovery (an admitted cell becomes one).
uint8_t AzioneClicResto(uint8_t stato, bool sinistro);

// ---- Statistics panels -------------------------------------------------------------

// "Resti": kind k = 1..8 is the divisor k + 1; values 0..8 for every divisor
// (those the divisor cannot leave never occur and show no "Distr.Sistema").
DescrizioneStatistica StatisticaResti();
// "Presenza Cifra": kind k = 1..10 is the digit k - 1; values 0..6, the times
// the digit is written among the five numbers.
DescrizioneStatistica StatisticaPresenzaCifra();
// "Numero di Cifre": one kind, values 0..10, the digits written at least once.
DescrizioneStatistica StatisticaNumeroCifre();
// "Decine + Unita Differenti": kind 1 the decade groups (id 45), 2 the units
// digits (id 62), 3 their sum (id 79); values 0..10 for each.
DescrizioneStatistica StatisticaDecineUnitaDiff();
// "Posizione Unita e Decina": kind k = 1..10 is the code 87 + k (the tens and
// the units digit of each sorted number); values 0..9.
DescrizioneStatistica StatisticaPosizioneCifra();
