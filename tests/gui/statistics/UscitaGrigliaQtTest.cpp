/*
 * Sends text grids out of the program as a text file, a workbook or a PDF print, then reads back
 * what reached the disk. A layout made for one kind of statistic is joined to a grid of strings
 * whose first row holds the headings; for the workbook, DescriviFoglio does the joining and
 * ScriviFoglioXlsx the writing. That low-level writer reports failure as a non-empty string, while
 * the dialog-level functions return false and leave a box in the question recorder. Answers to a
 * file dialog are set before the call that opens it. Two tests also follow the combinations
 * export, which must treat failures and links in the same way.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/statistics/CombinazioniCapoGioco.h"
#include "core/statistics/ImpaginazioniStatistiche.h"
#include "gui/printing/Stampanti.h"
#include "gui/statistics/FoglioXlsx.h"
#include "gui/statistics/UscitaGrigliaQt.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/LetturaXlsx.h"
#include "support/RispostaFile.h"
#include "gui/statistics/AiutoStatistiche.h"

namespace {

// gtest builds a new fixture for each test, so files and recorded questions do not carry over. The
// folder is declared before the program because the program is constructed on its path; members
// are destroyed in reverse order, so the folder also outlives the program.
struct UscitaGrigliaQt : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva domande;
    // The print test counts the pages of a file, so the current printer has to be the PDF one
    // before the test body runs.
    void SetUp() override { p.Stampa.StampanteCorrente = StampantePdf; }
};

}  // namespace

// A figure is stored as the number its text says: "0,07" as 0.07, not as the
// sixteen digits of the nearest binary value.
TEST_F(UscitaGrigliaQt, WorkbookNumbersAsTheirTextSays) {
    const std::string file = (c / "numeri.xlsx").string();
    ImpaginazioneFoglio l;
    l.Colonne = {0, 1, 2, 3};
    // The headings become sheet row 1, so the figures land in rows 2 and 3. With ',' as the
    // decimal sign "100,000" is one hundred with three decimals and is stored as 100, and the
    // leading blank of " 126" is dropped. "x" and the dashes are not figures and must stay text.
    const GrigliaTesti g{{"a", "b", "c", "d"}, {"0,07", " 126", "100,000", "-2,5"}, {"1,1", "x", "0,3", "--------"}};
    // An empty string means the workbook was written; the test stops here otherwise, since there
    // would be nothing to read back.
    ASSERT_EQ(ScriviFoglioXlsx(DescriviFoglio(l, g, ','), file), "");
    const FoglioLetto f = LeggiXlsx(file);
    // B3 and D3 are left out of this table because they hold text; they are checked on their own
    // below.
    const std::pair<const char*, const char*> attese[] = {{"A2", "0.07"}, {"B2", "126"}, {"C2", "100"},
                                                          {"D2", "-2.5"}, {"A3", "1.1"}, {"C3", "0.3"}};
    for (const auto& [cella, testo] : attese) {
        EXPECT_TRUE(f.Celle[cella].Numero) << cella;
        EXPECT_EQ(f.Celle[cella].Testo, testo) << cella;
    }
    EXPECT_EQ(f.Celle["B3"].Testo, "x");
    EXPECT_EQ(f.Celle["D3"].Testo, "--------");
    EXPECT_EQ(f.Celle["A1"].Testo, "a");
}

// Forty ladder rows under one heading row fill sheet rows 1 to 41 in columns A to F, so A41 to F41
// must exist while G1 and A42 must not.
TEST_F(UscitaGrigliaQt, WorkbookOfFortyLadderRowsReadBack) {
    const std::string file = (c / "scala.xlsx").string();
    ASSERT_EQ(ScriviFoglioXlsx(DescriviFoglio(FoglioStatistica(GrigliaStatistica::Ritardi), ScalaProva(40), ','), file),
              "");
    const FoglioLetto f = LeggiXlsx(file);
    const char* titoli[] = {"Rit.", "1°", "2°", "3°", "4°", "5°"};
    for (int k = 0; k < 6; ++k) {
        const QString a = QString(QChar('A' + k)) + "1";
        ASSERT_TRUE(f.Celle.contains(a)) << a.toStdString();
        EXPECT_EQ(f.Celle[a].Testo, QString::fromUtf8(titoli[k]));
        EXPECT_EQ(f.Celle[a].Sfondo, "FF00FFFF");
        EXPECT_EQ(f.Celle[a].Font, "MS Sans Serif");
        EXPECT_TRUE(f.Celle.contains(QString(QChar('A' + k)) + "41"));
    }
    EXPECT_EQ(f.Celle["A2"].Testo, "39");
    EXPECT_EQ(f.Celle["B2"].Testo, "2");
    EXPECT_EQ(f.Celle["A2"].Sfondo, "");
    EXPECT_EQ(f.Celle["A2"].Punti, 8);
    EXPECT_FALSE(f.Celle.contains("G1"));
    EXPECT_FALSE(f.Celle.contains("A42"));
    // Rows 1 to 41 hold cells but just 40 heights are expected; key 2 is the first row under the
    // headings.
    EXPECT_EQ(f.AltezzeRighe.size(), 40u);
    EXPECT_EQ(f.AltezzeRighe.at(2), 12);
    // The first column carries no width of its own. The others checked are compared with a
    // tolerance of 1, as a stored width need not be exactly 8.
    EXPECT_FALSE(f.LarghezzeColonne.count(1));
    EXPECT_NEAR(f.LarghezzeColonne.at(2), 8, 1);
    EXPECT_NEAR(f.LarghezzeColonne.at(6), 8, 1);
    // No temporary file is left beside it.
    int n = 0;
    // The condition adds at most 1 per entry, even for a name that both starts with '~' and ends
    // in ".xlsx". The finished workbook accounts for the expected 1, so a leftover beside it would
    // make 2.
    for (auto& e : std::filesystem::directory_iterator(c.Percorso())) n += e.path().extension() == ".xlsx" || e.path().filename().string()[0] == '~';
    EXPECT_EQ(n, 1);
}

TEST_F(UscitaGrigliaQt, WorkbookThatCannotBeWrittenIsReportedAndTheOldFileStays) {
    const std::filesystem::path cartella = c / "cartella.xlsx";
    // A folder occupies the target name, and the file inside it keeps a plain remove from clearing
    // it away, so the workbook cannot take that place.
    std::filesystem::create_directory(cartella);
    c.Scrivi("cartella.xlsx/dentro", "x");
    EXPECT_NE(ScriviFoglioXlsx(DescriviFoglio(FoglioStatistica(GrigliaStatistica::Ritardi), ScalaProva(3), ','),
                               cartella),
              "");
    EXPECT_EQ(c.Leggi("cartella.xlsx/dentro"), "x");
    // Here the parent folder does not exist, so even an empty sheet description has to come back
    // with an error text.
    EXPECT_NE(ScriviFoglioXlsx({}, c / "manca" / "x.xlsx"), "");
}

// A name typed without an extension ("statsomma") is written with the
// extension of the export's filter, which then shows it.
TEST_F(UscitaGrigliaQt, ANameWithoutExtensionTakesTheFiltersOne) {
    const GrigliaTesti g = ScalaProva(5);
    // The dialog's answer is given again before the second export, with the same bare name, so the
    // two filters must produce two different files.
    RispondiFile((c / "statsomma").string());
    EXPECT_TRUE(SalvaGrigliaTesto(p, domande, nullptr, TestoStatistica(GrigliaStatistica::Ritardi), g));
    RispondiFile((c / "statsomma").string());
    EXPECT_TRUE(EsportaGrigliaExcel(p, domande, nullptr, FoglioStatistica(GrigliaStatistica::Ritardi), g, ','));
    EXPECT_TRUE(std::filesystem::exists(c / "statsomma.txt"));
    EXPECT_TRUE(std::filesystem::exists(c / "statsomma.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(c / "statsomma"));
}

TEST_F(UscitaGrigliaQt, TextFileThroughTheDialogCancelAndFailure) {
    const auto l = TestoStatistica(GrigliaStatistica::Ritardi);
    const GrigliaTesti g = ScalaProva(5);
    c.Scrivi("scala.txt", "vecchio");

    // Cancelled: nothing written, nothing said.
    AnnullaFile();
    EXPECT_FALSE(SalvaGrigliaTesto(p, domande, nullptr, l, g));
    EXPECT_EQ(c.Leggi("scala.txt"), "vecchio");
    EXPECT_TRUE(domande.chieste.empty());

    RispondiFile((c / "nuovo.txt").string());
    EXPECT_TRUE(SalvaGrigliaTesto(p, domande, nullptr, l, g));
    // The expected text comes from TestoGriglia itself, so this checks that the dialog road writes
    // the whole text unchanged, not how the text is laid out.
    EXPECT_EQ(c.Leggi("nuovo.txt"), TestoGriglia(l, g));
    EXPECT_TRUE(domande.chieste.empty());

    // A file that cannot be written is reported.
    EXPECT_FALSE(ScriviGrigliaTesto(domande, (c / "manca" / "x.txt").string(), l, g));
    EXPECT_FALSE(ScriviGrigliaExcel(domande, (c / "manca" / "x.xlsx").string(), FoglioStatistica(GrigliaStatistica::Ritardi), g, ','));
    // The recorder was still empty after the successful save, so these two boxes belong to the two
    // failed writes, one each.
    ASSERT_EQ(domande.chieste.size(), 2u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Errore:");
    EXPECT_EQ(domande.chieste[1].Titolo, "Errore:");
}

// An export that could not write its file reads one way on every road, the
// text grid, the workbook and the combinations alike, whatever step failed:
// opening it (a missing folder) or writing it (a full disk); only the reason
// says which.  Nothing is left beside the file.
TEST_F(UscitaGrigliaQt, AnExportThatCouldNotWriteItsFileReadsOneWay) {
    // On Linux this device opens normally and refuses the data with "no space left", which gives a
    // full disk without filling one. Systems without it skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const GrigliaTesti g = ScalaProva(5);
    struct Strada {
        const char* Nome;
        const char* Estensione;
        std::function<std::string(const std::filesystem::path&)> Esporta;  // the message's reason line
    };
    DomandeProva d;
    // The reason is the third line of the latest box. The boxes are not cleared between steps, but
    // each step uses another path, so an older message cannot match the text expected for the
    // current one.
    auto motivoMostrato = [&d] { return d.chieste.empty() ? std::string() : d.chieste.back().Righe[2]; };
    const Strada strade[] = {
        {"testo", ".txt",
         [&](const std::filesystem::path& f) {
             ScriviGrigliaTesto(d, f.string(), TestoStatistica(GrigliaStatistica::Ritardi), g);
             return motivoMostrato();
         }},
        {"Excel", ".xlsx",
         [&](const std::filesystem::path& f) {
             ScriviGrigliaExcel(d, f.string(), FoglioStatistica(GrigliaStatistica::Ritardi), g, ',');
             return motivoMostrato();
         }},
        {"combinazioni", ".txt",
         [&](const std::filesystem::path& f) {
             StatoEsportazione stato;
             // This road shows no box: its reason comes back in the result, so the lambda returns
             // it directly.
             return EsportaTutteCombinazioni(EstrazioniStatistiche{}, 2, false, ',', f, stato).Errore;
         }},
    };
    for (const Strada& s : strade) {
        SCOPED_TRACE(s.Nome);
        const std::filesystem::path manca = c / "manca" / (std::string("x") + s.Estensione);
        EXPECT_EQ(s.Esporta(manca), "Impossibile scrivere il file " + manca.string() + ": cartella inesistente");
        // A full disk: the file aside, where the export writes first, opens on a device that takes nothing.
        const std::filesystem::path pieno = c / (std::string("pieno") + s.Estensione);
        // The hook matches the working name, which starts with '~', and not the final one. Opening
        // succeeds and the error appears when data is written or flushed, a different step from
        // the missing folder above.
        Sostituzione::ApriPerProva = [](const std::filesystem::path& f) -> std::FILE* {
            return f.filename().string().starts_with("~pieno") ? std::fopen("/dev/full", "wb") : nullptr;
        };
        EXPECT_EQ(s.Esporta(pieno), "Impossibile scrivere il file " + pieno.string() + ": disco pieno");
        // The hook is shared by the whole process, so it is cleared before the next road and the
        // tests that follow.
        Sostituzione::ApriPerProva = nullptr;
        EXPECT_FALSE(std::filesystem::exists(pieno));
        EXPECT_FALSE(std::filesystem::is_symlink(PercorsoAccanto(pieno)));
    }
}

// An export to a name where a link stands (to a file elsewhere, or dangling)
// puts its file in place of the link and leaves what the link points to as
// it was, on every road.
TEST_F(UscitaGrigliaQt, AnExportNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    const GrigliaTesti g = ScalaProva(5);
    DomandeProva d;
    // The two grid roads report failure through d, which is checked once at the end; the
    // combinations road is checked inside its own lambda.
    const std::function<void(const fs::path&)> strade[] = {
        [&](const fs::path& f) { ScriviGrigliaTesto(d, f.string(), TestoStatistica(GrigliaStatistica::Ritardi), g); },
        [&](const fs::path& f) {
            ScriviGrigliaExcel(d, f.string(), FoglioStatistica(GrigliaStatistica::Ritardi), g, ',');
        },
        [&](const fs::path& f) {
            StatoEsportazione stato;
            EXPECT_EQ(EsportaTutteCombinazioni(EstrazioniStatistiche{}, 2, false, ',', f, stato).Errore, "");
        },
    };
    CartellaProva fuori;
    int n = 0;
    for (const auto& esporta : strade) {
        for (const bool pendente : {false, true}) {
            const std::string caso = std::to_string(n) + (pendente ? " dangling" : "");
            // Road number and suffix keep the cases apart: road 0 uses "bersaglio0" and
            // "esportato0", then "bersaglio0p" and "esportato0 dangling".
            const fs::path bersaglio = fuori / ("bersaglio" + std::to_string(n) + (pendente ? "p" : ""));
            if (!pendente) fuori.Scrivi(bersaglio.filename().string(), "suo");
            const fs::path file = c / ("esportato" + caso);
            fs::create_symlink(bersaglio, file);
            // The working name beside the file is a link to the same target too, so writing
            // through either name would change or create the target.
            fs::create_symlink(bersaglio, PercorsoAccanto(file));
            esporta(file);
            // symlink_status looks at the entry itself without following it, so a link still in
            // place would fail here even if it led to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << caso;
            EXPECT_GT(fs::file_size(file), 0u) << caso;
            if (pendente)
                EXPECT_FALSE(fs::exists(fs::symlink_status(bersaglio))) << caso;
            else
                EXPECT_EQ(LeggiByte(bersaglio), "suo") << caso;
        }
        ++n;
    }
    EXPECT_TRUE(d.chieste.empty());
}

TEST_F(UscitaGrigliaQt, LadderOf91RowsPrintsTwoPdfPages) {
    const std::string file = (c / "scala.pdf").string();
    // The answer to the preview is arranged before the print call, which must find it ready; the
    // pages are then counted in this file.
    StampaDallAnteprima(file);
    StampaGriglia(p, domande, nullptr, StampaStatistica(GrigliaStatistica::Ritardi), ScalaProva(91));
    EXPECT_EQ(PaginePdf(file), 2);
    EXPECT_TRUE(domande.caselle.empty());
}
