// The development run meets the main window here: "Sviluppa Colonne" of the
// menu, the toolbar and the forecast window run AvviaSviluppo through it.
#pragma once

class FinestraPrincipale;

void CollegaSviluppo(FinestraPrincipale& finestra);
