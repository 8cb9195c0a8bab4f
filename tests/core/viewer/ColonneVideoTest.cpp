/*
 * Checks the column viewer: the text of a row, editing with running counts, loading and saving,
 * the random winning numbers and the panel where numbers are marked. A ColonneVideo holds its own
 * copy of the columns. It is filled from memory for the current system or from a pair of files,
 * .sse for the header and number states and .cna for the rows, and goes back by one of two save
 * functions. Ambiente supplies a started program in a test folder and writes such pairs of files.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/app/TestoFile.h"
#include "core/viewer/ColonneVideo.h"
#include "support/CartellaProva.h"

namespace {

// The folder is declared before the program because the program is built from its path; members
// are also destroyed in reverse order, so the folder outlives the program.
struct Ambiente {
    CartellaProva c;
    Programma p;
    Ambiente() : p(c.Percorso(), 1000) {
        AvviaProgramma(p);
        p.Sistema.NomeSistema = "corrente";
    }
    // A saved column system of `n` columns (the i-th: i%40+1 .. +4 spread).
    void Salvato(const std::string& nome, int32_t n, int32_t righe = -1) {
        std::string cna;
        for (int32_t i = 0; i < (righe < 0 ? n : righe); ++i) {
            // The start runs from 1 to 40, so the largest number is 40 + 10 = 50 and each row is
            // ascending without repeats.
            const int a = i % 40 + 1;
            char r[32];
            std::snprintf(r, sizeof r, " %-2d %-2d %-2d %-2d %-2d\r\n", a, a + 1, a + 3, a + 6, a + 10);
            cna += r;
        }
        c.Scrivi("quv/" + nome + ".cna", cna);
        // The header has twenty items, with the column count in the sixth, eighth and ninth. The
        // states of the fifty numbers follow, 1 to 10 in play, then a line of zeros and the
        // description.
        std::string sse = " 0  0  1  0  0  " + std::to_string(n) + "  0  " + std::to_string(n) + "  " +
                          std::to_string(n) + "  0  0  0  0  0  0  0  0  0  0  0 \r\n";
        for (int k = 1; k <= 50; ++k) sse += k <= 10 ? " 1 " : " 0 ";
        sse += "\r\n 0  0  0  0  0  0  0  0  0  0  0 \r\nSistema Colonnare\r\n";
        c.Scrivi("quv/" + nome + ".sse", sse);
    }
};

int Righe(const std::string& testo) {
    int n = 0;
    for (char ch : testo) n += ch == '\n';
    return n;
}

}  // namespace

TEST(ColonneVideo, RowTextAndItsReadingBack) {
    const uint8_t c[5] = {3, 7, 12, 25, 48};
    const std::string t = TestoRigaVideo(c);
    // A one-digit number takes six characters and a two-digit one five. Two of the first and three
    // of the second make 27, and two more blanks give 29; the column below with a single one-digit
    // number has 28.
    EXPECT_EQ(t.size(), 29u);
    for (size_t i = 0; i < t.size(); ++i) {
        const bool cifra = i + 1 == 4 || i + 1 == 10 || (i + 1 >= 16 && i + 1 <= 17) || (i + 1 >= 21 && i + 1 <= 22) ||
                           (i + 1 >= 26 && i + 1 <= 27);
        EXPECT_EQ(t[i] != ' ', cifra) << i;
    }
    for (const Colonna5& x : {Colonna5{1, 2, 3, 4, 5}, Colonna5{10, 20, 30, 40, 50}, Colonna5{3, 7, 12, 25, 48},
                              Colonna5{9, 10, 11, 49, 50}}) {
        Colonna5 y{};
        EXPECT_TRUE(LeggiTestoRigaVideo(TestoRigaVideo(x.data()), y.data()));
        EXPECT_EQ(x, y);
    }
    Colonna5 y{};
    EXPECT_FALSE(LeggiTestoRigaVideo("", y.data()));

    std::array<int32_t, 51> segni{};
    for (int n : {47, 3, 33, 12, 25}) segni[static_cast<size_t>(n)] = 1;
    Colonna5 z{};
    int quanti = 0;
    // The marks are collected in ascending order. Exactly five are needed; otherwise the call
    // fails but still reports how many there were.
    ASSERT_TRUE(ColonnaDaSegni(segni, z, quanti));
    EXPECT_EQ(z, (Colonna5{3, 12, 25, 33, 47}));
    EXPECT_EQ(TestoRigaVideo(z.data()).size(), 28u);
    segni[47] = 0;
    EXPECT_FALSE(ColonnaDaSegni(segni, z, quanti));
    EXPECT_EQ(quanti, 4);
}

TEST(ColonneVideo, EditsKeepTheCountsAndTheFixedNumbers) {
    ColonneVideo v;
    // The second number runs from 2 to 11 while the other four are in all ten rows, which makes
    // them the fixed ones. Adding rows does not count as a modification.
    for (int i = 0; i < 10; ++i) v.Aggiungi({1, static_cast<uint8_t>(i + 2), 20, 30, 40});
    EXPECT_EQ(v.TitoloCapogiochi(), "Capogiochi: 1-20-30-40");
    EXPECT_FALSE(v.Modificate);
    // Rows are counted from 0 here, the bounds are inclusive and may come in either order: 4 and 2
    // remove indices 2, 3 and 4.
    v.Elimina(4, 2);  // rows 3..5
    EXPECT_EQ(v.Numero(), 7);
    EXPECT_EQ(v.Colonne()[2][1], 7);  // old row 6 is row 3
    // The number 4 stood in one of the removed rows alone, so its count falls to 0.
    EXPECT_EQ(v.Conteggi()[4], 0);
    EXPECT_EQ(v.Conteggi()[1], 7);
    EXPECT_TRUE(v.Modificate);
    v.Modifica(0, {2, 3, 20, 30, 40});
    // Number 1 is now in six of the seven rows, so it is no longer fixed.
    EXPECT_EQ(v.Capogiochi(), (std::vector<int>{20, 30, 40}));
    v.Inserisci({5, 6, 7, 8, 9});
    EXPECT_TRUE(v.Capogiochi().empty());
    v.Elimina(0, v.Numero() - 1);
    EXPECT_EQ(v.Numero(), 0);
    // Without rows each count of 0 equals the number of rows, yet no number may be listed as
    // fixed.
    EXPECT_EQ(v.TitoloCapogiochi(), "Capogiochi: ");
}

TEST(ColonneVideo, LoadsTheCurrentSystemAndSavedOnesUpTo100000) {
    Ambiente a;
    Programma& p = a.p;
    for (int r = 1; r <= 30; ++r) {
        uint8_t* x = p.Sistema.Colonne.Riga(r);
        x[0] = 1, x[1] = 2, x[2] = 3, x[3] = 4, x[4] = static_cast<uint8_t>(r + 4);
    }
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 30;
    p.Sistema.StatoNumeri[7] = NumeroCapogioco;
    // A file of the current system's name is not read.
    a.Salvato("corrente", 5);
    ColonneVideo v;
    auto e = CaricaColonneVideo(p, "corrente", v);
    EXPECT_EQ(e.Esito, EsitoCaricamentoVideo::Caricato);
    EXPECT_EQ(v.Numero(), 30);
    EXPECT_EQ(v.Stati[7], NumeroCapogioco);
    // These come from the columns and not from the states: 7 is marked as fixed in the system but
    // is in few rows.
    EXPECT_EQ(v.Capogiochi(), (std::vector<int>{1, 2, 3, 4}));

    a.Salvato("centomila", 100000);
    e = CaricaColonneVideo(p, "centomila", v);
    EXPECT_EQ(e.Esito, EsitoCaricamentoVideo::Caricato);
    EXPECT_EQ(v.Numero(), 100000);
    EXPECT_EQ(v.Descrizione, "Sistema Colonnare");
    EXPECT_EQ(v.Stati[10], 1);

    // The file has three rows for 100001 declared. The answer is "too many" and not "damaged", so
    // the header's count is judged before the rows.
    a.Salvato("troppe", 100001, 3);
    e = CaricaColonneVideo(p, "troppe", v);
    EXPECT_EQ(e.Esito, EsitoCaricamentoVideo::Troppe);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Righe[1], "Troppe colonne");
    EXPECT_EQ(e.Avviso->Righe[2], "Max 100.000 colonne.");
    EXPECT_EQ(e.Avviso->Titolo, "Colonne N°=  100001");
    EXPECT_EQ(v.Numero(), 0);

    // A cancel leaves the viewer empty.
    e = CaricaColonneVideo(p, "centomila", v, [](int64_t fatto, int64_t) { return fatto < 5000; });
    EXPECT_EQ(e.Esito, EsitoCaricamentoVideo::Annullato);
    EXPECT_EQ(v.Numero(), 0);
}

TEST(ColonneVideo, AFailedLoadSaysSoAndCreatesNothing) {
    Ambiente a;
    ColonneVideo v;
    const auto sse = a.c / "quv/manca.sse";
    auto e = CaricaColonneVideo(a.p, "manca", v);
    EXPECT_EQ(e.Esito, EsitoCaricamentoVideo::Guasto);
    EXPECT_TRUE(e.Avviso);
    EXPECT_FALSE(std::filesystem::exists(sse));
    // Asking for the states of a system without a file gives zeros and must not create the file
    // either.
    EXPECT_EQ(StatiSistemaVideo(a.p, "manca")[1], 0);
    EXPECT_FALSE(std::filesystem::exists(sse));

    // Short file, a number 0 and a line that is not a column: refused, grid empty.
    a.Salvato("corto", 10, 9);
    EXPECT_EQ(CaricaColonneVideo(a.p, "corto", v).Esito, EsitoCaricamentoVideo::Guasto);
    EXPECT_EQ(v.Numero(), 0);
    a.Salvato("zero", 2);
    a.c.Scrivi("quv/zero.cna", " 0  1  2  3  4 \r\n 1  2  3  4  5 \r\n");
    e = CaricaColonneVideo(a.p, "zero", v);
    EXPECT_EQ(e.Esito, EsitoCaricamentoVideo::Guasto);
    // The message names the row at fault, counted from 1.
    EXPECT_NE(e.Avviso->Righe[2].find("riga 1"), std::string::npos);
    // An empty system file: no columns, no message.
    a.c.Scrivi("quv/vuoto.sse", "");
    e = CaricaColonneVideo(a.p, "vuoto", v);
    EXPECT_EQ(e.Esito, EsitoCaricamentoVideo::Caricato);
    EXPECT_FALSE(e.Avviso);
}

TEST(ColonneVideo, SavesIntoTheCurrentSystemAndIntoFiles) {
    Ambiente a;
    Programma& p = a.p;
    a.Salvato("vecchio", 10);
    ColonneVideo v;
    ASSERT_EQ(CaricaColonneVideo(p, "vecchio", v).Esito, EsitoCaricamentoVideo::Caricato);
    // Nine rows remain, so the old count of 10 has to be replaced in the header and the row file
    // alike.
    v.Elimina(0, 0);
    std::optional<Messaggio> avviso;
    ASSERT_TRUE(SalvaVideoSuFile(p, "vecchio", v, true, avviso));
    EXPECT_EQ(Righe(a.c.Leggi("quv/vecchio.cna")), 9);
    const std::string sse = a.c.Leggi("quv/vecchio.sse");
    EXPECT_EQ(Righe(sse), 4);
    // The description and its CRLF are 17 + 2 = 19 characters.
    EXPECT_EQ(sse.substr(sse.size() - 19), "Sistema Colonnare\r\n");
    // Header: item 3 kept, item 5 zero, items 6, 8, 9 the count.
    EXPECT_EQ(sse.substr(0, sse.find("\r\n")), " 0  0  1  0  0  9  0  9  9  0  0  0  0  0  0  0  0  0  0  0 ");
    ColonneVideo w;
    ASSERT_EQ(CaricaColonneVideo(p, "vecchio", w).Esito, EsitoCaricamentoVideo::Caricato);
    EXPECT_EQ(w.Colonne(), v.Colonne());
    EXPECT_EQ(w.Stati, v.Stati);

    // A save that cannot be written changes nothing on disk.
    std::filesystem::create_directories(PercorsoAccanto(a.c / "quv/bloccato.cna"));
    EXPECT_FALSE(SalvaVideoSuFile(p, "bloccato", v, false, avviso));
    ASSERT_TRUE(avviso);
    EXPECT_FALSE(std::filesystem::exists(a.c / "quv/bloccato.sse"));

    // Into the current system.
    p.Sistema.NumColonneRidotte = 0;
    p.Sistema.CondizioniModificate = true;
    v.Nome = p.Sistema.NomeSistema;
    v.Modificate = true;
    // Loading the columns into the system marks it as modified, while the viewer has nothing left
    // to save.
    ASSERT_TRUE(SalvaVideoNelSistemaCorrente(p, v, avviso));
    EXPECT_EQ(p.Sistema.NumColonneFinali, 9);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 9);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 9);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    EXPECT_FALSE(p.Sistema.CondizioniModificate);
    EXPECT_FALSE(v.Modificate);
    EXPECT_EQ(p.Sistema.Colonne(1, 1), v.Colonne()[0][0]);
    EXPECT_EQ(v.ImprontaCorrente, ImprontaSistemaCorrente(p));
    // Row 3 ends in 14, so this is a real change, and the fingerprint must show that the system no
    // longer matches the viewer.
    p.Sistema.Colonne(3, 5) = 50;
    EXPECT_NE(v.ImprontaCorrente, ImprontaSistemaCorrente(p));
}

TEST(ColonneVideo, RandomWinningNumbersTakeTheFixedOnesFirst) {
    std::array<int32_t, 51> stati{};
    for (int n = 1; n <= 9; ++n) stati[static_cast<size_t>(n)] = NumeroInGioco;
    stati[7] = stati[2] = NumeroCapogioco;
    std::mt19937 g(4);
    std::array<int32_t, 51> v{};
    for (int prova = 0; prova < 20; ++prova) {
        // The same array is passed in each round, so old marks have to be cleared first or the
        // total would pass five. The fixed 2 and 7 are in each draw, and the other three come from
        // the numbers in play.
        EstraiVincentiVideo(stati, true, g, v);
        int segnati = 0;
        for (int n = 1; n <= 50; ++n) {
            segnati += v[static_cast<size_t>(n)];
            if (v[static_cast<size_t>(n)]) {
                EXPECT_LE(n, 9);
            }
        }
        EXPECT_EQ(segnati, 5);
        EXPECT_EQ(v[7], 1);
        EXPECT_EQ(v[2], 1);
    }
    std::array<int32_t, 51> pochi{};
    pochi[4] = pochi[40] = 1;
    // With fewer than five candidates both are taken and the draw still ends.
    EstraiVincentiVideo(pochi, false, g, v);
    EXPECT_EQ(v[4] + v[40], 2);
}

TEST(ColonneVideo, IlPannelloDeiNumeriSegnaAlPiuCinque) {
    struct Caso {
        bool spoglio;
        int prima, azione;   // the mark of number 6 before, the gesture
        bool cinqueSegnati;  // numbers 1..5 already marked
        bool valido;
        int dopo;
    };
    const Caso casi[] = {
        // In an edit the marking key and the mouse toggle; the unmarking key does nothing.
        {false, 0, 1, false, true, 1}, {false, 1, 1, false, true, 0}, {false, 1, 5, false, true, 0},
        {false, 1, 2, false, false, 1}, {false, 0, 1, true, true, 0},  {false, 2, 5, false, true, 1},
        // In the check the key marks, Backspace clears, the mouse toggles a shown number off too.
        {true, 0, 1, false, true, 1},   {true, 1, 1, false, true, 1},  {true, 2, 1, false, true, 1},
        {true, 2, 1, true, true, 2},    {true, 1, 2, false, true, 0},  {true, 2, 5, false, true, 0},
        {true, 0, 5, true, true, 0},    {true, 0, 5, false, true, 1},
    };
    for (const Caso& c : casi) {
        std::array<int32_t, 51> segni{};
        if (c.cinqueSegnati)
            for (int n = 1; n <= 5; ++n) segni[static_cast<size_t>(n)] = 1;
        segni[6] = c.prima;
        // The result says whether the gesture means anything in this mode, not whether the mark
        // changed: a sixth number is refused with true, while the unmarking key in an edit gives
        // false.
        EXPECT_EQ(SegnaNumeroPannello(segni, 6, c.azione, c.spoglio), c.valido);
        EXPECT_EQ(segni[6], c.dopo) << c.spoglio << ' ' << c.prima << ' ' << c.azione << ' ' << c.cinqueSegnati;
    }
    std::array<int32_t, 51> segni{};
    // The marks run from index 1 to 50, so 51 has to be turned down before the array is touched.
    EXPECT_FALSE(SegnaNumeroPannello(segni, 51, 1, true));
}
