/*
 * Refreshes the cost of the current system, builds the coupon from its state and writes it in the
 * program folder, turning a write failure into a returned text.
 */
#include "core/program/CedolinaGiocata.h"

#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/ticketoffice/TestoCedolina.h"

std::string ScriviCedolinaGiocata(Programma& p, const std::string& data, const std::string& ora) {
    const SistemaCorrente& s = p.Sistema;
    // Must come before CedolinaDi, which is given the CostoSistemaTesto refreshed here: `s` refers
    // to the same system.
    CalcolaCostoSistema(p.Sistema, p.Varie, s.NumColonneInMemoria);
    // Item 4 means nothing for the main window's coupon: it keeps its 50.
    const TestoCedolina t = CedolinaDi(s.StatoNumeri, s.DescrizioneSistema, s.CostoSistemaTesto, data, ora,
                                       s.NumColonneInMemoria, 50, 0, s.NumeroQuote);
    try {
        ScriviTestoCedolina(p.Cartella, t);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return {};
}
