/*
 * Checks how a system's cost is divided into shares and how the current system is set aside and
 * given back. Amounts are whole ten-thousandths of a euro, so 5000 is 0,50, and become text
 * rounded to the cent at the very end. The cost comes from the best column count the system has,
 * and the quotient of cost and shares is what the window and the coupon print. SistemaAccantonato
 * works by scope: it keeps the system while a temporary one is in use and restores it on leaving,
 * unless Conserva was called.
 */
#include <gtest/gtest.h>

#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/ticketoffice/Quote.h"
#include "core/ticketoffice/SistemaAccantonato.h"
#include "support/CartellaProva.h"

TEST(Quote, TestiDellaQuota) {
    // 1'050'000 among 4 is 262'500, or 26,25. An amount of zero and a count of zero shares both
    // give an empty text, so there is no division by zero.
    EXPECT_EQ(TestoQuotaFinestra(1'050'000, 4), "26,25");
    EXPECT_EQ(TestoQuotaFinestra(100'000, 3), "3,33");
    EXPECT_EQ(TestoQuotaFinestra(100'000, 1), "10,00");
    EXPECT_EQ(TestoQuotaFinestra(0, 4), "");
    EXPECT_EQ(TestoQuotaFinestra(100'000, 0), "");
    // The decorated coupon prints the window's figure: one amount, one figure.
    EXPECT_EQ(TestoQuotaCedolina(80'000, 3), " 2,67");
    EXPECT_EQ(TestoQuotaFinestra(80'000, 3), "2,67");
    EXPECT_EQ(TestoQuotaCedolina(155'000, 3), " 5,17");
    EXPECT_EQ(TestoQuotaCedolina(100'000, 4), " 2,50");
    EXPECT_EQ(TestoQuotaCedolina(100'000, 5), " 2,00");
}

// The cost text read back in either form it is written in.
TEST(Quote, ImportoDelTestoDelCosto) {
    // With a comma present the dot separates thousands, so "1.234,50" is 1234.50; without one it
    // is the decimal point, so ".05" is 500. An empty text counts as zero. The large amounts need
    // 64 bits.
    const std::pair<const char*, int64_t> casi[] = {
        {"8,00", 80'000},
        {"1.234,50", 12'345'000},
        {"0", 0},
        {"", 0},
        {".05", 500},
        {"1500000000", 15'000'000'000'000},
        {"1500000000.5", 15'000'000'005'000},
    };
    for (const auto& [testo, importo] : casi) EXPECT_EQ(ImportoCostoSistema(testo), importo) << testo;
}

TEST(Quote, CostoDaDividere) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    p.Varie.CostoColonna = 5000;  // 0,50
    p.Varie.CoppieEuroNumeri = 1;
    // Seven numbers taken five at a time give 21 columns. This count serves as long as the system
    // has no conditioned or reduced one; the steps below add these in turn, on the same system.
    EXPECT_EQ(CostoSistemaQuote(p.Sistema, p.Varie, 7), 21 * 5000);  // the 21 integral columns
    p.Sistema.NumColonneCondizionate = 300;
    EXPECT_EQ(CostoSistemaQuote(p.Sistema, p.Varie, 7), 300 * 5000);
    p.Sistema.NumColonneRidotte = 210;
    EXPECT_EQ(CostoSistemaQuote(p.Sistema, p.Varie, 7), 1'050'000);  // the reduced count wins
    // The calls also leave the cost as text in the system: 210 columns at 0,50 are 105,00.
    EXPECT_EQ(p.Sistema.CostoSistemaTesto, "105,00");
    EXPECT_EQ(TestoQuotaFinestra(CostoSistemaQuote(p.Sistema, p.Varie, 7), 4), "26,25");
}

TEST(SistemaAccantonato, RestituisceIlSistemaConLeColonne) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    // The column table is allocated by hand, since AvviaProgramma is not run here, and must exist
    // before rows are written.
    ASSERT_TRUE(p.Sistema.Colonne.Alloca(1000));
    // A reference into the program, so the changes made below are made to the very system that is
    // set aside and restored.
    SistemaCorrente& s = p.Sistema;
    for (int n = 1; n <= 7; ++n) s.StatoNumeri[n] = NumeroInGioco;
    s.StatoNumeri[9] = NumeroCapogioco;
    s.NomeSistema = "mio";
    s.NumeroQuote = 3;
    s.TipoSviluppo = SviluppoGaranzia3;
    s.SistemaModificato = false;
    s.NumColonneInMemoria = s.NumColonneFinali = 2;
    s.NumColonneCondizionate = 5;
    s.NumColonneRidotte = 2;
    const uint8_t a[5] = {1, 2, 3, 4, 9}, b[5] = {2, 3, 5, 7, 9};
    std::copy_n(a, 5, s.Colonne.Riga(1));
    std::copy_n(b, 5, s.Colonne.Riga(2));
    {
        SistemaAccantonato via(p.Sistema, p.Statistiche, p.Analisi, p.Ridotti, p.CopieStampa);
        s.StatoNumeri.fill(0);
        s.NomeSistema = "N7";
        s.NumeroQuote = 9;
        s.SistemaModificato = true;
        // The temporary columns take the first three rows and the conditioned count drops to 0.
        // Rows and places are counted from 1, so (3, 5) is the 15 of the third row.
        ColonneTemporanee(p, {{10, 11, 12, 13, 14}, {10, 11, 12, 13, 15}, {10, 11, 12, 14, 15}});
        EXPECT_EQ(s.NumColonneInMemoria, 3);
        EXPECT_EQ(s.NumColonneCondizionate, 0);
        EXPECT_EQ(s.Colonne(3, 5), 15);
    }  // given back on leaving
    EXPECT_EQ(s.NomeSistema, "mio");
    EXPECT_EQ(s.NumeroQuote, 3);
    EXPECT_EQ(s.StatoNumeri[9], NumeroCapogioco);
    EXPECT_FALSE(s.SistemaModificato);
    EXPECT_EQ(s.TipoSviluppo, SviluppoGaranzia3);
    EXPECT_EQ(s.NumColonneInMemoria, 2);
    EXPECT_EQ(s.NumColonneCondizionate, 5);
    EXPECT_EQ(s.Colonne(2, 4), 7);
    // Row 3 was used by the temporary system alone, so it has to be cleared again and not just
    // left beyond the count.
    EXPECT_EQ(s.Colonne(3, 1), 0);

    // Conserva: the temporary system stays.
    {
        SistemaAccantonato via(p.Sistema, p.Statistiche, p.Analisi, p.Ridotti, p.CopieStampa);
        s.NomeSistema = "altro";
        ColonneTemporanee(p, {{1, 2, 3, 4, 5}});
        via.Conserva();
    }
    EXPECT_EQ(s.NomeSistema, "altro");
    EXPECT_EQ(s.NumColonneInMemoria, 1);
}

// The count is part of the system file: a new count marks the system
// modified, the count it already holds (or the one share of a system never
// divided) marks nothing.
TEST(Quote, UnNumeroDiQuoteNuovoSegnaIlSistemaModificato) {
    SistemaCorrente s;
    QuoteAlmenoUna(QuoteDelSistema(s));
    DividiInQuote(s, 1);
    EXPECT_FALSE(s.SistemaModificato);
    DividiInQuote(s, 3);
    EXPECT_EQ(s.NumeroQuote, 3);
    EXPECT_TRUE(s.SistemaModificato);
    // Cleared by hand, so that the second division into 3 shows that an unchanged count does not
    // set it.
    s.SistemaModificato = false;
    DividiInQuote(s, 3);
    EXPECT_FALSE(s.SistemaModificato);
}
