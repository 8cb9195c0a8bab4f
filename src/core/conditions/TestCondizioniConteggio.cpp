// The count conditions on StatiValori (ids 1..64): each reduces the column to
// a value 0..5 looked up in the condition's row, with a level per value.
#include <utility>

#include "core/misure/TabelleCondizioni.h"
#include "core/conditions/TestCondizioni.h"

namespace {

// Maps a condition id to its measure at compile time: only the branch for Id is instantiated, so
// choosing the measure costs nothing per column. Ids with no branch (0, 42..44, 51..61) fall
// through to -1, which must never be used as a cell index; Prova guards against that with
// HaMisura, so a new branch here needs the matching change there.
template <int Id> int MisuraVeloce(const ColonnaInEsame& m, const PreparazioneMisure& x) {
    // Complementary measures are derived from one count: with 3 even numbers among the five, id 1
    // yields 3 and id 3 yields 5 - 3 = 2. Id 20 complements id 19 against 4, the number of gaps
    // between five numbers.
    if constexpr (Id == 1) return m.Parita().NumeriPari;
    else if constexpr (Id == 2) return m.Parita().PariConsecutivi;
    else if constexpr (Id == 3) return 5 - m.Parita().NumeriPari;
    else if constexpr (Id == 4) return m.Parita().DispariConsecutivi;
    else if constexpr (Id == 5) return m.Consecutivi().Consecutivi4;
    else if constexpr (Id == 6) return m.Consecutivi().Consecutivi3;
    else if constexpr (Id == 7) return m.Consecutivi().Consecutivi2;
    else if constexpr (Id == 8) return m.Consecutivi().Consecutivi2Pn;
    else if constexpr (Id == 9) return m.Parita().SimmetrieDirette + m.Parita().SimmetrieInverse;
    else if constexpr (Id == 10) return m.Parita().SimmetrieDirette;
    else if constexpr (Id == 11) return m.Parita().SimmetrieInverse;
    else if constexpr (Id == 12) return m.Gemelli();
    else if constexpr (Id == 13) return m.Ponti().Ponte;
    else if constexpr (Id == 14) return m.Ponti().PontePassoN;
    else if constexpr (Id == 15) return m.Parita().Interruzioni;
    else if constexpr (Id == 16) return m.Parita().InterruzioniPari;
    else if constexpr (Id == 17) return m.Parita().InterruzioniDispari;
    else if constexpr (Id == 18) return m.Parita().InterruzioniConsecutive;
    else if constexpr (Id == 19) return m.DistanzePari();
    else if constexpr (Id == 20) return 4 - m.DistanzePari();
    else if constexpr (Id == 21) return m.Parita().GruppiPari;
    else if constexpr (Id == 22) return m.Parita().GruppiDispari;
    else if constexpr (Id >= 23 && Id <= 33) return m.Sequele(x, Id - 22);
    else if constexpr (Id == 34) return m.Parita().Vortice;
    else if constexpr (Id == 35) return m.Parita().BracciVortice;
    else if constexpr (Id == 36) return m.Parita().VorticeInverso;
    else if constexpr (Id == 37) return m.Parita().BracciVorticeInverso;
    else if constexpr (Id >= 38 && Id <= 41) return m.Consecutivi().Sequenze[Id - 37];
    else if constexpr (Id == 45) return m.DecineDifferenti();
    else if constexpr (Id == 46) return m.ConfrontoColVincenti(x);
    else if constexpr (Id == 47) return m.ConfrontoColVincentiPiuMeno1(x);
    else if constexpr (Id == 48) return m.Vicini(x).Quaterne;
    else if constexpr (Id == 49) return m.Vicini(x).Terne;
    else if constexpr (Id == 50) return m.Vicini(x).Coppie;
    else if constexpr (Id == 62) return m.UnitaDifferenti();
    else if constexpr (Id == 63) return m.Consecutivi().ConsecutiviTot;
    else if constexpr (Id == 64) return m.Consecutivi().ConsecutiviMax;
    else return -1;
}

// The ids of this file that have a measure.
constexpr bool HaMisura(int id) { return id >= 1 && id <= 64 && !(id >= 42 && id <= 44) && !(id >= 51 && id <= 61); }

// The test stored in the table for one id. The same measure v picks both the state and the
// recovery level, and it indexes the rows directly, so every measure must stay within the row's
// cells.
template <int Id> bool Prova(ProvaColonna& p, const PassoProva& passo) {
    if constexpr (HaMisura(Id)) {
        const int v = MisuraVeloce<Id>(p.Colonna.Misure, Misure(passo));
        const TabelleCondizioni& t = p.Condizioni();
        return p.Protocollo(Id, v, t.StatiValori[Id][v], LivelloValido(t.LivelliValori[Id][v]));
    } else {
        // Ids 42..44 carry a name and nothing else: they test nothing.
        return true;
    }
}

}  // namespace

