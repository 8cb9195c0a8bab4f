// The orthogonal development without conditions: the design road, the own
// construction (checked against a plain transcription of it that scans every
// stored column), the guarantee it reaches, and every way a run can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/app/TabelleFisse.h"
#include "core/development/SviluppoOrtogonale.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

using Colonna = std::array<uint8_t, 5>;
using ElencoPassi = std::vector<std::pair<int64_t, int64_t>>;

// Both tables are indexed by type 1 to 9, with slot 0 as filler. Type 5 reads 2 here and 4 in the
// next table, which the description tests spell as "Gar.2  con 4 Numeri".
constexpr int Garanzia[] = {0, 4, 3, 2, 3, 2, 1, 2, 1, 1};
// The size of the subsets the completion walks. It runs from 2 to 4, which is why the loops
// further down nest at most four positions.
constexpr int Sottoinsieme[] = {0, 4, 3, 2, 4, 4, 4, 3, 3, 2};

// The construction exactly as it is told, with none of the shortcuts: every
// candidate is compared with every stored column, every subset scans the
// stored columns and the partial columns one by one.
struct Letterale {
    // Kept in the order found, each row ascending. The comparison with the real run is row by row,
    // so the order matters as much as the content.
    std::vector<Colonna> Colonne;
    // Set when the store or the partial columns run out of room. The columns collected so far stay
    // in the result.
    bool Annullato = false;
    ElencoPassi Passi;
};

