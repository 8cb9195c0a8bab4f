/*
 * Drives the windows that merge and compare saved column systems as a user would, with clicks and
 * typed keys, and checks the labels, the fields and the files left in the test folder. The systems
 * are written to disk before the program is built on that folder. Where a click or a menu command
 * opens a modal window, its helper is armed first, since the call comes back only when that window
 * has closed. Answers are queued in DomandeProva before the click that asks, and the questions are
 * read back from it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <random>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/system/ConfrontaColonne.h"
#include "gui/system/UnisciColonne.h"
#include "support/CartellaProva.h"
#include "support/CellaGriglia.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/SistemiProva.h"

namespace fs = std::filesystem;

namespace {

// In the chooser of column systems that is about to open: the row of `nome`, opened.
void ScegliNelSelettore(const std::string& nome) {
    // Armed before the click that opens the chooser and run later, when this function has already
    // returned: that is why the name is copied into the lambda and not captured by reference.
    QuandoModale([nome](QWidget* w) {
        auto* griglia = w->findChild<QTableWidget*>("MSFGestioneS");
        // If no row bears the name, the current cell stays where it was and that row is opened.
        for (int r = 0; r < griglia->rowCount(); ++r)
            if (griglia->item(r, 1) && griglia->item(r, 1)->text().toStdString() == nome) griglia->setCurrentCell(r, 1);
        w->findChild<QPushButton*>("CommApri")->click();
    });
}

// In the name entries that open one after the other: the names typed and confirmed.
void Digita(QStringList nomi) {
    // On the heap because it must outlive this function: it ticks in the event loop of the modal
    // window that a later click opens, and ends itself when the names run out.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, nomi]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != "GestioneSalva") return;
        auto* testo = w->findChild<QLineEdit*>("TextNome");
        testo->clear();
        QTest::keyClicks(testo, nomi.takeFirst());
        QTest::keyClick(testo, Qt::Key_Return);
        // One name is used per tick: {"Due", "unito"} leaves {"unito"} after the first.
        // deleteLater and not delete, because the timer is still emitting the signal that runs
        // this lambda.
        if (nomi.isEmpty()) timer->deleteLater();
    });
    timer->start(5);
}

QString Testo(QWidget* w, const char* nome) { return w->findChild<QLabel*>(nome)->text(); }
QPushButton* Pulsante(QWidget* w, const char* nome) { return w->findChild<QPushButton*>(nome); }

// Qt emits activated only for a choice by the user, so after setCurrentIndex it has to be emitted
// by hand for the window to react. A label that is not in the list gives index -1, no choice at
// all.
void ScegliOperatore(QWidget* w, const QString& operatore) {
    auto* lista = w->findChild<QComboBox*>("ComboS1_3");
    lista->setCurrentIndex(lista->findText(operatore));
    emit lista->activated(lista->currentIndex());
}

}  // namespace

// Merges through the main window's menu: 3 + 2 columns with 2 3 4 5 6 in both give 4 columns and 1
// dropped.
TEST(UnisciColonne, UnioneDalMenu) {
    CartellaProva c;
    ScriviSistemaProva(c, "uno", std::vector<ColonnaProva>{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}},
                       StatiProva({{1, 1}, {7, 2}}));
    ScriviSistemaProva(c, "due", std::vector<ColonnaProva>{{2, 3, 4, 5, 6}, {10, 11, 12, 13, 14}});
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    Quintastella principale(p, d);
    ASSERT_TRUE(principale.Avvia());
    // Saved systems make the folder a used one: its missing master is told.
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Archivio mancante:");
    d.chieste.clear();
    principale.AggiornaComandi();
    ASSERT_TRUE(principale.VoceAbilitata("MenuColVincenti_7"));

    // Set inside the callback and checked after it: if the window never opened, its checks would
    // not run and the test would pass without them.
    bool vista = false;
    QuandoModale([&](QWidget* w) {
        vista = true;
        EXPECT_EQ(w->windowTitle(), "Unisci sistemi:");
        auto* elimina = w->findChild<QCheckBox*>("Check1");
        EXPECT_TRUE(elimina->isChecked());
        EXPECT_TRUE(w->findChild<QRadioButton*>("OptElimina_0")->isChecked());
        EXPECT_FALSE(Pulsante(w, "CommElimina_5")->isVisible());

        // Only one system: "Apri prima i sistemi da voler unire".
        ScegliNelSelettore("uno");
        Pulsante(w, "CommElimina_0")->click();
        EXPECT_EQ(Testo(w, "Labnome_0"), "1° Sistema = uno.cna\n   colonne =  3");
        EXPECT_FALSE(Pulsante(w, "CommElimina_0")->isEnabled());
        EXPECT_FALSE(elimina->isEnabled());
        Pulsante(w, "CommElimina_2")->click();
        ASSERT_EQ(d.chieste.size(), 1u);
        EXPECT_EQ(d.chieste[0].Righe[1], "Apri prima i sistemi da voler unire");

        ScegliNelSelettore("due");
        Pulsante(w, "CommElimina_1")->click();
        EXPECT_EQ(Testo(w, "Labnome_1"), "2° Sistema = due.cna\n   colonne =  2");
        // A source's name is refused, then the merged name is taken.
        d.chieste.clear();
        // Has to be armed before the click, which blocks while the names are asked. The capital D
        // shows that the clash with "due" is found whatever the case.
        Digita({"Due", "unito"});
        Pulsante(w, "CommElimina_2")->click();
        ASSERT_EQ(d.chieste.size(), 1u);
        EXPECT_EQ(d.chieste[0].Righe[3], "sistemi da voler unire!");
        EXPECT_EQ(Testo(w, "Labnome_2"), "unito.cna");
        EXPECT_EQ(Testo(w, "Labnome_3"), " 4");
        EXPECT_EQ(Testo(w, "Labnome_5"), " 1");
        EXPECT_FALSE(Pulsante(w, "CommElimina_2")->isEnabled());
        EXPECT_FALSE(Pulsante(w, "CommElimina_4")->isEnabled());
        EXPECT_FALSE(Pulsante(w, "CommElimina_5")->isVisible());
        ASSERT_TRUE(Pulsante(w, "CommElimina_3")->isEnabled());
        Pulsante(w, "CommElimina_3")->click();
    });
    principale.Esegui("MenuColVincenti_7");
    EXPECT_TRUE(vista);
    // Each number takes three characters, a space and then the digits padded on the right: 5 is "
    // 5 " and 10 is " 10". The shared column stands there once.
    EXPECT_EQ(RigheProva(c, "quv/unito.cna"),
              (std::vector<std::string>{" 1  2  3  4  5 ", " 2  3  4  5  6 ", " 3  4  5  6  7 ", " 10 11 12 13 14"}));
    EXPECT_EQ(RigheProva(c, "quv/unito.sse")[3], "Sistema Unito");
}

TEST(UnisciColonne, SistemaInCorsoModificato) {
    CartellaProva c;
    ScriviSistemaProva(c, "uno", std::vector<ColonnaProva>{{1, 2, 3, 4, 5}});
    ScriviSistemaProva(c, "due", std::vector<ColonnaProva>{{2, 3, 4, 5, 6}});
    Programma p(c.Percorso(), 100);
    // The system in memory is "uno" with unsaved changes, so its file may be out of date: taking
    // it as a source has to raise the save question.
    p.Sistema.NomeSistema = "uno";
    p.Sistema.SistemaModificato = true;
    DomandeProva d;
    int salvataggi = 0;
    UnisciColonne w(p, d, [&] {
        ++salvataggi;
        EXPECT_EQ(p.Varie.SalvaColonneConSistema, 1);  // the columns go to their file too
        return true;
    });
    w.show();
    // "No" for the first system: not taken.
    d.risposte = {RispostaNo};
    ScegliNelSelettore("uno");
    Pulsante(&w, "CommElimina_0")->click();
    EXPECT_EQ(d.chieste.at(0).Titolo, "Unisci sistemi:");
    EXPECT_EQ(d.chieste.at(0).Righe[3], "procedere al salvataggio?");
    EXPECT_TRUE(Testo(&w, "Labnome_0").isEmpty());
    EXPECT_TRUE(Pulsante(&w, "CommElimina_0")->isEnabled());
    EXPECT_FALSE(w.findChild<QCheckBox*>("Check1")->isEnabled());
    // "Sì": saved, then taken.
    p.Varie.SalvaColonneConSistema = 0;
    d.risposte = {RispostaSi};
    ScegliNelSelettore("uno");
    Pulsante(&w, "CommElimina_0")->click();
    EXPECT_EQ(salvataggi, 1);
    // The flag is 1 during the save and back to 0 here, so a later save does not take the columns
    // along because of this one.
    EXPECT_EQ(p.Varie.SalvaColonneConSistema, 0);
    EXPECT_FALSE(Testo(&w, "Labnome_0").isEmpty());
    // "Azzera" forgets the choice.
    Pulsante(&w, "CommElimina_4")->click();
    EXPECT_TRUE(Testo(&w, "Labnome_0").isEmpty());
    EXPECT_TRUE(w.findChild<QRadioButton*>("OptElimina_3")->isEnabled());
}

TEST(ConfrontaColonne, OperatoreDalMenu) {
    CartellaProva c;
    ScriviSistemaProva(c, "uno", std::vector<ColonnaProva>{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}},
                       StatiProva({{1, 1}}));
    ScriviSistemaProva(c, "due", std::vector<ColonnaProva>{{2, 3, 4, 5, 6}, {10, 11, 12, 13, 14}}, StatiProva({{10, 2}}));
    ScriviSistemaProva(c, "nessuna", std::vector<ColonnaProva>{});
    // The columns of this one can be read and its .sse cannot: one bad file of the pair is enough
    // to keep it out of the lists.
    c.Scrivi("quv/rotto.sse", "x y z");
    c.Scrivi("quv/rotto.cna", " 1  2  3  4  5 \r\n");
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    Quintastella principale(p, d);
    ASSERT_TRUE(principale.Avvia());
    int salvataggi = 0;
    principale.Servizi.SalvaSistema = [&] {
        ++salvataggi;
        return true;
    };
    principale.AggiornaComandi();
    // The current system holds developed columns that are not saved.
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 2;
    p.Sistema.SistemaModificato = true;

    bool vista = false;
    QuandoModale([&](QWidget* w) {
        vista = true;
        auto* uno = w->findChild<QComboBox*>("ComboS1_0");
        auto* due = w->findChild<QComboBox*>("ComboS1_1");
        ASSERT_EQ(uno->count(), 2);  // no empty or unreadable system
        EXPECT_EQ(uno->itemText(0), "due   N° Colonne= 2");
        EXPECT_EQ(uno->itemText(1), "uno   N° Colonne= 3");
        EXPECT_EQ(due->currentText(), "uno   N° Colonne= 3");  // both show the last system
        // "Confronta Colonne" first: its boxes take the second system's count.
        EXPECT_EQ(w->findChild<QLineEdit*>("TexPiccheDue_4")->text(), "3");
        EXPECT_EQ(w->findChild<QLineEdit*>("TextColUsc_1")->text(), "3");

        uno->setCurrentIndex(1);
        emit uno->activated(1);
        due->setCurrentIndex(0);
        emit due->activated(0);
        ScegliOperatore(w, "OR");
        auto* nome = w->findChild<QLineEdit*>("Text2");
        nome->clear();
        QTest::keyClicks(nome, "Quarto!x");
        EXPECT_EQ(nome->text(), "quartox");

        // "Annulla" to the save question: nothing happens.
        d.risposte = {RispostaAnnulla};
        Pulsante(w, "CommElimina_2")->click();
        EXPECT_EQ(p.Sistema.NumColonneFinali, 2);
        EXPECT_FALSE(fs::exists(c / "quv/quartox.cna"));
        // "Sì": saved first, then the run.
        d.risposte = {RispostaSi};
        Pulsante(w, "CommElimina_2")->click();
        EXPECT_EQ(salvataggi, 1);
        EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
        EXPECT_EQ(principale.TestoPannello(4), "Colonne finali = 0");
        EXPECT_EQ(Testo(w, "Labnome_2"), "quartox.cna");
        EXPECT_EQ(Testo(w, "Labnome_3"), " 4");
        EXPECT_EQ(Testo(w, "Labnome_5"), " 1");
        EXPECT_TRUE(Pulsante(w, "CommElimina_6")->isVisible());
        EXPECT_FALSE(uno->isEnabled());
        EXPECT_EQ(uno->findText("quartox   N° Colonne= 4"), 1);
        Pulsante(w, "CommElimina_6")->click();
        EXPECT_TRUE(uno->isEnabled());

        // An existing result: "No" writes nothing.
        const std::string prima = c.Leggi("quv/quartox.cna");
        // AND would leave the one shared column where the file now holds four, so an overwrite
        // could not go unseen in the comparison.
        ScegliOperatore(w, "AND");
        d.risposte = {RispostaNo};
        Pulsante(w, "CommElimina_2")->click();
        EXPECT_EQ(c.Leggi("quv/quartox.cna"), prima);
        Pulsante(w, "CommElimina_3")->click();
    });
    principale.Esegui("MenuColVincenti_8");
    EXPECT_TRUE(vista);
    // The result joins the states of its sources: the entry for 1 comes from "uno", the one for 10
    // from "due".
    EXPECT_EQ(RigheProva(c, "quv/quartox.sse")[1], RigaStati(StatiProva({{1, 1}, {10, 2}})));
}

TEST(ConfrontaColonne, AnnullaNonLasciaRisultato) {
    CartellaProva c;
    std::mt19937 g(4);
    ScriviSistemaProva(c, "uno", ColonneCasuali(g, 20000, 50));
    ScriviSistemaProva(c, "due", ColonneCasuali(g, 20000, 50));
    Programma p(c.Percorso(), 30000);
    p.Sistema.Colonne.Alloca(30000);
    DomandeProva d;
    ConfrontaColonne w(p, d, {});
    w.show();
    // Runs of 3 shared numbers must be blocks of 3: the long scan of every pair.
    w.findChild<QLineEdit*>("TexCons1_3")->setText("3");
    // "Annulla" as soon as it shows, while the run goes on.
    QTimer guarda;
    // An interval of 0 fires whenever the event loop is idle. The click on CommElimina_2 below
    // returns only when the run has ended, so this slot can act only if the run lets events
    // through.
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        if (Pulsante(&w, "CommElimina_5")->isVisible()) {
            Pulsante(&w, "CommElimina_5")->click();
            guarda.stop();
        }
    });
    guarda.start(0);
    Pulsante(&w, "CommElimina_2")->click();
    // The timer stops only in the branch that clicked "Annulla", so an inactive timer proves that
    // the click was made during the run.
    EXPECT_FALSE(guarda.isActive());
    EXPECT_FALSE(fs::exists(c / "quv/terzo.cna"));
    EXPECT_FALSE(fs::exists(c / "quv/terzo.sse"));
    EXPECT_TRUE(NessunProvvisorio(c));
    EXPECT_FALSE(w.OperazioneInCorso());
    EXPECT_TRUE(Pulsante(&w, "CommElimina_2")->isEnabled());
    EXPECT_EQ(w.findChild<QComboBox*>("ComboS1_0")->count(), 2);
}

TEST(ConfrontaColonne, CaselleESegni) {
    CartellaProva c;
    // The same column 120 times makes the expected figures plain: 120 for each of its numbers and
    // 0 for the rest.
    std::vector<ColonnaProva> colonne(120, ColonnaProva{1, 5, 9, 20, 33});
    ScriviSistemaProva(c, "uno", colonne);
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    ConfrontaColonne w(p, d, {});
    w.show();
    w.activateWindow();
    // hasFocus is true only in the active window, so the focus checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ScegliOperatore(&w, "Sostituzione di Segni");
    EXPECT_TRUE(w.findChild<QWidget*>("Frame7")->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>("ComboS1_1")->isVisible());
    auto* a = w.findChild<QLineEdit*>("TextColUsc_3");
    EXPECT_EQ(a->text(), "120");
    a->setFocus();
    a->selectAll();
    // 9 and 99 are within the 120 columns; 999 is above and the field goes back to the highest
    // value.
    QTest::keyClicks(a, "999");
    EXPECT_EQ(a->text(), "120");
    a->selectAll();
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "0");

    auto* vecchio = w.findChild<QLineEdit*>("Tex1_1");
    vecchio->setFocus();
    QTest::keyClicks(vecchio, "5a5");
    // The letter is refused at once, but 55 stays as long as the field has the focus: the range is
    // checked on leaving it.
    EXPECT_EQ(vecchio->text(), "55");
    QTest::keyClick(vecchio, Qt::Key_Up);  // round to row 5, and 55 is emptied
    EXPECT_TRUE(w.findChild<QLineEdit*>("Tex1_5")->hasFocus());
    EXPECT_EQ(vecchio->text(), "");

    ScegliOperatore(&w, "Confronta Colonne");
    auto* cons = w.findChild<QLineEdit*>("TexCons1_3");
    cons->setFocus();
    cons->clear();
    QTest::keyClick(cons, Qt::Key_Down);
    EXPECT_EQ(cons->text(), "0123");
    auto* punti = w.findChild<QLineEdit*>("TexPicche_5");
    punti->setFocus();
    QTest::keyClicks(punti, "007");
    QTest::keyClick(punti, Qt::Key_Down);
    // Leaving the field rewrites the figure without its zeros and with a space in front, and Down
    // from the last row goes round to row 0.
    EXPECT_EQ(punti->text(), " 7");
    EXPECT_TRUE(w.findChild<QLineEdit*>("TexPicche_0")->hasFocus());

    ScegliOperatore(&w, "Sostituzione di Segni");
    w.findChild<QPushButton*>("ComMostra_0")->click();
    auto* griglia = w.findChild<QTableView*>("MSFSegni");
    // The row index is the number itself: row 5 counts the 5 held by the 120 columns, row 6 a
    // number that none holds.
    EXPECT_EQ(TestoCella(griglia, 5, 0), " 5");
    EXPECT_EQ(TestoCella(griglia, 5, 1), "120");
    EXPECT_EQ(TestoCella(griglia, 6, 1), "0");
}
