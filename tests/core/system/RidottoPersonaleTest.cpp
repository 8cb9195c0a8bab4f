/*
 * Checks how a personal reduced design is read from its .rid file, mapped onto the numbers of the
 * forecast and put in the system. The mapping tests work on bare rows and a state array, while the
 * insertion tests start a whole program in a test folder and collect the messages it raises. The
 * last test covers the file itself: writing, reading back and choosing a new name. Each test
 * builds its own data, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/RidottoPersonale.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

struct ProgrammaProva {
    CartellaProva c;
    // `c` must stay declared before `p`: members are built in this order, so the folder is there
    // when its path is passed, and destroyed in reverse, so the program goes before its folder.
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    ProgrammaProva() { AvviaProgramma(p); }
    // Forecast: numbers in play (fixed ones among them).
    void Pronostico(std::initializer_list<int> inGioco, std::initializer_list<int> fissi) {
        for (int n : inGioco) p.Sistema.StatoNumeri[n] = NumeroInGioco;
        // Runs after the loop above, so a number given in both lists ends as fixed. Numbers in
        // neither list keep their state, and one repeated in `fissi` would count twice in
        // NumFisse.
        for (int n : fissi) p.Sistema.StatoNumeri[n] = NumeroCapogioco;
        p.Sistema.NumFisse = static_cast<int32_t>(fissi.size());
    }
};

// The header gives rows, numbers in play, fixed numbers and guarantee, here 3, 10, 2 and 3, and
// the rows follow "*". Values 1 and 10 stand in all three rows, which agrees with the two fixed
// numbers.
const std::string FileEsempio =
    " 3 \r\n 10 \r\n 2 \r\n 3 \r\n*\r\n 1  2  3  4  10\r\n 1  5  6  7  10\r\n 1  8  9  2  10\r\n";

}  // namespace

TEST(RidottoPersonale, EsempioDiMappatura) {
    std::vector<RigaRidotto> righe = {{1, 2, 3, 4, 10}, {1, 5, 6, 7, 10}, {1, 8, 9, 2, 10}};
    std::array<int32_t, 51> stato{};
    for (int n = 11; n <= 20; ++n) stato[n] = NumeroInGioco;
    stato[11] = stato[12] = NumeroCapogioco;
    ASSERT_EQ(MappaRidottoSulPronostico(righe, stato), EsitoRidotto::Inserito);
    // 1 and 10, present in every row, take the fixed 11 and 12; 2..9 take 13..20 in ascending
    // order. Row 3 goes from 1 8 9 2 10 to 11 19 20 13 12, and comes out sorted.
    const std::vector<RigaRidotto> attese = {{11, 12, 13, 14, 15}, {11, 12, 16, 17, 18}, {11, 12, 13, 19, 20}};
    EXPECT_EQ(righe, attese);
}

TEST(RidottoPersonale, UnValoreCheENumeroDelPronosticoLoTiene) {
    std::vector<RigaRidotto> righe = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
    std::array<int32_t, 51> stato{};
    for (int n : {3, 20, 21, 22, 23, 24, 25, 26, 27, 28}) stato[n] = NumeroInGioco;
    ASSERT_EQ(MappaRidottoSulPronostico(righe, stato), EsitoRidotto::Inserito);
    // 3 stays 3, and the other nine values share 20..28 in order: 1 becomes 20, 2 becomes 21, 4
    // becomes 22 and 10 becomes 28.
    const std::vector<RigaRidotto> attese = {{3, 20, 21, 22, 23}, {24, 25, 26, 27, 28}};
    EXPECT_EQ(righe, attese);
    // 3, 5, 7, 8 are in every row but the forecast has no fixed number.
    std::vector<RigaRidotto> r2 = {{3, 5, 7, 8, 9}, {3, 5, 7, 8, 6}};
    EXPECT_EQ(MappaRidottoSulPronostico(r2, stato), EsitoRidotto::Manomesso);
    // Ten values for six numbers: some find no number of the forecast.
    std::array<int32_t, 51> sei{};
    for (int n = 1; n <= 6; ++n) sei[n] = NumeroInGioco;
    std::vector<RigaRidotto> r3 = {{3, 5, 7, 8, 9}, {1, 2, 4, 6, 10}};
    EXPECT_EQ(MappaRidottoSulPronostico(r3, sei), EsitoRidotto::Inesistente);
    // A value no forecast number can stand for: 0 and 51..99 find none; from
    // 100 on the value is not a design's.
    for (const auto& [valore, atteso] : std::vector<std::pair<uint8_t, EsitoRidotto>>{
             {0, EsitoRidotto::Inesistente}, {51, EsitoRidotto::Inesistente}, {99, EsitoRidotto::Inesistente},
             {100, EsitoRidotto::Manomesso}, {120, EsitoRidotto::Manomesso}}) {
        // Built anew each round because the mapping rewrites its rows in place. With `valore`
        // there are ten different values for ten numbers, so only the value itself can cause the
        // refusal.
        std::vector<RigaRidotto> r4 = {{1, 2, 3, 4, valore}, {5, 6, 7, 8, 9}};
        EXPECT_EQ(MappaRidottoSulPronostico(r4, stato), atteso) << int(valore);
    }
}

TEST(RidottoPersonale, InserimentoNelSistema) {
    ProgrammaProva t;
    t.c.Scrivi("ridotti/mio.rid", FileEsempio);
    // Eight in play plus two fixed give the 10 passed below, the same total as in the file header.
    t.Pronostico({13, 14, 15, 16, 17, 18, 19, 20}, {11, 12});
    ASSERT_EQ(InserisciRidottoPersonale(t.p, "MIO.rid", 10, t.d), EsitoRidotto::Inserito);
    const SistemaCorrente& s = t.p.Sistema;
    EXPECT_EQ(s.NumColonneInMemoria, 3);
    EXPECT_EQ(s.NumColonneFinali, 3);
    EXPECT_EQ(s.NumColonneRidotte, 3);
    EXPECT_EQ(s.CodiceSistema, 3);
    EXPECT_EQ(s.TipoSviluppo, 3);
    EXPECT_EQ(s.DescrizioneSistema, "Ridotto Personale");
    EXPECT_TRUE(s.SviluppoEseguito && s.SistemaSviluppato && s.ColonneDaSalvare && s.SistemaModificato);
    const uint8_t* r3 = s.Colonne.Riga(3);
    EXPECT_EQ(std::vector<int>(r3, r3 + 5), (std::vector<int>{11, 12, 13, 19, 20}));
    EXPECT_TRUE(t.d.chieste.empty());
    const auto testi = TestiDopoRidotto(t.p);
    EXPECT_EQ(testi[1].second, " 3");
}

TEST(RidottoPersonale, UnRifiutoLasciaIlSistemaComEra) {
    ProgrammaProva t;
    t.Pronostico({13, 14, 15, 16, 17, 18, 19, 20}, {11, 12});
    SistemaCorrente& s = t.p.Sistema;
    // Marks to recognise the old system by: one column starting with 7 and a coverage of 50 must
    // outlive every refusal.
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = 1;
    s.Colonne.Riga(1)[0] = 7;
    s.CoperturaPercento = 50;

    struct Caso { std::string file; int mostrati; std::string titolo; };
    std::string troppe = FileEsempio;
    troppe.replace(0, 3, " 15001 ");
    // The last row takes 17 bytes with its CR LF, so cutting 20 also removes "0" and the line end
    // of row 2. Three rows are announced and fewer are there.
    std::string corto = FileEsempio.substr(0, FileEsempio.size() - 20);
    std::string fuori = FileEsempio;
    // The replacement is three characters wide like the field it covers, so the other fields of
    // the row stay in place.
    fuori.replace(fuori.find(" 9 "), 3, "150");
    const std::vector<Caso> casi = {
        {FileEsempio, 9, "Ridotto inesistente:"},  // numbers in play differ
        {troppe, 10, "Ridotto manomesso:"},
        {corto, 10, "Ridotto inesistente:"},
        {fuori, 10, "Ridotto manomesso:"},
        {"", 10, "Ridotto inesistente:"},
    };
    for (const Caso& c : casi) {
        t.c.Scrivi("ridotti/x.rid", c.file);
        t.d.chieste.clear();
        EXPECT_NE(InserisciRidottoPersonale(t.p, "x.rid", c.mostrati, t.d), EsitoRidotto::Inserito);
        // Exactly one message per refusal; its title tells the two kinds of refusal apart.
        ASSERT_EQ(t.d.chieste.size(), 1u);
        EXPECT_EQ(t.d.chieste[0].Titolo, c.titolo);
        EXPECT_EQ(s.NumColonneInMemoria, 1);
        EXPECT_EQ(s.Colonne.Riga(1)[0], 7);
        EXPECT_EQ(s.CoperturaPercento, 50);
    }
    t.d.chieste.clear();
    EXPECT_EQ(InserisciRidottoPersonale(t.p, "manca.rid", 10, t.d), EsitoRidotto::Inesistente);
    EXPECT_EQ(InserisciRidottoPersonale(t.p, "../nebu/varie.csv", 10, t.d), EsitoRidotto::Inesistente);
    // Two fixed in the forecast, one in the design.
    std::string unFisso = FileEsempio;
    // The first match is the header line of the fixed numbers, since in the rows a 2 is never
    // followed by the line end. The total of 10 still agrees, so the refusal comes from the fixed
    // numbers alone.
    unFisso.replace(unFisso.find(" 2 \r\n"), 5, " 1 \r\n");
    t.c.Scrivi("ridotti/x.rid", unFisso);
    EXPECT_EQ(InserisciRidottoPersonale(t.p, "x.rid", 10, t.d), EsitoRidotto::Inesistente);
}

TEST(RidottoPersonale, FileDelRidotto) {
    CartellaProva c;
    RidottoPersonale r;
    r.NumeriInGioco = 10;
    r.NumeriFissi = 0;
    r.Garanzia = 3;
    r.Righe = {{1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}, {1, 5, 12, 30, 45}};
    ASSERT_EQ(ScriviRidottoPersonale(c.Percorso(), "rquv0", r), "");
    // Each value fills three characters: a space, then the number padded on the right, so 5 gives
    // " 5 " and 50 gives " 50".
    EXPECT_EQ(c.Leggi("ridotti/rquv0.rid"),
              " 3 \r\n 10 \r\n 0 \r\n 3 \r\n*\r\n 1  2  3  4  5 \r\n 10 20 30 40 50\r\n 1  5  12 30 45\r\n");
    RidottoPersonale letto;
    ASSERT_EQ(LeggiRidottoPersonale(c / "ridotti/rquv0.rid", letto), LetturaRidotto::Letto);
    EXPECT_EQ(letto.Righe, r.Righe);
    EXPECT_EQ(letto.Garanzia, 3);
    EXPECT_EQ(NuovoNomeRidotto(c.Percorso()), "rquv1");

    // Lines between the guarantee and "*" are skipped; a short file keeps what it read.
    c.Scrivi("ridotti/a.rid", " 2 \r\n 6 \r\n 0 \r\n 2 \r\nnota\r\n*\r\n 1  2  3  4  5 \r\n");
    EXPECT_EQ(LeggiRidottoPersonale(c / "ridotti/a.rid", letto), LetturaRidotto::Incompleto);
    // `letto` still held the three rows of the previous reading, so a size of 1 also shows that
    // reading replaces old rows.
    EXPECT_EQ(letto.Righe.size(), 1u);
    c.Scrivi("ridotti/b.rid", " 10001 \r\n 6 \r\n 0 \r\n 2 \r\n*\r\n");
    EXPECT_EQ(LeggiRidottoPersonale(c / "ridotti/b.rid", letto), LetturaRidotto::TroppeRighe);
    // Zero announced rows is a valid file, read to the end with nothing in it.
    c.Scrivi("ridotti/b.rid", " 0 \r\n 6 \r\n 0 \r\n 2 \r\n*\r\n");
    EXPECT_EQ(LeggiRidottoPersonale(c / "ridotti/b.rid", letto), LetturaRidotto::Letto);
    EXPECT_TRUE(letto.Righe.empty());
    std::filesystem::remove(c / "ridotti/rquv0.rid");
    // With 0 free and 1 taken the answer is 0: the lowest free number is used, not the one after
    // the highest.
    c.Scrivi("ridotti/rquv1.rid", "");
    EXPECT_EQ(NuovoNomeRidotto(c.Percorso()), "rquv0");
}
