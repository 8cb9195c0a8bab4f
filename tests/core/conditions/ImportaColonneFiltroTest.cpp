// The list tools' rules: the Da/A range, the winning columns appended as
// filter columns and the states of a range rewritten.
#include <gtest/gtest.h>

#include "core/conditions/ImportaColonneFiltro.h"

namespace {

uint64_t Insieme(std::initializer_list<int> numeri) {
    uint64_t m = 0;
    for (int x : numeri) m |= uint64_t{1} << x;
    return m;
}

std::vector<std::array<uint8_t, 5>> Archivio(int n) {
    std::vector<std::array<uint8_t, 5>> a;
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<uint8_t>(i % 45 + 1);
        a.push_back({b, uint8_t(b + 1), uint8_t(b + 2), uint8_t(b + 3), uint8_t(b + 5)});
    }
    return a;
}

// Points 3, 4, 5 admitted; consecutive 2 a recovery of level "B ".
RigaFiltro Stati() {
    RigaFiltro s;
    for (int v : {3, 4, 5}) s.Punti[static_cast<size_t>(v)] = ValorePresenza;
    s.Consecutivi[2] = ValoreRecupero;
    s.Livelli[1][2] = 2;
    s.Livelli[0][1] = 7;  // a level left on a value that is no recovery is not written
    return s;
}

}  // namespace

TEST(RegolaDaA, DaZeroContaComeUnoEAEAlzato) {
    struct Caso {
        int da, a, daShown, aShown, prima, n;
    } casi[] = {
        {0, 5, 0, 5, 1, 5},  // 0..5: lines 1..5
        {3, 0, 3, 3, 3, 1},  // A raised to Da
        {0, 0, 0, 0, 1, 0},  // nothing
        {2, 5, 2, 5, 2, 4},
        {7, 7, 7, 7, 7, 1},
    };
    for (const Caso& c : casi) {
        const IntervalloDaA i = RegolaDaA(c.da, c.a);
        EXPECT_EQ(i.Da, c.daShown) << c.da << ".." << c.a;
        EXPECT_EQ(i.A, c.aShown) << c.da << ".." << c.a;
        EXPECT_EQ(i.Prima, c.prima) << c.da << ".." << c.a;
        EXPECT_EQ(i.N, c.n) << c.da << ".." << c.a;
    }
}

TEST(ImportaVincenti, AccodaLeEstrazioniConGliStatiScelti) {
    ElencoColonneFiltro e;
    e[1].Numeri = Insieme({40, 41});
    const auto archivio = Archivio(10);
    const EsitoImportaVincenti esito = ImportaVincenti(e, archivio, 3, 0, Stati());
    EXPECT_EQ(esito.Scritte, 1);
    EXPECT_EQ(esito.Piene, 2);
    EXPECT_FALSE(esito.Avviso);
    // Line 3 of the archive: 3 4 5 6 8.
    EXPECT_EQ(TestoColonnaFiltro(e[2], 1), " 3    4    5    6    8    ");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 2), "345");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 3), "");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 4), "------------");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 6), "2");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 7), "----B ------");
    EXPECT_EQ(e[1].Numeri, Insieme({40, 41}));  // the row before untouched

    // Da 0 and A 0 write nothing; the list stays as it was.
    const ElencoColonneFiltro prima = e;
    EXPECT_EQ(ImportaVincenti(e, archivio, 0, 0, Stati()).Piene, 0);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(e[r], prima[r]);

    // Da 0 and A 5: lines 1..5, in the archive's order, after the last filled row.
    EXPECT_EQ(ImportaVincenti(e, archivio, 0, 5, Stati()).Piene, 7);
    EXPECT_EQ(e[3].Numeri, Insieme({1, 2, 3, 4, 6}));
    EXPECT_EQ(e[7].Numeri, Insieme({5, 6, 7, 8, 10}));
}

// An empty row followed by filled ones: the import goes after the last filled
// row and never over one.
TEST(ImportaVincenti, NonScriveSopraRighePieneDopoUnBuco) {
    ElencoColonneFiltro e;
    e[1].Numeri = Insieme({1, 2});
    e[3].Numeri = Insieme({3, 4});
    EXPECT_EQ(ImportaVincenti(e, Archivio(2), 1, 2, Stati()).Piene, 5);
    EXPECT_EQ(e[3].Numeri, Insieme({3, 4}));
    EXPECT_TRUE(e[2].Vuota());
    EXPECT_FALSE(e[4].Vuota());
    EXPECT_FALSE(e[5].Vuota());
}

TEST(ImportaVincenti, LimiteDiDiecimilaRighe) {
    const auto archivio = Archivio(20);
    ElencoColonneFiltro e;
    for (int r = 1; r <= 9995; ++r) e[r].Numeri = Insieme({1, 2, 3});
    ElencoColonneFiltro oltre = e;
    // 9,995 + 5 = 10,000 fits.
    EXPECT_EQ(ImportaVincenti(e, archivio, 1, 5, Stati()).Piene, 10000);
    // 9,995 + 6 = 10,001 is refused with the total, and nothing is written.
    const EsitoImportaVincenti esito = ImportaVincenti(oltre, archivio, 1, 6, Stati());
    EXPECT_EQ(esito.Piene, 0);
    ASSERT_TRUE(esito.Avviso);
    EXPECT_EQ(esito.Avviso->Titolo, "Colonne filtro And:");
    EXPECT_EQ(esito.Avviso->Righe[1], "Troppe colonne  N°= 10001");
    EXPECT_EQ(esito.Avviso->Righe[2], "Max 10000 colonne");
    EXPECT_TRUE(oltre[9996].Vuota());
}

