/*
 * Maps a condition id and a cell value to the state and level stored in TabelleCondizioni, and
 * describes the statistics panels for the digit and remainder conditions. NumValoriCondizione
 * decides which ids and values exist, and the cell functions consult it before they index an
 * array. GenereCelle wraps that access in callbacks for one condition. Each Statistica function
 * supplies a measure taken draw by draw from the archive and a lookup in the system's own
 * distribution.
 */
#include "core/conditions/CondizioniCifre.h"

#include <algorithm>

#include "core/conditions/CondizioniConteggio.h"
#include "core/misure/Misure.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

// One body serves const and non-const tables: the pointer's constness follows that of `t`.
template <class Tabelle>
auto* Stato(Tabelle& t, int id, int v) {
    using Byte = std::conditional_t<std::is_const_v<Tabelle>, const uint8_t, uint8_t>;
    // A typed null pointer, because every return of an auto* function must deduce the same type
    // and a bare nullptr would not.
    Byte* nessuno = nullptr;
    if (v < 0 || v >= NumValoriCondizione(id)) return nessuno;
    const size_t x = static_cast<size_t>(v);
    if (id >= 1 && id <= 64) return &t.StatiValori[static_cast<size_t>(id)][x];
    if (id == CondSommaUnitaDecineDiff) return &t.StatiDecineUnitaDiff[x];
    if (id >= 88 && id <= 97) return &t.StatiPosizioneCifra[static_cast<size_t>(id - 88)][x];
    if (id >= 100 && id <= 107) return &t.StatiResti[static_cast<size_t>(id - 100)][x];
    if (id == CondNumeroDiCifre) return &t.StatiNumeroCifre[x];
    // Reached only for ids 131..140: any other id has either returned above or has 0 values and
    // failed the range test.
    return &t.StatiPresenzaCifra[static_cast<size_t>(id - 131)][x];
}

// A draw as the panels read it: a field outside 0..50 reads 0, the numbers sorted.
ColonnaNumeri Ordinata(const NumeriEstrazione& e) {
    // Works on a copy, so the draw read from the archive keeps its fields and order.
    ColonnaNumeri c = e;
    for (uint8_t& n : c)
        if (n > 50) n = 0;
    return EstrazioneOrdinata(c);
}

DescrizioneStatistica Pannello(int32_t massimo) {
    DescrizioneStatistica d;
    d.Minimo = 0;
    d.Massimo = massimo;
    d.DistribuzioneConSegno = false;
    return d;
}

// Gives one value per draw in the same order, so position i of the result belongs to draw i.
// TabellaAnnualeArchivio depends on this when it pairs the measures with the years.
template <class F> std::vector<int32_t> Misura(const std::vector<NumeriEstrazione>& estrazioni, F misura) {
    std::vector<int32_t> m;
    m.reserve(estrazioni.size());
    for (const NumeriEstrazione& e : estrazioni) m.push_back(misura(Ordinata(e)));
    return m;
}

// A value past the end of the distribution counts as 0 columns instead of reading outside it.
int64_t Elemento(std::span<const int32_t> t, int32_t v) {
    return v >= 0 && v < static_cast<int32_t>(t.size()) ? t[static_cast<size_t>(v)] : 0;
}

}  // namespace

// The result is a count, so valid cells run from 0 to one less: ids 88..97 have 10 cells, 0..9. An
// unknown id gives 0, which makes the cell functions reject each value of it. A new id range must
// be added here and in the state and level functions together.
int NumValoriCondizione(int id) {
    if (id >= 1 && id <= 64) return 6;
    if (id == CondSommaUnitaDecineDiff || id == CondNumeroDiCifre || (id >= 100 && id <= 107)) return 11;
    if (id >= 88 && id <= 97) return 10;
    if (id >= 131 && id <= 140) return 7;
    return 0;
}

uint8_t* StatoCella(TabelleCondizioni& t, int id, int v) { return Stato(t, id, v); }
const uint8_t* StatoCella(const TabelleCondizioni& t, int id, int v) { return Stato(t, id, v); }

int32_t LivelloCella(const TabelleCondizioni& t, int id, int v) {
    if (v < 0 || v >= NumValoriCondizione(id)) return 0;
    const size_t x = static_cast<size_t>(v);
    if (id >= 1 && id <= 64) return t.LivelliValori[static_cast<size_t>(id)][x];
    if (id == CondSommaUnitaDecineDiff) return t.LivelliDecineUnitaDiff[x];
    if (id >= 88 && id <= 97) return t.LivelliPosizioneCifra[static_cast<size_t>(id - 88)][x];
    // The remainder conditions keep one level for the whole condition, so `v` is range checked but
    // does not select anything.
    if (id >= 100 && id <= 107) return t.LivelliCondizioni[static_cast<size_t>(id - 100)];
    if (id == CondNumeroDiCifre) return t.LivelliNumeroCifre[x];
    return t.LivelliPresenzaCifra[static_cast<size_t>(id - 131)][x];
}

