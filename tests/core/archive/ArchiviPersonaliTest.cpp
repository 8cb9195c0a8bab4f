/*
 * Checks how an archive line is cut down to a personal line, how rows are picked by parity
 * criteria, and how personal archives are saved, listed and deleted. The RigaPersonale tests work
 * on strings alone. The Personali tests go through files under nebu and compare their exact bytes,
 * with answers queued in risposte and the questions and messages shown read back from chieste.
 */
#include <gtest/gtest.h>

#include "support/SupportoArchivio.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/FileArchivio.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

struct Personali : ::testing::Test {
    CartellaProva c;
    // Built from c's path, so c has to stay declared above it: members are initialised in
    // declaration order and destroyed in reverse.
    Programma p{c.Percorso(), 100};
    DomandeProva d;
};

}  // namespace

TEST(RigaPersonale, ConteggiDiPariDispariEInterruzioni) {
    const RigaPersonale r = AnalizzaRigaPersonale("02-15-28-33-471103 07-03-2023   2   12.345.678,90");
    EXPECT_EQ(r.Colonna, "02-15-28-33-47");
    EXPECT_EQ(r.Pari, 2);
    EXPECT_EQ(r.Dispari, 3);
    // Counts changes of parity between neighbours: 02 to 15, 15 to 28 and 28 to 33 change, 33 to
    // 47 does not.
    EXPECT_EQ(r.Interruzioni, 3);
    // Fields without a number are skipped and do not break the parity run.
    const RigaPersonale corta = AnalizzaRigaPersonale("02-  -04-07-  0102");
    // An empty field goes together with its dash, while the dash after 07 stays. The one parity
    // change left is 04 to 07.
    EXPECT_EQ(corta.Colonna, "02-04-07-");
    EXPECT_EQ(corta.Pari, 2);
    EXPECT_EQ(corta.Interruzioni, 1);
}

TEST(RigaPersonale, UnaRigaCompletaRestituisceLeColonneDellaSorgente) {
    const std::string master = "05-12-23-34-451103" "07-03-2023   2   12.345.678,90";
    const std::string personale = TestoRigaPersonale(AnalizzaRigaPersonale(master));
    // 28 characters are the 14 of the column, the four digits and the 10 of the date; winners and
    // prize pool are dropped.
    EXPECT_EQ(personale, master.substr(0, 28));
    // Copied again from the personal archive: unchanged.
    EXPECT_EQ(TestoRigaPersonale(AnalizzaRigaPersonale(personale)), personale);
    // An older personal line with "-" in column 15 reads and copies as it is.
    const std::string vecchia = "05-12-23-34-45-103" "07-03-2023";
    EXPECT_EQ(TestoRigaPersonale(AnalizzaRigaPersonale(vecchia)), vecchia);
}

TEST(RigaPersonale, CriteriInOr) {
    std::vector<RigaPersonale> righe;
    for (const char* r : {"02-04-06-08-10", "01-02-03-04-05", "01-03-05-07-09", "02-04-06-07-09"})
        righe.push_back(AnalizzaRigaPersonale(r));
    CriteriPersonali pari2{}, dispari3{};
    // The first index picks the count (0 even, 1 odd, 2 parity changes), the second its value.
    // Among five numbers, two even means three odd, so both criteria mark the same row.
    pari2[0][2] = true;
    dispari3[1][3] = true;
    EXPECT_EQ(SegnaConcorsiPerCriteri(righe, pari2), SegnaConcorsiPerCriteri(righe, dispari3));
    CriteriPersonali due{};
    due[0][0] = true;  // no even number
    due[2][4] = true;  // four parity changes
    EXPECT_EQ(SegnaConcorsiPerCriteri(righe, due), (std::vector<bool>{false, true, true, false}));
}

TEST_F(Personali, SalvaDueRigheDelMaster) {
    c.Scrivi("nebu/archivio.cna", FileDaRighe(ArchivioProva(5)));
    std::vector<RigaPersonale> righe;
    ASSERT_TRUE(CaricaArchivioPersonale(p, "archivio", righe));
    ASSERT_EQ(righe.size(), 5u);
    // One flag per row, in the same order: rows 1 and 3, counted from 0, are written.
    EXPECT_EQ(SalvaMioArchivio(p, d, "mio", righe, {false, true, false, true, false}), "mio");
    EXPECT_EQ(c.Leggi("nebu/mio.cna"),
              FileDaRighe({RigaMasterNumero(1).substr(0, 28), RigaMasterNumero(3).substr(0, 28)}));
    EXPECT_EQ(ElencaArchiviPersonali(p), (std::vector<std::string>{"archivio", "mio"}));
}

TEST_F(Personali, NomiRiservatiESovrascrittura) {
    const std::vector<RigaPersonale> righe{AnalizzaRigaPersonale(RigaMasterNumero(0))};
    for (const char* nome : {"archivio", "archivio2", "Archivio"}) {
        EXPECT_EQ(SalvaMioArchivio(p, d, nome, righe, {true}), "");
        EXPECT_EQ(d.chieste.back().Righe[1], "Non è possibile salvare un sistema col nome ''archivio''");
    }
    // Joined to nebu, this name would land in the parent folder, which is where the next check
    // looks.
    EXPECT_EQ(SalvaMioArchivio(p, d, "../fuori", righe, {true}), "");
    EXPECT_FALSE(std::filesystem::exists(c / "fuori.cna"));

    c.Scrivi("nebu/mio.cna", "vecchio\r\n");
    // Drops the refusals above, so that the count of two below covers just the overwrite
    // questions.
    d.chieste.clear();
    EXPECT_EQ(SalvaMioArchivio(p, d, "mio", righe, {true}), "");  // closed without an answer
    d.risposte = {RispostaNo};
    EXPECT_EQ(SalvaMioArchivio(p, d, "mio", righe, {true}), "");
    EXPECT_EQ(c.Leggi("nebu/mio.cna"), "vecchio\r\n");
    ASSERT_EQ(d.chieste.size(), 2u);
    EXPECT_EQ(d.chieste[0].Titolo, "Nome sistema = mio.cna");
    EXPECT_EQ(d.chieste[0].Righe[2], "Sostituire il file?");
    // The extra flag added to the yes must not hide it: the file is still replaced.
    d.risposte = {RispostaSi + RispostaNonVisualizzare};
    EXPECT_EQ(SalvaMioArchivio(p, d, "mio", righe, {true}), "mio");
    EXPECT_EQ(c.Leggi("nebu/mio.cna"), FileDaRighe({RigaMasterNumero(0).substr(0, 28)}));
}

TEST_F(Personali, Eliminazione) {
    c.Scrivi("nebu/archivio.cna", "x\r\n");
    c.Scrivi("nebu/mio.cna", "x\r\n");
    EXPECT_FALSE(EliminaArchivioPersonale(p, d, "archivio"));
    EXPECT_EQ(d.chieste.back().Righe[1], "Non è possibile eliminare l'archivio delle colonne vincenti.");
    EXPECT_TRUE(std::filesystem::exists(c / "nebu/archivio.cna"));
    d.risposte = {RispostaNo};
    EXPECT_FALSE(EliminaArchivioPersonale(p, d, "mio"));
    EXPECT_EQ(d.chieste.back().Titolo, "Conferma eliminazione. Nome Archivio = mio.cna");
    EXPECT_EQ(d.chieste.back().Righe[1], "Eliminare L'archivio col nome.. = mio.cna");
    d.risposte = {RispostaSi};
    EXPECT_TRUE(EliminaArchivioPersonale(p, d, "mio"));
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/mio.cna"));
}
