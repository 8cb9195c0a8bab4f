#include "core/development/FiltroRidotto.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/development/FileLavoro.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "core/system/Azzeramenti.h"

namespace {

constexpr int64_t PassoFiltro = 10000;  // rows between two progress steps
constexpr int ErroreFuoriTabella = 9;   // an accepted row with no room left in the store

}  // namespace

void FiltraRidotto(const StatoSviluppo& p, const OpzioniSviluppo& o, std::span<const ColonnaSviluppo> righe) {
    SistemaCorrente& s = p.Sistema;
    const int32_t capacita = s.Colonne.Allocata() ? s.Colonne.MaxColonne() : 0;
    s.ColonneDaSalvare = true;
    s.SviluppoEseguito = true;
    s.CostoSistemaTesto.clear();
    s.NumColonneRidotte = s.NumColonneCondizionate = s.NumColonneInMemoria = s.NumColonneFinali = 0;
    p.InterrompiSviluppo = 0;
    p.Azzera.AzzeraStatisticheSistema();
    s.SistemaSviluppato = true;
    s.SistemaModificato = true;
    ContestoProve c;
    PreparaContesto(p.Sistema, p.Condizioni, p.Archivio, c);
    const bool tutte = c.Vuoto();
    // The rows are tested in pieces on the threads, each with its own
    // prepared conditions and run-long evaluator; they are taken up here in
    // design order, so the store, the counters, the failure and the progress
    // steps are the one-thread run's.
    constexpr size_t Pezzo = 1024;
    const size_t pezzi = (righe.size() + Pezzo - 1) / Pezzo;
    const int lavoratori = tutte ? 1 : LavoratoriPer(pezzi);
    const auto contesti = PreparaContestiLavoratori(p.Sistema, p.Condizioni, p.Archivio, lavoratori - 1, false);
    std::vector<std::unique_ptr<ValutatoreCondizioni>> valutatori;
    valutatori.push_back(std::make_unique<ValutatoreCondizioni>(c));
    for (const auto& x : contesti) valutatori.push_back(std::make_unique<ValutatoreCondizioni>(*x));
    std::vector<char> passa(righe.size(), 1);
    int64_t esaminate = 0;
    EseguiInOrdine(
        pezzi, lavoratori,
        [&](size_t k, int w) {
            if (tutte) return;
            ValutatoreCondizioni& v = *valutatori[static_cast<size_t>(w)];
            for (size_t i = k * Pezzo; i < std::min(righe.size(), (k + 1) * Pezzo); ++i) passa[i] = v.AccettaSeguente(righe[i].data());
        },
        [&](size_t k) {
            for (size_t i = k * Pezzo; i < std::min(righe.size(), (k + 1) * Pezzo); ++i) {
                if (passa[i]) {
                    if (s.NumColonneInMemoria >= capacita) {
                        // Dropping the row would report a complete system that lacks it.
                        p.InterrompiSviluppo = 1;
                        p.StopRicalcolo = 200;
                        if (o.Messaggi) o.Messaggi->Avviso(MessaggioGuastoSviluppo({ErroreFuoriTabella, false}, p.Cartella));
                        return false;
                    }
                    std::memcpy(s.Colonne.Riga(++s.NumColonneInMemoria), righe[i].data(), 5);
                    ++s.NumColonneCondizionate;
                }
                if (++esaminate % PassoFiltro == 0) {
                    if (!Prosegui(o.Progresso, esaminate, static_cast<int64_t>(righe.size()))) p.InterrompiSviluppo = 1;
                    if (p.InterrompiSviluppo) return false;
                }
            }
            return true;
        });
}
