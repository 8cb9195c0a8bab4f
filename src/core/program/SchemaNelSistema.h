// The crossword schema developed into the current system: it offers the
// system for saving and makes the result a column system, so it stands with
// the program state.
#pragma once

#include "core/crossword/SviluppoCruciverba.h"
#include "core/program/Programma.h"

// The development as the window Cruciverba3 runs it: the current system is
// offered for saving ("Annulla" stops before anything changes) and emptied,
// the schema developed into the store, and the result made a column system
// named after the schema and saved, keeping the shares the schema was divided
// into.  A stopped run leaves the system empty.
EsitoSviluppoSchema SviluppaSchemaNelSistema(Programma& p, Domande& d, const Avanzamento& avanzamento = {});
