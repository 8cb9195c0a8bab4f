// The state of a number of the forecast: out, in play, or fixed in every
// column.  The current system holds them; the design lookup reads them too.
#pragma once

#include <cstdint>

enum StatoNumero : int32_t {
    NumeroEscluso = 0,
    NumeroInGioco = 1,
    NumeroCapogioco = 2,
};
