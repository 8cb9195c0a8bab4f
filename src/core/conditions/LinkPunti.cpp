/*
 * Groups of conditions live in a table of group by condition id, where a cell above 0 means
 * membership, and everything else here is derived from that table. Compatta, Ripristina and the
 * renumbering change it and finish with Ricostruisci, which refills the in-use tables; Elimina and
 * Elenca change it without that step. The points range of a panel comes from the admitted states,
 * through EstremiCondizione and IntervalloPuntiQuadro, and then bounds the stored Da..A. The
 * statistics sort the draws read from the archive, evaluate them in pieces on worker threads,
 * collect outcomes per condition in an observer and sum the pieces.
 */
#include "core/conditions/LinkPunti.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/app/TabelleFisse.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/SistemaCorrente.h"
#include "core/archive/FileArchivio.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"

namespace {

// Ids the panel editor scans, in its order; the link editor takes 1..200
// less 142 and 143.
bool IdDelQuadro(int id) { return id >= 1 && id <= 154 && id != 108 && id != 109 && id != 142 && id != 143 && id != 144; }

// The smallest and largest admitted value of a row of states (first and last
// cell above 0 among `da`..`a`); false when none is admitted.
template <class Riga> bool EstremiAmmessi(const Riga& riga, int da, int a, int32_t& minimo, int32_t& massimo) {
    // The outputs are written only once an admitted cell is found, so on false they keep the
    // caller's values. Gaps do not matter: with cells 2 and 4 above 0, the result is 2..4.
    bool trovato = false;
    for (int v = da; v <= a && v < static_cast<int>(riga.size()); ++v) {
        if (riga[static_cast<size_t>(v)] <= 0) continue;
        if (!trovato) minimo = v;
        massimo = v;
        trovato = true;
    }
    return trovato;
}

// Picks the row of states belonging to a condition id and the span of values it can take. An id
// without a row here, such as 80 or 124, gives false, and IntervalloPuntiQuadro then adds nothing
// for it.
bool EstremiCondizione(const TabelleCondizioni& t, int id, int32_t& minimo, int32_t& massimo) {
    if (id >= 1 && id <= 64) return EstremiAmmessi(t.StatiValori[id], 0, 5, minimo, massimo);
    if (id == 79) return EstremiAmmessi(t.StatiDecineUnitaDiff, 0, 10, minimo, massimo);
    // A remainder by d is 0..d - 1: cells beyond can never be the column's value.
    if (id >= 100 && id <= 107) return EstremiAmmessi(t.StatiResti[id - 100], 0, id - 99, minimo, massimo);
    if (id == 110) return EstremiAmmessi(t.StatiNumeroCifre, 0, 10, minimo, massimo);
    // The offset subtracted depends on the table: this one uses rows from 1 (id 111 reads row 1),
    // while StatiResti, StatiSommaDecUnita and StatiPresenzaCifra start at row 0.
    if (id >= 111 && id <= 114) return EstremiAmmessi(t.StatiSomma[id - 110], 0, 240, minimo, massimo);
    if (id >= 115 && id <= 118) return EstremiAmmessi(t.StatiDistanza[id - 114], 0, 50, minimo, massimo);
    if (id >= 119 && id <= 123) return EstremiAmmessi(t.StatiCasella[id - 118], 0, 50, minimo, massimo);
    if (id >= 125 && id <= 127) return EstremiAmmessi(t.StatiBaricentro[id - 124], 0, 50, minimo, massimo);
    if (id >= 128 && id <= 130) return EstremiAmmessi(t.StatiSommaDecUnita[id - 128], 0, 59, minimo, massimo);
    if (id >= 131 && id <= 140) return EstremiAmmessi(t.StatiPresenzaCifra[id - 131], 0, 7, minimo, massimo);
    if (id == 141) return EstremiAmmessi(t.StatiRitardoAmbata, 0, 210, minimo, massimo);
    if (id >= 145 && id <= 154) return EstremiAmmessi(t.StatiDistanzaTraNumeri[id - 144], 0, 50, minimo, massimo);
    return false;
}

// Every cell outcome of one draw: which conditions failed and the values
// of those that passed.
class OsservatoreGruppo : public OsservatoreProva {
public:
    // Needed before each draw: one observer serves a whole piece, and Cella only sets flags and
    // adds to sums.
    void Azzera() {
        fallita_.fill(0);
        valore_.fill(0);
    }
    void Cella(const CellaProva& c) override {
        if (c.Id < 0 || c.Id > MaxIdCondizione) return;
        // One excluded cell marks the condition as failed for the whole draw, whatever its other
        // cells give. Values of the other cells add up, so cells of 2 and 1 make 3.
        if (c.Stato == ValoreEscluso)
            fallita_[static_cast<size_t>(c.Id)] = 1;
        else
            valore_[static_cast<size_t>(c.Id)] += c.Valore;
    }
    bool Fallita(int id) const { return fallita_[static_cast<size_t>(id)] != 0; }
    int64_t Valore(int id) const { return valore_[static_cast<size_t>(id)]; }

private:
    std::array<uint8_t, MaxIdCondizione + 1> fallita_{};
    std::array<int64_t, MaxIdCondizione + 1> valore_{};
};

}  // namespace

