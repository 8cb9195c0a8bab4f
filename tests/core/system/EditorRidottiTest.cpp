// The personal designs' lists and the editor's model.
#include <gtest/gtest.h>

#include "core/system/EditorRidotti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/TestataProva.h"

namespace {

// Each number takes three characters, so a column is fifteen characters and a CRLF: 9 gives "  9"
// and 10 gives " 10". std::to_string promotes the uint8_t to int, so digits are written and not a
// character.
std::string RigaCna(const RigaRidotto& r) {
    std::string s;
    for (uint8_t n : r) s += (n < 10 ? "  " : " ") + std::to_string(n);
    return s + "\r\n";
}

}  // namespace

TEST(ElenchiRidotti, RidottiESistemiDellaFinestraDellEditor) {
    CartellaProva c;
    // The header lines are columns, numbers in play, fixed numbers and guarantee, closed by "*";
    // the checks on the development's list below read back 2, 10, 0 and 2 from here.
    c.Scrivi("ridotti/Prova.RID", " 2 \r\n 10 \r\n 0 \r\n 2 \r\n*\r\n 1  2  3  4  5 \r\n 6  7  8  9  10\r\n");
    // Seven columns are declared and none follows. The editor still lists it with 7, so its count
    // comes from the header, while the development's list leaves it out.
    c.Scrivi("ridotti/solotesta.rid", " 7 \r\n 9 \r\n 1 \r\n 3 \r\n");
    c.Scrivi("ridotti/illeggibile.rid", "abc\r\n");
    c.Scrivi("ridotti/senzapuntorid", " 1 \r\n");  // "rid" without the dot: not a design
    // The column file beside it is empty, yet 10000 is expected: a system's count is read from the
    // .sse header. 10,000 is the last count listed; 10,001 drops the entry.
    c.Scrivi("quv/diecimila.sse", TestataSistemaProva(10000, "Sistema Integrale"));
    c.Scrivi("quv/diecimila.cna", "");
    c.Scrivi("quv/troppe.sse", TestataSistemaProva(10001, "Sistema Integrale"));
    c.Scrivi("quv/troppe.cna", "");
    c.Scrivi("quv/vuoto.sse", TestataSistemaProva(0, "Sistema Integrale"));
    c.Scrivi("quv/vuoto.cna", "");
    // A column file with no .sse beside it is not listed.
    c.Scrivi("quv/senzasse.cna", "");

    const std::vector<VoceRidotto> voci = ElencaRidottiEditor(c.Percorso());
    // Must stop the test on a mismatch, since the loop below indexes attese by the size of voci.
    ASSERT_EQ(voci.size(), 5u);
    struct Attesa {
        const char* tipo;
        const char* nome;
        const char* file;
        int colonne;
        bool conteggio;
    };
    // Designs come before systems, each group in order of name. Nome is lower case without
    // extension, File keeps the capitals on disk. Conteggio tells a real zero (vuoto) from a count
    // that could not be read (illeggibile), as Colonne is 0 in both.
    const Attesa attese[] = {{"Ridotto", "illeggibile", "illeggibile.rid", 0, false},
                             {"Ridotto", "prova", "Prova.RID", 2, true},
                             {"Ridotto", "solotesta", "solotesta.rid", 7, true},
                             {"Sistema", "diecimila", "diecimila.cna", 10000, true},
                             {"Sistema", "vuoto", "vuoto.cna", 0, true}};
    for (size_t i = 0; i < voci.size(); ++i) {
        EXPECT_EQ(voci[i].Tipo, attese[i].tipo) << i;
        EXPECT_EQ(voci[i].Nome, attese[i].nome) << i;
        EXPECT_EQ(voci[i].File, attese[i].file) << i;
        EXPECT_EQ(voci[i].Colonne, attese[i].colonne) << i;
        EXPECT_EQ(voci[i].Conteggio, attese[i].conteggio) << i;
    }

    // The development's chooser lists only designs that go on after the header.
    const std::vector<VoceRidottoSviluppo> sviluppo = ElencaRidottiSviluppo(c.Percorso());
    ASSERT_EQ(sviluppo.size(), 1u);
    // Unlike the editor's list, the name here keeps its extension.
    EXPECT_EQ(sviluppo[0].Nome, "prova.rid");
    EXPECT_EQ(sviluppo[0].File, "Prova.RID");
    EXPECT_EQ(sviluppo[0].NumeriInGioco, 10);
    EXPECT_EQ(sviluppo[0].Garanzia, 2);
    EXPECT_EQ(sviluppo[0].Fisse, 0);
    EXPECT_EQ(sviluppo[0].Colonne, 2);

    // Deleting uses the real name.
    EXPECT_EQ(EliminaRidottoPersonale(c.Percorso(), "Prova.RID"), "");
    EXPECT_FALSE(std::filesystem::exists(c / "ridotti/Prova.RID"));
    // An empty text means deleted; a second try finds no file and returns a message.
    EXPECT_NE(EliminaRidottoPersonale(c.Percorso(), "Prova.RID"), "");
    // A name that climbs out of the designs' folder is refused, and the system it points to stays.
    EXPECT_NE(EliminaRidottoPersonale(c.Percorso(), "../quv/vuoto.sse"), "");
    EXPECT_TRUE(std::filesystem::exists(c / "quv/vuoto.sse"));
}

