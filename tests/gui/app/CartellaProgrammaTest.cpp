#include <gtest/gtest.h>

#include <QIcon>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/app/CartellaProgramma.h"
#include "gui/app/IconaProgramma.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

// The shipped folder of a build lies beside the program, that of an
// installation under the prefix (bin/../share/quintastella); with neither the
// source tree's serves.  Only folders count.
TEST(CartellaProgramma, CartellaSpeditaAccantoOSottoIlPrefisso) {
    struct Caso {
        std::vector<std::string> cartelle, file;
        std::string attesa;  // relative to the prefix; empty: the source tree's
    };
    const std::vector<Caso> casi = {
        {{"bin/data", "share/quintastella"}, {}, "bin/data"},
        {{"share/quintastella"}, {}, "share/quintastella"},
        {{"share/quintastella"}, {"bin/data"}, "share/quintastella"},
        {{"share/altro"}, {"share/quintastella"}, ""},
    };
    for (const Caso& caso : casi) {
        CartellaProva prefisso;
        fs::create_directories(prefisso / "bin");
        for (const std::string& c : caso.cartelle) fs::create_directories(prefisso / c);
        for (const std::string& f : caso.file) prefisso.Scrivi(f, "x");
        const fs::path trovata = CartellaDatiSpediti(prefisso / "bin");
        if (caso.attesa.empty()) {
            EXPECT_TRUE(fs::is_regular_file(trovata / "nebu/archivio.cna")) << trovata;
        } else {
            EXPECT_EQ(trovata, (prefisso / caso.attesa).lexically_normal());
        }
    }
}

// The compiled help: aiuto/ beside the program in a build, share/quintastella-aiuto
// under the prefix when installed, else the build tree's; a folder counts only
// with the collection in it.
TEST(CartellaProgramma, AiutoAccantoOSottoIlPrefisso) {
    struct Caso {
        std::vector<std::string> file;
        std::string attesa;  // relative to the prefix; empty: the build tree's
    };
    const std::vector<Caso> casi = {
        {{"bin/aiuto/quintastella.qhc", "share/quintastella-aiuto/quintastella.qhc"}, "bin/aiuto"},
        {{"share/quintastella-aiuto/quintastella.qhc"}, "share/quintastella-aiuto"},
        {{"bin/aiuto/altro.qhc", "share/quintastella-aiuto/quintastella.qhc"}, "share/quintastella-aiuto"},
        {{"share/quintastella-aiuto/quintastella.qch"}, ""},
    };
    for (const Caso& caso : casi) {
        CartellaProva prefisso;
        fs::create_directories(prefisso / "bin");
        for (const std::string& f : caso.file) prefisso.Scrivi(f, "x");
        const fs::path trovata = CartellaAiuto(prefisso / "bin");
        if (caso.attesa.empty()) {
            EXPECT_TRUE(fs::is_regular_file(trovata / "quintastella.qhc")) << trovata;
            EXPECT_NE(trovata.string().find(prefisso.Percorso().string()), 0u) << trovata;
        } else {
            EXPECT_EQ(trovata, (prefisso / caso.attesa).lexically_normal());
        }
    }
}

// The icon's pictures are linked into the program (qs_gui is a static library).
TEST(IconaProgramma, TreLatiCollegatiNelProgramma) {
    const QIcon icona = IconaProgramma();
    for (int lato : {48, 128, 256}) {
        EXPECT_TRUE(icona.availableSizes().contains(QSize(lato, lato))) << lato;
        EXPECT_FALSE(icona.pixmap(lato).isNull()) << lato;
    }
}
