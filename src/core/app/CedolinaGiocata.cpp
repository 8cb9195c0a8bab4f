/*
 * Counts the numbers in play and the fixed ones, refreshes the system's cost, then writes one slip
 * to giocate/cedolina.txt: a marker, the fifty number states, the descriptive texts and a row of
 * nine figures. A failed write comes back as the error's text, success as an empty string.
 */
#include "core/app/CedolinaGiocata.h"

#include "core/app/EuroNumeri.h"
#include "core/app/Programma.h"
#include "core/app/TestoFile.h"

std::string ScriviCedolinaGiocata(Programma& p, const std::string& data, const std::string& ora) {
    const SistemaCorrente& s = p.Sistema;
    int inGioco = 0, fissi = 0;
    for (int n = 1; n <= 50; ++n) {
        if (s.StatoNumeri[n] > 0) ++inGioco;
        if (s.StatoNumeri[n] == NumeroCapogioco) ++fissi;
    }
    // Runs before the texts are written, since s refers to p.Sistema and CostoSistemaTesto is read
    // from it below.
    CalcolaCostoSistema(p, s.NumColonneInMemoria);
    ScrittoreTesto t;
    t.Testo("***");
    for (int n = 1; n <= 50; ++n) t.Numero(s.StatoNumeri[n]);
    t.FineRiga();
    t.Testo(s.DescrizioneSistema).Testo(s.CostoSistemaTesto).Testo(data).Testo(ora);
    for (int64_t v : {int64_t{inGioco}, int64_t{s.NumColonneInMemoria}, int64_t{fissi}, int64_t{50}, int64_t{0},
                      int64_t{0}, int64_t{s.NumeroQuote}, int64_t{0}, int64_t{0}})
        t.Numero(v);
    t.FineRiga();
    try {
        t.Salva(p.Percorso("giocate/cedolina.txt"));
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return {};
}
