/*
 * Passes a ready-made design between its window and the program state by way of one shared text,
 * stampa.SegnaleFinestre. The forecast's key is written there first, and a design chosen for a
 * command is compared with it. Adoption overwrites the key with a marker, which outlives the
 * window's close until RaccogliRidottoAdattato takes it. The other functions copy a design's
 * set-up into the current system and leave the rows of the store alone.
 */
#include "core/ticketoffice/RidottoNelSistema.h"

#include <utility>

#include "core/printing/StatoStampa.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/SistemaCorrente.h"

void PronosticoRidottiCambiato(StatoRidotti& ridotti, StatoStampa& stampa, int inGioco, int fisse) {
    ridotti.NumFisseRidotto = fisse;
    stampa.SegnaleFinestre = ChiavePronostico(inGioco, fisse);
}

void RidottoSelezionato(StatoRidotti& ridotti, std::string nome) { ridotti.NomeSelezionato = std::move(nome); }

bool ScegliRidottoCompatibile(StatoRidotti& ridotti, const StatoStampa& stampa, const std::string& nome, int fisse) {
    // The length test comes first because substr throws when its start lies past the end. With the
    // key "N12F0", a name beginning "25N12F0" passes, while "25N12F1" fails and also clears the
    // earlier choice.
    if (nome.size() < 7 || nome.substr(2, 5) != stampa.SegnaleFinestre) {
        ridotti.NomeSelezionato.clear();
        return false;
    }
    ridotti.NomeSelezionato = nome;
    ridotti.NumFisseRidotto = fisse;
    return true;
}

void RidottiImmediatiChiusi(StatoRidotti& ridotti, StatoStampa& stampa) {
    if (stampa.SegnaleFinestre != SegnalePronosticoSostituito) stampa.AzzeraSegnale();
    ridotti.Matrice.Libera();
}

bool RaccogliRidottoAdattato(StatoStampa& stampa) {
    if (stampa.SegnaleFinestre != SegnalePronosticoSostituito) return false;
    stampa.AzzeraSegnale();
    return true;
}

void RidottoAdottato(SistemaCorrente& s, StatoStampa& stampa, const ImpostazioneRidotto& impostazione, bool ortogonale,
                     const PronosticoRidotto& pronostico, int32_t fisse, int32_t quote) {
    s.SviluppoEseguito = true;
    s.SistemaSviluppato = true;
    s.SistemaModificato = true;
    s.ColonneDaSalvare = true;
    // No development of the forecast gives these columns back.
    s.ColonneDaConservare = true;
    s.DescrizioneSistema = impostazione.Descrizione;
    s.DifferenzaAttiva = 0;
    s.DifferenzaColonne = 0;
    s.CoperturaPercento = 100;
    s.CodiceSistema = impostazione.CodiceSistema;
    s.TipoOrtogonale = impostazione.TipoOrtogonale;
    // A reduced design leaves the represented count as it was.
    if (ortogonale) s.NumColonneRappresentate = 0;
    s.TipoSviluppo = impostazione.TipoSviluppo;
    s.NumeroQuote = quote;
    s.StatoNumeri = pronostico;
    s.NumFisse = fisse;
    s.ModoRielaborazione = 0;
    // This takes the place of the forecast key, so PronosticoRidottiCambiato must write a key
    // again before another design can be checked.
    stampa.SegnaleFinestre = SegnalePronosticoSostituito;
}

void RidottoInStampa(SistemaCorrente& s, const ImpostazioneRidotto& impostazione, const PronosticoRidotto& pronostico,
                     int32_t fisse, std::string nome, int32_t quote) {
    s.DescrizioneSistema = impostazione.Descrizione;
    s.StatoNumeri = pronostico;
    s.NumFisse = fisse;
    s.NomeSistema = std::move(nome);
    s.NumeroQuote = quote;
    s.TipoSviluppo = impostazione.TipoSviluppo;
}

void RidottoInAnalisi(SistemaCorrente& s, std::string nome, const PronosticoRidotto& pronostico, int32_t fisse) {
    s.NomeSistema = std::move(nome);
    // Both counts are taken from the store's counter, so the design's columns must be in the store
    // before this call.
    s.NumColonneCondizionate = s.NumColonneRidotte = s.NumColonneInMemoria;
    s.NumFisse = fisse;
    s.StatoNumeri = pronostico;
}
