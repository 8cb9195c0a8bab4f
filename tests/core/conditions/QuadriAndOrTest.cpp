// The AND/OR frames as the editor works on them: the list stored into the
// frame tables and judged by the engine, the refusals, the OR-count check,
// the feasible ranges, the .car file, the text import and the statistics of
// the highlighted column.
#include <gtest/gtest.h>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "core/conditions/QuadriAndOr.h"
#include "core/conditions/StatisticheValori.h"
#include "core/development/Decisione.h"
#include "core/development/Preparazione.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

uint64_t Insieme(std::initializer_list<int> numeri) {
    uint64_t m = 0;
    for (int x : numeri) m |= uint64_t{1} << x;
    return m;
}

RigaFiltro Riga(std::initializer_list<int> numeri, std::initializer_list<int> presenze) {
    RigaFiltro r;
    r.Numeri = Insieme(numeri);
    for (int h : presenze) r.Punti[static_cast<size_t>(h)] = ValorePresenza;
    return r;
}

struct Quadri : ::testing::Test {
    CartellaProva cartella;
    Programma p{cartella.Percorso(), 1000};
    TabelleCondizioni& t = p.Condizioni;
    ElencoColonneFiltro e = NuovoElencoQuadro();
    DomandeProva d;
};

}  // namespace

// What the editor stores is what the development tests: an AND frame with
// "Colonne Indovinate:" 2..3 and "Punti Tra:" 0..0 (no maximum).
TEST_F(Quadri, QuadroAndMemorizzatoEGiudicato) {
    for (int i = 0; i < 4; ++i) e[i + 1] = Riga({1 + i, 10 + i}, {1});
    ASSERT_TRUE(ConvalidaQuadro(e, t, 3).Valida);
    EXPECT_EQ(t.NumColonneQuadri[3], 4);
    t.QuadriAttivi[3] = 1;
    t.LogicaQuadri[3] = 1;
    ScegliLimiteQuadro(t, 3, 0, 2);
    ScegliLimiteQuadro(t, 3, 1, 3);
    ContestoProve c;
    ElencaQuadriAttivi(p, c, true);
    struct Caso {
        std::initializer_list<int> colonna;
        bool accettata;
    } casi[] = {
        {{1, 2, 3, 4, 30}, false},    // four filter columns hit once
        {{1, 2, 3, 40, 30}, true},    // three
        {{1, 2, 33, 40, 30}, true},   // two
        {{1, 22, 33, 40, 30}, false}, // one
        {{1, 10, 2, 3, 30}, true},    // one column hit twice (not admitted), two once: whatever the points
    };
    for (const Caso& k : casi)
        EXPECT_EQ(VerificaQuadri(c, Insieme(k.colonna)) != QuadroRifiutato, k.accettata);
    // The list read back from the tables is the list stored.
    ElencoColonneFiltro letto = NuovoElencoQuadro();
    CompilaQuadro(letto, t, 3);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(letto[r], e[r]) << r;
}

// The refusals name their row and store nothing; a last row with presences
// and no numbers ends the list; the recount stores every row as it is.
TEST_F(Quadri, ConvalidaEMemorizzazione) {
    e[1] = Riga({5}, {1});
    ASSERT_TRUE(ConvalidaQuadro(e, t, 1).Valida);
    const TabelleCondizioni prima = t;

    e[2] = Riga({6}, {1});
    e[3] = Riga({7}, {1});
    e[5] = Riga({8}, {1});
    EsitoConvalidaQuadro esito = ConvalidaQuadro(e, t, 1);
    EXPECT_FALSE(esito.Valida);
    EXPECT_EQ(esito.Riga, 4);
    ASSERT_TRUE(esito.Rifiuto);
    EXPECT_EQ(esito.Rifiuto->Titolo, "Colonna filtro mancante:");
    EXPECT_EQ(esito.Rifiuto->Righe[0], "Nella colonna N° 4");
    EXPECT_EQ(t.NumColonneQuadri, prima.NumColonneQuadri);

    e[4] = Riga({9, 10}, {});
    esito = ConvalidaQuadro(e, t, 1);
    EXPECT_EQ(esito.Riga, 4);
    EXPECT_EQ(esito.Rifiuto->Titolo, "Punti colonna o consecutivi mancanti:");
    EXPECT_EQ(esito.Rifiuto->Righe[3], "conseguire nella colonna filtro N° 4");
    EXPECT_EQ(t.NumColonneQuadri[1], 1);

    e[4].Punti[0] = ValorePresenza;
    e[6] = Riga({}, {2});  // presences without numbers: the end of the list
    esito = ConvalidaQuadro(e, t, 1);
    EXPECT_TRUE(esito.Valida);
    EXPECT_EQ(t.NumColonneQuadri[1], 5);
    EXPECT_EQ(t.PresenzeQuadri[1][6], (RigaValori{}));

    // A full list is 1,000 filter columns.
    for (int r = 1; r <= MaxColonneQuadro; ++r) e[r] = Riga({r % 50 + 1}, {0});
    EXPECT_EQ(ConvalidaQuadro(e, t, 20).Colonne, MaxColonneQuadro);

    // The recount stores the rows in use, empty ones too; none leaves the frame empty.
    ElencoColonneFiltro r = NuovoElencoQuadro();
    r[1] = Riga({1}, {1});
    r[3] = Riga({3}, {1});
    MemorizzaGriglia(r, 3, t, 2);
    EXPECT_EQ(t.NumColonneQuadri[2], 3);
    EXPECT_EQ(t.NumeriQuadro[2][2], RigaNumeri{});
    EXPECT_EQ(t.PresenzeQuadri[2][3][1], 1);
    MemorizzaGriglia(r, 0, t, 2);
    EXPECT_EQ(t.NumColonneQuadri[2], 0);
    EXPECT_EQ(t.PresenzeQuadri[2][1], (RigaValori{}));
}