// Works in three stages that feed each other: packing, completion with partial columns, then
// filling the partial columns left over. Each stage reads the columns stored by the ones before,
// so the stages cannot be reordered.
Letterale CostruzioneLetterale(const std::array<int32_t, 51>& stato, int tipo, size_t capacita) {
    Letterale r;
    // Two packed columns may share at most g - 1 numbers. With type 1, g is 4 and the limit is 3,
    // so after a b c d e the column a b c d f, sharing four, is turned down.
    const int g = Garanzia[tipo], a = Sottoinsieme[tipo], comuni = g - 1;
    // The leading 0 takes slot 0, so positions run from 1 to n, and n below is the size less one.
    std::vector<int> numeri{0};  // 1-based
    int numFisse = 0;
    for (int x = 1; x <= 50; ++x) {
        if (stato[x] == NumeroInGioco || stato[x] == NumeroCapogioco) numeri.push_back(x);
        numFisse += stato[x] == NumeroCapogioco;
    }
    const int n = static_cast<int>(numeri.size()) - 1;
    // Counts the fixed numbers among the first k values. A candidate or subset qualifies when this
    // equals the total, meaning that it holds all of them.
    auto fisseIn = [&](const int* v, int k) { return static_cast<int>(std::count_if(v, v + k, [&](int x) { return stato[x] == NumeroCapogioco; })); };
    auto comuniCon = [](const Colonna& c, const int* v, int k) {
        int t = 0;
        for (uint8_t x : c) t += std::find(v, v + k, x) != v + k;
        return t;
    };
    // Takes the column by value because it sorts it before storing. A false answer means that the
    // store was already full and nothing was added.
    auto aggiungi = [&](Colonna c) {
        if (r.Colonne.size() >= capacita) return false;
        std::sort(c.begin(), c.end());
        r.Colonne.push_back(c);
        return true;
    };

    const int64_t tutte = Combinazioni(n, 5);
    // The start is reported before any candidate is looked at, so the list opens with 0 even when
    // the packing keeps nothing.
    r.Passi.push_back({0, tutte});
    int64_t esaminate = 0;
    for (int p1 = 1; p1 <= n - 4; ++p1)
        for (int p2 = p1 + 1; p2 <= n - 3; ++p2) {
            for (int p3 = p2 + 1; p3 <= n - 2; ++p3)
                for (int p4 = p3 + 1; p4 <= n - 1; ++p4)
                    for (int p5 = p4 + 1; p5 <= n; ++p5) {
                        const int cand[5] = {numeri[p1], numeri[p2], numeri[p3], numeri[p4], numeri[p5]};
                        // Counted before the filters, so rejected candidates move the progress too
                        // and the last step reaches the full total.
                        ++esaminate;
                        // Without fixed numbers each candidate goes on. With them, one that misses
                        // any fixed number is dropped before the comparison with the stored
                        // columns.
                        if (numFisse > 0 && fisseIn(cand, 5) != numFisse) continue;
                        bool respinto = false;
                        // Greedy choice: a candidate is judged only against columns already kept,
                        // so the ascending order of the five loops decides which columns come out.
                        for (const Colonna& c : r.Colonne)
                            if (comuniCon(c, cand, 5) > comuni) {
                                respinto = true;
                                break;
                            }
                        if (respinto) continue;
                        if (!aggiungi({uint8_t(cand[0]), uint8_t(cand[1]), uint8_t(cand[2]), uint8_t(cand[3]), uint8_t(cand[4])})) {
                            r.Annullato = true;
                            return r;
                        }
                    }
            // One step for each pair of first positions, after its inner loops. With n = 6 the
            // pair (1,2) covers C(4,3) = 4 candidates, then (1,3) and (2,3) one each: 4, 5, 6.
            r.Passi.push_back({esaminate, tutte});
        }

    // Slot 0 is unused, so 2001 entries give room for 2000 partial columns.
    std::vector<std::array<int, 6>> parziali(2001);  // [0] the count, [1..5] the numbers in order
    int numParziali = 0;
    // Handles one subset. True means carry on, whether the subset was skipped, merged or given its
    // own slot; false means that a limit was hit and the whole run must end.
    auto esamina = [&](const int* s) {
        if (numFisse > 0 && fisseIn(s, a) != numFisse) return true;
        // Sharing more than g - 1 numbers means sharing at least g, so the guarantee already holds
        // for this subset. The scan includes columns completed moments ago by earlier subsets.
        for (const Colonna& c : r.Colonne)
            if (comuniCon(c, s, a) > comuni) return true;
        bool unito = false;
        // Each partial column is offered the subset, without stopping at the first that takes it,
        // so one subset can grow several slots.
        for (int m = 1; m <= numParziali;) {
            std::array<int, 6>& slot = parziali[m];
            std::vector<int> mancanti;
            for (int i = 0; i < a; ++i)
                if (std::find(slot.begin() + 1, slot.begin() + 1 + slot[0], s[i]) == slot.begin() + 1 + slot[0]) mancanti.push_back(s[i]);
            // The subset joins only if it adds something and the union stays within five. With a b
            // c f pending, a b d f lacks only d, and 4 + 1 = 5 completes a b c d f. A slot that
            // already holds the whole subset adds nothing and does not count as a merge.
            if (!mancanti.empty() && slot[0] + static_cast<int>(mancanti.size()) <= 5) {
                unito = true;
                // The new numbers go at the end in subset order, so a slot is not ascending; the
                // sort happens when the column is stored.
                for (int x : mancanti) slot[++slot[0]] = x;
                if (slot[0] == 5) {
                    if (!aggiungi({uint8_t(slot[1]), uint8_t(slot[2]), uint8_t(slot[3]), uint8_t(slot[4]), uint8_t(slot[5])})) return false;
                    // Must be read before the count drops, since afterwards m would be compared
                    // with the wrong last slot.
                    const bool ultima = m == numParziali;
                    // The last partial column moves into the freed slot, which changes the order
                    // of the pending ones. The step to m + 1 then passes over the moved one, so it
                    // is not offered this subset. Both details affect which columns result and
                    // must match the real construction.
                    slot = parziali[numParziali];
                    parziali[numParziali] = {};
                    --numParziali;
                    if (ultima) break;
                }
            }
            ++m;
        }
        // No slot took the subset, so it opens a new one. As it holds all the fixed numbers, a
        // column grown from it holds them too.
        if (!unito) {
            // A full list ends the run just as a full store does.
            if (numParziali == 2000) return false;
            std::array<int, 6>& slot = parziali[++numParziali];
            slot = {};
            for (int i = 0; i < a; ++i) slot[++slot[0]] = s[i];
        }
        return true;
    };
    const int64_t sottoinsiemi = Combinazioni(n, a);
    esaminate = 0;
    int q[4];
    // The upper bounds leave room for the positions still to come. For a = 4 and n = 6 the first
    // position stops at 3, giving 10, 4 and 1 subsets, hence the steps 10, 14 and 15 of 15.
    for (q[0] = 1; q[0] <= n - a + 1; ++q[0]) {
        for (q[1] = q[0] + 1; q[1] <= n - a + 2; ++q[1]) {
            if (a == 2) {
                const int s[2] = {numeri[q[0]], numeri[q[1]]};
                ++esaminate;
                // The comma sets the flag first and then returns the result.
                if (!esamina(s)) return r.Annullato = true, r;
                continue;
            }
            for (q[2] = q[1] + 1; q[2] <= n - a + 3; ++q[2]) {
                if (a == 3) {
                    const int s[3] = {numeri[q[0]], numeri[q[1]], numeri[q[2]]};
                    ++esaminate;
                    if (!esamina(s)) return r.Annullato = true, r;
                    continue;
                }
                for (q[3] = q[2] + 1; q[3] <= n; ++q[3]) {
                    const int s[4] = {numeri[q[0]], numeri[q[1]], numeri[q[2]], numeri[q[3]]};
                    ++esaminate;
                    if (!esamina(s)) return r.Annullato = true, r;
                }
            }
        }
        if (a > 2) r.Passi.push_back({esaminate, sottoinsiemi});
    }
    // Pairs are reported once, at the end, while triples and quadruples are reported after each
    // first position.
    if (a == 2) r.Passi.push_back({esaminate, sottoinsiemi});

    // One generator serves all the partial columns, so the draws for one row depend on how many
    // the earlier rows used up.
    EstrazioneRiempimento estrazione;
    for (int m = 1; m <= numParziali; ++m) {
        Colonna riga{};
        for (int i = 0; i < 5; ++i) {
            // The numbers already in the slot are kept and only the empty places are drawn.
            if (i < parziali[m][0]) {
                riga[i] = static_cast<uint8_t>(parziali[m][i + 1]);
                continue;
            }
            uint8_t x;
            // Draws again while the number is already in the row. Repeated draws also consume the
            // sequence, so the number of attempts must match the real construction for later rows
            // to agree.
            do x = static_cast<uint8_t>(numeri[estrazione.Posizione(n)]);
            while (std::find(riga.begin(), riga.begin() + i, x) != riga.begin() + i);
            riga[i] = x;
        }
        if (!aggiungi(riga)) return r.Annullato = true, r;
    }
    return r;
}

