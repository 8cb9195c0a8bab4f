// The ticket office's windows on the main window's items and buttons.
#pragma once

class FinestraPrincipale;

void CollegaRicevitoria(FinestraPrincipale& f);