TEST(EditorRidotti, TestoDellaColonnaESegni) {
    // The spacing depends on the digits: five spaces follow 1 and 5, three follow 12 and 30, and
    // two close the row.
    EXPECT_EQ(TestoColonnaRidotto({1, 5, 12, 30, 45}), "   1     5     12   30   45  ");
    SegniRidotto s;
    for (int n : {50, 3, 17, 8, 21}) EXPECT_TRUE(s.Segna(n));
    EXPECT_FALSE(s.Segna(1));  // a sixth mark
    // With five marks set, Alterna refuses a new number just as Segna does, but it can still take
    // a mark away.
    EXPECT_FALSE(s.Alterna(1));
    EXPECT_EQ(s.Conteggio(), 5);
    // The column comes out ascending, whatever the order of marking.
    EXPECT_EQ(s.Colonna(), (RigaRidotto{3, 8, 17, 21, 50}));
    EXPECT_TRUE(s.Alterna(3));  // a marked number is unmarked
    // Four marks make no column, so the result is nullopt; Numeri still gives the partial choice.
    EXPECT_EQ(s.Colonna(), std::nullopt);
    EXPECT_EQ(s.Numeri(), (std::vector<int>{8, 17, 21, 50}));
}

TEST(EditorRidotti, ContiModificheESalvataggio) {
    CartellaProva c;
    EditorRidotto e(c.Percorso());
    EXPECT_EQ(e.Nome(), "rquv0");
    EXPECT_EQ(e.Garanzia(), 4);
    EXPECT_EQ(e.NumeriInGioco(), 0);
    // With no column there is no common number, so the count is 0 and not all fifty.
    EXPECT_EQ(e.NumeriCapogiochi(), 0);
    e.Inserisci({1, 2, 3, 4, 5});
    e.Inserisci({1, 2, 3, 4, 6});
    EXPECT_EQ(e.NumeriInGioco(), 6);
    // Capogiochi are the numbers found in every column: 1, 2, 3 and 4 here, while 5 and 6 are in
    // one column each.
    EXPECT_EQ(e.NumeriCapogiochi(), 4);
    // Positions count from 0, so this replaces the second column. The counts follow the columns:
    // ten numbers in play and none common, as the saved header shows.
    e.Modifica(1, {6, 7, 8, 9, 10});
    e.ImpostaGaranzia(2);
    ASSERT_EQ(e.SalvaConNome("prova"), "");
    EXPECT_FALSE(e.Modificato());
    EXPECT_EQ(c.Leggi("ridotti/prova.rid"), " 2 \r\n 10 \r\n 0 \r\n 2 \r\n*\r\n 1  2  3  4  5 \r\n 6  7  8  9  10\r\n");

    // Deleting the only column empties the design without marking it modified.
    e.Elimina(1);
    EXPECT_TRUE(e.Modificato());
    // Saved here so that the check after the next deletion starts from an unmodified design.
    ASSERT_EQ(e.Salva(), "");
    e.Elimina(0);
    EXPECT_EQ(e.NumColonne(), 0);
    EXPECT_FALSE(e.Modificato());

    // Nuovo keeps the guarantee and takes the first free name.
    e.Nuovo();
    // rquv0 was never written to disk, so the name is still free.
    EXPECT_EQ(e.Nome(), "rquv0");
    EXPECT_EQ(e.Garanzia(), 2);

    // A design saved over a file of the same name in other capitals replaces it.
    c.Scrivi("ridotti/Doppio.RID", " 0 \r\n 0 \r\n 0 \r\n 4 \r\n*\r\n");
    // The name is looked up without regard to capitals or to those of the extension.
    EXPECT_TRUE(e.Esiste("doppio"));
    e.Inserisci({1, 2, 3, 4, 5});
    ASSERT_EQ(e.SalvaConNome("doppio"), "");
    EXPECT_TRUE(std::filesystem::exists(c / "ridotti/doppio.rid"));
    EXPECT_FALSE(std::filesystem::exists(c / "ridotti/Doppio.RID"));
}

