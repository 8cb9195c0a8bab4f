#include "core/development/AvanzamentoSviluppo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/app/TabelleFisse.h"
#include "core/development/Motore.h"
#include "core/system/Pronostico.h"

namespace {

bool CodiceElencato(int codice) { return (codice >= 0 && codice <= 25) || codice == 78 || codice == 79 || (codice >= 141 && codice <= 144); }

// Of the first `fatto` columns of the enumeration (every five of the numbers
// in play, in ascending order, fixed ones included), those that hold every
// fixed number: the columns of the system examined so far.
int64_t EsaminateConFisse(const SistemaCorrente& s, int64_t fatto) {
    std::array<int, 51> fisseFinoA{};  // fixed numbers among the first i in play
    int n = 0;
    for (int x = 1; x <= 50; ++x)
        if (s.StatoNumeri[x] >= NumeroInGioco) {
            ++n;
            fisseFinoA[n] = fisseFinoA[n - 1] + (s.StatoNumeri[x] == NumeroCapogioco);
        }
    const int f = fisseFinoA[n];
    if (f == 0 || n < 5) return fatto;
    if (f > 5) return 0;
    if (fatto >= Combinazioni(n, 5)) return Combinazioni(n - f, 5 - f);
    // The columns before the `fatto`-th come in blocks: those that share the
    // places 1..j-1 chosen so far and hold v at place j.  A block holds every
    // fixed number when the places chosen hold the fixed numbers up to the
    // last of them, none lies between it and v, and the places after v take
    // the fixed numbers above v.
    int64_t conta = 0, resto = fatto;
    int ultimo = 0, prese = 0;
    for (int j = 1; j <= 5 && resto > 0; ++j) {
        for (int v = ultimo + 1; v <= n; ++v) {
            const int64_t blocco = Combinazioni(n - v, 5 - j);
            const bool fissaV = fisseFinoA[v] > fisseFinoA[v - 1];
            if (resto < blocco) {
                ultimo = v;
                prese += fissaV;
                break;
            }
            const int sopra = f - fisseFinoA[v];
            if (prese == fisseFinoA[ultimo] && fisseFinoA[v - 1] == fisseFinoA[ultimo] && sopra <= 5 - j)
                conta += Combinazioni(n - v - sopra, 5 - j - sopra);
            resto -= blocco;
        }
    }
    return conta;
}

// The count after "Sistema": the kept columns once there are any, else the
// conditioned ones.
int64_t ColonneDelSistema(const SistemaCorrente& s) {
    return s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate;
}

// The drawing shared by every road: `fatto`
// of `totale` sets the bar, `sistema` is the count after "Sistema", and the
// third counter is `esaminate` less the kept columns (the conditioned ones
// while nothing is kept).
DisegnoAvanzamento Disegno(const SistemaCorrente& s, int codice, int64_t fatto, double totale, int64_t sistema,
                           int64_t esaminate) {
    DisegnoAvanzamento d;
    d.Disegna = true;
    if (CodiceElencato(codice) && codice != CalcoloSenzaAvanzamento) {
        d.Barra = true;
        d.DueFinestre = codice == CalcoloColonneFiltroUguali;
        const double w = codice == CalcoloPronostico ? LarghezzaBarraPronostico : LarghezzaBarraEditor;
        d.AvanzamentoCalcolo = std::round(static_cast<double>(fatto) / totale * w * 10000.0) / 10000.0;
        if (codice != CalcoloPronostico) {
            d.Etichetta = true;
            d.LabSegno = "Sistema" + TestoConSegno(sistema);
        }
    }
    d.ColonneCondizionate = TestoConSegno(s.NumColonneCondizionate);
    d.ColonneRidotte = TestoConSegno(s.NumColonneRidotte);
    // The counters move a step apart from the examined count: never below 0.
    d.ColonneEliminate = TestoConSegno(std::max<int64_t>(0, esaminate - (s.NumColonneRidotte == 0 ? s.NumColonneCondizionate : s.NumColonneRidotte)));
    return d;
}

}  // namespace

DisegnoAvanzamento MostraAvanzamento(const SistemaCorrente& s, int codice, int64_t esaminate, int n) {
    if (esaminate < 1) return {};
    const double totale = static_cast<double>(n >= 5 ? Combinazioni(n, 5) : 1);
    return Disegno(s, codice, esaminate, totale, ColonneDelSistema(s), EsaminateConFisse(s, esaminate));
}

DisegnoAvanzamento MostraAvanzamentoSistema(const SistemaCorrente& s, int codice, int64_t esaminate, int64_t totale) {
    if (esaminate < 1 || totale < 1) return {};
    return Disegno(s, codice, esaminate, static_cast<double>(totale), ColonneDelSistema(s), esaminate);
}

DisegnoAvanzamento MostraAvanzamentoRiduzione(const SistemaCorrente& s, int codice, int64_t rappresentate) {
    if (s.NumColonneCondizionate < 1 || rappresentate < 1) return {};
    return Disegno(s, codice, rappresentate, s.NumColonneCondizionate,
                   s.TipoSviluppo < 2 ? s.NumColonneCondizionate : s.NumColonneRidotte, rappresentate);
}

DisegnoAvanzamento GaranziaRielaborazione(const SistemaCorrente& s) {
    DisegnoAvanzamento d;
    if (s.TipoSviluppo < 2) {
        d.Garanzia = TestoConSegno(6 - s.TipoSviluppo);
        d.ColoreRidotte = ColoreContatore::RosaChiaro;
    } else {
        d.ColoreRidotte = ColoreContatore::CianoChiaro;
    }
    if (s.DifferenzaColonne > 0) {
        d.Garanzia = "0";
        d.ColoreRidotte = ColoreContatore::CianoChiaro;
    }
    return d;
}

DisegnoAvanzamento MostraAvanzamentoRielaborazione(const SistemaCorrente& s, int codice, int64_t lette,
                                                   int64_t totale) {
    DisegnoAvanzamento d = MostraAvanzamentoSistema(s, codice, lette, totale);
    if (!d.Disegna) return d;
    const DisegnoAvanzamento g = GaranziaRielaborazione(s);
    d.Garanzia = g.Garanzia;
    d.ColoreRidotte = g.ColoreRidotte;
    return d;
}
