// The archive statistics of the delay conditions: each past draw measured by
// the condition's rule over the draws before it, the panels' figures and
// labels, and the running sums of "Ritardi Vari".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/program/ProcedureProgramma.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/Misure.h"
#include "core/conditions/StatisticheRitardi.h"
#include "core/conditions/TestCondizioni.h"
#include "core/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/SupportoArchivio.h"

namespace {

struct Archivio : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    void InGioco(const std::vector<NumeriEstrazione>& estrazioni) {
        std::vector<std::string> righe;
        for (const auto& e : estrazioni) righe.push_back(RigaProva({e[0], e[1], e[2], e[3], e[4]}));
        c.Scrivi("nebu/archivio2.cna", FileDaRighe(righe));
        CalcolaStatisticheArchivio(p);
    }
};

// Draws of five different numbers of 1..pool, in the line's own order (not sorted).
std::vector<NumeriEstrazione> Casuali(unsigned seme, size_t quante, int pool) {
    std::mt19937 g(seme);
    std::vector<NumeriEstrazione> v;
    for (size_t i = 0; i < quante; ++i) {
        std::vector<uint8_t> n;
        for (int x = 1; x <= pool; ++x) n.push_back(static_cast<uint8_t>(x));
        std::shuffle(n.begin(), n.end(), g);
        v.push_back({n[0], n[1], n[2], n[3], n[4]});
    }
    return v;
}

// A small hand-checked archive: the first draw, a repeated line and a draw
// mixing a number of the draw before, one of three draws back and new ones.
const std::vector<NumeriEstrazione> Piccolo = {
    {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 6, 11, 12, 13}};

}  // namespace

// On random small archives with unsorted lines, the delays of draw j are the
// archive core's tables over the draws 1..j-1, except that a pair of draw
// j-1 is 0 draws late where the pair table, never 0, holds the count of draws.
TEST_F(Archivio, OgniEstrazioneMisurataComeLaCondizioneSulleEstrazioniPrecedenti) {
    for (unsigned seme : {1u, 2u}) {
        const auto draws = Casuali(seme, 24, 11);
        const auto ambata = RitardiAmbataEstrazioni(draws);
        const auto ambi = RitardiAmbiEstrazioni(draws);
        for (size_t j = 0; j < draws.size(); ++j) {
            InGioco(std::vector<NumeriEstrazione>(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(j)));
            ColonnaNumeri col = draws[j];
            std::sort(col.begin(), col.end());
            for (int k = 0; k < 5; ++k) EXPECT_EQ(ambata[j][k], p.Archivio.RitardiAmbata[draws[j][k]]) << j;
            for (int q = 0; q < 10; ++q) {
                auto prima = [&](uint8_t x) { return j > 0 && std::ranges::count(draws[j - 1], x) > 0; };
                const bool appenaUscito = prima(col[CoppiePosizioni[q][0]]) && prima(col[CoppiePosizioni[q][1]]);
                EXPECT_EQ(ambi[j][q], appenaUscito ? 0 : RitardoAmbo(col, q, p.Archivio.RitardiAmbi))
                    << seme << " " << j << " " << q;
            }
        }
    }
}

TEST(StatisticheRitardi, MisureDelleEstrazioni) {
    // The first draw and the repeated line count in the delays alone; 14 = 0 + 2 + 4 + 4 + 4.
    EXPECT_EQ(MisureRitardoAmbataArchivio(Piccolo, 1),
              (std::vector<int32_t>{MisuraSoloConteggio, 5, 5, MisuraSoloConteggio, 14}));
    // Pair 1-2: the first draw measured by none, never together over 1 draw,
    // one draw between, then (1, 2) of the draw just before 0 draws late (not
    // the 3 draws before it), (1, 6) never.
    EXPECT_EQ(MisureRitardoAmboArchivio(Piccolo, 1), (std::vector<int32_t>{MisuraSoloConteggio, 1, 1, 0, 4}));
    auto danneggiato = Piccolo;
    danneggiato[2] = {1, 2, 0, 4, 5};
    EXPECT_EQ(MisureRitardoAmbataArchivio(danneggiato, 1)[2], -1);
    EXPECT_EQ(MisureRitardoAmboArchivio(danneggiato, 1)[2], -1);
    // It still keeps its place: 1 and 2 of it are the newest for the next draw.
    EXPECT_EQ(RitardiAmbataEstrazioni(danneggiato)[3][0], 0);
}

