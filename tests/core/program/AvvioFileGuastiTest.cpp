// Files the start cannot read stop no start: whatever stands in a file's
// place and is no regular file is never waited on, is named once when the
// program is ready and is left as it is; a settings file that does not read
// as its format is named once, and the values it did not give keep theirs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"
#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "support/CartellaProva.h"
#include "support/SupportoArchivio.h"

namespace fs = std::filesystem;

namespace {

// A data folder as a first run leaves it: the shipped files, the working
// archive built from them and the settings files written at the exit.
void PreparaCartella(const CartellaProva& c, std::string& taratura) {
    CopiaFileMancanti(QS_DATI_SORGENTE, c.Percorso());
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    ASSERT_EQ(ChiudiProgramma(p), "");
    taratura = p.Varie.NomeTaratura;
}

// Such a folder and a start on it, with the search settings the window
// saves (all draws) when asked.
struct Modello {
    CartellaProva c;
    std::string taratura;
    Programma intatto{c.Percorso(), 100};
    bool Pronto = false;
    explicit Modello(bool conRicerca = false) {
        PreparaCartella(c, taratura);
        ImpostazioniRicerca ricerca;
        ricerca.A = 2000;
        Pronto = !taratura.empty() && (!conRicerca || SalvaImpostazioniRicerca(c.Percorso(), ricerca).empty()) &&
                 AvviaProgramma(intatto);
    }
};

// Two starts on copies of a data folder: one with `byte` in the file
// `nome`, one without that file.
struct ConESenzaFile {
    CartellaProva c, senzaFile;
    Programma p{c.Percorso(), 100}, sano{senzaFile.Percorso(), 100};
    bool Avviati = false;
    ConESenzaFile(const CartellaProva& modello, const std::string& nome, const std::string& byte) {
        for (const CartellaProva* copia : {&c, &senzaFile})
            fs::copy(modello.Percorso(), copia->Percorso(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        c.Scrivi(nome, byte);
        fs::remove(senzaFile / nome);
        Avviati = AvviaProgramma(p) && AvviaProgramma(sano);
    }
};

// Runs the start on another thread.  A reader that waited on a pipe would
// hold it for ever: after a generous limit the pipe is given a writer, again
// and again until the start ends, so that the test fails instead of hanging.
bool AvvioSenzaAttesa(Programma& p, const fs::path& tubo, bool& atteso) {
    auto avvio = std::async(std::launch::async, [&p] { return AvviaProgramma(p); });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    atteso = false;
    while (avvio.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() < limite) continue;
        atteso = true;
        const int d = ::open(tubo.c_str(), O_WRONLY | O_NONBLOCK);
        if (d >= 0) ::close(d);
    }
    return avvio.get();
}

// The values the settings files give stand as in `atteso`.
void StessiValori(const Programma& p, const Programma& atteso, const std::string& caso) {
    EXPECT_EQ(p.Impostazioni.PosizioniFinestre, atteso.Impostazioni.PosizioniFinestre) << caso;
    EXPECT_EQ(p.Impostazioni.StampanteSchedine, atteso.Impostazioni.StampanteSchedine) << caso;
    EXPECT_EQ(p.Impostazioni.ColonnaStatDa, atteso.Impostazioni.ColonnaStatDa) << caso;
    EXPECT_EQ(p.Impostazioni.PannelliVerticali, atteso.Impostazioni.PannelliVerticali) << caso;
    EXPECT_EQ(p.Varie.NomeTaratura, atteso.Varie.NomeTaratura) << caso;
    EXPECT_EQ(p.Varie.ColonnePannello, atteso.Varie.ColonnePannello) << caso;
    EXPECT_EQ(p.Varie.FormaPannello, atteso.Varie.FormaPannello) << caso;
}

}  // namespace

TEST(Avvio, UnaVoceCheNonEUnFileVieneNominataELasciata) {
    CartellaProva modello;
    std::string taratura;
    PreparaCartella(modello, taratura);
    ASSERT_FALSE(taratura.empty());
    const std::vector<std::string> file = {
        "nebu/archivio.cna", "nebu/archivio2.cna", "quv/archivio.cna",      "nebu/quadri.csv",      "nebu/stampante.csv",
        "nebu/couscit2.txt", "nebu/varie.csv",     "nebu/" + taratura + ".txr", "nebu/" + taratura + ".txx"};
    // A pipe, a folder, and a link to a pipe or to nothing: none is a file.
    enum class Cosa { Tubo, Cartella, CollegamentoATubo, CollegamentoPendente };
    const std::pair<Cosa, const char*> cose[] = {{Cosa::Tubo, " (pipe)"},
                                                 {Cosa::Cartella, " (cartella)"},
                                                 {Cosa::CollegamentoATubo, " (collegamento a una pipe)"},
                                                 {Cosa::CollegamentoPendente, " (collegamento pendente)"}};
    for (const auto& [cosa, descrizione] : cose) {
        for (const std::string& nome : file) {
            const std::string caso = nome + descrizione;
            CartellaProva c, fuori;
            fs::copy(modello.Percorso(), c.Percorso(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            ASSERT_TRUE(fs::remove(c / nome)) << caso;
            const fs::path tubo = cosa == Cosa::Tubo ? c / nome : fuori / "tubo";
            if (cosa == Cosa::Tubo || cosa == Cosa::CollegamentoATubo) {
                ASSERT_EQ(::mkfifo(tubo.c_str(), 0644), 0) << caso;
            }
            if (cosa == Cosa::Cartella) fs::create_directory(c / nome);
            if (cosa == Cosa::CollegamentoATubo) fs::create_symlink(tubo, c / nome);
            if (cosa == Cosa::CollegamentoPendente) fs::create_symlink(fuori / "mancante", c / nome);
            Programma p(c.Percorso(), 100);
            bool atteso = false;
            EXPECT_TRUE(AvvioSenzaAttesa(p, tubo, atteso)) << caso;
            EXPECT_FALSE(atteso) << caso << ": the start waited on it";
            // The working archive is made again from the master whenever it
            // does not read as what the master makes: a link at its name is
            // replaced, as by every writer, and what it points to is left.
            if (nome == FileArchivioInGioco && cosa != Cosa::Tubo && cosa != Cosa::Cartella) {
                EXPECT_TRUE(p.FileNonLettiAllAvvio.empty()) << caso;
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c / nome))) << caso;
                EXPECT_EQ(fs::is_fifo(fs::symlink_status(tubo)), cosa == Cosa::CollegamentoATubo) << caso;
                continue;
            }
            EXPECT_EQ(p.FileNonLettiAllAvvio, std::vector<std::string>{nome}) << caso;
            const fs::file_status resta = fs::symlink_status(c / nome);
            EXPECT_TRUE(cosa == Cosa::Tubo       ? fs::is_fifo(resta)
                        : cosa == Cosa::Cartella ? fs::is_directory(resta)
                                                 : fs::is_symlink(resta))
                << caso;
            Messaggio m;
            ASSERT_TRUE(MessaggioFileNonLetti(p.FileNonLettiAllAvvio, m)) << caso;
            EXPECT_EQ(m.Titolo, "File non letto:");
            EXPECT_EQ(m.Righe[1], nome);
        }
    }
}

