#include "core/printing/cPrinterPreview.h"

#include <gtest/gtest.h>

#include "core/printing/StatoStampa.h"
#include "support/DomandeProva.h"

namespace {

// A 600-dpi printer whose fonts have the average width `media`.
struct FintaStampantePagine : StampantePagine {
    bool assente = false, guasta = false;
    int32_t media = 10;
    int16_t orientamento = 1;
    std::vector<std::vector<int32_t>> lavori;
    MisureStampante Misure() override {
        if (assente) SollevaErrore(ErroreStampante);
        MisureStampante m;
        m.LarghezzaMm = 200;
        m.AltezzaMm = 287;
        m.LarghezzaPixel = 4724;
        m.AltezzaPixel = 6780;
        m.DpiX = m.DpiY = 600;
        return m;
    }
    int16_t Orientamento() const override { return orientamento; }
    bool ImpostaOrientamento(int16_t o) override { return orientamento = o, true; }
    MetricheFont Metriche(const LogFont& f) override { return {media, f.Height, 2}; }
    bool StampaPagine(const cPrinterPreview&, const std::vector<int32_t>& pagine) override {
        if (guasta) SollevaErrore(ErroreStampante);
        lavori.push_back(pagine);
        return true;
    }
};

// Logs the replayed operations with the state they draw with.
struct Registro : DisegnatorePagina {
    std::vector<std::string> log;
    std::vector<StatoPagina> stati;
    void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const StatoPagina& s) override {
        Nota("linea", x1, y1, x2, y2, s);
    }
    void Rettangolo(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) override {
        Nota("rettangolo", l, t, r, b, s);
    }
    void Ellisse(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) override {
        Nota("ellisse", l, t, r, b, s);
    }
    void TestoRiquadro(int32_t l, int32_t t, int32_t r, int32_t b, const TestoPagina& testo,
                       const StatoPagina& s) override {
        Nota("testo " + testo.Testo, l, t, r, b, s);
    }
    void TestoPunto(int32_t x, int32_t y, const std::string& testo, const StatoPagina& s) override {
        Nota("punto " + testo, x, y, 0, 0, s);
    }
    void Immagine(int32_t, int32_t, int32_t, int32_t, const ImmaginePagina&) override { log.push_back("immagine"); }
    void Nota(const std::string& cosa, int32_t a, int32_t b, int32_t c, int32_t d, const StatoPagina& s) {
        log.push_back(cosa + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
                      std::to_string(d));
        stati.push_back(s);
    }
};

struct Registratore : ::testing::Test {
    FintaStampantePagine stampante;
    DomandeProva domande;
    StatoStampa stato;
    cPrinterPreview r{stampante, domande, stato};
};

}  // namespace

TEST(AltezzaFont, PointsToPixelsWithTheOddResultGrowing) {
    EXPECT_EQ(AltezzaFont(14, 600), 118);
    EXPECT_EQ(AltezzaFont(14, 72), 14);
    EXPECT_EQ(AltezzaFont(10, 96), 14);  // 13.33 -> 13 -> 14
}

TEST_F(Registratore, ScaleUnitsCircleBoxAndTextMeasures) {
    r.StartDoc();
    EXPECT_EQ(r.ScaleWidth(), 4724);  // printer pixels until the caller's own scale
    r.DrawCircle(true, 100, 100, 50);
    r.DrawCircle(false, 100, 100, 5);
    r.EndDoc();
    Registro reg;
    RiproduciPagina(r.Pagina(1), reg);
    ASSERT_EQ(reg.log.size(), 2u);
    EXPECT_EQ(reg.log[0], "ellisse 75 75 125 125");
    EXPECT_EQ(reg.log[1], "ellisse 98 98 102 102");
    EXPECT_EQ(reg.stati[1].Pennello.Style, 1);

    cPrinterPreview t(stampante, domande, stato);
    t.StartDoc();
    struct Caso {
        int32_t media;
        const char* testo;
        int32_t larghezza;
    };
    for (const Caso c : {Caso{10, "AB", 30}, {10, "ab", 20}, {10, "", 0}, {7, "A", 10}, {7, "aA", 18}}) {
        stampante.media = c.media;
        EXPECT_EQ(t.TextWidth(c.testo), c.larghezza) << c.testo << " " << c.media;
    }
    t.FontSize(14);
    EXPECT_EQ(t.TextHeight("qualsiasi"), 120);
    t.ScaleMode(0, 0, 200, 287);  // millimetres
    EXPECT_EQ(t.TextHeight(""), 5);
    t.Move(100, 200);
    EXPECT_EQ(t.CurrentX(), 100);
    EXPECT_EQ(t.CurrentY(), 200);
    t.DrawLine(0, 0, 50, 60);
    EXPECT_EQ(t.CurrentX(), 50);
    t.ScaleMode(0, 5, 100, 5);  // equal bounds: that axis keeps its factor
    EXPECT_EQ(t.TextHeight(""), 5);
}

