/*
 * Drives the personal-archive dialog with simulated clicks, first from the search window that
 * opens it and then on its own. Each test writes its archive files into a test folder, builds a
 * program on that folder and passes in a DomandeProva, whose list of asked questions is read back
 * afterwards. A modal dialog holds up the click that opens it, so whatever must happen inside is
 * handed to QuandoModale before that click. Results are read from the widgets and from the files
 * left on disk.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "gui/archive/Ricerca.h"
#include "gui/archive/Ricercapersonale.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// A missing widget is recorded as a failure under its name, but the test goes on and the caller
// receives the null pointer.
template <class T = QPushButton>
T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

QString Cella(QTableView* g, int r, int c) { return g->model()->index(r, c).data().toString(); }

// visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
// view itself.
void ClicRiga(QTableView* g, int r) {
    const QRect cella = g->visualRect(g->model()->index(r, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cella.center());
}

// Types `nome` in the name dialog that is about to open and confirms it.
void NomeDaDare(const QString& nome) {
    // The name is captured by copy: the dialog opens at a later click, when this function has
    // already returned.
    QuandoModale([nome](QWidget* w) {
        auto* testo = w->findChild<QLineEdit*>("TextNome");
        testo->setText(nome);
        QTest::keyClick(testo, Qt::Key_Return);
    });
}

}  // namespace

TEST(Ricercapersonale, SegnaSalvaEApriComeArchivioInGioco) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    std::vector<std::string> master = ArchivioProva(8);
    // Inserted at index 2, so it is row 2 of the grid and the master grows from 8 to 9 rows. Two
    // of its numbers are even, 2 and 28, which the criteria click further down depends on.
    master.insert(master.begin() + 2, RigaMasterProva({2, 15, 28, 33, 47}, "05-05-2020"));
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
    c.Scrivi(FileArchivioInGioco, FileDaRighe({master[0].substr(0, 28)}));
    p.Archivio.ConcorsiInGioco = 1;

    Ricerca ricerca(p, d, false, nullptr);
    ricerca.show();
    QuandoModale([&](QWidget* w) {
        auto* f = qobject_cast<Ricercapersonale*>(w);
        // A failed ASSERT inside this lambda leaves the lambda alone; the test body goes on after
        // the click that opened the dialog.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Mostrato(), "archivio");
        auto* g = Trova<QTableView>(w, "MSFlColVinc");
        ASSERT_EQ(g->model()->rowCount(), 9);
        EXPECT_EQ(Cella(g, 2, 2), "02-15-28-33-47");
        EXPECT_EQ(Cella(g, 2, 4), "2");
        EXPECT_EQ(Cella(g, 2, 5), "3");
        EXPECT_EQ(Cella(g, 2, 6), "3");
        auto* salva = Trova(w, "CommSalva");
        EXPECT_FALSE(salva->isEnabled());
        ClicRiga(g, 2);
        ClicRiga(g, 4);
        EXPECT_TRUE(salva->isEnabled());
        // A reserved name is refused with its message; nothing is written.
        NomeDaDare("archivio");
        QTest::mouseClick(salva, Qt::LeftButton);
        ASSERT_EQ(d.chieste.size(), 1u);
        EXPECT_EQ(d.chieste[0].Righe[1], "Non è possibile salvare un sistema col nome ''archivio''");
        NomeDaDare("mio");
        // The rows are not marked again after the refusal, so this save also shows that the two
        // marks survived it.
        QTest::mouseClick(salva, Qt::LeftButton);
        EXPECT_EQ(f->Mostrato(), "mio");
        EXPECT_EQ(g->model()->rowCount(), 2);

        // Criteria: "Segni Pari" 2 marks the draw with two even numbers.
        auto* criteri = Trova<QTableWidget>(w, "MSFlCondizione");
        QTest::mouseClick(criteri->viewport(), Qt::LeftButton, {}, criteri->visualItemRect(criteri->item(0, 2)).center());
        EXPECT_EQ(f->Segnate(), (std::vector<bool>{true, false}));
        // The master cannot be deleted.
        Trova<QComboBox>(w, "DataSchede")->setCurrentText("archivio");
        QTest::mouseClick(Trova(w, "Command1"), Qt::LeftButton);
    });
    // Opens the dialog; the lambda queued above runs while this click is still being handled, so
    // the file can be read right after it.
    QTest::mouseClick(Trova(&ricerca, "Cancella_3"), Qt::LeftButton);
    std::vector<std::string> salvate;
    LeggiRigheFile(c / "nebu/mio.cna", salvate);
    ASSERT_EQ(salvate.size(), 2u);
    EXPECT_EQ(salvate[0], master[2].substr(0, 28));
    EXPECT_EQ(salvate[1].size(), 28u);
    // A saved row is 28 characters: 14 for the five numbers, 4 for the EuroNumeri, 10 for the
    // date. The date starts at index 18, so its first dash is at 20.
    EXPECT_EQ(salvate[1][20], '-');

    // The new archive is listed and becomes the working archive.
    auto* schede = Trova<QComboBox>(&ricerca, "DataSchede");
    ASSERT_GE(schede->findText("mio"), 0);
    schede->setCurrentIndex(schede->findText("mio"));
    QTest::mouseClick(Trova(&ricerca, "Cancella_2"), Qt::LeftButton);
    EXPECT_FALSE(ricerca.isVisible());
    EXPECT_EQ(d.chieste.back().Titolo, "Archivio Cambiato:");
    EXPECT_EQ(d.chieste.back().Righe[2], "questo archivio per fare Statistiche =  mio");
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 2);
    // The working archive, which began with one draw, must now equal the chosen file byte for
    // byte.
    EXPECT_EQ(c.Leggi(FileArchivioInGioco), c.Leggi("nebu/mio.cna"));
}

TEST(Ricercapersonale, EliminaChiedeERifiutaIlMaster) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(5)));
    c.Scrivi("nebu/altro.cna", FileDaRighe({ArchivioProva(1)[0].substr(0, 28)}));
    Ricercapersonale f(p, d);
    f.show();
    EXPECT_EQ(f.Mostrato(), "altro");  // the first name listed
    // One scripted yes, for the first deletion; the second click meets a refusal and leaves the
    // master's file in place.
    d.risposte = {RispostaSi};
    QTest::mouseClick(Trova(&f, "CommElimina"), Qt::LeftButton);
    EXPECT_EQ(d.chieste.back().Righe[1], "Eliminare L'archivio col nome.. = altro.cna");
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/altro.cna"));
    EXPECT_EQ(f.Mostrato(), "archivio");
    QTest::mouseClick(Trova(&f, "CommElimina"), Qt::LeftButton);
    EXPECT_EQ(d.chieste.back().Righe[1], "Non è possibile eliminare l'archivio delle colonne vincenti.");
    EXPECT_TRUE(std::filesystem::exists(c / FileArchivioColonneVincenti));
}
