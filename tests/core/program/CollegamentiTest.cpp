// Every file the program writes in its folder, work files and files written
// aside among them, is made anew at its name: a link planted there (to a
// file outside the folder, or dangling) is never written through, and the
// start never takes a link for a file of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/Impostazioni.h"
#include "core/app/TestoFile.h"
#include "core/development/FileLavoro.h"
#include "core/development/RiduzioneCopertura.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/system/FileColonne.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

namespace {

bool FileVero(const fs::path& f) { return fs::is_regular_file(fs::symlink_status(f)); }

// The lines of a source that open a file for writing some other way than
// through the one opener, ApriFileNuovo: a write mode of fopen, a stream
// for writing, a saved file, a device opened for writing, a system open
// that creates or writes, a library or a copy that writes by name.
std::vector<int> AperturePerScrivere(const std::string& sorgente) {
    static const std::regex apertura(R"(\bfopen\s*\([^;]*"[^"]*[wa+][^"]*")"
                                     R"(|\bfdopen\b|\bofstream\b|\bstd::fstream\b|\bQSaveFile\b)"
                                     R"(|\b(QIODevice|QFile|QFileDevice)::(WriteOnly|ReadWrite|Append|Truncate)\b)"
                                     R"(|::open\s*\([^;]*\bO_(CREAT|WRONLY|RDWR|APPEND|TRUNC)\b)"
                                     R"(|\bworkbook_new\w*\s*\(|\bcopy_file\b|\bQFile::copy\b|\bsetOutputFileName\b)");
    std::vector<int> righe;
    std::istringstream in(sorgente);
    std::string riga;
    for (int n = 1; std::getline(in, riga); ++n) {
        // A comment ends the line; "//" after a colon is an address.
        for (size_t c = riga.find("//"); c != std::string::npos; c = riga.find("//", c + 2))
            if (c == 0 || riga[c - 1] != ':') {
                riga.resize(c);
                break;
            }
        if (std::regex_search(riga, apertura)) righe.push_back(n);
    }
    return righe;
}

void ScriviColonne(const fs::path& file) {
    UscitaEccedenza u;
    u.Apri(file);
    const uint8_t c[5] = {1, 2, 3, 4, 5};
    u.Scrivi(c);
    u.Chiudi();
}

}  // namespace

TEST(Collegamenti, NessunoScrittoreLiAttraversa) {
    struct Scrittore {
        const char* nome;
        std::vector<const char*> file;  // where the links are planted, the first the one written
        std::function<void(Programma&)> scrivi;
    };
    const Scrittore scrittori[] = {
        {"overflow file", {"quv/quv.quv"}, [](Programma& p) { ScriviColonne(p.Percorso(FileEccedenza)); }},
        {"reduction's work file", {"quv/quv2.quv"}, [](Programma& p) { ScriviColonne(p.Percorso(FileRiduzione)); }},
        {"reduction's file aside",
         {"quv/~quv.quv.nuovo"},
         [](Programma& p) { ScriviColonne(PercorsoAccanto(p.Percorso(FileEccedenza))); }},
        {"emptied overflow file", {"quv/quv.quv"}, [](Programma& p) { SvuotaFileEccedenza(p.Cartella); }},
        {"settings file",
         {"nebu/varie.csv", "nebu/~varie.csv.nuovo"},
         [](Programma& p) { EXPECT_EQ(SalvaImpostazioniVarie(p.Cartella, p.Varie), ""); }},
        {"system and columns",
         {"quv/prova.sse", "quv/~prova.sse.nuovo", "quv/~prova.cna.nuovo", "quv/~~prova.cna.insieme.nuovo"},
         [](Programma& p) {
             p.Sistema.NomeSistema = "prova";
             p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 1;
             const uint8_t c[5] = {1, 2, 3, 4, 5};
             std::copy_n(c, 5, p.Sistema.Colonne.Riga(1));
             p.Sistema.SistemaSviluppato = true;
             p.Varie.SalvaColonneConSistema = 1;
             EXPECT_TRUE(SalvaSistema(p).Riuscito);
         }},
    };
    for (const Scrittore& s : scrittori)
        for (const bool pendente : {false, true}) {
            CartellaProva c;
            CartellaProva fuori;
            fs::create_directories(c / "quv");
            fs::create_directories(c / "nebu");
            Programma p(c.Percorso(), 10);
            p.Sistema.Colonne.Alloca(10);
            for (size_t i = 0; i < s.file.size(); ++i) {
                const std::string bersaglio = "bersaglio" + std::to_string(i);
                if (!pendente) fuori.Scrivi(bersaglio, "suo");
                fs::create_symlink(fuori / bersaglio, c / s.file[i]);
            }
            s.scrivi(p);
            const std::string caso = std::string(s.nome) + (pendente ? ", dangling" : "");
            EXPECT_TRUE(FileVero(c / s.file[0])) << caso;
            for (size_t i = 0; i < s.file.size(); ++i) {
                const fs::path bersaglio = fuori / ("bersaglio" + std::to_string(i));
                if (pendente)
                    EXPECT_FALSE(fs::exists(fs::symlink_status(bersaglio))) << caso << " " << s.file[i];
                else
                    EXPECT_EQ(LeggiByte(bersaglio), "suo") << caso << " " << s.file[i];
            }
        }
}

