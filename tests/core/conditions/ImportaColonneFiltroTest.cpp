// The list tools' rules: the Da/A range, the winning columns and a saved
// system's lines appended as filter columns, the states of a range
// rewritten, the range deletion and the replacement.
#include <gtest/gtest.h>

#include "core/conditions/ImportaColonneFiltro.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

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

// The filter list with the states above chosen.
struct Lista {
    ElencoColonneFiltro e;
    DestinazioneFiltro d{e};
    DomandeProva domande;
    Lista() { d.Stati = Stati(); }
    EsitoImportazione Vincenti(const std::vector<std::array<uint8_t, 5>>& archivio, int da, int a) {
        return ImportaVincenti(d, archivio, da, a, domande);
    }
};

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
    Lista l;
    ElencoColonneFiltro& e = l.e;
    e[1].Numeri = Insieme({40, 41});
    const auto archivio = Archivio(10);
    const EsitoImportazione esito = l.Vincenti(archivio, 3, 0);
    EXPECT_EQ(esito.Scritte, 1);
    EXPECT_EQ(esito.Piene, 2);
    EXPECT_TRUE(l.domande.chieste.empty());
    // Line 3 of the archive: 3 4 5 6 8.
    EXPECT_EQ(TestoColonnaFiltro(e[2], 1), " 3    4    5    6    8    ");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 2), "345");
    // Columns 3, 5 and 6 of an imported row start with a blank.
    EXPECT_EQ(TestoColonnaFiltro(e[2], 3), " ");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 4), "------------");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 5), " ");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 6), " 2");
    EXPECT_EQ(TestoColonnaFiltro(e[2], 7), "----B ------");
    EXPECT_EQ(e[1].Numeri, Insieme({40, 41}));  // the row before untouched

    // Da 0 and A 0 write nothing; the list stays as it was.
    const ElencoColonneFiltro prima = e;
    EXPECT_EQ(l.Vincenti(archivio, 0, 0).Piene, 0);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(e[r], prima[r]);

    // Da 0 and A 5: lines 1..5, in the archive's order, after the last filled row.
    EXPECT_EQ(l.Vincenti(archivio, 0, 5).Piene, 7);
    EXPECT_EQ(e[3].Numeri, Insieme({1, 2, 3, 4, 6}));
    EXPECT_EQ(e[7].Numeri, Insieme({5, 6, 7, 8, 10}));
}

// An empty row followed by filled ones: the import goes after the last filled
// row and never over one.
TEST(ImportaVincenti, NonScriveSopraRighePieneDopoUnBuco) {
    Lista l;
    ElencoColonneFiltro& e = l.e;
    e[1].Numeri = Insieme({1, 2});
    e[3].Numeri = Insieme({3, 4});
    EXPECT_EQ(l.Vincenti(Archivio(2), 1, 2).Piene, 5);
    EXPECT_EQ(e[3].Numeri, Insieme({3, 4}));
    EXPECT_TRUE(e[2].Vuota());
    EXPECT_FALSE(e[4].Vuota());
    EXPECT_FALSE(e[5].Vuota());
}

TEST(ImportaVincenti, LimiteDiDiecimilaRighe) {
    const auto archivio = Archivio(20);
    Lista l, oltre;
    for (int r = 1; r <= 9995; ++r) l.e[r].Numeri = oltre.e[r].Numeri = Insieme({1, 2, 3});
    // 9,995 + 5 = 10,000 fits.
    EXPECT_EQ(l.Vincenti(archivio, 1, 5).Piene, 10000);
    // 9,995 + 6 = 10,001 is refused with the total, and nothing is written.
    const EsitoImportazione esito = oltre.Vincenti(archivio, 1, 6);
    EXPECT_EQ(esito.Piene, 0);
    EXPECT_TRUE(esito.OltreCapienza);
    ASSERT_EQ(oltre.domande.chieste.size(), 1u);
    const Messaggio& m = oltre.domande.chieste[0];
    EXPECT_EQ(m.Titolo, "Colonne filtro And:");
    EXPECT_EQ(m.Righe[1], "Troppe colonne  N°= 10001");
    EXPECT_EQ(m.Righe[2], "Max 10000 colonne");
    EXPECT_TRUE(oltre.e[9996].Vuota());
}

