// The page set-up of a real printer (the private print server of
// tests/support/ConServerStampa.sh, whose queue "Margini" has printable
// margins of 3.4 mm on A4): it shows the margins the printouts use.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPrinterInfo>
#include <cstdlib>

#include "core/program/Programma.h"
#include "gui/printing/ProprietaStampante.h"
#include "gui/printing/Stampanti.h"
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
