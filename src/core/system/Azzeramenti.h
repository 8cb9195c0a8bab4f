// The resets of the current system.  They change the state only; the windows
// hear of them through AscoltatoreSistema and refresh what they show.
#pragma once

struct Programma;

// Drops the developed result; keeps forecast, set-up, conditions,
// SistemaModificato, NumColonneRappresentate and the overflow file.
void AzzeraSviluppo(Programma& p);
// Makes the current system a new empty one; keeps the extra numbers, the name,
// the description, ModoRielaborazione and the saving flags.
void AzzeraSistema(Programma& p);
// Clears the distributions a development collects over its columns.
void AzzeraStatisticheSistema(Programma& p);
