/*
 * Checks how the combinations of k numbers are shared out by their best result in a column system,
 * and how that table and the related charts are shown, saved and printed. Small systems have
 * expected rows worked out by hand, while random ones are compared with a scan of every
 * combination against every column. The index SottoinsiemiColonne feeds the calculation, whose
 * result SezioneDistribuzione turns into rows; those rows then go to the text file, the sheet and
 * the printed report. Two fixtures prepare the surroundings: one splits a system between memory
 * and the overflow file, the other sets up a printer with known character widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <random>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/program/Programma.h"
#include "core/program/Azzeramenti.h"
#include "core/system/FileColonne.h"
#include "support/CartellaProva.h"
#include "core/statistics/AiutoUscita.h"

namespace {

using Righe = std::vector<std::array<std::string, 7>>;

// Builds every column of five that `numeri` allows, in the order given: 56 columns for 8 numbers,
// 252 for 10, 792 for 12. Fewer than five numbers give an empty system.
std::vector<Colonna5> Integrale(const std::vector<int>& numeri) {
    std::vector<Colonna5> v;
    const int n = static_cast<int>(numeri.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e)
                        v.push_back({static_cast<uint8_t>(numeri[a]), static_cast<uint8_t>(numeri[b]), static_cast<uint8_t>(numeri[c]),
                                     static_cast<uint8_t>(numeri[d]), static_cast<uint8_t>(numeri[e])});
    return v;
}

std::vector<int> Da1A(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

// The calculation is checked with EXPECT_TRUE because the fatal ASSERT macros of GoogleTest need a
// function returning void, and this one returns the rows.
Righe Sezione(const std::vector<Colonna5>& colonne, const std::vector<int>& inGioco, int k,
              const std::vector<int>& capogiochi = {}) {
    const SottoinsiemiColonne indice(colonne);
    DistribuzioneKSu5 d;
    EXPECT_TRUE(CalcolaDistribuzioneKSu5(indice, inGioco, capogiochi, k, d));
    Righe r;
    for (const RigaDistribuzione& x : SezioneDistribuzione(d)) r.push_back(x.Celle);
    return r;
}

const std::array<std::string, 7> Sep{};

TEST(DistribuzioneVincite, SezioniDiCasiNoti) {
    const std::vector<Colonna5> una{{1, 2, 3, 4, 5}};
    const std::vector<Colonna5> otto = Integrale(Da1A(8));
    struct Caso {
        const char* nome;
        std::vector<Colonna5> colonne;
        std::vector<int> inGioco;
        std::vector<int> capogiochi;
        int k;
        Righe attese;
    };
    // After the caption, the cells count the columns with 5, 4, 3, 2 and 1 hits, then give the
    // share of combinations. For the triples of 8 numbers, C(5,2) = 10 columns hold all three, 3 *
    // C(5,3) = 30 hold two and 3 * C(5,4) = 15 hold one. The closing row shares out the
    // combinations by their best result, with those without any hit in the last cell.
    const std::vector<Caso> casi = {
        {"una colonna k1", una, Da1A(5), {}, 1,
         {{"Uno", "", "", "", "", " 1", "100,000"}, {"Di Fare..", "", "", "", "", "100,000", "00,000"}}},
        {"una colonna k2", una, Da1A(5), {}, 2,
         {Sep, {"Due", "", "", "", " 1", " 0", "100,000"}, {"Di Fare..", "", "", "", "100,000", "00,000", "00,000"}}},
        {"una colonna k3", una, Da1A(5), {}, 3,
         {Sep, {"Tre", "", "", " 1", " 0", " 0", "100,000"}, {"Di Fare..", "", "", "100,000", "00,000", "00,000", "00,000"}}},
        {"una colonna k4", una, Da1A(5), {}, 4,
         {Sep, {"Quattro", "", " 1", " 0", " 0", " 0", "100,000"},
          {"Di Fare..", "", "100,000", "00,000", "00,000", "00,000", "00,000"}}},
        {"una colonna k5", una, Da1A(5), {}, 5,
         {Sep, {"Cinque", " 1", " 0", " 0", " 0", " 0", "100,000"},
          {"Di Fare..", "100,000", "00,000", "00,000", "00,000", "00,000", "00,000"}}},
        {"integrale di 8, coppie", otto, Da1A(8), {}, 2,
         {Sep, {"Due", "", "", "", " 20", " 30", "100,000"}, {"Di Fare..", "", "", "", "100,000", "00,000", "00,000"}}},
        {"integrale di 8, terzine", otto, Da1A(8), {}, 3,
         {Sep, {"Tre", "", "", " 10", " 30", " 15", "100,000"},
          {"Di Fare..", "", "", "100,000", "00,000", "00,000", "00,000"}}},
        {"integrale di 8, cinquine", otto, Da1A(8), {}, 5,
         {Sep, {"Cinque", " 1", " 15", " 30", " 10", " 0", "100,000"},
          {"Di Fare..", "100,000", "00,000", "00,000", "00,000", "00,000", "00,000"}}},
        {"integrale di 10, quaterne", Integrale(Da1A(10)), Da1A(10), {}, 4,
         {Sep, {"Quattro", "", " 6", " 60", " 120", " 60", "100,000"},
          {"Di Fare..", "", "100,000", "00,000", "00,000", "00,000", "00,000"}}},
        {"due copie: classe (5, 2)", {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, Da1A(5), {}, 5,
         {Sep, {"Cinque", " 2", " 0", " 0", " 0", " 0", "100,000"},
          {"Di Fare..", "100,000", "00,000", "00,000", "00,000", "00,000", "00,000"}}},
        {"un capogioco, k1: quel numero solo", una, Da1A(6), {6}, 1,
         {{"Uno", "", "", "", "", "", "100,000"}, {"Di Fare..", "", "", "", "", "00,000", "100,000"}}},
        {"numero mai giocato e intervallo 7-12", [] {
             // Number 1 is in all 12 columns, 2 to 5 are in seven, 6 to 9 in five and 10 in none.
             // Every count from five up falls in the same class, so nine numbers share one row
             // with the range 5-12 and 90 percent, and 10 gets the row without a win.
             std::vector<Colonna5> v;
             for (int i = 0; i < 7; ++i) v.push_back({1, 2, 3, 4, 5});
             for (int i = 0; i < 5; ++i) v.push_back({1, 6, 7, 8, 9});
             return v;
         }(), Da1A(10), {}, 1,
         {{"Uno", "", "", "", "", " 5-12", "90,000"}, {"Uno", "", "", "", "", "", "10,000"},
          {"Di Fare..", "", "", "", "", "90,000", "10,000"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Sezione(c.colonne, c.inGioco, c.k, c.capogiochi), c.attese);
    }
    // Fewer numbers than k: the separator and the closing caption alone.
    const Righe poche = Sezione(una, Da1A(4), 5);
    ASSERT_EQ(poche.size(), 2u);
    EXPECT_EQ(poche[1][0], "Di Fare..");
    // There are no combinations to divide by, so the share stays blank and is not written as zero.
    EXPECT_EQ(poche[1][1], "");
}

// 28.202 with six numbers and one fixed: groups of four over 6 numbers.
TEST(DistribuzioneVincite, CapogiocoFiltraLeCombinazioni) {
    const std::vector<Colonna5> una{{1, 2, 3, 4, 5}};
    const Righe libere = Sezione(una, Da1A(6), 4);
    // 15 groups: 5 inside the column (class (4,1)), 10 holding 6 (class (3,1)).
    ASSERT_EQ(libere.size(), 4u);
    // The rows are the separator, two classes and the closing line. 5 / 15 and 10 / 15 give the
    // two shares.
    EXPECT_EQ(libere[1][6], "33,333");
    EXPECT_EQ(libere[2][6], "66,667");
    // With 6 fixed, the other three numbers come from 1 to 5: C(5,3) = 10 groups, each with three
    // hits in the column. The class of four hits disappears, and one row takes the whole 100
    // percent.
    const Righe fisse = Sezione(una, Da1A(6), 4, {6});
    ASSERT_EQ(fisse.size(), 3u);
    EXPECT_EQ(fisse[1][6], "100,000");
}

// Every class and range equals a scan of every column for every combination.
TEST(DistribuzioneVincite, UgualeAllaScansione) {
    std::mt19937 g(45);
    for (int prova = 0; prova < 12; ++prova) {
        std::vector<int> inGioco = Da1A(50);
        std::shuffle(inGioco.begin(), inGioco.end(), g);
        // Between 6 and 10 numbers drawn from the whole 1..50, so values and positions differ, yet
        // few enough to try every subset.
        inGioco.resize(static_cast<size_t>(6 + prova % 5));
        std::sort(inGioco.begin(), inGioco.end());
        std::vector<Colonna5> colonne;
        const int quante = 1 + static_cast<int>(g() % 40);
        for (int i = 0; i < quante; ++i) {
            std::vector<int> x = inGioco;
            std::shuffle(x.begin(), x.end(), g);
            std::sort(x.begin(), x.begin() + 5);
            colonne.push_back({static_cast<uint8_t>(x[0]), static_cast<uint8_t>(x[1]), static_cast<uint8_t>(x[2]),
                               static_cast<uint8_t>(x[3]), static_cast<uint8_t>(x[4])});
            // About one column in five is repeated, so that several columns can tie for the best
            // result even in a small system.
            if (g() % 5 == 0) colonne.push_back(colonne.back());
        }
        std::vector<int> capi;
        if (prova % 3 == 1) capi = {inGioco[1]};
        if (prova % 3 == 2) capi = {inGioco[0], inGioco[3]};
        const SottoinsiemiColonne indice(colonne);
        for (int k = 1; k <= 5; ++k) {
            DistribuzioneKSu5 d;
            ASSERT_TRUE(CalcolaDistribuzioneKSu5(indice, inGioco, capi, k, d));
            // The plain scan.
            DistribuzioneKSu5 atteso;
            atteso.K = k;
            // The class list is taken from the result for its layout alone; the counts and bounds
            // are then cleared and filled again by the scan.
            atteso.Classi = d.Classi;
            for (ClasseDistribuzione& c : atteso.Classi) {
                c.Combinazioni = 0;
                // -1 means no value yet, because a level below the best may truly have zero
                // columns.
                c.Min.fill(-1);
                c.Max.fill(0);
            }
            // A combination of k numbers can hold at most k fixed ones. With two fixed and k = 1
            // just the first is required; asking for both would leave no combination at all.
            const size_t m = std::min<size_t>(capi.size(), static_cast<size_t>(k));
            const int n = static_cast<int>(inGioco.size());
            // Each bit stands for one number in play, and a mask with k bits set is one
            // combination. Ten numbers make 1024 masks at most.
            for (unsigned mask = 0; mask < (1u << n); ++mask) {
                if (std::popcount(mask) != k) continue;
                std::vector<int> comb;
                for (int i = 0; i < n; ++i)
                    if (mask & (1u << i)) comb.push_back(inGioco[static_cast<size_t>(i)]);
                bool tiene = true;
                for (size_t i = 0; i < m; ++i) tiene = tiene && std::count(comb.begin(), comb.end(), capi[i]);
                if (!tiene) continue;
                ++atteso.Esaminate;
                std::array<int32_t, 6> per{};
                for (const Colonna5& c : colonne) {
                    int h = 0;
                    for (int x : comb) h += std::count(c.begin(), c.end(), x) ? 1 : 0;
                    ++per[static_cast<size_t>(h)];
                }
                int b = 0;
                for (int h = k; h >= 1 && b == 0; --h)
                    if (per[static_cast<size_t>(h)] > 0) b = h;
                // A combination without hits has no class. It goes to its own counter but has
                // already been counted among those examined, so the shares keep the same total.
                if (b == 0) {
                    ++atteso.SenzaVincita;
                    continue;
                }
                const int v = std::min(per[static_cast<size_t>(b)], 5);
                // Five places for each level of hits, best level first and, within it, five or
                // more columns first. For k = 3, b = 2 and v = 4 the place is 1 * 5 + 1 = 6. As b
                // and v are at least 1, the last place is 5 * k - 1.
                ClasseDistribuzione& c = atteso.Classi[static_cast<size_t>((k - b) * 5 + (5 - v))];
                ++c.Combinazioni;
                // Levels above b have no columns by the choice of b, so bounds are kept from b
                // down to 1.
                for (int h = b; h >= 1; --h) {
                    if (c.Min[static_cast<size_t>(h)] < 0 || per[static_cast<size_t>(h)] < c.Min[static_cast<size_t>(h)])
                        c.Min[static_cast<size_t>(h)] = per[static_cast<size_t>(h)];
                    c.Max[static_cast<size_t>(h)] = std::max(c.Max[static_cast<size_t>(h)], per[static_cast<size_t>(h)]);
                }
            }
            // The comparison is made on the finished rows, so captions, ranges and percentages
            // must agree along with the counts.
            EXPECT_EQ(SezioneDistribuzione(d), SezioneDistribuzione(atteso)) << "prova " << prova << " k " << k;
            EXPECT_EQ(d.Esaminate, atteso.Esaminate);
        }
    }
}

TEST(DistribuzioneVincite, StopInterrompe) {
    const std::vector<Colonna5> colonne = Integrale(Da1A(12));
    const SottoinsiemiColonne indice(colonne);
    DistribuzioneKSu5 d;
    int chiamate = 0;
    // The 142506 groups of five out of 30 numbers are enough work for a second call of the
    // callback. Its false answer must end the calculation: the result is false and no third call
    // follows.
    EXPECT_FALSE(CalcolaDistribuzioneKSu5(indice, Da1A(30), {}, 5, d, [&](int64_t, int64_t) { return ++chiamate < 2; }));
    EXPECT_EQ(chiamate, 2);
}

TEST(DistribuzioneVincite, TabelleCombinazioni) {
    // Entry n of table k is the number of ways to choose k out of n, so C(50,4) = 230300.
    EXPECT_EQ(TabellaCombinazioni(4)[50], 230300);
    EXPECT_EQ(TabellaCombinazioni(2)[2], 1);
    EXPECT_EQ(TabellaCombinazioni(2)[5], 10);
    EXPECT_EQ(TabellaCombinazioni(2)[50], 1225);
    EXPECT_EQ(TabellaCombinazioni(1)[50], 50);
    EXPECT_EQ(TabellaCombinazioni(5)[50], 2118760);
    // The table for five holds 1 also below n = 5, where the binomial coefficient would be 0. Code
    // reading these entries must not take them for a count of possible choices.
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(TabellaCombinazioni(5)[static_cast<size_t>(n)], 1);
    // With i numbers fixed, entry n is C(n - i, 5 - i). Each group lists n = 6, 50 and 10,
    // starting from i = 4: there C(2,1) = 2, C(46,1) = 46 and C(6,1) = 6; for i = 1, C(49,4) =
    // 211876.
    const std::array<std::array<int32_t, 3>, 4> attese{{{2, 46, 6}, {3, 1081, 21}, {4, 17296, 56}, {5, 211876, 126}}};
    for (int i = 4; i >= 1; --i) {
        const auto t = TabellaConFisse(i);
        EXPECT_EQ(t[5], 1);
        EXPECT_EQ(t[6], attese[static_cast<size_t>(4 - i)][0]);
        EXPECT_EQ(t[50], attese[static_cast<size_t>(4 - i)][1]);
        EXPECT_EQ(t[10], attese[static_cast<size_t>(4 - i)][2]);
    }
}

TEST(GraficoVinciteSistema, BarreEDidascalie) {
    struct Caso {
        std::vector<Colonna5> colonne;
        int n;
        std::vector<std::string> didascalie;
    };
    // Captions run from 0 to 5 points. One column over six numbers has six outcomes: one is the
    // column itself, 16.6667 percent, and the five that contain 6 keep four hits, 83.3333 percent.
    const std::vector<Caso> casi = {
        {Integrale(Da1A(8)), 8, {"000,0000", "000,0000", "000,0000", "000,0000", "000,0000", "100,0000"}},
        {{{1, 2, 3, 4, 5}}, 6, {"000,0000", "000,0000", "000,0000", "000,0000", "083,3333", "016,6667"}},
    };
    for (const Caso& c : casi) {
        const SottoinsiemiColonne indice(c.colonne);
        GraficoVincite g;
        ASSERT_TRUE(CalcolaGraficoVincite(indice, Da1A(c.n), {}, g));
        const auto barre = BarreGrafico(g, g.Esaminati);
        for (size_t s = 0; s < 6; ++s) EXPECT_EQ(barre[s].Didascalia, c.didascalie[s]) << s;
        // Top plus height must land on the base line whatever the share, so a bar grows upwards
        // from it; the second case tests this with a bar that is not full.
        EXPECT_DOUBLE_EQ(barre[5].Alto + barre[5].Altezza, BaseGrafico);
    }
    // The full chart stands 69 mm tall.
    const SottoinsiemiColonne indice(Integrale(Da1A(8)));
    GraficoVincite g;
    ASSERT_TRUE(CalcolaGraficoVincite(indice, Da1A(8), {}, g));
    EXPECT_DOUBLE_EQ(BarreGrafico(g, g.Esaminati)[5].Altezza, 69.0);
}

class ContaNumeri : public ::testing::Test {
protected:
    // The order of these members matters: the program is built from the path of the folder, and
    // `p` refers to the program. Destruction runs the other way, so the folder outlives the
    // program that uses it.
    CartellaProva cartella;
    std::unique_ptr<Programma> prog = std::make_unique<Programma>(cartella.Percorso(), 20);
    Programma& p = *prog;
    void SetUp() override { p.Sistema.Colonne.Alloca(20); }
    // Splits a system as a large development would leave it: the first `inMemoria` columns in
    // memory, the rest as lines of the overflow file. `inMemoria` must not exceed the 20 rows
    // allocated in SetUp.
    void Metti(const std::vector<Colonna5>& colonne, int inMemoria) {
        std::string eccedenza;
        for (size_t i = 0; i < colonne.size(); ++i) {
            if (static_cast<int>(i) < inMemoria) {
                // Rows in memory are numbered from 1, hence i + 1.
                std::copy(colonne[i].begin(), colonne[i].end(), p.Sistema.Colonne.Riga(static_cast<int32_t>(i + 1)));
            } else {
                // Five fields of three characters fill the buffer exactly and leave no room for a
                // terminator, so the string below is built with an explicit length.
                char r[15];
                ScriviRigaColonna(colonne[i].data(), r);
                eccedenza += std::string(r, 15) + "\r\n";
            }
        }
        // The two totals tell the reader how many columns to expect in the file: the final count
        // less those in memory.
        p.Sistema.NumColonneInMemoria = std::min<int32_t>(inMemoria, static_cast<int32_t>(colonne.size()));
        p.Sistema.NumColonneFinali = static_cast<int32_t>(colonne.size());
        cartella.Scrivi(FileEccedenza, eccedenza);
    }
};

TEST_F(ContaNumeri, MemoriaEFileDiEccedenza) {
    const std::vector<Colonna5> otto = Integrale(Da1A(8));
    Metti(otto, 20);  // 36 of the 56 columns in the overflow file
    std::array<int32_t, 51> c{};
    ASSERT_EQ(ContaNumeriColonne(p.Sistema, p.Cartella, c), EsitoConteggio::Completo);
    // Each number is in C(7,4) = 35 of the 56 columns. Reading just the memory or just the file
    // would give less.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(c[static_cast<size_t>(n)], 35);
    EXPECT_EQ(c[9], 0);
    // 35 / 56 is 62.5 percent, and 0.625 of the full 69 mm is 43.125.
    EXPECT_DOUBLE_EQ(AltezzaBarraNumero(35, 56), 43.125);
}

TEST_F(ContaNumeri, ErroriDelFileDiEccedenza) {
    const std::vector<Colonna5> otto = Integrale(Da1A(8));
    std::array<int32_t, 51> c{};
    // Leaves totals that promise 36 columns in the file. The steps below change the file alone, so
    // each outcome comes from its contents or its absence.
    Metti(otto, 20);
    cartella.Scrivi(FileEccedenza, "  1  2  3  4  5\r\n  1  2  x  4  5\r\n");
    EXPECT_EQ(ContaNumeriColonne(p.Sistema, p.Cartella, c), EsitoConteggio::Errore);  // not a column
    // The line is valid, but 35 more are due: a file that ends early must give an error and not a
    // smaller count.
    cartella.Scrivi(FileEccedenza, "  1  2  3  4  5\r\n");
    EXPECT_EQ(ContaNumeriColonne(p.Sistema, p.Cartella, c), EsitoConteggio::Errore);  // short
    std::filesystem::remove(cartella / FileEccedenza);
    EXPECT_EQ(ContaNumeriColonne(p.Sistema, p.Cartella, c), EsitoConteggio::Errore);  // missing
}

TEST(RisultatiAnalisiSistema, AzzeratiConLoSviluppo) {
    CartellaProva cartella;
    auto prog = std::make_unique<Programma>(cartella.Percorso(), 20);
    Programma& p = *prog;
    p.Sistema.Colonne.Alloca(20);
    // Fills the chart, the table and the counts of the numbers, and asserts that the first and
    // last are seen as saved. Without that check the tests for cleared results could pass on data
    // that had not been set.
    auto riempi = [&] {
        p.Analisi.UltimoGraficoVincite[5] = {"100,0000", 3.5, 69};
        p.Analisi.UltimaDistribuzione = {{TipoRigaDistribuzione::DiFare, {"Di Fare.."}}};
        p.Analisi.DistribuzioneNumeri[3] = 7;
        ASSERT_TRUE(p.Analisi.GraficoSalvato() && p.Analisi.NumeriSalvati());
    };
    riempi();
    AzzeraSviluppo(p);
    // The expression is false just when all three results are gone, so one left behind is enough
    // to fail.
    EXPECT_FALSE(p.Analisi.GraficoSalvato() || p.Analisi.NumeriSalvati() || !p.Analisi.UltimaDistribuzione.empty());
    // The previous reset emptied the results, so they are filled again to test the second reset by
    // itself.
    riempi();
    AzzeraSistema(p);
    EXPECT_FALSE(p.Analisi.GraficoSalvato() || p.Analisi.NumeriSalvati() || !p.Analisi.UltimaDistribuzione.empty());
}

}  // namespace

namespace {

TEST(DistribuzioneVincite, FileDiTesto) {
    const SottoinsiemiColonne indice(std::vector<Colonna5>{{1, 2, 3, 4, 5}});
    // The section for k = 1 has two rows and the one for k = 2 has three, as it begins with a
    // separator; the table has five rows, the separator at index 2.
    std::vector<RigaDistribuzione> tabella;
    for (int k = 1; k <= 2; ++k) {
        DistribuzioneKSu5 d;
        ASSERT_TRUE(CalcolaDistribuzioneKSu5(indice, Da1A(5), {}, k, d));
        for (const RigaDistribuzione& r : SezioneDistribuzione(d)) tabella.push_back(r);
    }
    const std::string t = TestoDistribuzioneVincite(tabella);
    std::vector<std::string> righe;
    // Text after the last line end would be dropped, so a final row without its "\r\n" shows up as
    // a wrong line count below.
    for (size_t a = 0, b; (b = t.find("\r\n", a)) != std::string::npos; a = b + 2) righe.push_back(t.substr(a, b - a));
    ASSERT_EQ(righe.size(), 4u + 1 + tabella.size());
    // rfind from position 0 compares just the beginning, which leaves the version number free to
    // change.
    EXPECT_EQ(righe[0].rfind("QUV-Marbelon   Quintastella   Versione: ", 0), 0u);
    EXPECT_EQ(righe[1], "");
    EXPECT_EQ(righe[2], std::string(47, ' ') + "Distribuzione Vincite");
    EXPECT_EQ(righe[3], " ");
    // Fields of 15, the first as wide as its heading and a blank.
    EXPECT_EQ(righe[4], "Numeri Indovinati " + std::string("Cinque") + std::string(9, ' ') + "Quattro" + std::string(8, ' ') +
                            "Tre" + std::string(12, ' ') + "Due" + std::string(12, ' ') + "Uno" + std::string(12, ' ') + "Per%" +
                            std::string(11, ' '));
    EXPECT_EQ(righe[7], std::string(114, '-'));  // the separator of k = 2
    for (size_t i = 4; i < righe.size(); ++i) {
        // The separator is 114 characters wide. The other lines have a first field of 18 and six
        // of 15, 108 in all, with trailing blanks kept.
        if (i == 7) continue;
        EXPECT_EQ(righe[i].size(), 108u) << i;
    }
    // The sheet's texts: the separator as seven "--------".
    const auto foglio = TestiDistribuzione(tabella, true);
    EXPECT_EQ(foglio[3], std::vector<std::string>(7, "--------"));
    EXPECT_EQ(foglio[0][0], "Numeri Indovinati");
}

// The printed report: fields as wide as their widest text and a blank, so a
// figure is never cut; a table wider than the printable width is printed in a
// smaller font, the lines above it in their own.
struct StampaDistribuzione : StampaRegistrata {
    StampaDistribuzione() {
        stampante.Proporzionale = true;
        // The width in millimetres of one character at 10 points: 6 points * 25.4 / 72, about 2.12
        // mm. Equal widths let the expected font sizes be worked out from the number of
        // characters.
        stampante.Carattere = 0.6f * 10 * 25.4f / 72;  // a fixed-pitch font of 0.6 em
    }
    // The font sizes recorded on page 1, in order.
    std::vector<int> Punti() const {
        // The sizes are kept in the order recorded, so the last one is that of the table when it
        // differs from the lines above.
        std::vector<int> v;
        for (const ClsComandi& c : m.Pagine().at(0).Param)
            if (c.Comando == ComandoStampa::FontSize) v.push_back(std::get<int16_t>(c.P[0]));
        return v;
    }
};

TEST_F(StampaDistribuzione, CampiInteriEFontPiuPiccoloOltreLaPagina) {
    auto riga = [](TipoRigaDistribuzione tipo, std::array<std::string, 7> celle) { return RigaDistribuzione{tipo, celle}; };
    const std::vector<RigaDistribuzione> grandi = {
        riga(TipoRigaDistribuzione::Classe, {"Quattro", "", "1-4", "69-3202", "374517-449879", "100674-131156", "00,003"}),
        riga(TipoRigaDistribuzione::Separatore, {}),
        riga(TipoRigaDistribuzione::DiFare, {"Di Fare..", "100,000", "", "", "", "", "100,000"})};
    // 17 characters, so with its blank each of the five columns takes 18, which is the 5 * 18 in
    // the expected width.
    const std::string larga = "12345678-23456789";
    struct Caso {
        const char* nome;
        std::vector<RigaDistribuzione> righe;
        float pagina;            // the printable width of the printer, mm
        size_t larghezza;        // characters of a table line
        std::vector<int> punti;  // font sizes recorded
    };
    // At 9 points a character takes about 1.9 mm. A line of 110 characters is then some 210 mm: it
    // fits 290 but not 203.2, where 8 points bring it to 186. The line of 126 is still about 213
    // mm at 8 points and needs 7, for about 187.
    const std::vector<Caso> casi = {
        {"figures of a large system on a wide sheet", grandi, 290, 110, {9}},
        // "Numeri Indovinati" alone makes the table five characters wider
        // than the 105 the design's figures take.
        {"figures of a large system on A4", grandi, 203.2f, 110, {9, 8}},
        {"figures past the printable width",
         {riga(TipoRigaDistribuzione::Classe, {"Cinque", larga, larga, larga, larga, larga, "00,003"})},
         203.2f, 8 + 18 + 5 * 18 + 9 + 1, {9, 7}},
    };
    for (const Caso& c : casi) {
        // The width must be set before recording, since the size of the table's font is chosen
        // while the report is recorded.
        stampante.Larghezza = c.pagina;
        // `m` serves every case and page 0 is read each time, so the expected sizes hold only if a
        // new recording replaces the pages of the previous one.
        RegistraStampaDistribuzione(m, "prova", "sabato 19 dicembre  2026", c.righe);
        m.NewPage();
        EXPECT_EQ(Punti(), c.punti) << c.nome;
        const auto testi = Testi(0);
        // Three lines come before the table, two at its full width precede the headings at index
        // 5, then come the rows from index 6 and one closing line.
        ASSERT_EQ(testi.size(), 3u + 2 + 1 + c.righe.size() + 1) << c.nome;
        for (size_t i = 3; i < testi.size(); ++i) EXPECT_EQ(testi[i].second.size(), c.larghezza) << c.nome << " " << i;
        // Every text whole, each under its heading.
        const std::string& intestazione = testi[5].second;
        const auto& titoli = IntestazioneDistribuzione();
        for (size_t r = 0; r < c.righe.size(); ++r) {
            // A separator has no cell texts to look for under the headings.
            if (c.righe[r].Tipo == TipoRigaDistribuzione::Separatore) continue;
            const std::string& linea = testi[6 + r].second;
            for (size_t k = 0; k < 7; ++k) {
                // The place of each heading is where its cells must begin. Comparing the cell
                // together with one blank shows that it is neither cut nor joined to the next one.
                const size_t dove = intestazione.find(titoli[k]);
                ASSERT_NE(dove, std::string::npos) << titoli[k];
                EXPECT_EQ(linea.substr(dove, c.righe[r].Celle[k].size() + 1), c.righe[r].Celle[k] + " ") << c.nome << " " << k;
            }
        }
        // The table fits the printable width at its size.
        stampante.size = static_cast<float>(c.punti.back());
        EXPECT_LE(5 + stampante.TextWidth(testi[4].second), m.PageWidth() + m.AreaNonStampabileX()) << c.nome;
    }
}

}  // namespace
