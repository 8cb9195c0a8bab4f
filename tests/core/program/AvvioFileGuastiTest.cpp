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
#include <vector>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"
#include "support/CartellaProva.h"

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

}  // namespace

TEST(Avvio, UnaVoceCheNonEUnFileVieneNominataELasciata) {
    CartellaProva modello;
    std::string taratura;
    PreparaCartella(modello, taratura);
    ASSERT_FALSE(taratura.empty());
    const std::vector<std::string> file = {
        "nebu/archivio.cna", "nebu/archivio2.cna", "quv/archivio.cna",      "nebu/quadri.csv",      "nebu/stampante.csv",
        "nebu/couscit2.txt", "nebu/varie.csv",     "nebu/" + taratura + ".txr", "nebu/" + taratura + ".txx"};
    for (const bool tubo : {true, false}) {
        for (const std::string& nome : file) {
            const std::string caso = nome + (tubo ? " (pipe)" : " (cartella)");
            CartellaProva c;
            fs::copy(modello.Percorso(), c.Percorso(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            ASSERT_TRUE(fs::remove(c / nome)) << caso;
            if (tubo) {
                ASSERT_EQ(::mkfifo((c / nome).c_str(), 0644), 0) << caso;
            } else {
                fs::create_directory(c / nome);
            }
            Programma p(c.Percorso(), 100);
            bool atteso = false;
            EXPECT_TRUE(AvvioSenzaAttesa(p, c / nome, atteso)) << caso;
            EXPECT_FALSE(atteso) << caso << ": the start waited on it";
            EXPECT_EQ(p.FileNonLettiAllAvvio, std::vector<std::string>{nome}) << caso;
            const fs::file_status resta = fs::symlink_status(c / nome);
            EXPECT_TRUE(tubo ? fs::is_fifo(resta) : fs::is_directory(resta)) << caso;
            Messaggio m;
            ASSERT_TRUE(MessaggioFileNonLetti(p.FileNonLettiAllAvvio, m)) << caso;
            EXPECT_EQ(m.Titolo, "File non letto:");
            EXPECT_EQ(m.Righe[1], nome);
        }
    }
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
    CartellaProva modello;
    std::string taratura;
    PreparaCartella(modello, taratura);
    Programma intatto(modello.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(intatto));
    EXPECT_TRUE(intatto.ImpostazioniDanneggiate.empty());
    const std::vector<std::string> file = {"nebu/quadri.csv", "nebu/stampante.csv", "nebu/couscit2.txt",
                                           "nebu/" + taratura + ".txr", "nebu/" + taratura + ".txx"};
    std::mt19937 caso(2024);
    for (const std::string& nome : file) {
        std::string byte(512, '\0');
        for (char& b : byte) b = static_cast<char>(caso() % 256);
        CartellaProva c, senzaFile;
        for (const CartellaProva* copia : {&c, &senzaFile})
            fs::copy(modello.Percorso(), copia->Percorso(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        c.Scrivi(nome, byte);
        fs::remove(senzaFile / nome);
        Programma p(c.Percorso(), 100), sano(senzaFile.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p)) << nome;
        ASSERT_TRUE(AvviaProgramma(sano)) << nome;
        EXPECT_EQ(p.ImpostazioniDanneggiate, std::vector<std::string>{nome});
        EXPECT_TRUE(p.FileNonLettiAllAvvio.empty()) << nome;
        EXPECT_EQ(p.Impostazioni.PosizioniFinestre, sano.Impostazioni.PosizioniFinestre) << nome;
        EXPECT_EQ(p.Impostazioni.StampanteSchedine, sano.Impostazioni.StampanteSchedine) << nome;
        EXPECT_EQ(p.Impostazioni.ColonnaStatDa, sano.Impostazioni.ColonnaStatDa) << nome;
        EXPECT_EQ(p.Impostazioni.PannelliVerticali, sano.Impostazioni.PannelliVerticali) << nome;
        EXPECT_EQ(p.Varie.ColonnePannello, sano.Varie.ColonnePannello) << nome;
        EXPECT_EQ(p.Varie.FormaPannello, sano.Varie.FormaPannello) << nome;
        Messaggio m;
        ASSERT_TRUE(MessaggioImpostazioniDanneggiate(p.ImpostazioniDanneggiate, m)) << nome;
        EXPECT_EQ(m.Titolo, "Impostazioni danneggiate:");
        EXPECT_EQ(m.Righe[0], "File " + nome);
    }
    // Every shipped slip model reads as its format.
    for (int32_t modelloSchedina = 1; modelloSchedina <= 8; ++modelloSchedina) {
        ImpostazioniVarie& v = intatto.Varie;
        v.ModelloSchedina = modelloSchedina;
        EXPECT_FALSE(ScegliModelloSchedina(v, intatto.Cartella)) << v.NomeTaratura;
        EXPECT_FALSE(LeggiTaratura(intatto.Cartella, v.NomeTaratura, intatto.Impostazioni)) << v.NomeTaratura;
    }
}
