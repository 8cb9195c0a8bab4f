/*
 * Exercises the weight tables and the filter rows that use them, from typed text through stored
 * integers to files and back. Weights, like the row limits, are kept as whole hundredths, so the
 * text conversions come first and the file, compaction and generation tests build on them. A row
 * either sums its numbers as they are (measure 0) or names one of ten tables, which is why moving
 * tables means renumbering rows. The later tests follow rows from grid text into the condition
 * tables, through the checks made on them, deletion, and saving and appending as a set.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/app/TestoFile.h"
#include "core/conditions/Picchetto.h"
#include "core/conditions/RighePicchetto.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

// ------------------------------------------------------------ weight tables

TEST(Picchetto, NormalizzaDecimaleEDEditore) {
    // Normalising tidies text without completing it: leading zeros go, a dot becomes a comma and
    // decimals past the second are cut, not rounded (12,345 gives 12,34). A trailing comma
    // survives, so "12," stays as it is.
    const std::pair<const char*, const char*> normalizza[] = {
        {"007", "7"},    {"0,5", "0,5"},  {"12,345", "12,34"}, {"3.14159", "3,14"}, {"0,00", "0,00"},
        {",", "0,"},     {"", "0"},       {"  000 ", "0"},     {"12,", "12,"},      {"1.5", "1,5"},
    };
    for (const auto& [da, a] : normalizza) EXPECT_EQ(NormalizzaDecimale(da), a) << da;
    // Committing goes further than normalising: "0,00" and "," both end as "0". The limit is
    // uneven: 10000 itself passes, while 10001 and 99999,9 become 9999.
    const std::pair<const char*, const char*> commit[] = {
        {"007", "7"}, {"10001", "9999"}, {"10000", "10000"}, {"0,00", "0"},
        {"12,345", "12,34"}, {",", "0"}, {"99999,9", "9999"}, {"", "0"},
    };
    // A refused text has no value, so "?" makes it show up as an ordinary mismatch.
    for (const auto& [da, a] : commit) EXPECT_EQ(TestoCommitCella(da).value_or("?"), a) << da;
    // A second comma is refused outright instead of being cut away.
    EXPECT_FALSE(TestoCommitCella("1,2,3"));
}

TEST(Picchetto, TestiECentesimi) {
    // Trailing zeros are dropped going out (1250 is 12,5 and 1200 is 12), and a third decimal is
    // cut coming in, so 12,345 reads as 1234.
    EXPECT_EQ(TestoCentesimi(1250), "12,5");
    EXPECT_EQ(TestoCentesimi(48), "0,48");
    EXPECT_EQ(TestoCentesimi(3333), "33,33");
    EXPECT_EQ(TestoCentesimi(0), "0");
    EXPECT_EQ(TestoCentesimi(1200), "12");
    EXPECT_EQ(CentesimiDaTesto("0,29"), 29);  // exact hundredths, not 28
    EXPECT_EQ(CentesimiDaTesto("12,345"), 1234);
    EXPECT_EQ(CentesimiDaTesto("33,33"), 3333);
    EXPECT_EQ(CentesimiDaTesto(""), 0);
    EXPECT_EQ(CentesimiDaTesto("1.5"), 150);
    EXPECT_FALSE(CentesimiDaTesto("1a"));
    EXPECT_FALSE(CentesimiDaTesto("1,2,3"));
}

TEST(Picchetto, FileDiCinquantaRigheEResistenzaAllaForma) {
    CartellaProva c;
    const auto file = c / FilePicchetti;
    TabellePicchetti v{};
    const auto mancante = LeggiPicchetti(file, v);
    // A missing file is reported through its own flag with no values read, apart from the error
    // text a damaged file gives.
    EXPECT_TRUE(mancante.FileMancante);
    EXPECT_EQ(mancante.Valori, 0);

    SalvaPicchetti(file, v);
    const std::string zeri = c.Leggi(FilePicchetti);
    std::string riga;
    // Each value is written with a space on both sides, ten to a line, each line ending in CR LF.
    // The 50 lines hold 10 tables of 50 numbers, so one table fills five lines.
    for (int i = 0; i < 10; ++i) riga += " 0 ";
    std::string atteso;
    for (int i = 0; i < 50; ++i) atteso += riga + "\r\n";
    EXPECT_EQ(zeri, atteso);

    v[1][1] = 1200;
    v[1][3] = 350;
    // The last number of the last table, so a loop that stops one short in either index would fail
    // the comparison below.
    v[10][50] = 7;
    const std::string testo = TestoPicchetti(v);
    // The first line runs along table 1, numbers 1, 2, 3 and so on, not across the tables. The 14
    // characters are 6 for 1200, 3 for 0 and 5 for 350.
    EXPECT_EQ(testo.substr(0, 14), " 1200  0  350 ");
    SalvaPicchetti(file, v);
    TabellePicchetti letti{};
    EXPECT_EQ(LeggiPicchetti(file, letti).Valori, 500);
    EXPECT_EQ(letti, v);

    // One value a line reads the same.
    std::string unoPerRiga;
    for (int p = 1; p <= 10; ++p)
        for (int n = 1; n <= 50; ++n) unoPerRiga += std::to_string(v[p][n]) + "\r\n";
    c.Scrivi(FilePicchetti, unoPerRiga);
    TabellePicchetti altri{};
    EXPECT_EQ(LeggiPicchetti(file, altri).Valori, 500);
    EXPECT_EQ(altri, v);
}

TEST(Picchetto, FileCortoEDanneggiato) {
    CartellaProva c;
    std::string corto;
    // 23 lines of ten are 230 values: tables 1 to 4 take 200 and the other 30 reach number 30 of
    // table 5. Running out of values is not an error, and entries beyond that point keep what the
    // caller had in them.
    for (int i = 0; i < 23; ++i) corto += " 5  5  5  5  5  5  5  5  5  5 \r\n";
    c.Scrivi(FilePicchetti, corto);
    TabellePicchetti v{};
    v[6][1] = 99;  // not in the file: kept
    const auto e = LeggiPicchetti(c / FilePicchetti, v);
    EXPECT_TRUE(e.Errore.empty());
    for (int p = 1; p <= 4; ++p)
        for (int n = 1; n <= 50; ++n) ASSERT_EQ(v[p][n], 500 / 100) << p << " " << n;
    EXPECT_EQ(v[5][30], 5);
    EXPECT_EQ(v[5][31], 0);
    EXPECT_EQ(v[6][1], 99);

    // Reading stops at the value that is no number. What came before it is already stored, so
    // after an error the tables can be partly changed; 77 marks the first entry left untouched.
    c.Scrivi(FilePicchetti, " 1  2  x  4 \r\n");
    TabellePicchetti d{};
    d[1][3] = 77;
    const auto danneggiato = LeggiPicchetti(c / FilePicchetti, d);
    EXPECT_FALSE(danneggiato.Errore.empty());
    EXPECT_EQ(d[1][1], 1);
    EXPECT_EQ(d[1][2], 2);
    EXPECT_EQ(d[1][3], 77);
}

TEST(Picchetto, CompattazioneSpostaTabelleERighe) {
    TabellePicchetti v{};
    v[2][5] = 100;
    v[4][7] = 200;
    v[3][1] = -5;  // nothing above 0: empty
    // The result maps each old table number to its new one. Tables 2 and 4 hold weights and close
    // up to 1 and 2 in their old order, and rows must then be renumbered with this map or they
    // would name the wrong weights.
    const auto mappa = CompattaPicchetti(v);
    EXPECT_EQ(v[1][5], 100);
    EXPECT_EQ(v[2][7], 200);
    for (int p = 3; p <= 10; ++p) EXPECT_TRUE(PicchettoVuoto(v, p));
    // The negative weight is wiped rather than carried along with its empty table.
    EXPECT_EQ(v[3][1], 0);
    EXPECT_EQ(mappa[2], 1);
    EXPECT_EQ(mappa[4], 2);
    std::array<uint8_t, 4> righe{4, 0, 2, 1};
    RinumeraPicchetti(righe, mappa);
    EXPECT_EQ(righe[0], 2);  // a row naming table 4 names table 2 after it
    // 0 is the plain sum, not a table, so renumbering leaves it alone.
    EXPECT_EQ(righe[1], 0);
    EXPECT_EQ(righe[2], 1);
    EXPECT_GE(righe[3], 3);  // an empty table goes among the empty ones
}

TEST(Picchetto, GenerazioneDallArchivio) {
    // 1000 draws; number 7 out 40 times, the latest in line 988.
    std::vector<NumeriEstrazione> e(1000, NumeriEstrazione{1, 2, 3, 4, 5});
    int volte = 0;
    for (int k = 988; k >= 1 && volte < 40; k -= 24, ++volte) e[k - 1] = {7, 8, 9, 10, 11};
    ASSERT_EQ(volte, 40);
    // 30 appearances for 20.
    for (int k = 1, v = 0; v < 30; k += 30, ++v) e[k - 1][4] = 20;
    const auto texts = [&](int s) { return GeneraPicchetto(e, 1000, s); };
    // For number 7 the figures hang together: 40 appearances in 1000 draws are one every 25, the
    // delay is 1000 - 988 = 12, and the cycle is 12 / 25 = 0,48.
    EXPECT_EQ(texts(StatUsciti)[7], "40");
    EXPECT_EQ(texts(StatFrequenza)[7], "25");
    EXPECT_EQ(texts(StatRitardo)[7], "12");
    EXPECT_EQ(texts(StatCiclo)[7], "0,48");
    // Generated texts must read back as hundredths, the unit the tables store.
    EXPECT_EQ(CentesimiDaTesto(texts(StatCiclo)[7]), 48);
    EXPECT_EQ(CentesimiDaTesto(texts(StatFrequenza)[7]), 2500);
    // 1000 / 30 is 33,333..., cut to two decimals.
    EXPECT_EQ(texts(StatFrequenza)[20], "33,33");
    // Never drawn: delay N, nothing else.
    EXPECT_EQ(texts(StatRitardo)[50], "1000");
    EXPECT_EQ(texts(StatFrequenza)[50], "0");
    EXPECT_EQ(texts(StatCiclo)[50], "0");
    EXPECT_EQ(texts(StatRitardoMassimo)[50], "0");
    // Only lines 1..N count; with no draw everything is 0.
    EXPECT_EQ(GeneraPicchetto(e, 1, StatUsciti)[1], "1");
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(GeneraPicchetto({}, 0, s)[9], "0");
}

// ------------------------------------------------------------ rows

TEST(RighePicchetto, TestoDiRigaEAltezze) {
    RigaNumeri r{};
    r[3] = r[7] = r[12] = r[25] = 1;
    // Spacing depends on the digits: one digit is followed by four spaces, two digits by two, and
    // this row opens with a space. Index 0 of the row is not a number.
    EXPECT_EQ(TestoRigaPicchetto(r), " 3    7    12  25  ");
    EXPECT_EQ(LeggiTestoRigaPicchetto(TestoRigaPicchetto(r)), r);
    EXPECT_EQ(TestoRigaPicchetto(RigaNumeri{}), "");
    EXPECT_TRUE(RigaPicchettoVuota(""));
    EXPECT_FALSE(RigaPicchettoVuota(" 3    "));
    // The height grows in steps after 16 and after 32 numbers; the pairs sit on both sides of each
    // step.
    const std::pair<int, int> altezze[] = {{4, 230}, {16, 230}, {17, 420}, {32, 420}, {33, 630}, {50, 630}};
    for (const auto& [n, h] : altezze) EXPECT_EQ(AltezzaRigaPicchetto(n), h) << n;

    // The fixed seed gives the same rows on every run, so a failure can be repeated.
    std::mt19937 g(20);
    std::vector<RigaNumeri> casi;
    RigaNumeri tutti{};
    for (int x = 1; x <= 50; ++x) tutti[x] = 1;
    casi.push_back(tutti);
    RigaNumeri estremi{};
    // 9 and 10 are where the spacing changes, 1 and 50 the ends of the range.
    estremi[1] = estremi[9] = estremi[10] = estremi[50] = 1;
    casi.push_back(estremi);
    for (int i = 0; i < 500; ++i) {
        RigaNumeri c{};
        for (int x = 1; x <= 50; ++x) c[x] = g() % 3 == 0;
        casi.push_back(c);
    }
    for (const RigaNumeri& c : casi) ASSERT_EQ(LeggiTestoRigaPicchetto(TestoRigaPicchetto(c)), c);
}

TEST(RighePicchetto, DidascaliaEMisura) {
    RigaNumeri tutti{};
    for (int x = 1; x <= 50; ++x) tutti[x] = 1;
    TabellePicchetti v{};
    // With every number available, a column of five sums to at least 1+2+3+4+5 = 15 and at most
    // 46+47+48+49+50 = 240.
    EXPECT_EQ(TestoSommaAmmessa(tutti, 0, v), " Somma Ammessa:    Min =  15    Max =  240");
    RigaNumeri due{};
    due[4] = due[9] = 1;
    EXPECT_EQ(TestoSommaAmmessa(due, 0, v), " Somma Ammessa:    Min =  13    Max =  13");
    // In hundredths, number 4 weighs 5 and number 9 weighs 11.25, which gives the maximum of 16.25
    // below.
    for (int x = 1; x <= 50; ++x) v[2][x] = 125 * x;
    // A weighted set of at most 45 numbers: a column can avoid it.
    EXPECT_EQ(TestoSommaAmmessa(due, 2, v), " Somma Ammessa:    Min =  0    Max =  16.25");
    EXPECT_EQ(TestoMisuraPicchetto(0), "Somma");
    EXPECT_EQ(TestoMisuraPicchetto(4), " 4");
    EXPECT_EQ(PicchettoDaTesto("Somma"), 0);
    EXPECT_EQ(PicchettoDaTesto(" 4"), 4);
    EXPECT_EQ(PicchettoDaTesto(" 10"), 10);
}

namespace {
// Fills just the rows named, by their 1-based number, each measured by plain sum; a test that
// wants a table overwrites the measure afterwards.
GrigliaRighePicchetto Griglia(std::initializer_list<std::pair<int, std::string>> righe) {
    GrigliaRighePicchetto g;
    for (const auto& [r, t] : righe) {
        g.Numeri[r] = t;
        g.Misura[r] = "Somma";
    }
    return g;
}
}  // namespace

TEST(RighePicchetto, ConversioneEControlli) {
    TabelleCondizioni t;
    auto g = Griglia({{1, " 1    2    "}, {2, " 3    "}, {3, " 4    "}});
    g.Misura[2] = " 3";
    t.IntervalliPicchetto[1][5] = 300;
    t.IntervalliPicchetto[2][0] = 100;  // Min only: the rows in force end here
    t.IntervalliPicchetto[3][5] = 100;
    AggiornaTabellePicchetto(t, g);
    EXPECT_EQ(t.NumRighePicchetto, 3);
    // The table of a row is stored at row - 1, while its limits, levels and numbers are indexed by
    // the row itself. Here index 1 is row 2.
    EXPECT_EQ(t.PicchettoRiga[1], 3);
    EXPECT_EQ(t.NumeriRighePicchetto[2][3], 1);
    EXPECT_FALSE(ControllaIntervalliPicchetto(t));  // a Min with an empty Max is no fault here
    // Index 0 is the Min and index 5 the Max: row 3 now asks for 5 up to 1, and the check answers
    // with the row at fault.
    t.IntervalliPicchetto[3][0] = 500;
    EXPECT_EQ(ControllaIntervalliPicchetto(t), 3);

    DomandeProva d;
    int scelta = 0;
    EXPECT_FALSE(VerificaColonnePicchetto(t, g, d, [&](int r) { scelta = r; }, {}));
    // Must stop the test on failure, since the next lines read the first box.
    ASSERT_EQ(d.caselle.size(), 1u);
    EXPECT_EQ(d.caselle[0].Titolo, "Il valore Max. è Minore del valore Min:");
    EXPECT_EQ(d.caselle[0].Testo, "Nella colonna N° 1\nIl valore Min. è superiore a quello Max.\n"
                                  "Il valore Max deve essere superiore o uguale a quello Min.\n");
    EXPECT_EQ(scelta, 2);

    t.IntervalliPicchetto[2][0] = 0;
    t.IntervalliPicchetto[2][15] = 100;  // a recovery without a level
    t.IntervalliPicchetto[3][0] = 0;
    // Answering yes to the question about the recovery ends the check and hands the line to the
    // callback; answering no, as below, lets it go on to the gaps between rows.
    d.risposte = {RispostaSi};
    int linea = 0;
    EXPECT_FALSE(VerificaColonnePicchetto(t, g, d, {}, [&](int, int k) { linea = k; }));
    EXPECT_EQ(d.caselle.back().Titolo, "inserito Recupero Senza Livello:");
    EXPECT_EQ(linea, 1);
    d.risposte = {RispostaNo};
    // Row 5 is filled while row 4 is empty, and the callback gets the empty row, 4.
    g.Numeri[5] = " 9    ";
    EXPECT_FALSE(VerificaColonnePicchetto(t, g, d, [&](int r) { scelta = r; }, {}));
    EXPECT_EQ(d.caselle.back().Titolo, "tra una colonna filtro e l'altra:");
    EXPECT_EQ(d.caselle.back().Testo, "Nella colonna N° 5\nNon è inserito nessuna colonna filtro.\n"
                                      "Non si devono lasciare spazi vuoti 4");
    EXPECT_EQ(scelta, 4);
    g.Numeri[5].clear();
    t.IntervalliPicchetto[4][5] = 700;  // the empty row's ranges go
    // Row 2 still has its recovery without a level, so an answer is supplied again.
    d.risposte = {RispostaNo};
    EXPECT_TRUE(VerificaColonnePicchetto(t, g, d, {}, {}));
    EXPECT_EQ(t.NumRighePicchetto, 3);
    EXPECT_EQ(t.IntervalliPicchetto[4][5], 0);

    // Row 4 now has numbers but no limits, because the check that passed has just zeroed its 700.
    g.Numeri[4] = " 8    ";
    EXPECT_FALSE(VerificaColonnePicchetto(t, g, d, {}, {}));
    EXPECT_EQ(d.caselle.back().Titolo, "Punti mancanti:");
    EXPECT_EQ(d.caselle.back().Testo, "Nella colonna N° 4\nNon è inserito alcun valore. O è inserito solo il valore "
                                      "Min.\nBisogna inserire la somma ammessa da voler\nconseguire nella colonna "
                                      "filtro N° 4");
    EXPECT_EQ(CasellaErroreIntervalli().Testo,
              "Errore di intervalli..\nErrore di inserimento somma ammessa\nil valore Minimo è superiore a quello Massimo\n");
}

TEST(RighePicchetto, EliminazioneSpostaESvuota) {
    TabelleCondizioni t;
    for (int r = 1; r <= 50; ++r) {
        t.IntervalliPicchetto[r][5] = 100 * r;
        // The remainders keep levels below 40 and table numbers within 0 to 10.
        t.LivelliPicchetto[r][1] = static_cast<uint8_t>(r % 40);
        t.PicchettoRiga[r - 1] = static_cast<uint8_t>(r % 11);
    }
    // Three rows go, so row 6 moves to 3 and row 50 to 47. The three freed rows at the end must be
    // zeroed in all the arrays, or they would repeat the moved ones.
    EliminaRighePicchettoTabelle(t, 3, 5);
    EXPECT_EQ(t.IntervalliPicchetto[3][5], 600);
    EXPECT_EQ(t.LivelliPicchetto[3][1], 6);
    EXPECT_EQ(t.PicchettoRiga[2], 6);
    EXPECT_EQ(t.IntervalliPicchetto[47][5], 5000);
    for (int r = 48; r <= 50; ++r) {
        EXPECT_EQ(t.IntervalliPicchetto[r][5], 0);
        EXPECT_EQ(t.LivelliPicchetto[r][1], 0);
        EXPECT_EQ(t.PicchettoRiga[r - 1], 0);
    }
    // Deleting the last row has nothing to move up and only clears; row 47 shows that the others
    // stay put.
    t.IntervalliPicchetto[50][5] = 5000;
    EliminaRighePicchettoTabelle(t, 50, 50);
    EXPECT_EQ(t.IntervalliPicchetto[50][5], 0);
    EXPECT_EQ(t.IntervalliPicchetto[47][5], 5000);
    EXPECT_EQ(MessaggioEliminaRighe(3, 5).Righe[1], "Eliminare le colonne dalla=  3 Alla=  5");
    EXPECT_EQ(MessaggioEliminaRighe(7, 7).Righe[1], "Eliminare la colonne N°=  7");
    EXPECT_EQ(MessaggioEliminaRighe(3, 5).Titolo, "Elimina Colonne:");
}

TEST(RighePicchetto, InsiemiDiRigheSuFile) {
    CartellaProva c;
    TabelleCondizioni t;
    std::mt19937 g(143);
    t.NumRighePicchetto = 7;
    for (int r = 1; r <= 7; ++r) {
        for (auto& v : t.IntervalliPicchetto[r]) v = static_cast<int32_t>(g() % 30000);
        for (int k = 1; k <= 5; ++k) t.LivelliPicchetto[r][k] = static_cast<uint8_t>(g() % 41);
        for (int x = 1; x <= 50; ++x) t.NumeriRighePicchetto[r][x] = g() % 2;
        t.PicchettoRiga[r - 1] = static_cast<uint8_t>(g() % 11);
    }
    const auto s = RighePicchettoDaTabelle(t, 1);
    const std::string testo = TestoRighePicchetto(s);
    // One heading line, then 76 lines for each of the 7 rows: 25 limits and levels, 50 number
    // flags and the table.
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 1 + 76 * 7);
    // The second number starts in column 15.
    EXPECT_EQ(testo.substr(0, 19), " 7" + std::string(12, ' ') + " 1 \r\n");
    const auto file = c / "picchetto/prova.txt";
    ScriviFileAtomico(file, testo);
    const auto letto = LeggiRighePicchetto(file);
    TabelleCondizioni u;
    u.NumRighePicchetto = 2;
    // The two rows already present get a Max, and the seven read must land after them, as rows 3
    // to 9.
    u.IntervalliPicchetto[1][5] = u.IntervalliPicchetto[2][5] = 1;
    ASSERT_TRUE(AccodaRighePicchetto(u, letto));
    EXPECT_EQ(u.NumRighePicchetto, 9);
    EXPECT_EQ(u.CondAttiva[CondSommaPicchetto], 1);
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(u.IntervalliPicchetto[r + 2], t.IntervalliPicchetto[r]);
        EXPECT_EQ(u.LivelliPicchetto[r + 2], t.LivelliPicchetto[r]);
        EXPECT_EQ(u.NumeriRighePicchetto[r + 2], t.NumeriRighePicchetto[r]);
        EXPECT_EQ(u.PicchettoRiga[r + 1], t.PicchettoRiga[r - 1]);
    }
    // Past 50 rows in all: nothing changes.
    u.NumRighePicchetto = 44;
    // 44 + 7 is 51, one too many. The copy shows that the refusal comes before anything is
    // written.
    const auto prima = u.IntervalliPicchetto;
    EXPECT_FALSE(AccodaRighePicchetto(u, letto));
    EXPECT_EQ(u.NumRighePicchetto, 44);
    EXPECT_EQ(u.IntervalliPicchetto, prima);

    // A damaged or out-of-range value refuses the whole file.
    const std::pair<std::string, std::string> guasti[] = {
        {" 1              1 \r\n", "troppo corto"},
        {" 51             1 \r\n", "troppe righe"},
    };
    // The first heading announces one row but none of its lines follow; the second announces more
    // rows than the 50 allowed.
    for (const auto& [byte, perche] : guasti) {
        c.Scrivi("picchetto/guasto.txt", byte);
        EXPECT_THROW(LeggiRighePicchetto(c / "picchetto/guasto.txt"), ErroreLettura) << perche;
    }
    auto conValore = [&](size_t riga, const std::string& valore) {
        std::string b;
        size_t inizio = 0;
        for (size_t i = 0; i < riga; ++i) inizio = testo.find('\n', inizio) + 1;
        b = testo.substr(0, inizio) + valore + testo.substr(testo.find('\n', inizio) - 1);
        c.Scrivi("picchetto/guasto.txt", b);
        return c / "picchetto/guasto.txt";
    };
    EXPECT_THROW(LeggiRighePicchetto(conValore(1, "-5 ")), ErroreLettura);          // a negative bound
    EXPECT_THROW(LeggiRighePicchetto(conValore(5, " 41 ")), ErroreLettura);         // a level past 40
    EXPECT_THROW(LeggiRighePicchetto(conValore(1 + 25 * 7, " 2 ")), ErroreLettura); // a flag of 2
    EXPECT_THROW(LeggiRighePicchetto(conValore(1 + 75 * 7, " 11 ")), ErroreLettura);  // table 11
    // The highest level allowed, put on the same line as the refused 41, shows that the value and
    // not the replacement causes the refusal.
    EXPECT_NO_THROW(LeggiRighePicchetto(conValore(5, " 40 ")));

    // Reserved names are matched whole and without regard to case, so a longer name that merely
    // starts with one stays free.
    EXPECT_TRUE(NomeRighePicchettoRiservato("Picchetto"));
    EXPECT_TRUE(NomeRighePicchettoRiservato("salvpicchetto"));
    EXPECT_FALSE(NomeRighePicchettoRiservato("picchetto due"));
}