// An old file aside that is a link is never put back over its destination,
// whether a journal names it or not, and a journal that is a link is named
// at start by its own name, not by where it points.
TEST(Collegamenti, LAvvioNonPrendeUnCollegamentoPerUnFileSuo) {
    CartellaProva fuori;
    fuori.Scrivi("vecchio.cna", "di fuori");
    // A journal whose new files are not whole: the old set is put back.
    const std::string giornale = "insieme 1\r\n1\r\nprova.cna\r\n~prova.cna.nuovo\r\n1 9 9\r\nfine\r\n";
    for (const bool conGiornale : {true, false}) {
        CartellaProva c;
        c.Scrivi("quv/prova.sse", "sistema");
        c.Scrivi("quv/prova.cna", "colonne vere");
        if (conGiornale) c.Scrivi("quv/~prova.cna.insieme", giornale);
        fs::create_symlink(fuori / "vecchio.cna", c / "quv/~prova.cna.vecchio");
        // Without a journal a missing file of the set would call its old one back.
        if (!conGiornale) fs::remove(c / "quv/prova.cna");
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        if (conGiornale) {
            EXPECT_EQ(c.Leggi("quv/prova.cna"), "colonne vere");
        }
        EXPECT_TRUE(!fs::exists(fs::symlink_status(c / "quv/prova.cna")) || FileVero(c / "quv/prova.cna"))
            << conGiornale;
        EXPECT_EQ(LeggiByte(fuori / "vecchio.cna"), "di fuori");
        EXPECT_TRUE(p.FileNonLettiAllAvvio.empty()) << conGiornale;
        // Without a journal that still needs it, the link at a name of the
        // program's own is a leftover entry: it goes, what it points to stays.
        if (!conGiornale) EXPECT_FALSE(fs::exists(fs::symlink_status(c / "quv/~prova.cna.vecchio")));
    }

    // A link planted at the reduction's file aside, dangling or not, is gone
    // after the start; its target, and a user's link at a "~" name of no file
    // of the program's, stay.
    for (const bool pendente : {false, true}) {
        CartellaProva c, altrove;
        if (!pendente) altrove.Scrivi("lettera.txt", "sua");
        fs::create_directories(c / "quv");
        fs::create_symlink(altrove / "lettera.txt", c / "quv/~quv.quv.nuovo");
        fs::create_symlink(altrove / "lettera.txt", c / "quv/~foto.jpg.nuovo");
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_FALSE(fs::exists(fs::symlink_status(c / "quv/~quv.quv.nuovo"))) << pendente;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / "quv/~foto.jpg.nuovo"))) << pendente;
        if (!pendente) EXPECT_EQ(altrove.Leggi("lettera.txt"), "sua");
    }

    CartellaProva c;
    fuori.Scrivi("giornale.txt", giornale);
    fs::create_directories(c / "quv");
    fs::create_symlink(fuori / "giornale.txt", c / "quv/~prova.cna.insieme");
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    EXPECT_EQ(p.FileNonLettiAllAvvio, std::vector<std::string>{"quv/~prova.cna.insieme"});
    EXPECT_TRUE(fs::is_symlink(c / "quv/~prova.cna.insieme"));
    EXPECT_EQ(LeggiByte(fuori / "giornale.txt"), giornale);
}

// No source opens a file for writing but through ApriFileNuovo, save the few
// that cannot follow a link by their nature, each with its reason.
TEST(Collegamenti, SoloLAperturaComune) {
    EXPECT_EQ(AperturePerScrivere("std::FILE* f = std::fopen(p.c_str(), \"wb\");\n"
                                  "FILE* g = std::fopen(p.c_str(), \"rb\");\n"
                                  "std::ofstream o(p);\nstd::ifstream i(p);\n"
                                  "f.open(QIODevice::ReadOnly);\nf.open(QIODevice::WriteOnly);\n"
                                  "// std::fopen(p, \"wb\") in a comment\n"
                                  "int d = ::open(p, O_RDWR | O_CREAT, 0644);\nint e = ::open(p, O_RDONLY);\n"),
              (std::vector<int>{1, 3, 6, 8}));
    const std::map<std::string, const char*> ammessi = {
        {"core/app/TestoFile.cpp", "the one opener itself"},
        {"core/program/BloccoCartella.cpp", "the lock, opened without following a link and never written"},
        {"core/program/AvvioUscita.cpp",
         "copy_file without overwriting creates exclusively: any entry, a link too, stops it"},
        {"gui/printing/FilePdf.cpp", "opens itself and the file that ApriFileNuovo made"},
        {"gui/statistics/FoglioXlsx.cpp", "the library writes in a temporary folder of this run's own"},
        {"gui/app/Aiuto.cpp", "copies the help into a temporary folder of its own"},
    };
    const fs::path radice = QS_SORGENTE_PROGRAMMA;
    std::string trovate;
    size_t letti = 0;
    for (const auto& voce : fs::recursive_directory_iterator(radice)) {
        const std::string est = voce.path().extension().string();
        if (est != ".cpp" && est != ".h") continue;
        ++letti;
        const std::string nome = voce.path().lexically_relative(radice).generic_string();
        if (ammessi.count(nome)) continue;
        for (int riga : AperturePerScrivere(LeggiByte(voce.path())))
            trovate += nome + ":" + std::to_string(riga) + "\n";
    }
    ASSERT_GT(letti, 200u) << radice;
    EXPECT_EQ(trovate, "") << "Files opened for writing without ApriFileNuovo:\n" << trovate;
}
