/*
 * Turns a reduced design, found by its key, into the columns of the current system. The design is
 * looked up in `r`, spread over the chosen numbers in r.Matrice, and copied into `sistema` last;
 * the order matters, because both early returns must leave `sistema` as it was.
 */
#include "core/ticketoffice/ColonnePiramide.h"

#include <algorithm>

#include "core/analysis/RisultatiAnalisi.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/SistemaCorrente.h"
#include "core/ticketoffice/SistemaAccantonato.h"

ColonnePiramide CaricaColonnePiramide(SistemaCorrente& sistema, StatisticheSistema& statistiche,
                                      RisultatiAnalisi& analisi, StatoRidotti& r, const ContestoRicerca& contesto,
                                      const Piramide& piramide, const std::string& codice) {
    ColonnePiramide esito;
    r.NomeSelezionato = codice.substr(0, 13);
    // The seventh character of the key gives the number of fixed numbers when it is a digit ('2'
    // gives 2); any other character, or a shorter key, gives 0.
    r.NumFisseRidotto = codice.size() >= 7 && codice[6] >= '0' && codice[6] <= '9' ? codice[6] - '0' : 0;
    // Preset outside 1..199,999: a key no index knows leaves no design.
    int32_t conteggio = 0;
    if (!r.NomeSelezionato.empty() && r.NomeSelezionato[0] == 'R')
        ApriRidProgramma(r, contesto, conteggio);
    else
        ApriRidProgramma2(r, contesto, conteggio);
    if (conteggio < 1 || conteggio >= MaxRigheRidotto || conteggio > sistema.Colonne.MaxColonne()) return esito;

    std::array<int32_t, 51> stato{};
    for (int n = 1; n <= 50; ++n) stato[n] = piramide.NumeriScelti[n];
    if (!ApplicaRidotto(r.Matrice, conteggio, stato, true)) {
        esito.Esito = EsitoColonnePiramide::Manomesso;
        esito.Errore = MessaggioRidottoManomesso(r.NomeSelezionato);
        return esito;
    }

    std::vector<std::array<uint8_t, 5>> colonne(static_cast<size_t>(conteggio));
    // Matrix rows count from 1, the vector from 0.
    for (int32_t i = 1; i <= conteggio; ++i) std::copy_n(r.Matrice.Riga(i), 5, colonne[i - 1].begin());
    // The forecast is set before the columns are handed over, and only once the design has been
    // spread successfully.
    sistema.StatoNumeri = stato;
    sistema.NumFisse = ContaNumeriScelti(piramide, 2);
    ColonneTemporanee(sistema, statistiche, analisi, colonne);
    esito.Esito = EsitoColonnePiramide::Caricate;
    esito.Colonne = sistema.NumColonneInMemoria;
    return esito;
}