// At "OK": frames without columns go inactive, ticks above the OR count are
// cleared, and OR frames with no tick among 0..n refuse the close.
TEST_F(Quadri, QuadriInOrAllaChiusura) {
    for (int f : {2, 5, 9}) {
        t.QuadriAttivi[f] = 1;
        t.LogicaQuadri[f] = 0;
        t.NumColonneQuadri[f] = f == 9 ? 0 : 1;
    }
    t.QuadriInOrDaIndovinare[7] = 1;
    EsitoQuadriInOr esito = ControllaQuadriInOr(t);
    EXPECT_EQ(esito.QuadriInOr, 2);
    ASSERT_TRUE(esito.Rifiuto);
    EXPECT_EQ(esito.Rifiuto->Titolo, "Quadri in OR Inseriti: 2");
    EXPECT_EQ(t.QuadriAttivi[9], 0);
    EXPECT_EQ(t.QuadriInOrDaIndovinare[7], 0);

    t.QuadriInOrDaIndovinare[0] = 1;  // none of the OR frames: a valid choice
    EXPECT_FALSE(ControllaQuadriInOr(t).Rifiuto);

    // No OR frame: every tick above 0 cleared, nothing asked.
    t.LogicaQuadri[2] = t.LogicaQuadri[5] = 1;
    t.QuadriInOrDaIndovinare.fill(1);
    esito = ControllaQuadriInOr(t);
    EXPECT_EQ(esito.QuadriInOr, 0);
    EXPECT_FALSE(esito.Rifiuto);
    EXPECT_EQ(t.QuadriInOrDaIndovinare[0], 1);
    EXPECT_EQ(t.QuadriInOrDaIndovinare[1], 0);
}

// The ranges follow the rows with presences; stored limits are only lowered;
// Min and Max move together.
TEST_F(Quadri, LimitiPossibili) {
    for (int r = 1; r <= 4; ++r) e[r] = Riga({r}, {1});
    e[6] = Riga({6}, {1});  // after a row without presences: not counted
    EXPECT_EQ(ColonneConPresenze(e), 4);
    t.IndovinateMin[1] = 9;
    t.IndovinateMax[1] = 0;
    t.PuntiTraMin[1] = 3;
    t.PuntiTraMax[1] = 30;
    const LimitiQuadro l = AbbassaLimitiQuadro(t, 1, 2);
    EXPECT_EQ(l.MaxIndovinate, 2);
    EXPECT_EQ(l.MaxPunti, 10);
    EXPECT_EQ(t.IndovinateMin[1], 2);
    EXPECT_EQ(t.IndovinateMax[1], 0);  // "no limit" stays
    EXPECT_EQ(t.PuntiTraMin[1], 3);
    EXPECT_EQ(t.PuntiTraMax[1], 10);

    ScegliLimiteQuadro(t, 1, 2, 9);  // Min within Max: Max stays
    EXPECT_EQ(t.PuntiTraMax[1], 10);
    ScegliLimiteQuadro(t, 1, 2, 12);  // Min above Max raises Max
    EXPECT_EQ(t.PuntiTraMax[1], 12);
    ScegliLimiteQuadro(t, 1, 3, 5);  // Max below Min lowers Min
    EXPECT_EQ(t.PuntiTraMin[1], 5);
    EXPECT_EQ(LimiteQuadro(t, 1, 3), 5);
}

