/*
 * Covers the program's version number, the addresses of its site, the check for a published update
 * and the slip file of a played system. The update path runs in steps: PrimoItemVersione takes the
 * number out of the published text, AggiornamentoDisponibile compares it with the program's own,
 * and TestoAggiornamentoDisponibile words the notice. Tests that touch files work in a
 * CartellaProva folder of their own.
 */
#include <gtest/gtest.h>

#include "core/program/CedolinaGiocata.h"
#include "core/app/Produttore.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "support/CartellaProva.h"

TEST(Produttore, VersioneDelProgramma) {
    EXPECT_EQ(TestoVersione(), "1.0.0");
    EXPECT_EQ(NumeroVersione(), 100);
    // The parts are joined as digits, not weighted by place: 3, 1 and 26 give 3126, just as 1, 0
    // and 0 give 100.
    EXPECT_EQ(NumeroVersione({3, 1, 26}), 3126);
    EXPECT_EQ(TestoVersione({1, 2, 3}), "1.2.3");
}

TEST(Produttore, GliIndirizziSiUnisconoConUnaSolaBarra) {
    EXPECT_EQ(IndirizzoSito("http://sito.it", PercorsoVersione), "http://sito.it/archivi/prelquint2/versione.txt");
    EXPECT_EQ(IndirizzoSito("http://sito.it/", PaginaAggiornamento), "http://sito.it/aggiornamento.html");
    // A closing backslash on the site counts as a slash, and the page's own leading slash is not
    // doubled.
    EXPECT_EQ(IndirizzoSito("http://sito.it\\", "/aggiornamento.html"), "http://sito.it/aggiornamento.html");
}

TEST(Produttore, IndirizziDaNebuSito) {
    CartellaProva c;
    // Without the file the address is empty and nothing is thrown.
    EXPECT_EQ(LeggiIndirizzi(c.Percorso()).Sito, "");
    c.Scrivi("nebu/sito.txt", "  http://www.esempio.it  \r\ninfo@esempio.it\r\n");
    const IndirizziProduttore i = LeggiIndirizzi(c.Percorso());
    EXPECT_EQ(i.Sito, "http://www.esempio.it");
    EXPECT_EQ(i.Posta, "info@esempio.it");
}

TEST(Produttore, LaVersionePubblicataEIlConfronto) {
    // The item ends at the comma or the line end, and loses its quotes and outer blanks.
    EXPECT_EQ(PrimoItemVersione("101,\"Archivio aggiornato\"\r\nNovita\r\n"), "101");
    EXPECT_EQ(PrimoItemVersione("  \"102\"  \r\n"), "102");
    EXPECT_EQ(PrimoItemVersione(""), "");
    struct Caso {
        const char* testo;
        bool disponibile;
    } casi[] = {
        {"101", true},  {"99", true},       {"100", false}, {"", false},          {"0", false},
        {"-5", false},  {"abc", false},     {"10x", false}, {"<html>", false},    {" 101 ", true},
    };
    // Any positive number other than the program's own counts as an update, even a lower one: 99
    // against 100 is true. The text must be a number as a whole, so "10x" is not taken as 10, and
    // a web page returned in place of the file announces nothing.
    for (const Caso& c : casi) EXPECT_EQ(AggiornamentoDisponibile(c.testo, 100), c.disponibile) << c.testo;
    EXPECT_EQ(TestoAggiornamentoDisponibile("101", "http://sito.it", 100),
              "Aggiornamento Programma..  Disponibile..! \n\nNuovo Aggiornamento del programma\n"
              "Questa Versione N°=  100\nNuova Versione  N°=   101\nScaricarla dal sito: http://sito.it\n");
}

TEST(CedolinaGiocata, SetteRigheDelSistemaCorrente) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    p.Sistema.StatoNumeri[1] = NumeroInGioco;
    p.Sistema.StatoNumeri[2] = NumeroCapogioco;
    p.Sistema.StatoNumeri[50] = NumeroInGioco;
    p.Sistema.DescrizioneSistema = "Prova";
    p.Sistema.NumColonneInMemoria = 210;
    p.Sistema.NumeroQuote = 3;
    // An empty result means the file was written; the date and time are passed in, so the expected
    // bytes are fixed.
    ASSERT_EQ(ScriviCedolinaGiocata(p, "16/12/2026", "21:30:00"), "");
    // One state for each number from 1 to 50: 1 in play, 2 for NumeroCapogioco, 0 for the rest.
    // Each has a blank on both sides, hence the double blanks between neighbours.
    std::string stati = " 1  2 ";
    for (int n = 3; n <= 49; ++n) stati += " 0 ";
    stati += " 1 ";
    EXPECT_EQ(c.Leggi("giocate/cedolina.txt"),
              "***\r\n" + stati + "\r\nProva\r\n" + p.Sistema.CostoSistemaTesto + "\r\n16/12/2026\r\n21:30:00\r\n" +
                  " 3  210  1  50  0  0  3  0  0 \r\n");
}
