/*
 * Checks the exchange of columns as plain text: export, tolerant reading, import as a new system
 * or as an addition, and the refusals. Most tests start a program in a test folder, fill its store
 * with known ascending columns and compare store, forecast and files after the call. Two of them
 * call the text reader directly, without a program. A thread through the import tests is that a
 * refused or cancelled import must leave the current system alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "SupportoSistema.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/system/TestoColonne.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

namespace {

// The folder must outlive the program, so the tests declare it first. `capacita` is the size of
// the column store, small unless a test asks otherwise.
std::unique_ptr<Programma> Avvia(const CartellaProva& c, int32_t capacita = 100) {
    auto p = std::make_unique<Programma>(c.Percorso(), capacita);
    // Not ASSERT_TRUE, which returns without a value and so does not compile in a function that
    // returns one.
    EXPECT_TRUE(AvviaProgramma(*p));
    p->Varie.SalvaColonneConSistema = 1;
    return p;
}

}  // namespace

TEST(TestoColonne, EsportaEReimportaComeNuovoSistema) {
    CartellaProva c;
    auto p = Avvia(c);
    RiempiColonne(*p, 12);
    // 40 is in none of the twelve columns. It must come back as excluded, which shows that a new
    // system starts from a cleared forecast.
    p->Sistema.StatoNumeri[40] = NumeroCapogioco;
    const fs::path file = c / "colonne.txt";
    ASSERT_TRUE(EsportaColonneTesto(*p, file).Riuscito);
    const auto righe = Righe(c.Leggi("colonne.txt"));
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[0], "01 02 03 04 05 ");
    EXPECT_EQ(righe[11], "01 02 03 04 16 ");

    // With no changes pending there is no save question to answer, so `d` needs no scripted
    // replies.
    p->Sistema.SistemaModificato = false;
    DomandeProva d;
    const EsitoFile e = ImportaColonneTesto(*p, d, file, /*nuovoSistema=*/true);
    ASSERT_TRUE(e.Riuscito);
    EXPECT_FALSE(e.Avviso);
    const SistemaCorrente& s = p->Sistema;
    EXPECT_EQ(s.NomeSistema, "quv0");
    EXPECT_EQ(s.NumColonneInMemoria, 12);
    EXPECT_EQ(s.NumColonneFinali, 12);
    EXPECT_EQ(s.ColonneDaRielaborare, 12);
    EXPECT_EQ(s.CodiceSistema, 5);
    EXPECT_EQ(s.ModoRielaborazione, 1);
    // Colonne(row, place) counts both from 1, unlike the cells of Riga: this is the fifth number
    // of the twelfth column, 1 2 3 4 16.
    EXPECT_EQ(s.Colonne(12, 5), 16);
    // The forecast is rebuilt from the columns read: together they use 1..16, and the other
    // numbers stay out.
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(s.StatoNumeri[n], n <= 16 ? NumeroInGioco : NumeroEscluso) << n;
    EXPECT_TRUE(fs::exists(c / "quv/quv0.sse"));
    EXPECT_EQ(Righe(c.Leggi("quv/quv0.cna")).size(), 12u);
    EXPECT_FALSE(s.SistemaModificato);
}

TEST(TestoColonne, LettureTolleranti) {
    struct Caso {
        const char* nome;
        std::string testo;
        std::vector<std::array<uint8_t, 5>> colonne;
        std::vector<int> numeri;  // numbers put in play
        const char* rifiuto;      // line 3 of the refusal, or nullptr
    };
    // Up to two digits make a number, so "123 4 5 6" reads as 12, 3, 4, 5, 6 and is sorted to 3 4
    // 5 6 12. A line of four numbers gives no column but still puts them in play, and whatever
    // follows the fifth is ignored, even a 99. Zero is refused with the same words as 51.
    const Caso casi[] = {
        {"sei numeri", "1 2 3 4 5 6\r\n", {{1, 2, 3, 4, 5}}, {1, 2, 3, 4, 5}, nullptr},
        {"virgole e ordine inverso", "5,4,3,2,1", {{1, 2, 3, 4, 5}}, {1, 2, 3, 4, 5}, nullptr},
        {"quattro numeri", "7 8 9 10\r\n", {}, {7, 8, 9, 10}, nullptr},
        {"123 fa 12 e 3", "123 4 5 6", {{3, 4, 5, 6, 12}}, {3, 4, 5, 6, 12}, nullptr},
        {"zeri iniziali e righe vuote", "\r\n05 12 23 34 45 \r\n\n", {{5, 12, 23, 34, 45}}, {5, 12, 23, 34, 45}, nullptr},
        {"dopo il quinto non si guarda", "1 2 3 4 5 99", {{1, 2, 3, 4, 5}}, {1, 2, 3, 4, 5}, nullptr},
        {"cifra singola salta il carattere dopo", "1a2b3c4d5", {{1, 2, 3, 4, 5}}, {1, 2, 3, 4, 5}, nullptr},
        {"lo zero", "0 1 2 3 4", {}, {}, "(qualche numero è superiore a 50)"},
        {"il 51", "1 2 3 4 51", {}, {}, "(qualche numero è superiore a 50)"},
        {"numeri uguali", "1 2 3 3 5", {}, {}, "(qualche numero è uguale nel valore)"},
    };
    for (const Caso& caso : casi) {
        ColonneDiTesto letto;
        const auto rifiuto = LeggiColonneDiTesto(caso.testo, 100, 100, letto);
        if (caso.rifiuto) {
            ASSERT_TRUE(rifiuto) << caso.nome;
            EXPECT_EQ(rifiuto->Titolo, "Sistema non Idoneo:");
            EXPECT_EQ(rifiuto->Righe[2], caso.rifiuto) << caso.nome;
            // After a refusal the contents of `letto` are not looked at.
            continue;
        }
        ASSERT_FALSE(rifiuto) << caso.nome;
        EXPECT_EQ(letto.Colonne, caso.colonne) << caso.nome;
        std::vector<int> numeri;
        for (int n = 1; n <= 50; ++n)
            if (letto.Numeri[n]) numeri.push_back(n);
        EXPECT_EQ(numeri, caso.numeri) << caso.nome;
    }
}

