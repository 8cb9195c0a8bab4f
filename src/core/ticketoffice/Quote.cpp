/*
 * Works out the cost of a system, turns a cost into the text of one share and changes the share
 * count of its owner. A QuoteDi refers to the owner's own count and modified mark, so a division
 * writes straight into the SistemaCorrente, which must outlive it.
 */
#include "core/ticketoffice/Quote.h"

#include "core/app/Binomiali.h"
#include "core/app/Importi.h"
#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/system/SistemaCorrente.h"

int64_t CostoSistemaQuote(SistemaCorrente& s, const ImpostazioniVarie& v, int numeriInGioco) {
    const int64_t unita = v.CostoColonna * v.CoppieEuroNumeri;
    // The clamp keeps the index inside 0..50 for the table lookup below; fewer than five numbers
    // are charged as one column.
    const int n = numeriInGioco < 0 ? 0 : (numeriInGioco > 50 ? 50 : numeriInGioco);
    int64_t costo = unita * (n < 5 ? 1 : BinomialiCinque.c[n][5]);
    if (s.NumColonneCondizionate > 0) {
        CalcolaCostoSistema(s, v, s.NumColonneCondizionate);
        costo = unita * s.NumColonneCondizionate;
    }
    if (s.NumColonneRidotte > 0) {
        CalcolaCostoSistema(s, v, s.NumColonneRidotte);
        costo = unita * s.NumColonneRidotte;
    }
    return costo;
}

std::string TestoQuotaFinestra(int64_t costo, int64_t quote) {
    if (costo == 0) return {};
    return TestoQuotaImporto(costo, quote);
}

int64_t ImportoCostoSistema(const std::string& testo) {
    const ImportoLetto l = LeggiImporto(testo);
    if (l.Letto()) return l.Decimillesimi;
    return l.Vuoto ? 0 : ValoreMonetario(testo);
}

std::string TestoQuotaCedolina(int64_t costo, int64_t quote) {
    if (costo <= 0 || quote <= 0) return {};
    // The shares window's own figure: one amount reads one way on every paper.
    return " " + TestoQuotaImporto(costo, quote);
}

QuoteDi QuoteDelSistema(SistemaCorrente& s) { return {s.NumeroQuote, &s.SistemaModificato}; }

void DividiInQuote(QuoteDi di, int32_t quote) {
    // Confirming the count already held returns here, so it does not mark the system modified.
    if (di.Quote == quote) return;
    di.Quote = quote;
    if (di.Modificato) *di.Modificato = true;
}

void QuoteAlmenoUna(QuoteDi di) {
    if (di.Quote == 0) di.Quote = 1;
}
