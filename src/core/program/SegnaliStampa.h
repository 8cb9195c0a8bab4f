// The print flags the windows raise around a printout: the slip window's
// signal and the cancel mark a new preview starts without.
#pragma once

#include "core/printing/StatoStampa.h"

// The next print command is the slip print of the current system.
inline void SegnalaStampaCedolina(StatoStampa& s) { s.SegnaleFinestre = "Cedolina"; }
// A new preview starts: no cancel of an earlier one counts for it.
inline void StampaNonAnnullata(StatoStampa& s) { s.StampaAnnullata = false; }
