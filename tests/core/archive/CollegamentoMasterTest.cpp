// A master archive the user shares from elsewhere through a link at
// nebu/archivio.cna.  No writer writes through a link: every save of the
// master replaces it by a file of the program's own, says so once (the link
// and where it led) and leaves the shared file as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"
#include "core/archive/AggiornamentoArchivio.h"
#include "core/archive/CopiaArchivio.h"
#include "core/archive/EditorArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/program/ProcedureArchivio.h"
#include "core/program/Programma.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SupportoArchivio.h"

namespace fs = std::filesystem;

namespace {

void Collega(const CartellaProva& c, const fs::path& meta) {
    std::error_code ec;
    fs::remove(c / FileArchivioColonneVincenti, ec);
    fs::create_symlink(meta, c / FileArchivioColonneVincenti);
}

}  // namespace

TEST(CollegamentoAlMaster, OgniSalvataggioLoSostituisceELoDice) {
    const struct {
        const char* nome;
        std::string (*scrivi)(CartellaProva&, Programma&, Domande&, const std::vector<std::string>&);
    } scrittori[] = {
        {"editor",
         [](CartellaProva&, Programma& p, Domande& d, const std::vector<std::string>& righe) {
             ArchivioEditor a = CaricaArchivioEditor(p);
             for (size_t i = a.Righe.size(); i < righe.size(); ++i) {
                 RigaEditor r;
                 r.Originale = righe[i];
                 a.Righe.push_back(r);
             }
             return SalvaArchivio(p, d, a);
         }},
        {"scaricamento",
         [](CartellaProva& c, Programma& p, Domande& d, const std::vector<std::string>& righe) {
             c.Scrivi(FileArchivioCopia, FileDaRighe(righe));
             return CopiaAggiornamento(p, d);
         }},
        {"ripristino",
         [](CartellaProva& c, Programma& p, Domande& d, const std::vector<std::string>& righe) {
             c.Scrivi("copie/archivio.cna", FileDaRighe(righe));
             return RipristinaArchivio(p, d, c / "copie").Motivo;
         }},
    };
    const std::string condiviso = FileDaRighe(ArchivioProva(60));
    for (const auto& w : scrittori)
        for (const bool relativo : {false, true}) {
            SCOPED_TRACE(std::string(w.nome) + (relativo ? ", collegamento relativo" : ""));
            CartellaProva c, altrove;
            Programma p(c.Percorso(), 100);
            altrove.Scrivi("archivio.cna", condiviso);
            const fs::path meta = altrove / "archivio.cna";
            Collega(c, relativo ? fs::relative(meta, c / "nebu") : meta);
            const fs::file_time_type tempo = fs::last_write_time(meta);

            DomandeProva d;
            ASSERT_EQ(w.scrivi(c, p, d, ArchivioProva(62)), "");
            ASSERT_EQ(d.chieste.size(), 1u);
            const Messaggio& m = d.chieste[0];
            EXPECT_EQ(m.Titolo, "Collegamento sostituito:");
            EXPECT_EQ(m.Righe[0], "Il collegamento nebu/archivio.cna");
            EXPECT_EQ(m.Righe[1], "a " + meta.string());
            EXPECT_EQ(m.Righe[2], "è stato sostituito da un file proprio del programma:");
            EXPECT_FALSE(m.Errore);
            // The shared file is as it was; the name holds the new master.
            EXPECT_EQ(altrove.Leggi("archivio.cna"), condiviso);
            EXPECT_EQ(fs::last_write_time(meta), tempo);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c / FileArchivioColonneVincenti)));
            EXPECT_EQ(c.Leggi(FileArchivioColonneVincenti), FileDaRighe(ArchivioProva(62)));

            // The next save is of the program's own file: nothing to tell.
            DomandeProva poi;
            ASSERT_EQ(w.scrivi(c, p, poi, ArchivioProva(63)), "");
            EXPECT_TRUE(poi.chieste.empty());
            EXPECT_EQ(altrove.Leggi("archivio.cna"), condiviso);
        }
}

// The download window's opening makes an empty master only where nothing
// stands: a link to a shared master that is not there now (its disk not
// mounted) stays, and the window says it cannot read the master.
TEST(CollegamentoAlMaster, UnCollegamentoPendenteNonDiventaUnMasterVuoto) {
    CartellaProva c, altrove;
    Programma p(c.Percorso(), 100);
    Collega(c, altrove / "archivio.cna");
    std::string chiave;
    EXPECT_EQ(ApriAggiornamento(p, chiave), "Impossibile leggere l'archivio nebu/archivio.cna.");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / FileArchivioColonneVincenti)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(altrove / "archivio.cna")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(c / FileArchivioCopia)));
}

// A save of the master that fails at any step of its set leaves the link as
// it was, tells nothing of it, and the shared file is untouched; one whose
// failing step comes after the new files are in place is a save, and told.
TEST(CollegamentoAlMaster, UnSalvataggioFallitoLasciaIlCollegamento) {
    static int fallisce = 0;
    Sostituzione::PrimaDelPasso = [](int passo) { return passo == fallisce ? ENOSPC : 0; };
    struct Ripristina {
        ~Ripristina() { Sostituzione::PrimaDelPasso = nullptr; }
    } ripristina;
    int falliti = 0;
    for (fallisce = 1; fallisce <= 8; ++fallisce) {
        SCOPED_TRACE("passo " + std::to_string(fallisce));
        CartellaProva c, altrove;
        Programma p(c.Percorso(), 100);
        const std::string condiviso = FileDaRighe(ArchivioProva(60));
        altrove.Scrivi("archivio.cna", condiviso);
        c.Scrivi(FileArchivioInGioco, FileDaRighe({ArchivioProva(60)[0].substr(0, 28)}));
        Collega(c, altrove / "archivio.cna");
        ArchivioEditor a = CaricaArchivioEditor(p);
        a.Righe.pop_back();
        DomandeProva d;
        const std::string errore = SalvaArchivio(p, d, a);
        EXPECT_EQ(altrove.Leggi("archivio.cna"), condiviso);
        if (errore.empty()) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c / FileArchivioColonneVincenti)));
            EXPECT_EQ(d.chieste.size(), 1u);
            continue;
        }
        ++falliti;
        EXPECT_TRUE(d.chieste.empty());
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(c / FileArchivioColonneVincenti)));
        EXPECT_EQ(fs::read_symlink(c / FileArchivioColonneVincenti), altrove / "archivio.cna");
    }
    EXPECT_GE(falliti, 3);
}
