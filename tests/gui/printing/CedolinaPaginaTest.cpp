// The coupon page of "Con Cedolina" as the printer draws it: the ink of each
// text measured through the Qt replay of its recorded page.
#include <gtest/gtest.h>

#include <map>

#include "core/app/Importi.h"
#include "core/printing/Cedolina.h"
#include "core/printing/Schedine.h"
#include "core/program/ProcedureStampa.h"
#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"
#include "gui/printing/Stampanti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/EuroNumeriProva.h"
#include "support/InchiostroPagina.h"
#include "support/StampantiProva.h"

namespace {

std::string Box(const QRectF& r) {
    return std::to_string(r.left()) + " " + std::to_string(r.top()) + " " + std::to_string(r.right()) + " " +
           std::to_string(r.bottom());
}

Programma& SuPdf(Programma& p) {
    p.Stampa.StampanteCorrente = StampantePdf;
    return p;
}

// A schema of lato x lato cells numbered from 1, and the system's own lines.
SchemaCedolina SchemaNumerato(int lato) {
    SchemaCedolina schema;
    schema.Righe = schema.Colonne = lato;
    for (int k = 0; k < lato * lato; ++k)
        schema.Caselle[static_cast<size_t>(k / lato)][static_cast<size_t>(k % lato)] = 1 + k;
    return schema;
}
void SistemaDiProva(Programma& p) {
    p.Varie.ModelloSchedina = 1;
    p.Sistema.NomeSistema = "prova";
    p.Sistema.DescrizioneSistema = "Sistema integrale";
}

// The face each text of page `n` is drawn in, by its text.
std::map<std::string, std::string> FacceDeiTesti(const cPrinterPreview& r, int32_t n) {
    const PaginaRegistrata& pagina = r.Pagina(n);
    std::map<std::string, std::string> facce;
    std::string faccia = pagina.Iniziale.Font.FaceName;
    for (const OperazionePagina& o : pagina.Operazioni) {
        if (o.Tipo == OpPagina::Font) faccia = pagina.Fonts[o.Indice].FaceName;
        if (o.Tipo == OpPagina::TestoRiquadro || o.Tipo == OpPagina::TestoPunto)
            facce[pagina.Testi[o.Indice].Testo] = faccia;
    }
    return facce;
}

}  // namespace

// The coupon page drawn for the PDF printer.
struct CedolinaPagina : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    StampanteQt stampante{SuPdf(p), nullptr};
};

