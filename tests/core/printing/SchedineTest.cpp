/*
 * Checks the calibration files, the slip count, the printing of slips, the coupon page and the
 * calibration editor's calculations. The drawing tests share one path: a cPrinterPreview records a
 * document between ApriDocumentoSchedine and EndDoc, then Riproduci plays one page back as lists
 * of rectangles, lines and texts whose coordinates are compared. The fixture gives each test its
 * own folder, program and scripted answers, and the recorders of a test share the print state in
 * p.Stampa. Tests on the shipped layouts build their own Programma on the source data folder
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/app/TestoFile.h"
#include "core/printing/Cedolina.h"
#include "core/printing/EditorTaratura.h"
#include "core/printing/FileTaratura.h"
#include "core/printing/Schedine.h"
#include "core/printing/SupportoSchedine.h"
#include "core/ticketoffice/Quote.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

// Members are built in this order: p needs the folder of c, and r takes references to stampante,
// domande and p.Stampa. Moving r up would hand it objects not yet constructed.
struct Schedine : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 40000};
    DomandeProva domande;
    StampanteSchedine stampante;
    cPrinterPreview r{stampante, domande, p.Stampa};

    // The column table must have room before Colonne() writes into it.
    void SetUp() override { p.Sistema.Colonne.Alloca(40000); }
    // Model 1 with ten rows of five numbers: number n at row (n-1)/5+1, column (n-1)%5+1.
    void ModelloUno() {
        // The shape is set by hand, so tests of the drawing need no calibration files. Tables
        // count from 1: number 7 goes to row 2, column 2, and 50 to row 10, column 5.
        p.Varie.ModelloSchedina = 1;
        p.Varie.ColonnePannello = 5;
        p.Varie.RighePannello = 10;
        for (int n = 1; n <= 50; ++n) p.Varie.FormaPannello[(n - 1) / 5 + 1][(n - 1) % 5 + 1] = n;
    }
    // Fills n columns with five different numbers from 1 to 50: column 1 gets 9, 16, 23, 30, 37.
    // Steps of 7 cannot meet within five picks, but they can wrap: column 40 starts with 48, then
    // 5. Both column counts are set, so the in-memory and the final figure agree.
    void Colonne(int n) {
        for (int k = 1; k <= n; ++k)
            for (int q = 1; q <= 5; ++q) p.Sistema.Colonne(k, q) = static_cast<uint8_t>((k + q * 7) % 50 + 1);
        p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = n;
    }
    // The defaults depend on ModelloSchedina and also set the panel layout in p.Impostazioni, so
    // choose the model before calling this.
    DatiSchedina Dati() {
        DatiSchedina d;
        ValoriPredefinitiTaratura(p.Varie.ModelloSchedina, d.Taratura, p.Impostazioni);
        return d;
    }
};

// ---- files -------------------------------------------------------------------

TEST_F(Schedine, CalibrationFilesByteExactAndReadBackByEveryReader) {
    ValoriTaratura v;
    ImpostazioniShell pannelli;
    ValoriPredefinitiTaratura(1, v, pannelli);
    // Set after the defaults, which write the panel layout as well.
    pannelli.PannelliOrizzontali = 5;
    pannelli.PannelliVerticali = 1;
    const std::string txx = ByteValoriTaratura(v, pannelli);
    // Eight values, each between blanks, with the vertical start before the horizontal one. The
    // second line opens with the distances between panels, 770 across and 400 down, then 5 panels
    // across and 1 down.
    EXPECT_EQ(txx.substr(0, txx.find('\n') + 1), " 3150  1100  400  389  210  1000  1  210 \r\n");
    EXPECT_EQ(txx.substr(txx.find('\n') + 1, 23), " 770  400  5  1  0  0  ");

    // A panel wider than tall: 12 across, 5 down, as the UK layout.
    FormaTaratura f;
    f.NumeriNellaScheda = 50;
    f.Ascendente = 1;
    // Free boxes in each of the first five rows: 12 + 11 + 9 + 9 + 9 = 50, exactly the numbers to
    // place. The boxes after them are blocked.
    const int libere[5] = {12, 11, 9, 9, 9};
    for (int riga = 0; riga < 5; ++riga)
        for (int col = libere[riga]; col < 16; ++col) f.StatoCaselle[riga][col] = CasellaBloccata;
    // This blocked box lies beyond the fiftieth number, so it cannot change the panel shape. It is
    // there to show that the file keeps the state of boxes which carry no number.
    f.StatoCaselle[9][2] = CasellaBloccata;
    CalcolaFormaPannello(NumeraCaselle(f.StatoCaselle, 50, false, true), f.FormaPannello, f.ColonnePannello,
                         f.RighePannello);
    ASSERT_EQ(f.ColonnePannello, 12);
    ASSERT_EQ(f.RighePannello, 5);
    ScriviFormaTaratura(c.Percorso(), "UK", f);
    ScriviValoriTaratura(c.Percorso(), "UK", v, pannelli);
    const std::string txr = c.Leggi("nebu/UK.txr");
    EXPECT_EQ(txr.substr(0, 10), " 12  5 \r\n ");
    // The search starts before the closing line break, so it finds the break that ends the line
    // before the last; adding 2 skips that break.
    const std::string ultima = txr.substr(txr.rfind("\r\n", txr.size() - 3) + 2);
    EXPECT_EQ(ultima, " 50 " + std::string(10, ' ') + " 0  1 \r\n");
    // " 50 " takes four characters and ten blanks follow, which makes 14. The 0 of 50 cannot
    // match, because a blank must stand before it.
    EXPECT_EQ(ultima.find(" 0 "), 14u);  // the orientation's leading blank in column 15
    // One line for the panel size, 16 * 16 = 256 for the boxes and one for the closing values.
    EXPECT_EQ(std::count(txr.begin(), txr.end(), '\n'), 258);

    // The start-up readers take across before down.
    p.Varie.ModelloSchedina = 8;
    // Model 8 reads the UK files just written. In them row 1 ends with 12 in column 12, and row 5
    // holds 42 to 50 in columns 1 to 9.
    ScegliModelloSchedina(p.Varie, p.Cartella);
    EXPECT_EQ(p.Varie.ColonnePannello, 12);
    EXPECT_EQ(p.Varie.RighePannello, 5);
    EXPECT_EQ(p.Varie.FormaPannello[1][12], 12);
    EXPECT_EQ(p.Varie.FormaPannello[5][9], 50);
    LeggiTaratura(c.Percorso(), "UK", p.Impostazioni);
    EXPECT_EQ(p.Impostazioni.DistanzaPannelliOrizzontale, 770);
    EXPECT_EQ(p.Impostazioni.DistanzaPannelliVerticale, 400);
    EXPECT_EQ(p.Impostazioni.PannelliOrizzontali, 5);
    EXPECT_EQ(p.Impostazioni.PannelliVerticali, 1);

    // The editor's and the print window's readers give back what was written.
    FormaTaratura letta;
    // Asked for in lower case on purpose: the name on disk is UK. The readers return an error
    // message, so an empty one means success.
    EXPECT_EQ(LeggiStatoCaselle(c.Percorso(), "uk", letta), "");
    EXPECT_EQ(letta.StatoCaselle, f.StatoCaselle);
    EXPECT_EQ(letta.NumeriNellaScheda, 50);
    EXPECT_EQ(letta.Ascendente, 1);
    ValoriTaratura v2;
    ImpostazioniShell pannelli2;
    EXPECT_EQ(LeggiValoriTaratura(c.Percorso(), "UK", v2, pannelli2), "");
    EXPECT_EQ(v2, v);
    // Writing what was read gives the same bytes, so opening and saving a calibration does not
    // alter its file.
    EXPECT_EQ(ByteValoriTaratura(v2, pannelli2), txx);
}

TEST_F(Schedine, ShortAndDamagedCalibrationFiles) {
    ValoriTaratura v;
    ImpostazioniShell pannelli;
    // A marker value: the file below has only its first line, so the reader must leave the panel
    // layout alone.
    pannelli.PannelliOrizzontali = 9;
    c.Scrivi("nebu/Prova.txx", "-1000  2  3  4  5  6  7  8 \r\n");
    EXPECT_EQ(LeggiValoriTaratura(c.Percorso(), "Prova", v, pannelli), "");
    EXPECT_EQ(v.PosizioneStampaY, -1000);
    EXPECT_EQ(v.MarcatoreX, 8);
    EXPECT_EQ(pannelli.PannelliOrizzontali, 9);

    // Each number read sets its value: five numbers, five values; an unreadable
    // item ends the reading with its message.
    c.Scrivi("nebu/Prova.txx", " 11  12  13  14  15 \r\n");
    EXPECT_EQ(LeggiValoriTaratura(c.Percorso(), "Prova", v, pannelli), "");
    // The same v is reused, so 6, 7 and 8 are left over from the file read before. The order of
    // these steps matters.
    EXPECT_EQ(v, (ValoriTaratura{11, 12, 13, 14, 15, 6, 7, 8}));
    c.Scrivi("nebu/Prova.txx", " 1  2  x  4 \r\n");
    EXPECT_NE(LeggiValoriTaratura(c.Percorso(), "Prova", v, pannelli), "");
    // Only 1 and 2 come before the unreadable item. The 4 after it is not taken, and the third
    // value stays 13 from the previous file.
    EXPECT_EQ(v, (ValoriTaratura{1, 2, 13, 14, 15, 6, 7, 8}));

    FormaTaratura f;
    // Another marker: the file below stops before the closing line that holds this count, so 7
    // must survive.
    f.NumeriNellaScheda = 7;
    // After the panel size comes one line per box, its position and its state. Positions count
    // from 1 along the first row, so position 3 is StatoCaselle[0][2].
    c.Scrivi("nebu/Prova.txr", " 5  10 \r\n 1  200 \r\n 2  0 \r\n 3  200 \r\n");
    EXPECT_EQ(LeggiStatoCaselle(c.Percorso(), "Prova", f), "");
    EXPECT_EQ(f.StatoCaselle[0][0], 200);
    EXPECT_EQ(f.StatoCaselle[0][2], 200);
    EXPECT_EQ(f.NumeriNellaScheda, 7);

    OpzioniStampaSchedine o;
    c.Scrivi("nebu/variestampa.txt", " 1  2  1 \r\n");
    EXPECT_EQ(LeggiOpzioniStampa(c.Percorso(), o), "");
    EXPECT_EQ(o.ModoStampaSchedine, 2);
    EXPECT_EQ(o.ConsumoInchiostro, 0);
}

// A model is calibrated only with both files holding something; the notice
// names what is missing and answers "Sì" only to "Sì".
TEST_F(Schedine, MissingCalibrationIsNamedAndOffered) {
    struct Caso {
        const char* txx;  // nullptr: no file
        const char* txr;
        std::vector<std::string> mancanti;
        const char* riga2;
    } casi[] = {
        {nullptr, nullptr, {"PERSONAL1.txx", "PERSONAL1.txr"}, "mancano i file nebu/PERSONAL1.txx e .txr."},
        {" 1 \r\n", nullptr, {"PERSONAL1.txr"}, "manca il file nebu/PERSONAL1.txr."},
        {" 1 \r\n", "", {"PERSONAL1.txr"}, "manca il file nebu/PERSONAL1.txr."},  // empty: no shape
        {"", " 5  10 \r\n", {"PERSONAL1.txx"}, "manca il file nebu/PERSONAL1.txx."},
        {" 1 \r\n", " 5  10 \r\n", {}, nullptr},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(::testing::PrintToString(k.mancanti));
        // All cases use the same folder and name, so the files of the previous case must go first.
        // Removing a file that does not exist is not an error.
        std::filesystem::remove(c / "nebu/PERSONAL1.txx");
        std::filesystem::remove(c / "nebu/PERSONAL1.txr");
        if (k.txx) c.Scrivi("nebu/PERSONAL1.txx", k.txx);
        if (k.txr) c.Scrivi("nebu/PERSONAL1.txr", k.txr);
        const std::vector<std::string> mancanti = FileTaraturaMancanti(c.Percorso(), "PERSONAL1");
        EXPECT_EQ(mancanti, k.mancanti);
        // With nothing missing there is no notice to test.
        if (mancanti.empty()) continue;
        // The last value is the notice's own mode passed as an answer: neither Yes nor Cancel, it
        // must count as a refusal too.
        for (int risposta : {int(RispostaSi), int(RispostaAnnulla), int(ModoAvvisoSiAnnullaIcona1)}) {
            domande.risposte = {risposta};
            EXPECT_EQ(ProponiTaratura(domande, "PERSONAL1", mancanti), risposta == RispostaSi);
        }
        // The three questions differ only in the answer given, so checking the last one is enough.
        const Messaggio& m = domande.chieste.back();
        EXPECT_EQ(m.Modo, ModoAvvisoSiAnnullaIcona1);
        EXPECT_EQ(m.Titolo, "Schedina non tarata:");
        EXPECT_EQ(m.Righe[0], "La schedina PERSONAL1 non è tarata:");
        EXPECT_EQ(m.Righe[1], k.riga2);
        EXPECT_EQ(m.Righe[3], "Aprire ora la Taratura Stampante?");
    }
    // Found whatever the case of the names on disk, as every reader finds them.
    c.Scrivi("nebu/uk.TXX", " 1 \r\n");
    c.Scrivi("nebu/Uk.txr", " 5  10 \r\n");
    EXPECT_TRUE(FileTaraturaMancanti(c.Percorso(), "UK").empty());
}

// ---- slip count and run ------------------------------------------------------

TEST_F(Schedine, SlipCountAndItsRefusals) {
    ConteggioSchedine conto;
    // With no columns in memory the count is refused, the user is told, and the print is marked as
    // cancelled.
    EXPECT_FALSE(ContaSchedine(p, domande, conto));
    EXPECT_EQ(domande.chieste.back().Titolo, "Colonne inesistenti:");
    EXPECT_TRUE(p.Stampa.StampaAnnullata);

    p.Impostazioni.PannelliOrizzontali = 5;
    // Zero panel rows would make a slip of no columns. The count corrects it to 1 in the settings
    // themselves, as checked after the loop.
    p.Impostazioni.PannelliVerticali = 0;
    struct Caso {
        int colonne, schedine;
    };
    // A part-filled slip counts as a whole one: at five columns a slip, 11 columns need 3 slips,
    // 10 need 2 and 1 needs 1.
    for (const Caso k : {Caso{11, 3}, Caso{10, 2}, Caso{1, 1}}) {
        p.Sistema.NumColonneInMemoria = k.colonne;
        ASSERT_TRUE(ContaSchedine(p, domande, conto));
        EXPECT_EQ(conto.NumeroSchedine, k.schedine) << k.colonne;
        EXPECT_EQ(conto.ColonnePerSchedina, 5);
    }
    EXPECT_EQ(p.Impostazioni.PannelliVerticali, 1);
    // With one panel a slip the number of slips equals the number of columns, which puts the limit
    // exactly between 32750, accepted, and 32751, refused.
    p.Impostazioni.PannelliOrizzontali = 1;
    p.Sistema.NumColonneInMemoria = 32750;
    EXPECT_TRUE(ContaSchedine(p, domande, conto));
    EXPECT_EQ(conto.NumeroSchedine, 32750);
    p.Sistema.NumColonneInMemoria = 32751;
    EXPECT_FALSE(ContaSchedine(p, domande, conto));
    EXPECT_EQ(domande.chieste.back().Titolo, "Troppe Schedine da stampare:");
    EXPECT_EQ(domande.chieste.back().Righe[1], "Troppe schedine da stampare:  32751");
}

TEST_F(Schedine, RunRecordsOnlyTheSlipsItDrawsWithTheirLabels) {
    ModelloUno();
    p.Sistema.NomeSistema = "prova";
    // Costs are in ten-thousandths of a euro: 20000 is 2,00, so a slip of five columns costs the
    // 10,00 expected in the labels below.
    p.Varie.CostoColonna = 20000;
    LavoroSchedine l;
    l.ColonnePerSchedina = 5;
    l.Base = Dati();
    l.Base.StampaNumeroSchedina = 1;
    struct Caso {
        int colonne, pagine, ultimeMarche;
    };
    // With 11 columns the third slip holds a single column, hence 5 marks; with 10 the second slip
    // is full, 5 * 5 = 25. Marks left over from the slip before would show up here.
    for (const Caso k : {Caso{11, 3, 5}, Caso{10, 2, 25}}) {
        // A fresh recorder for each case, so that pages count from 1 again.
        cPrinterPreview rec(stampante, domande, p.Stampa);
        Colonne(k.colonne);
        // Rounds up: (11 + 4) / 5 = 3 and (10 + 4) / 5 = 2.
        l.StampaAlNumero = (k.colonne + 4) / 5;
        ApriDocumentoSchedine(rec);
        EXPECT_EQ(EseguiStampaSchedine(p, rec, l, false, {}), l.StampaAlNumero);
        rec.EndDoc();
        EXPECT_EQ(rec.Pages(), k.pagine) << k.colonne;
        EXPECT_EQ(Riproduci(rec, k.pagine).rettangoli.size(), static_cast<size_t>(k.ultimeMarche)) << k.colonne;
        EXPECT_TRUE(p.Stampa.StampaInCorso.empty());
    }
    // Slips 2 and 3 of 15 columns: slip 2 starts with column 6 and the label
    // carries the slip's number and the cost of its columns.
    cPrinterPreview rec(stampante, domande, p.Stampa);
    Colonne(15);
    l.StampaDalNumero = 2;
    l.StampaAlNumero = 3;
    ApriDocumentoSchedine(rec);
    DisegnaCedolina(p, rec, 1, 0);  // the caller draws the coupon only from slip 1: here it heads the range
    // With true the first slip starts on a new page, because the coupon already fills page 1.
    // Slips 2 and 3 then fall on pages 2 and 3; with false, as above, the first slip uses the page
    // already open.
    EseguiStampaSchedine(p, rec, l, true, {});
    rec.EndDoc();
    ASSERT_EQ(rec.Pages(), 3);
    EXPECT_NE(Riproduci(rec, 2).Testo("prova =2= €10,00"), nullptr);
    const PaginaSchedina terza = Riproduci(rec, 3);
    ASSERT_NE(terza.Testo("prova =3= €10,00"), nullptr);
    EXPECT_EQ(terza.Testo("prova =3= €10,00")->L, 1000);

    // A stop asked after the first slip draws one more and ends.
    cPrinterPreview ferma(stampante, domande, p.Stampa);
    Colonne(40);
    // 40 columns at five a slip make 8 slips, so the run has plenty left when it is stopped.
    l.StampaDalNumero = 1;
    l.StampaAlNumero = 8;
    ApriDocumentoSchedine(ferma);
    int chiamate = 0;
    // The callback asks for the stop on its first call only. The run must remember it, draw slip 2
    // and return 2 instead of going on to 8.
    EXPECT_EQ(EseguiStampaSchedine(p, ferma, l, false, [&](int32_t) { return ++chiamate == 1; }), 2);
    EXPECT_EQ(p.Stampa.StatoStampa, 0);
}

// ---- marks -------------------------------------------------------------------

std::vector<std::array<int32_t, 4>> Marche(const PaginaSchedina& pagina) {
    // Left, top, right and bottom of each rectangle, kept in drawing order, since callers compare
    // marks by index.
    std::vector<std::array<int32_t, 4>> m;
    for (const Disegnato& d : pagina.rettangoli) m.push_back({d.L, d.T, d.R, d.B});
    return m;
}

TEST_F(Schedine, MarksOfOneColumnMoveWithItsSlot) {
    ModelloUno();
    DatiSchedina d = Dati();
    CaselleEuroNumeri euro{};
    std::vector<std::array<int32_t, 4>> marche[2];
    for (int volta = 0; volta < 2; ++volta) {
        // Slots count from 1, so the second round marks the same five numbers two panels further
        // on.
        const int slot = volta == 0 ? 1 : 3;
        TabellaColonneSchedina t{};
        for (int n = 1; n <= 5; ++n) t[slot][n] = 1;
        cPrinterPreview rec(stampante, domande, p.Stampa);
        ApriDocumentoSchedine(rec);
        DisegnaPannelloSchedina(p, rec, t, euro, d);
        rec.EndDoc();
        marche[volta] = Marche(Riproduci(rec, 1));
    }
    ASSERT_EQ(marche[0].size(), 5u);
    // The first mark starts at the calibration's 1100 across and 3150 down and is 210 a side, so
    // it ends at 1310 and 3360.
    EXPECT_EQ(marche[0][0], (std::array<int32_t, 4>{1100, 3150, 1310, 3360}));
    // A panel is five cells of 400 plus the gap of 770, 2770 in all; two panels make 5540. The
    // tops must not change, because the slots lie side by side.
    const int32_t spostamento = 2 * (400 * 5 + 770);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(marche[1][i][0], marche[0][i][0] + spostamento);
        EXPECT_EQ(marche[1][i][1], marche[0][i][1]);
    }
    EXPECT_EQ(p.Impostazioni.PannelliOrizzontali, 5);
    EXPECT_EQ(p.Varie.FormaPannello[1][11], 0);  // the drawing never writes the panel shape
}

TEST_F(Schedine, EuroNumeriCellsInkAndTwinModels) {
    std::array<int16_t, 13> stato{};
    stato[12] = 1;
    CaselleEuroNumeri c4{}, c3{};
    SegnaEuroNumeriSchedina(4, stato, c4);
    EXPECT_EQ(std::count(c4.begin(), c4.end(), 1), 1);
    EXPECT_EQ(c4[3], 1);
    // Models lay out their EuroNumeri cells differently: for model 3, states 1 and 12 set together
    // still mark a single cell, while model 4 shows 12 in its fourth cell.
    stato[1] = 1;
    SegnaEuroNumeriSchedina(3, stato, c3);
    EXPECT_EQ(std::count(c3.begin(), c3.end(), 1), 1);
    EXPECT_EQ(c3[2], 1);

    EXPECT_EQ(ColoreInchiostro(0), 0);
    EXPECT_EQ(ColoreInchiostro(1), 0);
    // Levels 0 and 1 both print black; 2 and 3 print ever lighter greys.
    EXPECT_EQ(ColoreInchiostro(2), 0x808080);
    EXPECT_EQ(ColoreInchiostro(3), 0xC0C0C0);

    ModelloUno();
    TabellaColonneSchedina t{};
    // Numbers 10 to 14 straddle two rows of the panel: 10 closes row 2, the others open row 3.
    for (int n = 10; n <= 14; ++n) t[2][n] = 1;
    CaselleEuroNumeri euro{};
    SegnaEuroNumeriSchedina(2, stato, euro);
    std::vector<std::array<int32_t, 4>> modelli[2];
    for (int volta = 0; volta < 2; ++volta) {
        // Only the model number changes, while the hand-made shape stays, so any difference in the
        // marks comes from the model. Dati() is called after it because its defaults depend on the
        // model.
        p.Varie.ModelloSchedina = volta == 0 ? 2 : 7;
        DatiSchedina d = Dati();
        d.PannelliUsati = 2;
        d.ConsumoInchiostro = 2;
        cPrinterPreview rec(stampante, domande, p.Stampa);
        ApriDocumentoSchedine(rec);
        DisegnaPannelloSchedina(p, rec, t, euro, d);
        rec.EndDoc();
        const PaginaSchedina pagina = Riproduci(rec, 1);
        modelli[volta] = Marche(pagina);
        for (const Disegnato& m : pagina.rettangoli) EXPECT_EQ(m.Colore, 0x808080);
    }
    // Five numbers in panel 2, plus the two EuroNumeri repeated in both panels used: 5 + 2 * 2 =
    // 9.
    EXPECT_EQ(modelli[0].size(), 5u + 2 * 2);
    EXPECT_EQ(modelli[0], modelli[1]);
}

// Every shipped layout: 1..50 once per panel, and with its own calibration
// every mark of a fully marked slip on the page, clear of the other marks.
TEST(SchedineSpedite, EveryShippedLayoutFitsItsSlip) {
    const std::filesystem::path dati = QS_DATI_SORGENTE;
    const std::pair<int, const char*> modelli[] = {{1, "FRANCIA"},  {2, "SVIZZERA"},  {3, "LUXEMBOU"}, {4, "AUTRICHI"},
                                                   {5, "PORTUGAIS"}, {6, "ESPAGNOL"}, {7, "SVIZZERA"}, {8, "UK"}};
    for (const auto& [modello, nome] : modelli) {
        SCOPED_TRACE(nome);
        // Room for ten columns is enough: the slip is marked from a table built here, not from
        // stored columns.
        Programma p(dati, 10);
        p.Varie.ModelloSchedina = static_cast<int16_t>(modello);
        ScegliModelloSchedina(p.Varie, p.Cartella);
        // A multiset keeps repetitions. A total of 50 with each number present once excludes both
        // gaps and doubles.
        std::multiset<int> numeri;
        for (int r = 1; r <= 16; ++r)
            for (int c = 1; c <= 16; ++c)
                if (p.Varie.FormaPannello[r][c] > 0) numeri.insert(p.Varie.FormaPannello[r][c]);
        ASSERT_EQ(numeri.size(), 50u);
        for (int n = 1; n <= 50; ++n) EXPECT_EQ(numeri.count(n), 1u) << n;

        DatiSchedina d;
        EXPECT_EQ(LeggiValoriTaratura(dati, nome, d.Taratura, p.Impostazioni), "");
        TabellaColonneSchedina t;
        // Every number in every slot and every EuroNumeri cell is marked, the fullest slip
        // possible, so a collision between any two marks must appear.
        for (auto& riga : t) riga.fill(1);
        CaselleEuroNumeri euro;
        euro.fill(1);
        d.PannelliUsati = p.Impostazioni.PannelliOrizzontali * p.Impostazioni.PannelliVerticali;
        DomandeProva domande;
        StampanteSchedine stampante;
        cPrinterPreview rec(stampante, domande, p.Stampa);
        ApriDocumentoSchedine(rec);
        DisegnaPannelloSchedina(p, rec, t, euro, d);
        rec.EndDoc();
        const auto marche = Marche(Riproduci(rec, 1));
        const BloccoEuroNumeri blocco = BloccoEuroNumeriModello(modello);
        // Each panel has its 50 numbers and its own EuroNumeri block, whose rows and cells depend
        // on the model.
        EXPECT_EQ(marche.size(), static_cast<size_t>(d.PannelliUsati * (50 + blocco.Righe * blocco.Celle)));
        for (size_t i = 0; i < marche.size(); ++i) {
            const auto& m = marche[i];
            // The page limits are in hundredths of a millimetre: 200 by 287 mm.
            EXPECT_TRUE(m[0] >= 0 && m[1] >= 0 && m[2] <= 20000 && m[3] <= 28700) << m[0] << " " << m[1];
            for (size_t j = i + 1; j < marche.size(); ++j) {
                const auto& n = marche[j];
                // Two rectangles overlap only if they overlap both across and down. The
                // comparisons are strict, so marks that merely touch pass; j starts after i, so
                // each pair is checked once.
                EXPECT_FALSE(m[0] < n[2] && n[0] < m[2] && m[1] < n[3] && n[1] < m[3]) << m[0] << " " << m[1];
            }
        }
    }
}

// A printer of A4 paper with even margins at 600 dots an inch.
struct StampanteMargini : StampanteSchedine {
    explicit StampanteMargini(float margine) : Margine(margine) {}
    float Margine;
    // The printable area is the paper less the margin on both sides: with 5 mm, 200 by 287 mm,
    // which at 600 dots an inch rounds to 4724 by 6780 pixels.
    MisureStampante Misure() override {
        MisureStampante m;
        m.CartaLarghezzaMm = 210;
        m.CartaAltezzaMm = 297;
        m.LarghezzaMm = 210 - 2 * Margine;
        m.AltezzaMm = 297 - 2 * Margine;
        m.DpiX = m.DpiY = 600;
        m.OffsetXMm = m.OffsetYMm = Margine;
        m.LarghezzaPixel = static_cast<int32_t>(std::lround(m.LarghezzaMm / 25.4 * 600));
        m.AltezzaPixel = static_cast<int32_t>(std::lround(m.AltezzaMm / 25.4 * 600));
        return m;
    }
};

TEST(SchedineSpedite, ASlipUnitIsAHundredthOfAMillimetreOnEveryPrinter) {
    const std::filesystem::path dati = QS_DATI_SORGENTE;
    // Model 9 has no shipped calibration: the editor's defaults on model 1's panel.
    const std::pair<int, const char*> modelli[] = {{1, "FRANCIA"}, {8, "UK"}, {9, "FRANCIA"}};
    for (const float margine : {5.0f, 3.4f, 6.35f}) {
        for (const auto& [modello, nome] : modelli) {
            SCOPED_TRACE(std::to_string(margine) + " mm, model " + std::to_string(modello));
            Programma p(dati, 10);
            p.Varie.ModelloSchedina = 1;
            // Loads model 1's panel shape, which stays in use when the model number changes below.
            // For model 8, then, only the distances and the model's own EuroNumeri are the UK's.
            ScegliModelloSchedina(p.Varie, p.Cartella);
            DatiSchedina d;
            ASSERT_EQ(LeggiValoriTaratura(dati, nome, d.Taratura, p.Impostazioni), "");
            p.Varie.ModelloSchedina = static_cast<int16_t>(modello);
            // Comes after the file has been read, so the defaults replace the values of FRANCIA.
            if (modello == 9) ValoriPredefinitiTaratura(9, d.Taratura, p.Impostazioni);
            TabellaColonneSchedina t;
            for (auto& riga : t) riga.fill(1);
            CaselleEuroNumeri euro;
            euro.fill(1);
            d.PannelliUsati = 1;
            DomandeProva domande;
            StampanteSchedine unita;
            StampanteMargini stampante(margine);
            // The same slip is drawn twice, once on the plain test printer, whose units are
            // hundredths of a millimetre, and once on the 600-dot one. The first gives the
            // expected places for the second.
            cPrinterPreview inUnita(unita, domande, p.Stampa), suCarta(stampante, domande, p.Stampa);
            for (cPrinterPreview* rec : {&inUnita, &suCarta}) {
                ApriDocumentoSchedine(*rec);
                DisegnaPannelloSchedina(p, *rec, t, euro, d);
                rec->EndDoc();
            }
            const auto attese = Marche(Riproduci(inUnita, 1)), marche = Marche(Riproduci(suCarta, 1));
            ASSERT_EQ(marche.size(), attese.size());
            // More than the 50 numbers, so the EuroNumeri marks are compared as well.
            ASSERT_GT(marche.size(), 50u);
            // A pixel is about 0.042 mm, so the tolerance of 0.05 on each edge allows little more
            // than one pixel of rounding. A side has two edges and gets 0.1 around its 2.1 mm.
            const double mmPixel = 25.4 / 600;
            for (size_t i = 0; i < marche.size(); ++i) {
                for (int k = 0; k < 4; ++k) EXPECT_NEAR(marche[i][k] * mmPixel, attese[i][k] / 100.0, 0.05) << i;
                EXPECT_NEAR((marche[i][2] - marche[i][0]) * mmPixel, 2.1, 0.1);
                EXPECT_NEAR((marche[i][3] - marche[i][1]) * mmPixel, 2.1, 0.1);
            }
        }
    }
}

// ---- coupon page -------------------------------------------------------------

TEST(QuotaCedolina, SharesRoundedToTwoDecimalsWithEveryPair) {
    struct Caso {
        int colonne, coppie, quote;
        const char* testo;
    };
    // A column costs 1,00 here. Twenty columns in three shares give 6,666, printed as 6,67; ten
    // columns with three pairs cost 30,00, so a third is 10,00. With no columns there is no cost
    // and the text is empty.
    for (const Caso k : {Caso{10, 1, 3, "3,33"}, Caso{20, 1, 3, "6,67"}, Caso{12, 1, 3, "4,00"}, Caso{10, 3, 3, "10,00"},
                         Caso{0, 1, 3, ""}, Caso{50, 1, 4, "12,50"}}) {
        EXPECT_EQ(TestoQuota(k.colonne, 10000, k.coppie, k.quote), k.testo) << k.colonne << " " << k.coppie;
    }
}

// A share that would print 0,00 (0,50 in 450 shares) is asked for before the
// print; one that reads a cent or more, or a single share, is not.
TEST(QuotaCedolina, UnaQuotaSottoIlCentesimoVieneChiesta) {
    const std::optional<Messaggio> m = QuotaSottoIlCentesimo(1, 5000, 1, 450);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Modo, ModoAvvisoSiNo);
    EXPECT_EQ(m->Righe[0], "Con 450 quote ogni quota costa meno di un centesimo:");
    EXPECT_EQ(m->Righe[3], "Stampare comunque?");
    // What counts is the printed figure: 0,50 in 100 shares is half a cent, which rounds up to
    // 0,01 and raises no question.
    for (const auto& [colonne, quote] : {std::pair{1, 50}, std::pair{1, 100}, std::pair{1, 1}, std::pair{0, 450}})
        EXPECT_FALSE(QuotaSottoIlCentesimo(colonne, 5000, 1, quote)) << colonne << " " << quote;
}

TEST_F(Schedine, CouponPageOfTheForecast) {
    ModelloUno();
    // Twelve columns at 1,00 in three shares give the 4,00 looked for below.
    Colonne(12);
    p.Sistema.NumeroQuote = 3;
    p.Varie.CostoColonna = 10000;
    p.Sistema.NomeSistema = "prova";
    // State 2 is a fixed number and 1 a plain one. The count of numbers includes the fixed one,
    // hence 2 numbers with 1 fixed.
    p.Sistema.StatoNumeri[7] = 2;
    p.Sistema.StatoNumeri[23] = 1;
    ApriDocumentoSchedine(r);
    // A zero third argument draws nothing and returns false, so the document still has the single
    // page of the next call.
    EXPECT_FALSE(DisegnaCedolina(p, r, 0, 0));
    EXPECT_TRUE(DisegnaCedolina(p, r, 1, 0));
    r.EndDoc();
    EXPECT_EQ(r.Pages(), 1);
    const PaginaSchedina pagina = Riproduci(r, 1);
    const Disegnato* quota = pagina.Testo("4,00");
    ASSERT_NE(quota, nullptr);
    EXPECT_EQ(quota->L, 2300);
    EXPECT_EQ(quota->T, 5680);
    EXPECT_NE(pagina.Testo("Numeri Fissi    = 7,"), nullptr);
    EXPECT_NE(pagina.Testo(" 2 Numeri Con 1 Fisse"), nullptr);
    // The first ten numbers on one line: a number in play shows its figure, the others a dash.
    EXPECT_NE(pagina.Testo(" -  -  -  -  -  -  7  -  -  - "), nullptr);
    EXPECT_EQ(pagina.rettangoli.size(), 6u);
    EXPECT_EQ(pagina.rettangoli[5].L, 525);

    // Turned for model 1: the single cost of exactly seven characters at its point.
    p.Sistema.NumeroQuote = 1;
    // The document in r is already closed, so the turned coupon needs a recorder of its own.
    cPrinterPreview ruotata(stampante, domande, p.Stampa);
    ApriDocumentoSchedine(ruotata);
    DisegnaCedolina(p, ruotata, 1, 1);
    ruotata.EndDoc();
    const PaginaSchedina turned = Riproduci(ruotata, 1);
    const Disegnato* costo = turned.Testo("€ 12,00");
    ASSERT_NE(costo, nullptr);
    EXPECT_EQ(costo->L, 5650);
    EXPECT_EQ(costo->T, 7550);
    // Escapement is in tenths of a degree: 900 is a quarter turn, with the text running upwards.
    EXPECT_EQ(costo->Font.Escapement, 900);
}

// The coupon prints the very share the shares window shows: one rounding, so
// that the shares add up to the cost the player was told.
TEST_F(Schedine, CouponShareIsTheSharesWindowFigure) {
    struct Caso {
        int64_t costoColonna, colonne;
        int32_t coppie, quote;
        const char* quota;
    };
    // The cases sit where rounding or size can go astray. 0,01 in two shares is exactly half a
    // cent and rounds up; 5'000 * 2'118'760 * 66 is 69919080,00, and a 9'999th of it is 6992,607.
    // The last cost is far beyond 32 bits.
    const Caso casi[] = {
        {155'000, 1, 1, 3, "5,17"},     {100'000, 1, 1, 3, "3,33"},   {10'000, 1, 1, 7, "0,14"},
        {100, 1, 1, 2, "0,01"},         {120'000, 1, 1, 4, "3,00"},   {10'000, 20, 1, 3, "6,67"},
        {10'000, 10, 3, 7, "4,29"},     {5'000, 2'118'760, 66, 9'999, "6992,61"},
        {1'234'567'800, 40'000, 3, 7, "2116401942,86"},
    };
    ModelloUno();
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.quota);
        p.Varie.CostoColonna = k.costoColonna;
        p.Varie.CoppieEuroNumeri = k.coppie;
        // All three counts get the same value, so both figures rest on the same columns whichever
        // count each of them reads.
        p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = p.Sistema.NumColonneRidotte = k.colonne;
        p.Sistema.NumeroQuote = k.quote;
        const std::string finestra = TestoQuotaFinestra(CostoSistemaQuote(p.Sistema, p.Varie, 0), k.quote);
        EXPECT_EQ(finestra, k.quota);

        cPrinterPreview cedola(stampante, domande, p.Stampa);
        ApriDocumentoSchedine(cedola);
        ASSERT_TRUE(DisegnaCedolina(p, cedola, 1, 0));
        cedola.EndDoc();
        const PaginaSchedina pagina = Riproduci(cedola, 1);
        // A long amount is printed at another height, 6100 instead of 5680, so the share is found
        // by its place and its text is compared afterwards.
        const auto quota = std::find_if(pagina.testi.begin(), pagina.testi.end(), [](const Disegnato& d) {
            return d.L == 2300 && (d.T == 5680 || d.T == 6100);  // the share, large or long
        });
        // Must stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(quota, pagina.testi.end());
        EXPECT_EQ(quota->Testo, finestra);
    }
}

TEST(Cruciverba, GridFontAndStrokes) {
    struct Caso {
        int righe, colonne, font;
    };
    for (const Caso k : {Caso{7, 7, 22}, Caso{5, 5, 8}, Caso{20, 10, 8}, Caso{10, 9, 18}, Caso{12, 13, 14}})
        EXPECT_EQ(FontGrigliaCruciverba(k.righe, k.colonne), k.font) << k.righe << "x" << k.colonne;

    // 7 x 7: runs of 6 and 5 cells in each direction; the main diagonals are spared.
    const auto sette = TrattiCruciverba(7, 7);
    // In each direction a 7 x 7 grid has two diagonals of six cells and two of five, besides the
    // main one: 22 cells, 44 for both directions.
    EXPECT_EQ(sette.size(), 2u * (6 + 6 + 5 + 5));
    for (const auto& t : sette) {
        // In grid positions from 0, the falling main diagonal has equal row and column, and the
        // rising one has a sum of 6.
        EXPECT_FALSE(t.Discendente && t.Riga == t.Colonna);
        EXPECT_FALSE(!t.Discendente && t.Riga + t.Colonna == 6);
    }
    // In a 5 x 5 grid only the main diagonals reach five cells, and those are spared, so nothing
    // is left to stroke.
    EXPECT_TRUE(TrattiCruciverba(5, 5).empty());
    // 9 x 12: the corner runs of exactly five cells are stroked whole.
    const auto nove = TrattiCruciverba(9, 12);
    // Looks for a cell by row, column and direction, so the test does not depend on the order of
    // the strokes.
    auto ha = [&](int r, int c, bool discendente) {
        return std::any_of(nove.begin(), nove.end(), [&](const TrattoCruciverba& t) {
            return t.Riga == r && t.Colonna == c && t.Discendente == discendente;
        });
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(ha(4 - i, i, false));        // top-left corner, r + c = 4
        EXPECT_TRUE(ha(8 - i, 7 + i, false));    // bottom-right, r + c = 15
        EXPECT_TRUE(ha(i, 7 + i, true));         // top-right, c - r = 7
        EXPECT_TRUE(ha(4 + i, i, true));         // bottom-left, r - c = 4
    }
    EXPECT_FALSE(ha(3, 0, false));  // a run of four
    EXPECT_EQ(TestoGaranziaCedolina(1), "Garanzia. 4 su 5 N°");
    EXPECT_EQ(TestoGaranziaCedolina(7), "");
}

TEST_F(Schedine, CrosswordPageShowsTheSchema) {
    SchemaCedolina s;
    s.Righe = s.Colonne = 7;
    s.Caselle[0][0] = 5;
    s.Caselle[3][3] = 212;
    // The hundreds carry the state of the cell and the rest its number: 117 prints as a bold 17,
    // and 212 is a closed cell.
    s.Caselle[1][2] = 117;
    s.DiagonaliPrincipali = s.DiagonaliSecondarie = true;
    s.Modo = 2;
    s.NomeSchema = "schema";
    ApriDocumentoSchedine(r);
    // Passing a schema turns the coupon into the crossword page.
    DisegnaCedolina(p, r, 1, 0, &s);
    r.EndDoc();
    const PaginaSchedina pagina = Riproduci(r, 1);
    ASSERT_NE(pagina.Testo("Cruciverba  7x7"), nullptr);
    EXPECT_NE(pagina.Testo("Diagonale Secondaria Garanzia integrale"), nullptr);
    EXPECT_EQ(pagina.Testo("Diagonale Secondaria Garanzia integrale")->T, 11250 + 3 * 350);
    const Disegnato* diciassette = pagina.Testo("17");
    ASSERT_NE(diciassette, nullptr);
    EXPECT_EQ(diciassette->Font.Weight, 700);
    EXPECT_EQ(pagina.rettangoli.size(), 49u + 1);
    // Cells are drawn row by row: row 3, column 3 of seven is rectangle 24, the centre.
    EXPECT_EQ(pagina.rettangoli[3 * 7 + 3].Colore, 0x80FFFF);  // closed, but on a main diagonal
    // One line for each of the 44 cells that TrattiCruciverba gives for a 7 x 7 grid.
    EXPECT_EQ(pagina.linee.size(), 44u);
}

// A printer whose digits are as wide as a bold face's: six tenths of the cell height.
struct StampanteCifreLarghe : StampanteSchedine {
    // Width, then height: a font 500 high has digits 300 wide. The check of the cells below
    // repeats this formula, so the two must change together.
    MetricheFont Metriche(const LogFont& f) override { return {f.Height * 6 / 10, f.Height, 0}; }
};

TEST_F(Schedine, CouponPageTextsAreTransparentAndCrosswordNumbersFitTheirCells) {
    // The forecast's coupon page: no text paints a background over another.
    ModelloUno();
    Colonne(12);
    // Two EuroNumeri in play, so that their texts are on the page and get checked too.
    p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[9] = 1;
    ApriDocumentoSchedine(r);
    DisegnaCedolina(p, r, 1, 0);
    r.EndDoc();
    const PaginaSchedina cedola = Riproduci(r, 1);
    ASSERT_FALSE(cedola.testi.empty());
    for (const Disegnato& t : cedola.testi) EXPECT_EQ(t.Sfondo, SfondoTrasparente) << t.Testo;
    // The crossword's 7 x 7 grid of two-digit numbers, upright and turned.
    SchemaCedolina s;
    s.Righe = s.Colonne = 7;
    for (int rr = 0; rr < 7; ++rr)
        for (int cc = 0; cc < 7; ++cc) s.Caselle[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] = 40 + rr + cc;
    s.NomeSchema = "schema";
    for (const int orientamento : {0, 1}) {
        SCOPED_TRACE(orientamento);
        StampanteCifreLarghe larghe;
        cPrinterPreview rec(larghe, domande, p.Stampa);
        ApriDocumentoSchedine(rec);
        DisegnaCedolina(p, rec, 1, orientamento, &s);
        rec.EndDoc();
        const PaginaSchedina pagina = Riproduci(rec, 1);
        int numeri = 0;
        for (const Disegnato& t : pagina.testi) {
            // The cast matters: isdigit is undefined for a negative char, and texts here contain
            // characters outside ASCII.
            if (t.Testo.size() != 2 || !std::isdigit(static_cast<unsigned char>(t.Testo[0]))) continue;
            ++numeri;
            EXPECT_EQ(t.Sfondo, SfondoTrasparente);
            // Its cell: the rectangle whose corner holds the text's start.
            const Disegnato* cella = nullptr;
            // Edges are compared through min and max, so a rectangle drawn from any corner still
            // works. The lower edge is included, since turned text may start right on it. If
            // several rectangles match, the last one drawn is taken.
            for (const Disegnato& k : pagina.rettangoli)
                if (std::min(k.L, k.R) <= t.L && t.L < std::max(k.L, k.R) && std::min(k.T, k.B) <= t.T &&
                    t.T <= std::max(k.T, k.B))
                    cella = &k;
            ASSERT_NE(cella, nullptr) << t.Testo;
            const int32_t larghezza = 2 * (t.Font.Height * 6 / 10);
            // Upright text runs to the right and must end before the right edge. Turned text runs
            // upwards, so its width must fit between its start and the top edge.
            if (orientamento == 0)
                EXPECT_LE(t.L + larghezza, std::max(cella->L, cella->R)) << t.Testo;
            else
                EXPECT_LE(larghezza, t.T - std::min(cella->T, cella->B)) << t.Testo;
        }
        // Makes sure all 7 x 7 numbers were recognised, or the checks in the loop could pass with
        // nothing to check.
        EXPECT_EQ(numeri, 49);
    }
}

// ---- editor ------------------------------------------------------------------

TEST(EditorTaratura, MarkPictureInTwipsAtTheCalibrationsPitches) {
    // A panel of five columns of ten numbers, the values of model 1 after "Reset".
    TabellaFormaPannello forma{};
    // Here the numbers run down: 10 ends the first column and 11 opens the second.
    for (int n = 1; n <= 50; ++n) forma[(n - 1) % 10 + 1][(n - 1) / 10 + 1] = n;
    // Width 200 and height 210 differ on purpose, so that swapping them would be noticed.
    ValoriTaratura v{3150, 1100, 400, 389, 210, 1000, 1, 200};
    ImpostazioniShell pannelli;
    pannelli.PannelliOrizzontali = 5;
    pannelli.PannelliVerticali = 1;
    pannelli.DistanzaPannelliOrizzontale = 770;
    pannelli.DistanzaPannelliVerticale = 400;
    auto marche = MarcheAnteprimaTaratura(v, pannelli, forma, 5, 10);
    ASSERT_EQ(marche.size(), 250u);  // numbers only: no EuroNumeri
    // A preview mark is left, top, width and height. Marks follow the cells across, row by row,
    // not the numbers: the second mark is the cell of number 11.
    EXPECT_EQ(marche[0], (MarcaAnteprima{1100, 3150, 200, 210}));
    EXPECT_EQ(marche[1], (MarcaAnteprima{1500, 3150, 200, 210}));    // next cell across: DistanzaNumeriX
    EXPECT_EQ(marche[5], (MarcaAnteprima{1100, 3539, 200, 210}));    // next cell row: DistanzaNumeriY
    EXPECT_EQ(marche[50], (MarcaAnteprima{3870, 3150, 200, 210}));   // panel 2: 5 x 400 + 770 across
    // Three rows of five panels hold 750 marks: the picture shows the first 600.
    pannelli.PannelliVerticali = 3;
    marche = MarcheAnteprimaTaratura(v, pannelli, forma, 5, 10);
    // Five panels of 50 in three rows make 750, cut at MarcheAnteprima.
    ASSERT_EQ(marche.size(), MarcheAnteprima);
    // Mark 250 opens the sixth panel, the first of the second row: ten cell rows of 389 plus the
    // gap of 400 put it at 7440.
    EXPECT_EQ(marche[250], (MarcaAnteprima{1100, 3150 + 10 * 389 + 400, 200, 210}));
    // The last mark kept closes the twelfth panel, in the third row of panels and its tenth row of
    // cells: 3150 + 8580 + 3501 = 15231.
    EXPECT_EQ(marche.back().Alto, 3150 + 2 * (10 * 389 + 400) + 9 * 389);
}

TEST(EditorTaratura, NumberingShapeChecksAndReset) {
    TabellaStatoCaselle stato{};
    stato[0][1] = CasellaBloccata;
    // Across, right to left: row 0 from column 15 down to 2, then 0.
    GrigliaCaselle g = NumeraCaselle(stato, 16, false, false);
    EXPECT_EQ(g[0][15], 1);
    EXPECT_EQ(g[0][1], 0);
    // Columns 15 to 2 take the numbers 1 to 14. The blocked column 1 gets none and uses none up,
    // so column 0 gets 15 and the next row goes on with 16.
    EXPECT_EQ(g[0][0], 15);
    EXPECT_EQ(g[1][15], 16);
    // Down: the blocked (line 0, position 1) is row 1 of column 0.
    g = NumeraCaselle(stato, 3, true, true);
    // When counting down, the first index of the states is the column and the second the row,
    // while the result stays row then column. The block therefore falls at row 1 of column 0 and
    // the count resumes below it.
    EXPECT_EQ(g[0][0], 1);
    EXPECT_EQ(g[1][0], 0);
    EXPECT_EQ(g[2][0], 2);
    EXPECT_EQ(g[3][0], 3);
    EXPECT_EQ(NumeraCaselle(stato, 0, true, true), GrigliaCaselle{});

    TabellaFormaPannello forma{};
    // A stale value outside the 16 x 16 grid: the whole table must be cleared, not just the part
    // being filled.
    forma[20][20] = 9;
    int32_t colonne = 0, righe = 0;
    CalcolaFormaPannello(g, forma, colonne, righe);
    EXPECT_EQ(forma[20][20], 0);
    // The grid counts from 0 and the shape from 1, so the 3 at row 3, column 0 moves to row 4,
    // column 1. The panel has four rows for three numbers, because the blocked box inside it still
    // takes up its place.
    EXPECT_EQ(forma[4][1], 3);
    EXPECT_EQ(colonne, 1);
    EXPECT_EQ(righe, 4);

    ValoriTaratura v;
    v.PosizioneCommentoX = 13000;
    // Just past what is accepted: 15001 falls back to 1, while 13000 and the negative values set
    // here are kept. Fields not set in this test get defaults, such as 280 for MarcatoreY and 30
    // for DistanzaNumeriX.
    v.PosizioneCommentoY = 15001;
    v.MarcatoreX = -5;
    v.PosizioneStampaX = -1000;
    ImpostazioniShell pannelli;
    int32_t consumo = 0;
    ControllaValoriTaratura(v, pannelli, consumo);
    EXPECT_EQ(v.PosizioneCommentoX, 13000);
    EXPECT_EQ(v.PosizioneCommentoY, 1);
    EXPECT_EQ(v.MarcatoreX, -5);
    EXPECT_EQ(v.MarcatoreY, 280);
    EXPECT_EQ(v.PosizioneStampaX, -1000);
    EXPECT_EQ(v.DistanzaNumeriX, 30);
    EXPECT_EQ(pannelli.PannelliOrizzontali, 6);
    EXPECT_EQ(pannelli.PannelliVerticali, 1);
    EXPECT_EQ(pannelli.DistanzaPannelliVerticale, 200);
    EXPECT_EQ(consumo, 1);

    ValoriPredefinitiTaratura(8, v, pannelli);
    EXPECT_EQ(v.PosizioneStampaY, 1680);
    EXPECT_EQ(pannelli.DistanzaPannelliVerticale, 410);
    const ValoriTaratura prima = v;
    // A model with no defaults, here 0, must leave the values untouched.
    ValoriPredefinitiTaratura(0, v, pannelli);
    EXPECT_EQ(v, prima);
}

TEST(GestioneTarature, NamesKeepTheirCaseAndDeleteTakesBothFiles) {
    CartellaProva c;
    c.Scrivi("nebu/FRANCIA.txx", "");
    c.Scrivi("nebu/FRANCIA.txr", "");
    c.Scrivi("nebu/uk.TXX", "");
    c.Scrivi("nebu/note.txt", "");
    // FRANCIA has two files but is listed once, uk is listed from its .TXX alone, and the .txt
    // file is ignored.
    EXPECT_EQ(ElencaTarature(c.Percorso()), (std::vector<std::string>{"FRANCIA", "uk"}));
    // The lower-case name must reach both upper-case files and leave the other calibration in
    // place.
    EliminaTaratura(c.Percorso(), "francia");
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/FRANCIA.txx"));
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/FRANCIA.txr"));
    EXPECT_EQ(ElencaTarature(c.Percorso()), (std::vector<std::string>{"uk"}));
}

}  // namespace
