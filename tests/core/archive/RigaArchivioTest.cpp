/*
 * Pins down the text row that stores one draw and what is made from it. The first tests take a
 * draw from struct to text and back, then contrast the strict check, which returns a reason for a
 * refused row, with the field readers, which give 0 for what they cannot read. The last two
 * convert the master in nebu/ into the column copy and the system file in quv/, inside a scratch
 * folder, and compare the bytes on disk.
 */
#include <gtest/gtest.h>

#include "support/SupportoArchivio.h"
#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "support/CartellaProva.h"

TEST(RigaArchivio, ScritturaELettura) {
    RigaArchivio r;
    r.Numeri = {5, 12, 23, 34, 45};
    r.EuroNumeri = {11, 3};
    r.Giorno = 7;
    r.Mese = 3;
    r.Anno = 2023;
    r.Vincitori = 2;
    r.Montepremi = "12.345.678,90";
    const std::string riga = TestoRigaArchivio(r);
    // Numbers take columns 1-14, EuroNumeri 15-18 and the date 19-28; the winners are
    // right-aligned in the next 4 and the prize pool in the last 16, which makes 48.
    EXPECT_EQ(riga, "05-12-23-34-45110307-03-2023   2   12.345.678,90");
    EXPECT_EQ(riga.size(), 48u);
    // The key is the first 18 characters, so neither date nor prize pool takes part in it.
    EXPECT_EQ(ChiaveEstrazione(riga), "05-12-23-34-451103");
    RigaArchivio letta;
    ASSERT_TRUE(LeggiRigaArchivio(riga, letta));
    EXPECT_EQ(letta.Numeri, r.Numeri);
    EXPECT_EQ(letta.EuroNumeri, r.EuroNumeri);
    EXPECT_EQ(letta.Vincitori, 2);
    EXPECT_EQ(letta.Montepremi, r.Montepremi);
    r.Montepremi.clear();
    EXPECT_EQ(TestoRigaArchivio(r), "05-12-23-34-45110307-03-2023   2");  // trimmed
}

TEST(RigaArchivio, ControlloDiOgniCampo) {
    // `contiene` is a fragment of the expected reason; left empty, it marks a row that must be
    // accepted.
    struct Caso { const char* riga; const char* contiene; };
    for (const Caso& k : {
             // The 28 characters up to the date are enough: winners and prize pool may be absent.
             Caso{"05-12-23-34-45110307-03-2023", ""},
             Caso{"", "vuota"},
             Caso{"05-12-23-34-45110307-03", "28"},
             Caso{"05-12-23-34-51110307-03-2023", "5° numero"},
             Caso{"00-12-23-34-45110307-03-2023", "1° numero"},
             Caso{"05-12-12-34-45110307-03-2023", "crescente"},
             Caso{"05-23-12-34-45110307-03-2023", "crescente"},
             Caso{"05 12-23-34-45110307-03-2023", "colonna 3"},
             Caso{" 5-12-23-34-45110307-03-2023", "due cifre"},
             Caso{"05-12-23-34-45130307-03-2023", "EuroNumero (13)"},
             Caso{"05-12-23-34-45030307-03-2023", "uguali"},
             Caso{"05-12-23-34-45110330-02-2023", "non esiste"},
             Caso{"05-12-23-34-45110307/03/2023", "gg-mm-aaaa"},
         }) {
        const std::string motivo = ControllaRigaArchivio(k.riga);
        if (*k.contiene == 0) {
            EXPECT_EQ(motivo, "") << k.riga;
        } else {
            EXPECT_NE(motivo.find(k.contiene), std::string::npos) << k.riga << " -> " << motivo;
        }
    }
}

