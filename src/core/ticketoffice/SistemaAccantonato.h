// The current system kept aside while a window puts a design of its own into
// it (to print, list or analyse the design), and given back whole afterwards:
// forecast, identity, shares, set-up, counters, flags, the columns of the
// store and the statistics of its development.  The ticket-office windows
// (ready-made designs, pyramids, crossword) use it around every window they
// open over a temporary system.
//
//     SistemaAccantonato via(p);     // the user's system is copied aside
//     ... put the design into p.Sistema, open the other window ...
//     via.Restituisci();             // or nothing: the destructor gives it back
//
// Only a command that makes the design the current system calls Conserva(),
// after which the destructor leaves the state alone.
#pragma once

#include <memory>

struct Programma;

class SistemaAccantonato {
public:
    explicit SistemaAccantonato(Programma& p);
    ~SistemaAccantonato();
    SistemaAccantonato(const SistemaAccantonato&) = delete;
    SistemaAccantonato& operator=(const SistemaAccantonato&) = delete;

    // Puts the kept system back (once).  Nobody is told: a temporary system
    // is put in and taken out without the resets, so the windows that show
    // the system still show the one given back.
    void Restituisci();
    // The temporary system stays as the current system.
    void Conserva();

private:
    struct Copia;
    Programma& p_;
    std::unique_ptr<Copia> copia_;
};

#include <array>
#include <cstdint>
#include <vector>

// Puts the columns of a temporary system into the store, as a design copied
// in: the statistics of the old development erased, the store made anew,
// NumColonneInMemoria, NumColonneFinali and NumColonneRidotte = the count,
// NumColonneCondizionate = 0.  Rows beyond the store's capacity are left out.
void ColonneTemporanee(Programma& p, const std::vector<std::array<uint8_t, 5>>& colonne);
