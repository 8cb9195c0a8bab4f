/*
 * Exercises the picture side of the coupon: which category folder is chosen, the file that pairs
 * picture names with captions, the listing of a folder, the scaling of a picture to its bounds,
 * and the palette. The folder and file tests write through a temporary CartellaProva and check
 * exact bytes, because names and captions sit in fields of fixed width. Scaling and palette are
 * checked as plain values, without files.
 */
#include <gtest/gtest.h>

#include "core/app/TestoFile.h"
#include "core/ticketoffice/Immagini.h"
#include "support/CartellaProva.h"

TEST(Immagini, CartellaDellaCategoriaSoloSeNominaUnaCartellaSottoImmagini) {
    CartellaProva c;
    struct Caso {
        const char* riga;
        const char* attesa;
    } casi[] = {
        {"Natale\\\r\n", "Natale"},
        {"  San Valentino\\  \r\n", "San Valentino"},
        {"..\\\r\n", ""},
        {"..\\..\\nebu\\\r\n", ""},
        {"Natale/../../x\\\r\n", ""},
        {"\r\n", ""},
        {"C:\\\r\n", ""},
    };
    for (const Caso& k : casi) {
        c.Scrivi(FileCartellaImmagini, k.riga);
        EXPECT_EQ(LeggiCartellaImmagini(c.Percorso()), k.attesa) << k.riga;
    }
    std::filesystem::remove(c / FileCartellaImmagini);
    EXPECT_EQ(LeggiCartellaImmagini(c.Percorso()), "Varie");  // never chosen: the shipped category
    ScriviCartellaImmagini(c.Percorso(), "Vincite");
    EXPECT_EQ(c.Leggi(FileCartellaImmagini), "Vincite\\\r\n");
    EXPECT_EQ(CartellaCategoria("Vincite"), "immagini/Vincite/");
    // A name that is not a plain folder falls back to the root of the pictures.
    EXPECT_EQ(CartellaCategoria(".."), "immagini/");
}

TEST(Immagini, FileDelleImmaginiAndataERitornoConVirgoleEVirgolette) {
    CartellaProva c;
    FileImmagini f;
    f.ImmagineScelta = 3;
    f.OpzioneDisegno = 1;
    f.Nomi[0] = "palla.gif";
    f.Scritte[0] = "Auguri, \"campioni\"";
    f.Nomi[3] = "coppa.bmp";
    f.Scritte[3] = std::string(45, 'x');  // cut to 40
    std::filesystem::create_directories(c / "immagini/Calcio");
    ScriviFileImmagini(c / "immagini/Calcio/cartac.txt", f);
    const std::string byte = c.Leggi("immagini/Calcio/cartac.txt");
    EXPECT_EQ(byte.substr(0, 8), " 3  1 \r\n");
    // Line 5 is picture 0: 20 + 40 characters, no separator.
    EXPECT_NE(byte.find("palla.gif           Auguri, \"campioni\"                      \r\n"), std::string::npos);

    FileImmagini letto;
    LeggiFileImmagini(c / "immagini/Calcio/cartac.txt", letto);
    EXPECT_EQ(letto.ImmagineScelta, 3);
    EXPECT_EQ(letto.OpzioneDisegno, 1);
    // Names are read back with their padding, so code comparing them with file names has to allow
    // for the blanks.
    EXPECT_EQ(letto.Nomi[0], "palla.gif           ");
    EXPECT_EQ(letto.Scritte[0].substr(0, 18), "Auguri, \"campioni\"");
    EXPECT_EQ(letto.Scritte[3], std::string(40, 'x'));

    // The pyramid's form: each name alone on its line.
    ScriviFileImmagini(c / "immagini/Calcio/cartpir.txt", f, true);
    // With the last argument true the name is written without padding or caption on its line.
    EXPECT_NE(c.Leggi("immagini/Calcio/cartpir.txt").find("\r\npalla.gif\r\n"), std::string::npos);

    // Missing file: nothing changes; short file: only its lines.
    FileImmagini resta = letto;
    LeggiFileImmagini(c / "immagini/Natale/cartac.txt", resta);
    EXPECT_EQ(resta.ImmagineScelta, 3);
    c.Scrivi("immagini/Natale/cartac.txt", " 2  0 \r\n 0  0  0  0 \r\n");
    // Two lines are enough to replace the choice and the drawing option; the names read earlier
    // stay.
    LeggiFileImmagini(c / "immagini/Natale/cartac.txt", resta);
    EXPECT_EQ(resta.ImmagineScelta, 2);
    EXPECT_EQ(resta.OpzioneDisegno, 0);
    EXPECT_EQ(resta.Nomi[0], "palla.gif           ");
}

