// How the grids of the pairs (StatAmbi), the triples (StataaTerni), the
// EuroNumeri ladder (StatisticheSEuroNum), the twelve EuroNumeri
// (StatAnalisi5) and the pairs of EuroNumeri (StatAmbiEurNum) go to paper, to
// a text file and to a sheet.  `segno` is the number chosen in the window
// (0 for "Tutti").
#pragma once

#include <string>

#include "core/statistics/UscitaGriglia.h"

enum class GrigliaGruppi { Ambi, Terni, ScalaEuroNumeri, EuroNumeri, AmbiEuroNumeri };

// "QUV-Marbelon   Quintastella   Versione: " and the program's version.
std::string RigaVersioneStatistiche();

ImpaginazioneStampa StampaGruppi(GrigliaGruppi g, int segno = 0);
ImpaginazioneTesto TestoGruppi(GrigliaGruppi g, int segno = 0);
ImpaginazioneFoglio FoglioGruppi(GrigliaGruppi g);
