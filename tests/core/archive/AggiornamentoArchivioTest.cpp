/*
 * Exercises the update of the draw archive from a downloaded text, then its backup and restore, on
 * real files in a scratch folder. An update runs in a fixed order: opening makes a working copy of
 * the master and yields a key taken from its last row, the merge looks for that key in the
 * downloaded text and extends the working copy, and a last step carries the result to the master.
 * The tests compare file bytes after these steps, so a refusal must leave both master and working
 * copy as they were. Backup and restore work on the master directly, and a restore checks the copy
 * before replacing anything.
 */
#include <gtest/gtest.h>

#include "support/SupportoArchivio.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/AggiornamentoArchivio.h"
#include "core/archive/CopiaArchivio.h"
#include "core/archive/FileArchivio.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

// Members are initialised in the order declared, and the order matters: p takes its path from c,
// and master is built from locale.
struct Aggiornamento : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva domande;
    std::vector<std::string> locale = ArchivioProva(2000);
    std::string master = FileDaRighe(locale);
    std::string chiave;

    // Opening here gives every test a working copy and a key for 2000 draws. A failed ASSERT in
    // SetUp keeps the test body from running, so no merge starts without them.
    void SetUp() override {
        c.Scrivi("nebu/archivio.cna", master);
        ASSERT_EQ(ApriAggiornamento(p, chiave), "");
    }
    // The server's text: draws da..a (1-based, inclusive).
    static std::string Testo(int da, int a) {
        std::vector<std::string> r;
        // The row helper counts from zero, so draw 1971 is RigaMasterNumero(1970).
        for (int i = da; i <= a; ++i) r.push_back(RigaMasterNumero(i - 1));
        return FileDaRighe(r);
    }
    // Puts the text where the merge reads it, then merges with the key of the latest opening. A
    // test that changes the master must open again first, or the key and working copy still
    // describe the old one.
    EsitoAggiornamento Unisci(const std::string& scaricato) {
        c.Scrivi("nebu/cambiasn.quw", scaricato);
        return UnisciAggiornamento(p, chiave);
    }
};

}  // namespace

TEST_F(Aggiornamento, UnioneDelTestoScaricato) {
    // The key is the first 18 characters of the last row: five numbers with their hyphens (14) and
    // the two EuroNumeri (4), without the date.
    EXPECT_EQ(chiave, locale.back().substr(0, 18));
    EXPECT_EQ(c.Leggi("nebu/archivio.cnn"), master);  // the working copy

    // The text overlaps the archive: its first 30 rows, up to draw 2000, are already there, and
    // only draws 2001 to 2010 are added.
    const EsitoAggiornamento e = Unisci(Testo(1971, 2010));
    ASSERT_EQ(e.Stato, AggiornamentoUnito) << e.Motivo;
    EXPECT_EQ(c.Leggi("nebu/archivio.cnn"), FileDaRighe(ArchivioProva(2010)));
    EXPECT_EQ(c.Leggi("nebu/archivio.cna"), master);  // untouched until the window closes

    ASSERT_EQ(CopiaAggiornamento(p, domande), "");
    EXPECT_EQ(c.Leggi("nebu/archivio.cna"), FileDaRighe(ArchivioProva(2010)));
    // The converted file takes 17 bytes a draw, so 2010 draws make 34170 bytes.
    EXPECT_EQ(c.Leggi("quv/archivio.cna").size(), 2010u * 17);  // converted as a system
    EliminaFileScaricati(p);
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/cambiasn.quw"));
}

// The first flag brings in the line about the archive, the second the line about the program
// check. A refusal adds its reason below "Archivio non scaricato.".
TEST(RapportoAggiornamento, MaiUnSuccessoSenzaUnione) {
    EsitoAggiornamento unito{AggiornamentoUnito, "", {}};
    EsitoAggiornamento rifiutato{AggiornamentoFallito, "Riga 3 del testo scaricato: riga vuota.", {}};
    EsitoAggiornamento nessuno{AggiornamentoNessuno, "Aggiornamento non disponibile.", {}};
    EXPECT_EQ(RapportoAggiornamento(true, false, unito), "Archivio scaricato regolarmente.\r\n");
    EXPECT_EQ(RapportoAggiornamento(true, true, rifiutato),
              "Archivio non scaricato.\r\nRiga 3 del testo scaricato: riga vuota.\r\n"
              "Controllo aggiornamento programma non disponibile.\r\n");
    EXPECT_EQ(RapportoAggiornamento(false, true, {}), "Controllo aggiornamento programma non disponibile.\r\n");
    // "Aggiornamento non disponibile." had its own box: the report does not repeat it.
    EXPECT_EQ(RapportoAggiornamento(true, false, nessuno), "Archivio non scaricato.\r\n");
}

