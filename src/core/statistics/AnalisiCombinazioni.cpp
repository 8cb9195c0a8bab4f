/*
 * Goes once through the draws in archive order, lists those whose mask holds the whole chosen set,
 * and then derives the details and the hits per year from that list and its counters. Frequency
 * and cycle are fixed-point integers with four decimals, brought to plain numbers by dividing by
 * 10000.
 */
#include "core/statistics/AnalisiCombinazioni.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/archive/RigaArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/MisureGruppo.h"
#include "core/system/Pronostico.h"

const std::array<const char*, 10> EtichetteDettagli = {
    "Estrazioni Esaminate:", "Uscite Fatte:",   "Ultima Uscita:",        "Frequenza Effettiva:",
    "Ritardo Assoluto:",     "Ritardo Massimo:", "Ciclo:",               "Ritardo Relativo:",
    "Ritardo Relativo Max:", "Uscita Prevista dal  N°:"};

EsitoAnalisi AnalizzaCombinazione(const EstrazioniStatistiche& e, uint64_t scelti, char separatore) {
    EsitoAnalisi r;
    // Bit 0 stands for no number; left set, it would raise j and no draw could reach it.
    scelti &= ~uint64_t{1};
    const int j = std::popcount(scelti);
    if (j == 0) return r;
    const int32_t c = e.Concorsi;
    int32_t h = 0, nh = 0, massimo = 0, gap = 0;
    for (size_t i = 0; i < e.Maschere.size(); ++i) {
        // Counted before the test, so the hit draw belongs to its own gap: hits at draws 3 and 5
        // give gaps 3 and 2.
        ++gap;
        if (std::popcount(e.Maschere[i] & scelti) < j) continue;
        const auto numero = static_cast<int32_t>(i + 1);
        // The draw's mask holds each number once, however often the line writes it.
        for (uint64_t m = e.Maschere[i] & ~uint64_t{1}; m; m &= m - 1) ++r.Insieme[static_cast<size_t>(std::countr_zero(m))];
        const std::string& riga = e.Righe[i];
        r.Uscite.push_back({TestoConSegno(numero), std::string(Colonne(riga, 19, 10)), std::string(Colonne(riga, 1, 14)),
                            std::to_string(gap)});
        ++h;
        nh = numero;
        massimo = std::max(massimo, gap);
        gap = 0;
    }
    // Draws since the last hit, or the whole archive without one. This open gap does not enter
    // `massimo`, which covers closed gaps only.
    const int32_t d = h == 0 ? c : c - nh;
    const int64_t f = FrequenzaGruppo(c, h);
    const int64_t ciclo = h == 0 ? 0 : CicloGruppo(d, f);
    auto intero = [](double v) { return static_cast<int64_t>(std::floor(v)); };
    r.Dettagli[0] = TestoConSegno(c);
    r.Dettagli[1] = TestoConSegno(h);
    r.Dettagli[3] = TestoDueDecimali(f, separatore);
    r.Dettagli[4] = std::to_string(d);
    r.Dettagli[5] = TestoConSegno(h == 0 ? 0 : massimo);
    r.Dettagli[6] = TestoDueDecimali(ciclo, separatore);
    if (h >= 2) {
        // The delay is compared with the rounded frequency, the maximum below with the unrounded
        // one. Floor goes down for negatives too: 3 - 5.25 gives -3.
        const double f2 = static_cast<double>(ArrotondaDueDecimali(f)) / 10000.0;
        r.Dettagli[7] = TestoConSegno(intero(d - f2));
        r.Dettagli[8] = TestoConSegno(intero(massimo - static_cast<double>(f) / 10000.0));
    } else {
        r.Dettagli[7] = "Non Disp.";
        r.Dettagli[8] = "Non Disp";
    }
    // Last hit plus one mean interval: hit at 40 and f = 125000 give floor(52.5) = 52.
    r.Dettagli[9] = std::to_string(h == 0 ? 0 : intero(nh + static_cast<double>(f) / 10000.0));
    for (const auto& u : r.Uscite) {
        // The year starts at character 6 of the date; the min keeps substr from throwing on a
        // shorter text.
        const std::string anno = u[1].size() >= 10 ? u[1].substr(6, 4) : u[1].substr(std::min<size_t>(6, u[1].size()));
        if (r.Anni.empty() || r.Anni.back().first != anno) r.Anni.push_back({anno, 0});
        ++r.Anni.back().second;
    }
    if (!r.Uscite.empty()) r.Dettagli[2] = r.Uscite.back()[1] + "   N°" + std::to_string(nh);
    return r;
}
