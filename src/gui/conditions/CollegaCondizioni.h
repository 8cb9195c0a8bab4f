// The condition framework's hook-up to the main window: the conditions
// overview at start-up, the condition state display, the levels editor, the
// window of the conditions on the developed system, and the "&Condizioni"
// items of the editors registered.
#pragma once

class FinestraPrincipale;

void CollegaCondizioni(FinestraPrincipale& finestra);
// Start-up: the conditions overview, before the forecast window.
void ApriFinestreCondizioni(FinestraPrincipale& finestra);
