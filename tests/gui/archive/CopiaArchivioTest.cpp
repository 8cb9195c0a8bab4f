/*
 * Checks the window that copies the master archive to a folder and brings it back, two jobs done
 * by one class and chosen by its last constructor argument: true copies out, false restores. The
 * tests choose a folder with ImpostaCartella, press the one action button, then compare the files
 * and the recorded notices. A failed operation must give its reason, leave the window open and,
 * for a restore, leave the master as it was. A successful restore goes on to the search settings,
 * which rebuild the working archive.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/program/Quintastella.h"
#include "gui/archive/CopiaArchivio.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// The same button serves both directions, so the copy and the restore tests share this lookup.
QPushButton* Copia(QWidget& w) { return w.findChild<QPushButton*>("CommEseg"); }
QString Percorso(const CartellaProva& c, const std::string& relativo) { return QString::fromStdString((c / relativo).string()); }

}  // namespace

// The copy that succeeds is started from the menu, to cover the route a user takes; the failing
// one builds the window directly.
TEST(CopiaArchivio, CopiaDiRiservaNellaCartellaScelta) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    const std::string master = FileDaRighe(ArchivioProva(20));
    c.Scrivi(FileArchivioColonneVincenti, master);
    // Puts the target folder in place and gives it one file that is no archive, so the count of 1
    // below shows that the list is not limited to archives.
    c.Scrivi("copie/altro.txt", "x");
    Quintastella principale(p, d);
    bool vista = false;
    QuandoModale([&](QWidget* w) {
        auto* f = qobject_cast<CopiaArchivio*>(w);
        ASSERT_NE(f, nullptr);
        // Set after the check because a fatal assertion inside a lambda leaves only the lambda.
        // The test outside then stops both when no window opened and when it was of another kind.
        vista = true;
        EXPECT_EQ(f->windowTitle(), "Copia di riserva Dell'archivio:");
        f->ImpostaCartella(Percorso(c, "copie"));
        EXPECT_EQ(f->findChild<QListWidget*>("File1")->count(), 1);  // every file of the folder
        QTest::mouseClick(Copia(*f), Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    principale.Esegui("MenuArchivio_4");
    ASSERT_TRUE(vista);
    EXPECT_EQ(c.Leggi("copie/archivio.cna"), master);
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Copia:");
    EXPECT_EQ(d.chieste[0].Righe[1], "Copia effettuata con successo:");
    EXPECT_EQ(d.chieste[0].Righe[2], (c / "copie/Archivio.cna").string());

    // A folder that cannot be written: the reason, and the window stays open.
    CopiaArchivio g(p, d, true);
    g.show();
    g.ImpostaCartella(Percorso(c, "manca/del/tutto"));
    QTest::mouseClick(Copia(g), Qt::LeftButton);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(d.chieste.back().Titolo, "Copia Fallita");
    // The wording of the reason is left open; it just has to be there.
    EXPECT_FALSE(d.chieste.back().Righe[1].empty());
}

// A copy is checked before the master is touched, so after each refusal the master is compared
// whole with its original text.
TEST(CopiaArchivio, RipristinoSoloDiUnArchivioDelProgramma) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    const std::string master = FileDaRighe(ArchivioProva(20));
    c.Scrivi(FileArchivioColonneVincenti, master);
    // Ten draws more than the master, so a copy accepted by mistake would show in the file.
    std::vector<std::string> buona = ArchivioProva(30);
    CopiaArchivio f(p, d, false);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Ripristina Archivio:");
    // No copy in the folder: no "Copia".
    c.Scrivi("vuota/altro.txt", "x");
    f.ImpostaCartella(Percorso(c, "vuota"));
    EXPECT_FALSE(Copia(f)->isVisible());
    // First lines of 47 and 49 characters are refused, with the length
    // found; the master stays.
    for (const std::string& prima : {buona[0].substr(0, 47), buona[0] + "0"}) {
        // Only the first row is spoiled and the other 29 stay well formed, so the refusal depends
        // on row 1 alone. Rows have 48 characters: one less gives 47, and an added "0" gives 49.
        std::vector<std::string> righe = buona;
        righe[0] = prima;
        c.Scrivi("copia/archivio.cna", FileDaRighe(righe));
        // The folder is chosen again after the file is written, which makes the button, hidden for
        // the folder without a copy, visible.
        f.ImpostaCartella(Percorso(c, "copia"));
        ASSERT_TRUE(Copia(f)->isVisible());
        QTest::mouseClick(Copia(f), Qt::LeftButton);
        EXPECT_EQ(d.chieste.back().Titolo, "Errore:");
        EXPECT_EQ(d.chieste.back().Righe[0], "Ripristino non effettuato:");
        EXPECT_EQ(d.chieste.back().Righe[1], "L'archivio in questione non è del Quintastella.");
        EXPECT_EQ(d.chieste.back().Righe[2],
                  "Riga 1: " + std::to_string(prima.size()) + " caratteri, ne servono 48.");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(c.Leggi(FileArchivioColonneVincenti), master);
    }
    // An empty copy is refused with its reason.
    c.Scrivi("copia/archivio.cna", "");
    // The folder is not chosen again here, yet the empty file is noticed: the copy is read at the
    // click and not when the folder is picked.
    QTest::mouseClick(Copia(f), Qt::LeftButton);
    EXPECT_EQ(d.chieste.back().Righe[0], "Ripristino non effettuato:");
    EXPECT_EQ(d.chieste.back().Righe[1], "Il file è vuoto.");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(c.Leggi(FileArchivioColonneVincenti), master);
}

// A restored master is followed as after the editor's save: the search
// settings open with the range's end moved to the new last draw, and the
// working archive, its system copy and the statistics are those of the copy.
TEST(CopiaArchivio, DopoIlRipristinoLArchivioInGiocoSegueLaCopia) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(20)));
    // The working archive holds the first 28 characters of each master row: the numbers and the
    // date, without the rest.
    std::vector<std::string> inGioco;
    for (const std::string& r : ArchivioProva(20)) inGioco.push_back(r.substr(0, 28));
    c.Scrivi(FileArchivioInGioco, FileDaRighe(inGioco));
    // A range that ends exactly at the last of the 20 draws. It must be saved before
    // AvviaProgramma so that the program starts with it in force.
    ImpostazioniRicerca imp;
    imp.TuttiIConcorsi = false;
    imp.Da = 1;
    imp.A = 20;
    ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), imp), "");
    ASSERT_TRUE(AvviaProgramma(p));
    ASSERT_EQ(p.Archivio.ConcorsiInGioco, 20);
    c.Scrivi("copia/archivio.cna", FileDaRighe(ArchivioProva(30)));
    Quintastella principale(p, d);
    QString fineIntervallo;
    QuandoModale([&](QWidget* w) {
        auto* f = qobject_cast<CopiaArchivio*>(w);
        ASSERT_NE(f, nullptr);
        f->ImpostaCartella(Percorso(c, "copia"));
        // Set before the click on the action button, which does not return while the search
        // settings are open.
        QuandoAperta("Ricerca", [&](QWidget* r) {
            // The end of the range is read before the settings are confirmed, because the
            // confirmation closes the window.
            fineIntervallo = r->findChild<QLineEdit*>("TextColUsc_1")->text();
            QTest::mouseClick(r->findChild<QPushButton*>("Cancella_0"), Qt::LeftButton);
        });
        QTest::mouseClick(Copia(*f), Qt::LeftButton);
    });
    principale.Esegui("MenuArchivio_5");
    EXPECT_EQ(d.chieste.back().Titolo, "Ripristico:");
    // The message names the master written, as it is named.
    EXPECT_EQ(d.chieste.back().Righe[2], (c / FileArchivioColonneVincenti).string());
    EXPECT_EQ(fineIntervallo, "30");
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 30);
    // Each row takes 28 characters and a two-byte line end, so 30 draws make 900 bytes.
    EXPECT_EQ(c.Leggi(FileArchivioInGioco).size(), 30u * 30);
    EXPECT_EQ(c.Leggi(FileColonneArchivio).size(), 30u * 17);
    // Keeps a copy, since the next call computes the statistics again in place. Equal values mean
    // that they already belonged to the restored draws.
    const auto ambata = p.Archivio.RitardiAmbata;
    CalcolaStatisticheArchivio(p);
    EXPECT_EQ(ambata, p.Archivio.RitardiAmbata);
}