// Returns the test for an id, or null for 0, 51..61 and anything outside 0..64. Ids 51..61 have no
// entry because ProvaPariDispari handles them together as one step.
FunzioneProva ProvaConteggio(int id) {
    // Built once, on the first call; later calls only index it.
    static const std::array<FunzioneProva, 65> tavola = [] {
        std::array<FunzioneProva, 65> t{};
        // The fold instantiates Prova for all 65 ids, even those that end up null, so its else
        // branch has to compile for them too.
        [&]<int... Id>(std::integer_sequence<int, Id...>) {
            ((t[Id] = HaMisura(Id) || (Id >= 42 && Id <= 44) ? &Prova<Id> : nullptr), ...);
        }(std::make_integer_sequence<int, 65>{});
        return t;
    }();
    return id >= 0 && id <= 64 ? tavola[id] : nullptr;
}

// Block 3: the parity patterns 1..11.  Each pattern in force whose row holds
// a cell other than excluded is tested on its own id and row.
namespace {
// The first NumSchemi entries of Schemi hold the pattern numbers to test, in ascending order.
// Misure is not owned: it points into the run's context, which must outlive this object.
struct DatiPariDispari {
    const PreparazioneMisure* Misure = nullptr;
    std::array<int, 12> Schemi{};
    int NumSchemi = 0;
};
}  // namespace

std::shared_ptr<void> PreparaPariDispari(ContestoProve& c) {
    auto d = std::make_shared<DatiPariDispari>();
    // The returned pointer owns nothing, so dropping it here does not free the measures.
    d->Misure = static_cast<const PreparazioneMisure*>(PreparaMisureCondivise(c).get());
    const TabelleCondizioni& t = c.Condizioni();
    for (int j = 1; j <= 11; ++j) {
        const auto& riga = t.StatiValori[50 + j];
        bool conCelle = false;
        for (uint8_t s : riga) conCelle |= s != ValoreEscluso;
        // A pattern whose cells are all excluded is left out, so it rejects no column. Pattern j
        // uses row and id 50 + j: pattern 4 reads row 54. At most 11 patterns are stored, so the
        // 12 slots suffice.
        if (t.CondAttiva[50 + j] == 1 && conCelle) d->Schemi[d->NumSchemi++] = j;
    }
    return d;
}

// Stops at the first pattern whose protocol call returns false; with no pattern in force every
// column passes.
bool ProvaPariDispari(ProvaColonna& p, const PassoProva& passo) {
    // The cast is unchecked: the step's data must be the object built by PreparaPariDispari.
    const auto& d = *static_cast<const DatiPariDispari*>(passo.Dati);
    const TabelleCondizioni& t = p.Condizioni();
    for (int i = 0; i < d.NumSchemi; ++i) {
        const int j = d.Schemi[i], id = 50 + j;
        const int m = p.Colonna.Misure.PariDispari(*d.Misure, j);
        if (!p.Protocollo(id, m, t.StatiValori[id][m], LivelloValido(t.LivelliValori[id][m]))) return false;
    }
    return true;
}
