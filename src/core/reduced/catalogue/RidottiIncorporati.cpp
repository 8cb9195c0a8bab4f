/*
 * Joins the tables of the catalogue modules into one list and looks a design up in it by exact
 * name, front to back, so the place of a table matters when names repeat. The existence check and
 * the writer share that search and so agree on every name. The writer splits the found text at '|'
 * and hands out the rows counted from 1.
 */
#include "core/reduced/catalogue/RidottiIncorporati.h"

#include <array>
#include <string>
#include <vector>

std::span<const std::span<const RidottoIncorporato>> TabelleRidottiIncorporati() {
    // One line per catalogue module.
    static const std::array<std::span<const RidottoIncorporato>, 24> tabelle = {
        RidottiDiBase(),
        RidottiQuattroDueDue(),
        RidottiQuattroDueTre(),
        RidottiQuattroTreTre(),
        RidottiQuattroTreCinque(),
        RidottiQuattroUnoQuattro(),
        RidottiQuattroDueQuattro(),
        RidottiQuattroTreQuattro(),
        RidottiTreDueDue(),
        RidottiTreDueCinque(),
        RidottiTreTreCinque(),
        RidottiDueUnoDue(),
        RidottiTreUnoTre(),
        RidottiTreDueTre(),
        RidottiCinqueDueDue(),
        RidottiCinqueDueTre(),
        RidottiCinqueDueQuattro(),
        RidottiCinqueTreTre(),
        RidottiCinqueTreQuattro(),
        RidottiCinqueQuattroQuattro(),
        RidottiCinqueUnoCinque(),
        RidottiCinqueDueCinque(),
        RidottiCinqueTreCinque(),
        RidottiCinqueQuattroCinque(),
    };
    return tabelle;
}

namespace {

const RidottoIncorporato* TrovaInTabelle(std::string_view nome) {
    for (const auto& tabella : TabelleRidottiIncorporati())
        for (const RidottoIncorporato& r : tabella)
            if (r.Nome == nome) return &r;
    return nullptr;
}

}  // namespace

bool EsisteRidottoIncorporato(std::string_view nome) {
    return TrovaInTabelle(nome) != nullptr;
}

bool ScriviRidottoIncorporato(std::string_view nome, RigheRidotto& righe, int32_t& conteggio) {
    std::vector<std::string> nuove;
    if (const RidottoIncorporato* r = TrovaInTabelle(nome)) {
        std::string_view resto = r->Righe;
        while (true) {
            const size_t fine = resto.find('|');
            // Without a further '|' `fine` is npos and substr takes all that is left, so the last
            // row needs no closing bar. Blanks stay: "1 2 |3 4 " gives "1 2 " and "3 4 ".
            nuove.emplace_back(resto.substr(0, fine));
            if (fine == std::string_view::npos) break;
            resto.remove_prefix(fine + 1);
        }
    } else {
        return false;
    }
    const int32_t n = static_cast<int32_t>(nuove.size());
    // Cell 0 is left alone. The list never shrinks: cells past n keep older rows, so readers must
    // stop at `conteggio`.
    if (righe.size() < static_cast<size_t>(n) + 1) righe.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) righe[i + 1] = std::move(nuove[i]);
    conteggio = n;
    return true;
}