TEST(Immagini, ElencoDelleImmaginiDiUnaCartella) {
    CartellaProva c;
    // Names are lowered, so b.GIF becomes b.gif. The long one has 26 characters, more than the 20
    // of the name field, and is missing from the list, as is the text file.
    for (const char* n : {"b.GIF", "a.bmp", "note.txt", "nome_lunghissimo_oltre.gif", "c.gif"})
        c.Scrivi(std::string("immagini/Varie/") + n, "x");
    EXPECT_EQ(ElencaImmaginiCartella(c / "immagini/Varie"), (std::vector<std::string>{"a.bmp", "b.gif", "c.gif"}));
    EXPECT_TRUE(ElencaImmaginiCartella(c / "immagini/Manca").empty());
    // Only the first 150 files are examined.
    for (int i = 0; i < 160; ++i) c.Scrivi("immagini/Molte/a" + std::to_string(1000 + i) + ".txt", "x");
    c.Scrivi("immagini/Molte/z.gif", "x");
    EXPECT_TRUE(ElencaImmaginiCartella(c / "immagini/Molte").empty());
    // The listing into a picture file pads each name and leaves the rest.
    FileImmagini f;
    f.Nomi[3] = "resta";
    // Three pictures fill entries 0 to 2, so entry 3 keeps its old text.
    EXPECT_EQ(ElencaImmaginiInFile(c / "immagini/Varie", f).size(), 3u);
    EXPECT_EQ(f.Nomi[1], "b.gif               ");
    EXPECT_EQ(f.Nomi[3], "resta");
    for (int voci : {0, 1, 5}) {
        const int k = ImmagineACaso(voci);
        // With no pictures the index must still be 0, as with one; with five it lies between 0 and
        // 4.
        EXPECT_TRUE(k >= 0 && k < std::max(1, voci)) << voci;
    }
}

TEST(Immagini, AdattamentoFinisceSempre) {
    struct Caso {
        int32_t h, w, hf, wf;
    } casi[] = {
        {1500, 1200, 3056, 2444},  // grows by tenths past 2,940, then a twentieth off
        {6000, 9000, 2245, 3368},  // twentieths down to 3,175, then tenths while wider than 3,600
        {1, 1, 3137, 3137},        // a step is never 0
        {3000, 3000, 3000, 3000},  // already in its bounds
    };
    for (const Caso& k : casi) {
        const ImmagineAdattata a = AdattaImmagine(k.h, k.w);
        EXPECT_TRUE(a.Mostrabile);
        EXPECT_EQ(a.Altezza, k.hf) << k.h << "x" << k.w;
        EXPECT_EQ(a.Larghezza, k.wf) << k.h << "x" << k.w;
    }
    // A picture without height cannot be scaled and is reported as not showable.
    EXPECT_FALSE(AdattaImmagine(0, 100).Mostrabile);
    // Other bounds (the pyramid coupon's), as parameters.
    const ImmagineAdattata piccola = AdattaImmagine(100, 100, {500, 600, 550});
    EXPECT_GE(piccola.Altezza, 500);
    EXPECT_LE(piccola.Altezza, 600);
}

TEST(Immagini, PaletteNeroComeUno) {
    // Black is stored as 1 rather than 0.
    EXPECT_EQ(PaletteCedolina[0][4], 1);
    EXPECT_EQ(PaletteCedolina[1][2], 0x0000FF);  // pure red in the colour value's low byte
    // With red in the low byte, this colour has 0x12 of red, so swapping the byte order would turn
    // it into another shade.
    EXPECT_EQ(PaletteCedolina[7][4], 0xC78C12);
}
