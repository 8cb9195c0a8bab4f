// The five measures of a group of numbers (a number, a combination, or any
// key a draw holds or not) over the draws 1..N of the working archive, oldest
// first.  Every statistics table of the program takes them from here:
//  - Usciti: the draws that hold the group;
//  - Frequenza: N / Usciti to four decimals (ties to even); 0 when never out;
//  - Ritardo: N minus the number of the last draw with the group; N when never out;
//  - Rit.Max: the longest run of draws without the group that an appearance
//    ended (the run before the first one included, the open run not); 0 when never out;
//  - Ciclo: Ritardo / the four-decimal Frequenza, passed through single
//    precision, then to four decimals (ties to even); 0 when never out.
// Frequenza and Ciclo are fixed point (value times 10,000) and show as
// "###0.00"; the colour of a Ciclo follows the value as shown.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

struct MisureGruppo {
    int64_t Usciti = 0;
    int64_t Frequenza = 0;  // ten-thousandths
    int32_t Ritardo = 0;
    int32_t RitMax = 0;
    int64_t Ciclo = 0;      // ten-thousandths
};

// The appearances of one group, told draw by draw in archive order.
struct ConteggioUscite {
    int64_t Usciti = 0;
    int32_t Ultima = 0;  // number of the last draw with the group (1-based); 0 before the first
    int32_t RitMax = 0;
    void Uscita(int32_t estrazione) {
        RitMax = std::max(RitMax, estrazione - Ultima - 1);
        ++Usciti;
        Ultima = estrazione;
    }
};

// Fixed-point helpers of the decimal tables (value times 10,000).
// a / b to the nearest ten-thousandth, ties to even (b > 0).
int64_t DivisioneDecimale(int64_t a, int64_t b);
// A fixed-point value rounded to two decimals, ties away from zero.
int64_t ArrotondaDueDecimali(int64_t valore);

// N / usciti in ten-thousandths, ties to even; 0 when usciti is 0.
int64_t FrequenzaGruppo(int64_t concorsi, int64_t usciti);
// ritardo / frequenza (ten-thousandths) through single precision, in
// ten-thousandths; a frequenza of 0 counts as 1.
int64_t CicloGruppo(int64_t ritardo, int64_t frequenza);
// The measures of a group whose appearances over `concorsi` draws were counted.
MisureGruppo ChiudiMisure(const ConteggioUscite& c, int32_t concorsi);
// The same from Usciti and Ritardo alone (Rit.Max as given).
MisureGruppo MisureDa(int64_t usciti, int32_t ritardo, int32_t ritMax, int32_t concorsi);

// "###0.00": at least one integer digit, two decimals (a half away from
// zero), no thousands separator, `separatore` before the decimals.
std::string TestoDueDecimali(int64_t fisso, char separatore);
// Colour class of a Ciclo as shown: 2 (red, bold) from 2.00 up, 1 (orange,
// bold) from 1.00 up to 2.00, 0 (black) below.
int ClasseCicloFisso(int64_t ciclo);
// Colours of the classes, 0xRRGGBB.
inline constexpr uint32_t ColoreCiclo[3] = {0x000000, 0xFF8000, 0xFF0000};
