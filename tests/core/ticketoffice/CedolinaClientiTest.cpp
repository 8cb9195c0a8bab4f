/*
 * Covers the text files behind the coupon and the customer list: the coupon text, the register of
 * bets, customers, participant sheets, coupon settings, and the helpers that list systems and lay
 * out printed rows. Most tests write through the program's own functions in a temporary folder,
 * then check both the raw bytes and what the matching reader returns. The formats hold one field
 * or record per line, so the cases concentrate on missing lines, line breaks inside fields, commas
 * and quotes, and rows without a name.
 */
#include <gtest/gtest.h>

#include "core/system/SistemaCorrente.h"
#include "core/ticketoffice/Clienti.h"
#include "core/ticketoffice/TestoCedolina.h"
#include "core/app/TestoFile.h"
#include "support/CartellaProva.h"

TEST(TestoCedolina, RigaSetteERegistroDelleGiocate) {
    CartellaProva c;
    // Indexed by the number itself, 1 to 50; entry 0 is not a number.
    std::array<int32_t, 51> stati{};
    for (int n = 1; n <= 12; ++n) stati[n] = NumeroInGioco;
    const TestoCedolina t = CedolinaDi(stati, "Ridotto Gar. di 1 '2' con 5 N°", "105,00", "17/12/2026", "12:00:00", 210,
                                       2, 7, 3);
    ScriviTestoCedolina(c.Percorso(), t);
    const std::string byte = c.Leggi(FileTestoCedolina);
    // The line opens with the 12 numbers in play and the 210 columns. Its seventh value is 3 here,
    // while the register record in the next test has 0 in that place.
    EXPECT_NE(byte.find("\r\n 12  210  0  2  0  7  3  0  0 \r\n"), std::string::npos);
    const auto letto = LeggiTestoCedolina(c.Percorso());
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->Descrizione, "Ridotto Gar. di 1 '2' con 5 N°");
    EXPECT_EQ(letto->Numeri[5], 7);
    EXPECT_EQ(letto->Stati[12], NumeroInGioco);
    SvuotaTestoCedolina(c.Percorso());
    EXPECT_EQ(c.Leggi(FileTestoCedolina), "");
    // An emptied text must read as no coupon at all, not as one with blank fields.
    EXPECT_FALSE(LeggiTestoCedolina(c.Percorso()));

    std::vector<std::array<uint8_t, 5>> colonne(210, {1, 2, 3, 11, 12});
    RegistraGiocata(c.Percorso(), 123, t, "Ridotto Garanzia 2", colonne);
    // The same bet twice on purpose: the register appends and does not merge equal records.
    RegistraGiocata(c.Percorso(), 123, t, "Ridotto Garanzia 2", colonne);
    const std::string reg = c.Leggi("giocate/c123.cna");
    size_t righe = 0;
    for (char ch : reg) righe += ch == '\n';
    // A record is 7 lines of text plus one per column, so two make 2 x 217 = 434 lines.
    EXPECT_EQ(righe, 2u * (7 + 210));
    EXPECT_EQ(reg.find("***"), 0u);
    EXPECT_NE(reg.find("\r\nRidotto Garanzia 2\r\n"), std::string::npos);
    // Each number fills three characters, a blank and then two places, so 11 and 12 leave no
    // trailing blank.
    EXPECT_NE(reg.find("\r\n 1  2  3  11 12\r\n"), std::string::npos);
}

