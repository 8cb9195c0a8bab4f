#include "core/printing/DideVazer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/printing/StatoStampa.h"
#include "support/DomandeProva.h"
#include "FintaStampante.h"

namespace {

// The preview window of the tests: binds its own picture and runs `azione`.
struct FintaAnteprima : OspiteAnteprima {
    FintaStampante picture;
    std::function<void(DideVazer&)> azione;
    int aperture = 0;
    void MostraAnteprima(DideVazer& m) override {
        ++aperture;
        m.ImpostaSuperficieAnteprima(&picture);
        if (azione) azione(m);
    }
};

struct MotoreStampa : ::testing::Test {
    FintaStampante stampante;
    DomandeProva domande;
    StatoStampa stato;
    FintaAnteprima anteprima;
    DideVazer m{stampante, domande, stato, &anteprima};
};

struct FintaImmagine : SorgenteImmagine {
    float LarghezzaMm() const override { return 40; }
    float AltezzaMm() const override { return 30; }
};

}  // namespace

TEST(ScalaPercentuale, ScalaSoloQuandoIlRisultatoArrivaAUno) {
    struct Caso {
        double v;
        int32_t p;
        double atteso;
    };
    for (const Caso c : {Caso{8, 50, 4}, {1, 50, 1}, {10, 200, 20}, {8, 10, 8}}) {
        EXPECT_DOUBLE_EQ(ScalaPercentuale(c.v, c.p), c.atteso) << c.v << "@" << c.p;
    }
}

TEST_F(MotoreStampa, OffsetsAndPageSizeComeFromThePrinter) {
    EXPECT_FLOAT_EQ(m.AreaNonStampabileX(), -3.4f);
    EXPECT_NEAR(m.PageWidth(), 210, 1e-4);
    stampante.OffsetX = 4.2f;
    DideVazer d(stampante, domande, stato);
    d.CurrentX(10);
    EXPECT_NEAR(stampante.x, 5.8f, 1e-5);
    EXPECT_NEAR(d.CurrentX(), 10, 1e-5);
    m.PaperSize(77);  // refused: the setting stays
    EXPECT_EQ(m.PaperSize(), 9);
}

TEST_F(MotoreStampa, DirectPrintingDrawsAtOnceWithTheOffsets) {
    m.PrintLeft(20, 30, "Titolo");
    ASSERT_EQ(stampante.testi.size(), 1u);
    EXPECT_NEAR(stampante.testi[0].X, 16.6f, 1e-5);
    EXPECT_NEAR(stampante.testi[0].Y, 28, 1e-5);
    m.NewPage();
    m.EndDoc();
    EXPECT_EQ(stampante.pagine, 2);
    EXPECT_EQ(stampante.documenti, 1);
}

TEST_F(MotoreStampa, PrintLeftLinesIndentAndSpacing) {
    stampante.OffsetX = stampante.OffsetY = 0;
    DideVazer d(stampante, domande, stato);
    d.SpaziaturaLinea(2);
    d.PrintLeft(10, 30, "  uno\r  due \r\ntre", 5, 0);
    ASSERT_EQ(stampante.testi.size(), 3u);
    EXPECT_EQ(stampante.testi[0].Testo, "uno");
    EXPECT_FLOAT_EQ(stampante.testi[0].X, 15);
    EXPECT_FLOAT_EQ(stampante.testi[1].X, 10);
    EXPECT_FLOAT_EQ(stampante.testi[1].Y, 37);
    EXPECT_FLOAT_EQ(stampante.testi[2].Y, 44);
    EXPECT_EQ(stampante.testi[2].Testo, "tre");
    // A one-line text keeps its blanks; WidthMax cuts from the end (left) or the beginning (right).
    d.PrintLeft(0, 0, "  abcdefghij", 0, 8);
    EXPECT_EQ(stampante.testi.back().Testo, "  ab");
    d.PrintRight(100, 0, "abcdefghij", 0, 8);
    EXPECT_EQ(stampante.testi.back().Testo, "ghij");
    EXPECT_FLOAT_EQ(stampante.testi.back().X, 92);
    d.PrintCentre(100, 0, "abcd");
    EXPECT_FLOAT_EQ(stampante.testi.back().X, 96);
}