// A damaged draw is not a column: it is left out and counted, the others keep
// their order.  An empty archive offers nothing.
TEST(ImportaVincenti, EstrazioniDanneggiateEscluse) {
    auto archivio = Archivio(4);
    archivio[1][2] = 0;
    Lista l;
    const EsitoImportazione esito = l.Vincenti(archivio, 1, 4);
    EXPECT_EQ(esito.Scritte, 3);
    EXPECT_EQ(esito.Scartate, 1);
    ASSERT_EQ(l.domande.chieste.size(), 1u);
    EXPECT_EQ(l.domande.chieste[0].Righe[1], "Estrazioni danneggiate non importate: 1");
    EXPECT_EQ(l.e[2].Numeri, Insieme({3, 4, 5, 6, 8}));
    EXPECT_EQ(l.Vincenti({}, 1, 3).Piene, 0);
}

namespace {

// A saved system's column file of `n` lines, line k holding 1 2 3 4 and 4 + k (k <= 46).
std::string FileSistema(int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) {
        char riga[32];
        std::snprintf(riga, sizeof riga, " 1  2  3  4 %2d\r\n", 4 + (k - 1) % 46 + 1);
        s += riga;
    }
    return s;
}

}  // namespace

// Lines Da..A of a saved system appended after the last filled row, each with
// the chosen states; the row texts of the grid as they come out.
TEST(ImportaSistema, RigheDelSistemaConGliStati) {
    CartellaProva c;
    // Commas separate as blanks do.
    c.Scrivi("quv/prova.cna", "5,12,23,34,45\r\n 1  2  3  4  5 \r\n10, 20 ,30,40,50\r\n");
    const auto file = c / "quv/prova.cna";
    Lista l;
    // Punti 3, 4, 5 admitted, Punti 2 a recovery at level C, Consecutivi 1 admitted.
    l.d.Stati = {};
    for (int v : {3, 4, 5}) l.d.Stati.Punti[static_cast<size_t>(v)] = ValorePresenza;
    l.d.Stati.Punti[2] = ValoreRecupero;
    l.d.Stati.Livelli[0][2] = 3;
    l.d.Stati.Consecutivi[1] = ValorePresenza;
    l.e[1].Numeri = Insieme({7});
    EXPECT_EQ(RigheImportabili(l.d, file, l.domande), 3);

    EXPECT_EQ(ImportaSistema(l.d, file, "prova", 0, 2, l.domande).Piene, 3);
    EXPECT_EQ(TestoColonnaFiltro(l.e[2], 1), " 5    12  23  34  45  ");
    EXPECT_EQ(TestoColonnaFiltro(l.e[3], 1), " 1    2    3    4    5    ");
    const char* attesi[8] = {nullptr, nullptr, "345", " 2", "----C ------", " 1", " ", "------------"};
    for (int col = 2; col <= 7; ++col) EXPECT_EQ(TestoColonnaFiltro(l.e[3], col), attesi[col]) << col;
    EXPECT_EQ(l.e[1].Numeri, Insieme({7}));

    // Da 3 and A 1: line 3 alone; Da 0 and A 0 nothing.
    EXPECT_EQ(ImportaSistema(l.d, file, "prova", 3, 1, l.domande).Piene, 4);
    EXPECT_EQ(l.e[4].Numeri, Insieme({10, 20, 30, 40, 50}));
    const EsitoImportazione niente = ImportaSistema(l.d, file, "prova", 0, 0, l.domande);
    EXPECT_EQ(niente.Piene, 0);
    EXPECT_TRUE(l.e[5].Vuota());
    EXPECT_TRUE(l.domande.chieste.empty());
}

