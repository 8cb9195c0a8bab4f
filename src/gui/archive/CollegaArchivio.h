// The archive windows' place in the main window: the "Archivio" menu items,
// their toolbar twins and the windows they open.
#pragma once

class FinestraPrincipale;

void CollegaArchivio(FinestraPrincipale& finestra);
