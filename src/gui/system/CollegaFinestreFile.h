// How the file windows meet the main window: the commands of the items
// "Apri", "Apri sistemi versione precedente", "Import\Export" (menus
// "&Sistemi" and "S&tampa"), "Salva colonne su file di testo", "Importa
// colonne da file di testo", and the name entry used by "Salva col nome".
// "Nuovo", "Salva" and the save-as sequence are the main window's own; the
// main window runs its save question before "Apri".
#pragma once

#include <functional>

class FinestraPrincipale;

void CollegaFinestreFile(FinestraPrincipale& finestra);

// The refresh after the current system was replaced by an opening or an
// import: captions, condition state, the forecast window (and its lock while
// a column system is re-worked), the commands that need columns.
void MostraSistemaAperto(FinestraPrincipale& finestra);

// The forecast window's "Cadenze" button: opens the number-group window in the
// main window (or brings it to the front); `pronosticoCambiato` redraws the
// forecast after each group.
void ApriCadenze(FinestraPrincipale& finestra, std::function<void()> pronosticoCambiato);
