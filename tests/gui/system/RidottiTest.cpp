// The personal design editor "Editor ridotti", its open-and-delete list and
// the development's chooser, used from the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/system/Ridotti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/TestataProva.h"
#include "support/TastiNonDiGioco.h"

namespace {

struct Editor {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    std::unique_ptr<Quintastella> principale;
    Ridotti* r = nullptr;

    Editor() {
        principale = std::make_unique<Quintastella>(p, d);
        EXPECT_TRUE(principale->Avvia());
    }
    void Apri() {
        principale->Esegui("MenuColVincenti_0");
        r = principale->Area()->findChild<Ridotti*>("Ridotti");
        ASSERT_NE(r, nullptr);
    }
    QTableWidget* Caselle() { return r->findChild<QTableWidget*>("MSFCV"); }
    QTableWidget* Elenco() { return r->findChild<QTableWidget*>("MSFlexGrid1"); }
    QPushButton* Tasto(int i) { return r->findChild<QPushButton*>(QString("TastiColViveo_%1").arg(i)); }
    void Clic(int n, Qt::MouseButton b = Qt::LeftButton) {
        const QRect cella = Caselle()->visualRect(Caselle()->model()->index((n - 1) / 10, (n - 1) % 10));
        QTest::mouseClick(Caselle()->viewport(), b, {}, cella.center());
    }
    bool Rossa(int n) {
        return Caselle()->item((n - 1) / 10, (n - 1) % 10)->background().color() == QColor(255, 0, 0);
    }
    QString Testo(int riga, int colonna) {
        QTableWidgetItem* i = Elenco()->item(riga, colonna);
        return i ? i->text() : QString();
    }
    QString Conto(int i) { return r->findChild<QLineEdit*>(QString("Text1_%1").arg(i))->text(); }
    int Finestre() {
        int n = 0;
        for (QMdiSubWindow* w : principale->Area()->subWindowList()) n += w->widget() && w->widget()->objectName() == "Ridotti";
        return n;
    }
};

}  // namespace

