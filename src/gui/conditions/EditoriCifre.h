// The remainder and digit condition editors on the shared count table
// (EditoreConteggi): "Resti" (CondResti, ids 100..107, one level a divisor in
// the grid), "Presenza Cifra:" (CondizCifre, ids 131..140, the in-force and
// clear columns), "Numero di Cifre" (CondizCifree, id 110), "Decine + Unita
// Differenti" (ConDecPiuUniDiff, ids 45, 62 and 79 in three grids) and
// "Posizione Unita e Decina:" (CondizCifrePerCasella, ids 88..97 in five
// grids of two rows).  None reads the opener's TipoCondizione; CondizCifree
// sets it to 110 itself.
#pragma once

#include "gui/conditions/EditoreConteggi.h"

class FinestraPrincipale;

const DescrizioneTabellaConteggi& TabellaResti();
const DescrizioneTabellaConteggi& TabellaPresenzaCifra();
const DescrizioneTabellaConteggi& TabellaNumeroCifre();
const DescrizioneTabellaConteggi& TabellaDecineUnitaDiff();
const DescrizioneTabellaConteggi& TabellaPosizioneCifra();

// Registers the five windows with the editors' registry.
void CollegaEditoriCifre(FinestraPrincipale& f);
