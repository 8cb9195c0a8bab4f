// The checking windows on the main window: "Spoglio" (F7, the toolbar, the
// forecast window's F7) and "Confronto Sistema Archivio".
#pragma once

class FinestraPrincipale;

void CollegaChecking(FinestraPrincipale& finestra);
