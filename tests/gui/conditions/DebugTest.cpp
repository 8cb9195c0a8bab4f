// The debug window of one column from its menu items: marking by keys and by
// mouse, the values, the export, the printed page and the column file
// written at closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/program/Programma.h"
#include "core/conditions/DebugColonna.h"
#include "core/printing/StatoStampa.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/DebuGG.h"
#include "support/FinestraProva.h"
#include "support/RispostaFile.h"

namespace {

DebuGG* Aperta(FinestraProva& s) { return s.f.findChild<DebuGG*>("DebuGG"); }
QTableWidget* Numeri(QWidget* w) { return w->findChild<QTableWidget*>("MSFSpoglio"); }
QTableWidget* Valori(QWidget* w) { return w->findChild<QTableWidget*>("MSFLink1"); }
QPushButton* Pulsante(QWidget* w, int i) { return w->findChild<QPushButton*>(QString("SpoglioVai_%1").arg(i)); }
bool Rosso(QWidget* w, int n) {
    return Numeri(w)->item((n - 1) / 10, (n - 1) % 10)->background().color() == QColor(255, 0, 0);
}

}  // namespace

TEST(DebuGG, SegniTastiMouseEsportazioneStampaEFile) {
    FinestraProva s(1000, 10);
    for (const char* voce : {"StatistTutte_0", "CondProgramma_36"}) ASSERT_TRUE(s.f.VoceAbilitata(voce)) << voce;
    s.f.Esegui("StatistTutte_0");
    DebuGG* w = Aperta(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Valori(w)->item(1, 0)->text(), "Segni Pari");  // names shown, no value
    EXPECT_EQ(Valori(w)->item(1, 1)->text(), "");
    EXPECT_FALSE(Pulsante(w, 2)->isEnabled());
    s.f.Esegui("CondProgramma_36");  // no second window
    EXPECT_EQ(s.f.findChildren<DebuGG*>().size(), 1);

    // Space five times from the first cell: 1..5 marked, the cursor on 6.
    QTableWidget* g = Numeri(w);
    g->setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(g, Qt::Key_Space);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Rosso(w, n)) << n;
    EXPECT_EQ(g->currentColumn(), 5);
    EXPECT_TRUE(Pulsante(w, 2)->isEnabled());
    EXPECT_TRUE(Pulsante(w, 3)->isEnabled());
    EXPECT_EQ(Valori(w)->item(48, 1)->text(), "15");  // Somma Totale
    EXPECT_EQ(Valori(w)->item(58, 1)->text(), "1");   // Distanza Media
    QTest::keyClick(g, Qt::Key_Space);  // a sixth is not marked; on to 7
    EXPECT_FALSE(Rosso(w, 6));
    EXPECT_EQ(g->currentColumn(), 6);
    QTest::keyClick(g, '-');
    EXPECT_FALSE(Rosso(w, 7));
    EXPECT_EQ(g->currentColumn(), 7);

    // The export: 82 lines of 43 characters.
    const std::string testo = s.c.Percorso().string() + "/valori.txt";
    RispondiFile(testo);
    Pulsante(w, 3)->click();
    EXPECT_EQ(std::filesystem::file_size(testo), 82u * 45u);

    // The page on the PDF printer, after the question.
    s.p.Stampa.StampanteCorrente = StampantePdf;
    const std::string pdf = s.c.Percorso().string() + "/debug.pdf";
    s.d.risposte.push_back(RispostaSi);
    RispondiFile(pdf);
    Pulsante(w, 2)->click();
    ASSERT_FALSE(s.d.caselle.empty());
    EXPECT_EQ(s.d.caselle.back().Titolo, " Stampa Debug:");
    const QString pagina = TestoPdf(pdf);
    EXPECT_TRUE(pagina.contains("DEBUG"));
    EXPECT_TRUE(pagina.contains("-1 -2 -3 -4 -5 -"));
    // All 82 values are on the page (the PDF's text folds runs of blanks).
    const QString piana = pagina.simplified();
    for (const auto& nome : NomiValoriDebug())
        EXPECT_TRUE(piana.contains(QString::fromUtf8(nome.data(), static_cast<int>(nome.size())).left(25).simplified())) << nome;
    EXPECT_TRUE(pagina.contains("Distanza tra caselle 4 5"));

    // A click on a marked number unmarks it and empties the values.
    const QPoint tre = g->visualItemRect(g->item(0, 2)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, tre);
    EXPECT_FALSE(Rosso(w, 3));
    EXPECT_EQ(Valori(w)->item(1, 0)->text(), "");
    EXPECT_FALSE(Pulsante(w, 3)->isEnabled());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 2)).center());  // 13
    EXPECT_TRUE(Rosso(w, 13));

    // "p" closes and writes the column; the next opening shows it again.
    g->setFocus();
    QTest::keyClick(g, 'p');
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Aperta(s), nullptr);
    EXPECT_EQ(s.c.Leggi(FileColonnaDebug).size(), 250u);
    const ColonnaDebug letta = LeggiColonnaDebug(s.c / FileColonnaDebug);
    EXPECT_EQ(letta.Numeri(), (ColonnaNumeri{1, 2, 4, 5, 13}));
    s.f.Esegui("StatistTutte_0");
    w = Aperta(s);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Rosso(w, 13));
    EXPECT_EQ(Valori(w)->item(48, 1)->text(), "25");
    Pulsante(w, 0)->click();  // clear
    EXPECT_FALSE(Rosso(w, 13));
    EXPECT_EQ(Valori(w)->item(1, 0)->text(), "");
    Pulsante(w, 1)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Aperta(s), nullptr);
}
