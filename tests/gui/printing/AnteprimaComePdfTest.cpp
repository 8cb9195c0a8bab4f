// The previews draw a page as the PDF file prints it, at every zoom: the
// sheet of the preview is laid beside the PDF's page rasterised at the same
// size, and their ink must agree within a pixel or two.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/program/Programma.h"
#include "core/statistics/ImpaginazioniStatistiche.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/Cattura.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/RispostaFile.h"
#include "support/StampantiProva.h"

namespace {

// Page 1 of a PDF in grey, `dimensione` pixels for the whole sheet.
QImage PaginaPdf(const std::string& file, QSize dimensione) {
    const QString base = QString::fromStdString(file + "-" + std::to_string(dimensione.width()));
    QProcess::execute("pdftoppm", {"-gray", "-f", "1", "-l", "1", "-singlefile", "-scale-to-x",
                                   QString::number(dimensione.width()), "-scale-to-y",
                                   QString::number(dimensione.height()), QString::fromStdString(file), base});
    return QImage(base + ".pgm");
}

bool Inchiostro(const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 200; }

// Ink across a band of two pixels, `(dx, dy)` apart: a thin line shrunk onto
// the pixels lands in one or is shared by two, by where it falls.
bool InchiostroDoppio(const QImage& i, int x, int y, int dx, int dy) {
    const int scuro = 255 - qGray(i.pixel(x, y));
    const int accanto = x + dx < i.width() && y + dy < i.height() ? 255 - qGray(i.pixel(x + dx, y + dy)) : 0;
    return scuro + accanto > 55;
}

// The first and last rows and columns with ink.
QRect ZonaInchiostro(const QImage& i) {
    int x0 = i.width(), y0 = i.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (Inchiostro(i, x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Rows (or columns) crossed by an unbroken line of ink at least `lunghezza` pixels long.
std::vector<int> Linee(const QImage& i, bool orizzontali, int lunghezza) {
    std::vector<int> linee;
    const int esterno = orizzontali ? i.height() : i.width(), interno = orizzontali ? i.width() : i.height();
    for (int a = 0; a < esterno; ++a) {
        int corsa = 0, massima = 0;
        for (int b = 0; b < interno; ++b) {
            corsa = (orizzontali ? InchiostroDoppio(i, b, a, 0, 1) : InchiostroDoppio(i, a, b, 1, 0)) ? corsa + 1 : 0;
            massima = std::max(massima, corsa);
        }
        if (massima >= lunghezza) linee.push_back(a);
    }
    return linee;
}

// How many lines: rows next to each other are one line.
size_t Separate(const std::vector<int>& linee) {
    size_t n = 0;
    for (size_t i = 0; i < linee.size(); ++i) n += i == 0 || linee[i] > linee[i - 1] + 1;
    return n;
}

// Each line of `attese` has one of `trovate` within `tolleranza` pixels.
std::string LineeMancanti(const std::vector<int>& attese, const std::vector<int>& trovate, int tolleranza) {
    std::string mancanti;
    for (const int a : attese) {
        bool vicina = false;
        for (const int t : trovate) vicina = vicina || std::abs(a - t) <= tolleranza;
        if (!vicina) mancanti += std::to_string(a) + " ";
    }
    return mancanti;
}

// The preview's sheet against the PDF's page: the ink's extent, and every
// long line of the page (frames, rules) where the PDF has it.
void ConfrontaConPdf(const QImage& anteprima, const std::string& pdf, const std::string& caso) {
    SCOPED_TRACE(caso);
    const QImage pagina = PaginaPdf(pdf, anteprima.size());
    ASSERT_EQ(pagina.size(), anteprima.size());
    const QRect a = ZonaInchiostro(anteprima), p = ZonaInchiostro(pagina);
    ASSERT_FALSE(p.isNull());
    ASSERT_FALSE(a.isNull());
    EXPECT_NEAR(a.left(), p.left(), 2);
    EXPECT_NEAR(a.top(), p.top(), 2);
    EXPECT_NEAR(a.right(), p.right(), 2);
    EXPECT_NEAR(a.bottom(), p.bottom(), 2);
    const int lunghezza = anteprima.width() / 8;
    for (const bool orizzontali : {true, false}) {
        const std::vector<int> nellaPagina = Linee(pagina, orizzontali, lunghezza);
        EXPECT_EQ(LineeMancanti(nellaPagina, Linee(anteprima, orizzontali, lunghezza), 2), "")
            << (orizzontali ? "rows" : "columns") << " of the PDF's lines missing in the preview";
    }
}

struct AnteprimaComePdf : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva domande;
    void SetUp() override { p.Stampa.StampanteCorrente = StampantePdf; }

    // Records a report, opens its preview, takes the sheet at each zoom, and
    // prints the page shown to a PDF.
    std::map<int, QImage> AnteprimeEPdf(const std::function<void(DideVazer&)>& registra, const std::string& pdf) {
        std::map<int, QImage> fogli;
        MotoreReport report(p, domande, nullptr);
        DideVazer& m = report.Motore();
        m.PaperSize(9);
        m.Orientation(1);
        m.Anteprima(true);
        registra(m);
        report.Ospite().Preparata = [&](F_Anteprima& f) {
            f.show();
            auto* zoom = f.findChild<QComboBox*>("CmbZoom");
            for (const int z : {55, 100}) {
                zoom->setCurrentIndex(zoom->findData(z));
                fogli[z] = f.Foglio();
            }
            RispondiFile(pdf);
            f.findChild<QAction*>("PaginaCorrente")->trigger();
            QTimer::singleShot(0, &f, &QDialog::reject);
        };
        m.EndDoc();
        return fogli;
    }
};

}  // namespace

// The frequencies of the 50 numbers: every row closes with its bar at the right.
TEST_F(AnteprimaComePdf, StatisticsReportAtEveryZoom) {
    GrigliaTesti g = {{"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"}};
    for (int n = 1; n <= 50; ++n)
        g.push_back({std::to_string(n), std::to_string(100 + n), "12,34", std::to_string(n % 17), "88", "9,87"});
    const std::string pdf = (c / "statistica.pdf").string();
    const auto fogli =
        AnteprimeEPdf([&](DideVazer& m) { RegistraStampaGriglia(m, StampaStatistica(GrigliaStatistica::Frequenze), g); },
                      pdf);
    ASSERT_EQ(PaginePdf(pdf), 1);
    for (const auto& [zoom, foglio] : fogli) ConfrontaConPdf(foglio, pdf, std::to_string(zoom) + " %");
}

namespace {

// The ink of a report of `griglia` printed on a queue of `margine` mm margins,
// in tenths of a millimetre of the A4 sheet.
QRect InchiostroReport(int margine, const ImpaginazioneStampa& impaginazione, const GrigliaTesti& griglia) {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    UsaStampantiProva stampanti;
    stampanti.Aggiungi("Coda", margine, c / "coda.pdf");
    p.Stampa.StampanteCorrente = "Coda";
    MotoreReport report(p, d, nullptr);
    DideVazer& m = report.Motore();
    RegistraStampaGriglia(m, impaginazione, griglia);
    report.Ospite().Preparata = [&](F_Anteprima& f) {
        f.show();
        f.findChild<QAction*>("PaginaCorrente")->trigger();
        QTimer::singleShot(0, &f, &QDialog::reject);
    };
    m.EndDoc();
    EXPECT_TRUE(std::filesystem::exists(c / "coda.pdf"));
    return ZonaInchiostro(PaginaPdf((c / "coda.pdf").string(), QSize(2100, 2970)));  // 10 pixels a mm
}

}  // namespace

// On a queue of 10 mm margins every report of a table ends inside the
// printable width, its right bar included: the rows and the heading lines in
// their size come down to a size that fits.  Only what does not fit shrinks:
// on a queue of 5 mm the frequencies, whose ink ends at 204.6 mm, keep their
// size (they were shrunk, measured to the end of their last character's cell).
TEST(ReportNeiMargini, LaBarraDestraStaNellAreaStampabile) {
    GrigliaTesti frequenze = {{"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"}};
    for (int n = 1; n <= 20; ++n)
        frequenze.push_back({std::to_string(n), std::to_string(100 + n), "12,34", std::to_string(n % 17), "88", "9,87"});
    GrigliaTesti cicli = {{"Val", "1", "2", "3", "4"}};
    for (int n = 1; n <= 20; ++n) cicli.push_back({std::to_string(n), "12", "3", "45", "6"});
    const struct {
        const char* nome;
        ImpaginazioneStampa impaginazione;
        const GrigliaTesti& griglia;
    } casi[] = {{"frequenze", StampaStatistica(GrigliaStatistica::Frequenze), frequenze},
                {"cicli", StampaStatistica(GrigliaStatistica::Cicli, {true, 10}), cicli}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const QRect inchiostro = InchiostroReport(10, k.impaginazione, k.griglia);
        ASSERT_FALSE(inchiostro.isNull());
        EXPECT_GE(inchiostro.left() / 10.0, 10.0 - 0.2);
        EXPECT_LE((inchiostro.right() + 1) / 10.0, 200.0 + 0.2);
    }
    const QRect intera = InchiostroReport(0, casi[0].impaginazione, frequenze);
    const QRect cinque = InchiostroReport(5, casi[0].impaginazione, frequenze);
    ASSERT_LE((intera.right() + 1) / 10.0, 205.0);
    EXPECT_LE((cinque.right() + 1) / 10.0, 205.0 + 0.2);
    EXPECT_NEAR(cinque.width(), intera.width(), 2) << "shrunk from " << intera.width() / 10.0 << " mm";
}

// A window's picture on the page (the coupons): its frames keep every edge.
TEST_F(AnteprimaComePdf, CapturedWindowAtEveryZoom) {
    QWidget w;
    w.resize(700, 260);
    w.setStyleSheet("background: white");
    auto riquadro = [&](QRect r, const char* testo) {
        auto* f = new QFrame(&w);
        f->setFrameShape(QFrame::Box);
        f->setGeometry(r);
        auto* e = new QLineEdit(testo, &w);
        e->setFrame(false);
        e->setGeometry(r.adjusted(2, 2, -2, -r.height() + 20));
    };
    riquadro(QRect(37, 150, 259, 56), "Spazio Pubblicitario:");
    riquadro(QRect(488, 140, 242 - 30, 89), "Convalida:");
    auto* titolo = new QLabel("Quintastella", &w);
    titolo->setGeometry(300, 20, 200, 40);
    w.show();
    QApplication::processEvents();
    const QImage cattura = CatturaForm(&w);
    const std::string pdf = (c / "cattura.pdf").string();
    const auto fogli =
        AnteprimeEPdf([&](DideVazer& m) { m.PrintPicture(2, 5, ImmagineStampabile(cattura)); }, pdf);
    ASSERT_EQ(PaginePdf(pdf), 1);
    for (const auto& [zoom, foglio] : fogli) ConfrontaConPdf(foglio, pdf, std::to_string(zoom) + " %");
}

// The page recorder's preview (slips, listing, prospects): a listing's rows
// across the page close with their bar at each zoom step; a frame of the
// printer's thinnest line still shows.
TEST_F(AnteprimaComePdf, PageRecorderPreviewAtEveryZoom) {
    const std::string pdf = (c / "tabulato.pdf").string();
    AnteprimaPagine finestra(p, domande, true);
    cPrinterPreview& r = finestra.Preview();
    r.StartDoc();
    r.ScaleMode(0, 0, 200, 287);
    r.FontName("Courier New");
    r.FontSize(11);
    for (int riga = 0; riga < 20; ++riga)
        r.DrawText(5, 6 + riga * 5, 195, 11 + riga * 5,
                   "| " + std::to_string(100 + riga) + " |  01  12  20  33  41  |  07  11  |  Quota 1  |  Vincite   0,00  |", 256);
    r.NewPage();
    r.LineWidth(1);
    r.DrawRect(false, 20, 20, 180, 120);
    r.EndDoc();
    r.ShowReport();
    finestra.show();
    const auto foglio = [&] { return finestra.findChild<QWidget*>("PCT")->grab().toImage(); };
    const QImage cento = foglio();
    for (int i = 0; i < 2; ++i) finestra.findChild<QAction*>("ZoomMeno")->trigger();
    ASSERT_EQ(finestra.ZoomPercent(), 60);
    const QImage sessanta = foglio();
    RispondiFile(pdf);
    finestra.findChild<QAction*>("StampaTutto")->trigger();
    ASSERT_EQ(PaginePdf(pdf), 2);
    ConfrontaConPdf(sessanta, pdf, "60 %");
    ConfrontaConPdf(cento, pdf, "100 %");

    finestra.findChild<QAction*>("PaginaPiu")->trigger();
    const QImage cornice = foglio();
    EXPECT_EQ(Separate(Linee(cornice, true, cornice.width() / 2)), 2u);
    EXPECT_EQ(Separate(Linee(cornice, false, cornice.height() / 8)), 2u);
}
