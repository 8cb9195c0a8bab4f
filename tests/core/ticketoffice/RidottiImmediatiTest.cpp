/*
 * Checks the window of ready-made reduced designs: the filtered list, the forecast grid, the files
 * of names and statistics, the coupon number and the settings drawn from an adopted design. The
 * design's name carries nearly everything: a key such as N12F0 made from the forecast selects the
 * names, and the parts of a name give the list's cells and the settings.
 */
#include <gtest/gtest.h>

#include "core/system/SistemaCorrente.h"
#include "core/ticketoffice/RidottiImmediati.h"
#include "support/CartellaProva.h"

TEST(RidottiImmediati, ChiaveTitoloETestiDellElenco) {
    EXPECT_EQ(ChiavePronostico(12, 0), "N12F0");
    EXPECT_EQ(ChiavePronostico(9, 2), "N09F2");
    EXPECT_EQ(TitoloPronostico(12, 0), "Pronostico    12 + 0 Fisse");
    const auto c = CelleElencoRidotto("R5N12F0G25V01 12345");
    ASSERT_TRUE(c);
    // G25 becomes "2 su 5 Num." and V01 becomes "01". The count is cut to one leading blank,
    // however many the name has, and appears twice.
    EXPECT_EQ(*c, (std::array<std::string, 8>{"12", "0", "01", "2 su 5 Num.", " 12345", "R5N12F0G25V01 12345", " 12345",
                                              "Ridotto"}));
    EXPECT_EQ((*CelleElencoRidotto("O5N10F1G34V02     42"))[7], "Ortogonale");
    EXPECT_EQ((*CelleElencoRidotto("O5N10F1G34V02     42"))[4], " 42");
    // A name that stops before the version yields no cells.
    EXPECT_FALSE(CelleElencoRidotto("R5N12F0G25"));
}

// The list's cells are found by name: a short name in between does not shift
// the texts of the names after it.
TEST(RidottiImmediati, ElencoFiltratoPerChiave) {
    const std::vector<std::string> nomi = {"R5N12F0G25V01 210", "corto", "R4N12F0G24V01 30", "O5N12F0G24V01 99",
                                           "R5N09F2G35V01 77"};
    const CelleElencoRidotti celle = PreparaColonneRidotti(nomi);
    bool disponibili = false;
    // The result holds positions in nomi, not texts. Position 2 matches N12F0 but is an R4 name,
    // so it is left out. The flag is set anew by each call and is false when nothing matches.
    EXPECT_EQ(RigheElencoRidotti(nomi, celle, "N12F0", false, disponibili), (std::vector<int>{0, 3}));
    EXPECT_TRUE(disponibili);
    EXPECT_EQ(RigheElencoRidotti(nomi, celle, "N09F2", false, disponibili), (std::vector<int>{4}));
    EXPECT_TRUE(RigheElencoRidotti(nomi, celle, "N33F0", false, disponibili).empty());
    EXPECT_FALSE(disponibili);
    // An empty forecast lists every name, commands off.
    EXPECT_EQ(RigheElencoRidotti(nomi, celle, "N00F0", true, disponibili).size(), 5u);
    EXPECT_FALSE(disponibili);
}

TEST(RidottiImmediati, ModificheDelPronostico) {
    PronosticoRidotto p{};
    // The last argument is the gesture: 5 is the left click and 0 the right, and ModoDaTasto gives
    // the one for a key.
    CambiaStatoNumero(p, 7, 5);
    EXPECT_EQ(p[7], NumeroInGioco);
    CambiaStatoNumero(p, 7, 0);  // right click on a number in play: out, not fixed
    EXPECT_EQ(p[7], NumeroEscluso);
    // Four fixed numbers is the limit here, while the pyramid's grid stops at three.
    for (int n : {1, 2, 3, 4}) CambiaStatoNumero(p, n, 0);
    CambiaStatoNumero(p, 5, 0);  // a fifth fixed number: stays out
    EXPECT_EQ(p[5], NumeroEscluso);
    CambiaStatoNumero(p, 6, ModoDaTasto('f'));
    EXPECT_EQ(p[6], NumeroEscluso);
    // This frees a place among the fixed numbers, as 4 stays in play but is no longer one of them.
    CambiaStatoNumero(p, 4, ModoDaTasto('S'));  // "S" on a fixed number: in play
    EXPECT_EQ(p[4], NumeroInGioco);
    CambiaStatoNumero(p, 1, 5);  // left click on a fixed number: out
    EXPECT_EQ(p[1], NumeroEscluso);
    EXPECT_EQ(ModoDaTasto('7'), -1);
    EXPECT_EQ(ModoDaTasto(8), 3);

    std::mt19937 caso(7);
    PronosticoRidotto q{};
    q[10] = q[20] = NumeroCapogioco;
    q[30] = NumeroInGioco;
    EXPECT_FALSE(PronosticoCasuale(q, 0, caso));
    // With 10 and 20 fixed, 48 numbers are free, so 49 cannot be drawn.
    EXPECT_FALSE(PronosticoCasuale(q, 49, caso));
    ASSERT_TRUE(PronosticoCasuale(q, 6, caso));
    // The six do not include the fixed numbers, and the earlier 30 does not come on top of them.
    // Counting starts at 1 because index 0 is not a number.
    EXPECT_EQ(std::count(q.begin() + 1, q.end(), NumeroInGioco), 6);
    EXPECT_EQ(q[10], NumeroCapogioco);
    EXPECT_EQ(q[20], NumeroCapogioco);
}

