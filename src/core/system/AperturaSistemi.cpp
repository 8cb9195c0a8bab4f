/*
 * Opens a listed system into the current one through the reader functions the caller passes, with
 * a reading mode chosen from the re-working option. The third option spans two calls: the first
 * loads the columns and keeps their name, counters and EuroNumeri in StatoApertura, the next reads
 * the other system and puts those values back. The caller must therefore pass the same
 * StatoApertura to both calls.
 */
#include "core/system/AperturaSistemi.h"

#include "core/app/Impostazioni.h"
#include "core/system/EuroNumeri.h"
#include "core/system/SistemaCorrente.h"

bool ConfermaAperturaArchivio(Domande& d) {
    Messaggio m;
    m.Modo = ModoAvvisoSiAnnullaSpunta;
    m.Titolo = "Avviso:";
    m.Righe[0] = "La copia dell'archivio può essere caricato";
    m.Righe[1] = "solo nella modalità ''Rielabora Sistema''";
    m.Righe[2] = "Caricare la copia dell'archivio in modalità ''Rielabora Sistema''?";
    int risposta = d.Avviso(m);
    // A ticked box adds RispostaNonVisualizzare to the answer; taking it off lets a No with the
    // tick be recognised as a No.
    if (risposta >= RispostaNonVisualizzare) risposta -= RispostaNonVisualizzare;
    return risposta != RispostaNo;
}

EsitoFile ApriSistemaElencato(SistemaCorrente& s, ImpostazioniVarie& v, const std::string& nome, int32_t colonne,
                              bool rielabora, OpzioneRielaborazione opzione, bool versionePrecedente,
                              StatoApertura& stato, const LettoreSistemaCorrente& leggi,
                              const LettoreSistemaCorrente& leggiPrecedente) {
    const bool rielaborazione = colonne > 0 && rielabora;
    EsitoFile esito;
    s.ProseguiCaricamento = true;
    // A pending first opening comes before everything else: colonne, rielabora, opzione and
    // versionePrecedente are not looked at in this call.
    if (stato.AttesaCondizioni) {
        // Second opening of the third option: the tables of this system (its
        // conditions, set-up and forecast) join the columns loaded by the
        // first one, which keeps its name, counts and EuroNumeri.
        stato.AttesaCondizioni = false;
        esito = leggi(nome, 10);
        s.ModoRielaborazione = 1;
        s.NomeSistema = stato.NomeColonnare;
        s.NumColonneInMemoria = stato.ColonneInMemoria;
        s.NumColonneFinali = stato.ColonneFinali;
        s.NumColonneCondizionate = stato.ColonneCondizionate;
        s.NumColonneRidotte = stato.ColonneRidotte;
        s.NumColonneRappresentate = stato.ColonneRappresentate;
        s.StatoEuroNumeri = stato.EuroNumeri;
        // The pairs and the cost are computed last, on the restored EuroNumeri and column counts
        // rather than on those of the system just read.
        CalcolaCoppieEuroNumeri(v, s);
        CalcolaCostoSistema(s, v, s.NumColonneFinali);
    } else if (rielaborazione) {
        switch (opzione) {
        case OpzioneRielaborazione::SenzaCondizioni:
            esito = leggi(nome, 1);
            break;
        case OpzioneRielaborazione::ProprieCondizioni:
            esito = leggi(nome, 0);
            // The file is read in mode 0, so the re-working mode is set afterwards, and only when
            // the read succeeded.
            if (esito.Riuscito) s.ModoRielaborazione = 1;
            break;
        case OpzioneRielaborazione::CondizioniAltrui:
            esito = leggi(nome, 1);
            // Only a successful read starts the wait; after a failure the next call is an ordinary
            // opening.
            if (esito.Riuscito) {
                stato.AttesaCondizioni = true;
                stato.NomeColonnare = s.NomeSistema;
                stato.ColonneInMemoria = s.NumColonneInMemoria;
                stato.ColonneFinali = s.NumColonneFinali;
                stato.ColonneCondizionate = s.NumColonneCondizionate;
                stato.ColonneRidotte = s.NumColonneRidotte;
                stato.ColonneRappresentate = s.NumColonneRappresentate;
                stato.EuroNumeri = s.StatoEuroNumeri;
            }
            break;
        }
        if (esito.Riuscito) v.CalcoloReale = 1;
    } else if (versionePrecedente && leggiPrecedente) {
        // An empty reader would throw when called, so without one the ordinary reader is used.
        esito = leggiPrecedente(nome, 0);
    } else {
        esito = leggi(nome, 0);
    }
    // Taken after the counts are restored: columns counted as 500 joined by the conditions of a
    // system of 120 give 500.
    s.ColonneDaRielaborare = s.NumColonneFinali;
    s.ProseguiCaricamento = false;
    return esito;
}