int GruppiCondizioni::Conteggio(int gruppo) const {
    int n = 0;
    for (int id = 1; id <= MaxIdCondizione; ++id) n += Contiene(gruppo, id);
    return n;
}

// The pointers lead into the condition tables, so writing through them edits the tables. Their
// order must match the Limiti array filled by CopiaGruppiDi; a panel has only two limits, and
// Ripristina skips the null slots.
std::array<int32_t*, 4> GruppiCondizioni::Limiti() const {
    if (tipo_ == TipoGruppi::Link) return {&t_.ErroriTraLinkDa, &t_.ErroriTraLinkA, &t_.LinkSbagliatiDa, &t_.LinkSbagliatiA};
    return {&t_.QuadriPuntiSbagliatiDa, &t_.QuadriPuntiSbagliatiA, nullptr, nullptr};
}

// The other groups keep their numbers and the in-use tables keep their old content until
// Ricostruisci or Compatta runs.
void GruppiCondizioni::Elimina(int gruppo) {
    for (int id = 1; id <= MaxIdCondizione; ++id) Togli(gruppo, id);
    Da(gruppo) = A(gruppo) = 0;
}

void GruppiCondizioni::Compatta() {
    auto& c = Condizioni();
    // This clearing comes before the count below, so that a group whose conditions have all gone
    // out of force is treated as empty.
    for (int g = 1; g <= NumLink; ++g)
        for (int id = 1; id <= MaxIdCondizione; ++id)
            if (t_.CondAttiva[id] == 0) c[g][id] = 0;
    // The groups holding a condition slide down over the empty ones, in order.
    int destinazione = 1;
    // The destination never passes g, so the slot written is empty or already moved. With only
    // groups 2 and 5 filled, 2 goes to 1 and then 5 goes to 2.
    for (int g = 1; g <= NumLink; ++g) {
        if (Conteggio(g) == 0) continue;
        // A group already in place must be skipped: copying it onto itself and then clearing the
        // source would erase it.
        if (g != destinazione) {
            c[destinazione] = c[g];
            c[g].fill(0);
            for (int k = 0; k < 2; ++k) {
                Intervalli()[k][destinazione] = Intervalli()[k][g];
                Intervalli()[k][g] = 0;
            }
        }
        ++destinazione;
    }
    // Has to follow the moves, because LinkDellaCondizione stores link numbers that may just have
    // changed.
    Ricostruisci();
}

// Both tables of the kind are zeroed first, so memberships that have ended leave no trace.
void GruppiCondizioni::Ricostruisci() {
    auto& c = Condizioni();
    if (tipo_ == TipoGruppi::Link) {
        t_.LinkInUso.fill(0);
        t_.LinkDellaCondizione.fill(0);
        for (int g = 1; g <= NumLink; ++g)
            for (int id = 1; id <= MaxIdCondizione; ++id)
                if (c[g][id] > 0) {
                    // Holds a single link per condition: if an id stood in several links, the
                    // highest link number would remain.
                    t_.LinkDellaCondizione[id] = static_cast<uint8_t>(g);
                    t_.LinkInUso[g] = 1;
                }
    } else {
        t_.QuadroPuntiInUso.fill(0);
        t_.CondizioneInQuadroPunti.fill(0);
        for (int g = 1; g <= NumLink; ++g)
            for (int id = 1; id <= MaxIdCondizione; ++id)
                if (c[g][id] > 0) {
                    // A flag rather than a panel number, so a condition can belong to several
                    // panels.
                    t_.CondizioneInQuadroPunti[id] = 1;
                    t_.QuadroPuntiInUso[g] = 1;
                }
    }
}