void ImpostaLivelloCella(TabelleCondizioni& t, int id, int v, int32_t l) {
    if (v < 0 || v >= NumValoriCondizione(id)) return;
    // Clamped before the branches because some tables store the level in a uint8_t or int16_t, and
    // the casts must not change it.
    l = std::clamp(l, 0, NumLivelli);
    const size_t x = static_cast<size_t>(v);
    if (id >= 1 && id <= 64) t.LivelliValori[static_cast<size_t>(id)][x] = l;
    else if (id == CondSommaUnitaDecineDiff) t.LivelliDecineUnitaDiff[x] = static_cast<uint8_t>(l);
    else if (id >= 88 && id <= 97) t.LivelliPosizioneCifra[static_cast<size_t>(id - 88)][x] = static_cast<int16_t>(l);
    else if (id >= 100 && id <= 107) t.LivelliCondizioni[static_cast<size_t>(id - 100)] = l;
    else if (id == CondNumeroDiCifre) t.LivelliNumeroCifre[x] = l;
    else t.LivelliPresenzaCifra[static_cast<size_t>(id - 131)][x] = l;
}

// The cell must exist, since the pointer is used without a test for null. For ids 100..107 the
// level cleared here is the one all cells of the condition share.
void EscludiCella(TabelleCondizioni& t, int id, int v) {
    *StatoCella(t, id, v) = ValoreEscluso;
    ImpostaLivelloCella(t, id, v, 0);
}

GenereCondizione GenereCelle(int id) {
    if (id >= 1 && id <= 64) return GenereValori(id);
    // These ids need the single-level form: clearing levels cell by cell, as the general form
    // below does, would wipe the shared level as soon as one cell is not a recovery.
    if (id >= 100 && id <= 107)
        return GenereConLivelloUnico(id, std::function<std::span<const uint8_t>(const TabelleCondizioni&)>(
                                             [id](const TabelleCondizioni& t) {
                                                 // The span points into `t`, so it is valid only
                                                 // while that table lives.
                                                 return std::span<const uint8_t>(t.StatiResti[static_cast<size_t>(id - 100)]);
                                             }));
    const int n = NumValoriCondizione(id);
    GenereCondizione g;
    g.Id = id;
    // The callbacks capture `id` and `n` by value, so they stay usable after this function
    // returns. A recovery cell also counts as admitted, because only ValoreEscluso is refused.
    g.HaValoreAmmesso = [id, n](const TabelleCondizioni& t) {
        for (int v = 0; v < n; ++v)
            if (*StatoCella(t, id, v) != ValoreEscluso) return true;
        return false;
    };
    // All states come first, then all levels, so a condition with 11 values gives 22 entries and
    // the level of cell v is at 11 + v.
    g.Celle = [id, n](const TabelleCondizioni& t) {
        std::vector<int64_t> c;
        for (int v = 0; v < n; ++v) c.push_back(*StatoCella(t, id, v));
        for (int v = 0; v < n; ++v) c.push_back(LivelloCella(t, id, v));
        return c;
    };
    g.RecuperiSenzaLivello = [id, n](const TabelleCondizioni& t) {
        std::vector<int> celle;
        for (int v = 0; v < n; ++v)
            if (*StatoCella(t, id, v) == ValoreRecupero && LivelloCella(t, id, v) == 0) celle.push_back(v);
        return celle;
    };
    // Drops levels that no longer belong to a recovery, such as those ApplicaAzioneConteggio
    // leaves behind when a key admits or excludes the cell.
    g.AzzeraLivelliInutili = [id, n](TabelleCondizioni& t) {
        for (int v = 0; v < n; ++v)
            if (*StatoCella(t, id, v) != ValoreRecupero) ImpostaLivelloCella(t, id, v, 0);
    };
    return g;
}

// Action 1 goes up and wraps, so 9 becomes 10 and 10 becomes 0; action 2 goes down and stays at 0.
// Any other action except 3, which clears, returns the level unchanged.
int LivelloResto(int livello, int azione) {
    switch (azione) {
        case 1: return livello < 10 ? std::max(livello, 0) + 1 : 0;
        case 2: return livello > 0 ? livello - 1 : 0;
        case 3: return 0;
        default: return livello;
    }
}

// Commuta selects recovery here, unlike in ApplicaAzioneConteggio, where it switches between
// admitted and excluded.
uint8_t AzioneTastoResto(AzioneConteggio a) {
    return a == AzioneConteggio::Ammetti ? ValorePresenza : a == AzioneConteggio::Escludi ? ValoreEscluso : ValoreRecupero;
}

