/*
 * Maps the cells of a row-by-row value grid to values and back, applies clicks, drags and bulk
 * edits to a table of states, and works out which values a column of five numbers in play can
 * reach. Edits by position resolve the cell through ValoreCella and write through Segna, while the
 * bulk edit walks the table's values directly. The limits that depend on the numbers in play start
 * from the ascending list of InGioco, and too short a list leaves the default limits, under which
 * nothing is reachable. Callers hand those limits back in ModoMarcatura to bound an edit, or to
 * ColoreDiValore to paint a cell; nothing is kept here between calls.
 */
#include "core/conditions/GrigliaValori.h"

#include <algorithm>

#include "core/misure/Misure.h"
#include "core/misure/TabelleCondizioni.h"

namespace {

bool HaCella(const FormaGrigliaValori& f, int v) { return f.HaCella(v); }

// Every action but Ammetti writes ValoreEscluso, so callers must turn Nessuna away before they get
// here. A value outside the state table is dropped silently, which is why a true result of the
// callers only means that a state may have changed.
void Segna(VistaStati stati, int v, AzioneCella a, const ModoMarcatura& m) {
    if (v < 0 || static_cast<size_t>(v) >= stati.size()) return;
    stati.Imposta(static_cast<size_t>(v), a == AzioneCella::Ammetti ? int32_t{m.Stato} : int32_t{ValoreEscluso});
}

}  // namespace

// Values run left to right, then down. With PrimoValore 15 and 10 columns, row 2, column 3 holds
// 15 + 10 + 2 = 27. The last row may be partly filled: its cells past UltimoValore give -1 like
// the headers.
int ValoreCella(const FormaGrigliaValori& f, int riga, int colonna) {
    if (riga < 1 || riga > f.Righe || colonna < 1 || colonna > f.Colonne) return -1;
    const int v = f.PrimoValore + (riga - 1) * f.Colonne + (colonna - 1);
    return v <= f.UltimoValore ? v : -1;
}

// Inverse of ValoreCella: in the same grid 27 is 12 places after 15, so 12 / 10 + 1 gives row 2
// and 12 % 10 + 1 gives column 3. Colonne must be above 0 for a value in range. ValoreEtichetta
// gets (-1, -1) when it lies outside the range, although HaCella accepts it.
std::pair<int, int> CellaValore(const FormaGrigliaValori& f, int v) {
    if (v < f.PrimoValore || v > f.UltimoValore) return {-1, -1};
    const int i = v - f.PrimoValore;
    return {i / f.Colonne + 1, i % f.Colonne + 1};
}

const char* TestoIntestazione(int riga, int colonna) {
    if (riga == 0 && colonna >= 1) return "v";
    if (colonna == 0 && riga >= 1) return "--->";
    return "";
}

bool ApplicaAzione(const FormaGrigliaValori& f, VistaStati stati, int riga, int colonna, AzioneCella azione,
                   const ModoMarcatura& modo) {
    if (azione == AzioneCella::Nessuna) return false;
    if (riga == 0 && colonna == 0) return false;
    if (riga == 0 || colonna == 0) {
        bool fatto = false;
        // A click on the header row walks down the rows of that column; one on the arrow column
        // walks along the columns of that row.
        const int quante = riga == 0 ? f.Righe : f.Colonne;
        for (int i = 1; i <= quante; ++i) {
            const int v = riga == 0 ? ValoreCella(f, i, colonna) : ValoreCella(f, riga, i);
            if (v < 0 || (modo.EntroLimiti && !modo.Limiti.Raggiungibile(v))) continue;
            Segna(stati, v, azione, modo);
            fatto = true;
        }
        // The value beside the grid follows the last column and the last row.
        const int e = f.ValoreEtichetta;
        // The value beside the grid obeys the same limits as the cells, and it can be the only one
        // marked when the rest of the line is unreachable.
        if (e >= 0 && ((riga == 0 && colonna == f.Colonne) || (colonna == 0 && riga == f.Righe)) &&
            !(modo.EntroLimiti && !modo.Limiti.Raggiungibile(e))) {
            Segna(stati, e, azione, modo);
            fatto = true;
        }
        return fatto;
    }
    // A single cell is written without looking at EntroLimiti. A negative row or column also ends
    // here, as ValoreCella gives -1 for it.
    const int v = ValoreCella(f, riga, colonna);
    if (v < 0) return false;
    Segna(stati, v, azione, modo);
    return true;
}

bool ApplicaTrascinamento(const FormaGrigliaValori& f, VistaStati stati, int riga, int colonna,
                          AzioneCella azione, const ModoMarcatura& modo) {
    const int v = ValoreCella(f, riga, colonna);
    if (v <= 0 || azione == AzioneCella::Nessuna) return false;
    Segna(stati, v, azione, modo);
    return true;
}

