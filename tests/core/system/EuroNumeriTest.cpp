/*
 * Checks the arithmetic and texts around the euronumeri of a system, and the loading of a slip
 * model's panel. The marks in StatoEuroNumeri are the shared state: the list is built from them,
 * and so are the pairs that multiply the cost. The pairs are therefore counted before the cost,
 * which is left as text in the system.
 */
#include <gtest/gtest.h>

#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "support/CartellaProva.h"

TEST(EuroNumeri, CoppieEPunteggi) {
    // Fewer than two numbers still count as one pair; from two on it is n(n-1)/2, so 9 gives 36.
    EXPECT_EQ(CoppieEuroNumeriPer(0), 1);
    EXPECT_EQ(CoppieEuroNumeriPer(2), 1);
    EXPECT_EQ(CoppieEuroNumeriPer(9), 36);
    EXPECT_EQ(CoppieEuroNumeriPer(12), 66);

    struct Caso { int scelti, indovinati, nessuno, uno, due, coppie; };
    // With 5 chosen and 2 guessed, the other 3 form 3 pairs, 2 x 3 = 6 pairs hold one guessed
    // number and 1 holds both: 10 in all.
    for (const Caso c : {Caso{2, 0, 1, 0, 0, 1}, Caso{2, 2, 0, 0, 1, 1}, Caso{5, 1, 6, 4, 0, 10}, Caso{5, 2, 3, 6, 1, 10},
                         Caso{12, 2, 45, 20, 1, 66}, Caso{1, 1, 1, 0, 0, 1}, Caso{0, 0, 0, 0, 0, 0}}) {
        int h = c.indovinati;
        // h goes in as the numbers guessed and comes back as the total of pairs, hence a fresh
        // copy for each case.
        const PunteggioCoppie r = ContaCoppiePerPunti(h, c.scelti);
        EXPECT_EQ(r.Nessuno, c.nessuno) << c.scelti << "/" << c.indovinati;
        EXPECT_EQ(r.Uno, c.uno) << c.scelti << "/" << c.indovinati;
        EXPECT_EQ(r.Due, c.due) << c.scelti << "/" << c.indovinati;
        EXPECT_EQ(h, c.coppie) << c.scelti << "/" << c.indovinati;
    }
}

TEST(EuroNumeri, ElencoScelti) {
    CartellaProva c;
    Programma p(c.Percorso(), 10);
    std::string testo = "Euronumeri      =";
    int qualcuno = 0;
    ElencaEuroNumeri(p.Sistema, testo, qualcuno);
    EXPECT_EQ(qualcuno, 0);
    p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[11] = 1;
    ElencaEuroNumeri(p.Sistema, testo, qualcuno);
    EXPECT_EQ(testo, "Euronumeri      = 3, 11,");
    EXPECT_EQ(qualcuno, 1);
}

TEST(EuroNumeri, TestoDelCosto) {
    struct Caso { int64_t importo; const char* testo; };
    // Amounts carry four decimals: 50000 is 5,00. Extra digits are cut, not rounded, so 12399
    // gives 1,23.
    for (const Caso c : {Caso{0, "0"}, Caso{900, ".09"}, Caso{1000, "0,10"}, Caso{5000, "0,50"}, Caso{50000, "5,00"},
                         Caso{125000, "12,50"}, Caso{9999900, "999,99"}, Caso{10000000, "1.000,00"},
                         Caso{12345600, "1.234,56"}, Caso{1000000000, "100.000,00"}, Caso{10000000000, "1.000.000,00"},
                         Caso{9876543211000, "987.654.321,10"}, Caso{10000000000000, "1000000000"},
                         Caso{12399, "1,23"}}) {
        EXPECT_EQ(TestoCosto(c.importo), c.testo) << c.importo;
    }
    CartellaProva cart;
    Programma p(cart.Percorso(), 10);
    p.Varie.CostoColonna = 25000;
    for (int e = 1; e <= 9; ++e) p.Sistema.StatoEuroNumeri[e] = 1;
    CalcolaCoppieEuroNumeri(p.Varie, p.Sistema);
    // Ten columns x 36 pairs x 2,50 = 900,00.
    CalcolaCostoSistema(p.Sistema, p.Varie, 10);
    EXPECT_EQ(p.Sistema.CostoSistemaTesto, "900,00");
}

TEST(EuroNumeri, ModelloSchedinaECalibrazione) {
    CartellaProva c;
    Programma p(c.Percorso(), 10);
    c.Scrivi("nebu/SVIZZERA.txr", " 3  4 \r\n 7  0 \r\n 8  0 \r\n");
    p.Varie.ModelloSchedina = 7;
    ScegliModelloSchedina(p.Varie, p.Cartella);
    EXPECT_EQ(p.Varie.NomeTaratura, "SVIZZERA");
    EXPECT_EQ(p.Varie.ColonnePannello, 3);
    EXPECT_EQ(p.Varie.RighePannello, 4);
    // The first index is the place on the line, the second the line after the header: 7 and 8 both
    // open their lines.
    EXPECT_EQ(p.Varie.FormaPannello[1][1], 7);
    EXPECT_EQ(p.Varie.FormaPannello[1][2], 8);
    EXPECT_EQ(p.Varie.FormaPannello[1][3], 0);
    p.Varie.ModelloSchedina = 0;
    ScegliModelloSchedina(p.Varie, p.Cartella);
    EXPECT_EQ(p.Varie.NomeTaratura, "SVIZZERA");
}
