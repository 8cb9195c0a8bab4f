/*
 * Drives the past-draws editor with simulated keys and clicks on widgets found by object name,
 * then checks its rows in memory, the questions it asked and the master file on disk. The tests
 * start from a fresh folder with a master of 60 draws, queue the answers to the coming questions,
 * and only then act, because a question is answered while the click is still running. A modal
 * window needs its handler registered before the call that opens it, for that call does not return
 * until the window closes. An added or deleted row stays in the window until a closing question is
 * answered with "Sì".
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "gui/program/Quintastella.h"
#include "gui/archive/ColonneUscite.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/RisposteSalvare.h"
#include "support/SupportoArchivio.h"

namespace {

// The member order matters: p is built from the path of c, and c outlives p because members are
// destroyed in reverse order. The working archive starts with just one draw and a count of 1, so a
// later count of 61 can only come from a rebuild out of the changed master.
struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    std::vector<std::string> master = ArchivioProva(60);
    Ambiente() {
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
        c.Scrivi(FileArchivioInGioco, FileDaRighe({master[0].substr(0, 28)}));
        p.Archivio.ConcorsiInGioco = 1;
    }
    // Reads the file again at each call, so it shows what was really saved and not the rows the
    // editor holds.
    std::vector<std::string> Master() const {
        std::vector<std::string> r;
        LeggiRigheFile(p.Percorso(FileArchivioColonneVincenti), r);
        return r;
    }
};

// Defaults to push buttons, so a button is found without naming the type. The check is not fatal:
// a wrong name is printed and the null pointer is still returned to the caller.
template <class T = QPushButton>
T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

// Sends real key events instead of calling setText, because only typed keys pass through the input
// filter of the box.
void Scrivi(QWidget* w, const QString& nome, const QString& testo) {
    QLineEdit* e = Trova<QLineEdit>(w, nome);
    e->clear();
    QTest::keyClicks(e, testo);
}

// Fills a whole draw that is valid apart from what the caller chooses; numeri must hold at least
// five texts. With {"2", "15", "20", "33", "48"} the saved row begins 02-15-20-33-48, followed by
// 0409 and 07-05-2024.
void Digita(QWidget* w, const QStringList& numeri, const QString& giorno = "7") {
    Scrivi(w, "TextNumUsc_0", giorno);
    Scrivi(w, "TextNumUsc_1", "5");
    Scrivi(w, "TextNumUsc_2", "2024");
    // numeri[0] goes to box 1 and numeri[4] to box 5; box 0 of the same name is not one of the
    // five numbers and is filled separately below.
    for (int i = 0; i < 5; ++i) Scrivi(w, QString("TextNumCol_%1").arg(i + 1), numeri[i]);
    Scrivi(w, "TextNumEur_1", "4");
    Scrivi(w, "TextNumEur_2", "9");
    Scrivi(w, "TextNumCol_0", "1");
    Scrivi(w, "TextSei", "9876543");
}

}  // namespace

// Follows one draw along the whole path: menu, editor, "OK", the question, the written master, and
// the search settings that open after it.
TEST(ColonneUscite, DalMenuAggiungiOkSiScriveIlMasterEApreLaRicerca) {
    Ambiente a;
    Quintastella principale(a.p, a.d);
    a.d.risposte = {RispostaSi};
    QString ricerca;
    int righeViste = 0;
    // The handler runs while Esegui is still waiting on the modal editor, so the locals it
    // captures by reference are alive throughout.
    QuandoModale([&](QWidget* w) {
        righeViste = Trova<QTableView>(w, "MSFlexGrid6")->model()->rowCount();
        Digita(w, {"2", "1x5", "20", "33", "48"});  // letters never reach the boxes
        EXPECT_EQ(Trova<QLineEdit>(w, "TextNumCol_2")->text(), "15");
        QTest::mouseClick(Trova(w, "AggElim_1"), Qt::LeftButton);
        EXPECT_EQ(Trova<QLineEdit>(w, "TextNumCol_1")->text(), "");  // the boxes are emptied
        // Registered before the click on "OK", since that click opens the search settings and
        // returns only once they are closed.
        QuandoModale([&](QWidget* r) {
            ricerca = r->objectName();
            r->close();
        });
        QTest::mouseClick(Trova(w, "AggElim_3"), Qt::LeftButton);
    });
    principale.Esegui("MenuArchivio_1");
    EXPECT_EQ(righeViste, 60);
    EXPECT_EQ(ricerca, "Ricerca");
    // Fatal on purpose: the next line indexes the list, which would be out of bounds if no
    // question had been asked.
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Colonne vincenti:");
    const std::vector<std::string> master = a.Master();
    ASSERT_EQ(master.size(), 61u);
    // The 2 is padded to 02, the pair 4 and 9 becomes 0409 with no separator, the date follows
    // directly, and 9876543 gains its thousands points.
    EXPECT_EQ(master.back(), "02-15-20-33-48040907-05-2024   1   9.876.543");
    // The master changed: closing the search settings took every draw.
    EXPECT_EQ(a.p.Archivio.ConcorsiInGioco, 61);
}

// The commands stay where they are while "Eliminazione:" asks, and after "No"
// the grid and its panel are as they were: the buttons moved when the date
// cell became current and the panel of the current column hid, so a second
// click where "Elimina" was landed on nothing.
TEST(ColonneUscite, IPulsantiRestanoFermiMentreEliminaChiede) {
    Ambiente a;
    // Runs a hook at the moment the question is asked, then passes it on to the base class so that
    // recording and queued answers work as usual. The hook is tested first because calling an
    // empty std::function throws.
    struct Guardate : DomandeProva {
        std::function<void()> durante;
        int Avviso(const Messaggio& m) override {
            if (durante) durante();
            return DomandeProva::Avviso(m);
        }
    } d;
    ColonneUscite f(a.p, d);
    f.show();
    // Positions are compared below, so the window must be on screen with its layout settled before
    // the first one is taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* griglia = Trova<QTableView>(&f, "MSFlexGrid6");
    griglia->setCurrentIndex(griglia->model()->index(3, 1));
    QApplication::processEvents();
    QPushButton* elimina = Trova(&f, "AggElim_0");
    // Measured in window coordinates, so a move of a container around the button is noticed as
    // well as a move of the button inside it.
    const auto dove = [&] { return QRect(elimina->mapTo(&f, QPoint(0, 0)), elimina->size()); };
    const QRect prima = dove();
    const QModelIndex corrente = griglia->currentIndex();
    const QString pannello = Trova<QGroupBox>(&f, "Frame1")->title();
    ASSERT_TRUE(Trova<QGroupBox>(&f, "Frame1")->isVisible());
    // Stays a null rectangle if the hook never runs, and the comparison with prima then fails.
    QRect durante;
    d.durante = [&] {
        QApplication::processEvents();  // the dialog's own event loop
        durante = dove();
    };
    d.risposte = {RispostaNo};
    QTest::mouseClick(elimina, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Eliminazione:");
    EXPECT_EQ(durante, prima);
    EXPECT_EQ(dove(), prima);
    // An unchanged rectangle is not enough: childAt shows that a second click at the old centre
    // would really reach the button and not something lying over it.
    EXPECT_EQ(f.childAt(prima.center()), elimina);
    EXPECT_EQ(griglia->currentIndex(), corrente);
    EXPECT_TRUE(Trova<QGroupBox>(&f, "Frame1")->isVisible());
    EXPECT_EQ(Trova<QGroupBox>(&f, "Frame1")->title(), pannello);
    EXPECT_EQ(f.Archivio().Righe.size(), 60u);
}

// Two windows share one folder. The first is refused a draw, deletes a row and is abandoned; the
// second deletes a row, is kept open once and then abandoned. The master must equal the original
// after both.
TEST(ColonneUscite, RifiutiEliminaEAnnulla) {
    Ambiente a;
    {
        ColonneUscite f(a.p, a.d);
        f.show();
        // Refused: the notice, the boxes keep their text.
        Digita(&f, {"10", "3", "20", "30", "40"});
        // The first number, 10, is greater than the second, 3, while the rest of the draw is well
        // formed.
        QTest::mouseClick(Trova(&f, "AggElim_1"), Qt::LeftButton);
        ASSERT_EQ(a.d.chieste.size(), 1u);
        EXPECT_EQ(a.d.chieste[0].Titolo, "Informazione:");
        EXPECT_EQ(Trova<QLineEdit>(&f, "TextNumCol_1")->text(), "10");
        EXPECT_EQ(f.Archivio().Righe.size(), 60u);

        // "Elimina" takes the newest row whatever row is current; "No" keeps it.
        auto* griglia = Trova<QTableView>(&f, "MSFlexGrid6");
        griglia->setCurrentIndex(griglia->model()->index(3, 1));
        // Answers are used in the order queued: the first click on "Elimina" gets "No" and leaves
        // 60 rows, the second gets "Sì" and leaves 59.
        a.d.risposte = {RispostaNo, RispostaSi};
        QTest::mouseClick(Trova(&f, "AggElim_0"), Qt::LeftButton);
        EXPECT_EQ(f.Archivio().Righe.size(), 60u);
        QTest::mouseClick(Trova(&f, "AggElim_0"), Qt::LeftButton);
        // The date starts at offset 18: fourteen characters for the five numbers with their
        // dashes, then four digits for the pair. It comes from the last row although row 3 is
        // current.
        EXPECT_EQ(a.d.chieste.back().Righe[2], "Eliminare la colonna con Data = " + a.master.back().substr(18, 10));
        EXPECT_EQ(f.Archivio().Righe.size(), 59u);
        EXPECT_TRUE(f.Modificato());
        // "Annulla" asks too; "No" closes without writing.
        const size_t chieste = a.d.chieste.size();
        a.d.risposte = {RispostaNo};
        QTest::mouseClick(Trova(&f, "AggElim_2"), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        // Earlier notices stay in the list, so the new question is counted against the size taken
        // just before the click.
        ASSERT_EQ(a.d.chieste.size(), chieste + 1);
        EXPECT_EQ(a.d.chieste.back().Titolo, "Colonne vincenti:");
    }
    EXPECT_EQ(a.Master(), a.master);

    // "OK" answered "Annulla" keeps the window open; a later close box asks again.
    ColonneUscite g(a.p, a.d);
    g.show();
    // "Sì" confirms the deletion, "Annulla" stops the save asked for by "OK", and "No" lets the
    // final close go through without writing.
    a.d.risposte = {RispostaSi, RispostaAnnulla, RispostaNo};
    QTest::mouseClick(Trova(&g, "AggElim_0"), Qt::LeftButton);
    QTest::mouseClick(Trova(&g, "AggElim_3"), Qt::LeftButton);
    EXPECT_TRUE(g.isVisible());
    g.close();
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(a.d.chieste.back().Titolo, "Colonne vincenti:");
    EXPECT_EQ(a.Master(), a.master);
}

// A draw added is asked for at every way out, not only at "OK": "Sì" writes
// the master and opens the search settings, "No" closes and writes nothing,
// "Annulla" and the closed box keep the window open with the new row.  A
// window left as it was opened closes without a word.
TEST(ColonneUscite, LeColonneCambiateVengonoChiesteAOgniChiusura) {
    // Couples a way of closing with the label shown in failures. The action receives the window as
    // an argument because each round of the loops builds a new one.
    struct Chiusura {
        const char* nome;
        std::function<void(ColonneUscite&)> chiudi;
    };
    const Chiusura chiusure[] = {
        {"Escape", [](ColonneUscite& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"close box", [](ColonneUscite& f) { f.close(); }},
        {"Annulla", [](ColonneUscite& f) { QTest::mouseClick(Trova(&f, "AggElim_2"), Qt::LeftButton); }},
    };
    // Crosses the ways out with the possible answers. Each pair gets its own Ambiente, so a master
    // written after one "Sì" cannot influence the next round.
    for (const Chiusura& c : chiusure) {
        for (const RispostaSalvare& r : RisposteSalvare) {
            // Adds the way out and the answer to any failure message, which would otherwise not
            // tell which round failed.
            SCOPED_TRACE(std::string(c.nome) + ", " + r.nome);
            Ambiente a;
            ColonneUscite f(a.p, a.d);
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            // First exit with nothing changed: no question may appear. The window is a local
            // object that survives its closing, so the same one is shown again for the second
            // half.
            c.chiudi(f);
            EXPECT_TRUE(a.d.chieste.empty());
            EXPECT_FALSE(f.isVisible());

            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            Digita(&f, {"2", "15", "20", "33", "48"});
            QTest::mouseClick(Trova(&f, "AggElim_1"), Qt::LeftButton);
            ASSERT_EQ(f.Archivio().Righe.size(), 61u);
            a.d.risposte = r.risposte;
            QString ricerca;
            // The search settings open only after a save, so their handler is set only for that
            // answer, and before chiudi because the call waits for them.
            if (r.salvata)
                QuandoAperta("Ricerca", [&](QWidget* w) {
                    ricerca = w->objectName();
                    w->close();
                });
            c.chiudi(f);
            ASSERT_EQ(a.d.chieste.size(), 1u);
            EXPECT_EQ(a.d.chieste[0].Modo, ModoAvvisoSiNoAnnulla);
            EXPECT_EQ(a.d.chieste[0].Titolo, "Colonne vincenti:");
            EXPECT_EQ(a.d.chieste[0].Righe[2], "alle colonne vincenti?");
            EXPECT_EQ(f.isVisible(), !r.chiusa);
            std::vector<std::string> atteso = a.master;
            // The new row goes at the end of the master; the other answers must leave the file
            // exactly as it was.
            if (r.salvata) atteso.push_back("02-15-20-33-48040907-05-2024   1   9.876.543");
            EXPECT_EQ(a.Master(), atteso);
            EXPECT_EQ(ricerca, r.salvata ? "Ricerca" : "");
            // A closing that was called off must leave the change pending and the way out usable:
            // the same action answered with "No" now closes the window.
            if (!r.chiusa) {
                EXPECT_EQ(f.Archivio().Righe.size(), 61u);
                EXPECT_TRUE(f.Modificato());
                a.d.risposte = {RispostaNo};
                c.chiudi(f);
                EXPECT_FALSE(f.isVisible());
            }
        }
    }
}

// A number typed twice is named in the refusal; the boxes keep their text
// and nothing is added.
TEST(ColonneUscite, NumeroDigitatoDueVolteNominato) {
    Ambiente a;
    ColonneUscite f(a.p, a.d);
    f.show();
    // The other numbers ascend, so the repeated 05 is the only thing wrong with this draw.
    Digita(&f, {"05", "05", "10", "20", "30"});
    QTest::mouseClick(Trova(&f, "AggElim_1"), Qt::LeftButton);
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Informazione:");
    EXPECT_EQ(a.d.chieste[0].Righe[0], "Numero ripetuto: il 05 è inserito due volte.");
    EXPECT_EQ(Trova<QLineEdit>(&f, "TextNumCol_2")->text(), "05");
    EXPECT_EQ(f.Archivio().Righe.size(), 60u);
}

// "Montepremi:" takes the amount as written; a text that is no amount is
// refused with its reason and nothing is added.
TEST(ColonneUscite, MontepremiComeScrittoOppureRifiutato) {
    Ambiente a;
    ColonneUscite f(a.p, a.d);
    f.show();
    Digita(&f, {"3", "10", "20", "30", "40"});
    // Replaces the valid amount typed by Digita. Unlike the number boxes, this one accepts
    // letters, so the text is judged only when the draw is added.
    Scrivi(&f, "TextSei", "abc");
    QTest::mouseClick(Trova(&f, "AggElim_1"), Qt::LeftButton);
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Montepremi:");
    EXPECT_EQ(a.d.chieste[0].Righe[0], "Importo non valido: \"abc\"");
    EXPECT_EQ(f.Archivio().Righe.size(), 60u);
    EXPECT_EQ(Trova<QLineEdit>(&f, "TextSei")->text(), "abc");
    EXPECT_EQ(Trova<QLineEdit>(&f, "TextNumCol_1")->text(), "3");

    // After the refusal the other boxes still hold the draw, so correcting the amount alone is
    // enough to add it.
    Scrivi(&f, "TextSei", "10.000.000,00");
    EXPECT_EQ(Trova<QLineEdit>(&f, "TextSei")->text(), "10.000.000,00");
    QTest::mouseClick(Trova(&f, "AggElim_1"), Qt::LeftButton);
    // Still the single notice from before: the second attempt went through without asking
    // anything.
    EXPECT_EQ(a.d.chieste.size(), 1u);
    ASSERT_EQ(f.Archivio().Righe.size(), 61u);
    // This cell joins the 1 of TextNumCol_0 and the amount. The decimals survive because the
    // amount was typed with them.
    EXPECT_EQ(f.Archivio().Righe.back().Cella(4), "1        10.000.000,00 ");
}

// The side panel depends on two things, the current column and the selected rows, so the test
// changes both and reads its title, row count and contents.
TEST(ColonneUscite, PannelloDellaColonnaCorrente) {
    Ambiente a;
    ColonneUscite f(a.p, a.d);
    f.show();
    auto* griglia = Trova<QTableView>(&f, "MSFlexGrid6");
    auto* cornice = Trova<QGroupBox>(&f, "Frame1");
    auto* pannello = Trova<QTableWidget>(&f, "MSFlexGrid1");
    EXPECT_EQ(f.ColonnaPannello(), 1);
    EXPECT_EQ(pannello->rowCount(), 50);  // the numbers 1..50
    // Rows count from 0, so row 45 belongs to the number 46. Its 60 equals the number of draws
    // loaded.
    EXPECT_EQ(pannello->item(45, 0)->text(), "46");
    EXPECT_EQ(pannello->item(45, 1)->text(), "60");
    EXPECT_EQ(cornice->title(), "Numeri usciti   --    Num.Col. 60");

    // "Pari" over rows 10..20: the values panel and the chart.
    griglia->setCurrentIndex(griglia->model()->index(9, 30));
    // Indexes 9 to 19 are both included, which makes 11 rows and explains the "Num.Col. 11"
    // expected in the title.
    griglia->selectionModel()->select(QItemSelection(griglia->model()->index(9, 30), griglia->model()->index(19, 30)),
                                      QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(f.ColonnaPannello(), 30);
    EXPECT_EQ(pannello->rowCount(), 51);
    EXPECT_EQ(cornice->title(), "Pari   --    Num.Col. 11");
    int barre = 0;
    // Each visible bar adds 1, since a bool converts to 0 or 1. The exact number is left open; at
    // least one must show.
    for (int v = 0; v < 6; ++v) barre += Trova<QWidget>(&f, QString("PictNome_%1").arg(v))->isVisible();
    EXPECT_GE(barre, 1);
    // A click on a heading sorts the rows, descending first.
    pannello->horizontalHeader()->sectionClicked(1);
    EXPECT_GE(pannello->item(0, 1)->text().toInt(), pannello->item(1, 1)->text().toInt());
    // Excludes a column of zeros, which would satisfy the comparison above without being sorted at
    // all.
    EXPECT_GT(pannello->item(0, 1)->text().toInt(), 0);

    // Column 0 has no panel, so the whole frame disappears when it becomes current.
    griglia->setCurrentIndex(griglia->model()->index(5, 0));
    EXPECT_FALSE(cornice->isVisible());
}

// A master the user shares through a link: the save replaces the link, never
// writing through it, and the window tells it after the question.
TEST(ColonneUscite, IlMasterCondivisoSostituitoVieneDetto) {
    Ambiente a;
    CartellaProva altrove;
    altrove.Scrivi("archivio.cna", FileDaRighe(a.master));
    // The plain file written by Ambiente has to go first, because create_symlink fails when its
    // path already exists.
    std::filesystem::remove(a.c / FileArchivioColonneVincenti);
    std::filesystem::create_symlink(altrove / "archivio.cna", a.c / FileArchivioColonneVincenti);
    Quintastella principale(a.p, a.d);
    a.d.risposte = {RispostaSi};
    QuandoModale([&](QWidget* w) {
        Digita(w, {"2", "15", "20", "33", "48"});
        QTest::mouseClick(Trova(w, "AggElim_1"), Qt::LeftButton);
        QuandoModale([&](QWidget* r) { r->close(); });
        QTest::mouseClick(Trova(w, "AggElim_3"), Qt::LeftButton);
    });
    principale.Esegui("MenuArchivio_1");
    // The save question comes first and the notice about the link second, so the user learns of it
    // only after agreeing to write.
    ASSERT_EQ(a.d.chieste.size(), 2u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Colonne vincenti:");
    EXPECT_EQ(a.d.chieste[1].Titolo, "Collegamento sostituito:");
    EXPECT_EQ(a.d.chieste[1].Righe[0], "Il collegamento nebu/archivio.cna");
    EXPECT_EQ(a.Master().size(), 61u);
    // The linked file keeps its 60 draws while the master in the program's folder now has 61,
    // which proves that nothing was written through the link.
    EXPECT_EQ(altrove.Leggi("archivio.cna"), FileDaRighe(a.master));
}