struct Ortogonale : ::testing::Test {
    CartellaProva cartella;
    Programma p{cartella.Percorso()};
    DomandeProva domande;
    ElencoPassi passi;
    OpzioniSviluppo opzioni;

    Ortogonale() {
        // The store gets its normal room here; tests that need a full store allocate a smaller one
        // afterwards.
        p.Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
        opzioni.Messaggi = &domande;
        // Records each step and answers true, which lets the run go on. The cancellation tests
        // replace it.
        opzioni.Progresso = [this](int64_t fatto, int64_t totale) {
            passi.push_back({fatto, totale});
            return true;
        };
    }
    // The fixed numbers are written last, so a number given in both lists ends up fixed. The state
    // table and the count of fixed numbers are set together because they must agree.
    void Pronostico(std::initializer_list<int> inGioco, std::initializer_list<int> fisse = {}) {
        p.Sistema.StatoNumeri.fill(NumeroEscluso);
        for (int x : inGioco) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        for (int x : fisse) p.Sistema.StatoNumeri[x] = NumeroCapogioco;
        p.Sistema.NumFisse = static_cast<int32_t>(fisse.size());
    }
    void PronosticoDa(int da, int a) {
        p.Sistema.StatoNumeri.fill(NumeroEscluso);
        for (int x = da; x <= a; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.NumFisse = 0;
    }
    std::vector<Colonna> Colonne() const {
        std::vector<Colonna> v;
        // Rows in the store count from 1, while the five numbers within a row are read from 0.
        for (int32_t r = 1; r <= p.Sistema.NumColonneInMemoria; ++r) {
            const uint8_t* c = p.Sistema.Colonne.Riga(r);
            v.push_back({c[0], c[1], c[2], c[3], c[4]});
        }
        return v;
    }
    // What an ended run must leave behind, whatever ended it: the stop flag up, the counters at
    // zero, the first cell cleared and final texts that show zero, so no half-built system
    // remains.
    void AttendiAnnullato() const {
        EXPECT_EQ(p.InterrompiSviluppo, 1);
        EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
        EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
        EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
        EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
        EXPECT_FALSE(p.Sistema.SistemaSviluppato);
        EXPECT_EQ(p.Sistema.Colonne(1, 1), 0);
        const TestiSviluppo t = TestiFineSviluppoOrtogonale(p);
        EXPECT_EQ(t.ColonneFinali, "Colonne finali = 0");
        EXPECT_EQ(t.Costo, "0");
    }
};

}  // namespace

