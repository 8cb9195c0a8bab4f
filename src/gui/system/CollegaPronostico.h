// The forecast window and its dialogs meet the main window here.
#pragma once

class FinestraPrincipale;
class Pronostico;

// The menu items of the forecast's windows ("Imposta sistema", "Pronostico
// statistico", "Musica midi", "Pronostico") and the services the shell asks
// of the forecast window.
void CollegaPronostico(FinestraPrincipale& finestra);
// Opens the forecast window as a child of the main window (at start-up).
Pronostico* ApriPronostico(FinestraPrincipale& finestra);
// The forecast window of the main window, if open.
Pronostico* TrovaPronostico(FinestraPrincipale& finestra);
