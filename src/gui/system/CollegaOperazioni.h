// The operations on two saved systems in the main window's menu "&Utilità":
// "Unisci sistemi" and "Confronta Colonne".
#pragma once

class FinestraPrincipale;

void CollegaOperazioni(FinestraPrincipale& finestra);
