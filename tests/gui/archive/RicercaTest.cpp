/*
 * Exercises the search settings, which choose the draws of the master that form the working
 * archive, by weekday, month and range. Changing a choice moves only the live count; confirming
 * with Cancella_0 writes the working file and updates the program's count. Leaving in another way
 * keeps the old archive, unless the window was opened with its third argument true, which makes it
 * take all the draws. The tests therefore compare three things: the count in the window, the file
 * on disk and the number held by the program.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <chrono>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"
#include "gui/program/Quintastella.h"
#include "gui/archive/Ricerca.h"
#include "gui/system/StatComputer.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// The master has 200 draws but the working archive starts with just 2, so the final count tells an
// archive left alone (2) from one rebuilt in full (200).
struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    std::vector<std::string> master = ArchivioProva(200);
    Ambiente() {
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
        c.Scrivi(FileArchivioInGioco, FileDaRighe({master[0].substr(0, 28), master[1].substr(0, 28)}));
        p.Archivio.ConcorsiInGioco = 2;
    }
    // Reads from disk, so a change that stayed in the window or in the program's memory is not
    // mistaken for a saved one.
    std::vector<std::string> InGioco() const {
        std::vector<std::string> r;
        LeggiRigheFile(p.Percorso(FileArchivioInGioco), r);
        return r;
    }
};

template <class T = QPushButton>
T* Trova(QWidget& w, const QString& nome) {
    T* t = w.findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

// Clicks near the left end, where a check box has its box whatever its width.
void Clic(QWidget& w, const QString& nome) {
    // Looked up as a plain QWidget so that radio buttons, check boxes and push buttons can all be
    // clicked through this one helper.
    QWidget* b = Trova<QWidget>(w, nome);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// ValoreCampo counts positions from 1: the date begins at offset 18, so day, month and year are at
// 19, 22 and 25. The row must keep at least its first 28 characters.
bool Sabato(const std::string& riga) {
    return GiornoSettimana(ValoreCampo(riga, 19, 2), ValoreCampo(riga, 22, 2), ValoreCampo(riga, 25, 4)) == 6;
}

}  // namespace

// One filter is followed from the click to the file: live count, label, written rows and program
// count must all agree with a list worked out here separately.
TEST(Ricerca, TogliereIlSabatoScriveEsattamenteIlConteggioVivo) {
    Ambiente a;
    Ricerca f(a.p, a.d, false, nullptr);
    f.show();
    // Without a settings file: every box ticked, all draws, the range 0..M.
    EXPECT_TRUE(Trova<QRadioButton>(f, "OptEsaminare_1")->isChecked());
    // While all draws are taken the weekday boxes cannot be used; the other option has to be
    // chosen first.
    EXPECT_FALSE(Trova<QCheckBox>(f, "CheGiorno_6")->isEnabled());
    EXPECT_EQ(Trova<QLineEdit>(f, "TextColUsc_1")->text(), "200");
    EXPECT_EQ(Trova<QLabel>(f, "LabelEstrazioni_3")->text(), "Concorsi in Gioco =  200");

    Clic(f, "OptEsaminare_2");
    auto* sabato = Trova<QCheckBox>(f, "CheGiorno_6");
    ASSERT_TRUE(sabato->isEnabled());
    Clic(f, "CheGiorno_6");
    EXPECT_FALSE(sabato->isChecked());
    std::vector<std::string> attese;
    for (const auto& r : a.master)
        if (!Sabato(r)) attese.push_back(r.substr(0, 28));
    // Makes sure that the sample really contains Saturdays. Without one, the checks below would
    // pass even if the filter did nothing.
    ASSERT_LT(attese.size(), a.master.size());
    EXPECT_EQ(f.ConteggioVivo(), static_cast<int32_t>(attese.size()));
    EXPECT_EQ(Trova<QLabel>(f, "LabelEstrazioni_3")->text(),
              QString("Concorsi in Gioco =  %1").arg(attese.size()));

    Clic(f, "Cancella_0");
    EXPECT_FALSE(f.isVisible());
    // Compares the rows and not just their number, so dropping the wrong draws or changing their
    // order would be noticed.
    EXPECT_EQ(a.InGioco(), attese);
    EXPECT_EQ(a.p.Archivio.ConcorsiInGioco, static_cast<int32_t>(attese.size()));
    // The choices come back at the next opening.
    Ricerca g(a.p, a.d, false, nullptr);
    EXPECT_TRUE(Trova<QRadioButton>(g, "OptEsaminare_2")->isChecked());
    EXPECT_FALSE(Trova<QCheckBox>(g, "CheGiorno_6")->isChecked());
    EXPECT_EQ(g.ConteggioVivo(), static_cast<int32_t>(attese.size()));
    EXPECT_TRUE(a.d.chieste.empty());
}

// The two halves differ in the third constructor argument: false leaves the working archive alone
// when the window is abandoned, true rebuilds it.
TEST(Ricerca, AnnullaLasciaLArchivioInGiocoEIlMasterCambiatoLoRicostruisce) {
    Ambiente a;
    {
        Ricerca f(a.p, a.d, false, nullptr);
        f.show();
        Clic(f, "OptEsaminare_2");
        Clic(f, "CommApri_1");
        // The window already counts no draws, yet this must not reach the archive when the
        // settings are abandoned.
        EXPECT_EQ(f.ConteggioVivo(), 0);
        Clic(f, "CheMese_3");
        Clic(f, "Cancella_1");
    }
    EXPECT_EQ(a.p.Archivio.ConcorsiInGioco, 2);
    EXPECT_EQ(a.InGioco().size(), 2u);
    // An abandoned selection of zero draws must not have emptied the file either.
    EXPECT_FALSE(a.c.Leggi(FileArchivioInGioco).empty());

    // After a change of the master, closing without "OK" takes every draw.
    {
        Ricerca f(a.p, a.d, true, nullptr);
        f.show();
        f.close();
    }
    // The count goes from 2 to 200 although nothing was confirmed, because the old working archive
    // no longer matches a changed master.
    EXPECT_EQ(a.p.Archivio.ConcorsiInGioco, 200);
    EXPECT_EQ(a.InGioco().size(), 200u);
    EXPECT_EQ(a.p.Archivio.RitardiNumeri[50], 0);  // 50 closes every draw
}

TEST(Ricerca, EstremiDigitatiELimitiDellIntervallo) {
    Ambiente a;
    Ricerca f(a.p, a.d, false, nullptr);
    f.show();
    Clic(f, "OptEsaminare_2");
    auto* da = Trova<QLineEdit>(f, "TextColUsc_0");
    auto* al = Trova<QLineEdit>(f, "TextColUsc_1");
    da->setFocus();
    da->selectAll();
    // The accepted digits are 9, 9 and 9. The text passes through 9 and 99, and 999 exceeds the
    // 200 draws, so it becomes 200.
    QTest::keyClicks(da, "x9a99");  // letters dropped; above M becomes M
    EXPECT_EQ(da->text(), "200");
    EXPECT_EQ(Trova<QScrollBar>(f, "Scrol1_0")->value(), 200);
    // A space is not ignored like a letter: it sets the box back to 0.
    QTest::keyClick(da, Qt::Key_Space);
    EXPECT_EQ(da->text(), "0");
    da->selectAll();
    QTest::keyClicks(da, "150");
    al->selectAll();
    // The range now runs from 150 to 100. It is allowed to stay reversed while typing, because 100
    // has to pass through 1 and 10.
    QTest::keyClicks(al, "100");
    // Leaving "A:" below "Da:" lowers "Da:".
    al->setFocus();
    QTest::keyClick(al, Qt::Key_Return);
    EXPECT_EQ(da->text(), "100");
    // Both ends belong to the range, so 100 to 100 is one draw.
    EXPECT_EQ(Trova<QLabel>(f, "LabelEstrazioni_2")->text(), " 1");
    EXPECT_EQ(f.ConteggioVivo(), 1);
    // Draws are numbered from 1, so draw 100 is master[99]; its date fills the ten characters from
    // offset 18.
    EXPECT_EQ(Trova<QLabel>(f, "Label1_0")->text(), "Anno " + QString::fromStdString(a.master[99].substr(18, 10)));
}

TEST(Ricerca, DalMenuEDalPronosticoStatistico) {
    Ambiente a;
    Quintastella principale(a.p, a.d);
    EXPECT_TRUE(principale.VoceAbilitata("MenuArchivio_7"));
    bool vista = false;
    QuandoModale([&vista](QWidget* w) {
        vista = w->objectName() == "Ricerca";
        w->close();
    });
    principale.Esegui("MenuArchivio_7");
    EXPECT_TRUE(vista);

    // The forecast statistics' picture button opens the same window.
    bool abilitato = false;
    QuandoModale([&abilitato](QWidget* w) {
        // The button is only looked up and checked for being enabled. The null test keeps a
        // missing button an ordinary failure.
        auto* pulsante = w->findChild<QPushButton*>("commComputer_4");
        abilitato = pulsante && pulsante->isEnabled();
        w->close();
    });
    principale.Esegui("Condizioni_2");
    EXPECT_TRUE(abilitato);
}

// The range reaches at most 20,001 draws of a longer master archive.
TEST(Ricerca, LIntervalloArrivaAVentimilaUnoConcorsi) {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    std::string master;
    // Four draws more than the limit of 20,001, so the cut is visible in the scroll bar.
    for (int i = 0; i < 20'005; ++i) master += RigaMasterNumero(i) + "\r\n";
    c.Scrivi(FileArchivioColonneVincenti, master);
    // The window is never shown: the limits of the range are already set when the constructor
    // returns.
    Ricerca f(p, d, false, nullptr);
    EXPECT_EQ(Trova<QScrollBar>(f, "Scrol1_1")->maximum(), 20'001);
    EXPECT_EQ(Trova<QScrollBar>(f, "Scrol1_1")->value(), 20'001);
}

// A master replaced while the program was closed: the main window's start
// already holds the new draws, so the search settings show what the
// statistics were made of, and closing them without "OK" changes nothing.
TEST(Ricerca, DopoUnMasterSostituitoAProgrammaChiusoLAvvioLoSegue) {
    CartellaProva c;
    DomandeProva d;
    std::vector<std::string> vecchio = ArchivioProva(20);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(vecchio));
    // Shortens the rows in place to the form of the working archive. This has to come after the
    // master was written from the full rows.
    for (std::string& r : vecchio) r.resize(28);
    c.Scrivi(FileArchivioInGioco, FileDaRighe(vecchio));
    {
        // The inner scope ends the first program and its window before the master is replaced, as
        // when the user has closed it.
        Programma p(c.Percorso(), 100);
        Quintastella prima(p, d);
        ASSERT_TRUE(prima.Avvia());
        ASSERT_EQ(p.Archivio.ConcorsiInGioco, 20);
    }
    const std::vector<std::string> nuovo = ArchivioProva(30);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(nuovo));
    Programma p(c.Percorso(), 100);
    Quintastella principale(p, d);
    ASSERT_TRUE(principale.Avvia());
    // The count has followed the new master from 20 to 30 before any settings window was opened.
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 30);
    EXPECT_EQ(c.Leggi(FileColonneArchivio), TestoColonneArchivio(nuovo));
    // A copy taken before the settings open, so that a recalculation inside the window would show
    // up in the comparison at the end.
    const auto uscite = p.Archivio.UsciteNumeri;
    QuandoModale([&](QWidget* w) {
        auto* r = qobject_cast<Ricerca*>(w);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ConteggioVivo(), 30);
        EXPECT_EQ(Trova<QLabel>(*r, "LabelEstrazioni_3")->text(), "Concorsi in Gioco =  30");
        // Leaves without confirming. As the start already took the 30 draws, there is nothing left
        // for the window to correct.
        QTest::mouseClick(Trova(*r, "Cancella_1"), Qt::LeftButton);
    });
    principale.Esegui("MenuArchivio_7");
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 30);
    EXPECT_EQ(p.Archivio.UsciteNumeri, uscite);
    EXPECT_TRUE(d.chieste.empty());
}
