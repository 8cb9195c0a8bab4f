// A pyramid prints as a system of its own: for the time of a print the
// current system takes the pyramid's name (and, for the slips, its shares and
// description; for the listing, its column counts), and gets its name and
// shares back afterwards.  The description and the counts stay as the print
// left them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/system/SistemaCorrente.h"

class PiramideInStampa {
public:
    PiramideInStampa(SistemaCorrente& s, std::string nome)
        : s_(s), nomeSalvato_(s.NomeSistema), quoteSalvate_(s.NumeroQuote) {
        s_.NomeSistema = std::move(nome);
    }
    ~PiramideInStampa() {
        s_.NumeroQuote = quoteSalvate_;
        s_.NomeSistema = std::move(nomeSalvato_);
    }
    PiramideInStampa(const PiramideInStampa&) = delete;
    PiramideInStampa& operator=(const PiramideInStampa&) = delete;

    // The slips: the pyramid's shares and its design's caption.
    void PerLeSchedine(int32_t quote, std::string descrizione) {
        s_.NumeroQuote = quote;
        s_.DescrizioneSistema = std::move(descrizione);
    }
    // The listing of its columns: the design's rows, conditioned and reduced.
    void PerIlTabulato(int32_t colonne) { s_.NumColonneCondizionate = s_.NumColonneRidotte = colonne; }

private:
    SistemaCorrente& s_;
    std::string nomeSalvato_;
    int32_t quoteSalvate_;
};
