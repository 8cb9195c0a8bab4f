// Progress of a long run: the run reports the work done out of the total at
// fixed intervals and goes on only while the callback answers true.  The
// windows move a progress bar, let pending events run and answer their
// "Annulla"; tests count the calls or stop at a chosen point.
#pragma once

#include <cstdint>
#include <functional>

using Avanzamento = std::function<bool(int64_t fatto, int64_t totale)>;

// Calls `a` when it is set; a run without a callback always goes on.
inline bool Prosegui(const Avanzamento& a, int64_t fatto, int64_t totale) { return !a || a(fatto, totale); }
