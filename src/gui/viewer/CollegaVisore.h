// The column viewer "Colonne sul video" on the main window: the menu item
// (F6, in every window: modeless) and the toolbar button "ColonneVideo"
// (modal).
#pragma once

class FinestraPrincipale;

void CollegaVisore(FinestraPrincipale& finestra);