// In the completion a b c f opens a slot that a b d f completes; a b e f is completed by a c e f,
// and a d e f by b d e f. c d e f shares only three numbers with each column so far and stays
// pending until the fill.
TEST_F(Ortogonale, SeiNumeriQuattroConQuattro) {
    // a b c d e f = 3 9 17 25 31 44: the packing keeps a b c d e; the
    // completion makes a b c d f, a b c e f, a b d e f and fills c d e f with a or b.
    Pronostico({3, 9, 17, 25, 31, 44});
    p.Sistema.TipoOrtogonale = 1;
    std::vector<DisegnoAvanzamento> disegni;
    opzioni.Disegna = [&](const DisegnoAvanzamento& d) { disegni.push_back(d); };
    p.Sistema.NumColonneRappresentate = 492;  // left by an earlier run
    CostruisciOrtogonale(p, opzioni);
    EXPECT_EQ(p.Sistema.NumColonneRappresentate, 0);
    const std::vector<Colonna> c = Colonne();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0], (Colonna{3, 9, 17, 25, 31}));
    EXPECT_EQ(c[1], (Colonna{3, 9, 17, 25, 44}));
    EXPECT_EQ(c[2], (Colonna{3, 9, 17, 31, 44}));
    EXPECT_EQ(c[3], (Colonna{3, 9, 25, 31, 44}));
    // Which of the two numbers left over fills the fifth place depends on the draw, so both
    // results are accepted.
    EXPECT_TRUE(c[4] == (Colonna{3, 17, 25, 31, 44}) || c[4] == (Colonna{9, 17, 25, 31, 44}));
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Ortogonale Gar.4  con 4 Numeri");
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 5);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 5);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 6);  // the integral the design reduced
    EXPECT_TRUE(p.Sistema.SistemaSviluppato);
    EXPECT_TRUE(p.Sistema.SviluppoEseguito);
    EXPECT_TRUE(p.Sistema.ColonneDaSalvare);
    EXPECT_EQ(p.InterrompiSviluppo, 0);
    const TestiSviluppo t = TestiFineSviluppoOrtogonale(p);
    EXPECT_EQ(t.ColonneFinali, "Colonne finali =  5");
    EXPECT_EQ(t.ColonneRidotte, " 5");
    EXPECT_EQ(t.Costo, p.Sistema.CostoSistemaTesto);
    EXPECT_FALSE(t.Costo.empty());
    // Progress: the start, each pair of first positions (C(3,2) = 3), each first
    // position of the quadruples (C(6,4) = 15 in all).
    const ElencoPassi attesi = {{0, 6}, {4, 6}, {5, 6}, {6, 6}, {10, 15}, {14, 15}, {15, 15}};
    EXPECT_EQ(passi, attesi);
    // The start: "Colonne finali = 0", then the cost emptied and "Col.
    // ridotte" on light red; then each step on the forecast window's full bar
    // (4290) with the columns so far, and no other counter.
    ASSERT_GE(disegni.size(), 2u);
    EXPECT_EQ(disegni[0].ColonneFinali, "Colonne finali = 0");
    EXPECT_FALSE(disegni[0].Barra);
    ASSERT_TRUE(disegni[1].Costo.has_value());
    EXPECT_EQ(*disegni[1].Costo, "");
    EXPECT_EQ(disegni[1].ColoreRidotte, ColoreContatore::RosaChiaro);
    std::vector<double> larghezze;
    std::vector<std::string> conteggi;
    for (const DisegnoAvanzamento& d : disegni) {
        EXPECT_TRUE(d.Disegna && d.SoloPronostico);
        EXPECT_TRUE(d.ColonneCondizionate.empty() && d.ColonneEliminate.empty());
        if (!d.Barra) continue;
        larghezze.push_back(d.AvanzamentoCalcolo);
        conteggi.push_back(d.ColonneRidotte);
    }
    // The width is 4290 times the share done: 4/6 gives 2860, 5/6 gives 3575, 14/15 gives 4004.
    // The start is expected at 30 instead of 0. The bar goes back when the completion begins its
    // own total of 15.
    EXPECT_EQ(larghezze, (std::vector<double>{30, 2860, 3575, 4290, 2860, 4004, 4290}));
    // The last step still shows 4 although five columns result, because the fifth comes from the
    // fill, after the last progress step.
    EXPECT_EQ(conteggi, (std::vector<std::string>{" 0", " 1", " 1", " 1", " 3", " 4", " 4"}));
}

