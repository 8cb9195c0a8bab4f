// The resets of the current system, as the procedures below the program state
// reach them.  A reset also clears what lives above the system (the condition
// statistics, the analyses) and tells the windows, so its body belongs to the
// program state (core/program/Azzeramenti.h), which implements this.
#pragma once

class Azzeramenti {
public:
    // Drops the developed result; keeps forecast, set-up, conditions,
    // SistemaModificato, NumColonneRappresentate and the overflow file.
    virtual void AzzeraSviluppo() = 0;
    // Makes the current system a new empty one; keeps the extra numbers, the
    // name, the description, ModoRielaborazione and the saving flags.
    virtual void AzzeraSistema() = 0;
    // Clears the distributions a development collects over its columns.
    virtual void AzzeraStatisticheSistema() = 0;

protected:
    ~Azzeramenti() = default;
};
