// Filter columns (id 0): the points and the consecutive hits of every filter
// column in use, each with its own cells and levels, then the limits on how
// many filter columns score each value.  They take no part in links or point
// panels.
#include <algorithm>
#include <bit>
#include <vector>

#include "core/app/Programma.h"
#include "core/conditions/TestCondizioni.h"

PuntiFiltro MisuraColonnaFiltro(uint64_t filtro, uint64_t colonna) {
    uint64_t colpi = filtro & colonna;
    const int punti = std::popcount(colpi);
    if (punti <= 1) return {punti, punti};
    // A run of hits goes on while no member of the filter column lies
    // between two hits; numbers of the column outside it break nothing.
    int migliore = 1, catena = 1;
    int ultimo = std::countr_zero(colpi);
    for (colpi &= colpi - 1; colpi; colpi &= colpi - 1) {
        const int x = std::countr_zero(colpi);
        const uint64_t tra = filtro & ((uint64_t{1} << x) - (uint64_t{2} << ultimo));
        catena = tra ? 1 : catena + 1;
        migliore = std::max(migliore, catena);
        ultimo = x;
    }
    return {punti, migliore};
}

namespace {

constexpr uint8_t ConPunti = 1, ConConsecutivi = 2;

struct DatiFiltro {
    std::vector<uint64_t> Numeri;      // filter columns 1..n at 0..n-1
    std::vector<uint8_t> Impostati;    // ConPunti | ConConsecutivi
    bool UgualiAttivi = false;         // some equal-points limit is set
    bool ServonoConsecutivi = false;   // the consecutive hits are read at all
};

}  // namespace

std::shared_ptr<void> PreparaColonneFiltro(ContestoProve& c) {
    auto d = std::make_shared<DatiFiltro>();
    const TabelleCondizioni& t = c.Prog->Condizioni;
    for (int k = 0; k <= 5; ++k)
        d->UgualiAttivi |= t.PuntiUgualiMax[k] != UgualiSenzaLimite || t.ConsecutiviUgualiMax[k] != UgualiSenzaLimite;
    d->ServonoConsecutivi = d->UgualiAttivi;
    const int32_t n = std::clamp<int32_t>(c.NumColonneFiltroInUso, 0,
                                          static_cast<int32_t>(t.NumeriColonneFiltro.size()) - 1);
    for (int32_t col = 1; col <= n; ++col) {
        uint64_t numeri = 0;
        for (int x = 1; x <= 50; ++x)
            if (t.NumeriColonneFiltro[col][x] == 1) numeri |= uint64_t{1} << x;
        uint8_t impostati = 0;
        if (col < static_cast<int32_t>(c.PuntiFiltroImpostati.size()) && c.PuntiFiltroImpostati[col]) impostati |= ConPunti;
        if (col < static_cast<int32_t>(c.ConsecutiviFiltroImpostati.size()) && c.ConsecutiviFiltroImpostati[col])
            impostati |= ConConsecutivi;
        d->ServonoConsecutivi |= (impostati & ConConsecutivi) != 0;
        d->Numeri.push_back(numeri);
        d->Impostati.push_back(impostati);
    }
    return d;
}

bool ProvaColonneFiltro(ProvaColonna& p, const PassoProva& passo) {
    const auto& d = *static_cast<const DatiFiltro*>(passo.Dati);
    const TabelleCondizioni& t = p.Prog().Condizioni;
    const uint64_t colonna = p.Colonna.Maschera;
    std::array<int32_t, 6> puntiUguali{}, consecutiviUguali{};
    const size_t n = d.Numeri.size();
    for (size_t i = 0; i < n; ++i) {
        const uint64_t filtro = d.Numeri[i];
        PuntiFiltro m;
        if (d.ServonoConsecutivi) {
            m = MisuraColonnaFiltro(filtro, colonna);
        } else {
            m.Punti = std::popcount(filtro & colonna);
        }
        ++puntiUguali[m.Punti];
        ++consecutiviUguali[m.Consecutivi];
        const uint8_t impostati = d.Impostati[i];
        if (!impostati) continue;
        const size_t col = i + 1;
        if (impostati & ConPunti) {
            const uint8_t stato = t.PuntiColonneFiltro[col][m.Punti];
            if (!p.Esito(CondColonneFiltro, m.Punti, stato, LivelloValido(t.LivelliColonneFiltro[0][col][m.Punti]), false))
                return false;
        }
        if (impostati & ConConsecutivi) {
            const uint8_t stato = t.ConsecutiviColonneFiltro[col][m.Consecutivi];
            if (!p.Esito(CondColonneFiltro, m.Consecutivi, stato,
                         LivelloValido(t.LivelliColonneFiltro[1][col][m.Consecutivi]), false))
                return false;
        }
    }
    if (d.UgualiAttivi) {
        for (int k = 0; k <= 5; ++k) {
            const bool entro = t.ConsecutiviUgualiMin[k] <= consecutiviUguali[k] &&
                               consecutiviUguali[k] <= t.ConsecutiviUgualiMax[k] &&
                               t.PuntiUgualiMin[k] <= puntiUguali[k] && puntiUguali[k] <= t.PuntiUgualiMax[k];
            if (!entro && !p.Rifiuta(CondColonneFiltro)) return false;
        }
    }
    return true;
}
