/*
 * Checks the printed listing of a system, its columns-only form, its settings and error messages,
 * and the prize poster by comparing recorded pages with expected text. A test fills the system and
 * the condition tables of a Programma, lets Tabulato draw into a cPrinterPreview, and replays the
 * recorded pages into a Dump of plain lines. The fixture's Compila and Elenca do this whole round,
 * so state must be set before they are called, and whatever a test leaves in the tables carries
 * over to its next round. Many expected texts are exact in blanks and widths, so a change of
 * layout shows up as a changed line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/app/TestoFile.h"
#include "core/printing/Montepremi.h"
#include "core/printing/RigheTabulato.h"
#include "core/printing/Schedine.h"
#include "core/printing/Tabulato.h"
#include "core/printing/TestoStampa.h"
#include "core/printing/cPrinterPreview.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/StampanteDecimi.h"

namespace {

// The text dump of a recorded page: "p<page> y<mm> x<mm> s<style>[ @<points>][ <face>] |<text>", one
// line a text; a rectangle as "p<page> rett l t r b".  The style is the line style that
// draws with that left edge, weight, format and colour.
struct Dump : DisegnatorePagina {
    // The replay sets both fields: pagina labels each line, and punti is the listing's normal
    // size, which is left out of the dump so that just the departures from it show as "@".
    int pagina = 1, punti = 12;
    std::vector<std::string> righe;
    std::vector<std::string> testi;  // the texts alone, in order
    void Linea(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override {}
    // Coordinates come in tenths of a millimetre and the integer division drops the tenths, so
    // shifts smaller than a millimetre can go unseen here.
    void Rettangolo(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina&) override {
        righe.push_back("p" + std::to_string(pagina) + " rett " + std::to_string(l / 10) + " " + std::to_string(t / 10) +
                        " " + std::to_string(r / 10) + " " + std::to_string(b / 10));
    }
    void Ellisse(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override {}
    void TestoRiquadro(int32_t l, int32_t t, int32_t, int32_t, const TestoPagina& testo, const StatoPagina& s) override {
        const bool grassetto = s.Font.Weight >= 700;
        const int x = l / 10;
        struct Forma {
            int X;
            bool G;
            int F, C;
        };
        // The position in this table is the style number. Styles 1 and 5 differ only in colour, as
        // do 0 and 6, so the colour has to be part of the match. Style 7 draws nothing and has no
        // entry; a text that fits no entry, such as the title at x 76, is dumped as "s?".
        static constexpr Forma Stili[] = {{1, false, 256, 0}, {1, true, 256, 0},    {1, true, 1, 0},    {6, false, 256, 0},
                                          {148, false, 256, 0}, {1, true, 256, 255}, {1, false, 256, 255}};
        std::string stile = "?";
        for (int i = 0; i < 7; ++i)
            if (Stili[i].X == x && Stili[i].G == grassetto && Stili[i].F == testo.Formato && Stili[i].C == s.ColoreTesto)
                stile = std::to_string(i);
        std::string riga = "p" + std::to_string(pagina) + " y" + std::to_string(t / 10) + " x" + std::to_string(x) + " s" + stile;
        int pt = 0;
        // The recorded font holds a height, not points, so the size is found by trying 6 to 80
        // points at 254 units an inch, which makes a unit a tenth of a millimetre. A height that
        // matches none leaves 0 and shows as "@0".
        for (int k = 6; k <= 80; ++k)
            if (AltezzaFont(k, 254) == s.Font.Height) pt = k;
        if (pt != punti) riga += " @" + std::to_string(pt);
        if (s.Font.FaceName != "Courier New") riga += " " + s.Font.FaceName;
        righe.push_back(riga + " |" + testo.Testo);
        testi.push_back(testo.Testo);
    }
    void TestoPunto(int32_t, int32_t, const std::string&, const StatoPagina&) override {}
    void Immagine(int32_t, int32_t, int32_t, int32_t, const ImmaginePagina&) override {}
};

// One Dump takes the pages in turn, counted from 1, so its lines run on across page ends and carry
// the page number set here.
Dump Riproduci(const cPrinterPreview& r, int punti) {
    Dump d;
    d.punti = punti;
    for (int32_t n = 1; n <= r.Pages(); ++n) {
        d.pagina = n;
        RiproduciPagina(r.Pagina(n), d);
    }
    return d;
}

// Each line gets its newline, the last one too, so the expected literals must end in "\n". No
// lines give an empty string.
std::string Unisci(const std::vector<std::string>& righe) {
    std::string t;
    for (const std::string& r : righe) t += r + "\n";
    return t;
}

std::size_t Caratteri(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "N°" is three bytes
    // but counts as two characters. Widths of lines with accents or degree signs need this instead
    // of size().
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The members are declared in the order they depend on each other: the folder before the program
// that uses its path, the printer and the dialogs before the preview built on them. Destruction
// runs backwards, so the preview goes first.
struct Listato : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 2000};
    DomandeProva domande;
    StampanteDecimi stampante;
    std::unique_ptr<cPrinterPreview> r;

    void SetUp() override {
        // The store holds 2000 columns, the same figure given to the Programma above; the test of
        // the store limits expects it in its message.
        p.Sistema.Colonne.Alloca(2000);
        p.Sistema.NomeSistema = "prova";
        p.Sistema.DescrizioneSistema = "Sistema Colonnare";
        // With one share the cost panel shows just the total. The tests of the share panel raise
        // this number.
        p.Sistema.NumeroQuote = 1;
        // Ten numbers in play give C(10, 5) = 252 integral columns, the figure the prospect is
        // expected to print.
        for (int n = 1; n <= 10; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    }
    // Columns k..k+4 for k = 1..n, counted as a conditioned integral system.
    void Colonne(int n) {
        for (int k = 1; k <= n; ++k)
            for (int q = 1; q <= 5; ++q) p.Sistema.Colonne(k, q) = static_cast<uint8_t>((k + q - 2) % 50 + 1);
        // The stored, final and conditioned counts move together here. The reduced count is left
        // as it was, so tests about reductions set it on their own.
        p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = p.Sistema.NumColonneCondizionate = n;
    }
    // The listing with the sections given, at the font of `indice`.
    Dump Compila(std::array<bool, 6> sezioni, int indice = 1) {
        // A new preview replaces the last recording, so a test may compile many times and each
        // dump holds just its own pages.
        r = std::make_unique<cPrinterPreview>(stampante, domande, p.Stampa);
        CarattereTabulato ct;
        CarattereDaIndice(indice, ct);
        Tabulato t(p.Sistema, p.Stampa, p.Condizioni, p.Varie, p.Tabelle, *r, ct);
        // The flags choose the optional sections. The cost panel, the title and the prospect's
        // table are drawn even when all six are false.
        t.Sezioni = sezioni;
        t.ApriDocumento();
        t.CompilaTabulato(domande);
        r->EndDoc();
        return Riproduci(*r, ct.Punti);
    }
    // The `n` texts after the first text equal to `dopo`.
    static std::vector<std::string> Dopo(const Dump& d, const std::string& dopo, std::size_t n) {
        auto it = std::find(d.testi.begin(), d.testi.end(), dopo);
        EXPECT_NE(it, d.testi.end()) << dopo;
        // EXPECT_NE notes the failure but lets the test go on, so this return keeps the iterator
        // from stepping past the end. The caller then gets an empty list.
        if (it == d.testi.end()) return {};
        ++it;
        // The count is cut to what is left, so a list shorter than n tells the caller that the
        // listing ended there.
        return {it, it + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, static_cast<std::size_t>(d.testi.end() - it)))};
    }
    // Just the second flag is set: the listing with its conditions section and no other optional
    // one.
    static constexpr std::array<bool, 6> Condizioni{false, true, false, false, false, false};
};

// The rule at 12 points: a blank and 82 dashes, 83 characters, the length the test of the rules
// expects for font index 1.
const std::string Trattino12 = " " + std::string(82, '-');

// ---------------------------------------------------------------- line model

TEST_F(Listato, PageBreakKeepTogetherAndStyles) {
    r = std::make_unique<cPrinterPreview>(stampante, domande, p.Stampa);
    // At 12 points a line moves the position by 4 mm, which is the step behind the y values below.
    Tabulato t(p.Sistema, p.Stampa, p.Condizioni, p.Varie, p.Tabelle, *r, {12, 4, 25});
    std::vector<int32_t> pagine;
    // Called at a page break with the number of the page just filled: the breaks to pages 2 and 3
    // report 1 and 2, and opening the document reports nothing.
    t.PaginaNuova = [&](int32_t n) { pagine.push_back(n); };
    t.ApriDocumento();
    // Sets the whole line state before each print, so no case depends on the position, block size
    // or style left by the one before.
    auto riga = [&](int posizione, int blocco, int stile, const std::string& testo) {
        t.Posizione = posizione;
        t.RigheBlocco = blocco;
        t.Stile = stile;
        t.Riga = testo;
        t.StampaRiga();
    };
    // The limit is tested on the position before the line's own step, plus 4 mm for each line of
    // the block. 272 is not past 275, so the text still lands at 276.
    riga(272, 0, 0, "a");     // 276 on page 1
    riga(276, 0, 5, "b");     // past 275: page 2 at 4
    riga(227, 12, 1, "c");    // 227 + 48 = 275 stays
    riga(230, 12, 0, "d");    // 278: page 3
    riga(10, 0, 7, "nulla");  // draws nothing, still moves
    EXPECT_EQ(t.Posizione, 14);
    riga(14, 0, 2, "e");
    // Three lines start again from 50 and so share y 54; they differ in left edge and style alone.
    riga(50, 0, 3, "f");
    riga(50, 0, 4, "g");
    riga(50, 0, 6, "h");
    r->EndDoc();
    EXPECT_EQ(pagine, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Unisci(Riproduci(*r, 12).righe), "p1 y276 x1 s0 |a\n"
                                               "p2 y4 x1 s5 |b\n"
                                               "p2 y231 x1 s1 |c\n"
                                               "p3 y4 x1 s0 |d\n"
                                               "p3 y18 x1 s2 |e\n"
                                               "p3 y54 x6 s3 |f\n"
                                               "p3 y54 x148 s4 |g\n"
                                               "p3 y54 x1 s6 |h\n");
}

TEST_F(Listato, RulesByFontAndTheNinePointCutOfTheColumnsListing) {
    for (int indice : {0, 1, 2}) {
        r = std::make_unique<cPrinterPreview>(stampante, domande, p.Stampa);
        CarattereTabulato ct;
        CarattereDaIndice(indice, ct);
        Tabulato t(p.Sistema, p.Stampa, p.Condizioni, p.Varie, p.Tabelle, *r, ct);
        t.ApriDocumento();
        t.StampaTrattino();
        // Turned on after the rule is printed, so the rule keeps its full length and the cut can
        // be seen on "abcdef" alone.
        t.ModoColonne = true;
        t.Riga = "abcdef";
        t.StampaRiga();
        r->EndDoc();
        const Dump d = Riproduci(*r, ct.Punti);
        // The lengths of the rule for font indices 0, 1 and 2, with its leading blank counted.
        const std::size_t attesi[] = {118, 83, 74};
        EXPECT_EQ(d.testi[0].size(), attesi[indice]);
        // Index 0 is the 9 point font, where a line of the columns listing loses its first three
        // characters. The other two sizes print it whole.
        EXPECT_EQ(d.testi[1], indice == 0 ? "def" : "abcdef");
    }
}

// ---------------------------------------------------------------- prospect

TEST_F(Listato, FirstPageGoldenWithCostPanelTitleAndProspect) {
    // Costs are held in ten-thousandths: 15000 is 1,50 a column, and ten columns make the 15,00 of
    // the panel and of the prospect.
    p.Varie.CostoColonna = 15000;
    p.Varie.NumeroConcorso = 12;
    p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[7] = 1;
    Colonne(10);
    const Dump d = Compila({});
    // The lines stand in drawing order, not by height on the page: the cost at y 48 is drawn
    // before the title at y 6. Moving a drawing call changes this text even if the page looks the
    // same.
    EXPECT_EQ(Unisci(d.righe),
              "p1 y48 x1 s5 @32 |                     € 15,00\n"
              "p1 rett 139 3 203 27\n"
              "p1 rett 140 4 202 26\n"
              "p1 y6 x76 s? @14 Times New Roman |Prospetto:\n"
              "p1 y11 x76 s? @28 Times New Roman |Quintastella\n"
              "p1 y5 x148 s4 @14 Arial |  Quintastella. 1.0.0\n"
              "p1 y28 x1 s0 | --------------------------------------------------\n"
              "p1 y32 x1 s0 | | Concorso N.------------ 12                     |\n"
              "p1 y36 x1 s0 | | Tipo di sistema:------- Sistema Colonnare      |\n"
              "p1 y40 x1 s0 | | Nome sistema:---------- prova                  |\n"
              "p1 y44 x1 s0 | | Numeri in gioco:------- 10                     |\n"
              "p1 y48 x1 s0 | | Fisse in gioco:-------- 0                      |\n"
              "p1 y52 x1 s0 | | Colonne integrali:----- 252                    |\n"
              "p1 y56 x1 s0 | | Colonne condizionate:-- 10                     |\n"
              "p1 y60 x1 s0 | | Colonne ridotte:------- 0                      |\n"
              "p1 y64 x1 s0 | | Garanzia di vincite:--- 5                      |\n"
              "p1 y68 x1 s0 | | Costo sistema:--------- Euro   15,00           |\n"
              "p1 y72 x1 s0 | | EuroNumeri  In Gioco -- 3, 7,                  |\n"
              "p1 y76 x1 s0 | --------------------------------------------------\n");
    EXPECT_EQ(p.Sistema.CodiceSistema, 0);  // a plain column system has no guarantee code
    // Compiling also writes back to the program: the formatted cost goes to the system and the
    // system's name to the print state.
    EXPECT_EQ(p.Sistema.CostoSistemaTesto, "15,00");
    EXPECT_TRUE(p.Stampa.StampaInCorso == "prova");
}

// The prospect counts the integral columns as the forecast window does: every
// column holds the fixed numbers, so 10 numbers with one fixed give C(9, 4).
TEST_F(Listato, ProspectIntegralColumnsHoldTheFixedNumbers) {
    p.Sistema.StatoNumeri[1] = NumeroCapogioco;
    p.Sistema.NumFisse = 1;  // as the forecast window keeps it
    Colonne(10);
    const std::string righe = Unisci(Compila({}).righe);
    // The blank after the figure belongs to the search, so a longer number that starts with the
    // same digits would not match.
    EXPECT_NE(righe.find("| Fisse in gioco:-------- 1 "), std::string::npos) << righe;
    EXPECT_NE(righe.find("| Colonne integrali:----- 126 "), std::string::npos) << righe;
}

TEST_F(Listato, SharePanelTexts) {
    struct Caso {
        int64_t costo;
        int32_t coppie, quote, colonne;
        const char* quota;
    } casi[] = {{15000, 1, 4, 10, "3,75"}, {15000, 3, 4, 10, "11,25"}, {10000, 1, 3, 10, "3,33"}};
    for (const Caso& k : casi) {
        p.Varie.CostoColonna = k.costo;
        p.Varie.CoppieEuroNumeri = k.coppie;
        p.Sistema.NumeroQuote = k.quote;
        Colonne(k.colonne);
        const Dump d = Compila({});
        // Must be an ASSERT, since the comparison below takes an iterator twelve lines in.
        ASSERT_GE(d.righe.size(), 12u);
        const std::string quote = " " + std::to_string(k.quote);
        // The panel is the first twelve lines: the total, then 1 over the number of shares as a
        // fraction at 24 points, then the share at 32. CostoSistemaTesto is filled by the
        // compilation, so it can be read only after it.
        EXPECT_EQ(Unisci({d.righe.begin(), d.righe.begin() + 12}),
                  "p1 y22 x1 s1 @14 |\n"
                  "p1 y26 x1 s1 @14 |\n"
                  "p1 y30 x1 s1 @14 |" + std::string(58, ' ') + "€ " + p.Sistema.CostoSistemaTesto + "\n"
                  "p1 y34 x1 s1 @24 |" + std::string(38, ' ') + "1\n"
                  "p1 y38 x1 s1 @24 |\n"
                  "p1 y42 x1 s1 @24 |" + std::string(34, ' ') + "---------\n"
                  "p1 y46 x1 s1 @24 |\n"
                  "p1 y50 x1 s1 @24 |" + std::string(37, ' ') + quote + "\n"
                  "p1 y54 x1 s1 @24 |\n"
                  "p1 y58 x1 s1 @24 |\n"
                  "p1 y62 x1 s5 @32 |" + std::string(21, ' ') + "€ " + k.quota + "\n"
                  "p1 y66 x1 s0 @32 |\n") << k.quota;
    }
    // No columns with shares: no panel at all.
    Colonne(0);
    const Dump d = Compila({});
    EXPECT_EQ(d.righe[0], "p1 rett 139 3 203 27");
}

TEST(RigheTabulato, FactorCellsAndCopies) {
    // Decimals past the second are cut, not rounded: 3.456 gives 3,45. The cell is filled to seven
    // characters and the comma stays even with no decimals, as in "4,".
    EXPECT_EQ(FattoreTabulato(3.456f), "3,45   ");
    EXPECT_EQ(FattoreTabulato(12.5f), "12,5   ");
    EXPECT_EQ(FattoreTabulato(4.0f), "4,     ");
    TabelleCondizioni t;
    // The marks start from the second element: 1 prints P, 2 prints * and 3 prints -, so this
    // scheme reads "P*---". The leading 5 does not appear in the name.
    t.SchemiSequele[1] = {5, 1, 2, 3, 3, 3};
    // Here 0 prints D, 1 prints P and 2 prints -. The closing 9 adds no mark, so the name is
    // "DPP-", one character shorter than a full scheme, and is filled with blanks.
    t.SchemiPariDispari[11] = {2, 0, 1, 1, 2, 9};  // a value past 2 adds nothing
    const auto nomi = NomiCondizioniTabulato(t);
    EXPECT_EQ(nomi[23], "P*---" + std::string(15, ' '));
    EXPECT_EQ(nomi[61], "DPP-" + std::string(16, ' '));
    // Names are cut or filled to 20 characters. The count is of characters, not bytes: "Somma
    // Unità+Decine D" has 20 characters in 21 bytes.
    EXPECT_EQ(nomi[143], "Somma+Somma Picchett");
    EXPECT_EQ(nomi[80], "Somma Unità+Decine D");
    EXPECT_EQ(nomi[79], "Resto Diviso 11     ");
    EXPECT_EQ(nomi[89], "1° Numero Unita     ");
    // A number's cell is three characters wide: one digit stands in the middle, two digits to the
    // right, and a number that is off shows dashes.
    EXPECT_EQ(CellaNumero(7, true), " 7 ");
    EXPECT_EQ(CellaNumero(17, true), " 17");
    EXPECT_EQ(CellaNumero(17, false), " --");
    struct Caso {
        const char* testo;
        const char* mostrato;
        int32_t copie;
    } casi[] = {{"", "1", 1}, {"0", "1", 1}, {"00", "00", 0}, {"7", "7", 7}, {"99", "99", 99}};
    for (const Caso& k : casi) {
        const CopieTabulato c = CopieDaTesto(k.testo);
        EXPECT_EQ(c.Testo, k.mostrato) << k.testo;
        EXPECT_EQ(c.Copie, k.copie) << k.testo;
    }
}

TEST_F(Listato, ProspectRowsByDescriptionAndTheGridOfNumbers) {
    // Compiles anew at each call, so it sees the fields changed just before it. It gives the first
    // text that starts with the label, or an empty string when the row is not printed.
    auto riga = [this](const std::string& etichetta) {
        const Dump d = Compila({true, false, false, false, false, false});
        for (const std::string& t : d.testi)
            if (t.rfind(etichetta, 0) == 0) return t;
        return std::string();
    };
    const std::string tipo = " | Tipo di sistema:------- ";
    p.Sistema.DescrizioneSistema = std::string(20, 'x');
    EXPECT_EQ(riga(tipo), tipo + std::string(20, 'x') + "   |");  // 27 + 20 characters, filled to 50
    p.Sistema.DescrizioneSistema = std::string(21, 'x');
    // One character more than the case above and the row is left without filling or closing bar.
    EXPECT_EQ(riga(tipo), tipo + std::string(21, 'x'));
    p.Sistema.DescrizioneSistema = "Ortogonale 4 su 5 garanzia 2";
    // "Ortogonale" is printed as "Ridotto". The label takes 27 characters, leaving 23 before the
    // bar at 50, so the closing " 2" is cut off.
    EXPECT_EQ(riga(tipo), tipo + "Ridotto 4 su 5 garanzia|");
    EXPECT_EQ(p.Sistema.CodiceSistema, 5);  // no code yet: 5, and the coverage row follows it
    EXPECT_EQ(riga(" | Copertura"), " | Copertura Sistema:----- 100%                   |");
    // The factor is the represented columns over the reduced ones, 35 / 10 = 3,5. The row after it
    // sets the 35 against the 40 conditioned columns.
    p.Sistema.NumColonneRidotte = 10;
    p.Sistema.NumColonneRappresentate = 35;
    p.Sistema.NumColonneCondizionate = 40;
    EXPECT_EQ(riga(" | Fattore"), " | Fattore di riduzione:-- 3,5                    |");
    EXPECT_EQ(riga(" | Colonne Rappresentate"), " | Colonne Rappresentate:- 35  Su  40             |");
    EXPECT_EQ(riga(" | EuroNumeri"), " | EuroNumeri  In Gioco --                        |");

    // SetUp put 1 to 10 in play, so the whole range is excluded first and the grid shows just the
    // three numbers set below.
    for (int n = 1; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroEscluso;
    p.Sistema.StatoNumeri[3] = p.Sistema.StatoNumeri[44] = NumeroInGioco;
    p.Sistema.StatoNumeri[17] = NumeroCapogioco;
    const Dump d = Compila({true, false, false, false, false, false});
    // A run of k empty cells, three characters each, so a number's place in its row of ten is the
    // count before it plus one: 44 has three cells before it in the fifth row.
    auto v = [](int k) {
        std::string t;
        for (int i = 0; i < k; ++i) t += " --";
        return t;
    };
    // A fixed number appears twice, in the grid and in the row of the fixed ones. That row follows
    // the number states, as NumFisse is not set in this test.
    EXPECT_EQ(Dopo(d, "      <<--  Numeri in gioco  -->>", 8),
              (std::vector<std::string>{"    " + v(2) + " 3 " + v(7), "    " + v(6) + " 17" + v(3), "    " + v(10),
                                        "    " + v(10), "    " + v(3) + " 44" + v(6), "", "     <<--  Fisse  -->>",
                                        "    Fisse:  17"}));
}

// The EuroNumeri row holds every chosen EuroNumero inside the table's bars: a
// list too long for one row goes on in the next, under its first number.
TEST_F(Listato, EveryEuroNumeroStandsInsideTheProspect) {
    // Both heads are 26 characters wide, so a continued row starts right under the first number.
    // 24 characters remain before the bar, which eight one-digit entries of three characters fill
    // exactly.
    const std::string testa = " | EuroNumeri  In Gioco --", sotto = " |" + std::string(24, ' ');
    const struct {
        int scelti;
        std::vector<std::string> righe;
    } casi[] = {
        {2, {testa + " 1, 2,                  |"}},
        {7, {testa + " 1, 2, 3, 4, 5, 6, 7,   |"}},
        {8, {testa + " 1, 2, 3, 4, 5, 6, 7, 8,|"}},
        {12, {testa + " 1, 2, 3, 4, 5, 6, 7, 8,|", sotto + " 9, 10, 11, 12,         |"}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.scelti);
        // The fixture's system lives through the loop, so the choices of the case before are
        // cleared.
        p.Sistema.StatoEuroNumeri.fill(0);
        for (int e = 1; e <= k.scelti; ++e) p.Sistema.StatoEuroNumeri[static_cast<size_t>(e)] = 1;
        const Dump d = Compila({true, false, false, false, false, false});
        const auto prima = std::find(d.testi.begin(), d.testi.end(), k.righe[0]);
        ASSERT_NE(prima, d.testi.end()) << k.righe[0];
        const std::vector<std::string> righe(prima, prima + static_cast<std::ptrdiff_t>(k.righe.size()));
        EXPECT_EQ(righe, k.righe);
        // The rule must come straight after the last expected row; an extra row of EuroNumeri
        // would stand in its place.
        EXPECT_EQ(*(prima + static_cast<std::ptrdiff_t>(k.righe.size())), " " + std::string(50, '-'));
    }
}

// ---------------------------------------------------------------- conditions

TEST_F(Listato, CountConditionsPatternsAndTheDelaySum) {
    TabelleCondizioni& t = p.Condizioni;
    t.CondAttiva[1] = 1;  // 1 and 2 admitted, 4 recovered at B
    // The position is the value and the content its state: 1 admits it, 2 recovers it. Admitted
    // values print on the left of the bar, recovered ones on the right, with the level's letter on
    // the line below.
    t.StatiValori[1] = {0, 1, 1, 0, 2, 0};
    t.LivelliValori[1][4] = 2;
    t.CondAttiva[5] = 1;  // recovery only
    // Value 0 is recovered with no level given, so the line of levels shows dashes throughout.
    t.StatiValori[5] = {2, 0, 0, 0, 0, 0};
    t.CondAttiva[6] = 1;  // nothing admitted: no line
    t.CondAttiva[51] = 1;  // pattern D P P - -, value 5 admitted
    // Condition 51 takes its name from pattern 1 of this table, which prints as DPP--.
    t.SchemiPariDispari[1] = {2, 0, 1, 1, 2, 2};
    t.StatiValori[51] = {0, 0, 0, 0, 0, 1};
    t.CondAttiva[79] = 1;  // 10 admitted: its mark takes three characters
    t.StatiDecineUnitaDiff[10] = 1;
    t.StatiDecineUnitaDiff[3] = 2;
    t.CondAttiva[141] = 1;
    // Fifteen odd values with no neighbours, so each stands in its own brackets. Fourteen fit on
    // the first line and [33] goes on the next; no level is set, hence "--" at the end.
    for (int v = 5; v <= 33; v += 2) t.StatiRitardoAmbata[v] = 1;
    const Dump d = Compila(Condizioni);
    const std::string nome1 = "  Segni Pari          ", nome5 = "  Consecutivi 4       ";
    // The whole run of texts is compared, so the order of the blocks and their rules are checked
    // too, and condition 6 would show here if it printed anything.
    EXPECT_EQ(Dopo(d, "                    <<-- Condizioni -->>   <<- Recupero condizioni-->>", 17),
              (std::vector<std::string>{
                  nome1 + " - 1 2 - - -   |     - - - - 4 -",
                  std::string(43, ' ') + "- - - - B - ",
                  nome5 + std::string(20, ' ') + " 0 - - - - -",
                  std::string(43, ' ') + "- - - - - - ",
                  Trattino12,
                  "  Somma Unità+Decine D - - - - - - - - - - 10| - - - 3 - - - - - - -",
                  std::string(46, ' ') + "- - - - - - - - - - - ",
                  Trattino12,
                  "Pari Dispari",
                  "  DPP--                - - - - - 5 |",
                  Trattino12,
                  "  Ritardo Somma Ambata",
                  "  [5][7][9][11][13][15][17][19][21][23][25][27][29][31]",
                  "  [33]",
                  "  Ritardo Somma Ambata, recupero livello =--",
                  Trattino12,
                  Trattino12}));
}

TEST_F(Listato, DelayRangeBlocksKeepTheirWidths) {
    TabelleCondizioni& t = p.Condizioni;
    t.CondAttiva[CondRitardoAmbi] = 1;
    // Elements 1 to 8 of a row are four pairs of Min and Max, where a zero prints as dots. Element
    // 8 is therefore the fourth Max.
    t.IntervalliRitardoAmbo[0][1] = 10;
    t.IntervalliRitardoAmbo[0][2] = 12000;  // five digits widen the row by one
    t.IntervalliRitardoAmbo[0][8] = 40;
    // Level 1 prints as A in the last cell of the row.
    t.LivelliRitardoAmbo[0] = 1;
    t.CondAttiva[CondRitardiVariNumeri] = 1;
    t.IntervalliRitardiVari[0][1] = 125000;   // 12.5
    t.IntervalliRitardiVari[0][2] = 1234500;  // 123.45
    // Element 7 is the fourth Min, and 5000 ten-thousandths print as 0.5.
    t.IntervalliRitardiVari[5][7] = 5000;     // a recovery Min alone: no level
    const Dump d = Compila(Condizioni);
    const std::vector<std::string> ambi = Dopo(d, "<<--  Ritardo Ambi  -->>", 13);
    ASSERT_EQ(ambi.size(), 13u);
    EXPECT_EQ(ambi[0], std::string(22, ' ') + "| Min  Max  Min  Max  Min  Max  Min  Max  L |");
    EXPECT_EQ(ambi[1], "  Ritardo Totale Ambo | 10   12000 .... .... .... .... .... 40  -A |");
    EXPECT_EQ(ambi[2], "  Ritardo Ambo N° 1 2 | .... .... .... .... .... .... .... ....   |");
    // The loop starts at 2 because the first row of values is one character wider than the rest,
    // through its 12000. Characters are counted rather than bytes since the labels hold "N°".
    for (int i = 2; i <= 11; ++i) EXPECT_EQ(Caratteri(ambi[static_cast<std::size_t>(i)]), 67u);
    EXPECT_EQ(ambi[12], Trattino12);
    const std::vector<std::string> vari = Dopo(d, "<<--  Ritardi Vari  -->>", 8);
    ASSERT_EQ(vari.size(), 8u);
    EXPECT_EQ(vari[0], std::string(22, ' ') + "|  Min   Max   Min   Max   Min   Max   Min   Max  L |");
    EXPECT_EQ(vari[1], "  Ritaro Usciti       | 12.5  123.45 ..... ..... ..... ..... ..... .....   |");
    EXPECT_EQ(vari[6], "  Ritardo %Usciti     | ..... ..... ..... ..... ..... ..... 0.5   .....   |");
    // Row 1 is left out again: 123.45 takes six characters where the cells of the other rows hold
    // five.
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(Caratteri(vari[static_cast<std::size_t>(i)]), 75u);
}

TEST_F(Listato, DigitRemainderAndSumLines) {
    TabelleCondizioni& t = p.Condizioni;
    t.CondAttiva[110] = 1;
    t.StatiNumeroCifre[3] = 2;
    t.CondAttiva[88] = 1;
    t.StatiPosizioneCifra[0][3] = 1;
    t.CondAttiva[132] = 1;
    t.StatiPresenzaCifra[1][7] = 2;
    t.CondAttiva[101] = 1;  // remainders of 3
    t.StatiResti[1][0] = t.StatiResti[1][1] = 1;
    t.StatiResti[1][2] = 2;
    t.CondAttiva[111] = 1;
    // Neighbouring values join into a range while a lone one keeps brackets, so 10, 11, 12 and 20
    // print as (10-12)[20].
    for (int v : {10, 11, 12, 20}) t.StatiSomma[1][static_cast<std::size_t>(v)] = 1;
    t.CondAttiva[112] = 1;
    // Again fifteen odd values, but here the line breaks after [21], the eleventh entry, sooner
    // than in the list of delays.
    for (int v = 1; v <= 29; v += 2) t.StatiSomma[2][static_cast<std::size_t>(v)] = 1;
    // The level of condition 112, the even sum: 3 prints as C at the end of its list. The total
    // sum has none and shows "--".
    t.LivelliCondizioni[12] = 3;
    const Dump d = Compila(Condizioni);
    // The anchor is the first line of condition 110 itself. The blocks do not follow the condition
    // numbers: 110 comes before 88, and 132 before 101.
    EXPECT_EQ(Dopo(d, "  Numero di Cifre     " + std::string(20, ' ') + " - - - 3 - - - - - - -", 19),
              (std::vector<std::string>{
                  std::string(46, ' ') + "- - - - - - - - - - - ",
                  Trattino12,
                  "  1° Numero Decina     - - - 3 - - - - - -|",
                  "",
                  Trattino12,
                  "  Presenza Cifra N°1  " + std::string(20, ' ') + " - - - - - - - 7",
                  std::string(43, ' ') + "- - - - - - - ",
                  Trattino12,
                  "  Resto Diviso 3       0 1 - - - - - - - - -| - - 2 - - - - - - - -Liv=--",
                  Trattino12,
                  "  Somma Totale        ",
                  "  (10-12)[20]",
                  "  Somma Totale        , recupero livello =--",
                  Trattino12,
                  "  Somma Pari          ",
                  "  [1][3][5][7][9][11][13][15][17][19][21]",
                  "  [23][25][27][29]",
                  "  Somma Pari          , recupero livello =C ",
                  Trattino12}));
}

TEST_F(Listato, WeightTableLinksFilterColumnsAndFramesAsTheirExamples) {
    TabelleCondizioni& t = p.Condizioni;
    t.CondAttiva[CondSommaPicchetto] = 1;
    t.NumRighePicchetto = 1;
    // Six numbers for five printed places: the first five run down rows 1 to 5 and the sixth, 48,
    // stands beside the first. One digit is filled with a dot, as in ".3".
    for (int n : {3, 15, 27, 33, 41, 48}) t.NumeriRighePicchetto[1][static_cast<std::size_t>(n)] = 1;
    // Elements 0, 5, 10 and 15 print in the first row as Min, Max, Min, Max, in hundredths: 6000
    // gives 60 and 9500 gives 95.
    t.IntervalliPicchetto[1][0] = 6000;
    t.IntervalliPicchetto[1][5] = 9000;
    t.IntervalliPicchetto[1][10] = 9100;
    t.IntervalliPicchetto[1][15] = 9500;
    t.LivelliPicchetto[1][1] = 1;

    t.LinkInUso[1] = 1;
    // A link lists its conditions by name, two to a line, so the third takes a line of its own.
    for (int id : {1, 5, 12}) t.CondizioniLink[1][static_cast<std::size_t>(id)] = static_cast<int16_t>(id);
    t.ErroriAmmessiLink[1][1] = 1;

    t.CondAttiva[CondColonneFiltro] = 1;
    // The filter tables are sized for one column before column 1 is written.
    t.DimensionaColonneFiltro(1);
    t.NumColonneFiltro = 1;
    for (int n : {3, 15, 27, 33, 41, 48}) t.NumeriColonneFiltro[1][static_cast<std::size_t>(n)] = 1;
    // The points 0 and 1 are admitted and print in the first place of their cell. The 2 is
    // recovered, so it prints in the second place, followed by A for the level set below.
    t.PuntiColonneFiltro[1] = {1, 1, 2, 0, 0, 0};
    t.LivelliColonneFiltro[0][1][2] = 1;
    t.ConsecutiviColonneFiltro[1] = {1, 0, 0, 0, 0, 0};
    // Limits left at UgualiSenzaLimite print no row. After both fills, the 3 given to two equal
    // points yields the single row "Min: 0 Max  3".
    t.PuntiUgualiMax.fill(UgualiSenzaLimite);
    t.ConsecutiviUgualiMax.fill(UgualiSenzaLimite);
    t.PuntiUgualiMax[2] = 3;

    t.QuadriAttivi[3] = 1;  // OR frame C
    t.LogicaQuadri[3] = 0;
    t.NumColonneQuadri[3] = 2;
    // Columns count from 1, so two columns need three rows and row 0 stays unused.
    t.NumeriQuadro[3].assign(3, RigaNumeri{});
    for (int n = 1; n <= 5; ++n) t.NumeriQuadro[3][1][static_cast<std::size_t>(n)] = 1;
    for (int n = 10; n <= 50; n += 10) t.NumeriQuadro[3][2][static_cast<std::size_t>(n)] = 1;
    // The presences print at the right edge of the cell, on the row of their value: 2 to 5 in the
    // first column, 0 and 1 in the second.
    t.PresenzeQuadri[3][1] = {0, 0, 1, 1, 1, 1};
    t.PresenzeQuadri[3][2] = {1, 1, 0, 0, 0, 0};
    t.IndovinateMin[3] = 1;
    t.IndovinateMax[3] = 2;
    t.PuntiTraMax[3] = 6;
    t.QuadriInOrDaIndovinare[1] = 1;

    const Dump d = Compila({false, true, true, true, false, true});
    EXPECT_EQ(Dopo(d, "<<--  Somma Picchetto  -->>", 9), (std::vector<std::string>{
                                                             "",
                                                             "  |1Somma Min  Max  Min  Max  L |",
                                                             "0 |       ",
                                                             "1 |.3 48  60   90   91   95  -A |",
                                                             "2 |15     .... .... .... ....   |",
                                                             "3 |27     .... .... .... ....   |",
                                                             "4 |33     .... .... .... ....   |",
                                                             "5 |41     .... .... .... ....   |",
                                                             Trattino12}));
    EXPECT_EQ(Dopo(d, "           <<-- Link Condizione -->>", 9),
              (std::vector<std::string>{" ", "               Link --> N° = 1", "  Segni Pari              Consecutivi 4       ",
                                        "  Gemelli             ", "             Min.= 0   Max. 1",
                                        "    |-------------------------------------|",
                                        "  ERRORI AMMESSI TRA TUTTE LE Link --> Da= 0 A= 0", "  Link SBAGLIATI --> Da= 0 A= 0",
                                        "    |-------------------------------------|"}));
    EXPECT_EQ(Dopo(d, "<<--  Colonne filtro AND  -->>", 10), (std::vector<std::string>{
                                                                "",
                                                                "  |1      pr   cr  |",
                                                                "0 |       0... 0...|",
                                                                "1 |.3 48  1... ....|",
                                                                "2 |15     .2A  ....|",
                                                                "3 |27     .... ....|",
                                                                "4 |33     .... ....|",
                                                                "5 |41     .... ....|",
                                                                Trattino12,
                                                                "Somma Punti Uguali       2 | Min: 0 Max  3 Colonne Filtro"}));
    EXPECT_EQ(Dopo(d, "<<--  Colonne Filtro OR  AND -->>", 15), (std::vector<std::string>{
                                                                   Trattino12,
                                                                   "(Quadro C) (N°Col = 2) (Logica Quadro=OR)",
                                                                   " (Col Indov. Min= 1 Max= 2) (Punti Tra Min= 0 Max= 6)",
                                                                   "  |1     |2     |",
                                                                   "0 |      |     0|",
                                                                   "1 |.1    |10   1|",
                                                                   "2 |.2   2|20    |",
                                                                   "3 |.3   3|30    |",
                                                                   "4 |.4   4|40    |",
                                                                   "5 |.5   5|50    |",
                                                                   Trattino12,
                                                                   "  Quadri In AND Inseriti = 0",
                                                                   Trattino12,
                                                                   "  Quadri In OR Inseriti = 1",
                                                                   "  Quadri In OR da Indovinare =  1"}));
}

// Condition 79 and the remainders are named by their own entries, not by
// the entries their ids would index (79 is "Resto Diviso 11", 100 has none).
TEST_F(Listato, LinkMembersCarryTheirOwnNames) {
    TabelleCondizioni& t = p.Condizioni;
    // Unlike the links, these groups keep their members in CondizioniQuadroPunti and their limits
    // in PuntiIndovinatiQuadro, whose first index is 0 for Min and 1 for Max.
    t.QuadroPuntiInUso[1] = 1;
    t.CondizioniQuadroPunti[1][79] = 79;
    t.CondizioniQuadroPunti[1][100] = 100;
    t.CondizioniQuadroPunti[1][141] = 141;  // above 130: not listed
    t.PuntiIndovinatiQuadro[0][1] = 2;
    t.PuntiIndovinatiQuadro[1][1] = 3;
    const Dump d = Compila({false, false, false, false, false, true});
    EXPECT_EQ(Dopo(d, "        <<-- Punti tra Condizione -->>", 7),
              (std::vector<std::string>{" ", "              Quadro --> N° = 1", "  Somma Unità+Decine D    Resto Diviso 2      ",
                                        "             Min.= 2   Max. 3", "    |-------------------------------------|",
                                        "  Link SBAGLIATI --> Da= 0 A= 0", "    |-------------------------------------|"}));
}

TEST_F(Listato, FrameBandsHoldNineElevenFifteenBlocks) {
    TabelleCondizioni& t = p.Condizioni;
    t.QuadriAttivi[1] = 1;
    t.LogicaQuadri[1] = 1;
    t.NumColonneQuadri[1] = 20;
    // Twenty columns are more than any of the three fonts fits in one band, so the first band is
    // full at each size. Row 0 is unused.
    t.NumeriQuadro[1].assign(21, RigaNumeri{});
    for (int c = 1; c <= 20; ++c)
        for (int n = 1; n <= 5; ++n) t.NumeriQuadro[1][static_cast<std::size_t>(c)][static_cast<std::size_t>(n)] = 1;
    const int attesi[] = {15, 11, 9};
    for (int indice : {0, 1, 2}) {
        const Dump d = Compila({false, false, false, true, false, false}, indice);
        const std::vector<std::string> dopo = Dopo(d, " (Col Indov. Min= 0 Max= 0) (Punti Tra Min= 0 Max= 0)", 1);
        ASSERT_EQ(dopo.size(), 1u);
        // Each block closes with a bar and one more stands after the row label, so the blocks are
        // the bars less one.
        EXPECT_EQ(std::count(dopo[0].begin(), dopo[0].end(), '|') - 1, attesi[indice]) << indice;
    }
}

TEST_F(Listato, LevelSectionsAndTheOutOfRangeLevel) {
    TabelleCondizioni& t = p.Condizioni;
    t.CondAttiva[1] = 1;
    t.StatiValori[1][4] = 2;
    t.LivelliValori[1][4] = 2;  // one assignment at B
    t.LivelliMin[1] = 1;        // A: limits only
    // The first index is the level and the second the mix. Levels 21 and 22 print as doubled
    // letters, so mix 12, which holds both, reads "AABB".
    t.LivelliMescolati[1][10] = 1;
    t.LivelliMescolatiMin[10] = 1;
    t.LivelliMescolatiMax[10] = 3;
    t.LivelliMescolati[2][11] = 1;
    t.LivelliMescolati[21][12] = t.LivelliMescolati[22][12] = 1;
    const Dump d = Compila(Condizioni);
    EXPECT_EQ(Dopo(d, "          <<--  Impostazioni Livelli  -->>", 9),
              (std::vector<std::string>{"                    Min.  Max.   Ins.",
                                        "            Liv. A   1     0      0",
                                        "            Liv. B   0     0      1",
                                        Trattino12,
                                        "          <<--    Livelli Mescolati   -->>",
                                        "     Livelli        Min.  Max",
                                        "(10) A               1     3",
                                        "( 11) B              0     0",
                                        "( 12) AABB           0     0"}));

    // Only limits, no assignment: neither section.
    t.CondAttiva[1] = 0;
    const Dump senza = Compila(Condizioni);
    EXPECT_EQ(std::count(senza.testi.begin(), senza.testi.end(), "          <<--  Impostazioni Livelli  -->>"), 0);

    // A level past 40 of a condition in force ends the listing with error 9.
    t.CondAttiva[1] = 1;
    t.LivelliValori[1][4] = 41;
    // The number inside the error matters here, so the exception is caught by hand instead of with
    // EXPECT_THROW.
    try {
        Compila(Condizioni);
        ADD_FAILURE() << "no error";
    } catch (const ErroreTabulato& e) {
        EXPECT_EQ(e.Numero, 9);
    }
    // The bad level is cleared first, so that the next error can come only from the count of 60
    // rows.
    t.LivelliValori[1][4] = 0;
    t.CondAttiva[CondSommaPicchetto] = 1;
    t.NumRighePicchetto = 60;
    EXPECT_THROW(Compila(Condizioni), ErroreTabulato);
}

// ---------------------------------------------------------------- columns

struct ListaColonne : Listato {
    // The columns-only listing at the font of `indice`; `fermaDopo` blocks then "Annulla:".
    Dump Elenca(int indice, int fermaDopo = -1, bool* completa = nullptr) {
        r = std::make_unique<cPrinterPreview>(stampante, domande, p.Stampa);
        CarattereTabulato ct;
        CarattereDaIndice(indice, ct);
        Tabulato t(p.Sistema, p.Stampa, p.Condizioni, p.Varie, p.Tabelle, *r, ct);
        int blocchi = 0;
        // Answering true stops the listing. The count starts at 1, so the default of -1 is never
        // met and the listing runs to its end.
        t.TraBlocchi = [&] { return ++blocchi == fermaDopo; };
        t.ApriDocumento();
        const bool fatto = t.ElencaColonneTabulato(domande, true);
        if (completa) *completa = fatto;
        // The document is closed after a stop as well, and the blocks already drawn can be
        // replayed.
        r->EndDoc();
        return Riproduci(*r, ct.Punti);
    }
};

// A slip holds five columns, so columns 6 and 7 open the second one. A system column is read
// downwards, its five numbers on five lines, and the half-filled slip ends without a bar.
TEST_F(ListaColonne, SevenColumnsAtTwelvePoints) {
    Colonne(7);
    const Dump d = Elenca(1);
    const std::string regola = " " + std::string(81, '-');
    EXPECT_EQ(Unisci(d.righe), "p1 y4 x1 s2 |Nome = prova   Colonne N° = 7\n"
                               "p1 y8 x1 s0 |" + regola + "\n"
                               "p1 y12 x1 s0 | |  Sch. N° 1    |  Sch. N° 2    |\n"
                               "p1 y16 x1 s0 | | 1  2  3  4  5 | 6  7 \n"
                               "p1 y20 x1 s0 | | 2  3  4  5  6 | 7  8 \n"
                               "p1 y24 x1 s0 | | 3  4  5  6  7 | 8  9 \n"
                               "p1 y28 x1 s0 | | 4  5  6  7  8 | 9  10\n"
                               "p1 y32 x1 s0 | | 5  6  7  8  9 | 10 11\n"
                               "p1 y36 x1 s0 |" + regola + "\n");
}

TEST_F(ListaColonne, BlocksSlipsAndTheNinePointCut) {
    auto slip = [](const Dump& d) {
        std::vector<std::string> s;
        for (const std::string& t : d.testi)
            if (t.find("Sch. N°") != std::string::npos) s.push_back(t);
        return s;
    };
    Colonne(25);
    Dump d = Elenca(1);
    EXPECT_EQ(slip(d).size(), 1u);
    // At this size a block holds 25 columns: the title, a rule, the slip heading, five lines of
    // numbers and the closing rule make nine texts.
    EXPECT_EQ(d.testi.size(), 1u + 1 + 1 + 5 + 1);
    Colonne(26);
    d = Elenca(1);
    ASSERT_EQ(slip(d).size(), 2u);
    // Column 26 starts a second block, and slip numbers go on from the five slips of the first.
    EXPECT_EQ(slip(d)[1], " |  Sch. N° 6    |");
    EXPECT_EQ(d.testi.back(), " " + std::string(81, '-'));
    Colonne(100);
    d = Elenca(2);
    // Font index 2 puts 20 columns in a block, four slips, so 100 columns take five blocks.
    ASSERT_EQ(slip(d).size(), 5u);
    EXPECT_EQ(slip(d)[4], " |  Sch. N° 17   |  Sch. N° 18   |  Sch. N° 19   |  Sch. N° 20   |");
    for (const std::string& t : d.testi)
        if (t.rfind(" |", 0) == 0) {
            // A blank and a bar, then four slips of 16 characters, make 66.
            EXPECT_LE(Caratteri(t), 66u);
        }
    // 9 points: every line of the blocks loses three characters; the title stays whole.
    Colonne(35);
    // With 5 as first number of all the columns, the first line of numbers must begin with "5 "
    // once its three leading characters, up to the bar and blank, are gone.
    for (int k = 1; k <= 35; ++k) p.Sistema.Colonne(k, 1) = 5;
    d = Elenca(0);
    EXPECT_EQ(d.testi[0], "Nome = prova   Colonne N° = 35");
    EXPECT_EQ(d.testi[1], std::string(111, '-'));
    EXPECT_EQ(d.testi[3].substr(0, 2), "5 ");
    // Slip numbers keep 16 characters.
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneCondizionate = 1000;
    d = Elenca(2);
    EXPECT_NE(std::find(d.testi.begin(), d.testi.end(),
                        " |  Sch. N° 197  |  Sch. N° 198  |  Sch. N° 199  |  Sch. N° 200  |"),
              d.testi.end());
}

TEST_F(ListaColonne, CountsStopAndTheStoreLimits) {
    // The reduced count of a guarantee development; an integral with no conditioned count uses it too.
    Colonne(40);
    p.Sistema.TipoSviluppo = SviluppoIntegrale;
    p.Sistema.NumColonneCondizionate = 0;
    p.Sistema.NumColonneRidotte = 12;
    EXPECT_EQ(ColonneTabulato(p), 12);
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    p.Sistema.NumColonneCondizionate = 30;
    EXPECT_EQ(ColonneTabulato(p), 12);
    // Count 0: nothing, not even the title.
    p.Sistema.NumColonneRidotte = 0;
    p.Sistema.NumColonneCondizionate = 0;
    EXPECT_TRUE(Elenca(1).testi.empty());

    // "Annulla:" between blocks: no final rule.
    p.Sistema.TipoSviluppo = SviluppoIntegrale;
    Colonne(60);
    bool completa = true;
    Dump d = Elenca(1, 1, &completa);
    EXPECT_FALSE(completa);
    // The stop comes after the first of three blocks: the title and seven texts, with no closing
    // rule.
    EXPECT_EQ(d.testi.size(), 1u + 7);

    // Counters beyond the store: the message once, then only the rows the store holds.
    Colonne(30);
    p.Sistema.NumColonneCondizionate = 5000;
    d = Elenca(1);
    // The dialogs are kept for the whole test, so a count of one also shows that the listings
    // before this asked nothing.
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Troppe Colonne...!");
    EXPECT_EQ(domande.chieste[0].Righe[1], "Verranno visualizzate solamente");
    EXPECT_EQ(domande.chieste[0].Righe[2], "N° Colonne 2000");
    EXPECT_EQ(d.testi[0], "Nome = prova   Colonne N° = 30");
    // Thirty stored columns make two blocks, 25 and 5, of seven texts each, between the title and
    // the final rule.
    EXPECT_EQ(d.testi.size(), 1u + 2 * 7 + 1);
}

TEST_F(Listato, OrthogonalSystemListsProspectNumbersAndColumnsOnly) {
    p.Sistema.DescrizioneSistema = "Ortogonale 4 su 5";
    // Conditions, links and filter columns are in use and their sections are asked for, yet an
    // orthogonal system must print none of them.
    p.Condizioni.CondAttiva[1] = 1;
    p.Condizioni.StatiValori[1][2] = 1;
    p.Condizioni.LinkInUso[1] = 1;
    p.Condizioni.CondAttiva[CondColonneFiltro] = 1;
    Colonne(3);
    const Dump d = Compila({true, true, true, true, true, true});
    const std::vector<std::string> dopoProspetto = Dopo(d, "     1  2  3  4  5  6  7  8  9  10", 20);
    // Twenty texts are asked for and twelve come back, so nothing follows the columns. The block
    // counts six because the rule before it is counted apart.
    EXPECT_EQ(dopoProspetto.size(), 4u + 1 + 6 + 1);  // four grid lines, the rule, one block, the final rule
    EXPECT_EQ(dopoProspetto[5], " |  Sch. N° 1    |");
}

TEST_F(Listato, AnEmptyStartLeavesTheBodyUndrawn) {
    stampante.Guasta = true;  // the document cannot start: StampaAnnullata is set
    const Dump d = Compila({true, true, true, true, true, true});
    EXPECT_TRUE(d.righe.empty());
    EXPECT_TRUE(p.Stampa.StampaInCorso.empty());
}

// ---------------------------------------------------------------- settings and messages

TEST(Tabulato, FontFileAndMessages) {
    CartellaProva c;
    struct Caso {
        const char* byte;
        int indice;
    } casi[] = {{" 7 \r\n", 1}, {"-1 \r\n", 1}, {" 0 \r\n", 0}, {" 2 \r\n", 2}, {"x\r\n", 1}};
    // An index outside 0 to 2, or text that is no number, falls back to 1, the 12 point font. A
    // missing file does the same below.
    for (const Caso& k : casi) {
        c.Scrivi("andor/caratt.txt", k.byte);
        EXPECT_EQ(LeggiCarattereTabulato(c.Percorso()), k.indice) << k.byte;
    }
    std::filesystem::remove(c / "andor/caratt.txt");
    EXPECT_EQ(LeggiCarattereTabulato(c.Percorso()), 1);
    // The file keeps the index of the font, not its measures: the 9 point font is written as 0,
    // with a blank on either side.
    EXPECT_TRUE(ScriviCarattereTabulato(c.Percorso(), {9, 3, 35}));
    EXPECT_EQ(c.Leggi("andor/caratt.txt"), " 0 \r\n");

    DomandeProva d;
    // Errors 482 and 484 share one text in a plain box, while the others go through a dialog of
    // four rows, which the test double keeps in a separate list.
    MostraErroreTabulato(d, 482, "");
    MostraErroreTabulato(d, 484, "");
    ASSERT_EQ(d.caselle.size(), 2u);
    EXPECT_EQ(d.caselle[0].Testo, d.caselle[1].Testo);
    EXPECT_EQ(d.caselle[0].Titolo, " Errore dalla stampante:");
    EXPECT_EQ(std::count(d.caselle[0].Testo.begin(), d.caselle[0].Testo.end(), '\n'), 11);
    EXPECT_NE(d.caselle[0].Testo.find("pannello di controllo del sistema."), std::string::npos);
    MostraErroreTabulato(d, 53, "");
    MostraErroreTabulato(d, 62, "");
    MostraErroreTabulato(d, 483, "");
    // A number with no text of its own gets the general message, which carries the number and,
    // when one is given, the address to write to.
    MostraErroreTabulato(d, 9, "aiuto@esempio.it");
    ASSERT_EQ(d.chieste.size(), 4u);
    EXPECT_EQ(d.chieste[0].Righe, d.chieste[1].Righe);
    EXPECT_EQ(d.chieste[0].Righe[1], "Sistema non elaborato");
    EXPECT_EQ(d.chieste[2].Righe[3], "Usare una stampante che usa la memoria del sistema");
    EXPECT_EQ(d.chieste[3].Titolo, "Errore:");
    EXPECT_EQ(d.chieste[3].Righe[0], "Errore Imprevisto  N° =  9");
    EXPECT_EQ(d.chieste[3].Righe[1], "mandare un E-Mail a  aiuto@esempio.it");

    // The slips' messages say the same of the system; without an address the
    // request to write is left out of both.
    SegnalaErroreStampa(d, 482, "");
    EXPECT_EQ(d.caselle.back().Testo, d.caselle[0].Testo);
    SegnalaErroreStampa(d, 483, "");
    EXPECT_EQ(d.chieste.back().Righe[3], "Usare una stampante che usa la memoria del sistema");
    MostraErroreTabulato(d, 9, "");
    SegnalaErroreStampa(d, 9, "");
    // The last two dialogs are compared with their own first row, so that row may differ between
    // them while the other three must be empty.
    for (std::size_t k = d.chieste.size() - 2; k < d.chieste.size(); ++k)
        EXPECT_EQ(d.chieste[k].Righe, (std::array<std::string, 4>{d.chieste[k].Righe[0], "", "", ""}));
    EXPECT_EQ(MessaggioErroreStampante().find("Windows"), std::string::npos);
}

// ---------------------------------------------------------------- poster

TEST(Montepremi, FileRoundTripAndPoster) {
    CartellaProva c;
    DatiMontepremi d = MontepremiPredefinito();
    LeggiMontepremi(c.Percorso(), d);  // no file: the design texts
    EXPECT_EQ(d.Importi[1], "1.234.567");
    d.Importi[3] = "1.234,50";
    // Fields are stored between double quotes, so quotes inside the text come back as single ones.
    // The comma and the leading blanks survive.
    d.Slogan2 = "  con \"virgolette\", e blanks";
    d.Vincite[2] = "1";
    d.Importi[2] = "2.000.000";
    // Stored as an empty pair of quotes on the first of 14 lines. On reading, an empty field
    // leaves the text already in the structure.
    d.Data = "";
    ScriviMontepremi(c.Percorso(), d);
    const std::string byte = c.Leggi("nebu/montepremi.txt");
    EXPECT_EQ(std::count(byte.begin(), byte.end(), '\n'), 14);
    EXPECT_EQ(byte.substr(0, 4), "\"\"\r\n");
    DatiMontepremi letti = MontepremiPredefinito();
    LeggiMontepremi(c.Percorso(), letti);
    EXPECT_EQ(letti.Data, MontepremiPredefinito().Data);  // "" keeps the design text
    EXPECT_EQ(letti.Importi[3], "1.234,50");
    EXPECT_EQ(letti.Slogan2, "  con 'virgolette', e blanks");
    EXPECT_EQ(letti.Vincite[2], "1");

    // The missing width is split between the two sides and each half rounds up: 5 missing gives 3
    // blanks a side and a text of 41. A text already wide enough is returned as it is.
    EXPECT_EQ(AllargaTesto(std::string(35, 'x'), 40), "   " + std::string(35, 'x') + "   ");
    EXPECT_EQ(AllargaTesto("", 40), std::string(40, ' '));
    EXPECT_EQ(AllargaTesto(std::string(45, 'x'), 40), std::string(45, 'x'));

    StampanteDecimi stampante;
    DomandeProva domande;
    StatoStampa stato;
    // The second round draws the same data through a new preview with the same print state, and
    // must give the same page again.
    for (int volta = 0; volta < 2; ++volta) {
        cPrinterPreview r(stampante, domande, stato);
        DisegnaMontepremi(r, letti);
        ASSERT_EQ(r.Pages(), 1);
        Dump dump;
        RiproduciPagina(r.Pagina(1), dump);
        // The row joins a prize's label, its winners and its amount, here those of index 2 as read
        // back from the file.
        EXPECT_NE(std::find(dump.testi.begin(), dump.testi.end(), "5+1 1    €.2.000.000"), dump.testi.end());
        EXPECT_NE(std::find(dump.testi.begin(), dump.testi.end(), "   " + letti.Slogan1 + "   "), dump.testi.end());
        // The poster has exactly four rectangles. They are counted by the word "rett" in the dump
        // lines.
        EXPECT_EQ(std::count_if(dump.righe.begin(), dump.righe.end(), [](const std::string& s) { return s.find("rett") != std::string::npos; }), 4);
    }
}

}  // namespace
