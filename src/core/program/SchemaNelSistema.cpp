/*
 * Turns the crossword schema into the current system in a fixed order: compile and count its
 * lines, check for a refusal, empty the current system, develop, then name and save.
 */
#include "core/program/SchemaNelSistema.h"

#include "core/crossword/CedolinaCruciverba.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/system/TestoColonne.h"

EsitoSviluppoSchema SviluppaSchemaNelSistema(Programma& p, Domande& d, const Avanzamento& avanzamento) {
    StatoCruciverba& s = p.Cruciverba;
    CompilaColonneSistemaLinea(p.Cartella, s);
    ContaSistemiSchema(s);
    EsitoSviluppoSchema esito;
    // Checked before the current system is emptied, so a refusal comes while it still stands.
    if (auto rifiuto = SchemaNonSviluppabile(p.Sistema, s)) {
        esito.Avviso = rifiuto;
        return esito;
    }
    if (PreparaSistemaColonnare(p, d)) {
        esito.Interrotto = true;
        return esito;
    }
    esito = SviluppaSchema(p.Sistema, p.Cartella, s, avanzamento);
    if (!esito.Riuscito) {
        // Nothing of a stopped run stays in the store.
        p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 0;
        return esito;
    }
    // The shares the user divided the schema into go with the system it becomes.
    p.Sistema.NumeroQuote = s.Quote;
    p.Sistema.NomeSistema = NomeSistemaSchema(s);
    p.Sistema.DescrizioneSistema = "Cruciverba " + TestoDimensioniCedolina(s.RigheGriglia, s.ColonneGriglia);
    const EsitoFile salvato = ConcludiSistemaColonnare(p, esito.Colonne, esito.Numeri);
    // A warning from the development comes first; one from the save is passed on only when there
    // is none.
    if (salvato.Avviso && !esito.Avviso) esito.Avviso = salvato.Avviso;
    return esito;
}