std::pair<int, int> CellaSeguente(const FormaGrigliaValori& f, int riga, int colonna) {
    // Only the shape counts here, not UltimoValore, so the cursor can land on a blank cell of a
    // partly filled last row. In a grid of 5 by 10, (5, 10) leads to (1, 1).
    if (colonna < f.Colonne) return {riga, colonna + 1};
    return {riga < f.Righe ? riga + 1 : 1, 1};
}

void ApplicaMassa(const FormaGrigliaValori& f, VistaStati stati, OperazioneMassa op, const ModoMarcatura& modo) {
    for (int v = f.MinimoTabella; v <= f.MassimoTabella() && static_cast<size_t>(v) < stati.size(); ++v) {
        if (modo.EntroLimiti && !modo.Limiti.Raggiungibile(v)) continue;
        const auto i = static_cast<size_t>(v);
        // Handled before the test for a cell, because clearing must also reach table values that
        // have none. The case in the switch below only completes the enum.
        if (op == OperazioneMassa::Cancella) {
            stati.Imposta(i, ValoreEscluso);
            continue;
        }
        // A value without a cell can't be seen nor taken by a column: admitting
        // it would only make an empty-looking kind reject every column.
        if (!HaCella(f, v)) continue;
        switch (op) {
        case OperazioneMassa::Pari:
            if (v % 2 == 0) stati.Imposta(i, modo.Stato);
            break;
        case OperazioneMassa::Dispari:
            if (v % 2 == 1) stati.Imposta(i, modo.Stato);
            break;
        case OperazioneMassa::Resti:
            // Fills only the excluded values, so marks of the other mode survive; Tutte overwrites
            // them with modo.Stato.
            if (stati[i] == ValoreEscluso) stati.Imposta(i, modo.Stato);
            break;
        case OperazioneMassa::Tutte:
            stati.Imposta(i, modo.Stato);
            break;
        case OperazioneMassa::Cancella:
            break;
        }
    }
}

void AzzeraStati(VistaStati stati) {
    for (size_t i = 0; i < stati.size(); ++i) stati.Imposta(i, ValoreEscluso);
}

// A presence or recovery mark wins over the range, so a marked value keeps its colour even when it
// is unreachable. A value outside the table counts as excluded.
ColoreValore ColoreDiValore(VistaStati stati, int v, const LimitiValori& l) {
    const int32_t s = v >= 0 && static_cast<size_t>(v) < stati.size() ? stati[static_cast<size_t>(v)] : int32_t{ValoreEscluso};
    if (s == ValorePresenza) return ColoreValore::Presenza;
    if (s == ValoreRecupero) return ColoreValore::Recupero;
    return l.Raggiungibile(v) ? ColoreValore::Bianco : ColoreValore::Nero;
}

namespace {

// The list comes out ascending, and the limits rely on that to take the smallest numbers from the
// front and the largest from the back without sorting. Slot 0 is ignored.
std::vector<int> InGioco(std::span<const int32_t> statoNumeri) {
    std::vector<int> n;
    for (int x = 1; x <= 50 && static_cast<size_t>(x) < statoNumeri.size(); ++x)
        if (statoNumeri[static_cast<size_t>(x)] > 0) n.push_back(x);
    return n;
}

// Expects ascending values; a list shorter than quanti is summed whole.
int SommaPrimi(const std::vector<int>& v, size_t quanti) {
    int s = 0;
    for (size_t i = 0; i < quanti && i < v.size(); ++i) s += v[i];
    return s;
}

int SommaUltimi(const std::vector<int>& v, size_t quanti) {
    int s = 0;
    for (size_t i = 0; i < quanti && i < v.size(); ++i) s += v[v.size() - 1 - i];
    return s;
}

}  // namespace

LimitiValori LimitiSomma(int genere, std::span<const int32_t> statoNumeri, std::span<const int32_t> ritardi) {
    const std::vector<int> n = InGioco(statoNumeri);
    LimitiValori l;
    if (n.size() < 5) return l;
    std::vector<int> pari, dispari;
    for (int x : n) (x % 2 == 0 ? pari : dispari).push_back(x);
    switch (genere) {
    case 1:
        // With all fifty in play: 1 + 2 + 3 + 4 + 5 = 15 up to 46 + 47 + 48 + 49 + 50 = 240.
        l.Minimo = SommaPrimi(n, 5);
        l.Massimo = SommaUltimi(n, 5);
        break;
    case 2:
        // The fewest even numbers a column must take are those the odd ones can't fill.
        if (pari.empty()) break;
        // With only three odd numbers in play a column needs at least two even ones, so the
        // minimum is the two smallest, 2 + 4 = 6 if both are in play. Five odd numbers or more
        // allow a column without even ones, hence 0.
        l.Minimo = dispari.size() < 5 ? SommaPrimi(pari, 5 - dispari.size()) : 0;
        l.Massimo = SommaUltimi(pari, 5);
        break;
    case 3:
        if (dispari.empty()) break;
        l.Minimo = pari.size() < 5 ? SommaPrimi(dispari, 5 - pari.size()) : 0;
        l.Massimo = SommaUltimi(dispari, 5);
        break;
    case 4: {
        std::vector<int> r;
        for (int x : n) {
            // A number past the end of ritardi counts as delay 0.
            const int32_t d = static_cast<size_t>(x) < ritardi.size() ? ritardi[static_cast<size_t>(x)] : 0;
            r.push_back(std::min<int32_t>(d, 1000));
        }
        // Delays follow the order of the numbers, not their own size, so they must be sorted
        // before the first and last five are summed.
        std::sort(r.begin(), r.end());
        l.Minimo = SommaPrimi(r, 5);
        l.Massimo = SommaUltimi(r, 5);
        break;
    }
    default:
        break;
    }
    return l;
}