TEST_F(Archivio, PannelloRitardoAmbataEEtichette) {
    InGioco(Piccolo);
    p.Statistiche.DistribuzioneRitardoAmbata[5] = 7;
    const DescrizioneStatistica& d = StatisticaRitardoAmbata();
    const auto righe = CalcolaStatisticheValori(p, d, 1);
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 211u);
    const RigaStatistica& cinque = (*righe)[5];
    EXPECT_EQ(cinque.Testi[ColUsciti], " 2");
    EXPECT_EQ(cinque.Testi[ColFrequenza], "2,50");
    EXPECT_EQ(cinque.Testi[ColRitardo], " 2");
    EXPECT_EQ(cinque.Testi[ColRitMax], " 0");  // the first draw, never measured, ages no run
    EXPECT_EQ(cinque.Testi[ColPercento], "40,0");
    EXPECT_EQ((*righe)[0].Testi[ColUsciti], " 0");  // the repeated line
    EXPECT_EQ((*righe)[0].Testi[ColRitardo], " 5");
    EXPECT_EQ((*righe)[14].Testi[ColRitMax], " 2");  // draws 2 and 3: the repeated line ages no run
    EXPECT_EQ(TestoDistribuzione(d, p.Statistiche, 1, 5), "7");

    const auto u = CalcolaUltimaEstrazione(p, d);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Numeri, "01-06-11-12-13");
    EXPECT_EQ(u->Titolo, "Ultima Colonna di Ricerca 01-01-2020");
    EXPECT_EQ(u->Ritardi, (std::vector<std::string>{"Tot. Ambi =  14", "1\xc2\xb0 Ambata =  0", "2\xc2\xb0 Ambata =  2",
                                                    "3\xc2\xb0 Ambata =  4", "4\xc2\xb0 Ambata =  4",
                                                    "5\xc2\xb0 Ambata =  4"}));
    EXPECT_FALSE(u->OltreFinestra);

    const auto ambo = CalcolaUltimaEstrazione(p, StatisticaRitardoAmbo());
    ASSERT_TRUE(ambo);
    ASSERT_EQ(ambo->Ritardi.size(), 11u);
    EXPECT_EQ(ambo->Ritardi[1], "Ambo 1-2 =  4");
    EXPECT_EQ(ambo->Ritardi[10], "Ambo 4-5 =  4");
    EXPECT_EQ(ambo->Ritardi[0], "Tot. Ambi =  40");
}