// Where the EuroNumeri line heads the system's lines (the page in shares,
// the turned page) it is in their face, not in the serif of the single cost
// it stands under alone.
TEST_F(CedolinaPagina, LaRigaDegliEuroNumeriHaIlCarattereDelleRigheAccanto) {
    SistemaDiProva(p);
    for (int n = 11; n <= 20; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    ScegliPrimiEuroNumeri(p, 3);
    p.Sistema.NumColonneInMemoria = 252;
    p.Varie.CostoColonna = 5000;
    for (const int orientamento : {0, 1})
        for (const int quote : {1, 3}) {
            SCOPED_TRACE(std::to_string(orientamento) + ", " + std::to_string(quote) + " quote");
            p.Sistema.NumeroQuote = quote;
            cPrinterPreview r(stampante, d, p.Stampa);
            ApriDocumentoSchedine(r);
            ASSERT_TRUE(DisegnaCedolina(p, r, 1, orientamento, nullptr));
            r.EndDoc();
            const auto facce = FacceDeiTesti(r, 1);
            std::string euro;
            for (const auto& [testo, faccia] : facce)
                if (testo.starts_with("Euronumeri =")) euro = faccia;
            ASSERT_FALSE(euro.empty());
            const bool sola = orientamento == 0 && quote == 1;
            EXPECT_EQ(euro, sola ? "Times New Roman" : facce.at("Nome Sistema = prova"));
        }
}

// The numbers 11..20 in play, EuroNumeri 3, 8 and 11: in each layout, alone
// or in shares, the forecast table lies inside the frame's inner line (its
// "20" crossed the right one), no two texts touch (the comma of the 72-point
// cost touched the EuroNumeri line), and no ink comes within 4.9 mm of an
// edge of the sheet.
TEST_F(CedolinaPagina, TheTableStaysInsideItsFrameAndNoTextTouchesAnother) {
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

// With shares the fraction's bar ends in "=" just before the share in large
// type: whatever the share's first digit and however many digits it has, on
// the forecast's coupon and the crossword's, in either layout, the "=" and
// the share stay a millimetre apart and the share touches no other text.
TEST_F(CedolinaPagina, TheShareStandsClearOfTheFractionsBar) {
    for (int n = 1; n <= 7; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Varie.CoppieEuroNumeri = 1;
    p.Sistema.NumColonneInMemoria = 1;
    p.Sistema.NumeroQuote = 2;
    SistemaDiProva(p);
    const SchemaCedolina schema = SchemaNumerato(5);
    // The page of a share of `quota` (two shares of one column at twice the
    // price), measured for the texts `quali` takes.
    const auto pagina = [&](const std::string& quota, const SchemaCedolina* cruciverba, int orientamento,
                            std::function<bool(const std::string&)> quali) {
        const ImportoLetto importo = LeggiImporto(quota);
        EXPECT_TRUE(importo.Letto());
        p.Varie.CostoColonna = 2 * importo.Decimillesimi;
        cPrinterPreview r(stampante, d, p.Stampa);
        ApriDocumentoSchedine(r);
        EXPECT_TRUE(DisegnaCedolina(p, r, 1, orientamento, cruciverba));
        r.EndDoc();
        return MisuraInchiostro(r, 1, std::move(quali));
    };
    const auto costo = [](const std::string& t) { return t.rfind("€", 0) == 0; };
    for (const SchemaCedolina* cruciverba :
         {static_cast<const SchemaCedolina*>(nullptr), static_cast<const SchemaCedolina*>(&schema)}) {
        for (const int orientamento : {0, 1}) {
            const std::string barra = orientamento == 1 ? "------- =" : cruciverba ? "------ =" : "----- =";
            // The texts that do not follow the cost, measured once.
            const InchiostroPagina tutti = pagina("1,00", cruciverba, orientamento, {});
            for (int cifra = 0; cifra <= 9; ++cifra) {
                // Four and five characters in 72 points, six and seven in 48.
                for (const std::string resto : {",88", "8,88", "88,88", "888,88"}) {
                    if (cifra == 0 && resto != ",88") continue;  // a share has no leading zero
                    const std::string quota = std::to_string(cifra) + resto;
                    SCOPED_TRACE((cruciverba ? "crossword " : "forecast ") + std::to_string(orientamento) + " " +
                                 quota);
                    const InchiostroPagina misurata = pagina(
                        quota, cruciverba, orientamento, [&](const std::string& t) { return t == quota || costo(t); });
                    const QRectF uguale = tutti.Di(barra), cifre = misurata.Di(quota);
                    ASSERT_FALSE(uguale.isEmpty());
                    ASSERT_FALSE(cifre.isEmpty());
                    EXPECT_FALSE(uguale.adjusted(-1, -1, 1, 1).intersects(cifre)) << Box(uguale) << " / " << Box(cifre);
                    EXPECT_GE(DistanzaDalBordo(misurata, cifre), 4.9);
                    std::vector<InchiostroTesto> altri = misurata.Testi;
                    for (const InchiostroTesto& t : tutti.Testi)
                        if (t.Testo != "1,00" && !costo(t.Testo)) altri.push_back(t);
                    for (const InchiostroTesto& t : altri)
                        if (t.Testo != quota) {
                            EXPECT_FALSE(t.Mm.intersects(cifre)) << t.Testo << ": " << Box(t.Mm);
                        }
                }
            }
        }
    }
}

// The coupon page of a system of all 50 numbers drawn for a queue of 10 mm margins.
struct CedolinaPaginaMargini : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    UsaStampantiProva stampanti;
    StampanteQt stampante{SuCoda10(), nullptr};

    Programma& SuCoda10() {
        stampanti.Aggiungi("Coda10", 10, c / "coda10.pdf");
        p.Stampa.StampanteCorrente = "Coda10";
        for (int n = 1; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
        SistemaDiProva(p);
        return p;
    }
    // The EuroNumeri 1..scelti chosen; their list as the coupon writes it (" 1, 2,").
    std::string ScegliEuroNumeri(int scelti) { return ScegliPrimiEuroNumeri(p, scelti); }
};

// On a queue of 10 mm margins, for the largest play the program can price (the
// whole store at the dearest column with all 66 pairs) and for small ones, in
// either layout, alone or in up to 9999 shares: every text lies whole inside
// the printable area, none touches another, the figures end inside the
// frame's width on the upright page, and every chosen EuroNumero is printed,
// on every page.
TEST_F(CedolinaPaginaMargini, EveryFigureAndEveryEuroNumeroStandWhole) {
    const SchemaCedolina schema = SchemaNumerato(7);
    const struct {
        int scelti, colonne;
        int64_t costo;
        int quote;
    } casi[] = {{2, 1, 10000, 1},          {2, 44, 599000, 2},         {2, 22, 599000, 20},
                {7, 3, 20000, 450},        {7, 2118760, 599000, 2},    {12, 2118760, 599000, 1},
                {12, 2118760, 599000, 450}, {12, 2118760, 599000, 9999}};
    for (const auto& k : casi) {
        const std::string elenco = ScegliEuroNumeri(k.scelti);
        p.Sistema.NumColonneInMemoria = k.colonne;
        p.Varie.CostoColonna = k.costo;
        p.Sistema.NumeroQuote = k.quote;
        // The figures, the fraction and the EuroNumeri, each measured on a sheet of its own.
        const auto misurato = [&](const std::string& t) {
            return t.rfind("€", 0) == 0 || t.find(',') != std::string::npos || t.find("-") != std::string::npos ||
                   t == std::to_string(k.quote) || t == "1";
        };
        for (const SchemaCedolina* cruciverba :
             {static_cast<const SchemaCedolina*>(nullptr), static_cast<const SchemaCedolina*>(&schema)})
            for (const int orientamento : {0, 1}) {
                SCOPED_TRACE(std::to_string(k.scelti) + " EuroNumeri, " + std::to_string(k.colonne) + " colonne, " +
                             std::to_string(k.quote) + " quote, " + (cruciverba ? "cruciverba " : "previsione ") +
                             std::to_string(orientamento));
                cPrinterPreview r(stampante, d, p.Stampa);
                ApriDocumentoSchedine(r);
                ASSERT_TRUE(DisegnaCedolina(p, r, 1, orientamento, cruciverba));
                r.EndDoc();
                const InchiostroPagina pagina = MisuraInchiostro(r, 1, misurato);
                const QRectF stampabile(10, 10, pagina.LarghezzaMm - 20, pagina.AltezzaMm - 20);
                std::string testi;
                for (const InchiostroTesto& t : pagina.Testi) {
                    testi += t.Testo;
                    if (!t.Mm.isEmpty()) {
                        EXPECT_TRUE(stampabile.contains(t.Mm)) << t.Testo << ": " << Box(t.Mm);
                    }
                }
                for (size_t i = 0; i < pagina.Testi.size(); ++i)
                    for (size_t j = i + 1; j < pagina.Testi.size(); ++j)
                        EXPECT_FALSE(pagina.Testi[i].Mm.intersects(pagina.Testi[j].Mm))
                            << pagina.Testi[i].Testo << " / " << pagina.Testi[j].Testo;
                EXPECT_NE(testi.find(elenco), std::string::npos) << elenco;
                if (orientamento == 0 && !cruciverba) {
                    QRectF cornice = pagina.Rettangoli[0];
                    for (const QRectF& q : pagina.Rettangoli) cornice |= q;
                    for (const InchiostroTesto& t : pagina.Testi)
                        if (t.Testo.rfind("€", 0) == 0 || std::isdigit(static_cast<unsigned char>(t.Testo[0]))) {
                            EXPECT_LE(t.Mm.right(), cornice.right()) << t.Testo << ": " << Box(t.Mm);
                        }
                }
            }
    }
}

// Every page, upright or turned, alone or in shares, of the forecast and of the
// crossword, names each chosen EuroNumero (2, 7 or 12 of them) on a queue of
// 10 mm margins: the line lies whole inside the printable area, clear of every
// other text, and on the forecast's pages inside the frame's span along its run
// (across the frame upright, up it turned), where its 12 numbers ran past the
// frame's right line or were missing.
TEST_F(CedolinaPaginaMargini, EveryPageNamesEveryEuroNumeroInsideItsFrame) {
    p.Sistema.NumColonneInMemoria = 2118760;
    p.Varie.CostoColonna = 20000;
    const SchemaCedolina schema = SchemaNumerato(7);
    for (const int scelti : {2, 7, 12}) {
        const std::string elenco = ScegliEuroNumeri(scelti);
        for (const SchemaCedolina* cruciverba :
             {static_cast<const SchemaCedolina*>(nullptr), static_cast<const SchemaCedolina*>(&schema)})
            for (const int orientamento : {0, 1})
                for (const int quote : {1, 3}) {
                    SCOPED_TRACE(std::to_string(scelti) + " EuroNumeri, " + (cruciverba ? "cruciverba " : "previsione ") +
                                 std::to_string(orientamento) + ", " + std::to_string(quote) + " quote");
                    p.Sistema.NumeroQuote = quote;
                    cPrinterPreview r(stampante, d, p.Stampa);
                    ApriDocumentoSchedine(r);
                    ASSERT_TRUE(DisegnaCedolina(p, r, 1, orientamento, cruciverba));
                    r.EndDoc();
                    // Every text but the crossword's cells and the fraction's figures, which stand
                    // far from the EuroNumeri (each text measured costs a sheet).
                    const InchiostroPagina pagina = MisuraInchiostro(r, 1, [](const std::string& t) {
                        return t.find_first_not_of("0123456789") != std::string::npos;
                    });
                    const InchiostroTesto* euro = nullptr;
                    for (const InchiostroTesto& t : pagina.Testi)
                        if (t.Testo.find("Euronumeri") != std::string::npos) euro = &t;
                    ASSERT_NE(euro, nullptr);
                    EXPECT_TRUE(euro->Testo.ends_with((cruciverba ? "Euronumeri" : "Euronumeri =") + elenco)) << euro->Testo;
                    ASSERT_FALSE(euro->Mm.isEmpty());
                    const QRectF stampabile(10, 10, pagina.LarghezzaMm - 20, pagina.AltezzaMm - 20);
                    EXPECT_TRUE(stampabile.contains(euro->Mm)) << Box(euro->Mm);
                    for (const InchiostroTesto& t : pagina.Testi)
                        if (&t != euro) {
                            EXPECT_FALSE(t.Mm.intersects(euro->Mm)) << t.Testo << " / " << euro->Testo;
                        }
                    if (cruciverba) continue;
                    ASSERT_EQ(pagina.Rettangoli.size(), 6u);
                    QRectF cornice = pagina.Rettangoli[0];
                    for (const QRectF& q : pagina.Rettangoli) cornice |= q;
                    if (orientamento == 0)
                        EXPECT_TRUE(euro->Mm.left() >= cornice.left() && euro->Mm.right() <= cornice.right())
                            << Box(euro->Mm) << " / " << Box(cornice);
                    else
                        EXPECT_TRUE(euro->Mm.top() >= cornice.top() && euro->Mm.bottom() <= cornice.bottom())
                            << Box(euro->Mm) << " / " << Box(cornice);
                }
    }
}
