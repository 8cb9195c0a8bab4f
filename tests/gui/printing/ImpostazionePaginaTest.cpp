// The page set-up of a real printer (the private print server of
// tests/support/ConServerStampa.sh, whose queue "Margini" has printable
// margins of 3.4 mm on A4 and "Margini10", the server's default, of 10 mm):
// it shows the margins the printouts use, each printer's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <cstdlib>

#include "core/program/Programma.h"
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
