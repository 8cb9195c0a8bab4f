/*
 * Follows reduction keys from text to columns: a key is completed, put to a chain of indexes,
 * answered by a built-in design or a file, written into a matrix of indices and laid over a
 * forecast. Ricerca holds the state that the searches of one test share, so a search starts from
 * the name and matrix the one before left behind, and some checks depend on that order. The counts
 * of known keys and the last test sweep a whole space of keys instead, so a change to an index
 * shows even for a key no list names.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/reduced/RicercaRidotti.h"
#include "core/system/SistemaCorrente.h"
#include "core/reduced/VerificaRidotti.h"
#include "core/reduced/catalogue/IndiciRidotti.h"
#include "core/reduced/catalogue/RidottiIncorporati.h"
#include "support/CartellaProva.h"

namespace {

// Stands in for whoever would answer the dialog: it keeps each message in order and answers no.
// Nothing clears the list, so the counts the tests expect add up across searches.
class DomandeRegistrate : public Domande {
public:
    int Avviso(const Messaggio& m) override {
        Mostrati.push_back(m);
        return RispostaNo;
    }
    std::vector<Messaggio> Mostrati;
};

struct Ricerca {
    CartellaProva Cartella;
    DomandeRegistrate D;
    StatoRidotti Stato;

    // D goes in by address, so a context must not be used after its Ricerca is gone.
    ContestoRicerca Contesto() { return ContestoRicerca{Cartella.Percorso(), 0, &D}; }
    // The preset count comes back untouched when no index knows the key, which lets a test tell an
    // unknown key, 200000 by default, from a design that gave 0 rows.
    RigheTrovate Cerca(const std::string& chiave, bool ortogonale, int fisse = 0, int32_t preset = 200000) {
        Stato.NomeSelezionato = chiave;
        Stato.NumFisseRidotto = fisse;
        return CercaRigheRidotto(Stato, Contesto(), ortogonale, preset);
    }
};

// Row 0 is a placeholder, hence the shift by one. A count of 200000 is read as the preset of Cerca
// and, like 0, gives an empty list.
std::vector<std::string> Righe(const RigheTrovate& t) {
    if (t.Conteggio < 1 || t.Conteggio >= 200000) return {};
    return std::vector<std::string>(t.Righe.begin() + 1, t.Righe.begin() + 1 + t.Conteggio);
}

// Every key of the layout that the indexes could know: both type letters, the
// digits of every field, and the variants in use.
template <typename F> void PerOgniChiave(F&& f) {
    CampiCodice c;
    for (char tipo : {'R', 'O'})
        for (int k = 0; k <= 6; ++k)
            for (int nn = 0; nn <= 99; ++nn)
                for (int fisse = 0; fisse <= 5; ++fisse)
                    for (int g1 = 0; g1 <= 9; ++g1)
                        for (int g2 = 0; g2 <= 9; ++g2)
                            for (int v : {0, 1, 2, 4, 8}) {
                                c = {tipo, k, nn, fisse, g1, g2, v};
                                // The sweep makes 2 * 7 * 100 * 6 * 10 * 10 * 5 = 4,200,000 keys.
                                // Each is a temporary that dies when f returns, so f has to copy a
                                // key it wants to keep.
                                f(ScriviCodice(c));
                            }
}

}  // namespace

TEST(CodiceRidotto, CompletamentoENormalizzazione) {
    EXPECT_EQ(CodiceCompleto("R5N12F0G35"), "R5N12F0G35V01");
    // A version begun but not finished, V0, is left as it is; past the 13 characters of a full key
    // the rest is cut.
    EXPECT_EQ(CodiceCompleto("R5N12F0G35V0"), "R5N12F0G35V0");
    EXPECT_EQ(CodiceCompleto("R5N12F0G35V01XYZ"), "R5N12F0G35V01");
    EXPECT_EQ(CodiceCompleto(""), "V01");
    std::string n = "R5N43F0G35";
    NormalizzaNomeRidotto(n);
    EXPECT_EQ(n, "R5N43F0G35V01");
    n = "R5N43F0G35V01 and more";
    NormalizzaNomeRidotto(n);
    EXPECT_EQ(n, "R5N43F0G35V01");
    EXPECT_EQ(ComponiCodiceRidotto('R', 5, 7, 0, 3, 5), "R5N07F0G35");

    // The file is named after the key without its fixed numbers: O5N43F2G44 loses 2 from 5, 4 and
    // 4 and becomes O3N43F0G22. A character that is no digit gives an empty name; / comes just
    // before 0 in ASCII and tests the edge of that check.
    const std::pair<const char*, const char*> file[] = {
        {"O3N43F0G22V01", "O3N43F0G22V01"}, {"O4N43F1G33V01", "O3N43F0G22V01"}, {"O5N43F2G44V01", "O3N43F0G22V01"},
        {"O5N30F2G57V01", "O3N30F0G35V01"}, {"R5N45F0G45V01", "R5N45F0G45V01"}, {"R5N30F1G45V01", "R4N30F0G34V01"},
        {"O5N30F1G44V01", "O4N30F0G33V01"}, {"RXN30F1G45V01", ""}, {"R5N3/F0G45V01", ""}};
    for (auto [chiave, atteso] : file) EXPECT_EQ(CodiceFileRidotto(chiave), atteso) << chiave;
}

TEST(IndiciRidotti, QuanteChiaviConosceOgniIndice) {
    std::map<std::string_view, int> conta;
    std::set<std::string> catenaR, catenaO;
    PerOgniChiave([&](const std::string& chiave) {
        // Every index of the chain is asked, without stopping at the first answer, so a key known
        // to two indexes counts in both.
        for (const auto& i : CatenaRidotti())
            if (i.Indice(chiave)) {
                ++conta[i.Nome];
                catenaR.insert(chiave);
            }
        for (const auto& i : CatenaOrtogonali())
            if (i.Indice(chiave)) {
                ++conta[i.Nome];
                catenaO.insert(chiave);
            }
    });
    EXPECT_EQ(conta["CercaRidottoCinque"], 235);
    EXPECT_EQ(conta["CercaRidottoQuattro"], 331);
    EXPECT_EQ(conta["CercaRidottoTre"], 338);
    EXPECT_EQ(conta["CercaRidottoDue"], 247);
    EXPECT_EQ(conta["CercaRidottoUno"], 180);
    EXPECT_EQ(conta["CercaOrtogonaleCinque"], 269);
    EXPECT_EQ(conta["CercaOrtogonaleQuattro"], 420);
    EXPECT_EQ(conta["CercaOrtogonaleTre"], 446);
    // The three orthogonal counts add up to 1135 but the distinct keys are 1130: some keys are
    // known to more than one index, and for these the order of the chain matters.
    EXPECT_EQ(catenaO.size(), 1130u);
}

TEST(IndiciRidotti, ChiaviRifiutate) {
    // The indexes compare the whole key and mend nothing: small letters, a trailing blank or an
    // unknown variant are refused. A tail is cut before them, by the search.
    for (const char* chiave : {"R5N05F1G25V01x", "R5N04F0G15V01", "R5N51F0G15V01", "r5n14f0g15v01", "R5N14F0G15V01 ",
                               "R5N15F0G35V02", "R5N16F0G35V08", "R3N10F1G13V01", "R5N10F2G25V01", "R2N01F0G12V01",
                               "R2N51F0G12V01", "R2N10F0G12V02", "R4N10F1G15V01", "R4N03F0G14V01"})
        for (const auto& i : CatenaRidotti()) EXPECT_FALSE(i.Indice(chiave)) << chiave << " " << i.Nome;
    for (const char* chiave : {"O3N26F2G22V01", "O3N05F1G22V01", "O3N09F0G35V01", "O3N13F0G35V01", "O3N06F0G25V01",
                               "O3N05F0G22V02", "o3n05f0g22v01", "O4N19F0G23V01", "O5N19F1G34V01", "O4N16F0G35V01",
                               "O5N16F1G46V01"})
        for (const auto& i : CatenaOrtogonali()) EXPECT_FALSE(i.Indice(chiave)) << chiave << " " << i.Nome;
}

TEST(IndiciRidotti, ChiaviAffidateAlFile) {
    const std::pair<const char*, IndiceRidotti> daFile[] = {
        {"R5N43F0G35V01", IndiceRidottoCinque}, {"R5N20F0G45V01", IndiceRidottoCinque},
        {"R4N27F0G34V01", IndiceRidottoQuattro}, {"R5N27F1G45V01", IndiceRidottoQuattro},
        {"O3N43F0G22V01", IndiceOrtogonaleTre}, {"O5N22F2G57V01", IndiceOrtogonaleTre},
        {"O5N30F0G44V01", IndiceOrtogonaleCinque}, {"O5N21F1G44V01", IndiceOrtogonaleQuattro}};
    for (auto [chiave, indice] : daFile) {
        auto r = indice(chiave);
        ASSERT_TRUE(r) << chiave;
        EXPECT_TRUE(r->DaFile) << chiave;
    }
    // The other side of the same borders: for 3 of 5 the key for 42 names a design while 43 goes
    // to a file, and for 4 of 5 the change falls between 19 and 20.
    EXPECT_EQ(IndiceRidottoCinque("R5N42F0G35V01")->Ridotto, "RidottoR5N42G35");
    EXPECT_EQ(IndiceRidottoCinque("R5N19F0G45V01")->Ridotto, "RidottoR5N19G45");
    EXPECT_EQ(IndiceOrtogonaleQuattro("O5N17F1G34V01")->Ridotto, "RidottoO4N17G23");
    EXPECT_EQ(IndiceOrtogonaleCinque("O5N09F0G24V01")->Ridotto, "RidottoO5N08G24");
    EXPECT_EQ(IndiceRidottoQuattro("R4N50F0G14V01")->Ridotto, "RidottoR4N48G14");
}

TEST(RicercaRidotti, RigheDegliIndici) {
    Ricerca r;
    // Final blanks are part of the expected text. In the first case the rows hold 1 to 10 of 14
    // numbers; four are left out, so five drawn numbers cannot all miss.
    const std::pair<const char*, std::vector<std::string>> casi[] = {
        {"R5N14F0G15V01", {"1 2 3 4 5 ", "6 7 8 9 10"}},
        {"R5N08F0G35V01", {"1 2 3 4 5", "1 2 6 7 8"}},
        {"R5N07F0G35V01", {"1 2 3 4 5"}},
        {"R5N44F0G05V01", {"1 2 3 4 5"}},
        {"R2N05F0G12V01", {"1 2 ", "3 4 "}},
        {"R3N04F1G23V01", {"1 2 ", "3 4 "}},
        {"R4N07F2G34V01", {"1 3 ", "4 6 ", "2 5 "}},
        {"R2N03F0G12V01", {"1 2"}},
        {"R3N08F0G13V01", {"1 2 3 ", "4 5 6 "}},
        {"R3N05F0G23V01", {"1 2 3", "1 4 5"}},
        {"R4N11F0G14V01", {"1 2 3 4 ", "5 6 7 8 "}},
        {"R4N07F0G24V01", {"1 2 3 4", "4 5 6 7"}},
        {"R5N05F1G45V01", {"1 2 3 4"}},
        {"R1N90F0G11V01", {"1 2 3 4 5"}},
    };
    for (const auto& [chiave, attese] : casi) EXPECT_EQ(Righe(r.Cerca(chiave, false)), attese) << chiave;

    // O5N05F2G44 gives the rows of O3N05F0G22, since two fixed numbers leave 3 cells and 2 of 2.
    // No fixed indices are put in front because Cerca is called with fisse 0, whatever F the key
    // states.
    const std::pair<const char*, std::vector<std::string>> ortogonali[] = {
        {"O3N05F0G22V01", {"1 2 3", "1 4 5", "2 3 4", "2 3 5"}},
        {"O5N05F2G44V01", {"1 2 3", "1 4 5", "2 3 4", "2 3 5"}},
        {"O5N04F2G44V01", {"1 2 3", "1 2 4", "1 3 4"}},
        {"O3N10F0G25V01", {"1 2 3", "4 5 6", "7 8 9"}},
        {"O3N25F2G22V01", {"1 2 3"}},
        {"O4N04F1G33V01", {"1 2 3", "1 2 4", "1 3 4"}},
        {"O4N10F3G22V01", {"1 2 3 4"}},
        {"O2N00F0G11V01", {"4  6", "4  5"}},
    };
    for (const auto& [chiave, attese] : ortogonali) EXPECT_EQ(Righe(r.Cerca(chiave, true)), attese) << chiave;

    auto cinquanta = Righe(r.Cerca("R5N50F0G15V01", false));
    ASSERT_EQ(cinquanta.size(), 10u);
    EXPECT_EQ(cinquanta.back(), "4647484950");
    EXPECT_EQ(Righe(r.Cerca("R2N50F0G12V01", false)).size(), 25u);
}

TEST(RicercaRidotti, CompletamentoDellaChiaveECatene) {
    Ricerca r;
    EXPECT_EQ(Righe(r.Cerca("R5N14F0G15", false)), Righe(r.Cerca("R5N14F0G15V01", false)));
    EXPECT_EQ(r.Cerca("R5N14F0G15V0", false).Conteggio, 200000);
    EXPECT_EQ(r.Cerca("r5n14f0g15v01", false).Conteggio, 200000);
    EXPECT_EQ(r.Cerca("R5N14F0G15V01 tail", false).Conteggio, 2);
    EXPECT_EQ(r.Stato.NomeSelezionato, "R5N14F0G15V01 tail");  // the R entry leaves it alone

    // The no-reduction keys through either entry, with two fixed numbers.
    for (bool o : {false, true})
        for (auto chiave : {CodiceNessunRidottoR, CodiceNessunRidottoO}) {
            // Without fixed numbers the row stays as written; with two it is rebuilt, and a
            // rebuilt row ends in a blank.
            EXPECT_EQ(Righe(r.Cerca(std::string(chiave), o)), std::vector<std::string>{"1 2 3 4 5"});
            EXPECT_EQ(Righe(r.Cerca(std::string(chiave), o, 2)), std::vector<std::string>{"1 2 3 4 5 "});
        }
    // With three fixed numbers the one row of four names three fixed and two in play.
    EXPECT_EQ(Righe(r.Cerca("O4N10F3G22V01", true, 3)), std::vector<std::string>{"1 2 3 4 5 "});
    // Rows of four behind one fixed number: the fifth cell repeats the fixed index.
    EXPECT_EQ(Righe(r.Cerca("O4N04F1G33V01", true, 1)), (std::vector<std::string>{"1 2 3 4 1 ", "1 2 3 5 1 ", "1 2 4 5 1 "}));

    // An O key that only the R chain knows ends in its R form.
    auto t = r.Cerca("O5N14F0G15", true);
    EXPECT_EQ(t.Conteggio, 2);
    // Unlike the R entry, the orthogonal one writes the name back: the key completed, with R in
    // the place of O.
    EXPECT_EQ(r.Stato.NomeSelezionato, "R5N14F0G15V01");

    // Empty keys.
    EXPECT_EQ(r.Cerca("", false, 0, 123).Conteggio, 123);
    EXPECT_EQ(r.Cerca("", true, 0, 123).Conteggio, 123);
    // The empty key completes to V01, and the same change of first letter makes it R01.
    EXPECT_EQ(r.Stato.NomeSelezionato, "R01");

    // A key nobody knows leaves count and matrix as they were.
    r.Cerca("R5N14F0G15V01", false);
    // Row 2 of this design is 6 to 10, so a lit cell (2, 10) shows that its matrix is still in
    // place after the unknown key.
    EXPECT_EQ(r.Stato.Matrice(2, 10), 1);
    EXPECT_EQ(r.Cerca("R9N14F0G15V01", false, 0, 0).Conteggio, 0);
    EXPECT_EQ(r.Stato.Matrice(2, 10), 1);
    EXPECT_TRUE(r.D.Mostrati.empty());
}

TEST(RicercaRidotti, TroppiNumeriFissi) {
    Ricerca r;
    // A row has five cells, so six fixed numbers cannot stand in it: the count becomes 0 and one
    // message goes out.
    EXPECT_EQ(r.Cerca("R5N14F0G15V01", false, 6).Conteggio, 0);
    ASSERT_EQ(r.D.Mostrati.size(), 1u);
    EXPECT_EQ(r.D.Mostrati[0].Titolo, "Ridotto non compatibile:");
    EXPECT_EQ(r.D.Mostrati[0].Righe[1], "Ridotto non compatibile al");
    EXPECT_EQ(r.D.Mostrati[0].Righe[2], "pronostico inserito!");
    EXPECT_EQ(r.Cerca("O3N05F0G22V01", true, 7).Conteggio, 0);
    ASSERT_EQ(r.D.Mostrati.size(), 2u);
    // The two entries break the same sentence at different places, and each text is checked to the
    // character.
    EXPECT_EQ(r.D.Mostrati[1].Righe[1], "Ridotto non compatibile ");
    EXPECT_EQ(r.D.Mostrati[1].Righe[2], "al pronostico inserito!");
    // A design file that gives no row: no message.
    EXPECT_EQ(r.Cerca("R5N43F0G35V01", false, 6).Conteggio, 0);
    EXPECT_EQ(r.D.Mostrati.size(), 2u);
}

TEST(RicercaRidotti, CaricatoreDeiFile) {
    Ricerca r;
    auto scrivi = [&](const std::string& chiave, int righe, const std::string& coda = "") {
        std::string t;
        for (int i = 0; i < righe; ++i) t += "1 2 3\r\n";
        r.Cerca("", false);
        r.Cartella.Scrivi("ridotti/" + chiave + ".cna", t + coda);
    };
    scrivi("O3N43F0G22V01", 301);
    auto t = r.Cerca("O4N43F1G33V01", true);
    EXPECT_EQ(t.Conteggio, 301);
    // Rows count from 1, so this is the last one; it comes back without the CR LF that ends it in
    // the file.
    EXPECT_EQ(t.Righe[301], "1 2 3");
    EXPECT_TRUE(r.Stato.ErroreFile.empty());

    // Missing file: the key still counts as found, the count is 0.
    t = r.Cerca("R5N43F0G35", false);
    EXPECT_EQ(t.Conteggio, 0);
    EXPECT_EQ(r.Stato.NomeSelezionato, "R5N43F0G35V01");
    EXPECT_NE(r.Stato.ErroreFile.find("ridotti/R5N43F0G35V01.cna"), std::string::npos);

    std::string errore;
    RigheRidotto righe(1);
    auto carica = [&](std::string nome) { return CaricaRidottoDaFile(r.Cartella.Percorso(), nome, righe, errore); };

    scrivi("R5N44F0G35V01", 0);
    EXPECT_EQ(carica("R5N44F0G35V01"), 0);  // empty
    scrivi("R5N45F0G35V01", 2, "\r\n");
    EXPECT_EQ(carica("R5N45F0G35V01"), 3);  // a trailing empty line is one more row
    EXPECT_EQ(righe[3], "");
    scrivi("R5N46F0G35V01", 2, "1 2 3 4 5 6\r\n");
    EXPECT_EQ(carica("R5N46F0G35V01"), 0);  // a row wider than the key's rows
    // Lines of the file count from 1. The two good rows before the wide one are refused with it:
    // the count is 0, not 2.
    EXPECT_NE(errore.find("riga 3"), std::string::npos);
    scrivi("R5N47F0G35V01", 2, "1 2 48\r\n");
    EXPECT_EQ(carica("R5N47F0G35V01"), 0);  // an index beyond nn
    scrivi("R5N48F0G35V01", 2, "1 x 3\r\n");
    EXPECT_EQ(carica("R5N48F0G35V01"), 0);

    scrivi("R4N30F0G34V01", 200000);
    righe.assign(1, "");
    // The key asks for R4N30F0G34 once its fixed number is taken off. Exactly 200000 rows are
    // accepted; one more, below, is refused.
    EXPECT_EQ(carica("R5N30F1G45V01"), 200000);
    scrivi("R4N31F0G34V01", 200001);
    // righe is shared by all the calls; cutting it back to the placeholder lets its size show
    // whether a refused file added rows.
    righe.assign(1, "");
    EXPECT_EQ(carica("R4N31F0G34V01"), 0);
    EXPECT_EQ(righe.size(), 1u);  // nothing of a refused file reaches the rows
    EXPECT_EQ(carica("R5N\\./F1G45V01"), 0);
}

TEST(MatriceRidotto, CelleDelleRighe) {
    MatriceRidotto m;
    RigheRidotto righe = {"", "1 2 3 4 5", "1 3 1117", "1 2 3 4 5 ", "4  6"};
    EXPECT_TRUE(CompilaMatriceRidotto(m, righe, 4, 0));
    EXPECT_EQ(m.UltimaRiga(), 4 + 20500);
    auto accesi = [&](int riga) {
        std::vector<int> v;
        for (int r = 1; r <= 50; ++r)
            if (m(riga, r)) v.push_back(r);
        return v;
    };
    EXPECT_EQ(accesi(1), (std::vector<int>{1, 2, 3, 4, 5}));
    // The text is cut every two characters, so 1 3 1117 gives 1, 3, 11 and 17.
    EXPECT_EQ(accesi(2), (std::vector<int>{1, 3, 11, 17}));
    EXPECT_EQ(accesi(3), accesi(1));
    EXPECT_EQ(accesi(4), (std::vector<int>{4, 6}));
    EXPECT_TRUE(accesi(0).empty());

    righe = {"", "1 2", "3  4  5", "1 2"};
    // The second row cuts into 3, 4, an empty cell and 5. The gap stops the work: the answer is
    // false, 3 and 4 stay lit and the third row is not written.
    EXPECT_FALSE(CompilaMatriceRidotto(m, righe, 3, 7));
    EXPECT_EQ(m.UltimaRiga(), 3 + 20500 + 7);
    EXPECT_EQ(accesi(2), (std::vector<int>{3, 4}));
    EXPECT_TRUE(accesi(3).empty());

    // The fixed numbers take the first indices and the design's cells follow, raised by their
    // count, up to five in all: with 2 fixed, 1 2 3 becomes 3 4 5. An empty cell counts as 0 and
    // is raised too, which gives the closing 1 1 of the next case.
    EXPECT_EQ(PrefissoFisse("1 2 3 4 5", 2), "1 2 3 4 5 ");
    EXPECT_EQ(PrefissoFisse("1 2", 1), "1 2 3 1 1 ");
    EXPECT_EQ(PrefissoFisse("4647484950", 5), "1 2 3 4 5 ");
    EXPECT_EQ(PrefissoFisse("1 1117", 1), "1 2 12181 ");
}

TEST(ApplicaRidotto, ColonneDelPronostico) {
    // Builds a forecast indexed by the number itself, with slot 0 unused. The fixed numbers are
    // written last, so they win over the same number in play.
    auto pronostico = [](std::initializer_list<int> inGioco, std::initializer_list<int> fisse = {}) {
        std::array<int32_t, 51> s{};
        for (int n : inGioco) s[n] = NumeroInGioco;
        for (int n : fisse) s[n] = NumeroCapogioco;
        return s;
    };
    Ricerca r;
    // The single column: fixed numbers and the lowest in play.
    auto e = SviluppaRidotto(r.Stato, r.Contesto(), pronostico({2, 11, 19, 44}, {7, 30}), "R0N00F0G00V00");
    ASSERT_TRUE(e.Trovato);
    // 7 and 30 are fixed; the three lowest in play, 2, 11 and 19, fill the column, 44 stays out,
    // and the result is sorted.
    EXPECT_EQ(e.Colonne, (std::vector<std::array<uint8_t, 5>>{{2, 7, 11, 19, 30}}));

    // Numbers equal to an index keep it; the others follow first appearance.
    r.Stato.Matrice.Dimensiona(20502);
    // Of the indices 1 to 6 only 3 is itself in the forecast and keeps its number. The others take
    // the rest in order: 1, 2, 4, 5, 6 become 8, 15, 22, 40, 41.
    for (int c : {1, 2, 3, 4, 5}) r.Stato.Matrice(1, c) = 1;
    for (int c : {1, 2, 3, 4, 6}) r.Stato.Matrice(2, c) = 1;
    ASSERT_TRUE(ApplicaRidotto(r.Stato.Matrice, 2, pronostico({3, 8, 15, 22, 40, 41})));
    EXPECT_EQ(std::vector<int>(r.Stato.Matrice.Riga(1), r.Stato.Matrice.Riga(1) + 5),
              (std::vector<int>{3, 8, 15, 22, 40}));
    EXPECT_EQ(std::vector<int>(r.Stato.Matrice.Riga(2), r.Stato.Matrice.Riga(2) + 5),
              (std::vector<int>{3, 8, 15, 22, 41}));

    // A design over more indices than the forecast has numbers never becomes
    // columns: the caller gets the message and no column.
    e = SviluppaRidotto(r.Stato, r.Contesto(), pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9}), "R5N14F0G15");
    // The two rows of this design reach index 10, one more than the nine numbers can fill.
    EXPECT_FALSE(e.Trovato);
    EXPECT_TRUE(e.Manomesso);
    EXPECT_TRUE(e.Colonne.empty());
    EXPECT_EQ(e.Errore.Titolo, "Ridotto manomesso:");
    EXPECT_EQ(e.Errore.Righe[3], "Nome ridotto = R5N14F0G15");

    // A fixed number in every column.
    e = SviluppaRidotto(r.Stato, r.Contesto(), pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12}), "R5N11F1G25");
    ASSERT_TRUE(e.Trovato) << e.Conteggio;
    for (const auto& c : e.Colonne) EXPECT_NE(std::find(c.begin(), c.end(), 12), c.end());

    // The 3-of-5 design for 31 numbers uses the indices 1..15 and 18..33: each
    // index it uses still becomes a number of its own in play, so the design
    // keeps its guarantee on the forecast.
    std::vector<int> trentuno;
    for (int n = 1; n <= 31; ++n) trentuno.push_back(n + 10);
    std::array<int32_t, 51> s{};
    for (int n : trentuno) s[n] = NumeroInGioco;
    // 3 lies outside 11 to 41, so the fixed number can be told from those in play when the columns
    // are taken apart.
    s[3] = NumeroCapogioco;
    e = SviluppaRidotto(r.Stato, r.Contesto(), s, "O5N31F1G46V01");
    ASSERT_TRUE(e.Trovato);
    ASSERT_EQ(e.Colonne.size(), 264u);
    std::vector<RigaIndici> senzaFissa;
    for (const auto& c : e.Colonne) {
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        RigaIndici r4;
        for (int x : c) {
            EXPECT_TRUE(x == 3 || (x >= 11 && x <= 41)) << x;
            // Moved down by 10, the numbers in play run from 1 to 31, the range over which the
            // guarantee is checked.
            if (x != 3) r4.push_back(x - 10);
        }
        EXPECT_EQ(r4.size(), 4u);
        senzaFissa.push_back(r4);
    }
    EXPECT_TRUE(VerificaGaranzia(senzaFissa, 31, 3, 5).Valido);
}

// Every key answered by a design the catalogue holds gets one that meets the
// key's guarantee after the fixed numbers: (g1 - f) of (g2 - f) over nn.
TEST(RidottiIncorporati, OgniChiaveHaLaSuaGaranzia) {
    int provate = 0;
    PerOgniChiave([&](const std::string& chiave) {
        auto c = LeggiCodice(chiave);
        // Left out are texts that are no key, the no-reduction keys, keys with no numbers, and
        // those whose fixed numbers already give all of g1, as F2 does with G22.
        if (!c || CodiceNessunRidotto(chiave) || c->NN == 0 || c->G1Ridotto() <= 0) return;
        // Kept as they always were: the special key uses indices past its nn,
        // and the one-number keys take one row of five whatever their nn.
        if (chiave == "O3N02F0G22V01" || c->K == 1) return;
        const auto& catena = c->Tipo == 'R' ? CatenaRidotti() : CatenaOrtogonali();
        for (const auto& indice : catena) {
            auto risposta = indice.Indice(chiave);
            // Only an index that stays silent passes the key on. The first answer settles it, even
            // when its rows would come from a file and nothing is proved here.
            if (!risposta) continue;
            if (risposta->DaFile || !EsisteRidottoIncorporato(risposta->Ridotto)) return;
            RigheRidotto righe(1);
            int32_t n = 0;
            // A failed ASSERT returns from the lambda alone, so the sweep goes on with the next
            // key.
            ASSERT_TRUE(ScriviRidottoIncorporato(risposta->Ridotto, righe, n));
            // A row of k cells holds the f fixed numbers first, then k - f cells of the design.
            std::vector<RigaIndici> design;
            for (int i = 1; i <= n; ++i) {
                RigaIndici r;
                // A key of 5 with 2 fixed numbers reads three cells; empty cells give 0 and are
                // dropped.
                for (int j = 1; j <= c->K - c->F; ++j)
                    if (int v = ValoreCella(righe[i], j); v > 0) r.push_back(v);
                design.push_back(r);
            }
            // The development gives each index used a number of its own in
            // play, so the guarantee is that of the indices the rows use.
            auto esito = VerificaGaranzia(RinumeraCompatto(design), c->NN, c->G1Ridotto(), c->G2Ridotto());
            EXPECT_TRUE(esito.Valido) << chiave << " " << risposta->Ridotto << ": " << esito.Motivo;
            ++provate;
            return;
        }
    });
    // With so many early returns the sweep could pass without proving anything; this asks that
    // enough keys reached the check.
    EXPECT_GT(provate, 500);
}