// A link the user made to a file kept elsewhere reads as that file at each
// of the start's files: nothing is named, the start gives what the file
// itself gives, and the file it points to is never written, whatever the
// start and the exit write at its name.  A master kept elsewhere gives its
// draws in play.
TEST(Avvio, UnCollegamentoAUnFileSiLegge) {
    Modello dati(true);
    ASSERT_TRUE(dati.Pronto);
    auto& [modello, taratura, intatto, pronto] = dati;
    const std::vector<std::string> file = {
        "nebu/archivio.cna", "nebu/archivio2.cna", "quv/archivio.cna",      "nebu/quadri.csv",      "nebu/stampante.csv",
        "nebu/couscit2.txt", "nebu/varie.csv",     FileImpostazioniRicerca, "nebu/" + taratura + ".txr",
        "nebu/" + taratura + ".txx"};
    for (const std::string& nome : file) {
        CartellaProva c, fuori;
        fs::copy(modello.Percorso(), c.Percorso(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ASSERT_TRUE(fs::exists(c / nome)) << nome;
        const std::string byte = c.Leggi(nome);
        fuori.Scrivi("suo", byte);
        fs::remove(c / nome);
        fs::create_symlink(fuori / "suo", c / nome);
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p)) << nome;
        EXPECT_TRUE(p.FileNonLettiAllAvvio.empty()) << nome;
        EXPECT_TRUE(p.ImpostazioniDanneggiate.empty()) << nome;
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, intatto.Archivio.ConcorsiInGioco) << nome;
        StessiValori(p, intatto, nome);
        ASSERT_EQ(ChiudiProgramma(p), "") << nome;
        EXPECT_EQ(fuori.Leggi("suo"), byte) << nome;
    }

    // A master of 50 draws kept elsewhere and linked into nebu/.
    CartellaProva c, fuori;
    fs::copy(modello.Percorso(), c.Percorso(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::string master = FileDaRighe(ArchivioProva(50));
    fuori.Scrivi("archivio.cna", master);
    fs::remove(c / "nebu/archivio.cna");
    fs::create_symlink(fuori / "archivio.cna", c / "nebu/archivio.cna");
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    EXPECT_TRUE(p.FileNonLettiAllAvvio.empty());
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 50);
    std::vector<std::string> inGioco;
    ASSERT_TRUE(LeggiRigheFile(c / "nebu/archivio2.cna", inGioco));
    ASSERT_EQ(inGioco.size(), 50u);
    EXPECT_EQ(inGioco.back(), ArchivioProva(50).back().substr(0, 28));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / "nebu/archivio.cna")));
    EXPECT_EQ(fuori.Leggi("archivio.cna"), master);
}

