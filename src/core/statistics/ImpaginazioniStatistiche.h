// How the grids of the delay ladder (StatisticheS), of the frequencies in
// cycles (StatAnalisi3) and of the frequencies of the 50 numbers
// (StatAnalisi4) go to paper, to a text file and to a sheet.
#pragma once

#include "core/statistics/UscitaGriglia.h"

enum class GrigliaStatistica { Ritardi, Cicli, Frequenze };

// The cycles' title names the mode (`freddi`) and the cycle length.
struct TitoloCicli {
    bool Freddi = false;
    int Lunghezza = 10;
};

ImpaginazioneStampa StampaStatistica(GrigliaStatistica g, const TitoloCicli& cicli = {});
ImpaginazioneTesto TestoStatistica(GrigliaStatistica g, const TitoloCicli& cicli = {});
ImpaginazioneFoglio FoglioStatistica(GrigliaStatistica g);
