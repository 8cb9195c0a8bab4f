#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "core/app/Programma.h"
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
    EXPECT_TRUE(d.chieste.empty());
}