// A damaged draw is not a column: it is left out and counted, the others keep
// their order.  An empty archive offers nothing.
TEST(ImportaVincenti, EstrazioniDanneggiateEscluse) {
    auto archivio = Archivio(4);
    archivio[1][2] = 0;
    ElencoColonneFiltro e;
    const EsitoImportaVincenti esito = ImportaVincenti(e, archivio, 1, 4, Stati());
    EXPECT_EQ(esito.Scritte, 3);
    EXPECT_EQ(esito.Scartate, 1);
    ASSERT_TRUE(esito.Avviso);
    EXPECT_NE(esito.Avviso->Righe[1].find("1"), std::string::npos);
    EXPECT_EQ(e[2].Numeri, Insieme({3, 4, 5, 6, 8}));
    EXPECT_EQ(ImportaVincenti(e, {}, 1, 3, Stati()).Piene, 0);
}

TEST(ModificaPunteggi, RiscriveGliStatiETieneINumeri) {
    ElencoColonneFiltro e;
    for (int r = 1; r <= 4; ++r) {
        e[r].Numeri = Insieme({r, r + 10});
        e[r].Punti[0] = ValorePresenza;
        e[r].Consecutivi[1] = ValoreRecupero;
        e[r].Livelli[1][1] = 3;
    }
    EXPECT_EQ(ModificaPunteggi(e, 0, 2, Stati()), 2);
    for (int r : {1, 2}) {
        EXPECT_EQ(e[r].Numeri, Insieme({r, r + 10}));
        EXPECT_EQ(TestoColonnaFiltro(e[r], 2), "345");
        EXPECT_EQ(TestoColonnaFiltro(e[r], 6), "2");  // every state rewritten, old ones gone
        EXPECT_EQ(e[r].Livelli[1][1], 0);
    }
    EXPECT_EQ(TestoColonnaFiltro(e[3], 2), "0");
}

TEST(EliminaIntervallo, RigheSpostateEListaPienaSvuotata) {
    ElencoColonneFiltro e;
    for (int r = 1; r <= 10; ++r) {
        e[r].Numeri = Insieme({r});
        e[r].Punti[static_cast<size_t>(r % 6)] = ValorePresenza;
    }
    EXPECT_EQ(EliminaIntervallo(e, 3, 5), 3);
    for (int r = 3; r <= 7; ++r) {
        EXPECT_EQ(e[r].Numeri, Insieme({r + 3})) << r;  // former 6..10 with their states
        EXPECT_EQ(e[r].Punti[static_cast<size_t>((r + 3) % 6)], ValorePresenza) << r;
    }
    EXPECT_TRUE(e[8].Vuota());
    EXPECT_EQ(EliminaIntervallo(e, 4, 2), 1);  // A below Da: row 4 alone
    EXPECT_EQ(e[4].Numeri, Insieme({8}));
    EXPECT_EQ(EliminaIntervallo(e, 0, 0), 0);

    ElencoColonneFiltro piena;
    for (int r = 1; r <= 10000; ++r) piena[r].Numeri = Insieme({1});
    EXPECT_EQ(EliminaIntervallo(piena, 0, 10000), 10000);
    EXPECT_EQ(piena.UltimaPiena(), 0);
}

TEST(SostituisciNumero, CasiDellaSostituzione) {
    struct Caso {
        const char* nome;
        const char *cerca, *nuovo;
        std::initializer_list<int> prima, dopo;
        int saltate;
    } casi[] = {
        {"7 by 12", "7", "12", {3, 7}, {3, 12}, 0},
        {"new already there", "7", "12", {7, 12}, {7, 12}, 1},
        {"new there, sought not", "9", "12", {3, 12}, {3, 12}, 1},
        {"sought missing", "9", "12", {3, 7}, {3, 7}, 0},
        {"new 0 removes", "7", "0", {3, 7}, {3}, 0},
        {"empty sought adds", "", "12", {3, 7}, {3, 7, 12}, 0},
        {"empty new skips", "7", "", {3, 7}, {3, 7}, 1},
        {"leading zeros", "07", "05", {3, 7}, {3, 5}, 0},
        {"new above 50 is 50", "7", "77", {3, 7}, {3, 50}, 0},
        {"sought above 50 matches nothing", "77", "12", {3, 7}, {3, 7}, 0},
    };
    for (const Caso& c : casi) {
        ElencoColonneFiltro e;
        e[1].Numeri = Insieme(c.prima);
        e[1].Punti[2] = ValorePresenza;
        const EsitoSostituzione esito = SostituisciNumero(e, 1, 0, NumeroDigitato(c.cerca), NumeroDigitato(c.nuovo, 50));
        EXPECT_EQ(e[1].Numeri, Insieme(c.dopo)) << c.nome;
        EXPECT_EQ(e[1].Punti[2], ValorePresenza) << c.nome;  // the states stay
        EXPECT_EQ(esito.Saltate, c.saltate) << c.nome;
        EXPECT_EQ(esito.Avviso.has_value(), c.saltate > 0) << c.nome;
    }
    // The message counts the skipped rows once.
    ElencoColonneFiltro e;
    for (int r = 1; r <= 3; ++r) e[r].Numeri = Insieme({r, 12});
    const EsitoSostituzione esito = SostituisciNumero(e, 1, 3, 7, 12);
    ASSERT_TRUE(esito.Avviso);
    EXPECT_EQ(esito.Avviso->Titolo, "Avviso:");
    EXPECT_EQ(esito.Avviso->Righe[1], "il numero in = [ 3]  Colonne");
    EXPECT_EQ(esito.Avviso->Righe[2], "Per il semplice motivo che il numero ");
}