TEST(EditorRidotti, AperturaDiRidottiESistemi) {
    CartellaProva c;
    DomandeProva d;
    EditorRidotto e(c.Percorso());
    c.Scrivi("ridotti/Prova.RID", " 2 \r\n 10 \r\n 0 \r\n 3 \r\n*\r\n 1  2  3  4  5 \r\n 6  7  8  9  10\r\n");
    ASSERT_TRUE(e.Apri("Prova.RID", d));
    EXPECT_EQ(e.Nome(), "prova");
    EXPECT_EQ(e.Garanzia(), 3);
    EXPECT_EQ(e.NumColonne(), 2);
    EXPECT_FALSE(e.Modificato());

    // Refusals keep the design the editor had, and name the file and line.
    struct Caso {
        const char* file;
        const char* testo;
        const char* titolo;
        const char* riga;
    };
    const Caso casi[] = {
        {"troppe.rid", " 10001 \r\n 6 \r\n 0 \r\n 2 \r\n*\r\n", "Colonne N°=  10001", "Troppe colonne max 10.000 colonne"},
        {"garanzia.rid", " 1 \r\n 6 \r\n 0 \r\n 5 \r\n*\r\n 1  2  3  4  5 \r\n", "Ridotto danneggiato:", "riga 4 illeggibile o non valida."},
        {"corto.rid", " 3 \r\n 6 \r\n 0 \r\n 2 \r\n*\r\n 1  2  3  4  5 \r\n", "Ridotto danneggiato:", "riga 7 illeggibile o non valida."},
        {"discendente.rid", " 2 \r\n 6 \r\n 0 \r\n 2 \r\n*\r\n 1  2  3  4  5 \r\n 6  5  7  8  9 \r\n", "Ridotto danneggiato:",
         "riga 7 illeggibile o non valida."},
        {"ripetuto.rid", " 1 \r\n 6 \r\n 0 \r\n 2 \r\n*\r\n 1  2  2  4  5 \r\n", "Ridotto danneggiato:", "riga 6 illeggibile o non valida."},
        {"fuori.rid", " 1 \r\n 6 \r\n 0 \r\n 2 \r\n*\r\n 1  2  3  4  51\r\n", "Ridotto danneggiato:", "riga 6 illeggibile o non valida."},
    };
    for (const Caso& k : casi) {
        c.Scrivi(std::string("ridotti/") + k.file, k.testo);
        d.risposte.clear();
        // Emptied for each case, so that the size of 1 below means one message per refusal.
        d.chieste.clear();
        EXPECT_FALSE(e.Apri(k.file, d)) << k.file;
        ASSERT_EQ(d.chieste.size(), 1u) << k.file;
        EXPECT_EQ(d.chieste[0].Titolo, k.titolo) << k.file;
        EXPECT_EQ(d.chieste[0].Righe[2], k.riga) << k.file;
        EXPECT_EQ(e.Nome(), "prova") << k.file;
        EXPECT_EQ(e.NumColonne(), 2) << k.file;
    }

    // A saved system: its columns become a design of guarantee 4, modified.
    c.Scrivi("quv/sis.sse", TestataSistemaProva(2, "Sistema Integrale"));
    c.Scrivi("quv/sis.cna", RigaCna({1, 2, 3, 4, 5}) + RigaCna({10, 20, 30, 40, 50}));
    d.chieste.clear();
    ASSERT_TRUE(e.Apri("sis.cna", d));
    EXPECT_EQ(e.Nome(), "sis");
    EXPECT_EQ(e.Garanzia(), 4);
    // The columns came from a system and no design file holds them yet, so there is something to
    // save.
    EXPECT_TRUE(e.Modificato());
    EXPECT_EQ(e.Righe(), (std::vector<RigaRidotto>{{1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}}));
    // The design goes to the designs' folder under the system's name.
    ASSERT_EQ(e.Salva(), "");
    EXPECT_TRUE(std::filesystem::exists(c / "ridotti/sis.rid"));
    // A system of no column gives an empty design named after it, not modified.
    c.Scrivi("quv/zero.sse", TestataSistemaProva(0, "Sistema Integrale"));
    c.Scrivi("quv/zero.cna", "");
    ASSERT_TRUE(e.Apri("zero.cna", d));
    EXPECT_EQ(e.Nome(), "zero");
    EXPECT_EQ(e.NumColonne(), 0);
    EXPECT_FALSE(e.Modificato());
    // 10,001 columns: refused with the count.
    c.Scrivi("quv/grande.sse", TestataSistemaProva(10001, "Sistema Integrale"));
    c.Scrivi("quv/grande.cna", "");
    EXPECT_FALSE(e.Apri("grande.cna", d));
    EXPECT_EQ(d.chieste.back().Titolo, "Colonne N°=  10001");
    // A column file shorter than its header says: refused, design kept.
    c.Scrivi("quv/corto.sse", TestataSistemaProva(3, "Sistema Integrale"));
    c.Scrivi("quv/corto.cna", RigaCna({1, 2, 3, 4, 5}));
    EXPECT_FALSE(e.Apri("corto.cna", d));
    EXPECT_EQ(d.chieste.back().Righe[2], "riga 2 illeggibile o non valida.");
    // "zero" was the last successful opening; neither refusal after it changed the design.
    EXPECT_EQ(e.Nome(), "zero");
}
