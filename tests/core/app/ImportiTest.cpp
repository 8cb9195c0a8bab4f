/*
 * Runs amount texts through LeggiImporto and checks the three outcomes an ImportoLetto can carry:
 * read, refused with a reason, or blank. The other direction goes through TestoImporto, whose text
 * is read again to show that the two agree. A refused reading is also handed to
 * MessaggioImportoRifiutato, which turns it into the notice for the user. Amounts stay whole
 * int64_t counts of ten-thousandths throughout.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/app/Avvisi.h"
#include "core/app/Importi.h"

namespace {

// One unit in ten-thousandths, so a cent is 100: "1.234,5" is 1234 * Euro + 5000.
constexpr int64_t Euro = 10000;

}  // namespace

// Each form an amount box may be given: read as the amount it shows, or
// refused with the reason that names what is wrong.
TEST(Importi, FormeScritteOppureRifiutate) {
    struct Caso {
        const char* testo;
        int64_t importo;     // ten-thousandths, when read
        // Follows the comma, not the digits after it: "12," counts as having decimals.
        bool conDecimali;    // when read
        const char* errore;  // start of the reason, "" when read
    };
    const char* const punti = "I punti separano le migliaia";
    const char* const caratteri = "Sono ammesse solo le cifre";
    const Caso casi[] = {
        {"10.000.000,00", 10'000'000 * Euro, true, ""},
        {"9876543", 9'876'543 * Euro, false, ""},  // digits alone need no dots
        {"1.234", 1234 * Euro, false, ""},
        {"1.234,5", 1234 * Euro + 5000, true, ""},
        {"1234,56", 1234 * Euro + 5600, true, ""},
        {"0,05", 500, true, ""},
        {",5", 5000, true, ""},
        {"12,", 12 * Euro, true, ""},
        {"0012345678", 12'345'678 * Euro, false, ""},
        {"  10.000 \t", 10'000 * Euro, false, ""},
        {"922.337.203.685.477,58", 922'337'203'685'477 * Euro + 5800, true, ""},  // the largest the money type holds
        {"922.337.203.685.477,59", 0, false, "Importo troppo grande: al massimo 922.337.203.685.477,58."},
        {"99999999999999999999", 0, false, "Importo troppo grande"},
        {"1,234", 0, false, "Al massimo due decimali"},
        {"10.00", 0, false, punti},
        {"1000.000", 0, false, punti},
        {"1.0000", 0, false, punti},
        {"0.500", 0, false, punti},
        {"1..000", 0, false, punti},
        {".500", 0, false, punti},
        {"1.000.", 0, false, punti},
        {"1,000.00", 0, false, punti},
        {"1,00,0", 0, false, "Una sola virgola"},
        {",", 0, false, "Non contiene cifre"},
        {"-5", 0, false, "Un importo si scrive senza segno"},
        {"+5", 0, false, "Un importo si scrive senza segno"},
        {"abc", 0, false, caratteri},
        {"10 000", 0, false, caratteri},
        {"€ 10,00", 0, false, caratteri},  // no box shows the sign, so none reads it
        {"10,00 €", 0, false, caratteri},
        {"1e6", 0, false, caratteri},
    };
    for (const Caso& c : casi) {
        const ImportoLetto l = LeggiImporto(c.testo);
        EXPECT_FALSE(l.Vuoto) << c.testo;
        // The reason is cut to the expected length, so a case can give just its start. An expected
        // "" cuts it to nothing and matches, which leaves the Letto() check below to tell read
        // from refused.
        EXPECT_EQ(l.Errore.substr(0, std::string(c.errore).size()), c.errore) << c.testo;
        EXPECT_EQ(l.Letto(), *c.errore == '\0') << c.testo;
        // The 0 and false in the refused cases are fillers and are not compared.
        if (!l.Letto()) continue;
        EXPECT_EQ(l.Decimillesimi, c.importo) << c.testo;
        EXPECT_EQ(l.ConDecimali, c.conDecimali) << c.testo;
    }
    // Blank text is neither read nor refused: Letto() is false but there is no reason to show, so
    // a caller has to look at Vuoto before reporting an error.
    for (const char* vuoto : {"", "   ", "\t"}) {
        const ImportoLetto l = LeggiImporto(vuoto);
        EXPECT_TRUE(l.Vuoto);
        EXPECT_TRUE(l.Errore.empty());
        EXPECT_FALSE(l.Letto());
    }
}

// The values written and read back are whole cents, because TestoImporto drops the last two of the
// four decimal digits; the largest int64_t is therefore cut from a final 5807 to 5800.
TEST(Importi, FormaItalianaEAvviso) {
    EXPECT_EQ(TestoImporto(10'000'000 * Euro, true), "10.000.000,00");
    EXPECT_EQ(TestoImporto(9'876'543 * Euro, false), "9.876.543");
    // 4567 ten-thousandths keep 45 cents; rounding would give 46.
    EXPECT_EQ(TestoImporto(123 * Euro + 4567, true), "123,45");  // cut, not rounded
    EXPECT_EQ(TestoImporto(500, true), "0,05");
    EXPECT_EQ(TestoImporto(0, false), "0");
    // What is written reads back as the same amount.
    for (int64_t v : {int64_t{0}, 500 * Euro + 100, 1'000 * Euro, std::numeric_limits<int64_t>::max() / 100 * 100})
        EXPECT_EQ(LeggiImporto(TestoImporto(v, true)).Decimillesimi, v);

    const Messaggio m = MessaggioImportoRifiutato("Montepremi:", "abc", LeggiImporto("abc"));
    EXPECT_EQ(m.Modo, ModoAvvisoOk);
    EXPECT_EQ(m.Titolo, "Montepremi:");
    EXPECT_EQ(m.Righe[0], "Importo non valido: \"abc\"");
    // The reason from the reading is shown whole here, while the table above compares its start.
    EXPECT_EQ(m.Righe[1], "Sono ammesse solo le cifre, i punti delle migliaia e la virgola.");
    EXPECT_EQ(m.Righe[2], "Si scrive ad esempio 10.000.000,00");
}
