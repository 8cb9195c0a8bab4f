// Run preparation: the condition tables condensed, once before the first
// column, into the small tables the per-column test reads (ContestoProve).
// Every pipeline that applies the conditions to columns prepares through here.
#pragma once

#include <memory>
#include <vector>

#include "core/development/Protocollo.h"

struct Programma;

// Links and point panels in use.  With no link in use it clears
// LinkDellaCondizione and the four link limits, with no panel in use
// CondizioneInQuadroPunti and the two panel limits: a lasting change, saved
// with the system.
void PreparaGruppiLinks(Programma& p, ContestoProve& c);
// The enabled AND/OR frames in ascending order, compiled to bit masks.  With
// `senzaLimite` an upper limit of 0 reads as QuadroSenzaLimite, as during a
// development; otherwise it reads as 0.
void ElencaQuadriAttivi(const Programma& p, ContestoProve& c, bool senzaLimite);
// Levels in use, the highest level and mixed level, and their limits.
void PreparaTabelleNumeri(const Programma& p, ContestoProve& c);
// The lists of the two passes (ListaBlocchi, ListaCodiciCondizione), the
// pattern counts and the filter-column marks, then the steps that run.
void CompilaCondizioniAttive(const Programma& p, ContestoProve& c);

// All four, in the engine's order, plus the forecast positions and the fixed numbers.
void PreparaContesto(Programma& p, ContestoProve& c, bool senzaLimiteQuadri = true);
// The same preparation for a pass that only reads the system (the statistics
// of a link or panel, the back-test): what PreparaGruppiLinks clears when no
// link or panel is in use is put back, so the system is left as it was.
void PreparaContestoSenzaModifiche(Programma& p, ContestoProve& c);
// `quanti` more preparations of the same run, one for each further thread of
// a pass (the families' per-run data keep state and are never shared between
// threads), by the one or the other form above.
std::vector<std::unique_ptr<ContestoProve>> PreparaContestiLavoratori(Programma& p, int quanti, bool senzaModifiche);
