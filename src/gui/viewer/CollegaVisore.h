// The column viewer "Colonne sul video" on the main window: the menu item
// (F6, modeless), the toolbar button "ColonneVideo" and the forecast
// window's F6 (both modal).
#pragma once

class Quintastella;

void CollegaVisore(Quintastella& finestra);
