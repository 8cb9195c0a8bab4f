// The development run command and what it chooses between: a ready design of
// the catalogue, a design filtered by the conditions and completed by the
// enumeration, the plain enumeration; then the coverage-percentage reduction
// and the shuffle.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/development/Motore.h"
#include "core/development/StatoSviluppo.h"

using ColonnaSviluppo = std::array<uint8_t, 5>;

// Told after a coverage run with nothing in force whose reduction kept more
// columns (`ridotte`) than the design of the same guarantee key (`righe`),
// which is then the system: "Copertura:".
Messaggio MessaggioRidottoCompletoTenuto(int32_t righe, int percento, int32_t ridotte);

// Develops the current system.  False, changing nothing, when fewer than five
// numbers are in play or fixed.  The caller locks and unlocks its windows
// around the call; InterrompiSviluppo tells afterwards whether the run was
// cancelled.  The caller clears the analyses of the system first, once the
// run is sure to start (they belong to the columns the run replaces).
bool AvviaSviluppo(const StatoSviluppo& p, const OpzioniSviluppo& opzioni);
// The numbers in play, fixed ones included: a run needs five.
int NumeriInGioco(const SistemaCorrente& s);

// The re-working of a saved column system (ModoRielaborazione not 0) is the
// worker of its own subsystem, which registers it here
// (RegistraRielaborazioneSistema, Rielaborazione.h); it returns the texts of
// its end.  Without a worker such a run develops nothing and tells the user so.
using LavoroRielaborazione = std::function<TestiSviluppo(const StatoSviluppo&, const OpzioniSviluppo&)>;
void RegistraRielaborazione(LavoroRielaborazione lavoro);

// The worker's run: the ready-design shortcut, the filtered design, or the
// enumeration (which completes the accepted design rows).  Each progress step
// is drawn through opzioni.Disegna and reported to opzioni.Progresso: the
// enumeration's in columns examined of the C(n,5) of the numbers in play, a
// design taken whole as the integral shown, every column examined.
void EseguiSviluppo(const StatoSviluppo& p, const OpzioniSviluppo& opzioni);

// The orthogonal guarantee of TipoOrtogonale 1..9: g2 numbers, g1 hits
// ("Gar.3  con 4 Numeri": 4 and 3); sets DescrizioneSistema to "Ortogonale "
// and the caption.  Any other type leaves both unchanged and writes
// "Ortogonale " alone.
void DescriviGaranziaOrtogonale(SistemaCorrente& s, int& numeri, int& garanzia);

// The candidate columns a design gives the set-up (guarantee or orthogonal
// type), as forecast numbers.  `Nessuno` when no design was prepared.
struct RidottoPreparato {
    bool Nessuno = true;
    std::vector<ColonnaSviluppo> Colonne;
};
RidottoPreparato PreparaRidottoSviluppo(const StatoSviluppo& p, Domande* domande);

// Mixes the order of the columns in memory (at most 20,000), always by the
// same permutation for the same count.
void MescolaColonneSviluppate(SistemaCorrente& s);
constexpr int32_t LimiteMescolamento = 20000;
