// The current system kept aside while a window puts a design of its own into
// it (to print, list or analyse the design), and given back whole afterwards:
// forecast, identity, shares, set-up, counters, flags, the columns of the
// store and the statistics of its development.  The ticket-office windows
// (ready-made designs, pyramids, crossword) use it around every window they
// open over a temporary system.
//
//     SistemaAccantonato via(sistema, statistiche, analisi, ridotti, copie);  // the user's system is copied aside
//     ... put the design into the system, open the other window ...
//     via.Restituisci();  // or nothing: the destructor gives it back
//
// Only a command that makes the design the current system calls Conserva(),
// after which the destructor leaves the state alone.
#pragma once

#include <cstdint>
#include <memory>

struct RisultatiAnalisi;
struct SistemaCorrente;
struct StatisticheSistema;
struct StatoRidotti;

class SistemaAccantonato {
public:
    // The parts of the state a temporary system replaces: the system, the
    // statistics and chart results of its development, the fixed numbers of
    // the last design lookup and the copies to print.
    SistemaAccantonato(SistemaCorrente& sistema, StatisticheSistema& statistiche, RisultatiAnalisi& analisi,
                       StatoRidotti& ridotti, int16_t& copieStampa);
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
    SistemaCorrente& sistema_;
    StatisticheSistema& statistiche_;
    RisultatiAnalisi& analisi_;
    StatoRidotti& ridotti_;
    int16_t& copieStampa_;
    std::unique_ptr<Copia> copia_;
};

#include <array>
#include <vector>

// Puts the columns of a temporary system into the store, as a design copied
// in: the statistics of the old development erased, the store made anew,
// NumColonneInMemoria, NumColonneFinali and NumColonneRidotte = the count,
// NumColonneCondizionate = 0.  Rows beyond the store's capacity are left out.
void ColonneTemporanee(SistemaCorrente& s, StatisticheSistema& statistiche, RisultatiAnalisi& analisi,
                       const std::vector<std::array<uint8_t, 5>>& colonne);