// Seven draws counted by hand.  01 02 come out in draws 3, 4 and 5 running
// (and in 1 and 7); draw 5 repeats draw 4's line; the newest line is not in
// order.  Ambata sums (line order): -, 5, 8 = 1+1+2+2+2, 9 = 0+0+3+3+3, the
// repeated line (all 0), 21 = 3+3+5+5+5, 20 = 1+1+6+6+6.  Pair 1-2 (the two
// smallest): -, 1 (06 07 never, one draw before), 1, 0, 0 (the draw just
// before holds it), 3 (06 07 three draws back), 1.
TEST_F(Archivio, CoppiaConsecutivaERigaRipetutaContateAMano) {
    const std::vector<NumeriEstrazione> sette = {{1, 2, 3, 4, 5},    {6, 7, 8, 9, 10},   {1, 2, 11, 12, 13},
                                                 {1, 2, 14, 15, 16}, {1, 2, 14, 15, 16}, {6, 7, 17, 18, 19},
                                                 {20, 2, 1, 21, 22}};
    InGioco(sette);
    struct Riga {
        int32_t valore;
        const char *usciti, *ritardo, *ritMax;
    };
    struct Pannello {
        const char* nome;
        const DescrizioneStatistica& d;
        int genere;
        std::vector<Riga> righe;  // every other value: never out, Ritardo 7
    };
    const Pannello pannelli[] = {
        // A run leaves out the repeated draw 5, as it leaves out draw 1:
        // 21 follows draws 2-4, 20 draws 2-4 and 6.  Ritardo still counts it.
        {"ambata",
         StatisticaRitardoAmbata(),
         1,
         {{5, " 1", " 5", " 0"},
          {8, " 1", " 4", " 1"},
          {9, " 1", " 3", " 2"},
          {20, " 1", " 0", " 4"},
          {21, " 1", " 1", " 3"}}},
        // Draws 4 and 5, 0 draws late, count for no row (not rows 3 and 4,
        // their line's index) and age the runs: 1 after draws 4-6, 3 after 2-5.
        {"pair 1-2", StatisticaRitardoAmbo(), 1, {{1, " 3", " 0", " 3"}, {3, " 1", " 1", " 4"}}},
    };
    for (const Pannello& x : pannelli) {
        const auto righe = CalcolaStatisticheValori(p, x.d, x.genere);
        ASSERT_TRUE(righe);
        for (int32_t v = x.d.Minimo; v <= x.d.Massimo; ++v) {
            Riga atteso{v, " 0", " 7", " 0"};
            for (const Riga& r : x.righe)
                if (r.valore == v) atteso = r;
            const auto& t = (*righe)[static_cast<size_t>(v - x.d.Minimo)].Testi;
            EXPECT_EQ(t[ColUsciti] + t[ColRitardo] + t[ColRitMax],
                      std::string(atteso.usciti) + atteso.ritardo + atteso.ritMax)
                << x.nome << " value " << v;
        }
    }
    EXPECT_EQ((*CalcolaStatisticheValori(p, StatisticaRitardoAmbo(), 1))[0].Testi[ColFrequenza], "2,33");

    // The labels of draw 4: 01 02 of the draw just before 0, the pairs with
    // 14, 15, 16 never together over three draws.
    InGioco({sette.begin(), sette.begin() + 4});
    const auto u = CalcolaUltimaEstrazione(p, StatisticaRitardoAmbo());
    ASSERT_TRUE(u);
    ASSERT_EQ(u->Ritardi.size(), 11u);
    EXPECT_EQ(u->Ritardi[0], "Tot. Ambi =  27");
    EXPECT_EQ(u->Ritardi[1], "Ambo 1-2 =  0");
    EXPECT_EQ(u->Ritardi[2], "Ambo 1-3 =  3");
}

TEST(StatisticheRitardi, SeicentoUsciteSuCinquemila) {
    std::vector<int32_t> misure(5000, 7);
    for (size_t i = 0; i < 600; ++i) misure[i * 8] = 30;
    const auto f = FigureMisura(misure, 5000, 1, 1200);
    const RigaStatistica r = TestiFigura(30, f[29], 5000);
    EXPECT_EQ(r.Testi[ColPercento], "12,0");
    EXPECT_EQ(r.Testi[ColFrequenza], "8,33");
}

TEST(StatisticheRitardi, TestoDelleSomme) {
    struct Caso {
        int64_t fisso;
        bool decimale;
        const char* testo;
    };
    for (const Caso& k : {Caso{125000, true, "12,5"}, Caso{123400, true, "12,34"}, Caso{120000, true, "12"},
                          Caso{0, true, "0"}, Caso{400000, false, " 40"}})
        EXPECT_EQ(TestoSommaRitardiVari(k.fisso, k.decimale), k.testo) << k.fisso;
}

