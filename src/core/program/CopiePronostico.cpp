/*
 * Copies numbers from lists or table texts into the current system. The two copies into the
 * forecast change StatoNumeri first and then share one closing step, which sets the print signal,
 * ends the re-working and reports the rewritten forecast. The copy into a filter column skips that
 * step and marks the system modified itself.
 */
#include "core/program/CopiePronostico.h"

#include <algorithm>
#include <charconv>

#include "core/printing/StatoStampa.h"
#include "core/program/ProcedureSistema.h"
#include "core/system/Pronostico.h"

void PronosticoSostituito(Programma& p) {
    p.Stampa.SegnaleFinestre = SegnalePronosticoSostituito;
    p.Sistema.ModoRielaborazione = 0;
    PronosticoRiscritto(p);
}

void CopiaRitardatariNelPronostico(Programma& p, const std::vector<int32_t>& numeri) {
    for (int n = 1; n <= 50; ++n)
        p.Sistema.StatoNumeri[static_cast<size_t>(n)] =
            std::find(numeri.begin(), numeri.end(), n) != numeri.end() ? NumeroInGioco : NumeroEscluso;
    PronosticoSostituito(p);
}

void CopiaRitardatariInColonnaFiltro(SistemaCorrente& s, TabelleCondizioni& t, const std::vector<int32_t>& numeri) {
    if (t.NumColonneFiltro <= 0) t.NumColonneFiltro = 1;
    // The row tables hold rows 0..n+1; a short table grows, keeping its rows.
    const auto righe = static_cast<size_t>(t.NumColonneFiltro) + 2;
    // With no filter column the count has just become 1, so 3 rows are needed (0, 1 and 2) and the
    // numbers go into row 1.
    if (t.NumeriColonneFiltro.size() < righe) t.NumeriColonneFiltro.resize(righe, RigaNumeri{});
    if (t.PuntiColonneFiltro.size() < righe) t.PuntiColonneFiltro.resize(righe, RigaValori{});
    if (t.ConsecutiviColonneFiltro.size() < righe) t.ConsecutiviColonneFiltro.resize(righe, RigaValori{});
    RigaNumeri& colonna = t.NumeriColonneFiltro[static_cast<size_t>(t.NumColonneFiltro)];
    for (int32_t n : numeri)
        if (n >= 1 && n <= 50) colonna[static_cast<size_t>(n)] = 1;
    t.CondAttiva[CondColonneFiltro] = 1;
    s.SistemaModificato = true;
}

void EsportaRigheSulPronostico(Programma& p, const std::vector<std::string>& colonna0, int da, int a, bool aggiungi) {
    auto& stato = p.Sistema.StatoNumeri;
    if (!aggiungi)
        for (int n = 1; n <= 50; ++n) stato[static_cast<size_t>(n)] = NumeroEscluso;
    // A slice reaching outside the table is cut: da = 0, a = 60 on 50 rows reads rows 1 to 50,
    // which are colonna0[0] to colonna0[49].
    for (int riga = std::max(da, 1); riga <= a; ++riga) {
        if (static_cast<size_t>(riga) > colonna0.size()) break;
        const std::string& t = colonna0[static_cast<size_t>(riga - 1)];
        const size_t i = t.find_first_not_of(' ');
        if (i == std::string::npos) continue;
        int n = 0;
        const auto [fine, errore] = std::from_chars(t.data() + i, t.data() + t.size(), n);
        // Only spaces may follow the digits: " 7 " gives 7, while "7a" and "7 8" are skipped.
        if (errore != std::errc{} || t.find_first_not_of(' ', static_cast<size_t>(fine - t.data())) != std::string::npos) continue;
        if (n >= 1 && n <= 50) stato[static_cast<size_t>(n)] = NumeroInGioco;
    }
    PronosticoSostituito(p);
}
