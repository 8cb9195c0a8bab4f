// The page set-up of a real printer (the private print server of
// tests/support/ConServerStampa.sh, whose queue "Margini" has printable
// margins of 3.4 mm on A4 and "Margini10", the server's default, of 10 mm):
// it shows the margins the printouts use, each printer's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <string>

#include "core/program/Programma.h"
#include "core/statistics/ImpaginazioniGruppi.h"
#include "core/statistics/UscitaGriglia.h"
#include "gui/printing/ImpostaStampante.h"
#include "gui/printing/ProprietaStampante.h"
#include "gui/printing/Stampanti.h"
#include "support/AnteprimaProva.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

TEST(ImpostazionePagina, MostraIMarginiConCuiEsconoLeStampe) {
    const char* server = std::getenv("CUPS_SERVER");
    if (!server || server[0] != '/' || !QPrinterInfo::availablePrinterNames().contains("Margini"))
        GTEST_SKIP() << "no private print server (tests/support/ConServerStampa.sh)";
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    ASSERT_TRUE(ScegliStampante(p, "Margini"));
    StampanteQt stampante(p, nullptr);
    // Where the slips begin on this printer: beyond its printable margins.
    const double sinistra = stampante.OffsetFisicoX(), alto = stampante.OffsetFisicoY();
    ASSERT_GE(sinistra, 3.38);
    ASSERT_GE(alto, 3.38);

    QStringList mostrati, unita;
    QuandoAperta("ProprietaStampante", [&](QWidget* w) {
        for (const char* nome : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
            if (auto* campo = w->findChild<QDoubleSpinBox*>(nome)) mostrati << QString::number(campo->value(), 'f', 2);
        if (auto* u = w->findChild<QComboBox*>("unitCombo")) unita << u->currentText();
        qobject_cast<QDialog*>(w)->reject();
    });
    ApriProprietaStampante(p, d, nullptr, "Margini");
    const QString s = QString::number(sinistra, 'f', 2), a = QString::number(alto, 'f', 2);
    EXPECT_EQ(mostrati.join(' ').toStdString(), QStringList({s, a, s, a}).join(' ').toStdString());
    ASSERT_EQ(unita.size(), 1);
    EXPECT_TRUE(unita[0].contains("mm")) << unita[0].toStdString();
    EXPECT_TRUE(d.chieste.empty());
}

namespace {

// The margins an open page set-up shows (left, top, right, bottom); it is closed with OK or Annulla.
std::vector<double> LeggiEChiudi(QWidget* impostazione, bool conferma) {
    std::vector<double> margini;
    for (const char* nome : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
        if (auto* campo = impostazione->findChild<QDoubleSpinBox*>(nome)) margini.push_back(campo->value());
    auto* dialogo = qobject_cast<QDialog*>(impostazione);
    conferma ? dialogo->accept() : dialogo->reject();
    return margini;
}

}  // namespace

// The 10 mm queue chosen first, then the 3.4 mm one, in a report preview and
// in "Imposta stampa": each set-up shows its printer's margins, and OK keeps
// those for that printer, though every printer object starts on the server's
// default, the 10 mm queue.
TEST(ImpostazionePagina, OgniStampanteMostraISuoiMarginiAncheDopoUnAltra) {
    const char* server = std::getenv("CUPS_SERVER");
    const QStringList code = QPrinterInfo::availablePrinterNames();
    if (!server || server[0] != '/' || !code.contains("Margini") || !code.contains("Margini10"))
        GTEST_SKIP() << "no private print server (tests/support/ConServerStampa.sh)";
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), "Margini10");
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    QWidget finestra;
    struct Visto {
        std::string Strada, Stampante;
        std::vector<double> Margini;
    };
    std::vector<Visto> visti;
    // Opens the set-up the way `apri` does and reads it; the 3.4 mm one's is confirmed.
    auto imposta = [&](const char* strada, const char* stampante, const std::function<void()>& apri) {
        const bool conferma = std::string(stampante) == "Margini";
        QuandoAperta("ProprietaStampante", [&visti, strada, stampante, conferma](QWidget* w) {
            visti.push_back({strada, stampante, LeggiEChiudi(w, conferma)});
        });
        apri();
    };

    SullAnteprimaDiUnaRiga(p, d, &finestra, [&](F_Anteprima& a) {
        auto* elenco = a.findChild<QComboBox*>("CmbPrinter");
        for (const char* stampante : {"Margini10", "Margini"}) {
            elenco->setCurrentIndex(elenco->findText(stampante));
            imposta("anteprima", stampante, [&] { a.findChild<QAction*>("ShowPrinter")->trigger(); });
        }
    });
    for (const char* stampante : {"Margini10", "Margini"}) {
        QuandoAperta("ImpostaStampante", [&, stampante](QWidget* w) {
            auto* elenco = w->findChild<QComboBox*>("Combo1");
            elenco->setCurrentIndex(elenco->findText(stampante));
            imposta("Imposta stampa", stampante, [w] { w->findChild<QPushButton*>("ImpostaPagina")->click(); });
        });
        ImpostaStampante(p, d, &finestra);
    }

    ASSERT_EQ(visti.size(), 4u);
    for (const Visto& v : visti) {
        SCOPED_TRACE(v.Strada + ", " + v.Stampante);
        ASSERT_EQ(v.Margini.size(), 4u);
        for (const double margine : v.Margini) {
            if (v.Stampante == "Margini10") {
                EXPECT_NEAR(margine, 10, 0.01);
            } else {
                // The queue's 3.4 mm as the printer support reads them (to the point).
                EXPECT_GE(margine, 3.38);
                EXPECT_LT(margine, 3.6);
            }
        }
    }
    const PagineStampanti& tenute = p.Stampa.PagineTenute(p.Cartella);
    ASSERT_EQ(tenute.count("Margini"), 1u);
    EXPECT_LT(tenute.at("Margini").Sinistra, 3.6);
    EXPECT_EQ(tenute.count("Margini10"), 0u);
    EXPECT_TRUE(d.chieste.empty());
}