// Three draws by hand: row i's Usciti as the numbers stood then, Ritardo as
// they stand at the end.
TEST(StatisticheRitardi, RigheRitardiVariAMano) {
    const std::vector<NumeriEstrazione> e = {{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}, {1, 2, 10, 11, 12}};
    const auto r = RigheRitardiVari({RigaProva({1, 2, 3, 4, 5}), RigaProva({1, 6, 7, 8, 9}), RigaProva({1, 2, 10, 11, 12})}, e);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Testi[0], "1");
    EXPECT_EQ(r[0].Testi[1], "01-02-03-04-05");
    EXPECT_EQ(r[0].Testi[2], " 5");
    EXPECT_EQ(r[0].Testi[4], " 6");  // 3, 4 and 5 are 2 draws late; 1 and 2 are in the last draw
    EXPECT_EQ(r[2].Testi[2], " 8");
    EXPECT_EQ(r[2].Testi[4], " 0");
    EXPECT_EQ(r[2].Testi[3], "11,5");  // 3/3 + 3/2 + 3/1 three times
}

// 6,200 draws: the window's 5,000 rows, the newest one holding exactly the
// six sums the condition computes for a column of that draw.
TEST_F(Archivio, RitardiVariSuSeimiladuecentoEstrazioni) {
    auto draws = Casuali(7, 6200, 50);
    InGioco(draws);
    const auto r = CalcolaStatisticheRitardiVari(p);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 5000u);
    ColonnaNumeri col = draws.back();
    std::sort(col.begin(), col.end());
    const ValoriRitardiVari v = RitardiVariDellArchivio(p.Archivio);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r->back().Somme[static_cast<size_t>(k)], SommaRitardiVari(col, v[static_cast<size_t>(k)])) << k;
    EXPECT_EQ(r->front().Testi[1], RigaProva({draws[1200][0], draws[1200][1], draws[1200][2], draws[1200][3], draws[1200][4]}).substr(0, 14));
}

