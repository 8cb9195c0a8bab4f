// The file a PDF printout goes into takes its name only whole: on a disk that
// fails its writes, or from a writer that stopped before the end, an old file
// under the name stays as it was and nothing else is left beside it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "gui/printing/FilePdf.h"
#include "support/CartellaProva.h"
#include "support/DiscoPdfProva.h"
#include "support/TubiSorvegliati.h"

TEST(FilePdf, TakesTheNameOnlyWholeAndElseLeavesTheOldFile) {
    const std::string intero = "%PDF-1.4\n" + std::string(300, 'x') + "\n%%EOF\n";
    const struct {
        const char* Nome;
        std::optional<qint64> Libero;  // none: the disk takes everything
        bool Muto;
        std::string Scritto;
        int Motivo;  // -1: written
    } casi[] = {
        {"intero", std::nullopt, false, intero, -1},
        {"pieno dall'inizio", 0, false, intero, ENOSPC},
        {"pieno a metà", 100, false, intero, ENOSPC},
        {"fine persa", 100, true, intero, 0},
        {"scrittore fermato prima della fine", std::nullopt, false, intero.substr(0, 200), 0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        CartellaProva c;
        c.Scrivi("stampa.pdf", "vecchio");
        std::optional<UsaDisco> disco;
        if (caso.Libero) disco.emplace(*caso.Libero, caso.Muto);
        FilePdf file(QString::fromStdString((c / "stampa.pdf").string()));
        ASSERT_TRUE(file.Apri());
        for (size_t i = 0; i < caso.Scritto.size(); i += 40)
            file.write(caso.Scritto.data() + i, std::min<size_t>(40, caso.Scritto.size() - i));
        const bool scritto = caso.Motivo < 0;
        EXPECT_EQ(file.Chiudi(), scritto);
        if (!scritto) {
            EXPECT_EQ(file.Motivo(), caso.Motivo);
        }
        EXPECT_EQ(LeggiByte(c / "stampa.pdf"), scritto ? caso.Scritto : "vecchio");
        std::set<std::string> nomi;
        for (const auto& f : std::filesystem::directory_iterator(c.Percorso()))
            if (f.is_regular_file()) nomi.insert(f.path().filename().string());
        EXPECT_EQ(nomi, std::set<std::string>{"stampa.pdf"});
    }
}

// A link standing at the name (to a file elsewhere, or dangling) or at the
// name aside is never written through: the PDF takes the link's place and
// what it points to stays as it was.
TEST(FilePdf, NeverWritesThroughALink) {
    namespace fs = std::filesystem;
    const std::string intero = "%PDF-1.4\n" + std::string(300, 'x') + "\n%%EOF\n";
    CartellaProva fuori;
    fuori.Scrivi("lettera.txt", "suo");
    for (const bool pendente : {false, true}) {
        SCOPED_TRACE(pendente ? "dangling" : "to a file");
        CartellaProva c;
        const fs::path bersaglio = fuori / (pendente ? "mancante.txt" : "lettera.txt");
        fs::create_symlink(bersaglio, c / "stampa.pdf");
        fs::create_symlink(bersaglio, c / "~stampa.pdf.nuovo");
        FilePdf file(QString::fromStdString((c / "stampa.pdf").string()));
        ASSERT_TRUE(file.Apri());
        file.write(intero.data(), static_cast<qint64>(intero.size()));
        EXPECT_TRUE(file.Chiudi());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c / "stampa.pdf")));
        EXPECT_EQ(LeggiByte(c / "stampa.pdf"), intero);
        EXPECT_FALSE(fs::exists(fs::symlink_status(c / "~stampa.pdf.nuovo")));
        EXPECT_FALSE(fs::exists(fuori / "mancante.txt"));
        EXPECT_EQ(LeggiByte(fuori / "lettera.txt"), "suo");
    }
}

// The file under the name is read back through the opener of the program's
// own files: only the file itself counts, and whatever else stands there (a
// pipe, a link, even to the very bytes) is neither waited on nor followed.
// A pipe at the name when the printout starts is replaced by the PDF.
TEST(FilePdf, TheReadBackTakesOnlyTheFileItself) {
    namespace fs = std::filesystem;
    const std::string intero = "%PDF-1.4\n" + std::string(300, 'x') + "\n%%EOF\n";
    const QByteArray coda = QByteArray::fromStdString(intero.substr(intero.size() - 32));
    const qint64 lunghezza = static_cast<qint64>(intero.size());
    CartellaProva c;
    c.Scrivi("intero.pdf", intero);
    c.Scrivi("lungo.pdf", intero + " ");
    fs::create_symlink(c / "intero.pdf", c / "collegamento.pdf");
    TubiSorvegliati tubi({c / "tubo.pdf", c / "stampa.pdf"});
    ASSERT_TRUE(tubi.Creati);
    EXPECT_TRUE(FileFinisceCon(c / "intero.pdf", lunghezza, coda));
    EXPECT_FALSE(FileFinisceCon(c / "lungo.pdf", lunghezza, coda));
    EXPECT_FALSE(FileFinisceCon(c / "collegamento.pdf", lunghezza, coda));
    EXPECT_FALSE(FileFinisceCon(c / "tubo.pdf", 0, {}));
    EXPECT_FALSE(FileFinisceCon(c / "mancante.pdf", 0, {}));

    FilePdf file(QString::fromStdString((c / "stampa.pdf").string()));
    ASSERT_TRUE(file.Apri());
    file.write(intero.data(), lunghezza);
    EXPECT_TRUE(file.Chiudi());
    EXPECT_EQ(LeggiByte(c / "stampa.pdf"), intero);
    EXPECT_FALSE(tubi.Atteso());
}