namespace {

// The first row of ink of a preview's sheet at zoom 100, in mm from the sheet's top.
double PrimoInchiostroMm(const QImage& foglio) {
    for (int y = 0; y < foglio.height(); ++y)
        for (int x = 0; x < foglio.width(); ++x)
            if (qGray(foglio.pixel(x, y)) < 128) return y * 210.0 / foglio.width();
    return -1;
}

}  // namespace

// "Analisi degli Ambi", whose version line is laid out 6 mm from the paper's
// top, on each queue: on the 10 mm one the page comes down inside the margin,
// on the 3.4 mm one it stands where it was laid out; made on the server's
// default (10 mm) and moved to the 3.4 mm queue in its preview, it is laid out
// again for that queue.  The preview replays a page as the printer's job does.
TEST(ImpostazionePagina, IlPrimoRigoDiUnReportStaNeiMarginiDellaStampante) {
    const char* server = std::getenv("CUPS_SERVER");
    const QStringList code = QPrinterInfo::availablePrinterNames();
    if (!server || server[0] != '/' || !code.contains("Margini") || !code.contains("Margini10"))
        GTEST_SKIP() << "no private print server (tests/support/ConServerStampa.sh)";
    GrigliaTesti g = {{"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"}};
    for (int r = 1; r <= 5; ++r)
        g.push_back({std::to_string(r) + "-" + std::to_string(r + 1), "3", "1", "2", "4", "5"});
    struct Caso {
        const char* stampante;  // current when the report is made
        const char* anteprima;  // chosen in its preview, or none
        double margine;
    };
    std::map<std::string, double> visti;
    for (const Caso k :
         {Caso{"Margini10", nullptr, 10}, Caso{"Margini", nullptr, 3.4}, Caso{"Margini10", "Margini", 3.4}}) {
        const std::string nome = std::string(k.stampante) + (k.anteprima ? std::string(" > ") + k.anteprima : "");
        SCOPED_TRACE(nome);
        CartellaProva c;
        Programma p{c.Percorso(), 100};
        DomandeProva d;
        ASSERT_TRUE(ScegliStampante(p, k.stampante));
        MotoreReport report(p, d, nullptr);
        DideVazer& m = report.Motore();
        m.PaperSize(9);
        m.Orientation(1);
        m.Anteprima(true);
        RegistraStampaGriglia(m, StampaGruppi(GrigliaGruppi::Ambi), g);
        report.Ospite().Preparata = [&](F_Anteprima& f) {
            f.show();
            if (k.anteprima) {
                auto* elenco = f.findChild<QComboBox*>("CmbPrinter");
                elenco->setCurrentIndex(elenco->findText(k.anteprima));
            }
            auto* zoom = f.findChild<QComboBox*>("CmbZoom");
            zoom->setCurrentIndex(zoom->findData(100));
            visti[nome] = PrimoInchiostroMm(f.Foglio());
            QTimer::singleShot(0, &f, &QDialog::reject);
        };
        m.EndDoc();
        ASSERT_EQ(visti.count(nome), 1u);
        EXPECT_GE(visti[nome], k.margine);
        EXPECT_TRUE(d.chieste.empty());
    }
    // Where the margin holds it the page is not moved: its version line's ink just below 6 mm.
    EXPECT_NEAR(visti["Margini"], 6.2, 0.3);
    EXPECT_NEAR(visti["Margini10 > Margini"], visti["Margini"], 0.05);
}
