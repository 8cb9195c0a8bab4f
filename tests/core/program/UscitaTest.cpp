// The exit writes a settings file only when its bytes change: a run that
// changes nothing leaves the data folder as it was, every file's time of
// change too, and a setting changed is still saved.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

namespace {

void Giro(const CartellaProva& c, const std::function<void(Programma&)>& cambia) {
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    cambia(p);
    ASSERT_EQ(ChiudiProgramma(p), "");
}

}  // namespace

TEST(Uscita, SenzaModificheNessunFileRiscritto) {
    CartellaProva c;
    CopiaFileMancanti(QS_DATI_SORGENTE, c.Percorso());
    Giro(c, [](Programma&) {});  // the first run writes the settings as the program writes them
    const fs::file_time_type ieri = fs::file_time_type::clock::now() - std::chrono::hours(24);
    std::map<fs::path, std::string> byte;
    for (const fs::directory_entry& voce : fs::recursive_directory_iterator(c.Percorso()))
        if (voce.is_regular_file()) {
            fs::last_write_time(voce.path(), ieri);
            byte[voce.path()] = LeggiByte(voce.path());
        }
    const std::vector<std::string> impostazioni = {"nebu/quadri.csv", "nebu/stampante.csv", "nebu/couscit2.txt",
                                                   "nebu/varie.csv"};
    for (const std::string& nome : impostazioni) ASSERT_EQ(byte.count(c / nome), 1u) << nome;

    Giro(c, [](Programma&) {});
    for (const auto& [file, prima] : byte) {
        EXPECT_EQ(LeggiByte(file), prima) << file;
        EXPECT_EQ(fs::last_write_time(file), ieri) << file;
    }

    // A window moved: its positions are saved, the other settings stay.
    Giro(c, [](Programma& p) { p.Impostazioni.PosizioniFinestre[3] = 1234; });
    EXPECT_NE(c.Leggi("nebu/quadri.csv"), byte[c / "nebu/quadri.csv"]);
    EXPECT_NE(c.Leggi("nebu/quadri.csv").find("\r\n 1234 \r\n"), std::string::npos);
    EXPECT_NE(fs::last_write_time(c / "nebu/quadri.csv"), ieri);
    for (const char* nome : {"nebu/stampante.csv", "nebu/couscit2.txt", "nebu/varie.csv"})
        EXPECT_EQ(fs::last_write_time(c / nome), ieri) << nome;
}
