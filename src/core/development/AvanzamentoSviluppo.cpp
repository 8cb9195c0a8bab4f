#include "core/development/AvanzamentoSviluppo.h"

#include <cmath>

#include "core/app/Programma.h"
#include "core/app/TabelleFisse.h"
#include "core/development/Motore.h"
#include "core/system/Pronostico.h"

namespace {

bool CodiceElencato(int codice) { return (codice >= 0 && codice <= 25) || codice == 78 || codice == 79 || (codice >= 141 && codice <= 144); }

}  // namespace

DisegnoAvanzamento MostraAvanzamento(const Programma& p, int codice, int64_t esaminate, int n) {
    DisegnoAvanzamento d;
    if (esaminate < 1) return d;
    d.Disegna = true;
    const SistemaCorrente& s = p.Sistema;
    const bool elencato = CodiceElencato(codice);
    if (elencato && codice != CalcoloSenzaAvanzamento) {
        d.Barra = true;
        d.DueFinestre = codice == CalcoloColonneFiltroUguali;
        const double totale = static_cast<double>(n >= 5 ? Combinazioni(n, 5) : 1);
        const double w = codice == CalcoloPronostico ? LarghezzaBarraPronostico : LarghezzaBarraEditor;
        d.AvanzamentoCalcolo = std::round(static_cast<double>(esaminate) / totale * w * 10000.0) / 10000.0;
        if (codice != CalcoloPronostico) {
            d.Etichetta = true;
            d.LabSegno = "Sistema" + TestoConSegno(s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate);
        }
    }
    d.ColonneCondizionate = TestoConSegno(s.NumColonneCondizionate);
    d.ColonneRidotte = TestoConSegno(s.NumColonneRidotte);
    d.ColonneEliminate = TestoConSegno(esaminate - (s.NumColonneRidotte == 0 ? s.NumColonneCondizionate : s.NumColonneRidotte));
    return d;
}