// Each button switches between its own state and excluded: left for admitted, right for recovery.
// A left click on a recovery cell therefore admits it.
uint8_t AzioneClicResto(uint8_t stato, bool sinistro) {
    if (sinistro) return stato == ValorePresenza ? ValoreEscluso : ValorePresenza;
    return stato == ValoreRecupero ? ValoreEscluso : ValoreRecupero;
}

DescrizioneStatistica StatisticaResti() {
    DescrizioneStatistica d = Pannello(8);
    d.ValoreConUguale = true;
    d.Misure = [](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        // Kinds 1..8 stand for divisors 2..9, so kind 3 measures the remainder by 4. The clamp
        // keeps the divisor at 2 or more for any `genere`.
        const int divisore = std::clamp(genere, 1, 8) + 1;
        return Misura(estrazioni, [divisore](const ColonnaNumeri& c) { return RestoSomma(c, divisore); });
    };
    d.Distribuzione = [](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
        return genere >= 1 && genere <= 8 ? Elemento(s.DistribuzioneResto(genere + 1), v) : 0;
    };
    // A remainder the divisor cannot leave has no developed column to show.
    d.DistribuzioneVuota = [](int genere, int32_t v) { return v > genere; };
    return d;
}

DescrizioneStatistica StatisticaPresenzaCifra() {
    DescrizioneStatistica d = Pannello(6);
    d.ValoreConUguale = true;
    d.Misure = [](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        // Kinds 1..10 become indices 0..9, the same shift the distribution lookup below uses; both
        // must change together.
        const size_t cifra = static_cast<size_t>(std::clamp(genere, 1, 10) - 1);
        return Misura(estrazioni, [cifra](const ColonnaNumeri& c) { return AnalizzaCifre(c).OccorrenzeCifre[cifra]; });
    };
    d.Distribuzione = [](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
        return genere >= 1 && genere <= 10 ? Elemento(s.DistribuzioneCifre[static_cast<size_t>(genere - 1)], v) : 0;
    };
    return d;
}

DescrizioneStatistica StatisticaNumeroCifre() {
    DescrizioneStatistica d = Pannello(10);
    d.Misure = [](const std::vector<NumeriEstrazione>& estrazioni, int) {
        return Misura(estrazioni, [](const ColonnaNumeri& c) { return AnalizzaCifre(c).NumeroDiCifre; });
    };
    d.Distribuzione = [](const StatisticheSistema& s, int, int32_t v) -> int64_t {
        // Row 10 follows the ten rows, 0..9, that StatisticaPresenzaCifra reads from the same
        // table.
        return Elemento(s.DistribuzioneCifre[10], v);
    };
    return d;
}

DescrizioneStatistica StatisticaDecineUnitaDiff() {
    DescrizioneStatistica d = Pannello(10);
    d.Misure = [](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        return Misura(estrazioni, [genere](const ColonnaNumeri& c) {
            const AnalisiCifre a = AnalizzaCifre(c);
            // Kind 1 counts the tens, kind 2 the units and kind 3 their sum, so 3 different tens
            // and 4 different units give 7.
            return genere == 1 ? a.DecineDifferenti : genere == 2 ? a.UnitaDifferenti : a.DecineDifferenti + a.UnitaDifferenti;
        });
    };
    d.Distribuzione = [](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
        // Only the sum has a distribution of its own; the two single counts are looked up in the
        // shared value table by condition row.
        if (genere == 3) return Elemento(s.DistribuzioneDecineUnitaDiff, v);
        const int riga = RigaDistribuzioneValori(genere == 1 ? CondDecineDifferenti : CondUnitaDifferenti);
        return Elemento(s.DistribuzioneValori[static_cast<size_t>(riga)], v);
    };
    // The decade groups and the units digits have no cell past 5.
    d.DistribuzioneVuota = [](int genere, int32_t v) { return genere != 3 && v > 5; };
    return d;
}

DescrizioneStatistica StatisticaPosizioneCifra() {
    DescrizioneStatistica d = Pannello(9);
    d.UscitiSenzaBlank = true;
    d.Misure = [](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        // Turns kinds 1..10 into codes 88..97, the range that NumValoriCondizione gives 10 values,
        // matching this panel's 0..9.
        const int codice = 87 + std::clamp(genere, 1, 10);
        return Misura(estrazioni, [codice](const ColonnaNumeri& c) { return CifraPosizione(c, codice); });
    };
    d.Distribuzione = [](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
        return genere >= 1 && genere <= 10 ? Elemento(s.DistribuzionePosizioneCifra[static_cast<size_t>(genere - 1)], v) : 0;
    };
    return d;
}
