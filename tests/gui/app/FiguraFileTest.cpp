// The pictures of the data folder are read through the program's one reader:
// a pipe in a picture's place is refused at once, and a link the user made
// to a picture shows the picture.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "gui/app/CartellaProgramma.h"
#include "gui/app/FiguraFile.h"
#include "gui/crossword/CruciverbaInformazioni.h"
#include "gui/printing/InposCedolina.h"
#include "gui/ticketoffice/CedolinaConDisegno.h"
#include "support/FinestraProva.h"
#include "support/TubiSorvegliati.h"

namespace fs = std::filesystem;

// A pipe at each picture file the coupon windows read, the decorative lines,
// the crossword's snail and every picture of the category shown: each window
// opens without waiting on any of them, and shows no picture of theirs.
TEST(FiguraFile, UnaPipeAlPostoDiUnaFiguraNonFermaLeCedole) {
    FinestraProva w(1000);
    fs::create_directories(w.c / "immagini/Natale");
    w.c.Scrivi("immagini/Cartella.txt", "Natale\\\r\n");
    std::vector<fs::path> figure = {w.c / "nebu/Na_line2.gif", w.c / "nebu/Na_line20.gif", w.c / "nebu/Ln_snail3.gif"};
    for (const char* f : {"natal1.gif", "natal2.gif", "natal3.gif", "natal4.bmp"})
        figure.push_back(w.c / "immagini/Natale" / f);
    TubiSorvegliati tubi(figure);
    ASSERT_TRUE(tubi.Creati);
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> finestre[] = {
        {"CedolinaConDisegno", [&] { return std::make_unique<CedolinaConDisegno>(w.p, w.d); }},
        {"InposCedolina", [&] { return std::make_unique<InposCedolina>(w.p, w.d); }},
        {"CruciverbaInformazioni", [&] { return std::make_unique<CruciverbaInformazioni>(w.p, w.d); }},
    };
    for (const auto& [nome, apri] : finestre) {
        const std::unique_ptr<QWidget> f = apri();
        f->show();
        EXPECT_FALSE(tubi.Atteso()) << nome << ": a picture's pipe was waited on";
        if (auto* immagine = f->findChild<QLabel*>("ImagCheVoglio")) {
            EXPECT_TRUE(immagine->pixmap().isNull()) << nome;
        }
    }
    for (const fs::path& t : figure) EXPECT_TRUE(fs::is_fifo(fs::symlink_status(t))) << t;
    EXPECT_TRUE(FiguraDaFile(figure.front()).isNull());
    EXPECT_TRUE(ImmagineDaFile(figure.front()).isNull());
}

TEST(FiguraFile, UnCollegamentoAUnaFiguraLaMostra) {
    CartellaProva c;
    const fs::path figura = CartellaDatiInstallati() / "nebu/Na_line2.gif";
    fs::create_symlink(figura, c / "linea.gif");
    const QPixmap attesa(QString::fromStdString(figura.string()));
    ASSERT_FALSE(attesa.isNull());
    for (const fs::path& f : {figura, c / "linea.gif"}) {
        EXPECT_EQ(FiguraDaFile(f).toImage(), attesa.toImage()) << f;
        EXPECT_EQ(ImmagineDaFile(f).size(), attesa.size()) << f;
    }
    EXPECT_TRUE(FiguraDaFile(c / "mancante.gif").isNull());
}
