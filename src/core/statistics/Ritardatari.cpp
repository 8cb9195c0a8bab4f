/*
 * Replays draws from the oldest to the newest, keeping one delay per number, and picks the longest
 * delays out of that state. The view of one draw and the simulation share the same order of steps:
 * the list is chosen from the delays before a draw, and that draw is scanned afterwards. Draw
 * numbers start at 1, so draw k stands at index k - 1.
 */
#include "core/statistics/Ritardatari.h"

#include <algorithm>

#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"

RigheRitardatari RigheRitardatariDa(const std::vector<std::string>& righe) {
    RigheRitardatari r;
    const size_t salta = righe.size() > static_cast<size_t>(MassimoRigheRitardatari)
                             ? righe.size() - static_cast<size_t>(MassimoRigheRitardatari)
                             : 0;
    for (size_t i = salta; i < righe.size(); ++i) {
        std::array<uint8_t, 5> n{};
        NumeriRiga(righe[i], n);
        r.Numeri.push_back(n);
        r.Date.emplace_back(Colonne(righe[i], ColonnaData, 10));
    }
    return r;
}

RigheRitardatari CaricaRigheRitardatari(const std::filesystem::path& cartella) {
    std::vector<std::string> righe;
    LeggiRigheFile(cartella / FileArchivioColonneVincenti, righe);
    return RigheRitardatariDa(righe);
}

void ScansioneRitardi::Estrazione(const std::array<uint8_t, 5>& numeri) {
    // All numbers age first and the drawn ones then drop to 0; in the other order a number just
    // drawn would read 1.
    for (int n = 1; n <= 50; ++n) ++Ritardi[static_cast<size_t>(n)];
    for (uint8_t n : numeri)
        if (n >= 1 && n <= 50) Ritardi[n] = 0;
}

// Works on a copy, where each chosen delay is set to 0 so that the next place cannot take it
// again. Delays of 20 for 3 and 12 for both 7 and 9 give 3, 7, 9: the strict comparison keeps the
// lower number.
ListaRitardatari ScegliRitardatari(const std::array<int32_t, 51>& ritardi, int n) {
    std::array<int32_t, 51> copia = ritardi;
    ListaRitardatari lista;
    for (int posto = 0; posto < n; ++posto) {
        int scelto = 0;
        for (int x = 1; x <= 50; ++x)
            if (copia[static_cast<size_t>(x)] > 0 &&
                (scelto == 0 || copia[static_cast<size_t>(x)] > copia[static_cast<size_t>(scelto)]))
                scelto = x;
        lista.push_back({scelto, scelto == 0 ? 0 : copia[static_cast<size_t>(scelto)]});
        if (scelto != 0) copia[static_cast<size_t>(scelto)] = 0;
    }
    return lista;
}

// An empty place and an unreadable field both hold 0; without the test on Numero they would match
// and count as a hit.
int ContaRitardatariUsciti(const ListaRitardatari& lista, const std::array<uint8_t, 5>& estrazione) {
    int usciti = 0;
    for (const Ritardatario& r : lista)
        if (r.Numero >= 1 && std::find(estrazione.begin(), estrazione.end(), r.Numero) != estrazione.end()) ++usciti;
    return usciti;
}

VistaRitardatari MostraRitardatariConcorso(const RigheRitardatari& r, int32_t a, int n) {
    VistaRitardatari v;
    a = std::clamp(a, 0, r.Numero());
    ScansioneRitardi s;
    for (int32_t k = 1; k <= a; ++k) {
        // Taken before draw a is scanned, otherwise its own numbers would already stand at delay 0
        // and could not be hits.
        if (k == a) v.Precedenti = ScegliRitardatari(s.Ritardi, n);
        s.Estrazione(r.Numeri[static_cast<size_t>(k - 1)]);
    }
    if (a == 1) v.Precedenti.clear();
    v.DaGiocare = ScegliRitardatari(s.Ritardi, n);
    if (a >= 1) v.Usciti = ContaRitardatariUsciti(v.Precedenti, r.Numeri[static_cast<size_t>(a - 1)]);
    return v;
}

std::array<int32_t, 6> SimulaGiocoRitardatari(const RigheRitardatari& r, int32_t da, int32_t fine, int n) {
    std::array<int32_t, 6> conti{};
    da = std::max(da, 1);
    fine = std::min(fine, r.Numero());
    if (da > fine) return conti;
    // The warm-up is at most 100 draws: da = 250 starts at 150, da = 40 starts at 1.
    const int32_t inizio = da - (da > 100 ? 100 : da - 1);
    ScansioneRitardi s;
    ListaRitardatari lista;
    for (int32_t i = inizio; i <= fine; ++i) {
        const auto& estrazione = r.Numeri[static_cast<size_t>(i - 1)];
        // `lista` still comes from draw i - 1 here. Its numbers are distinct, so the hits stay
        // within 0..5 and fit the index.
        if (i >= da) ++conti[static_cast<size_t>(i == inizio ? 0 : ContaRitardatariUsciti(lista, estrazione))];
        s.Estrazione(estrazione);
        lista = ScegliRitardatari(s.Ritardi, n);
    }
    return conti;
}