TEST(EditorRidotti, ColonneSegniContiESalvataggi) {
    Editor t;
    t.Apri();
    EXPECT_EQ(t.r->windowTitle(), "Ridotti personali   ...Nome sistema = rquv0");
    t.principale->Esegui("Ridotti");  // the toolbar twin brings the same window forward
    EXPECT_EQ(t.Finestre(), 1);
    EXPECT_FALSE(t.Caselle()->parentWidget()->isEnabled());

    // Insertion by clicks: a sixth mark is refused.
    t.Tasto(6)->click();
    EXPECT_TRUE(t.Tasto(8)->isEnabled());
    EXPECT_EQ(t.Tasto(8)->text(), "Inserisci colonna");
    EXPECT_FALSE(t.Tasto(0)->isEnabled());
    for (int n : {1, 2, 3, 4, 5, 6}) t.Clic(n);
    EXPECT_TRUE(t.Rossa(5));
    EXPECT_FALSE(t.Rossa(6));
    t.Clic(5);  // a marked cell is unmarked
    EXPECT_FALSE(t.Rossa(5));
    t.Clic(5, Qt::RightButton);  // the right button does not mark
    EXPECT_FALSE(t.Rossa(5));
    // Four marks: the notice, and the insertion goes on.
    t.Tasto(8)->click();
    ASSERT_FALSE(t.d.chieste.empty());
    EXPECT_EQ(t.d.chieste.back().Titolo, "Avviso:");
    EXPECT_EQ(t.d.chieste.back().Righe[1], "Ai evidenziato =  4");
    EXPECT_EQ(t.d.chieste.back().Righe[2], "caselle, ne devi evidenziare = 5");
    EXPECT_TRUE(t.Tasto(8)->isEnabled());
    t.Clic(5);
    t.Tasto(8)->click();
    EXPECT_FALSE(t.Tasto(8)->isEnabled());
    EXPECT_EQ(t.Testo(1, 1), "   1     2     3     4     5    ");
    EXPECT_EQ(t.Testo(0, 1), "Numero colonne = 1");

    // Insertion by keys: Space on 50 marks it and the cursor goes to 1;
    // "c" on an unmarked cell leaves it and moves on.
    t.Tasto(6)->click();
    t.Caselle()->setCurrentCell(4, 9);
    QTest::keyClick(t.Caselle(), Qt::Key_Space);
    EXPECT_TRUE(t.Rossa(50));
    EXPECT_EQ(t.Caselle()->currentRow(), 0);
    EXPECT_EQ(t.Caselle()->currentColumn(), 0);
    QTest::keyClick(t.Caselle(), Qt::Key_C);
    EXPECT_FALSE(t.Rossa(1));
    EXPECT_EQ(t.Caselle()->currentColumn(), 1);
    QTest::keyClick(t.Caselle(), Qt::Key_Backspace);  // on 2
    t.Caselle()->setCurrentCell(0, 5);
    for (int i = 0; i < 4; ++i) QTest::keyClick(t.Caselle(), Qt::Key_Space);  // 6 7 8 9
    QTest::keyClick(t.Caselle(), Qt::Key_Space);                              // a sixth: nothing, cursor stays
    EXPECT_FALSE(t.Rossa(10));
    EXPECT_EQ(t.Caselle()->currentColumn(), 9);
    QTest::keyClick(t.Caselle(), Qt::Key_Return);
    EXPECT_EQ(t.Testo(2, 1), "   6     7     8     9     50  ");
    EXPECT_EQ(t.Testo(0, 0), " 2");
    EXPECT_EQ(t.Conto(0), "10");
    EXPECT_EQ(t.Conto(1), "0");

    // Modify row 2 into 6 7 8 9 10.
    t.Elenco()->setCurrentCell(2, 1);
    t.Tasto(5)->click();
    EXPECT_EQ(t.Tasto(8)->text(), "Modifica colonna");
    EXPECT_TRUE(t.Rossa(50));
    t.Clic(50);
    t.Clic(10);
    t.Tasto(8)->click();
    EXPECT_EQ(t.Testo(2, 1), "   6     7     8     9     10  ");

    // Guarantee 2, then "Salva col nome" as "prova".
    t.r->findChild<QRadioButton*>("OptGar_0")->click();
    QuandoModale([](QWidget* w) {
        auto* nome = w->findChild<QLineEdit*>("TextNome");
        nome->setText("prova");
        QTest::keyClick(nome, Qt::Key_Return);
    });
    t.Tasto(3)->click();
    EXPECT_EQ(t.c.Leggi("ridotti/prova.rid"), " 2 \r\n 10 \r\n 0 \r\n 2 \r\n*\r\n 1  2  3  4  5 \r\n 6  7  8  9  10\r\n");
    EXPECT_EQ(t.r->windowTitle(), "Ridotti personali   ...Nome sistema = prova");
    EXPECT_FALSE(t.r->Editor().Modificato());

    // Nuovo: the first free rquv name, the guarantee kept; a one-column design is not saved by Salva.
    t.Tasto(1)->click();
    EXPECT_EQ(t.r->windowTitle(), "Ridotti personali   ...Nome sistema = rquv0");
    EXPECT_TRUE(t.r->findChild<QRadioButton*>("OptGar_0")->isChecked());
    t.Tasto(6)->click();
    for (int n : {11, 12, 13, 14, 15}) t.Clic(n);
    t.Tasto(8)->click();
    t.Tasto(2)->click();
    EXPECT_FALSE(std::filesystem::exists(t.c / "ridotti/rquv0.rid"));

    // Deleting the only column: count 0, counts 0, not modified by the deletion.
    const bool modificato = t.r->Editor().Modificato();
    t.Tasto(4)->click();
    EXPECT_EQ(t.Testo(0, 0), " 0");
    EXPECT_EQ(t.Testo(1, 1), "");
    EXPECT_EQ(t.Conto(0), "0");
    EXPECT_EQ(t.r->Editor().Modificato(), modificato);

    // The close box asks the save question: "Annulla" keeps the window open.
    ASSERT_TRUE(t.r->Editor().Modificato());
    t.d.risposte = {RispostaAnnulla};
    const size_t domande = t.d.chieste.size();
    t.r->parentWidget()->close();
    ASSERT_EQ(t.d.chieste.size(), domande + 1);
    EXPECT_EQ(t.d.chieste.back().Righe[1], "Salvare le modifiche");
    EXPECT_EQ(t.Finestre(), 1);
    t.d.risposte = {RispostaNo};
    t.Tasto(7)->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t.Finestre(), 0);
}