TEST(RigaArchivio, CampiLettiELimitati) {
    std::array<uint8_t, 5> n{};
    // The result counts the fields that gave no number, hence 5 for the empty row below.
    EXPECT_EQ(NumeriRiga("05-12- 3-99-4", n), 1);  // 99 is no number; the short last field reads 4
    EXPECT_EQ(n, (std::array<uint8_t, 5>{5, 12, 3, 0, 4}));
    EXPECT_EQ(NumeriRiga("", n), 5);
    EXPECT_EQ(ValoreCampo("7-"), 7);
    // Reading stops at the dash, and here no digit comes before it.
    EXPECT_EQ(ValoreCampo("-7"), 0);
    EXPECT_EQ((EuroNumeriRiga("05-12-23-34-451103")), (std::array<uint8_t, 2>{11, 3}));
    // Old personal archives hold "-" in column 15.
    EXPECT_EQ((EuroNumeriRiga("05-12-23-34-45-503")), (std::array<uint8_t, 2>{5, 3}));
    EXPECT_EQ((EuroNumeriRiga("05-12-23-34-451599")), (std::array<uint8_t, 2>{0, 0}));
}

// Days run from 1 for Monday to 7 for Sunday; a date that does not exist, such as 29 February
// 2023, gives 0.
TEST(RigaArchivio, GiornoDellaSettimana) {
    EXPECT_EQ(GiornoSettimana(16, 12, 2026), 3);  // Wednesday
    EXPECT_EQ(GiornoSettimana(2, 1, 2007), 2);
    EXPECT_EQ(GiornoSettimana(20, 12, 2026), 7);
    EXPECT_EQ(GiornoSettimana(29, 2, 2023), 0);
    EXPECT_EQ(GiornoSettimana(29, 2, 2024), 4);
}

TEST(ConvertiArchivio, ByteEsattiDeiDueFile) {
    CartellaProva c;
    c.Scrivi("nebu/archivio.cna", FileDaRighe({RigaMasterProva({5, 12, 23, 34, 45}), "01-02-03"}));
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(ConvertiArchivioInSistema(p.Cartella));
    // Each row becomes five 3-character fields plus CR LF, 17 bytes; the missing numbers of a
    // short row are left blank.
    EXPECT_EQ(c.Leggi("quv/archivio.cna"), "05 12 23 34 45 \r\n01 02 03       \r\n");
    // The sixth, eighth and ninth fields are 2 for this master of two rows and 0 for an empty one.
    std::string attesa = " 0  0  0  0  0  2  0  2  2  0  0  0  0  0  0  0  0  0  0  0 \r\n";
    for (int i = 0; i < 50; ++i) attesa += " 1 ";
    attesa += "\r\n";
    for (int i = 0; i < 11; ++i) attesa += " 0 ";
    attesa += "\r\nSistema Colonnare\r\n";
    EXPECT_EQ(c.Leggi("quv/archivio.sse"), attesa);
}

TEST(ConvertiArchivio, VuotoEMancante) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    c.Scrivi("quv/archivio.cna", "vecchio");
    EXPECT_FALSE(ConvertiArchivioInSistema(p.Cartella));  // no master: the old files stay
    EXPECT_EQ(c.Leggi("quv/archivio.cna"), "vecchio");
    // The system file cannot be written aside: neither file is replaced.
    c.Scrivi("nebu/archivio.cna", FileDaRighe({RigaMasterProva({5, 12, 23, 34, 45})}));
    c.Scrivi("quv/archivio.sse", "vecchio");
    // A non-empty folder on the temporary file's path makes that write fail.
    std::filesystem::create_directories(c / "quv/~archivio.sse.nuovo/x");
    EXPECT_FALSE(ConvertiArchivioInSistema(p.Cartella));
    EXPECT_EQ(c.Leggi("quv/archivio.cna"), "vecchio");
    EXPECT_EQ(c.Leggi("quv/archivio.sse"), "vecchio");
    std::filesystem::remove_all(c / "quv/~archivio.sse.nuovo");
    // An empty master, unlike a missing one, is converted: the column copy is emptied too.
    c.Scrivi("nebu/archivio.cna", "");
    ASSERT_TRUE(ConvertiArchivioInSistema(p.Cartella));
    EXPECT_EQ(c.Leggi("quv/archivio.cna"), "");
    // 27 characters are the first nine fields.
    EXPECT_EQ(c.Leggi("quv/archivio.sse").substr(0, 27), " 0  0  0  0  0  0  0  0  0 ");
}