void RinumeraSchemiNeiGruppi(TabelleCondizioni& t, int primoId, const std::array<int, 12>& nuovo) {
    for (TipoGruppi tipo : {TipoGruppi::Link, TipoGruppi::Punti}) {
        auto& gruppi = tipo == TipoGruppi::Link ? t.CondizioniLink : t.CondizioniQuadroPunti;
        for (int g = 1; g <= NumLink; ++g) {
            // All eleven memberships are read and cleared before any is written back. Swapping
            // patterns 1 and 2 in a single pass would overwrite one entry before it was read.
            std::array<bool, 12> presente{};
            for (size_t k = 1; k <= 11; ++k) {
                int16_t& voce = gruppi[static_cast<size_t>(g)][static_cast<size_t>(primoId) + k];
                presente[k] = voce > 0;
                voce = 0;
            }
            for (size_t k = 1; k <= 11; ++k) {
                // A new number outside 1..11, including the 0 of an emptied pattern, is not
                // written back, which removes the entry from the group.
                if (!presente[k] || nuovo[k] < 1 || nuovo[k] > 11) continue;
                const int id = primoId + nuovo[k];
                gruppi[static_cast<size_t>(g)][static_cast<size_t>(id)] = static_cast<int16_t>(id);
            }
        }
        GruppiCondizioni(t, tipo).Ricostruisci();
    }
}

// Building the lists also edits the group, since conditions not in force are taken out of it on
// the way. A member is listed even without a display name; a condition outside the group needs
// one.
GruppiCondizioni::Elenchi GruppiCondizioni::Elenca(int gruppo) {
    Elenchi e;
    const int ultimo = tipo_ == TipoGruppi::Link ? MaxIdCondizione : 154;
    for (int id = 1; id <= ultimo; ++id) {
        // Ids skipped here are neither listed nor removed from the group.
        if (tipo_ == TipoGruppi::Link ? id == 142 || id == 143 : !IdDelQuadro(id)) continue;
        if (t_.CondAttiva[id] != 1) {
            Togli(gruppo, id);
            continue;
        }
        if (Contiene(gruppo, id))
            e.NelGruppo.push_back(id);
        else if (!NomeCondizioneGruppo(tipo_, id).empty())
            e.InGioco.push_back(id);
    }
    return e;
}

// The tables are copied by value, so later edits do not reach the snapshot. The two limits a panel
// lacks are set to 0, which keeps them equal in DiversoDa.
CopiaGruppi CopiaGruppiDi(const TabelleCondizioni& t, TipoGruppi tipo) {
    if (tipo == TipoGruppi::Link)
        return {t.CondizioniLink, t.ErroriAmmessiLink, {t.ErroriTraLinkDa, t.ErroriTraLinkA, t.LinkSbagliatiDa, t.LinkSbagliatiA}};
    return {t.CondizioniQuadroPunti, t.PuntiIndovinatiQuadro, {t.QuadriPuntiSbagliatiDa, t.QuadriPuntiSbagliatiA, 0, 0}};
}

CopiaGruppi GruppiCondizioni::Copia() const { return CopiaGruppiDi(t_, tipo_); }

// The copy must be of the same kind as this object. It does not carry the in-use tables, hence the
// rebuild at the end.
void GruppiCondizioni::Ripristina(const CopiaGruppi& c) {
    Condizioni() = c.Condizioni;
    Intervalli() = c.Intervalli;
    const auto limiti = Limiti();
    for (size_t k = 0; k < limiti.size(); ++k)
        if (limiti[k]) *limiti[k] = c.Limiti[k];
    Ricostruisci();
}

