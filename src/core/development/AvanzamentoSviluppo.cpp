#include "core/development/AvanzamentoSviluppo.h"

#include <algorithm>
#include <cmath>

#include "core/program/Programma.h"
#include "core/app/TabelleFisse.h"
#include "core/development/Motore.h"
#include "core/system/Pronostico.h"

namespace {

bool CodiceElencato(int codice) { return (codice >= 0 && codice <= 25) || codice == 78 || codice == 79 || (codice >= 141 && codice <= 144); }

// The drawing shared by the enumeration and the coverage reduction: `fatto`
// of `totale` sets the bar, `sistema` is the count after "Sistema", and the
// third counter is `fatto` less the kept columns (the conditioned ones while
// nothing is kept).
DisegnoAvanzamento Disegno(const Programma& p, int codice, int64_t fatto, double totale, int64_t sistema) {
    DisegnoAvanzamento d;
    d.Disegna = true;
    const SistemaCorrente& s = p.Sistema;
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
    d.ColonneEliminate = TestoConSegno(std::max<int64_t>(0, fatto - (s.NumColonneRidotte == 0 ? s.NumColonneCondizionate : s.NumColonneRidotte)));
    return d;
}

}  // namespace

DisegnoAvanzamento MostraAvanzamento(const Programma& p, int codice, int64_t esaminate, int n) {
    if (esaminate < 1) return {};
    const SistemaCorrente& s = p.Sistema;
    const double totale = static_cast<double>(n >= 5 ? Combinazioni(n, 5) : 1);
    return Disegno(p, codice, esaminate, totale, s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate);
}

DisegnoAvanzamento MostraAvanzamentoRiduzione(const Programma& p, int codice, int64_t rappresentate) {
    const SistemaCorrente& s = p.Sistema;
    if (s.NumColonneCondizionate < 1 || rappresentate < 1) return {};
    return Disegno(p, codice, rappresentate, s.NumColonneCondizionate,
                   s.TipoSviluppo < 2 ? s.NumColonneCondizionate : s.NumColonneRidotte);
}

DisegnoAvanzamento GaranziaRielaborazione(const Programma& p) {
    const SistemaCorrente& s = p.Sistema;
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

DisegnoAvanzamento MostraAvanzamentoRielaborazione(const Programma& p, int codice, int64_t lette, int64_t totale) {
    if (lette < 1 || totale < 1) return {};
    const SistemaCorrente& s = p.Sistema;
    DisegnoAvanzamento d = Disegno(p, codice, lette, static_cast<double>(totale),
                                   s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate);
    const DisegnoAvanzamento g = GaranziaRielaborazione(p);
    d.Garanzia = g.Garanzia;
    d.ColoreRidotte = g.ColoreRidotte;
    return d;
}
