#include "core/reduced/catalogue/RidottiIncorporati.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

std::span<const std::span<const RidottoIncorporato>> TabelleRidottiIncorporati() {
    // One line per catalogue module.
    static const std::array<std::span<const RidottoIncorporato>, 14> tabelle = {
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

// Designs made by rule: "RidottoR5N<m>G15" holds the indices 1..m in blocks
// of five consecutive indices ("1 2 3 4 5 ", "6 7 8 9 10", ...), for the
// multiples m of five that the index uses.  The rows of two, three and four
// have tables of their own, which store the blocks in their own order.
std::optional<std::vector<std::string>> RidottoABlocchi(std::string_view nome) {
    if (nome.size() != 15 || nome.substr(0, 8) != "RidottoR" || nome[9] != 'N' || nome[12] != 'G' || nome[13] != '1')
        return std::nullopt;
    const int k = nome[8] - '0';
    if (nome[14] - '0' != k || nome[10] < '0' || nome[10] > '9' || nome[11] < '0' || nome[11] > '9')
        return std::nullopt;
    const int m = (nome[10] - '0') * 10 + (nome[11] - '0');
    static constexpr int Minimo[] = {0, 0, 8, 6, 8, 10};
    static constexpr int Massimo[] = {0, 0, 50, 48, 48, 50};
    if (k != 5 || m % k != 0 || m < Minimo[k] || m > Massimo[k]) return std::nullopt;
    std::vector<std::string> righe;
    for (int inizio = 1; inizio + k - 1 <= m; inizio += k) {
        std::string riga;
        for (int i = inizio; i < inizio + k; ++i) riga += TestoCella(i);
        righe.push_back(riga);
    }
    return righe;
}

}  // namespace

bool EsisteRidottoIncorporato(std::string_view nome) {
    return TrovaInTabelle(nome) != nullptr || RidottoABlocchi(nome).has_value();
}

bool ScriviRidottoIncorporato(std::string_view nome, RigheRidotto& righe, int32_t& conteggio) {
    std::vector<std::string> nuove;
    if (const RidottoIncorporato* r = TrovaInTabelle(nome)) {
        std::string_view resto = r->Righe;
        while (true) {
            const size_t fine = resto.find('|');
            nuove.emplace_back(resto.substr(0, fine));
            if (fine == std::string_view::npos) break;
            resto.remove_prefix(fine + 1);
        }
    } else if (auto blocchi = RidottoABlocchi(nome)) {
        nuove = std::move(*blocchi);
    } else {
        return false;
    }
    const int32_t n = static_cast<int32_t>(nuove.size());
    if (righe.size() < static_cast<size_t>(n) + 1) righe.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) righe[i + 1] = std::move(nuove[i]);
    conteggio = n;
    return true;
}