// A settings or model file beyond the size of its kind is damaged: the start
// names it once among the damaged settings files, as too big, does not read
// it (its values are those of no file, though its lines would read, being
// blank past the file's own), and goes on.  One of exactly that size is read.
TEST(Avvio, ImpostazioniTroppoGrandiNominateENonLette) {
    Modello dati(true);
    ASSERT_TRUE(dati.Pronto);
    auto& [modello, taratura, intatto, pronto] = dati;
    ASSERT_TRUE(intatto.ImpostazioniDanneggiate.empty());
    const std::vector<std::string> file = {"nebu/quadri.csv", "nebu/stampante.csv",     "nebu/couscit2.txt",
                                           "nebu/varie.csv",  FileImpostazioniRicerca, "nebu/" + taratura + ".txr",
                                           "nebu/" + taratura + ".txx"};
    for (const std::string& nome : file)
        for (const size_t dimensione : {MassimoImpostazioni, MassimoImpostazioni + 1}) {
            const bool troppo = dimensione > MassimoImpostazioni;
            const std::string caso = nome + (troppo ? " (oltre il massimo)" : " (al massimo)");
            std::string byte = modello.Leggi(nome);
            ASSERT_LT(byte.size(), dimensione) << caso;
            byte.resize(dimensione, ' ');
            ConESenzaFile avvii(modello, nome, byte);
            ASSERT_TRUE(avvii.Avviati) << caso;
            const Programma &p = avvii.p, &sano = avvii.sano;
            EXPECT_EQ(p.ImpostazioniDanneggiate, troppo ? std::vector<std::string>{nome} : std::vector<std::string>{})
                << caso;
            EXPECT_EQ(p.ImpostazioniTroppoGrandi, p.ImpostazioniDanneggiate) << caso;
            EXPECT_TRUE(p.FileNonLettiAllAvvio.empty()) << caso;
            EXPECT_EQ(p.Archivio.ConcorsiInGioco, intatto.Archivio.ConcorsiInGioco) << caso;
            StessiValori(p, troppo ? sano : intatto, caso);
        }
    // A sparse file of a gigabyte in a settings file's place.
    CartellaProva c;
    fs::copy(modello.Percorso(), c.Percorso(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::resize_file(c / "nebu/quadri.csv", uintmax_t{1} << 30);
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    EXPECT_EQ(p.ImpostazioniDanneggiate, std::vector<std::string>{"nebu/quadri.csv"});
    EXPECT_EQ(p.ImpostazioniTroppoGrandi, std::vector<std::string>{"nebu/quadri.csv"});
    Messaggio m;
    ASSERT_TRUE(MessaggioImpostazioniDanneggiate(p.ImpostazioniDanneggiate, m, p.ImpostazioniTroppoGrandi));
    EXPECT_EQ(m.Titolo, "Impostazioni troppo grandi:");
    EXPECT_EQ(m.Righe[0], "File nebu/quadri.csv");
    EXPECT_EQ(m.Righe[1], "Il file supera 1 MB, il massimo di un file di impostazioni:");
    EXPECT_EQ(m.Righe[2], "i valori non letti restano quelli iniziali.");
    // The search window tells why it does not read its settings.
    c.Scrivi(FileImpostazioniRicerca, std::string(MassimoImpostazioni + 1, ' '));
    ImpostazioniRicerca letta;
    EXPECT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 2000, letta),
              "Il file nebu/Ricerca.txt è danneggiato (file troppo grande).");
}

