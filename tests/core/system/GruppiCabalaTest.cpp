/*
 * Checks the table of number groups in two ways: a sweep over the 335 named entries, then exact
 * texts for a sample of them. Names from ElencaGruppiCabala go to TrovaNumeriCabala, and
 * NumeriDaSlot splits the text that comes back for the range and duplicate checks.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/system/GruppiCabala.h"

TEST(GruppiCabala, ElencoENumeri) {
    std::array<std::string, 336> nomi;
    ElencaGruppiCabala(nomi);
    EXPECT_EQ(nomi[0], "Inser. Cabala");
    EXPECT_EQ(nomi[1], "Cadenze 0");
    EXPECT_EQ(nomi[335], "Vertibili 6");
    // The grand total notices a number lost or added in a group that the samples below do not
    // name.
    size_t totale = 0;
    std::set<std::string> unici;
    // Entry 0 is a heading without numbers, so the sweep starts at 1.
    for (int i = 1; i <= 335; ++i) {
        std::string numeri;
        TrovaNumeriCabala(nomi[i], numeri);
        ASSERT_FALSE(numeri.empty()) << nomi[i];
        const auto n = NumeriDaSlot(numeri);
        std::set<int> visti(n.begin(), n.end());
        EXPECT_EQ(visti.size(), n.size()) << nomi[i];
        for (int x : n) EXPECT_TRUE(x >= 1 && x <= 50) << nomi[i];
        totale += n.size();
        unici.insert(nomi[i]);
    }
    EXPECT_EQ(unici.size(), 335u);
    EXPECT_EQ(totale, 1272u);

    // Spacing is part of the comparison: "1  11" pads the single digit to a three-character slot,
    // while other groups write "01".
    const std::pair<const char*, const char*> attesi[] = {
        {"Cadenze 0", "10 20 30 40 50"},        {"Cadenze 1", "1  11 21 31 41"},
        {"Gemelli 1", "11"},                     {"Terzine Simmetriche 21", "21"},
        {"Tricifriche 5", "5  6  7"},            {"Decine naturali 5", "41 42 43 44 45 46 47 48 49 50"},
        {"Sestine di Renard 23", "05 06 11"},    {"Sestine di Renard 1", "01 02 11 22 12 21 03"},
        {"CifraImpura 9", "10 30 50 29 49"},     {"Controfigure 3", "3  14 25 36 47 11"},
        {"Ottine Radicali 1", "1  2  10 11 19 20 22 29"}, {"Ottine Radicali 23", "5  6  50"},
        {"Quartine bicifriche 4", "11 15"},      {"Quartine di cifra zerata 4", "01 05 10 50"},
        {"Quartine Simmetriche 1", "1  45 46"},  {"Cinquine pentagonali 15", "15 33"},
        {"Figure 9", "9  18 27 36 45"},          {"Decine cabalistiche 1", "1  2  3  4  5  6  7  8  9"},
        {"Sestine bicifriche 23", "5  6"},       {"Vertibili 6", "34 43"},
    };
    for (const auto& [nome, numeri] : attesi) {
        std::string t;
        TrovaNumeriCabala(nome, t);
        EXPECT_EQ(t, numeri) << nome;
    }
    // An unknown name leaves the output text untouched. Wrong case, a trailing space or a missing
    // group number is enough to make it unknown.
    for (const char* ignoto : {"Inser. Cabala", "Cadenze", "cadenze 1", "Cadenze 1 ", "Gemelli 8"}) {
        std::string t = "prima";
        TrovaNumeriCabala(ignoto, t);
        EXPECT_EQ(t, "prima") << ignoto;
    }
}
