/*
 * Checks the merging of two saved systems into a third by running UnisciSistemi on files in a test
 * folder. Ambiente holds the folder, the program and the recorded questions, so a test writes the
 * systems "uno" and "due", calls Unisci and reads back quv/unito.cna and quv/unito.sse. The tests
 * on random lists pass the same columns to UnisciLetterale, a slow model that must agree on the
 * lines, their order and the counts. The other tests pin exact file texts, the limit on the first
 * system, what failures and cancellations leave behind, and the replacement question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/FileSistema.h"
#include "core/system/UnioneSistemi.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SistemiProva.h"

namespace fs = std::filesystem;

namespace {

// The merge as its description reads, on whole lists and with plain scans.
struct UnioneLetterale {
    std::vector<std::string> righe;
    int64_t unite = 0, eliminate = 0;
};

// Counts the numbers of a that b lacks and gives up once there are soglia of them, so the order
// inside a column does not matter. With a = 1 2 3 4 5 and b = 1 2 3 4 6 one number differs: false
// for threshold 1, true for 2. Between columns of five distinct numbers the relation is symmetric,
// which the pair count in conta relies on.
bool CopreLetterale(const ColonnaProva& a, const ColonnaProva& b, int soglia) {
    int diversi = 0;
    for (uint8_t x : a)
        if (std::find(b.begin(), b.end(), x) == b.end() && ++diversi >= soglia) return false;
    return true;
}

// Two branches: plain copying, with or without equal columns, and a greedy reduction for
// thresholds above 1. The reduction gathers columns in a waiting table, repeatedly writes the one
// that covers the most waiting columns, and drops what it covers. The order of the written lines
// is part of the result, so a change to a tie-break or to the order of rows shows up as a
// mismatch.
UnioneLetterale UnisciLetterale(const std::vector<ColonnaProva>& uno, const std::vector<ColonnaProva>& due,
                                bool eliminaUguali, int soglia) {
    UnioneLetterale u;
    const int64_t totale = static_cast<int64_t>(uno.size() + due.size());
    if (!eliminaUguali || soglia == 1) {
        for (const auto& c : uno) u.righe.push_back(TestoColonnaProva(c));
        for (const auto& c : due) {
            bool uguale = false;
            // Compared with the first system alone, not with lines already taken from the second,
            // so a column repeated inside the second stays twice.
            if (eliminaUguali)
                for (const auto& r : uno) uguale = uguale || CopreLetterale(r, c, 1);
            if (uguale) ++u.eliminate;
            else u.righe.push_back(TestoColonnaProva(c));
        }
        u.unite = static_cast<int64_t>(u.righe.size());
        return u;
    }
    // Rows 1..n of the waiting table (slot 0 the count), the remembered
    // written columns 1..numScritte, the remembered index.
    std::vector<std::array<int, 6>> attesa(2002);
    // Grows to 2001 at most: conta runs as soon as row 2001 is filled and, while reading goes on,
    // leaves 1000 rows or fewer. With slot 0 unused, that is why the table has 2002 entries.
    int n = 0;
    std::vector<ColonnaProva> scritte(2001);
    int numScritte = 0, posizione = 0, ricordato = 0;
    size_t l1 = 0, l2 = 0;
    bool lettura = true;
    auto riga = [&](int i) { return ColonnaProva{uint8_t(attesa[i][1]), uint8_t(attesa[i][2]), uint8_t(attesa[i][3]), uint8_t(attesa[i][4]), uint8_t(attesa[i][5])}; };
    // Writes columns from the waiting table, best first. While there is still input it stops at
    // 1000 rows or fewer, keeping the rest to compete with later columns; once lettura is false it
    // goes on until the table is empty.
    auto scegli = [&] {
        for (;;) {
            int migliore = 0, max = 0;
            // The strict comparison gives a tie to the lowest row. A maximum of 0 means the table
            // is empty, since a waiting row counts at least itself.
            for (int i = 1; i <= n; ++i)
                if (attesa[i][0] > max) max = attesa[i][0], migliore = i;
            if (max == 0) return;
            // A copy, because the removal below moves other rows into this one's place.
            const ColonnaProva letta = riga(migliore);
            int c = 0;
            // Stored counts go stale as rows are removed, but removals can only lower them, so
            // each is an upper bound. If the fresh count is lower it is stored and the search
            // starts again; if it is equal, no other row can beat it.
            for (int j = 1; j <= n; ++j) c += CopreLetterale(letta, riga(j), soglia);
            if (c < attesa[migliore][0]) {
                attesa[migliore][0] = c;
                continue;
            }
            ++u.unite;
            if (numScritte < 2000) scritte[++numScritte] = letta;
            else {
                // Slots 1 to 2000 are reused in a circle: column 2001 overwrites slot 1, column
                // 2002 slot 2, so the oldest is forgotten first.
                if (posizione == 2000) posizione = 0;
                scritte[++posizione] = letta;
            }
            u.righe.push_back(TestoColonnaProva(letta));
            // The last row fills the gap and l stays put, because the row just moved in has not
            // been tested yet. The chosen column covers itself and goes too, so each choice
            // shortens the table and the loop ends.
            for (int l = 1; l <= n;) {
                if (CopreLetterale(letta, riga(l), soglia)) attesa[l] = attesa[n--];
                else ++l;
            }
            if (n <= 1000 && lettura) return;
        }
    };
    auto conta = [&] {
        // Starts from 1 for the row itself, then credits both rows of each close pair. Rows left
        // from an earlier round are counted anew, since fresh columns have joined them.
        for (int i = 1; i <= n; ++i) attesa[i][0] = 1;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (CopreLetterale(riga(i), riga(j), soglia)) ++attesa[j][0], ++attesa[i][0];
        scegli();
    };
    for (;;) {
        ColonnaProva c;
        // The first system is used up before the second begins. Its columns are not tested against
        // the waiting rows, whereas one of the second that a waiting row covers is dropped here at
        // once.
        if (l1 < uno.size()) {
            c = uno[l1++];
        } else {
            bool presa = false;
            while (l2 < due.size()) {
                c = due[l2++];
                bool coperta = false;
                for (int i = 1; i <= n && !coperta; ++i) coperta = CopreLetterale(riga(i), c, soglia);
                if (!coperta) {
                    presa = true;
                    break;
                }
            }
            if (!presa) break;
        }
        if (u.unite > 0) {
            // A shortcut that tries the slot of the last match first. It cannot change the answer,
            // because the full scan would find that slot too; without a match ricordato ends at
            // numScritte + 1 and the next column is scanned in full.
            bool tolta = ricordato > 0 && ricordato < numScritte && CopreLetterale(scritte[ricordato], c, soglia);
            if (!tolta) {
                int i = 1;
                for (; i <= numScritte; ++i)
                    if (CopreLetterale(scritte[i], c, soglia)) break;
                tolta = i <= numScritte;
                ricordato = i;
            }
            if (tolta) continue;
        }
        ++n;
        for (int k = 0; k < 5; ++k) attesa[n][k + 1] = c[k];
        if (n > 2000) conta();
    }
    // With the input finished, lettura = false lifts the stop at 1000 rows, so the remaining
    // columns are written or covered down to the last.
    if (n > 0) {
        lettura = false;
        conta();
    }
    // Whatever was not written counts as removed, whether a waiting row, a remembered column or a
    // choice covered it.
    u.eliminate = totale - u.unite;
    return u;
}

// Member order matters: p is built from the path of c, so c must come first.
struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    Ambiente() { p.Sistema.Colonne.Alloca(100); }
    EsitoUnione Unisci(bool elimina, int soglia, const std::string& nome = "unito", const Avanzamento& a = {}) {
        return UnisciSistemi(p, d, {"uno", "due", nome, elimina, soglia}, a);
    }
};

}  // namespace

TEST(UnioneSistemi, OgniModoComeLaDescrizione) {
    // A fixed seed keeps a failure repeatable. Lists hold 0 to 24 columns, so empty systems come
    // up as well as crowded ones.
    std::mt19937 g(46);
    struct Caso {
        bool elimina;
        int soglia;
    };
    // Threshold 1 with and without removal takes the model's copying branch; 2, 3 and 4 take the
    // reduction.
    for (const Caso caso : {Caso{false, 1}, Caso{true, 1}, Caso{true, 2}, Caso{true, 3}, Caso{true, 4}}) {
        for (int prova = 0; prova < 12; ++prova) {
            Ambiente a;
            const auto uno = ColonneCasuali(g, int(g() % 25), 7 + int(g() % 4));
            const auto due = ColonneCasuali(g, int(g() % 25), 7 + int(g() % 4));
            ScriviSistemaProva(a.c, "uno", uno);
            ScriviSistemaProva(a.c, "due", due);
            const EsitoUnione e = a.Unisci(caso.elimina, caso.soglia);
            const UnioneLetterale atteso = UnisciLetterale(uno, due, caso.elimina, caso.soglia);
            ASSERT_EQ(e.Fine, FineUnione::Completata);
            EXPECT_EQ(RigheProva(a.c, "quv/unito.cna"), atteso.righe) << caso.elimina << caso.soglia;
            EXPECT_EQ(e.Conteggi.Unite, atteso.unite);
            EXPECT_EQ(e.Conteggi.Eliminate, atteso.eliminate);
        }
    }
}

TEST(UnioneSistemi, RiduzioneOltreIlBloccoEILeColonneRicordate) {
    // More than 2,000 waiting columns (the buffer is reduced to 1,000 and
    // filled again) and more than 2,000 chosen ones (the oldest are forgotten).
    std::mt19937 g(7);
    for (int soglia : {2, 4}) {
        Ambiente a;
        const auto uno = ColonneCasuali(g, 4500, 50);
        const auto due = ColonneCasuali(g, 2500, soglia == 2 ? 50 : 14);
        ScriviSistemaProva(a.c, "uno", uno);
        ScriviSistemaProva(a.c, "due", due);
        const EsitoUnione e = a.Unisci(true, soglia);
        const UnioneLetterale atteso = UnisciLetterale(uno, due, true, soglia);
        ASSERT_EQ(e.Fine, FineUnione::Completata);
        EXPECT_EQ(RigheProva(a.c, "quv/unito.cna"), atteso.righe) << soglia;
        EXPECT_EQ(e.Conteggi.Eliminate, atteso.eliminate);
        // Makes sure the data really pass 2000 written columns; otherwise the reuse of the
        // remembered slots would go untested.
        if (soglia == 2) { EXPECT_GT(atteso.unite, 2000); }
    }
}

TEST(UnioneSistemi, UnioneSempliceRigaPerRigaEUgualiDelSecondoTenute) {
    Ambiente a;
    ScriviSistemaProva(a.c, "uno", std::vector<std::string>{" 1  2  3  4  5 ", "1 2 3 4 6", " 7  8  9  10 11"});
    // Against the first system, 5 4 3 2 1 equals its first column and 3 1 2 4 6 its second, while
    // 1 2 3 4 7 is new and appears twice.
    ScriviSistemaProva(a.c, "due", std::vector<std::string>{" 5 4 3 2 1", " 1  2  3  4  7", " 1  2  3  4  7", "3 1 2 4 6"});
    EsitoUnione e = a.Unisci(false, 1);
    ASSERT_EQ(e.Fine, FineUnione::Completata);
    // Without removal the lines keep their own spacing and order of numbers: 3 + 4 = 7 lines.
    EXPECT_EQ(RigheProva(a.c, "quv/unito.cna"),
              (std::vector<std::string>{" 1  2  3  4  5 ", "1 2 3 4 6", " 7  8  9  10 11", " 5 4 3 2 1", " 1  2  3  4  7",
                                        " 1  2  3  4  7", "3 1 2 4 6"}));
    EXPECT_EQ(e.Conteggi.Unite, 7);
    EXPECT_EQ(e.Conteggi.Eliminate, 0);

    // Equal columns: a column of the second in another order is dropped, the
    // repeats inside the second are both kept, the first is copied whole.
    e = a.Unisci(true, 1);
    ASSERT_EQ(e.Fine, FineUnione::Completata);
    // Lines of the first system keep their text, while those kept from the second come out in the
    // standard form with a trailing blank. The counts add up to the input: 5 + 2 = 7.
    EXPECT_EQ(RigheProva(a.c, "quv/unito.cna"), (std::vector<std::string>{" 1  2  3  4  5 ", "1 2 3 4 6", " 7  8  9  10 11",
                                                                          " 1  2  3  4  7 ", " 1  2  3  4  7 "}));
    EXPECT_EQ(e.Conteggi.Unite, 5);
    EXPECT_EQ(e.Conteggi.Eliminate, 2);
}

TEST(UnioneSistemi, FileDelSistemaUnito) {
    Ambiente a;
    std::vector<ColonnaProva> colonne;
    // Column i runs from i to i + 4, so the twelfth is 12 13 14 15 16 and its first number tells
    // which row was read.
    for (int i = 1; i <= 12; ++i) colonne.push_back({uint8_t(i), uint8_t(i + 1), uint8_t(i + 2), uint8_t(i + 3), uint8_t(i + 4)});
    ScriviSistemaProva(a.c, "uno", std::vector<ColonnaProva>(colonne.begin(), colonne.begin() + 5),
                       StatiProva({{7, 1}, {8, 2}, {9, 1}, {12, 2}}));
    ScriviSistemaProva(a.c, "due", std::vector<ColonnaProva>(colonne.begin() + 5, colonne.end()),
                       StatiProva({{7, 2}, {8, 1}, {10, 1}}));
    ASSERT_EQ(a.Unisci(false, 1).Fine, FineUnione::Completata);
    std::string atteso = " 0  0  0  0  0  12  0  12  12  0 " + std::string(9, ' ');
    for (int i = 0; i < 10; ++i) atteso += " 0 ";
    atteso += "\r\n";
    // Each number takes the higher of its two states: 7 has 1 and 2 and gives 2, 8 has 2 and 1 and
    // gives 2, 10 is marked in the second system alone and keeps 1.
    for (int n = 1; n <= 50; ++n) atteso += n == 7 || n == 8 || n == 12 ? " 2 " : n == 9 || n == 10 ? " 1 " : " 0 ";
    atteso += "\r\n";
    for (int i = 0; i < 11; ++i) atteso += " 0 ";
    atteso += "\r\nSistema Unito\r\n";
    EXPECT_EQ(a.c.Leggi("quv/unito.sse"), atteso);

    // It opens as a system without conditions, with its forecast and columns.
    const EsitoFile letto = LeggiSistema(a.p, "unito", 0);
    ASSERT_TRUE(letto.Riuscito);
    EXPECT_FALSE(letto.Avviso);
    EXPECT_EQ(a.p.Sistema.NumColonneFinali, 12);
    EXPECT_EQ(a.p.Sistema.StatoNumeri[7], 2);
    EXPECT_EQ(a.p.Sistema.StatoNumeri[10], 1);
    EXPECT_EQ(a.p.Sistema.DescrizioneSistema, "Sistema Unito");
    EXPECT_EQ(a.p.Sistema.Colonne.Riga(12)[0], 12);

    // A source whose forecast stops early: the numbers after it are out.
    a.c.Scrivi("quv/due.sse", " 0  0  0  0  0  0  0  0  7  0  0  0  0  0  0  0  0  0  0  0 \r\n 2  2 \r\n");
    ASSERT_EQ(a.Unisci(false, 1).Fine, FineUnione::Completata);
    const auto righe = RigheProva(a.c, "quv/unito.sse");
    ASSERT_EQ(righe.size(), 4u);
    // The first system still marks 7, 8, 9 and 12, yet they are 0 here: where one source's
    // forecast ends, the merged one ends too.
    EXPECT_EQ(righe[1], RigaStati(StatiProva({{1, 2}, {2, 2}})));
}

TEST(UnioneSistemi, LimiteDelPrimoSistema) {
    Ambiente a;
    std::mt19937 g(3);
    ScriviSistemaProva(a.c, "uno", ColonneCasuali(g, 20000, 50));
    ScriviSistemaProva(a.c, "due", ColonneCasuali(g, 10, 50));
    EXPECT_EQ(a.Unisci(false, 1).Fine, FineUnione::Completata);
    EXPECT_EQ(RigheProva(a.c, "quv/unito.cna").size(), 20010u);
    a.c.Scrivi("quv/unito.cna", "vecchio");
    // Declares 20001 columns but writes none, so the refusal has to come from the declared count
    // and not from reading columns.
    ScriviSistemaProva(a.c, "uno", std::vector<std::string>{}, {}, 20001);
    for (const auto& [elimina, soglia] : {std::pair{false, 1}, {true, 1}, {true, 2}, {true, 4}}) {
        a.d.chieste.clear();
        EXPECT_EQ(a.Unisci(elimina, soglia).Fine, FineUnione::Fallita);
        ASSERT_EQ(a.d.chieste.size(), 1u);
        EXPECT_EQ(a.d.chieste[0].Titolo, "Colonne N° =  20001");
        EXPECT_EQ(a.d.chieste[0].Righe[1], "Il primo sistema non deve");
        EXPECT_EQ(a.d.chieste[0].Righe[2], "superare le 20.000 colonne.");
        EXPECT_EQ(a.c.Leggi("quv/unito.cna"), "vecchio");
    }
}

TEST(UnioneSistemi, FallimentiEAnnullamentiLascianoIlSistemaDiPrima) {
    Ambiente a;
    std::mt19937 g(5);
    ScriviSistemaProva(a.c, "uno", ColonneCasuali(g, 40, 9));
    ScriviSistemaProva(a.c, "due", ColonneCasuali(g, 40, 9));
    a.c.Scrivi("quv/unito.cna", "colonne di prima\r\n");
    a.c.Scrivi("quv/unito.sse", "sistema di prima\r\n");
    // Besides the two old files, no provisional file may remain after a union that did not
    // complete.
    auto intatto = [&] {
        EXPECT_EQ(a.c.Leggi("quv/unito.cna"), "colonne di prima\r\n");
        EXPECT_EQ(a.c.Leggi("quv/unito.sse"), "sistema di prima\r\n");
        EXPECT_TRUE(NessunProvvisorio(a.c));
    };

    // "Annulla" stops the union and the removal: nothing is saved.
    for (const auto& [elimina, soglia] : {std::pair{false, 1}, {true, 1}}) {
        EXPECT_EQ(a.Unisci(elimina, soglia, "unito", [](int64_t, int64_t) { return false; }).Fine, FineUnione::Annullata);
        intatto();
    }
    EXPECT_TRUE(a.d.chieste.empty());

    // A column file shorter than its count, a line that is no column, a
    // missing file, an empty system file.
    const std::string cna = a.c.Leggi("quv/due.cna");
    a.c.Scrivi("quv/due.cna", cna.substr(0, cna.size() - 17));
    for (int soglia : {1, 3}) {
        a.d.chieste.clear();
        EXPECT_EQ(a.Unisci(true, soglia).Fine, FineUnione::Fallita);
        ASSERT_EQ(a.d.chieste.size(), 1u);
        EXPECT_EQ(a.d.chieste[0].Titolo, "Sistema non elaborato:");
        EXPECT_EQ(a.d.chieste[0].Righe[2], "inesistente o manomesso");
        intatto();
    }
    // 60 lies beyond the 50 numbers of a forecast. The genuine columns still follow, so the
    // failure comes from the bad line and not from a short file.
    a.c.Scrivi("quv/due.cna", " 1  2  3  4  60\r\n" + cna);
    EXPECT_EQ(a.Unisci(true, 1).Fine, FineUnione::Fallita);
    intatto();
    fs::remove(a.c / "quv/due.cna");
    EXPECT_EQ(a.Unisci(false, 1).Fine, FineUnione::Fallita);
    intatto();
    // Puts the columns back, so that the empty system file is the one thing wrong in the last
    // case.
    a.c.Scrivi("quv/due.cna", cna);
    a.c.Scrivi("quv/due.sse", "");
    a.d.chieste.clear();
    EXPECT_EQ(a.Unisci(false, 1).Fine, FineUnione::SistemaVuoto);
    EXPECT_EQ(a.d.chieste.at(0).Titolo, "Un sistema non è stato elaborato:");
    intatto();
}

TEST(UnioneSistemi, RiduzioneAnnullataSalvaLeColonneScelte) {
    Ambiente a;
    std::mt19937 g(11);
    ScriviSistemaProva(a.c, "uno", ColonneCasuali(g, 3000, 50));
    ScriviSistemaProva(a.c, "due", ColonneCasuali(g, 100, 50));
    int chiamate = 0;
    // The request comes while the first full buffer is being chosen from.
    const EsitoUnione e = a.Unisci(true, 2, "unito", [&](int64_t, int64_t) { return ++chiamate < 4100; });
    ASSERT_EQ(e.Fine, FineUnione::Completata);
    EXPECT_TRUE(e.RiduzioneAnnullata);
    const auto righe = RigheProva(a.c, "quv/unito.cna");
    EXPECT_GT(righe.size(), 0u);
    // In the model a first round takes at most 1001 choices to bring 2001 rows down to 1000, as
    // each removes at least one. Fewer than 1100 lines therefore shows that no long second round
    // followed.
    EXPECT_LT(righe.size(), 1100u);
    EXPECT_EQ(e.Conteggi.Unite, int64_t(righe.size()));
    // Columns never compared count as removed too: 3000 + 100 less those written.
    EXPECT_EQ(e.Conteggi.Eliminate, 3100 - e.Conteggi.Unite);
    EXPECT_EQ(RigheProva(a.c, "quv/unito.sse")[3], "Sistema Unito");
}

TEST(UnioneSistemi, DomandaDiSostituzione) {
    Ambiente a;
    EXPECT_EQ(ChiediSovrascritturaUnione(a.p, a.d, "terzo"), 1);
    EXPECT_TRUE(a.d.chieste.empty());
    a.c.Scrivi("quv/Terzo.SSE", "x");  // either file, in any case
    // A reply outside the three choices, here 120, counts as 3.
    for (const auto& [risposta, esito] : {std::pair{1, 1}, {2, 2}, {3, 3}, {120, 3}}) {
        a.d.risposte = {risposta};
        EXPECT_EQ(ChiediSovrascritturaUnione(a.p, a.d, "terzo"), esito);
    }
    EXPECT_EQ(a.d.chieste.back().Modo, ModoAvvisoSiNoAnnulla);
    EXPECT_EQ(a.d.chieste.back().Titolo, "Nome sistema = terzo.cna");
    EXPECT_EQ(a.d.chieste.back().Righe[1], "File già esistente  = terzo.cna");
    EXPECT_EQ(a.d.chieste.back().Righe[2], "sostituire il file?");
}