TEST_F(MotoreStampa, BoxedTextOneCharacterPerCellUpToThePageEdge) {
    stampante.OffsetX = stampante.OffsetY = 0;
    DideVazer d(stampante, domande, stato);
    d.PrintIncasellato(10, 20, "ABCD", 5);
    ASSERT_EQ(stampante.testi.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(stampante.testi[i].X, 10 + 5 * i);
    stampante.testi.clear();
    d.PrintIncasellato(190, 20, "ABCD", 5);  // cells end at 195, 200, 205 > 203.2
    EXPECT_EQ(stampante.testi.size(), 2u);
}

TEST_F(MotoreStampa, RoundedBoxRadiusCutToHalfTheShorterSide) {
    m.PrintShape(160, 11, 30, 12, 10);
    int archi = 0;
    for (const auto& l : stampante.log)
        if (l.rfind("arco", 0) == 0) {
            EXPECT_EQ(l, "arco 6");
            ++archi;
        }
    EXPECT_EQ(archi, 4);
    stampante.log.clear();
    m.PrintShape(10, 10, 20, 10, -3);
    ASSERT_EQ(stampante.log.size(), 1u);
    EXPECT_EQ(stampante.log[0], "riquadro 6.6 8 26.6 18");
    EXPECT_NEAR(stampante.x, 26.6f, 1e-5);
}

TEST_F(MotoreStampa, GridStepsOfZeroOrLessDrawNothingAndKeepTheStyle) {
    stampante.stile = 1;
    m.PrintGriglia(0);
    m.PrintGriglia(-3);
    EXPECT_TRUE(stampante.log.empty());
    m.PrintGriglia(100);
    EXPECT_EQ(stampante.stile, 1);
    ASSERT_FALSE(stampante.log.empty());
    EXPECT_NE(stampante.log[0].find("stile 2 colore 12632256"), std::string::npos);
}

TEST_F(MotoreStampa, NewspaperColumnsAcrossThePageThenANewPage) {
    stampante.OffsetX = stampante.OffsetY = 0;
    stampante.Larghezza = 210;
    stampante.Altezza = 60;  // limit 55: lines at 20, 25 .. 50 (7 a column)
    DideVazer d(stampante, domande, stato);
    std::string testo;
    for (int i = 0; i < 120; ++i) testo += "parola ";
    d.PrintIncolonnato(10, 20, testo, 20, 60, 0, 5, 12, 25);
    // The first words of the lines on page 1 stand at the three column edges only.
    std::set<float> margini;
    for (const auto& t : stampante.testi) {
        if (t.X == 12 && t.Y == 25) break;
        if (t.Y == 20 || t.X == 10 || t.X == 75 || t.X == 140) margini.insert(t.X);
        EXPECT_LT(t.X, 200);
    }
    EXPECT_TRUE(margini.count(10) && margini.count(75) && margini.count(140));
    EXPECT_GE(stampante.pagine, 2);
    bool secondaPagina = false;
    for (const auto& t : stampante.testi) secondaPagina |= (t.X == 12 && t.Y == 25);
    EXPECT_TRUE(secondaPagina);
}

TEST_F(MotoreStampa, ColumnsThatCouldNeverTakeACharacterStillEnd) {
    stampante.OffsetX = stampante.OffsetY = 0;
    DideVazer d(stampante, domande, stato);
    // A column narrower than any character, and a column starting below the limit.
    d.PrintIncolonnato(10, 20, "abc def", 20, 1, 0, 1, 10, 20);
    EXPECT_EQ(stampante.testi.size(), 6u);
    stampante.testi.clear();
    d.PrintIncolonnato(10, 400, "abc def ghi", 400, 1, 0, 1, 10, 400);
    EXPECT_FALSE(stampante.testi.empty());
}

TEST_F(MotoreStampa, ColumnsRecordJustifiedLinesAndLastLines) {
    stampante.OffsetX = stampante.OffsetY = 0;
    m.Anteprima(true);
    m.PrintIncolonnato(10, 20, "aa bb  cc dd ee ff\r\nfine", 20, 10, 0, 5, 10, 20);
    anteprima.azione = [](DideVazer& d) {
        ASSERT_EQ(d.PagineTotAnteprima(), 1);
        const auto& c = d.Pagine()[0].Param;
        ASSERT_GE(c.size(), 3u);
        EXPECT_EQ(c[0].Comando, ComandoStampa::RigaGiustificata);
        EXPECT_EQ(std::get<std::string>(c[0].P[3]), "aa bb");
        EXPECT_EQ(c.back().Comando, ComandoStampa::TestoInXY);
        EXPECT_EQ(std::get<std::string>(c.back().P[2]), "fine");
    };
    m.EndDoc();
    EXPECT_TRUE(stampante.testi.empty());  // recording drew nothing
    // Drawn: the words spread so the last one ends at the column's right edge.
    DideVazer d(stampante, domande, stato);
    d.PrintIncolonnato(10, 20, "aa bb cc dd", 20, 16, 0, 5, 10, 20);
    ASSERT_GE(stampante.testi.size(), 3u);
    EXPECT_FLOAT_EQ(stampante.testi[0].X, 10);
    EXPECT_FLOAT_EQ(stampante.testi[1].X, 16);
    EXPECT_FLOAT_EQ(stampante.testi[2].X, 22);
}

TEST_F(MotoreStampa, RecordingKeepsCommandsPerPageAndThePreviewScalesSizes) {
    m.Anteprima(true);
    m.FontSize(10);
    m.PrintLeft(10, 10, "uno");
    m.NewPage();
    m.FontSize(9);
    m.FontBold(true);
    m.PrintLeft(10, 10, "due");
    m.NewPage();
    EXPECT_EQ(m.Page(), 3);
    m.PrintLeft(10, 10, "tre");  // sets no font of its own
    EXPECT_TRUE(stampante.testi.empty());
    anteprima.azione = [&](DideVazer& d) {
        EXPECT_EQ(d.PagineTotAnteprima(), 3);
        EXPECT_EQ(d.Pagine()[0].Param.back().Comando, ComandoStampa::FinePagina);
        auto& pic = anteprima.picture;
        d.VisualizzaPaginaAnteprima(1, 75);
        EXPECT_EQ(pic.testi.back().FontSize, 8);
        d.VisualizzaPaginaAnteprima(2, 150);
        EXPECT_EQ(pic.testi.back().FontSize, 14);
        // Page 3 starts from the state page 2 ended with, wherever it is drawn.
        d.VisualizzaPaginaAnteprima(1, 100);
        d.VisualizzaPaginaAnteprima(3, 100);
        EXPECT_TRUE(pic.testi.back().Bold);
        EXPECT_EQ(pic.testi.back().FontSize, 9);
        stampante.bold = false;
        stampante.size = 20;
        d.StampaPaginaAnteprima(3);
        EXPECT_EQ(stampante.testi.back().Testo, "tre");
        EXPECT_TRUE(stampante.testi.back().Bold);
        EXPECT_EQ(stampante.testi.back().FontSize, 9);
        EXPECT_TRUE(d.InRegistrazione());
        EXPECT_FALSE(d.EliminaPagina(0));
        EXPECT_FALSE(d.EliminaPagina(4));
        EXPECT_TRUE(d.EliminaPagina(1));
        EXPECT_EQ(d.PagineTotAnteprima(), 2);
    };
    m.EndDoc();
    EXPECT_EQ(anteprima.aperture, 1);
    EXPECT_EQ(m.PagineTotAnteprima(), 0);
    EXPECT_TRUE(domande.caselle.empty());
}

TEST_F(MotoreStampa, RecordedParametersAreCopiesAndPicturesKeepTheirOwnSize) {
    m.Anteprima(true);
    m.SpaziaturaLinea(0);
    EXPECT_FLOAT_EQ(m.SpaziaturaLinea(), 1);
    auto immagine = std::make_shared<FintaImmagine>();
    m.PrintPicture(3, 10, immagine);
    m.PrintPicture(3, 10, immagine, 0, 50);
    anteprima.azione = [&](DideVazer& d) {
        const auto& c = d.Pagine()[0].Param;
        ASSERT_EQ(c.size(), 3u);
        EXPECT_FLOAT_EQ(std::get<float>(c[0].P[0]), 1);
        EXPECT_FLOAT_EQ(std::get<float>(c[1].P[3]), 30);
        EXPECT_FLOAT_EQ(std::get<float>(c[1].P[4]), 40);
        EXPECT_FLOAT_EQ(std::get<float>(c[2].P[4]), 50);
        d.VisualizzaPaginaAnteprima(1, 100);
        EXPECT_EQ(anteprima.picture.log.back(), "immagine -0.4 8 50 30");
    };
    m.EndDoc();
}

TEST_F(MotoreStampa, ErrorBoxesUntilTheUserSaysNoThenSilentUntilEndDoc) {
    stampante.guasta = true;
    domande.risposte = {RispostaSi, RispostaSi, RispostaSi, RispostaNo};
    m.PrintLeft(10, 10, "uno");
    ASSERT_EQ(domande.caselle.size(), 2u);
    EXPECT_EQ(domande.caselle[0].Titolo, "DideVazer");
    EXPECT_EQ(domande.caselle[0].Icona, IconaCasella::Critica);
    EXPECT_EQ(domande.caselle[0].Testo,
              "Errore nella routine di stampa\nErrore numero: 482\nErrore della stampante");
    EXPECT_EQ(domande.caselle[1].Testo, "Visualizzare ulteriori errori ?");
    EXPECT_TRUE(stato.StampaAnnullata);
    m.PrintShape(1, 1, 2, 2);
    EXPECT_EQ(domande.caselle.size(), 4u);
    m.PrintLeft(10, 10, "tre");
    EXPECT_EQ(domande.caselle.size(), 4u);
    stampante.guasta = false;
    m.EndDoc();
    stampante.guasta = true;
    m.PrintLeft(10, 10, "quattro");
    EXPECT_EQ(domande.caselle.size(), 6u);
}

TEST_F(MotoreStampa, ReplayOfAPageOutOfRangeShowsItsBoxAndRestoresTheEngine) {
    m.Anteprima(true);
    m.PrintLeft(1, 1, "x");
    anteprima.azione = [&](DideVazer& d) {
        d.VisualizzaPaginaAnteprima(5, 100);
        d.StampaPaginaAnteprima(0);
        ASSERT_EQ(domande.caselle.size(), 2u);
        EXPECT_EQ(domande.caselle[0].Titolo, "DideVazer.VisualizzaPaginaAnteprima");
        EXPECT_EQ(domande.caselle[0].Testo, "9- Indice non incluso nell'intervallo");
        EXPECT_EQ(domande.caselle[1].Titolo, "DideVazer.StampaPaginaAnteprima");
        EXPECT_TRUE(d.InRegistrazione());
        EXPECT_TRUE(anteprima.picture.testi.empty());
    };
    m.EndDoc();
}

TEST_F(MotoreStampa, RotatedTextStartsAtItsPointWithTheOffsets) {
    m.PrintRuotato(20, 30, 90, "su");
    ASSERT_EQ(stampante.log.size(), 1u);
    EXPECT_EQ(stampante.log[0], "ruotato 90 su 16.6 28");
}

// A page is replayed for the printer current at the replay: one whose first
// line would stand in that printer's unprintable top margin comes down as far
// as the margin, every line with it; a page the margin holds stands where it
// was laid out, on the preview as on the printer.
TEST_F(MotoreStampa, APageStartsInsideThePrintableAreaOfThePrinterUsed) {
    struct Caso {
        float registrata, usata;  // the printer's top offset when recorded and when replayed
        float prima, seconda;     // the device Y of the lines laid out at 6 and 20 mm
    };
    for (const Caso c :
         {Caso{10, 10, 0, 14}, {3.4f, 3.4f, 2.6f, 16.6f}, {10, 3.4f, 2.6f, 16.6f}, {3.4f, 10, 0, 14}, {6, 6, 0, 14}}) {
        SCOPED_TRACE(std::to_string(c.registrata) + " -> " + std::to_string(c.usata));
        FintaStampante s;
        s.OffsetY = c.registrata;
        FintaAnteprima a;
        DideVazer d(s, domande, stato, &a);
        d.Anteprima(true);
        d.PrintLeft(30, 6, "Versione");
        d.PrintShape(5, 20, 100, 0);
        d.PrintLeft(5, 20, "Riga");
        a.azione = [&](DideVazer& e) {
            s.OffsetY = c.usata;  // the printer replaced under the open preview
            e.VisualizzaPaginaAnteprima(1, 100);
            e.StampaPaginaAnteprima(1);
            EXPECT_FLOAT_EQ(e.AreaNonStampabileY(), -c.usata);
        };
        d.EndDoc();
        for (const auto* t : {&a.picture.testi, &s.testi}) {
            ASSERT_EQ(t->size(), 2u);
            EXPECT_NEAR((*t)[0].Y, c.prima, 1e-4);
            EXPECT_NEAR((*t)[1].Y, c.seconda, 1e-4);
            EXPECT_NEAR((*t)[1].X, 5 - 3.4f, 1e-4);  // the left margin is the printer's own
        }
    }
}

// A page laid out taller than the printable area of the printer used (its
// first line in the top margin, its last row near the sheet's foot) comes
// down only as far as the room under its last ink: the last row is whole on
// the paper, and a page with room below still comes down to the margin.
TEST_F(MotoreStampa, APageComesDownNoFurtherThanTheRoomUnderItsLastRow) {
    struct Caso {
        float ultima;       // where the last row is laid out, mm from the sheet's top
        float primaAttesa;  // the device Y of the first line, laid out at 6 mm
    };
    // A 10 mm margin, 277 mm of printable height, rows 4 mm high.
    for (const Caso c : {Caso{200, 0}, Caso{281, -2}, Caso{284, -4}}) {
        SCOPED_TRACE(c.ultima);
        FintaStampante s;
        s.OffsetY = 10;
        s.Altezza = 277;
        s.Riga = 4;
        FintaAnteprima a;
        DideVazer d(s, domande, stato, &a);
        d.Anteprima(true);
        d.PrintLeft(30, 6, "Versione");
        d.PrintLeft(5, c.ultima, "Ultima");
        a.azione = [&](DideVazer& e) {
            e.VisualizzaPaginaAnteprima(1, 100);
            e.StampaPaginaAnteprima(1);
        };
        d.EndDoc();
        for (const auto* t : {&a.picture.testi, &s.testi}) {
            ASSERT_EQ(t->size(), 2u);
            EXPECT_NEAR((*t)[0].Y, c.primaAttesa, 1e-4);
            // The last row ends inside the printable area whenever the page
            // was laid out with it there.
            if (c.ultima - 10 + 4 <= 277) {
                EXPECT_LE((*t)[1].Y + 4, 277 + 1e-4);
            }
        }
    }
}
