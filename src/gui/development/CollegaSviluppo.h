// The development run meets the main window here: "Sviluppa Colonne" of the
// menu, the toolbar and the forecast window run AvviaSviluppo through it.
#pragma once

class Quintastella;

void CollegaSviluppo(Quintastella& finestra);