TEST(TestoColonne, LimiteDiCapacita) {
    ColonneDiTesto letto;
    std::string righe;
    for (int i = 0; i < 2'119'998; ++i) righe += "\r\n";
    // Blank lines count towards the limit: 2,119,998 of them pass, and one more line is refused
    // although it holds the only column of the text.
    EXPECT_FALSE(LeggiColonneDiTesto(righe, 2'120'000, 2'120'000, letto));
    righe += "1 2 3 4 5";
    const auto rifiuto = LeggiColonneDiTesto(righe, 2'120'000, 2'120'000, letto);
    ASSERT_TRUE(rifiuto);
    EXPECT_EQ(rifiuto->Titolo, "Troppe Colonne:");
    EXPECT_EQ(rifiuto->Righe[1], "Max Colonne =  2120000");
}

TEST(TestoColonne, AggiuntaRifiutataLasciaIlSistema) {
    CartellaProva c;
    auto p = Avvia(c);
    RiempiColonne(*p, 3);
    p->Sistema.NomeSistema = "mio";
    p->Sistema.StatoNumeri[44] = NumeroCapogioco;
    DomandeProva d;
    // The first line is good and even contains the fixed 44; only the second is wrong. The checks
    // below show that nothing of the good line was applied, so the whole text is judged before the
    // system is touched.
    c.Scrivi("cattivo.txt", "40 41 42 43 44\r\n1 2 3 4 77\r\n");
    EsitoFile e = ImportaColonneTesto(*p, d, c / "cattivo.txt", false);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(p->Sistema.NumColonneInMemoria, 3);
    EXPECT_EQ(p->Sistema.StatoNumeri[40], NumeroEscluso);
    EXPECT_EQ(p->Sistema.StatoNumeri[44], NumeroCapogioco);
    // Row 4, the next free one, must still be blank.
    EXPECT_EQ(p->Sistema.Colonne(4, 1), 0);

    e = ImportaColonneTesto(*p, d, c / "manca.txt", false);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(p->Sistema.NumColonneInMemoria, 3);

    // Nuovo sistema answered "Annulla": nothing changes.
    c.Scrivi("buono.txt", "40 41 42 43 44\r\n");
    // Pending changes make the import ask before replacing the system, and the scripted answer is
    // the cancel.
    p->Sistema.SistemaModificato = true;
    d.risposte = {RispostaAnnulla};
    e = ImportaColonneTesto(*p, d, c / "buono.txt", true);
    EXPECT_TRUE(e.Annullato);
    EXPECT_EQ(p->Sistema.NomeSistema, "mio");
    EXPECT_EQ(p->Sistema.NumColonneInMemoria, 3);

    // Added after the columns already there; a fixed number met becomes in play.
    e = ImportaColonneTesto(*p, d, c / "buono.txt", false);
    ASSERT_TRUE(e.Riuscito);
    EXPECT_EQ(p->Sistema.NumColonneInMemoria, 4);
    EXPECT_EQ(p->Sistema.Colonne(4, 5), 44);
    EXPECT_EQ(p->Sistema.StatoNumeri[44], NumeroInGioco);
    // The addition is saved under the name the system already had, where a new system got "quv0".
    EXPECT_TRUE(fs::exists(c / "quv/mio.sse"));

    // An empty file adds nothing, says so, and leaves the system as it was.
    c.Scrivi("vuoto.txt", "");
    e = ImportaColonneTesto(*p, d, c / "vuoto.txt", false);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(p->Sistema.NumColonneFinali, 4);
    // Still 1 from the successful addition before; the empty file did not reset it.
    EXPECT_EQ(p->Sistema.ModoRielaborazione, 1);
}

TEST(TestoColonne, EsportazioneRifiutataColMagazzinoPieno) {
    CartellaProva c;
    // Capacity and number of columns are both 20: a store that is exactly full is already refused.
    auto p = Avvia(c, 20);
    RiempiColonne(*p, 20);
    const EsitoFile e = EsportaColonneTesto(*p, c / "pieno.txt");
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Titolo, "Troppe Colonne:");
    EXPECT_EQ(e.Avviso->Righe[1], "Max Colonne =  20");
    // The refusal comes before the file is opened, so no empty or partial file is left behind.
    EXPECT_FALSE(fs::exists(c / "pieno.txt"));
}

// A file without columns imports nothing and says so.  (The extension of a
// name typed without one comes from the save dialog.)
TEST(TestoColonne, FileSenzaColonne) {
    CartellaProva c;
    auto p = Avvia(c);
    RiempiColonne(*p, 3);

    // Not empty, but without a single digit, so there is neither a column nor a number to put in
    // play.
    c.Scrivi("vuoto.txt", "nessun numero qui\r\n\r\n");
    DomandeProva d;
    // Asked as a new system, which would replace the three columns. The file is read first, and
    // finding nothing in it ends the import there.
    const EsitoFile e = ImportaColonneTesto(*p, d, c / "vuoto.txt", /*nuovoSistema=*/true);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Righe[1], "Nessuna colonna importata:");
    EXPECT_EQ(p->Sistema.NumColonneInMemoria, 3);  // the current system stays
    EXPECT_TRUE(d.chieste.empty());                // not even the save question
}
