/*
 * Brings columns from a text file into the current system, and empties that system for
 * developments that make columns of their own. The import reads and checks the whole text into a
 * local list, asks the save question when a new system is wanted, and only then writes to the
 * column store and hands over to ConcludiSistemaColonnare.
 */
#include "core/program/ProcedureFileSistema.h"

#include <algorithm>

#include "core/app/TestoFile.h"
#include "core/program/AvvioUscita.h"

// The procedures that ask the program's save question.

EsitoFile ImportaColonneTesto(Programma& p, Domande& d, const std::filesystem::path& percorso, bool nuovoSistema) {
    SistemaCorrente& s = p.Sistema;
    EsitoFile esito;
    std::string byte;
    // A failed or cancelled import ends as an import does (SviluppoEseguito).
    if (!LeggiByteFile(percorso, byte)) {
        esito.Avviso = AvvisoFileDiTesto(percorso, "Il file di testo non si apre:");
        s.SviluppoEseguito = true;
        return esito;
    }
    const int32_t maxColonne = s.Colonne.MaxColonne();
    // The room left: with a store of 1000 columns and 300 held, 700 more fit; a new system gets
    // all 1000, because the held ones will be cleared.
    const int64_t posto = static_cast<int64_t>(maxColonne) - (nuovoSistema ? 0 : s.NumColonneInMemoria);
    ColonneDiTesto letto;
    if (auto rifiuto = LeggiColonneDiTesto(byte, posto, maxColonne, letto)) {
        esito.Avviso = std::move(rifiuto);
        s.SviluppoEseguito = true;
        return esito;
    }
    if (letto.Colonne.empty()) {
        esito.Avviso = AvvisoFileDiTesto(percorso, "Nessuna colonna importata:");
        esito.Avviso->Righe[3] = "nessuna riga del file ha cinque numeri da 1 a 50.";
        s.SviluppoEseguito = true;
        return esito;
    }

    if (nuovoSistema && PreparaSistemaColonnare(p, d)) {
        esito.Annullato = true;
        s.SviluppoEseguito = true;
        return esito;
    }

    // Read after PreparaSistemaColonnare, so that a new system does not count on from the old one.
    // The increment comes before the write: with 300 columns held, the first new one goes to row
    // 301.
    int32_t riga = s.NumColonneInMemoria;
    for (const auto& colonna : letto.Colonne) std::copy(colonna.begin(), colonna.end(), s.Colonne.Riga(++riga));
    const EsitoFile salvato = ConcludiSistemaColonnare(p, riga, letto.Numeri);
    esito.Riuscito = true;
    esito.Avviso = salvato.Avviso;
    return esito;
}

bool PreparaSistemaColonnare(Programma& p, Domande& d) {
    const bool annullato = SalvareIlFile(p, d, [&] {
        const EsitoFile salvato = SalvaSistema(p);
        MostraEsito(d, salvato);
        return salvato.Riuscito;
    });
    // Returning here, ahead of the reset, is what leaves the system whole after "Annulla".
    if (annullato) return true;
    CeilFileSi(p);
    p.AzzeraSistema();
    p.Sistema.ModoRielaborazione = 0;
    return false;
}
