// Condition sheets: the 200-byte file, reading by items, the default names,
// the listing and the failures that must be told.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/conditions/SchedeCondizioni.h"
#include "support/CartellaProva.h"

namespace {

TEST(SchedeCondizioni, FileOfTheSwitches) {
    CartellaProva c;
    StatoGruppi s{};
    s[1] = 1;
    s[38] = 1;
    std::string atteso = " 1 \r\n";
    for (int k = 2; k <= 37; ++k) atteso += " 0 \r\n";
    atteso += " 1 \r\n 0 \r\n 0 \r\n";
    ASSERT_EQ(atteso.size(), 200u);
    EXPECT_EQ(SalvaScheda(c.Percorso(), "prova", s), "");
    EXPECT_EQ(c.Leggi("giocate/prova.cne"), atteso);

    StatoGruppi letto{};
    EXPECT_FALSE(LeggiScheda(c.Percorso(), "PROVA", letto));  // any case
    EXPECT_EQ(letto, s);
}

TEST(SchedeCondizioni, ReadingByItems) {
    CartellaProva c;
    StatoGruppi s{};
    c.Scrivi("giocate/tre.cne", "1 0 1\r\n");
    EXPECT_FALSE(LeggiScheda(c.Percorso(), "tre", s));
    StatoGruppi atteso{};
    atteso[1] = atteso[3] = 1;
    EXPECT_EQ(s, atteso);

    c.Scrivi("giocate/cinque.cne", " 0 \r\n 5 \r\n");
    EXPECT_FALSE(LeggiScheda(c.Percorso(), "cinque", s));
    EXPECT_EQ(s[2], 1);

    // An item that is not a whole number 0..255 leaves its switch at 0; the next items are read.
    c.Scrivi("giocate/mezzi.cne", " 1.5 \r\n 256 \r\n -1 \r\n 1 \r\n 2.0 \r\n");
    EXPECT_FALSE(LeggiScheda(c.Percorso(), "mezzi", s));
    EXPECT_EQ((std::array<uint8_t, 5>{s[1], s[2], s[3], s[4], s[5]}), (std::array<uint8_t, 5>{0, 0, 0, 1, 1}));

    // A missing sheet: every group on.
    s.fill(1);
    EXPECT_FALSE(LeggiScheda(c.Percorso(), "nessuna", s));
    EXPECT_EQ(s, StatoGruppi{});

    // A damaged sheet keeps what was read before the damage and says so.
    c.Scrivi("giocate/rotta.cne", " 1 \r\n 1 \r\n x \r\n 1 \r\n");
    const auto m = LeggiScheda(c.Percorso(), "rotta", s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Titolo, "Scheda danneggiata:");
    EXPECT_EQ(m->Righe[1].rfind("riga 3", 0), 0u) << m->Righe[1];
    EXPECT_EQ(s[1] + s[2] + s[3] + s[4], 2);
}

TEST(SchedeCondizioni, NamesAndListing) {
    CartellaProva c;
    c.Scrivi("giocate/scheda0.cne", "");
    c.Scrivi("giocate/scheda1.cne", "");
    EXPECT_EQ(NuovoNomeScheda(c.Percorso()), "scheda2");
    std::filesystem::remove(c / "giocate/scheda0.cne");
    EXPECT_EQ(NuovoNomeScheda(c.Percorso()), "scheda0");

    c.Scrivi("giocate/Uno.cne", "");
    c.Scrivi("giocate/due.CNE", "");
    c.Scrivi("giocate/note.txt", "");
    EXPECT_EQ(ElencaSchede(c.Percorso()), (std::vector<std::string>{"due", "scheda1", "uno"}));

    EXPECT_EQ(EliminaScheda(c.Percorso(), "uno"), "");
    EXPECT_FALSE(std::filesystem::exists(c / "giocate/Uno.cne"));
    EXPECT_NE(EliminaScheda(c.Percorso(), "uno"), "");  // already gone: told
}

TEST(SchedeCondizioni, ASheetThatCannotBeWrittenIsTold) {
    CartellaProva c;
    std::filesystem::create_directories(c / "giocate/prova.cne/dentro");  // a folder in the file's place
    EXPECT_NE(SalvaScheda(c.Percorso(), "prova", StatoGruppi{}), "");
}

TEST(SchedeCondizioni, Caption) {
    EXPECT_EQ(TitoloScheda("Scheda"), "Facciò tutto io...  Nome Scheda =  Scheda     Seleziona gruppi di condizioni "
                                      "da inserire (dall'archivio delle colonne vincenti.)");
}

}  // namespace