// The records already played are never lost: a damaged one is named with its
// line and nothing is added until it reads; item 7 of line 7 is 0.
TEST(TestoCedolina, IlRegistroDelleGiocateNonPerdeLeGiocate) {
    CartellaProva c;
    std::array<int32_t, 51> stati{};
    for (int n = 1; n <= 6; ++n) stati[n] = NumeroInGioco;
    const TestoCedolina t = CedolinaDi(stati, "Ridotto", "3,00", "17/12/2026", "12:00:00", 2, 2, 7, 3);
    const std::vector<std::array<uint8_t, 5>> colonne = {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}};
    RegistraGiocata(c.Percorso(), 5, t, "Ridotto Garanzia 2", colonne);
    const std::string uno = c.Leggi("giocate/c5.cna");
    EXPECT_NE(uno.find("\r\n 6  2  0  2  0  7  0  0  0 \r\n"), std::string::npos);
    RegistraGiocata(c.Percorso(), 5, t, "Ridotto Garanzia 2", colonne);
    // The second record is identical and the bytes of the first are untouched.
    EXPECT_EQ(c.Leggi("giocate/c5.cna"), uno + uno);

    // A column line of the first record damaged: the file stays byte for byte.
    std::string danneggiato = uno + uno;
    danneggiato.replace(danneggiato.find(" 2  3  4  5  6"), 2, " x");
    c.Scrivi("giocate/c5.cna", danneggiato);
    try {
        RegistraGiocata(c.Percorso(), 5, t, "Ridotto Garanzia 2", colonne);
        ADD_FAILURE() << "appended to a damaged record";
    } catch (const ErroreScrittura& e) {
        EXPECT_NE(std::string(e.what()).find("riga 9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(c.Leggi("giocate/c5.cna"), danneggiato);
}

TEST(Clienti, UnCampoARigaVirgoleEVirgoletteSopravvivono) {
    CartellaProva c;
    EXPECT_TRUE(LeggiClienti(c.Percorso()).empty());
    // One field per line means a line break inside a field would shift the ones after it. It is
    // removed on saving, so "no", break, "te" comes back as "note"; commas and quotes need no
    // escaping.
    std::vector<Cliente> v = {{"3", "Rossi, Mario", "\"06\" 123", "Via Roma, 1", "no\r\nte"},
                              {"1", "", "x", "y", "z"},
                              {"2", "Bianchi", "", "", ""}};
    SalvaClienti(c.Percorso(), v);
    const auto letti = LeggiClienti(c.Percorso());
    ASSERT_EQ(letti.size(), 2u);  // the row without a name is not written
    EXPECT_EQ(letti[0], (Cliente{"3", "Rossi, Mario", "\"06\" 123", "Via Roma, 1", "note"}));
    EXPECT_EQ(letti[1][0], "2");
    // A last record cut short.
    c.Scrivi(FileClienti, "1\r\nVerdi\r\n555\r\n");
    ASSERT_EQ(LeggiClienti(c.Percorso()).size(), 1u);
    EXPECT_EQ(LeggiClienti(c.Percorso())[0][3], "");

    // A sheet of three, the second without a name; an empty row written reads back as nothing.
    c.Scrivi("quv/prova.par", "A\r\n1\r\n\r\n\r\n\r\n2\r\n\r\n\r\nC, c\r\n3\r\n\r\n\r\n");
    const auto scheda = LeggiScheda(c / "quv/prova.par");
    ASSERT_EQ(scheda.size(), 2u);
    EXPECT_EQ(scheda[1][0], "C, c");
    SalvaScheda(c / "quv/vuota.par", {Partecipante{}});
    // Unlike SalvaClienti, SalvaScheda does write a row without a name; it is the reader that
    // drops it.
    EXPECT_EQ(c.Leggi("quv/vuota.par"), "\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(LeggiScheda(c / "quv/vuota.par").empty());
}

TEST(Clienti, ElencoSchedeEPercorsi) {
    CartellaProva c;
    c.Scrivi("quv/Beta.sse", "");
    c.Scrivi("quv/alfa.sse", "");
    c.Scrivi("quv/alfa.cna", "");
    c.Scrivi("andor/schema.sck", "");
    int sel = -1;
    // Names come back in lower case and the .cna file is left out. sel receives the position of
    // the requested system, matched without regard to case.
    EXPECT_EQ(ElencaSistemiESchemi(c.Percorso(), "Beta", sel),
              (std::vector<std::string>{"alfa.sse", "beta.sse", "schema.sck"}));
    EXPECT_EQ(sel, 1);
    const auto voci = ElencaSistemiESchemi(c.Percorso(), "nuovo", sel);
    // A system not yet on disk is added at the end and selected, so sel equals the old length, 3.
    EXPECT_EQ(voci.back(), "nuovo.sse");
    EXPECT_EQ(sel, 3);
    EXPECT_EQ(PercorsoScheda("alfa.sse"), "quv/alfa.par");
    EXPECT_EQ(PercorsoScheda("schema.sck"), "andor/schema.par");
    // An extension without a name, or an unknown extension, gives an empty path.
    EXPECT_EQ(PercorsoScheda(".sse"), "");
    EXPECT_EQ(PercorsoScheda("x.txt"), "");
}

TEST(Clienti, RigheStampate) {
    const std::string r = RigaStampaClienti(std::string(35, 'n'), std::string(25, 't'), "Via");
    // Fixed layout: 4 blanks, 29 characters of name, 19 of telephone, 29 of address, 81 in all.
    // The 35 and 25 characters given are cut to fit, so long values touch without a gap.
    EXPECT_EQ(r.size(), 81u);
    EXPECT_EQ(r.substr(0, 4), "    ");
    EXPECT_EQ(r.substr(4, 29), std::string(29, 'n'));
    EXPECT_EQ(r.substr(33, 19), std::string(19, 't'));
    EXPECT_EQ(r.substr(52, 3), "Via");
    EXPECT_EQ(RigaStampaClienti("Nome e Cognome", "Telefono", "Indirizzo").find("Telefono"), 33u);
}

TEST(Clienti, ImpostazioniDellaCedolinaAndataERitorno) {
    CartellaProva c;
    // No file: the initial values, not black on black.
    const ImpostazioniCedolina iniziali = LeggiImpostazioniCedolina(c.Percorso());
    EXPECT_EQ(iniziali.Colori, ImpostazioniCedolinaIniziali().Colori);
    EXPECT_EQ(iniziali.Pubblicita[0], "Spazio Pubblicitario:");
    ImpostazioniCedolina i;
    // A different value for each index, so a swapped or shifted line would be noticed: index 2
    // gives 0x20005, which is 131077.
    for (int k = 0; k < 13; ++k) i.Colori[k] = 0x10000 * k + 5;
    i.Pubblicita = {"Spazio Pubblicitario:", "Tabacchi, giornali", "\"Bar\" Sport"};
    i.NessunNumeroInGioco = true;
    SalvaImpostazioniCedolina(c.Percorso(), i);
    const std::string byte = c.Leggi(FileImpostazioniCedolina);
    // With NessunNumeroInGioco set, the first two lines are 1 instead of the colours 5 and 65541,
    // and Colori[0] reads back as 1. The round trip is therefore exact from index 2 on.
    EXPECT_EQ(byte.substr(0, 6), "1\r\n1\r\n");
    EXPECT_NE(byte.find("\r\n 131077\r\n"), std::string::npos);
    const ImpostazioniCedolina l = LeggiImpostazioniCedolina(c.Percorso());
    EXPECT_EQ(l.Colori[0], 1);
    EXPECT_EQ(l.Colori[2], 0x20005);
    EXPECT_EQ(l.Pubblicita, i.Pubblicita);
    // A short file: each missing line takes the last one read.
    c.Scrivi(FileImpostazioniCedolina, " 255\r\n 16\r\n");
    const ImpostazioniCedolina corta = LeggiImpostazioniCedolina(c.Percorso());
    EXPECT_EQ(corta.Colori[12], 16);
    // The repeated line is taken as raw text, so its leading blank stays, while the same line read
    // as a colour gives 16.
    EXPECT_EQ(corta.Pubblicita[2], " 16");
}