TEST_F(Registratore, StateMachineOfTheDocument) {
    r.FontSize(20);  // before StartDoc: lost
    r.Orientation(2);
    EXPECT_EQ(stampante.orientamento, 2);
    r.StartDoc();
    EXPECT_EQ(r.FontSize(), 0);
    r.Orientation(1);  // ignored while recording
    EXPECT_EQ(r.Orientation(), 2);
    r.ShowPage(1);
    r.PrintReport();
    EXPECT_TRUE(stampante.lavori.empty());
    r.NewPage();
    r.NewPage();
    EXPECT_EQ(r.Page(), 3);
    r.StartDoc();  // already open: nothing
    EXPECT_EQ(r.Pages(), 3);
    r.EndDoc();
    r.NewPage();
    EXPECT_EQ(r.Pages(), 3);
    r.ShowReport();
    EXPECT_EQ(r.Page(), 1);
    int cambi = 0;
    r.PaginaCambiata = [&] { ++cambi; };
    r.ShowPage(4);
    r.ShowPage(0);
    EXPECT_EQ(r.Page(), 1);
    EXPECT_EQ(cambi, 0);
    r.PrintPage();
    r.ShowPage(3);
    r.PrintPage();
    r.PrintReport();
    EXPECT_EQ(cambi, 1);
    ASSERT_EQ(stampante.lavori.size(), 3u);
    EXPECT_EQ(stampante.lavori[0], std::vector<int32_t>{1});
    EXPECT_EQ(stampante.lavori[1], std::vector<int32_t>{3});
    EXPECT_EQ(stampante.lavori[2], (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(domande.caselle.empty());
}

TEST_F(Registratore, PrinterFailuresAreReportedAndStopThePrintRun) {
    stampante.assente = true;
    r.StartDoc();
    ASSERT_EQ(domande.caselle.size(), 1u);
    EXPECT_EQ(domande.caselle[0].Titolo, "Errore Stampante:");
    EXPECT_EQ(domande.caselle[0].Testo.rfind("Esiste qualche problema che impedisce di eseguire la stampa.", 0), 0u);
    EXPECT_TRUE(stato.StampaAnnullata);
    r.DrawRect(true, 1, 1, 2, 2);  // nothing to record on: no crash
    r.StartDoc();
    EXPECT_EQ(domande.caselle.size(), 1u);

    stato.StampaAnnullata = false;
    stampante.assente = false;
    stampante.guasta = true;
    cPrinterPreview d(stampante, domande, stato);
    d.StartDoc();
    d.EndDoc();
    d.PrintReport();
    EXPECT_EQ(domande.caselle.size(), 2u);
    EXPECT_TRUE(stato.StampaAnnullata);
}

TEST_F(Registratore, EveryPageStartsWithTheStateThePageBeforeEndedWith) {
    r.StartDoc();
    r.ScaleMode(0, 0, 210, 297);
    r.FontName("Courier New");
    r.FontSize(14);
    r.Alignment(6);
    r.PrintOut(10, 10, "uno");
    r.NewPage();
    r.PrintOut(10, 10, "due");
    r.ForeColor(0xFF);
    r.backColor(0xFFFF);
    r.NewPage();
    r.DrawText(10, 10, 50, 20, "tre", 256);
    r.EndDoc();

    Registro uno, due, tre;
    RiproduciPagina(r.Pagina(2), due);
    RiproduciPagina(r.Pagina(3), tre);
    RiproduciPagina(r.Pagina(1), uno);
    // Never set colours stay black on white on the later pages.
    EXPECT_EQ(due.stati[0].ColoreTesto, 0);
    EXPECT_EQ(due.stati[0].ColoreSfondo, 0xFFFFFF);
    EXPECT_EQ(due.stati[0].Font.FaceName, "Courier New");
    EXPECT_EQ(due.stati[0].Font.Height, 118);
    EXPECT_EQ(due.stati[0].Allineamento, 0);
    EXPECT_EQ(uno.stati[0].Allineamento, 6);
    EXPECT_EQ(tre.stati[0].ColoreTesto, 0xFF);
    EXPECT_EQ(tre.stati[0].ColoreSfondo, 0xFFFF);
    EXPECT_EQ(tre.log[0], "testo tre 225 228 1125 457");
}

TEST_F(Registratore, FontNameKeepsThirtyOneCharactersClearPageKeepsColours) {
    r.StartDoc();
    const std::string lungo(40, 'f');
    r.FontName(lungo);
    EXPECT_EQ(r.FontName(), lungo);
    r.LineColor(0xFF0000);
    r.FillColor(0x00FF00);
    r.ClearPage();
    EXPECT_EQ(r.LineColor(), 0xFF0000);
    EXPECT_EQ(r.FillColor(), 0x00FF00);
    r.DrawRect(false, 0, 0, 10, 10);
    r.EndDoc();
    Registro reg;
    RiproduciPagina(r.Pagina(1), reg);
    ASSERT_EQ(reg.stati.size(), 2u);
    EXPECT_EQ(reg.stati[0].Font.FaceName.size(), 31u);
    EXPECT_EQ(reg.stati[0].Pennello.Color, 0xFFFFFF);
    EXPECT_EQ(reg.stati[0].Penna.Color, 0xFFFFFF);
    EXPECT_EQ(reg.stati[1].Penna.Color, 0xFF0000);
    EXPECT_EQ(reg.stati[1].Pennello.Style, 1);
    EXPECT_EQ(reg.log[0], "rettangolo 0 0 4724 6780");
}