TEST_F(Ortogonale, UgualeAllaCostruzioneLetterale) {
    // Every type, with and without fixed numbers, on forecasts small enough
    // for the plain scans.
    const std::vector<std::vector<int>> pronostici = {
        {4, 8, 15, 16, 23, 42},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {2, 5, 7, 11, 13, 20, 21, 29, 34, 40, 50},
        {1, 3, 6, 10, 15, 21, 28, 36, 45, 46, 47, 48, 49, 50},
        {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
    };
    for (int tipo = 1; tipo <= 9; ++tipo)
        for (const std::vector<int>& numeri : pronostici)
            for (int fisse = 0; fisse <= 2; ++fisse) {
                // With seventeen numbers only pairs and triples without fixed numbers are run,
                // which keeps the plain scans short.
                if (numeri.size() > 14 && (fisse > 0 || Sottoinsieme[tipo] > 3)) continue;
                SCOPED_TRACE(::testing::Message() << "tipo " << tipo << ", " << numeri.size() << " numeri, " << fisse << " fisse");
                p.Sistema.StatoNumeri.fill(NumeroEscluso);
                for (int x : numeri) p.Sistema.StatoNumeri[x] = NumeroInGioco;
                // Fixed numbers at the second and the last place.
                if (fisse >= 1) p.Sistema.StatoNumeri[numeri[1]] = NumeroCapogioco;
                if (fisse >= 2) p.Sistema.StatoNumeri[numeri.back()] = NumeroCapogioco;
                p.Sistema.NumFisse = fisse;
                p.Sistema.TipoOrtogonale = tipo;
                // The fixture's list grows across runs, so it is emptied before each comparison.
                passi.clear();
                const Letterale atteso = CostruzioneLetterale(p.Sistema.StatoNumeri, tipo, ColonneSviluppate::CapacitaNormale);
                CostruisciOrtogonale(p, opzioni);
                // If the plain version itself had run out of room, its partial result would be no
                // yardstick, so the test stops here.
                ASSERT_FALSE(atteso.Annullato);
                EXPECT_EQ(p.InterrompiSviluppo, 0);
                EXPECT_EQ(Colonne(), atteso.Colonne);
                EXPECT_EQ(p.Sistema.NumColonneRidotte, static_cast<int32_t>(atteso.Colonne.size()));
                // Equal steps show that both versions examine the same number of candidates and
                // subsets between reports, shortcuts or not.
                EXPECT_EQ(passi, atteso.Passi);
                for (const Colonna& c : atteso.Colonne) {
                    const bool primo = std::find(c.begin(), c.end(), numeri[1]) != c.end();
                    const bool ultimo = std::find(c.begin(), c.end(), numeri.back()) != c.end();
                    EXPECT_TRUE((fisse < 1 || primo) && (fisse < 2 || ultimo));
                }
            }
}

TEST_F(Ortogonale, CinqueNumeriUnaColonna) {
    // Exactly five numbers: the no-reduction key, one column, the set-up
    // switched as for any design found.
    Pronostico({7, 12, 30, 41, 49});
    p.Sistema.TipoOrtogonale = 2;
    p.Sistema.CodiceSistema = 3;
    // A value other than 100, so that the 100 expected below can only come from the run.
    p.Sistema.CoperturaPercento = 60;
    SviluppaOrtogonale(p, opzioni);
    EXPECT_EQ(p.Ridotti.NomeSelezionato, "R0N00F0G00V00");
    EXPECT_EQ(Colonne(), (std::vector<Colonna>{{7, 12, 30, 41, 49}}));
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 1);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 1);
    EXPECT_EQ(p.Sistema.TipoSviluppo, SviluppoGaranzia3);
    EXPECT_EQ(p.Sistema.CoperturaPercento, 100);
    EXPECT_EQ(p.Ridotti.Matrice.UltimaRiga(), 0);
    // The own construction reports at least its start, so an empty list shows that it did not run.
    EXPECT_TRUE(passi.empty());
    EXPECT_TRUE(domande.chieste.empty());
}

