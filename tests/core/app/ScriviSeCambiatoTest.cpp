// A file rewritten only when its bytes change: the program's own regular file
// that already holds the bytes is left, its time of change too; anything else
// at the name is written as ScriviFileAtomico writes it (a link replaced,
// never written through; a folder refused).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/app/TestoFile.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

TEST(ScriviSeCambiato, SoloQuandoIByteCambiano) {
    const fs::file_time_type ieri = fs::file_time_type::clock::now() - std::chrono::hours(24);
    const struct {
        const char* nome;
        std::string prima;
        bool lasciato;
    } casi[] = {
        {"stessi byte", "uno\r\ndue\r\n", true},
        {"byte diversi", "uno\r\ntre\r\n", false},
        {"più corto", "uno\r\n", false},
        {"più lungo", "uno\r\ndue\r\ntre\r\n", false},
        {"vuoto", "", false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi("nebu/quadri.csv", caso.prima);
        fs::last_write_time(c / "nebu/quadri.csv", ieri);
        ScriviSeCambiato(c / "nebu/quadri.csv", "uno\r\ndue\r\n");
        EXPECT_EQ(c.Leggi("nebu/quadri.csv"), "uno\r\ndue\r\n");
        EXPECT_EQ(fs::last_write_time(c / "nebu/quadri.csv") == ieri, caso.lasciato);
    }

    // A link to a file of the same bytes is replaced; the file it led to stays.
    CartellaProva c, altrove;
    altrove.Scrivi("suo", "uno\r\ndue\r\n");
    fs::last_write_time(altrove / "suo", ieri);
    fs::create_symlink(altrove / "suo", c / "nebu/quadri.csv");
    ScriviSeCambiato(c / "nebu/quadri.csv", "uno\r\ndue\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c / "nebu/quadri.csv")));
    EXPECT_EQ(c.Leggi("nebu/quadri.csv"), "uno\r\ndue\r\n");
    EXPECT_EQ(fs::last_write_time(altrove / "suo"), ieri);

    // A folder or a pipe at the name: refused, and left, as by every writer.
    fs::create_directory(c / "nebu/stampante.csv");
    EXPECT_THROW(ScriviSeCambiato(c / "nebu/stampante.csv", ""), ErroreScrittura);
    EXPECT_TRUE(fs::is_directory(c / "nebu/stampante.csv"));
    ASSERT_EQ(::mkfifo((c / "nebu/couscit2.txt").c_str(), 0644), 0);
    ScriviSeCambiato(c / "nebu/couscit2.txt", " 1 \r\n");
    EXPECT_EQ(c.Leggi("nebu/couscit2.txt"), " 1 \r\n");
}