namespace {

struct Conteggio {
    std::vector<int64_t> U;
    std::vector<int32_t> R, M;
};

// The panel figures counted draw by draw, apart from the shared pass.  A
// draw whose measure lies beyond the panel where `ignoraOltre` (a pair delay
// above 1200) is not there at all; every other draw keeps its place.  Draw 1,
// never measured, and a repeated line (MisuraSoloConteggio) age no run; a
// damaged line (measure -1), or a value outside the panel, ages every run.  "Ritardo" is the draws kept after
// the value's last exit (0 when the newest has it), N for a value never out.
Conteggio ContaAMano(const std::vector<int32_t>& misure, int32_t n, int32_t minimo, int32_t massimo, bool ignoraOltre) {
    const size_t k = static_cast<size_t>(massimo - minimo + 1);
    Conteggio c{std::vector<int64_t>(k, 0), std::vector<int32_t>(k, 0), std::vector<int32_t>(k, 0)};
    std::vector<int32_t> assenza(k, 0), ultima(k, 0);
    int32_t tenute = 0;
    for (size_t j = 0; j < misure.size(); ++j) {
        const int32_t s = misure[j];
        if (ignoraOltre && s > massimo) continue;
        ++tenute;
        if (j == 0 || s == MisuraSoloConteggio) continue;
        if (s < minimo || s > massimo) {
            for (int32_t& x : assenza) ++x;
            continue;
        }
        const size_t v = static_cast<size_t>(s - minimo);
        ++c.U[v];
        ultima[v] = tenute;
        for (size_t e = 0; e < k; ++e)
            if (e != v) ++assenza[e];
        c.M[v] = std::max(c.M[v], assenza[v]);
        assenza[v] = 0;
    }
    for (size_t v = 0; v < k; ++v) c.R[v] = c.U[v] == 0 ? n : tenute - ultima[v];
    return c;
}

// The delay of pair `coppia` (1..10) of every draw by a plain backward scan:
// the draws between it and the newest earlier draw holding both numbers, as
// the archive counts a pair's delay (0 when that draw is the one just
// before); the count of earlier draws when none does; -1 for a draw that is
// no column.
std::vector<int32_t> RitardiAmboAMano(const std::vector<NumeriEstrazione>& draws, int coppia) {
    static constexpr int posizioni[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                             {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    std::vector<int32_t> r(draws.size(), -1);
    for (size_t j = 0; j < draws.size(); ++j) {
        const ColonnaNumeri col = EstrazioneOrdinata(draws[j]);
        if (!ColonnaValida(col)) continue;
        const uint8_t a = col[static_cast<size_t>(posizioni[coppia - 1][0])];
        const uint8_t b = col[static_cast<size_t>(posizioni[coppia - 1][1])];
        auto tiene = [](const NumeriEstrazione& e, uint8_t x) { return std::find(e.begin(), e.end(), x) != e.end(); };
        r[j] = static_cast<int32_t>(j);
        for (size_t i = j; i-- > 0;)
            if (tiene(draws[i], a) && tiene(draws[i], b)) {
                r[j] = static_cast<int32_t>(j - i - 1);
                break;
            }
    }
    return r;
}

void Confronta(const DescrizioneStatistica& d, const std::vector<NumeriEstrazione>& draws, int genere,
               const std::vector<int32_t>& misure, bool ignoraOltre, const std::string& nome) {
    const int32_t n = static_cast<int32_t>(draws.size());
    const Conteggio atteso = ContaAMano(misure, n, d.Minimo, d.Massimo, ignoraOltre);
    const auto righe = StatisticheValoriDi(d, draws, n, genere);
    int diversi = 0;
    for (int32_t v = d.Minimo; v <= d.Massimo; ++v) {
        const size_t i = static_cast<size_t>(v - d.Minimo);
        const auto& t = righe[i].Testi;
        const bool uguale = t[ColUsciti] == TestoConSegno(atteso.U[i]) && t[ColRitardo] == TestoConSegno(atteso.R[i]) &&
                            t[ColRitMax] == TestoConSegno(atteso.M[i]);
        if (!uguale && ++diversi <= 3)
            ADD_FAILURE() << nome << " value " << v << ": " << t[ColUsciti] << t[ColRitardo] << t[ColRitMax] << " for "
                          << atteso.U[i] << " " << atteso.R[i] << " " << atteso.M[i];
    }
    EXPECT_EQ(diversi, 0) << nome;
}

}  // namespace

// Counted independently over the shipped archive and a 6,200-draw one: the
// "Ritardo Somma Ambata" rows and the "Ritardo Ambi" rows of every pair.
TEST(StatisticheRitardi, ContiIndipendentiDeiDuePannelli) {
    std::vector<NumeriEstrazione> spedito;
    ASSERT_TRUE(LeggiNumeriArchivio(std::filesystem::path(QS_DATI_SORGENTE) / "nebu/archivio2.cna", spedito));
    ASSERT_EQ(spedito.size(), 2000u);
    std::vector<NumeriEstrazione> lungo = Casuali(11, 6200, 50);
    for (const std::vector<NumeriEstrazione>* draws : {&spedito, &lungo}) {
        const std::string nome = draws == &spedito ? "shipped" : "6200";
        Confronta(StatisticaRitardoAmbata(), *draws, 1, StatisticaRitardoAmbata().Misure(*draws, 1), false,
                  nome + " ambata");
        for (int coppia = 1; coppia <= 10; ++coppia)
            Confronta(StatisticaRitardoAmbo(), *draws, coppia, RitardiAmboAMano(*draws, coppia), true,
                      nome + " pair " + std::to_string(coppia));
    }
    // Pair 1-2 of the newest shipped draw (03-13) came out 233 draws back.
    // Eleven shipped draws hold the pair 1-2 of the draw just before, 0 draws
    // late (five of them, past line 1200, were once filed beyond the panel);
    // one delay of pair 1-3 lies beyond the panel and counts in no delay.
    const auto uno = StatisticheValoriDi(StatisticaRitardoAmbo(), spedito, 2000, 1);
    EXPECT_EQ(uno[232].Testi[ColRitardo], " 0");
    const auto ritardi = RitardiAmboAMano(spedito, 1);
    EXPECT_EQ(std::count(ritardi.begin() + 1, ritardi.end(), 0), 11);
    const auto tredici = RitardiAmboAMano(spedito, 2);
    EXPECT_EQ(std::count_if(tredici.begin(), tredici.end(), [](int32_t r) { return r > 1200; }), 1);
}