TEST_F(Aggiornamento, NessunAggiornamentoDisponibile) {
    // The text ends with draw 2000, the last local one: the key is found but no row follows it.
    // This is a state of its own, not a failure.
    const EsitoAggiornamento e = Unisci(Testo(1971, 2000));
    EXPECT_EQ(e.Stato, AggiornamentoNessuno);
    EXPECT_EQ(e.Motivo, "Aggiornamento non disponibile.");
    EXPECT_EQ(c.Leggi("nebu/archivio.cnn"), master);
}

TEST_F(Aggiornamento, TestiRifiutati) {
    const std::string buono = Testo(1971, 2010);
    // RigaMasterNumero(1990) is draw 1991, which the text already holds at row 1991 - 1970 = 21.
    // The repeat comes after the 40 good rows, and the reason must point back to the first
    // occurrence.
    std::string doppia = buono + RigaMasterNumero(1990) + "\r\n" + RigaMasterNumero(2010) + "\r\n";
    struct Caso { const char* nome; std::string testo; const char* motivo; };
    const std::vector<Caso> casi = {
        {"vuoto", "", "non contiene"},
        {"senza l'ultima locale", Testo(2001, 2010), "non si trova"},
        {"numeri non crescenti", buono + "05-04-23-34-451103" "07-03-2030   0   1\r\n", "Riga 41"},
        {"EuroNumeri uguali", buono + "05-12-23-34-450303" "07-03-2030   0   1\r\n", "uguali"},
        {"data inesistente", buono + "05-12-23-34-451103" "30-02-2030   0   1\r\n", "non esiste"},
        {"riga vuota in mezzo", Testo(1971, 2000) + "\r\n" + Testo(2001, 2005), "Riga 31"},
        {"estrazione ripetuta", doppia, "già alla riga 21"},
        {"testo non di estrazioni", "<html>errore 404</html>\r\n", "Riga 1"},
    };
    // One fixture serves all the cases because a refused merge changes neither file, so each case
    // starts from the same 2000 draws.
    for (const Caso& k : casi) {
        const EsitoAggiornamento e = Unisci(k.testo);
        EXPECT_EQ(e.Stato, AggiornamentoFallito) << k.nome;
        EXPECT_NE(e.Motivo.find(k.motivo), std::string::npos) << k.nome << ": " << e.Motivo;
        EXPECT_EQ(c.Leggi("nebu/archivio.cnn"), master) << k.nome;
        EXPECT_EQ(c.Leggi("nebu/archivio.cna"), master) << k.nome;
    }
}

TEST_F(Aggiornamento, UltimaLocaleAllaRiga1970NonSiTrova) {
    c.Scrivi("nebu/archivio.cna", FileDaRighe(ArchivioProva(1970)));
    // Opening again replaces the key taken in SetUp with that of draw 1970. The text starts one
    // draw later, so nothing ties it to the archive and the merge must refuse.
    ASSERT_EQ(ApriAggiornamento(p, chiave), "");
    EXPECT_EQ(Unisci(Testo(1971, 2010)).Stato, AggiornamentoFallito);
}

TEST(AperturaAggiornamento, ArchivioVuotoOMancante) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    std::string chiave;
    EXPECT_EQ(ApriAggiornamento(p, chiave), "Troppe colonne mancanti in Archivio");
    EXPECT_TRUE(std::filesystem::exists(c / "nebu/archivio.cna"));  // created empty
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/archivio.cnn"));
}

