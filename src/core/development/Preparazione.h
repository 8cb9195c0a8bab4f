// Run preparation: the condition tables condensed, once before the first
// column, into the small tables the per-column test reads (ContestoProve).
// Every pipeline that applies the conditions to columns prepares through here.
#pragma once

#include <memory>
#include <vector>

#include "core/archive/StatisticheArchivio.h"
#include "core/development/Protocollo.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/SistemaCorrente.h"

// Links and point panels in use.  With no link in use it clears
// LinkDellaCondizione and the four link limits, with no panel in use
// CondizioneInQuadroPunti and the two panel limits: a lasting change, saved
// with the system.
void PreparaGruppiLinks(TabelleCondizioni& t, ContestoProve& c);
// The enabled AND/OR frames in ascending order, compiled to bit masks.  With
// `senzaLimite` an upper limit of 0 reads as QuadroSenzaLimite, as during a
// development; otherwise it reads as 0.
void ElencaQuadriAttivi(const TabelleCondizioni& t, ContestoProve& c, bool senzaLimite);
// Levels in use, the highest level and mixed level, and their limits.
void PreparaTabelleNumeri(const TabelleCondizioni& t, ContestoProve& c);
// The lists of the two passes (ListaBlocchi, ListaCodiciCondizione), the
// pattern counts and the filter-column marks, then the steps that run.
void CompilaCondizioniAttive(const TabelleCondizioni& t, ContestoProve& c);

// All four, in the engine's order, plus the forecast positions and the fixed
// numbers of the system; the tests of the run read `t` and `a` through `c`.
void PreparaContesto(const SistemaCorrente& s, TabelleCondizioni& t, const TabelleArchivio& a, ContestoProve& c,
                     bool senzaLimiteQuadri = true);
// The same preparation for a pass that only reads the system (the statistics
// of a link or panel, the back-test): what PreparaGruppiLinks clears when no
// link or panel is in use is put back, so the system is left as it was.
void PreparaContestoSenzaModifiche(const SistemaCorrente& s, TabelleCondizioni& t, const TabelleArchivio& a,
                                   ContestoProve& c);
// `quanti` more preparations of the same run, one for each further thread of
// a pass (the families' per-run data keep state and are never shared between
// threads), by the one or the other form above.
std::vector<std::unique_ptr<ContestoProve>> PreparaContestiLavoratori(const SistemaCorrente& s, TabelleCondizioni& t,
                                                                      const TabelleArchivio& a, int quanti,
                                                                      bool senzaModifiche);