TEST_F(Ortogonale, FisseQuantoLaGaranzia) {
    // Two fixed numbers and "Gar.2  con 4 Numeri": the no-reduction key, whose
    // row is placed by the rule of every design: the fixed numbers on indices 1
    // and 2, the numbers 3 and 5 on their own indices, index 4 to the lowest
    // number left (1), not the three lowest numbers in play.
    Pronostico({1, 2, 3, 5, 8, 9}, {30, 40});
    p.Sistema.TipoOrtogonale = 5;
    SviluppaOrtogonale(p, opzioni);
    EXPECT_EQ(p.Ridotti.NomeSelezionato, "R0N00F0G00V00");
    // Taking the three lowest numbers in play would give 1 2 3 30 40 instead. One column is enough
    // here: it holds both fixed numbers, and the guarantee asks for two.
    EXPECT_EQ(Colonne(), (std::vector<Colonna>{{1, 3, 5, 30, 40}}));
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Ortogonale Gar.2  con 4 Numeri");
}

TEST_F(Ortogonale, RidottoTrovatoCambiaImpostazione) {
    // Pairs of system code and the development type expected after a design is found. Codes 5 and
    // 23 lead to the same type.
    const std::pair<int, int> casi[] = {{2, 4}, {3, 3}, {4, 2}, {5, 1}, {23, 1}};
    for (const auto& [codice, tipoSviluppo] : casi) {
        SCOPED_TRACE(codice);
        Pronostico({10, 20, 30, 40, 50});
        p.Sistema.TipoOrtogonale = 3;
        p.Sistema.CodiceSistema = codice;
        // The settings start away from the expected values, so each check below proves a change
        // made by the run.
        p.Sistema.TipoSviluppo = SviluppoIntegrale;
        p.Sistema.CoperturaPercento = 40;
        p.Sistema.DifferenzaColonne = 3;
        p.Sistema.DifferenzaAttiva = 1;
        p.Sistema.SistemaModificato = false;
        SviluppaOrtogonale(p, opzioni);
        EXPECT_EQ(p.Sistema.TipoSviluppo, tipoSviluppo);
        EXPECT_EQ(p.Sistema.CoperturaPercento, 100);
        EXPECT_EQ(p.Sistema.DifferenzaColonne, 0);
        EXPECT_EQ(p.Sistema.DifferenzaAttiva, 0);
        EXPECT_TRUE(p.Sistema.SistemaModificato);
    }
}

TEST_F(Ortogonale, SenzaRidottoTieneImpostazione) {
    // Sixteen numbers and "Gar.4  con 4 Numeri": the catalogue sends the key to a
    // design file this folder lacks, so the run builds the system itself.
    PronosticoDa(1, 16);
    p.Sistema.TipoOrtogonale = 1;
    p.Sistema.CodiceSistema = 3;
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    p.Sistema.CoperturaPercento = 40;
    p.Sistema.DifferenzaColonne = 3;
    SviluppaOrtogonale(p, opzioni);
    EXPECT_EQ(p.Ridotti.NomeSelezionato, "O5N16F0G44V01");
    ASSERT_FALSE(passi.empty());
    // The first step carries the packing's total, C(16,5) = 4368, which shows that the own
    // construction started.
    EXPECT_EQ(passi.front(), (std::pair<int64_t, int64_t>{0, Combinazioni(16, 5)}));
    EXPECT_GT(p.Sistema.NumColonneRidotte, 0);
    // These three settings keep the values given above, in contrast to a run that finds a design.
    EXPECT_EQ(p.Sistema.TipoSviluppo, SviluppoGaranzia3);
    EXPECT_EQ(p.Sistema.CoperturaPercento, 40);
    EXPECT_EQ(p.Sistema.DifferenzaColonne, 3);
}

TEST_F(Ortogonale, DescrizioneTipoNove) {
    Pronostico({1, 2, 3, 4, 5});
    p.Sistema.TipoOrtogonale = 9;
    SviluppaOrtogonale(p, opzioni);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Ortogonale Gar.1  con 2 Numeri");
}

