#include "core/program/SchemaNelSistema.h"

#include "core/crossword/CedolinaCruciverba.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/system/TestoColonne.h"

EsitoSviluppoSchema SviluppaSchemaNelSistema(Programma& p, Domande& d, const Avanzamento& avanzamento) {
    StatoCruciverba& s = p.Cruciverba;
    CompilaColonneSistemaLinea(p.Cartella, s);
    ContaSistemiSchema(s);
    EsitoSviluppoSchema esito;
    if (auto rifiuto = SchemaNonSviluppabile(p.Sistema, s)) {
        esito.Avviso = rifiuto;
        return esito;
    }
    // The shares the user divided the schema into stay with the system it
    // becomes: the emptying of the old system would drop them before the coupon.
    const int32_t quote = p.Sistema.NumeroQuote;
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
    p.Sistema.NumeroQuote = quote;
    p.Sistema.NomeSistema = s.NomeSchema.empty() ? "cruciverba" : s.NomeSchema;
    p.Sistema.DescrizioneSistema = "Cruciverba " + TestoDimensioniCedolina(s.RigheGriglia, s.ColonneGriglia);
    const EsitoFile salvato = ConcludiSistemaColonnare(p, esito.Colonne, esito.Numeri);
    if (salvato.Avviso && !esito.Avviso) esito.Avviso = salvato.Avviso;
    return esito;
}
