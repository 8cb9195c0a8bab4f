#include "core/development/FiltroRidotto.h"

#include <cstring>

#include "core/app/Programma.h"
#include "core/development/FileLavoro.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "core/system/Azzeramenti.h"

namespace {

constexpr int64_t PassoFiltro = 10000;  // rows between two progress steps
constexpr int ErroreFuoriTabella = 9;   // an accepted row with no room left in the store

}  // namespace

void FiltraRidotto(Programma& p, const OpzioniSviluppo& o, std::span<const ColonnaSviluppo> righe) {
    SistemaCorrente& s = p.Sistema;
    const int32_t capacita = s.Colonne.Allocata() ? s.Colonne.MaxColonne() : 0;
    s.ColonneDaSalvare = true;
    s.SviluppoEseguito = true;
    s.CostoSistemaTesto.clear();
    s.NumColonneRidotte = s.NumColonneCondizionate = s.NumColonneInMemoria = s.NumColonneFinali = 0;
    p.InterrompiSviluppo = 0;
    AzzeraStatisticheSistema(p);
    s.SistemaSviluppato = true;
    s.SistemaModificato = true;
    ContestoProve c;
    PreparaContesto(p, c);
    ValutatoreCondizioni valutatore(c);
    const bool tutte = c.Vuoto();
    int64_t esaminate = 0;
    for (const ColonnaSviluppo& riga : righe) {
        if (tutte || valutatore.AccettaSeguente(riga.data())) {
            if (s.NumColonneInMemoria >= capacita) {
                // Dropping the row would report a complete system that lacks it.
                p.InterrompiSviluppo = 1;
                p.StopRicalcolo = 200;
                if (o.Messaggi) o.Messaggi->Avviso(MessaggioGuastoSviluppo({ErroreFuoriTabella, false}, p.Cartella));
                return;
            }
            std::memcpy(s.Colonne.Riga(++s.NumColonneInMemoria), riga.data(), 5);
            ++s.NumColonneCondizionate;
        }
        if (++esaminate % PassoFiltro == 0) {
            if (!Prosegui(o.Progresso, esaminate, static_cast<int64_t>(righe.size()))) p.InterrompiSviluppo = 1;
            if (p.InterrompiSviluppo) return;
        }
    }
}
