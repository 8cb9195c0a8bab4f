// The shape condition editors on the shared count table (EditoreConteggi):
// "Gemelli" (CondizSola, id 12), the parity, bridge and vortex pairs
// (ConBuconero, eight groups of two ids) and the sequences (CondizSequenze,
// five groups shown one kind at a time through a kind list).  Each group is
// one configuration; the opener's TipoCondizione picks the group and, in
// CondizSequenze, the kind shown first.
#pragma once

#include "gui/conditions/EditoreConteggi.h"

class FinestraPrincipale;

// The configuration of the group that holds condition `id` (nullptr for an id of none).
const DescrizioneTabellaConteggi* TabellaGemelli();
const DescrizioneTabellaConteggi* TabellaConBuconero(int id);
const DescrizioneTabellaConteggi* TabellaSequenze(int id);

// Registers CondizSola, ConBuconero, CondizSequenze and CondizUguVerticale
// (gui/conditions/ConfrontoVincenti.h) with the editors' registry.
void CollegaEditoriForma(FinestraPrincipale& f);
