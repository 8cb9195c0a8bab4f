#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include "core/program/Programma.h"
#include "core/printing/StatoStampa.h"
#include "gui/printing/StampaCattura.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/RispostaFile.h"
#include "support/StampaPdf.h"

// Straight on the PDF printer: one page, the controls hidden while the
// picture is taken and shown again, the run flag set meanwhile and cleared.
TEST(StampaCattura, SenzaControlliSuUnaPagina) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    QWidget w;
    w.resize(400, 300);
    w.setStyleSheet("background: white");
    auto* scritta = new QLabel("Cedolina", &w);
    scritta->setGeometry(10, 10, 200, 40);
    auto* tasto = new QPushButton("Chiudi", &w);
    tasto->setGeometry(250, 250, 100, 30);
    w.show();
    QApplication::processEvents();
    p.Stampa.StampanteCorrente = StampantePdf;
    const std::string pdf = (c / "cattura.pdf").string();
    RispondiFile(pdf);
    bool nascosto = false;
    std::string inCorso;
    OpzioniCattura o;
    o.Anteprima = false;
    o.PrimaDellaCattura = [&] {
        nascosto = tasto->isHidden();
        inCorso = p.Stampa.StampaInCorso;
    };
    StampaFinestraCatturata(p, d, &w, {tasto}, o);
    EXPECT_TRUE(nascosto);
    EXPECT_EQ(inCorso, "In Stampa");
    EXPECT_TRUE(tasto->isVisible());
    EXPECT_TRUE(p.Stampa.StampaInCorso.empty());
    EXPECT_EQ(PaginePdf(pdf), 1);
    EXPECT_GE(RisoluzioneImmaginiPdf(pdf), 300);  // the window's picture, sharp on paper
    EXPECT_TRUE(d.chieste.empty());
}

namespace {
// Whether page 1 of a PDF holds a pixel of colour (not a grey).
bool PdfACColori(const std::string& pdf) {
    const QString base = QString::fromStdString(pdf + "-colori");
    QProcess::execute("pdftoppm", {"-r", "30", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf), base});
    const QImage pagina(base + ".ppm");
    EXPECT_FALSE(pagina.isNull());
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24) return true;
        }
    return false;
}
}  // namespace

// A red window: printed in greys when monochrome is asked, in its colours otherwise.
TEST(StampaCattura, MonocromaticaInGrigi) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    QWidget w;
    w.resize(300, 200);
    w.setStyleSheet("background: red");
    w.show();
    QApplication::processEvents();
    p.Stampa.StampanteCorrente = StampantePdf;
    for (const int modo : {1, 2}) {
        const std::string pdf = (c / ("modo" + std::to_string(modo) + ".pdf")).string();
        RispondiFile(pdf);
        OpzioniCattura o;
        o.Anteprima = false;
        o.ModoColore = modo;
        StampaFinestraCatturata(p, d, &w, {}, o);
        ASSERT_EQ(PaginePdf(pdf), 1) << modo;
        EXPECT_EQ(PdfACColori(pdf), modo == 2) << modo;
    }
}
