// The conditions tested against the past draws: the back-test window
// "RendimentoCondizione" (menu items "Rendimento Condizioni" and "Rendimento
// Condizione", the overview's cell) and the debug window of one column.
#pragma once

class FinestraPrincipale;

void CollegaRendimento(FinestraPrincipale& finestra);