// A line that is not five different numbers 1..50 refuses the whole range,
// named in the message; nothing is carried across lines or cut to two digits.
TEST(ImportaSistema, RigaErrataRifiutaTutto) {
    struct Caso {
        const char* nome;
        const char* riga2;
    } casi[] = {
        {"four numbers", " 1  2  3  4\r\n"},
        {"123", " 1  2  3  4 123\r\n"},
        {"77", " 1  2  3  4 77\r\n"},
        {"not a number", " 1  2  x  4  5\r\n"},
        {"repeated", " 1  1  2  3  4\r\n"},
        {"a point", " 1. 2  3  4  5\r\n"},
        {"four numbers and commas", "1,2,3,4,\r\n"},
    };
    for (const Caso& k : casi) {
        CartellaProva c;
        c.Scrivi("quv/rotto.cna", std::string(" 1  2  3  4  5\r\n") + k.riga2 + " 6  7  8  9 10\r\n");
        Lista l;
        const EsitoImportazione esito = ImportaSistema(l.d, c / "quv/rotto.cna", "rotto", 1, 3, l.domande);
        EXPECT_TRUE(esito.Rifiutata) << k.nome;
        EXPECT_EQ(esito.Piene, 0) << k.nome;
        EXPECT_EQ(l.e.UltimaPiena(), 0) << k.nome;
        ASSERT_EQ(l.domande.chieste.size(), 1u) << k.nome;
        EXPECT_EQ(l.domande.chieste[0].Righe[1], "Riga 2 di rotto.cna non valida:") << k.nome;
        EXPECT_EQ(l.domande.chieste[0].Righe[2], "servono cinque numeri diversi da 1 a 50.") << k.nome;
        // A range that avoids the line is imported.
        EXPECT_EQ(ImportaSistema(l.d, c / "quv/rotto.cna", "rotto", 3, 3, l.domande).Piene, 1) << k.nome;
    }
    // A file shorter than the range chosen (changed since it was counted), and one that is gone.
    CartellaProva c;
    c.Scrivi("quv/corto.cna", FileSistema(2));
    Lista l;
    EXPECT_TRUE(ImportaSistema(l.d, c / "quv/corto.cna", "corto", 1, 3, l.domande).Rifiutata);
    EXPECT_TRUE(ImportaSistema(l.d, c / "quv/nessuno.cna", "nessuno", 1, 3, l.domande).Rifiutata);
    EXPECT_EQ(l.e.UltimaPiena(), 0);
    EXPECT_EQ(l.domande.chieste.size(), 2u);
    EXPECT_EQ(RigheImportabili(l.d, c / "quv/nessuno.cna", l.domande), 0);
}

// A file of 12,000 lines offers its first 10,000, with the message; the
// 10,000-row limit counts the rows already filled.
TEST(ImportaSistema, FileDiDodicimilaRighe) {
    CartellaProva c;
    c.Scrivi("quv/grande.cna", FileSistema(12000));
    const auto file = c / "quv/grande.cna";
    Lista l;
    EXPECT_EQ(RigheImportabili(l.d, file, l.domande), 10000);
    ASSERT_EQ(l.domande.chieste.size(), 1u);
    EXPECT_EQ(l.domande.chieste[0].Titolo, "Troppe Colonne :");
    EXPECT_EQ(l.domande.chieste[0].Righe[1], "Sistema con troppe colonne 12000");
    EXPECT_EQ(l.domande.chieste[0].Righe[2], "Verranno Caricate le prime = 10000 Colonne");

    l.e[1].Numeri = Insieme({9});
    const EsitoImportazione oltre = ImportaSistema(l.d, file, "grande", 1, 10000, l.domande);
    EXPECT_TRUE(oltre.OltreCapienza);
    EXPECT_EQ(l.domande.chieste.back().Righe[1], "Troppe colonne  N°= 10001");
    EXPECT_TRUE(l.e[2].Vuota());
    EXPECT_EQ(ImportaSistema(l.d, file, "grande", 2, 10000, l.domande).Piene, 10000);
    EXPECT_EQ(l.e[10000].Numeri, Insieme({1, 2, 3, 4, 4 + (10000 - 1) % 46 + 1}));
}

