// The diagnosis grid of the "Spoglio:" window, used as the user does: the
// grid shown for five marked numbers, the failed-rows view, a row's editor
// opened with the right button and the check run again, the debug prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/checking/Spoglio.h"
#include "support/CellaGriglia.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"

namespace {

QTableView* Griglia(QWidget* w) { return w->findChild<QTableView*>("MSFlCondizion"); }
QPushButton* Pulsante(QWidget* w, const QString& nome) { return w->findChild<QPushButton*>(nome); }

QString Testo(QWidget* w, int riga, int colonna) {
    return TestoCella(Griglia(w), riga, colonna);
}

void ClicRiga(QWidget* w, int riga, Qt::MouseButton b) {
    QTableView* g = Griglia(w);
    const QPoint punto = g->visualRect(g->model()->index(riga, 1)).center();
    QTest::mouseMove(g->viewport(), punto);
    QTest::mouseClick(g->viewport(), b, {}, punto);
}

void Segna(Programma& p, std::initializer_list<int> numeri) {
    p.NumeriVincenti.fill(0);
    for (int n : numeri) p.NumeriVincenti[n] = 1;
}

// The lines of a PDF with their blanks collapsed.
QStringList RighePdf(const std::string& file) {
    QStringList righe;
    for (const QString& r : TestoPdf(file).split('\n'))
        if (!r.simplified().isEmpty()) righe << r.simplified();
    return righe;
}

// Ten numbers in play, "Somma Totale" admitting 15 and 16 only, "Numeri pari"
// admitting everything: two developed columns.
struct Sistema : FinestraProva {
    Sistema() : FinestraProva(1000, 10) {
        TabelleCondizioni& t = p.Condizioni;
        t.CondAttiva[CondSommaTotale] = 1;
        t.StatiSomma[1][15] = t.StatiSomma[1][16] = ValorePresenza;
        t.CondAttiva[CondSegniPari] = 1;
        t.StatiValori[CondSegniPari].fill(ValorePresenza);
        f.Servizi.AvviaSviluppo();
        EXPECT_EQ(p.Sistema.NumColonneFinali, 2);
        p.Impostazioni.StampanteTabulato = "PDF";
    }
};

}  // namespace