TEST_F(Quadri, CopiaDeiQuadri) {
    e[1] = Riga({1, 2}, {0, 1});
    ConvalidaQuadro(e, t, 4);
    t.QuadriAttivi[4] = 1;
    const TabelleCondizioni copia = t;
    e[1] = Riga({3}, {2});
    ConvalidaQuadro(e, t, 4);
    ConvalidaQuadro(e, t, 7);
    t.QuadriAttivi[7] = 1;
    t.CondAttiva[5] = 1;  // not a frame: left alone
    CopiaTabelleQuadri(copia, t);
    EXPECT_EQ(t.NumColonneQuadri, copia.NumColonneQuadri);
    EXPECT_EQ(t.NumeriQuadro, copia.NumeriQuadro);
    EXPECT_EQ(t.PresenzeQuadri, copia.PresenzeQuadri);
    EXPECT_EQ(t.QuadriAttivi, copia.QuadriAttivi);
    EXPECT_EQ(t.CondAttiva[5], 1);
}

// The frame file: a round trip, the line rules, the refusals that leave the
// list as it was, the limit.
TEST_F(Quadri, FileCar) {
    e[1] = Riga({3, 12, 40}, {0, 2, 3});
    e[2] = Riga({5}, {1});
    e[4] = Riga({9}, {1});  // after the gap: not saved
    const auto righe = RigheFileCar(e);
    EXPECT_EQ(righe, (std::vector<std::string>{"3    12  40  ", "5    ", "023", "1"}));
    const auto file = cartella / "andor/prova.car";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(SalvaFileCar(file, e), "");

    ElencoColonneFiltro l = NuovoElencoQuadro();
    l[1] = Riga({50}, {5});
    EsitoAccoda esito = AccodaFileCar(l, file, "prova.car", d);
    EXPECT_TRUE(esito.Accodato);
    EXPECT_EQ(esito.Ultima, 3);
    EXPECT_EQ(l[2], e[1]);
    EXPECT_EQ(l[3], e[2]);
    EXPECT_TRUE(d.chieste.empty());

    struct Caso {
        std::vector<std::string> righe;
        std::optional<std::vector<uint64_t>> numeri;
    } casi[] = {
        {{"3    12  ", "7    ", "01", "5", "extra"}, std::vector<uint64_t>{Insieme({3, 12}), Insieme({7})}},
        {{"3    ", "7    ", "01"}, std::nullopt},               // 3 lines: a presences line missing
        {{"1", "2", "3", "4", "0", "1", "2"}, std::nullopt},    // 7 lines
        {{"51  7    99  ", "0"}, std::vector<uint64_t>{Insieme({7})}},  // outside 1..50 dropped
        {{"", "0"}, std::nullopt},                              // a column without numbers
        {{"5    ", "0x"}, std::nullopt},                        // presences that are no digits
        {{"5    "}, std::vector<uint64_t>{}},                   // one line: nothing
    };
    for (const Caso& k : casi) {
        const auto letto = RigheDaFileCar(k.righe);
        ASSERT_EQ(letto.has_value(), k.numeri.has_value()) << k.righe[0];
        if (!letto) continue;
        ASSERT_EQ(letto->size(), k.numeri->size());
        for (size_t i = 0; i < letto->size(); ++i) EXPECT_EQ((*letto)[i].Numeri, (*k.numeri)[i]);
    }

    // A damaged file is told and changes nothing.
    cartella.Scrivi("andor/rotta.car", "3    \r\n7    \r\n01\r\n");
    const ElencoColonneFiltro prima = l;
    esito = AccodaFileCar(l, cartella / "andor/rotta.car", "rotta.car", d);
    EXPECT_FALSE(esito.Accodato);
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Matrice manomessa:");
    EXPECT_EQ(d.chieste[0].Righe[3], "Eliminata: rotta.car");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(l[r], prima[r]);

    // 1,000 columns fit an empty frame only.
    std::string mille;
    for (int i = 0; i < 1000; ++i) mille += "1    \r\n";
    for (int i = 0; i < 1000; ++i) mille += "1\r\n";
    cartella.Scrivi("andor/mille.car", mille);
    esito = AccodaFileCar(l, cartella / "andor/mille.car", "mille.car", d);
    EXPECT_FALSE(esito.Accodato);
    EXPECT_EQ(d.chieste.back().Titolo, "Troppe colonne filtro: Max 1000");
    EXPECT_EQ(d.chieste.back().Righe[1], "Troppe colonne  N°= 1003");
    ElencoColonneFiltro vuoto = NuovoElencoQuadro();
    EXPECT_EQ(AccodaFileCar(vuoto, cartella / "andor/mille.car", "mille.car", d).Ultima, 1000);
}

