// Where the windows of the other subsystems meet the main window.
#pragma once

class Quintastella;

// Called by the main window's constructor: each subsystem gives the menu
// items and toolbar buttons of its windows their commands
// (Quintastella::RegistraComando) and fills the services it provides
// (Quintastella::Servizi).
void CollegaComandi(Quintastella& finestra);

// Called by the start-up (Quintastella::Avvia) after the program state is
// ready and before the captions are written: opens the conditions overview,
// then the forecast window, as child windows in their normal state.
void ApriFinestreIniziali(Quintastella& finestra);