TEST(DiagnosiSpoglio, GrigliaVistaErroriEditoreDellaRigaEStampa) {
    Sistema s;
    Segna(s.p, {1, 2, 3, 4, 7});  // sum 17: "Somma Totale" fails
    const std::string pdf = s.c.Percorso().string() + "/debug.pdf";
    bool editore = false;
    QuandoModale([&](QWidget* w) {
        ASSERT_EQ(w->objectName(), "spoglio");
        QApplication::processEvents();  // the first check
        ASSERT_TRUE(Pulsante(w, "SpoglioVai_7")->isEnabled());
        EXPECT_FALSE(Griglia(w)->isVisible());
        QTest::mouseClick(Pulsante(w, "SpoglioVai_7"), Qt::LeftButton);  // " Debug "
        ASSERT_TRUE(Griglia(w)->isVisible());
        ASSERT_EQ(RigheGriglia(Griglia(w)), 3);
        EXPECT_EQ(Testo(w, 0, 0), "Pronostico");
        EXPECT_EQ(Testo(w, 0, 1), " 5");
        EXPECT_EQ(Testo(w, 1, 0), "Numeri pari");
        EXPECT_EQ(Testo(w, 1, 2), "");
        EXPECT_EQ(Testo(w, 2, 0), "Somma Totale");
        EXPECT_EQ(Testo(w, 2, 1), " 17");
        EXPECT_EQ(Testo(w, 2, 2), "1");
        EXPECT_EQ(SfondoCella(Griglia(w), 2, 1), QColor(255, 0, 0));

        // "<>": the failed rows only.
        QTest::mouseClick(Pulsante(w, "SpoglioVai_9"), Qt::LeftButton);
        ASSERT_EQ(RigheGriglia(Griglia(w)), 3);
        EXPECT_EQ(Testo(w, 1, 0), "Somma Totale");
        EXPECT_EQ(Testo(w, 1, 2), "");
        EXPECT_EQ(Testo(w, 2, 0), "");

        // A left click only moves the current cell.
        ClicRiga(w, 1, Qt::LeftButton);
        EXPECT_EQ(Griglia(w)->currentIndex().row(), 1);
        // The right button opens "Somma" on "Somma totale"; 17 admitted, OK.
        QuandoApreSopra(w, [&](QWidget* e) {
            editore = e->objectName() == "CondizioneDue";
            EXPECT_EQ(s.p.Editori.TipoCondizione, 1);
            auto* valori = e->findChild<QTableWidget*>("MSFlexGrid2");
            ASSERT_NE(valori, nullptr);
            QTableWidgetItem* diciassette = nullptr;
            for (int r = 0; r < valori->rowCount() && !diciassette; ++r)
                for (int c = 0; c < valori->columnCount(); ++c)
                    if (valori->item(r, c) && valori->item(r, c)->text() == "17") diciassette = valori->item(r, c);
            ASSERT_NE(diciassette, nullptr);
            QTest::mouseClick(valori->viewport(), Qt::LeftButton, {}, valori->visualItemRect(diciassette).center());
            Pulsante(e, "Cancella_1")->click();
        });
        ClicRiga(w, 1, Qt::RightButton);
        EXPECT_EQ(s.p.Condizioni.StatiSomma[1][17], ValorePresenza);
        // The check ran again: no failed row is left.
        EXPECT_EQ(RigheGriglia(Griglia(w)), 2);
        QTest::mouseClick(Pulsante(w, "SpoglioVai_9"), Qt::LeftButton);
        ASSERT_EQ(RigheGriglia(Griglia(w)), 3);
        EXPECT_EQ(Testo(w, 2, 0), "Somma Totale");
        EXPECT_EQ(Testo(w, 2, 2), "");
        EXPECT_NE(SfondoCella(Griglia(w), 2, 1), QColor(255, 0, 0));

        // "Stampa Debug" to the PDF printer, after the printer question.
        s.d.risposte.push_back(RispostaSi);
        const size_t chieste = s.d.chieste.size();
        RispondiFile(pdf);
        Pulsante(w, "ComStampaDebug_0")->click();
        ASSERT_GT(s.d.chieste.size(), chieste);
        EXPECT_EQ(s.d.chieste[chieste].Titolo, "Stampante in corso... PDF");
        EXPECT_EQ(s.d.chieste[chieste].Righe[1], "Accettarsi che la carta sia inserita");
        Pulsante(w, "SpoglioVai_3")->click();
    });
    s.f.Esegui("ColonneSistema_2");
    EXPECT_TRUE(editore);
    EXPECT_EQ(RighePdf(pdf), QStringList({"Pronostico \\ 5", "Numeri pari \\ 2", "Somma Totale \\ 17"}));
}

// Any key released on the grid opens the row's editor (none for row 0) and
// runs the check again; "Stampa Debug Errori" prints the red rows, row 0
// among them.
TEST(DiagnosiSpoglio, TastiEStampaDegliErrori) {
    Sistema s;
    for (int n : {3, 4, 5}) s.p.Sistema.StatoNumeri[n] = NumeroEscluso;  // row 0 red
    Segna(s.p, {1, 2, 3, 4, 7});
    const std::string pdf = s.c.Percorso().string() + "/errori.pdf";
    QuandoModale([&](QWidget* w) {
        QApplication::processEvents();
        QTest::mouseClick(Pulsante(w, "SpoglioVai_7"), Qt::LeftButton);
        EXPECT_EQ(Testo(w, 0, 1), " 3");
        EXPECT_EQ(SfondoCella(Griglia(w), 0, 1), QColor(255, 0, 0));
        // A key on row 0: the check runs again; the key's release on the row
        // it reaches opens that row's editor, closed here.
        Griglia(w)->setCurrentIndex(Griglia(w)->model()->index(0, 1));
        s.p.Sistema.StatoNumeri[3] = NumeroInGioco;
        QString editore;
        QuandoModale([&](QWidget* e) {
            editore = e->objectName();
            e->close();
        });
        QTest::keyClick(Griglia(w), Qt::Key_Down);
        EXPECT_EQ(editore, "ConBuconero");
        EXPECT_EQ(Testo(w, 0, 1), " 4");

        s.d.risposte.push_back(RispostaSi);
        RispondiFile(pdf);
        Pulsante(w, "ComStampaDebug_1")->click();
        Pulsante(w, "SpoglioVai_3")->click();
    });
    s.f.Esegui("ColonneSistema_2");
    EXPECT_EQ(RighePdf(pdf), QStringList({"Pronostico \\ 4", "Somma Totale \\ 17"}));
}