TEST_F(Quadri, ImportazioneDaTesto) {
    cartella.Scrivi("quv/a.txt", "12, 7, 12, 51, 0, 3\r\nnessun numero\r\n123\r\n");
    e[1] = Riga({1}, {1});
    const EsitoAccoda esito = AccodaTestoQuadro(e, cartella / "quv/a.txt", d);
    EXPECT_TRUE(esito.Accodato);
    EXPECT_EQ(esito.Prima, 1);
    EXPECT_EQ(esito.Ultima, 3);
    EXPECT_EQ(e[2].Numeri, Insieme({3, 7, 12}));
    EXPECT_EQ(e[3].Numeri, Insieme({3, 12}));
    EXPECT_FALSE(HaPresenze(e[2]));

    // 998 rows and three lines: refused on the line count, 1001.
    ElencoColonneFiltro pieno = NuovoElencoQuadro();
    for (int r = 1; r <= 998; ++r) pieno[r] = Riga({1}, {1});
    EXPECT_FALSE(AccodaTestoQuadro(pieno, cartella / "quv/a.txt", d).Accodato);
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Righe[1], "Troppe colonne  N°= 1001");
    EXPECT_TRUE(pieno[999].Vuota());
}

// A frame's list as the tools' target: presences only, its messages, the
// limit of 1,000, the range deletion.
TEST_F(Quadri, StrumentiSulQuadro) {
    DestinazioneQuadro q(e);
    EXPECT_EQ(q.Capienza(), 1000);
    EXPECT_FALSE(q.StatiScelti());
    q.Stati.Punti[2] = ValorePresenza;
    const std::vector<std::array<uint8_t, 5>> estrazioni(3, {1, 2, 3, 4, 5});
    e[1] = Riga({9}, {});  // numbers without presences: kept, the import goes after it
    for (int r = 2; r <= 998; ++r) e[r] = Riga({1}, {1});
    EXPECT_TRUE(ImportaVincenti(q, estrazioni, 1, 3, d).OltreCapienza);
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Colonne filtro:");
    EXPECT_EQ(d.chieste[0].Righe[1], "Troppe colonne  N°= 1001");
    EXPECT_EQ(d.chieste[0].Righe[2], "Max 1000 colonne");
    EXPECT_EQ(ImportaVincenti(q, estrazioni, 1, 2, d).Piene, 1000);
    EXPECT_EQ(e[1], Riga({9}, {}));
    EXPECT_EQ(e[1000].Numeri, Insieme({1, 2, 3, 4, 5}));
    EXPECT_EQ(TestoPresenze(e[1000]), "2");
    q.FinestraSistemi = true;
    q.AvvisaTroppeColonne(d, 1001);
    ASSERT_EQ(d.caselle.size(), 1u);
    EXPECT_EQ(d.caselle[0].Testo, "Troppe colonne  N°= 1001\nMax 1000 colonne");
    EXPECT_TRUE(q.ApertaOltreCapienza());

    ElencoColonneFiltro dieci = NuovoElencoQuadro();
    for (int r = 1; r <= 10; ++r) dieci[r] = Riga({r}, {1});
    DestinazioneQuadro qd(dieci);
    EXPECT_EQ(EliminaIntervallo(qd, 3, 7), 5);
    EXPECT_EQ(dieci[3].Numeri, Insieme({8}));
    EXPECT_EQ(dieci.UltimaPiena(), 5);
}

// The figures of the highlighted column over 100 draws: its hits are the value.
TEST_F(Quadri, StatisticheDellaColonna) {
    const uint64_t colonna = Insieme({1, 2, 3, 4, 5});
    std::vector<NumeriEstrazione> estrazioni(100, NumeriEstrazione{40, 41, 42, 43, 44});
    // 5 hits four times, last at draw 60; 4 hits four times, last at 50; 3 hits four times, last at 76.
    for (int j : {10, 20, 30, 60}) estrazioni[static_cast<size_t>(j - 1)] = {1, 2, 3, 4, 5};
    for (int j : {5, 15, 25, 50}) estrazioni[static_cast<size_t>(j - 1)] = {1, 2, 3, 4, 45};
    for (int j : {7, 17, 27, 76}) estrazioni[static_cast<size_t>(j - 1)] = {1, 2, 3, 44, 45};
    const auto righe = StatisticheValoriDi(StatisticaColonnaFiltro(colonna), estrazioni, 100, 0);
    ASSERT_EQ(righe.size(), 6u);
    struct Caso {
        int valore;
        const char *frequenza, *ritardo, *ciclo;
        int classe;
    } casi[] = {{5, "25,00", " 40", "1,60", 1}, {4, "25,00", " 50", "2,00", 2}, {3, "25,00", " 24", "0,96", 0}};
    for (const Caso& k : casi) {
        const RigaStatistica& r = righe[static_cast<size_t>(k.valore)];
        EXPECT_EQ(r.Testi[ColUsciti], " 4") << k.valore;
        EXPECT_EQ(r.Testi[ColFrequenza], k.frequenza) << k.valore;
        EXPECT_EQ(r.Testi[ColRitardo], k.ritardo) << k.valore;
        EXPECT_EQ(r.Testi[ColCiclo], k.ciclo) << k.valore;
        EXPECT_EQ(r.ClasseCiclo, k.classe) << k.valore;
    }
}