// The message is the second line of the file, without its surrounding blanks. A missing file and a
// file of one line both give an empty text, not an error.
TEST(Versione, TestoInformativo) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    EXPECT_EQ(LeggiVersione(p), "");
    c.Scrivi("nebu/versione.quw", "1.0.0,x\r\n   Nuove estrazioni disponibili   \r\n");
    EXPECT_EQ(LeggiVersione(p), "Nuove estrazioni disponibili");
    c.Scrivi("nebu/versione.quw", "1.0.0\r\n");
    EXPECT_EQ(LeggiVersione(p), "");
}

TEST(CopiaArchivio, CopiaDiRiserva) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    const std::string master = FileDaRighe(ArchivioProva(30));
    c.Scrivi("nebu/archivio.cna", master);
    std::filesystem::create_directories(c / "copie");
    // An older backup is already there, and the copy must replace it. The folder itself is not
    // created: a missing one gives an error text.
    c.Scrivi("copie/archivio.cna", "vecchia");
    ASSERT_EQ(CopiaDiRiservaArchivio(p, c / "copie"), "");
    EXPECT_EQ(c.Leggi("copie/archivio.cna"), master);
    EXPECT_NE(CopiaDiRiservaArchivio(p, c / "manca"), "");
}

TEST(CopiaArchivio, RipristinoSoloDiUnArchivioValido) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva domande;
    const std::string master = FileDaRighe(ArchivioProva(30));
    c.Scrivi("nebu/archivio.cna", master);
    // Forty draws against the master's thirty, so a restore that went through by mistake would
    // show in the comparison.
    std::vector<std::string> altro = ArchivioProva(40);
    std::vector<std::string> corta = altro, lunga = altro, danneggiata = altro;
    corta[0].pop_back();
    lunga[0] += "0";
    // Index 7 is row 8 in the message. Its numbers start 07-05, out of ascending order.
    danneggiata[7] = "07-05-23-34-451103" "07-03-2030   0   1";
    struct Caso { const char* nome; std::string byte; int32_t esito; const char* motivo; };
    const std::vector<Caso> casi = {
        {"47 caratteri", FileDaRighe(corta), CopiaNonValida, "non è del Quintastella"},
        {"49 caratteri", FileDaRighe(lunga), CopiaNonValida, "non è del Quintastella"},
        {"riga danneggiata", FileDaRighe(danneggiata), CopiaNonValida, "Riga 8"},
        {"vuoto", "", CopiaVuota, ""},
    };
    std::filesystem::create_directories(c / "copie");
    for (const Caso& k : casi) {
        c.Scrivi("copie/archivio.cna", k.byte);
        const ControlloCopia r = RipristinaArchivio(p, domande, c / "copie");
        EXPECT_EQ(r.Esito, k.esito) << k.nome;
        EXPECT_NE(r.Motivo.find(k.motivo), std::string::npos) << k.nome << ": " << r.Motivo;
        EXPECT_EQ(c.Leggi("nebu/archivio.cna"), master) << k.nome;
    }
    // A copy that cannot be found has its own outcome, distinct from one that was read and
    // refused.
    EXPECT_EQ(RipristinaArchivio(p, domande, c / "manca").Esito, CopiaNonRiuscita);

    // Trailing blanks do not count in the 48 characters (leading ones would
    // move every field); the copy is found whatever the case of its name.
    std::filesystem::remove(c / "copie/archivio.cna");
    c.Scrivi("copie/archivio.cna", FileDaRighe({"  " + altro[0]}));
    EXPECT_EQ(RipristinaArchivio(p, domande, c / "copie").Esito, CopiaNonValida);
    // Where file names are case-sensitive, the lower-case copy would stay beside the upper-case
    // one, so it must go for the search to be tested.
    std::filesystem::remove(c / "copie/archivio.cna");
    altro[0] += "  ";
    c.Scrivi("copie/ARCHIVIO.CNA", FileDaRighe(altro) + "\r\n");
    EXPECT_EQ(RipristinaArchivio(p, domande, c / "copie").Esito, CopiaValida);
    // The restore keeps the copy's bytes, trailing blanks and final empty line included; the check
    // tolerates them without tidying them.
    EXPECT_EQ(c.Leggi("nebu/archivio.cna"), FileDaRighe(altro) + "\r\n");
}