// Compares cell by cell, so the same groups placed under other numbers count as a difference.
bool GruppiCondizioni::DiversoDa(const CopiaGruppi& c) const {
    const CopiaGruppi ora = Copia();
    return ora.Condizioni != c.Condizioni || ora.Intervalli != c.Intervalli || ora.Limiti != c.Limiti;
}

std::string NomeCondizioneGruppo(TipoGruppi tipo, int id) {
    return std::string(tipo == TipoGruppi::Link ? NomeCondizioneLink(id) : NomeCondizionePunti(id));
}

void LimitaIntervalloLink(TabelleCondizioni& t, int link) {
    GruppiCondizioni g(t, TipoGruppi::Link);
    const auto n = static_cast<int16_t>(g.Conteggio(link));
    // Da is clamped first because it is the lower bound for A. With 3 conditions, a range of 5..2
    // becomes 3..3.
    g.Da(link) = std::clamp<int16_t>(g.Da(link), 0, n);
    g.A(link) = std::clamp<int16_t>(g.A(link), g.Da(link), n);
}

// Two conditions admitting 1..3 and 0..2 give 1..5. A condition with no admitted state adds
// nothing, and an empty panel gives 0..0.
IntervalloPunti IntervalloPuntiQuadro(const TabelleCondizioni& t, int quadro) {
    IntervalloPunti r;
    for (int id = 1; id <= 154; ++id) {
        if (!IdDelQuadro(id) || t.CondAttiva[id] != 1 || t.CondizioniQuadroPunti[quadro][id] <= 0) continue;
        int32_t minimo = 0, massimo = 0;
        if (!EstremiCondizione(t, id, minimo, massimo)) continue;
        r.Minimo += minimo;
        r.Massimo += massimo;
    }
    return r;
}

void LimitaIntervalloQuadro(TabelleCondizioni& t, int quadro) {
    const IntervalloPunti i = IntervalloPuntiQuadro(t, quadro);
    int32_t da = t.PuntiIndovinatiQuadro[0][quadro], a = t.PuntiIndovinatiQuadro[1][quadro];
    // Both ends are lowered to the maximum, then Da is raised to the minimum and A to Da, so the
    // result is ordered. With reachable points 2..6, a range of 0..9 becomes 2..6.
    if (i.Massimo < da) da = i.Massimo;
    if (i.Massimo < a) a = i.Massimo;
    if (da < i.Minimo) da = i.Minimo;
    if (a < da) a = da;
    t.PuntiIndovinatiQuadro[0][quadro] = static_cast<int16_t>(da);
    t.PuntiIndovinatiQuadro[1][quadro] = static_cast<int16_t>(a);
}