// The first free name of a new system is found past a pipe, without
// waiting on it (a pipe opens as no system file).
TEST(Avvio, IlNomePredefinitoNonAttendeUnaPipe) {
    CartellaProva c;
    ASSERT_EQ(::mkfifo((c / "quv/quv0.sse").c_str(), 0644), 0);
    Programma p(c.Percorso(), 100);
    bool atteso = false;
    EXPECT_TRUE(AvvioSenzaAttesa(p, c / "quv/quv0.sse", atteso));
    EXPECT_FALSE(atteso);
    EXPECT_EQ(p.Sistema.NomeSistema, "quv0");
    EXPECT_TRUE(p.FileNonLettiAllAvvio.empty());
}

// Random bytes in a settings file: the start names it once among the damaged
// settings, and every value stands as a start without that file gives it.
TEST(Avvio, ImpostazioniDanneggiateNominateUnaVolta) {
    Modello dati;
    ASSERT_TRUE(dati.Pronto);
    auto& [modello, taratura, intatto, pronto] = dati;
    EXPECT_TRUE(intatto.ImpostazioniDanneggiate.empty());
    const std::vector<std::string> file = {"nebu/quadri.csv", "nebu/stampante.csv", "nebu/couscit2.txt",
                                           "nebu/" + taratura + ".txr", "nebu/" + taratura + ".txx"};
    std::mt19937 caso(2024);
    for (const std::string& nome : file) {
        std::string byte(512, '\0');
        for (char& b : byte) b = static_cast<char>(caso() % 256);
        ConESenzaFile avvii(modello, nome, byte);
        ASSERT_TRUE(avvii.Avviati) << nome;
        const Programma &p = avvii.p, &sano = avvii.sano;
        EXPECT_EQ(p.ImpostazioniDanneggiate, std::vector<std::string>{nome});
        EXPECT_TRUE(p.ImpostazioniTroppoGrandi.empty()) << nome;
        EXPECT_TRUE(p.FileNonLettiAllAvvio.empty()) << nome;
        StessiValori(p, sano, nome);
        Messaggio m;
        ASSERT_TRUE(MessaggioImpostazioniDanneggiate(p.ImpostazioniDanneggiate, m, p.ImpostazioniTroppoGrandi)) << nome;
        EXPECT_EQ(m.Titolo, "Impostazioni danneggiate:");
        EXPECT_EQ(m.Righe[0], "File " + nome);
        EXPECT_EQ(m.Righe[1], "Il file non si legge come un file di impostazioni:");
    }
    // Every shipped slip model reads as its format.
    for (int32_t modelloSchedina = 1; modelloSchedina <= 8; ++modelloSchedina) {
        ImpostazioniVarie& v = intatto.Varie;
        v.ModelloSchedina = modelloSchedina;
        EXPECT_FALSE(ScegliModelloSchedina(v, intatto.Cartella)) << v.NomeTaratura;
        EXPECT_FALSE(LeggiTaratura(intatto.Cartella, v.NomeTaratura, intatto.Impostazioni)) << v.NomeTaratura;
    }
}