TEST_F(Ortogonale, GaranziaRaggiunta) {
    // Whatever road the run takes: every subset of the guarantee's size that
    // holds the fixed numbers is met by some column in g numbers or more, and
    // every column is made of forecast numbers, ascending, fixed ones included.
    const std::vector<std::vector<int>> pronostici = {
        {1, 2, 3, 4, 5, 6}, {3, 9, 17, 25, 31, 44, 45}, {2, 4, 6, 8, 10, 12, 14, 16, 18}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45}};
    for (int tipo = 1; tipo <= 9; ++tipo)
        for (const std::vector<int>& numeri : pronostici)
            for (int fisse = 0; fisse <= 2; ++fisse) {
                SCOPED_TRACE(::testing::Message() << "tipo " << tipo << ", " << numeri.size() << " numeri, " << fisse << " fisse");
                p.Sistema.StatoNumeri.fill(NumeroEscluso);
                for (int x : numeri) p.Sistema.StatoNumeri[x] = NumeroInGioco;
                // The fixed numbers are the last ones of the forecast.
                std::vector<int> fissi(numeri.end() - fisse, numeri.end());
                for (int x : fissi) p.Sistema.StatoNumeri[x] = NumeroCapogioco;
                p.Sistema.NumFisse = fisse;
                p.Sistema.TipoOrtogonale = tipo;
                SviluppaOrtogonale(p, opzioni);
                ASSERT_EQ(p.InterrompiSviluppo, 0);
                const std::vector<Colonna> colonne = Colonne();
                ASSERT_FALSE(colonne.empty());
                for (const Colonna& c : colonne) {
                    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
                    // Sorted order alone would let equal neighbours through; the set shows that
                    // the five numbers differ.
                    EXPECT_EQ(std::set<uint8_t>(c.begin(), c.end()).size(), 5u);
                    for (uint8_t x : c) EXPECT_NE(std::find(numeri.begin(), numeri.end(), x), numeri.end());
                    for (int x : fissi) EXPECT_NE(std::find(c.begin(), c.end(), x), c.end());
                }
                const int a = Sottoinsieme[tipo], g = Garanzia[tipo];
                const int n = static_cast<int>(numeri.size());
                // Each bit mask stands for a subset of the forecast, and only those with a bits
                // set are checked. Twelve numbers give 4096 masks, of which 495 have four bits.
                for (unsigned m = 0; m < (1u << n); ++m) {
                    if (std::popcount(m) != a) continue;
                    std::vector<int> s;
                    for (int i = 0; i < n; ++i)
                        if (m >> i & 1) s.push_back(numeri[i]);
                    // The guarantee is conditional on the fixed numbers coming out, so subsets
                    // that lack one are not required to be met.
                    if (!std::all_of(fissi.begin(), fissi.end(), [&](int x) { return std::find(s.begin(), s.end(), x) != s.end(); })) continue;
                    const bool incontrato = std::any_of(colonne.begin(), colonne.end(), [&](const Colonna& c) {
                        int t = 0;
                        for (int x : s) t += std::find(c.begin(), c.end(), x) != c.end();
                        // Meeting the subset in more than g numbers is fine; g is a minimum.
                        return t >= g;
                    });
                    EXPECT_TRUE(incontrato) << "sottoinsieme " << ::testing::PrintToString(s);
                }
            }
}

TEST_F(Ortogonale, RiempimentoRipetibile) {
    PronosticoDa(1, 11);
    p.Sistema.TipoOrtogonale = 4;
    CostruisciOrtogonale(p, opzioni);
    const std::vector<Colonna> prima = Colonne();
    CostruisciOrtogonale(p, opzioni);
    // The draws that fill partial columns must start from the same point in each run, or the same
    // forecast could give different systems.
    EXPECT_EQ(Colonne(), prima);
}

TEST_F(Ortogonale, StorePienoNellImpacchettamento) {
    // The packing stores 1 2 3 4 5, 1 2 6 7 8 and 1 2 9 10 11. The next one, 1 3 6 9 12, shares at
    // most two numbers with each and so is accepted, but there is no fourth row.
    p.Sistema.Colonne.Alloca(3);
    PronosticoDa(1, 12);
    p.Sistema.TipoOrtogonale = 2;
    CostruisciOrtogonale(p, opzioni);
    AttendiAnnullato();
    ASSERT_EQ(domande.chieste.size(), 1u);
    const Messaggio& m = domande.chieste[0];
    EXPECT_EQ(m.Modo, ModoAvvisoOk);
    EXPECT_EQ(m.Titolo, "Interruzione calcolo:");
    // The third row shows the capacity of the store, here the 3 allocated above.
    EXPECT_EQ(m.Righe, (std::array<std::string, 4>{"", "È stato superato il numero di", "colonne accettate: 3", "Calcolo interrotto"}));
}