TEST(ModificaPunteggi, RiscriveGliStatiETieneINumeri) {
    Lista l;
    ElencoColonneFiltro& e = l.e;
    for (int r = 1; r <= 4; ++r) {
        e[r].Numeri = Insieme({r, r + 10});
        e[r].Punti[0] = ValorePresenza;
        e[r].Consecutivi[1] = ValoreRecupero;
        e[r].Livelli[1][1] = 3;
    }
    EXPECT_EQ(ModificaPunteggi(l.d, 0, 2), 2);
    for (int r : {1, 2}) {
        EXPECT_EQ(e[r].Numeri, Insieme({r, r + 10}));
        EXPECT_EQ(TestoColonnaFiltro(e[r], 2), "345");
        EXPECT_EQ(TestoColonnaFiltro(e[r], 6), " 2");  // every state rewritten, old ones gone
        EXPECT_EQ(e[r].Livelli[1][1], 0);
    }
    EXPECT_EQ(TestoColonnaFiltro(e[3], 2), "0");
}

TEST(EliminaIntervallo, RigheSpostateEListaPienaSvuotata) {
    ElencoColonneFiltro e;
    DestinazioneFiltro d(e);
    for (int r = 1; r <= 10; ++r) {
        e[r].Numeri = Insieme({r});
        e[r].Punti[static_cast<size_t>(r % 6)] = ValorePresenza;
    }
    EXPECT_EQ(EliminaIntervallo(d, 3, 5), 3);
    for (int r = 3; r <= 7; ++r) {
        EXPECT_EQ(e[r].Numeri, Insieme({r + 3})) << r;  // former 6..10 with their states
        EXPECT_EQ(e[r].Punti[static_cast<size_t>((r + 3) % 6)], ValorePresenza) << r;
    }
    EXPECT_TRUE(e[8].Vuota());
    EXPECT_EQ(EliminaIntervallo(d, 4, 2), 1);  // A below Da: row 4 alone
    EXPECT_EQ(e[4].Numeri, Insieme({8}));
    EXPECT_EQ(EliminaIntervallo(d, 0, 0), 0);

    ElencoColonneFiltro piena;
    DestinazioneFiltro dp(piena);
    for (int r = 1; r <= 10000; ++r) piena[r].Numeri = Insieme({r % 50 + 1});
    EXPECT_EQ(EliminaIntervallo(dp, 0, 10000), 10000);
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
        DestinazioneFiltro d(e);
        e[1].Numeri = Insieme(c.prima);
        e[1].Punti[2] = ValorePresenza;
        const EsitoSostituzione esito = SostituisciNumero(d, 1, 0, NumeroDigitato(c.cerca), NumeroDigitato(c.nuovo, 50));
        EXPECT_EQ(e[1].Numeri, Insieme(c.dopo)) << c.nome;
        EXPECT_EQ(e[1].Punti[2], ValorePresenza) << c.nome;  // the states stay
        EXPECT_EQ(esito.Saltate, c.saltate) << c.nome;
        EXPECT_EQ(esito.Avviso.has_value(), c.saltate > 0) << c.nome;
    }
    // The message counts the skipped rows once.
    ElencoColonneFiltro e;
    DestinazioneFiltro d(e);
    for (int r = 1; r <= 3; ++r) e[r].Numeri = Insieme({r, 12});
    const EsitoSostituzione esito = SostituisciNumero(d, 1, 3, 7, 12);
    ASSERT_TRUE(esito.Avviso);
    EXPECT_EQ(esito.Avviso->Titolo, "Avviso:");
    EXPECT_EQ(esito.Avviso->Righe[1], "il numero in = [ 3]  Colonne");
    EXPECT_EQ(esito.Avviso->Righe[2], "Per il semplice motivo che il numero ");
}