StatisticheGruppo StatisticheGruppoDi(const SistemaCorrente& sistema, TabelleCondizioni& tabelle,
                                      const TabelleArchivio& archivio, TipoGruppi tipo, int gruppo,
                                      const std::vector<std::array<uint8_t, 5>>& estrazioni) {
    StatisticheGruppo s;
    s.Letto = true;
    // Row 0 is included: 201 rows cover 0 to 200 failures, 3001 rows cover 0 to 3000 points.
    s.Righe.assign(tipo == TipoGruppi::Link ? 201 : 3001, 0);
    const TabelleCondizioni& t = tabelle;
    // The run's preparation, without the lasting changes it makes when no
    // link or panel is in use: the statistics must not touch the system.
    ContestoProve contesto;
    PreparaContestoSenzaModifiche(sistema, tabelle, archivio, contesto);

    // Built once and only read by the workers. A group number outside 1..NumLink leaves it empty,
    // and every valid draw then falls in row 0.
    std::vector<int> membri;
    const auto& condizioni = tipo == TipoGruppi::Link ? t.CondizioniLink : t.CondizioniQuadroPunti;
    if (gruppo >= 1 && gruppo <= NumLink)
        for (int id = 1; id <= MaxIdCondizione; ++id)
            if (condizioni[gruppo][id] > 0 && t.CondAttiva[id] == 1) membri.push_back(id);

    // The draws in pieces on the threads, each with its own read-only
    // preparation; a piece's counts are whole and are added up in order.
    constexpr size_t Pezzo = 64;
    // Rounds up so the last, shorter piece is kept: 130 draws make 3 pieces of 64, 64 and 2.
    const size_t pezzi = (estrazioni.size() + Pezzo - 1) / Pezzo;
    const int lavoratori = LavoratoriPer(pezzi);
    // One fewer than the workers, because worker 0 uses `contesto`; worker w takes entry w - 1.
    const auto contesti = PreparaContestiLavoratori(sistema, tabelle, archivio, lavoratori - 1, true);
    // Each piece writes only to its own slot, so the counting needs no lock.
    std::vector<StatisticheGruppo> parziali(pezzi);
    auto conta = [&](size_t k, int w) {
        StatisticheGruppo& q = parziali[k];
        q.Righe.assign(s.Righe.size(), 0);
        ValutatoreCondizioni valutatore(w == 0 ? contesto : *contesti[static_cast<size_t>(w) - 1]);
        OsservatoreGruppo osservatore;
        for (size_t i = k * Pezzo; i < std::min(estrazioni.size(), (k + 1) * Pezzo); ++i) {
            const auto& e = estrazioni[i];
            bool valida = true;
            // Requiring each number to exceed the one before also rules out duplicates, but it
            // means that an unsorted draw is counted as damaged.
            for (int j = 0; j < 5; ++j) valida &= e[j] >= 1 && e[j] <= 50 && (j == 0 || e[j] > e[j - 1]);
            if (!valida) {
                ++q.Scartati;
                continue;
            }
            ++q.Concorsi;
            osservatore.Azzera();
            valutatore.Valuta(e.data(), &osservatore);
            if (tipo == TipoGruppi::Link) {
                int fallite = 0;
                for (int id : membri) fallite += osservatore.Fallita(id);
                ++q.Righe[static_cast<size_t>(fallite)];
                continue;
            }
            int64_t punti = 0;
            bool sbagliato = false;
            for (int id : membri) {
                sbagliato |= osservatore.Fallita(id);
                punti += osservatore.Valore(id);
            }
            // A failed condition outweighs any points. A total beyond the last row is counted in
            // Concorsi but in no row.
            if (sbagliato)
                ++q.Sbagliati;
            else if (punti >= 0 && punti < static_cast<int64_t>(q.Righe.size()))
                ++q.Righe[static_cast<size_t>(punti)];
        }
    };
    auto somma = [&](size_t k) {
        const StatisticheGruppo& q = parziali[k];
        s.Scartati += q.Scartati;
        s.Concorsi += q.Concorsi;
        s.Sbagliati += q.Sbagliati;
        for (size_t r = 0; r < s.Righe.size(); ++r) s.Righe[r] += q.Righe[r];
        return true;
    };
    EseguiInOrdine(pezzi, lavoratori, conta, somma);
    return s;
}

StatisticheGruppo CalcolaStatisticheGruppo(const SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                                           const TabelleArchivio& archivio, const std::filesystem::path& cartella,
                                           TipoGruppi tipo, int gruppo) {
    std::vector<std::array<uint8_t, 5>> estrazioni;
    if (!LeggiNumeriArchivio(cartella / FileArchivioInGioco, estrazioni)) {
        // Letto stays false, while the zeroed rows keep the size a successful result would have.
        StatisticheGruppo s;
        s.Righe.assign(tipo == TipoGruppi::Link ? 201 : 3001, 0);
        return s;
    }
    // StatisticheGruppoDi accepts only ascending draws.
    for (auto& e : estrazioni) std::sort(e.begin(), e.end());
    return StatisticheGruppoDi(sistema, condizioni, archivio, tipo, gruppo, estrazioni);
}

std::string TestoQuota(int64_t n, int64_t totale, int larghezza) {
    // A total of 0 gives a share of 0 instead of a division by zero.
    const double quota = totale > 0 ? static_cast<double>(n) * 100.0 / static_cast<double>(totale) : 0.0;
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.2f", std::round(quota * 10000.0) / 10000.0);
    std::string s(testo);
    std::replace(s.begin(), s.end(), '.', ',');
    // For 1 over 3 the text is "33,33": width 4 cuts it to "33,3", and width 8 adds three blanks.
    if (larghezza > 0) {
        if (static_cast<int>(s.size()) > larghezza) s.resize(static_cast<size_t>(larghezza));
        s.resize(static_cast<size_t>(larghezza), ' ');
    }
    return s;
}
