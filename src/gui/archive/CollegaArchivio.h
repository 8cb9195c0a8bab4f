// The archive windows' place in the main window: the "Archivio" menu items,
// their toolbar twins and the windows they open.
#pragma once

class Quintastella;

void CollegaArchivio(Quintastella& finestra);