TEST_F(Ortogonale, StorePienoNelCompletamento) {
    // Room for the packing's columns and not one more.
    PronosticoDa(1, 12);
    p.Sistema.TipoOrtogonale = 2;
    int32_t impacchettate = 0;
    opzioni.Progresso = [&](int64_t, int64_t totale) {
        // The total tells the stages apart: C(12,3) = 220 belongs to the completion, C(12,5) = 792
        // to the packing. The check for zero keeps the count seen at the first such step.
        if (totale == Combinazioni(12, 3) && impacchettate == 0) impacchettate = p.Sistema.NumColonneInMemoria;
        return true;
    };
    CostruisciOrtogonale(p, opzioni);
    ASSERT_GT(impacchettate, 0);
    // Proves that the full run needs more columns than the reduced store will hold; otherwise the
    // second run could finish normally.
    ASSERT_GT(p.Sistema.NumColonneRidotte, impacchettate);
    p.Sistema.Colonne.Alloca(impacchettate);
    CostruisciOrtogonale(p, opzioni);
    AttendiAnnullato();
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Interruzione calcolo:");
}

TEST_F(Ortogonale, Annullamento) {
    // A false answer or the stop flag set during a yield, in the packing and in the completion.
    PronosticoDa(1, 14);
    p.Sistema.TipoOrtogonale = 1;
    const int64_t quadruple = Combinazioni(14, 4);
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        opzioni.Progresso = [&](int64_t fatto, int64_t totale) {
            // The start, with 0 done, passes. The first pair of positions already covers C(12,3) =
            // 220 candidates, so the next report gets a false answer.
            if (caso == 0) return fatto < 100;                       // packing
            // Here the callback still answers true, so the run has to look at the flag itself
            // after the call.
            if (caso == 1 && totale == quadruple && fatto > 0) p.InterrompiSviluppo = 1;  // completion
            if (caso == 2 && fatto == 0) p.InterrompiSviluppo = 1;   // the first yield
            return true;
        };
        CostruisciOrtogonale(p, opzioni);
        AttendiAnnullato();
        // A stop that was asked for is not announced, unlike a full store.
        EXPECT_TRUE(domande.chieste.empty());
    }
}

TEST_F(Ortogonale, TroppeColonneParziali) {
    // Quadruples on 32 numbers keep 155 partial columns pending at most: with
    // room for 150 the run ends with no column and no message.
    PronosticoDa(1, 32);
    p.Sistema.TipoOrtogonale = 1;
    // The third argument limits the pending partial columns. This first run shows that 155 are
    // enough, so the failure with 150 comes from the limit alone.
    CostruisciOrtogonale(p, opzioni, 155);
    EXPECT_EQ(p.InterrompiSviluppo, 0);
    CostruisciOrtogonale(p, opzioni, 150);
    AttendiAnnullato();
    EXPECT_TRUE(domande.chieste.empty());
}

TEST_F(Ortogonale, RidottoManomesso) {
    // A design file whose second row names three indices cannot become columns.
    cartella.Scrivi("ridotti/O5N16F0G44V01.cna", "1 2 3 4 5 \r\n1 2 3 \r\n");
    PronosticoDa(1, 16);
    p.Sistema.TipoOrtogonale = 1;
    SviluppaOrtogonale(p, opzioni);
    // A file that reads well but holds a short row ends the run; it does not fall back on the own
    // construction as the unreadable file in the next test does.
    AttendiAnnullato();
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Modo, ModoAvvisoOkManomesso);
    EXPECT_EQ(domande.chieste[0].Titolo, "Ridotto manomesso:");
    EXPECT_EQ(domande.chieste[0].Righe[3], "Nome ridotto = O5N16F0G44V01");
}

TEST_F(Ortogonale, FileDelRidottoIllegibile) {
    // A design file that is not in the cell layout is told once; the system
    // is then built here, as when the catalogue has no design.
    cartella.Scrivi("ridotti/O5N16F0G44V01.cna", "questo non e un ridotto\r\n");
    PronosticoDa(1, 16);
    p.Sistema.TipoOrtogonale = 1;
    SviluppaOrtogonale(p, opzioni);
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Ridotto danneggiato:");
    EXPECT_NE(domande.chieste[0].Righe[1].find("O5N16F0G44V01"), std::string::npos);
    // The warning does not count as an interruption: the flag stays down and the system has
    // columns.
    EXPECT_EQ(p.InterrompiSviluppo, 0);
    EXPECT_GT(p.Sistema.NumColonneFinali, 0);
}
