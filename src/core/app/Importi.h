// Amounts typed in a box, read as an Italian writes them: dots between the
// thousands ("10.000.000"), a decimal comma with at most two decimals
// ("10.000.000,00", "1234,5"), blanks around.  Every amount box of the
// program reads through here, so a text is either the amount it shows or is
// refused with its reason: "10.000.000,00" is never read as a thousand
// million, nor "abc" as nothing.  Money is in ten-thousandths.
#pragma once

#include <cstdint>
#include <string>

struct Messaggio;

struct ImportoLetto {
    bool Vuoto = false;         // blanks only: no amount was typed
    std::string Errore;         // why the text is no amount (Italian); empty when it is one
    int64_t Decimillesimi = 0;  // the amount, when read
    bool ConDecimali = false;   // written with a decimal comma
    bool Letto() const { return !Vuoto && Errore.empty(); }
};

// The dots must stand between groups of three digits before the comma, the
// first group of one to three digits not starting with 0 ("0.500" is no
// Italian amount); digits alone ("9876543") need no dots.  No sign, no other
// character, nothing beyond the largest amount of the money type.
ImportoLetto LeggiImporto(const std::string& testo);

// The Italian form of an amount: "10.000.000", and with `conDecimali` a comma
// and two decimals ("10.000.000,00"; the third and fourth are cut).
std::string TestoImporto(int64_t decimillesimi, bool conDecimali);
// An amount divided in `parti` (above 0), kept to ten-thousandths, half to even.
int64_t DividiImporto(int64_t decimillesimi, int64_t parti);
// Hundredths as "###0.00": a decimal comma, two decimals, no grouping ("1234,50").
std::string TestoCentesimiImporto(int64_t centesimi);
// One share of an amount, as the shares window shows it and the coupons and
// listings print it ("5,17" for 15,50 in three shares): the amount divided
// and kept to ten-thousandths, then rounded to hundredths, half away from
// zero.  One figure everywhere, so that the shares add up to what the window
// said.  Empty when there are no shares (`quote` 0 or below).
std::string TestoQuotaImporto(int64_t decimillesimi, int64_t quote);
// Digits of a whole number with the thousands dots between groups of three ("10000000" -> "10.000.000").
std::string CifreConPuntiMigliaia(const std::string& cifre);

// The notice of a refused amount: the box's label as caption, the text typed,
// the reason and a sample of the form.
Messaggio MessaggioImportoRifiutato(const std::string& casella, const std::string& testo, const ImportoLetto& letto);
