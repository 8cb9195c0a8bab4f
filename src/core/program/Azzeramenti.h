// The resets of the current system.  They change the state only; the windows
// hear of them through AscoltatoreSistema and refresh what they show.
#pragma once

#include "core/program/Programma.h"

// Drops the developed result; keeps forecast, set-up, conditions,
// SistemaModificato, NumColonneRappresentate and the overflow file.
void AzzeraSviluppo(Programma& p);
// Makes the current system a new empty one; keeps the extra numbers, the name,
// the description, ModoRielaborazione and the saving flags.
void AzzeraSistema(Programma& p);
// Clears the distributions a development collects over its columns.
void AzzeraStatisticheSistema(Programma& p);

// Watches, while it lives, whether the current system is replaced by another
// (AzzeraSistema): a command learns whether a system was really opened.
class SostituzioneSistema : public AscoltatoreSistema {
public:
    explicit SostituzioneSistema(Programma& p) : p_(p) { p_.Registra(this); }
    ~SostituzioneSistema() override { p_.Rimuovi(this); }
    SostituzioneSistema(const SostituzioneSistema&) = delete;
    SostituzioneSistema& operator=(const SostituzioneSistema&) = delete;
    bool Avvenuta() const { return avvenuta_; }
    void SistemaAzzerato() override { avvenuta_ = true; }

private:
    Programma& p_;
    bool avvenuta_ = false;
};
