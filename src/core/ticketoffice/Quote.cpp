#include "core/ticketoffice/Quote.h"

#include "core/app/Binomiali.h"
#include "core/app/Importi.h"
#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/system/SistemaCorrente.h"

namespace {

// Division of money kept to four decimals, half to even as currency did.
int64_t DividiMoneta(int64_t costo, int64_t quote) {
    int64_t q = costo / quote;
    const int64_t resto = costo % quote;
    const int64_t doppio = 2 * (resto < 0 ? -resto : resto);
    const int64_t div = quote < 0 ? -quote : quote;
    if (doppio > div || (doppio == div && (q % 2 != 0))) q += ((costo < 0) != (quote < 0)) ? -1 : 1;
    return q;
}

std::string ConDecimali(int64_t centesimi) {
    const bool negativo = centesimi < 0;
    const int64_t a = negativo ? -centesimi : centesimi;
    std::string d = std::to_string(a % 100);
    if (d.size() < 2) d = "0" + d;
    return (negativo ? "-" : "") + std::to_string(a / 100) + "," + d;
}

}  // namespace

int64_t CostoSistemaQuote(SistemaCorrente& s, const ImpostazioniVarie& v, int numeriInGioco) {
    const int64_t unita = v.CostoColonna * v.CoppieEuroNumeri;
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
    if (costo == 0 || quote <= 0) return {};
    const int64_t quota = DividiMoneta(costo, quote);
    // "###0.00": the four decimals rounded to two, half away from zero.
    const int64_t centesimi = quota >= 0 ? (quota + 50) / 100 : -((-quota + 50) / 100);
    return ConDecimali(centesimi);
}

int64_t ImportoCostoSistema(const std::string& testo) {
    const ImportoLetto l = LeggiImporto(testo);
    if (l.Letto()) return l.Decimillesimi;
    return l.Vuoto ? 0 : ValoreMonetario(testo);
}

std::string TestoQuotaCedolina(int64_t costo, int64_t quote) {
    if (costo <= 0 || quote <= 0) return {};
    const int64_t quota = DividiMoneta(costo, quote);
    return " " + ConDecimali(quota / 100);
}

void DividiInQuote(SistemaCorrente& s, int32_t quote) { s.NumeroQuote = quote; }

void QuoteAlmenoUna(SistemaCorrente& s) {
    if (s.NumeroQuote == 0) s.NumeroQuote = 1;
}
