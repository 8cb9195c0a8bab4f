// Hook-up of the crossword schema: "Cruciverba" (menu Condizioni_5, F12, the
// toolbar's "Cruciverba" and the forecast window's button 7) opens the
// editor; closing it by its develop command runs "Sviluppo Cruciverba:".
#pragma once

class FinestraPrincipale;

void CollegaCruciverba(FinestraPrincipale& finestra);
// Opens the editor as the menu item does.
void ApriCruciverba(FinestraPrincipale& finestra);