LimitiValori LimitiCasella(int posizione, std::span<const int32_t> statoNumeri) {
    const std::vector<int> n = InGioco(statoNumeri);
    LimitiValori l;
    if (n.size() < 5 || posizione < 1 || posizione > 5) return l;
    l.Minimo = n[static_cast<size_t>(posizione - 1)];
    // Position k must leave 5 - k larger numbers above it. With all fifty, position 2 runs from
    // n[1] = 2 to n[46] = 47.
    l.Massimo = n[n.size() - 5 + static_cast<size_t>(posizione - 1)];
    return l;
}

LimitiValori LimitiDistanza(int codice, std::span<const int32_t> statoNumeri) {
    const std::vector<int> n = InGioco(statoNumeri);
    LimitiValori l;
    if (n.size() < 5) return l;
    const size_t k = n.size();
    const int campo = n[k - 1] - n[0];
    switch (codice) {
    case 1:
        l.Minimo = 1;
        l.Massimo = campo;
        break;
    case 2: {
        l.Massimo = MediaDaEstrema(campo) + (campo % 2);
        // A gap in a column spans one or more steps between neighbours in play, so none is below
        // the smallest step. Numbers 3, 7, 9, 20, 31 have steps 4, 2, 11, 11 and give 2.
        int passo = campo;
        for (size_t i = 1; i < k; ++i) passo = std::min(passo, n[i] - n[i - 1]);
        l.Minimo = passo;
        break;
    }
    case 3:
        l.Minimo = 1;
        // For the gap after the first i + 1 positions, the lower number has i numbers below it and
        // the upper one 3 - i above it. With all fifty, i = 0 gives 47 - 1 = 46.
        for (size_t i = 0; i < 4; ++i) l.Massimo = std::max(l.Massimo, n[k - 4 + i] - n[i]);
        break;
    case 4:
        l.Minimo = 1;
        l.Massimo = MediaDaEstrema(campo);
        break;
    default: break;
    }
    return l;
}

LimitiValori LimitiBaricentro(int codice, std::span<const int32_t> statoNumeri) {
    const std::vector<int> n = InGioco(statoNumeri);
    LimitiValori l;
    if (n.size() < 5) return l;
    switch (codice) {
    case 1:
        // Integer division drops the remainder; all fifty give 15 / 5 = 3 up to 240 / 5 = 48.
        l.Minimo = SommaPrimi(n, 5) / 5;
        l.Massimo = SommaUltimi(n, 5) / 5;
        break;
    case 2:
    case 3:
        // The largest number in play of the kind's parity.
        for (auto it = n.rbegin(); it != n.rend(); ++it)
            if ((*it % 2 == 0) == (codice == 2)) {
                // Minimo stays 0. Without a number of that parity Massimo stays 0 too, so nothing
                // is reachable.
                l.Massimo = *it;
                break;
            }
        break;
    default: break;
    }
    return l;
}

LimitiValori LimitiSommaDecUnita() { return {0, 59}; }

LimitiValori LimitiDistanzaTraNumeri(int coppia, std::span<const int32_t> statoNumeri) {
    const std::vector<int> n = InGioco(statoNumeri);
    LimitiValori l;
    if (n.size() < 6 || coppia < 1 || coppia > 10) return l;
    // The table's positions count from 0; adding 1 gives the i and j of the formula below. For
    // positions 2 and 4 with all fifty in play, that is n[48] - n[1] = 49 - 2 = 47.
    const size_t i = CoppiePosizioni[static_cast<size_t>(coppia - 1)][0] + 1u;  // 1..4
    const size_t j = CoppiePosizioni[static_cast<size_t>(coppia - 1)][1] + 1u;  // 2..5
    l.Minimo = 1;
    // The widest the pair opens: position j as high as the numbers in play
    // let it (the (6 - j)-th largest), position i as low (the i-th smallest).
    l.Massimo = n[n.size() - (6 - j)] - n[i - 1];
    return l;
}