// The exit closes the editor through its own question: "Annulla" keeps the
// editor with its design and the program open; "No" lets the exit go on.
TEST(EditorRidotti, LUscitaChiedeIlDisegnoCambiatoEAnnullaLaFerma) {
    Editor t;
    t.Apri();
    t.Tasto(6)->click();
    for (int n : {1, 2, 3, 4, 5}) t.Clic(n);
    t.Tasto(8)->click();
    ASSERT_TRUE(t.r->Editor().Modificato());
    t.principale->show();
    t.d.risposte = {RispostaAnnulla};
    const size_t domande = t.d.chieste.size();
    EXPECT_FALSE(t.principale->close());
    ASSERT_EQ(t.d.chieste.size(), domande + 1);
    EXPECT_EQ(t.d.chieste.back().Righe[1], "Salvare le modifiche");
    EXPECT_TRUE(t.principale->isVisible());
    EXPECT_EQ(t.Finestre(), 1);
    EXPECT_EQ(t.Testo(1, 1), "   1     2     3     4     5    ");
    t.d.risposte = {RispostaNo};
    EXPECT_TRUE(t.principale->close());
}

TEST(EditorRidotti, ApriEliminaDallaLista) {
    Editor t;
    t.c.Scrivi("ridotti/Prova.RID", " 2 \r\n 10 \r\n 0 \r\n 3 \r\n*\r\n 1  2  3  4  5 \r\n 6  7  8  9  10\r\n");
    t.c.Scrivi("quv/grande.sse", TestataSistemaProva(10001, "Sistema Colonnare"));
    t.c.Scrivi("quv/grande.cna", "");
    t.c.Scrivi("quv/piccolo.sse", TestataSistemaProva(1, "Sistema Colonnare"));
    t.c.Scrivi("quv/piccolo.cna", "  1  2  3  4  5\r\n");
    t.Apri();

    // The list offers the design and the small system only; opening the design.
    QStringList righe;
    QuandoModale([&righe](QWidget* w) {
        auto* g = w->findChild<QTableWidget*>("MSFGestioneS");
        for (int r = 0; r < g->rowCount(); ++r) righe << g->item(r, 0)->text() + "|" + g->item(r, 1)->text() + "|" + g->item(r, 2)->text();
        g->setCurrentCell(0, 2);  // the count column still opens the row's name
        w->findChild<QPushButton*>("CommApri")->click();
    });
    t.Tasto(0)->click();
    EXPECT_EQ(righe, (QStringList{"Ridotto|prova| 2", "Sistema|piccolo| 1"}));
    EXPECT_EQ(t.r->windowTitle(), "Ridotti personali   ...Nome sistema = prova");
    EXPECT_EQ(t.Testo(0, 0), " 2");
    EXPECT_TRUE(t.r->findChild<QRadioButton*>("OptGar_1")->isChecked());

    // A system row cannot be deleted; the design is deleted after "Sì".
    QuandoModale([&t](QWidget* w) {
        auto* g = w->findChild<QTableWidget*>("MSFGestioneS");
        g->setCurrentCell(1, 1);
        w->findChild<QPushButton*>("CommGestione")->click();
        EXPECT_EQ(t.d.chieste.back().Titolo, "Questo è un Sistema!");
        g->setCurrentCell(0, 1);
        t.d.risposte = {RispostaSi};
        QTest::keyClick(g, Qt::Key_Delete);
        EXPECT_EQ(t.d.chieste.back().Titolo, "Ridotto personale  = prova.rid");
        EXPECT_EQ(g->item(0, 1)->text(), "piccolo");
        w->findChild<QPushButton*>("ComChiudi")->click();
    });
    t.Tasto(0)->click();
    EXPECT_FALSE(std::filesystem::exists(t.c / "ridotti/Prova.RID"));
    EXPECT_EQ(t.r->windowTitle(), "Ridotti personali   ...Nome sistema = prova");  // nothing chosen
}