TEST(RidottiImmediati, NomiStatisticheENumeroCedolina) {
    CartellaProva c;
    EXPECT_TRUE(LeggiNomiRidotti(c.Percorso()).empty());
    // Names are separated by line ends or commas.
    c.Scrivi(FileNomiRidotti, "R5N12F0G25V01 210\r\nR5N12F0G25V02 5,O5N08F0G24V01 14\r\n");
    EXPECT_EQ(LeggiNomiRidotti(c.Percorso()),
              (std::vector<std::string>{"R5N12F0G25V01 210", "R5N12F0G25V02 5", "O5N08F0G24V01 14"}));

    // A record is the full name, a count and its rows. The count is one more than the rows that
    // follow: 3 with two, 4 with three, 1 with none.
    c.Scrivi(FileStatisticheRidotti,
             "R5N08F0G24V01 14\r\n 3 \r\nwwwwwww\r\n3w0w\r\n"
             "R5N12F0G25V01 210\r\n 4 \r\nwwwwwww\r\n1w2w3w4w5ww6,5w\r\nwwwwwww\r\n"
             "R5N12F0G25V01 210\r\n 1 \r\n");
    const StatisticheRidotto s = LeggiStatisticheRidotto(c.Percorso(), "R5N12F0G25V01 210");
    ASSERT_TRUE(s.Trovato);  // the first of two records
    EXPECT_EQ(s.Conteggio, 4);
    ASSERT_EQ(s.Righe.size(), 3u);
    // Fields end at "w", so the comma in "6,5" stays and two w in a row make an empty field.
    // Missing fields at the end are empty as well.
    EXPECT_EQ(CampiStatistiche(s.Righe[1]), (std::array<std::string, 7>{"1", "2", "3", "4", "5", "", "6,5"}));
    EXPECT_EQ(CampiStatistiche("3w0w"), (std::array<std::string, 7>{"3", "0", "", "", "", "", ""}));
    // The name has to match with its column count; the bare code finds nothing.
    EXPECT_FALSE(LeggiStatisticheRidotto(c.Percorso(), "R5N12F0G25V01").Trovato);

    // Without a file the last number is 1, so the next coupon starts at 2. After 32759 the
    // numbering returns to 1.
    EXPECT_EQ(LeggiNumeroCedolina(c.Percorso(), 12), 1);
    c.Scrivi("giocate/C12.txt", " 41 \r\n");
    EXPECT_EQ(LeggiNumeroCedolina(c.Percorso(), 12), 41);
    EXPECT_EQ(InizioNumeroCedolina(41), 42);
    EXPECT_EQ(InizioNumeroCedolina(32758), 32759);
    EXPECT_EQ(InizioNumeroCedolina(32759), 1);
    EXPECT_EQ(InizioNumeroCedolina(LeggiNumeroCedolina(c.Percorso(), 99)), 2);
}

TEST(RidottiImmediati, ImpostazioneDiUnRidottoAdottato) {
    const ImpostazioneRidotto r = ImpostazioneDaNome("R5N12F0G25V01 210", false);
    EXPECT_EQ(r.Descrizione, "Ridotto Gar. di 1 '2' con 5 N°");
    EXPECT_EQ(r.CodiceSistema, 2);
    EXPECT_EQ(r.TipoSviluppo, 4);
    EXPECT_EQ(r.TipoOrtogonale, 0);
    struct Caso {
        const char* nome;
        int tipoOrt, codice, sviluppo;
    } casi[] = {{"O5N10F0G24V01 9", 5, 2, 4}, {"O5N10F0G44V01 9", 1, 4, 2}, {"O5N10F0G13V01 9", 8, 1, 1},
                {"O5N10F0G22V01 9", 3, 2, 4}};
    for (const Caso& k : casi) {
        const ImpostazioneRidotto o = ImpostazioneDaNome(k.nome, true);
        EXPECT_EQ(o.TipoOrtogonale, k.tipoOrt) << k.nome;
        EXPECT_EQ(o.CodiceSistema, k.codice) << k.nome;
        EXPECT_EQ(o.TipoSviluppo, k.sviluppo) << k.nome;
    }
}
