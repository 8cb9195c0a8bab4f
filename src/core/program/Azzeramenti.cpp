/*
 * Resets the current system at two depths: dropping the developed result alone, or starting a new
 * system. Both clear the statistics through the same helper, clear the analysis, recreate the
 * column store and zero the column counts, then notify the registered listeners. Neither calls the
 * other, so a field that both must reset has to be added in each.
 */
#include "core/program/Azzeramenti.h"


void AzzeraStatisticheSistema(Programma& p) { p.Statistiche.Azzera(); }

void AzzeraSviluppo(Programma& p) {
    SistemaCorrente& s = p.Sistema;
    AzzeraStatisticheSistema(p);
    p.Analisi.Azzera();
    s.NumColonneInMemoria = 0;
    s.NumColonneFinali = 0;
    s.SistemaSviluppato = false;
    s.CostoSistemaTesto.clear();
    s.NumColonneRidotte = 0;
    s.NumColonneCondizionate = 0;
    s.Colonne.Ricrea();
    s.ColonneDaSalvare = false;
    s.ColonneDaConservare = false;
    s.SviluppoEseguito = false;
    s.CondizioniModificate = false;
    // Told last, so a listener that reads the state finds it already reset.
    for (AscoltatoreSistema* a : p.Ascoltatori) a->SviluppoAzzerato();
}

void AzzeraSistema(Programma& p) {
    SistemaCorrente& s = p.Sistema;
    p.Condizioni.AzzeraPerNuovoSistema();
    p.PercorsoScelto.clear();
    s.CostoSistemaTesto.clear();
    s.NumeroQuote = 0;
    s.SviluppoEseguito = false;
    s.CondizioniModificate = false;
    s.StatoNumeri.fill(NumeroEscluso);
    AzzeraStatisticheSistema(p);
    p.Analisi.Azzera();
    s.NumFisse = 0;
    s.DifferenzaColonne = 0;
    s.DescrizioneSistema.clear();  // a new system has no type text of the old one
    s.SistemaModificato = false;
    s.TipoSviluppo = SviluppoIntegrale;
    s.CodiceSistema = 0;
    s.TipoOrtogonale = 0;
    s.Colonne.Ricrea();
    s.ColonneDaConservare = false;
    s.CoperturaPercento = 100;
    s.NumColonneInMemoria = 0;
    s.NumColonneFinali = 0;
    s.NumColonneRidotte = 0;
    s.NumColonneCondizionate = 0;
    s.NumColonneRappresentate = 0;
    // This call, not SviluppoAzzerato, is what sets the flag of SostituzioneSistema.
    for (AscoltatoreSistema* a : p.Ascoltatori) a->SistemaAzzerato();
}