TEST(EditorRidotti, RidottoPersonaleSulPronostico) {
    Editor t;
    t.c.Scrivi("ridotti/prova.rid", " 2 \r\n 10 \r\n 0 \r\n 2 \r\n*\r\n 1  2  3  4  5 \r\n 6  7  8  9  10\r\n");
    t.c.Scrivi("ridotti/solotesta.rid", " 2 \r\n 10 \r\n 0 \r\n 2 \r\n");
    QWidget* pronostico = t.principale->Area()->findChild<QWidget*>("Pronostico");
    ASSERT_NE(pronostico, nullptr);
    auto* griglia = pronostico->findChild<QTableWidget*>("MSFlexGrid3");
    for (int n = 11; n <= 20; ++n) {
        const QRect cella = griglia->visualRect(griglia->model()->index((n - 1) / 10, (n - 1) % 10));
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
    }
    auto* pulsante = pronostico->findChild<QPushButton*>("CalcSviluppo_1");
    ASSERT_TRUE(pulsante->isEnabled());

    // "Annulla" brings nothing back.
    QuandoModale([](QWidget* w) { w->findChild<QPushButton*>("ComChiudi")->click(); });
    pulsante->click();
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 0);

    QStringList riga;
    QuandoModale([&riga](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Ridotti personali");
        auto* g = w->findChild<QTableWidget*>("MSFGestioneS");
        ASSERT_EQ(g->rowCount(), 1);
        for (int c = 0; c < 5; ++c) riga << g->item(0, c)->text();
        EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "prova.rid");
        QTest::keyClick(g, Qt::Key_Right);  // any key opens the current row
    });
    pulsante->click();
    EXPECT_EQ(riga, (QStringList{" 10", " 2", " 0", " 2", "prova.rid"}));
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 2);
    EXPECT_EQ(t.p.Sistema.DescrizioneSistema, "Ridotto Personale");
    EXPECT_EQ(t.principale->TestoPannello(4), "Colonne finali =  2");
}

// The editor's board follows the one rule of the boards of the play: a chord,
// a function key, Escape or Tab marks nothing, and Return, the window's key
// that inserts the column, inserts nothing with Ctrl, Alt or Meta.
TEST(EditorRidotti, SoloUnTastoDiGiocoSegnaEInserisce) {
    Editor t;
    t.Apri();
    t.Tasto(6)->click();  // "Inserisci colonna"
    for (int n : {1, 2, 3, 4}) t.Clic(n);
    for (const TastoNonDiGioco& k : TastiNonDiGioco()) {
        if (k.Tasto == Qt::Key_Return || k.Tasto == Qt::Key_Enter) continue;
        SCOPED_TRACE(k.Nome);
        t.Caselle()->setFocus();
        t.Caselle()->setCurrentCell(0, 4);
        Premi(t.Caselle(), k);
        EXPECT_FALSE(t.Rossa(5));
    }
    t.Caselle()->setCurrentCell(0, 4);
    QTest::keyClick(t.Caselle(), Qt::Key_Space);
    EXPECT_TRUE(t.Rossa(5));
    for (const Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        QTest::keyClick(t.Caselle(), Qt::Key_Return, m);
        EXPECT_EQ(t.Testo(0, 1), "Numero colonne = 0") << m;
    }
    QTest::keyClick(t.Caselle(), Qt::Key_Return);
    EXPECT_EQ(t.Testo(0, 1), "Numero colonne = 1");
}
