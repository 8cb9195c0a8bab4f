// The coupon page of "Con Cedolina" as the printer draws it: the ink of each
// text measured through the Qt replay of its recorded page.
#include <gtest/gtest.h>

#include "core/printing/Schedine.h"
#include "core/program/ProcedureStampa.h"
#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"
#include "gui/printing/Stampanti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/InchiostroPagina.h"

namespace {

std::string Box(const QRectF& r) {
    return std::to_string(r.left()) + " " + std::to_string(r.top()) + " " + std::to_string(r.right()) + " " +
           std::to_string(r.bottom());
}

}  // namespace

// The numbers 11..20 in play, EuroNumeri 3, 8 and 11: in each layout, alone
// or in shares, the forecast table lies inside the frame's inner line (its
// "20" crossed the right one), no two texts touch (the comma of the 72-point
// cost touched the EuroNumeri line), and no ink comes within 4.9 mm of an
// edge of the sheet.
TEST(CedolinaPagina, TheTableStaysInsideItsFrameAndNoTextTouchesAnother) {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    p.Stampa.StampanteCorrente = StampantePdf;
    StampanteQt stampante(p, nullptr);
    for (int n = 11; n <= 20; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri.fill(0);
    p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[8] = p.Sistema.StatoEuroNumeri[11] = 1;
    CalcolaCoppieEuroNumeri(p.Varie, p.Sistema);
    p.Varie.CostoColonna = 10000;
    p.Varie.ModelloSchedina = 1;
    p.Sistema.NomeSistema = "prova";
    p.Sistema.DescrizioneSistema = "Sistema integrale";
    const struct {
        int orientamento, quote, colonne;
        const char* costo;  // the cost alone, when it stands alone
    } casi[] = {{0, 1, 1, "€ 3,00"}, {0, 1, 4, "€ 12,00"}, {0, 3, 1, nullptr}, {1, 1, 1, "€ 3,00"}, {1, 3, 1, nullptr}};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.orientamento) + " " + std::to_string(k.quote) + " " + std::to_string(k.colonne));
        p.Sistema.NumeroQuote = k.quote;
        p.Sistema.NumColonneInMemoria = k.colonne;
        cPrinterPreview r(stampante, d, p.Stampa);
        ApriDocumentoSchedine(r);
        ASSERT_TRUE(DisegnaCedolina(p, r, 1, k.orientamento));
        r.EndDoc();
        const InchiostroPagina pagina = MisuraInchiostro(r, 1);
        ASSERT_EQ(pagina.Rettangoli.size(), 6u);
        QRectF interno = pagina.Rettangoli[0], esterno = pagina.Rettangoli[0];
        for (const QRectF& q : pagina.Rettangoli) interno &= q, esterno |= q;
        std::vector<QRectF> tabella;
        for (const InchiostroTesto& t : pagina.Testi) {
            ASSERT_FALSE(t.Mm.isEmpty()) << t.Testo;
            EXPECT_GE(DistanzaDalBordo(pagina, t.Mm), 4.9) << t.Testo;
            if (t.Testo.size() == 30) {
                tabella.push_back(t.Mm);
                EXPECT_TRUE(interno.adjusted(0.3, 0.3, -0.3, -0.3).contains(t.Mm)) << t.Testo << ": " << Box(t.Mm);
            } else {
                EXPECT_FALSE(esterno.intersects(t.Mm)) << t.Testo << ": " << Box(t.Mm);
            }
        }
        EXPECT_EQ(tabella.size(), 5u);
        for (size_t i = 0; i < pagina.Testi.size(); ++i)
            for (size_t j = i + 1; j < pagina.Testi.size(); ++j)
                EXPECT_FALSE(pagina.Testi[i].Mm.intersects(pagina.Testi[j].Mm))
                    << pagina.Testi[i].Testo << " / " << pagina.Testi[j].Testo;
        if (k.costo && k.orientamento == 0) {
            // Between the frame and the EuroNumeri line, a millimetre clear of each.
            const QRectF costo = pagina.Di(k.costo), euro = pagina.Di("Euronumeri = 3, 8, 11,");
            ASSERT_FALSE(euro.isEmpty());
            EXPECT_GE(costo.top() - esterno.bottom(), 1.0);
            EXPECT_GE(euro.top() - costo.bottom(), 1.0);
        }
    }
}
