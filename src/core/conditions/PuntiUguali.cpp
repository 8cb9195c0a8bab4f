/*
 * Reads, writes, converts and checks the four six-value limit arrays, all reached by index through
 * ArrayUguali. The maxima have two forms: the window works with 0 for no limit, the development
 * with UgualiSenzaLimite. Convert with MassimiUgualiPerFinestra before editing or checking, and
 * with MassimiUgualiPerSviluppo before developing. ColonneAmmesse supplies the counts that
 * VerificaPuntiUguali compares the minima with.
 */
#include "core/conditions/PuntiUguali.h"

#include <algorithm>

std::array<int32_t, 6>& ArrayUguali(TabelleCondizioni& t, int quale) {
    switch (quale) {
    case PuntiMin: return t.PuntiUgualiMin;
    case PuntiMax: return t.PuntiUgualiMax;
    case ConsecutiviMin: return t.ConsecutiviUgualiMin;
    default: return t.ConsecutiviUgualiMax;
    }
}

// The cast lets both overloads share one switch; the array is only read through the const
// reference returned.
const std::array<int32_t, 6>& ArrayUguali(const TabelleCondizioni& t, int quale) {
    return ArrayUguali(const_cast<TabelleCondizioni&>(t), quale);
}

LimitiUgualiCopia LeggiUguali(const TabelleCondizioni& t) {
    LimitiUgualiCopia c;
    for (int q = 0; q < 4; ++q) c[static_cast<size_t>(q)] = ArrayUguali(t, q);
    return c;
}

void ScriviUguali(TabelleCondizioni& t, const LimitiUgualiCopia& c) {
    for (int q = 0; q < 4; ++q) ArrayUguali(t, q) = c[static_cast<size_t>(q)];
}

namespace {
void Sostituisci(TabelleCondizioni& t, int32_t da, int32_t a) {
    // Only the maxima are converted, because a minimum of 0 is an ordinary value and must stay 0.
    for (int q : {PuntiMax, ConsecutiviMax})
        for (int32_t& v : ArrayUguali(t, q))
            if (v == da) v = a;
}
}  // namespace

void MassimiUgualiPerFinestra(TabelleCondizioni& t) { Sostituisci(t, UgualiSenzaLimite, 0); }
void MassimiUgualiPerSviluppo(TabelleCondizioni& t) { Sostituisci(t, 0, UgualiSenzaLimite); }

int32_t LimiteUgualiDigitato(std::string_view testo) {
    int32_t v = 0;
    // Capping after each digit keeps the product small, so a long text cannot overflow: "99999"
    // goes 9, 99, 999, 9999, 10000.
    for (char c : testo)
        if (c >= '0' && c <= '9') v = std::min(v * 10 + (c - '0'), MaxLimiteUguali);
    return v;
}

bool LimiteUgualiScritto(TabelleCondizioni& t, int quale, int k, int32_t valore) {
    int32_t& limite = ArrayUguali(t, quale)[static_cast<size_t>(k)];
    // The comparison must come before the assignment, which overwrites the old limit.
    const bool uguale = limite == valore || (valore == 0 && limite == UgualiSenzaLimite &&
                                             (quale == PuntiMax || quale == ConsecutiviMax));
    limite = valore;
    return uguale;
}

std::array<int32_t, 6> ColonneAmmesse(const TabelleCondizioni& t, int lato) {
    std::array<int32_t, 6> n{};
    const auto& righe = lato == 0 ? t.PuntiColonneFiltro : t.ConsecutiviColonneFiltro;
    // Row 0 is not a column, hence size minus 1; an empty table gives -1 and all counts stay 0.
    const int32_t ultima = std::min<int32_t>(t.NumColonneFiltro, static_cast<int32_t>(righe.size()) - 1);
    for (int32_t c = 1; c <= ultima; ++c)
        for (size_t k = 0; k < 6; ++k) n[k] += righe[static_cast<size_t>(c)][k] != ValoreEscluso;
    return n;
}

std::optional<RigaUguali> VerificaPuntiUguali(const TabelleCondizioni& t, const std::array<int32_t, 6>& puntiAmmessi,
                                              const std::array<int32_t, 6>& consecutiviAmmessi) {
    for (int lato = 0; lato < 2; ++lato) {
        const auto& min = ArrayUguali(t, lato == 0 ? PuntiMin : ConsecutiviMin);
        const auto& max = ArrayUguali(t, lato == 0 ? PuntiMax : ConsecutiviMax);
        const auto& ammessi = lato == 0 ? puntiAmmessi : consecutiviAmmessi;
        // With 3 admitting columns, Minimo 2 and Massimo 0, the first test passes and 2 > 0
        // refuses the row.
        for (size_t k = 0; k < 6; ++k)
            if (min[k] > ammessi[k] || min[k] > max[k]) return RigaUguali{lato, static_cast<int>(k)};
    }
    return std::nullopt;
}

Messaggio MessaggioMinimoUguali() {
    return NuovoMessaggio(ModoAvvisoOk, "Errore:",
                          {"Il valore minimo che si è inserito è superiore alla",
                           "somma del singolo punteggio! o superiore al massimo",
                           "punteggio inserito. Inserire un punteggio inferiore,",
                           "o uguale al massimo punteggio inseribile."});
}
