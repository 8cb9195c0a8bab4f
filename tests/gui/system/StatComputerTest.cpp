/*
 * Presses the buttons, sliders and keys of the StatComputer window and compares the resulting
 * forecast in the program state with exact lists of numbers. Finestra builds the window directly
 * over a started program and replaces its draws with a fixed sequence, so a random choice has one
 * right answer. Principale starts the whole main window instead and reaches the dialog by button
 * or menu, to check that a change also arrives in the forecast window. There the dialog is modal,
 * so what happens inside it is handed to QuandoModale before the action that opens it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/system/Pronostico.h"
#include "gui/program/Quintastella.h"
#include "gui/system/StatComputer.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

namespace {

// Draws 1, 2, 3, ... 50, 1, 2, ...
std::function<int()> InSequenza() {
    // The counter sits behind a shared_ptr because std::function may be copied: every copy goes on
    // with the same sequence instead of starting again at 1. After 50 comes 50 % 50 + 1 = 1.
    auto n = std::make_shared<int>(0);
    return [n] { return *n = *n % 50 + 1; };
}

// A working archive of the given draws, as the archive writes its lines.
std::string Archivio(const std::vector<std::array<int, 5>>& estrazioni) {
    std::string testo;
    for (const auto& e : estrazioni) {
        // A line takes 30 characters, {7, 21, 1, 2, 3} giving "07-21-01-02-03010201-01-2020" plus
        // CR and LF, so 64 leaves room. The part after the fifth number is the same for every
        // draw.
        char riga[64];
        std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d010201-01-2020\r\n", e[0], e[1], e[2], e[3], e[4]);
        testo += riga;
    }
    return testo;
}

// The order of the members matters: the program works in the folder of c, and the window refers to
// p and d. Being declared last, w is destroyed first, while everything it refers to still exists.
struct Finestra {
    CartellaProva c;
    Programma p{c.Percorso(), 300};
    DomandeProva d;
    std::unique_ptr<StatComputer> w;
    explicit Finestra(uint8_t calcoloImmediato = 0, int32_t colonneInMemoria = 0) {
        AvviaProgramma(p);
        // Both settings must be in place before the window is built, because its first drawing
        // already shows them: 1250 columns appear as "Sistema 1250".
        p.Varie.CalcoloImmediato = calcoloImmediato;
        p.Sistema.NumColonneInMemoria = colonneInMemoria;
        w = std::make_unique<StatComputer>(p, d);
        w->ImpostaEstrattore(InSequenza());
        w->show();
    }
    // nome must be the objectName and T the class of the widget, since findChild gives null when
    // either differs and the callers use the pointer directly.
    template <class T = QPushButton>
    T* Trova(const QString& nome) { return w->findChild<T*>(nome); }
    void Premi(const QString& nome) { QTest::mouseClick(Trova(nome), Qt::LeftButton); }
    QLineEdit* Misura() { return Trova<QLineEdit>("texNumComp"); }
    // The text goes in key by key because the rules of the box act on typing: "77" becomes "50"
    // only at the second 7.
    void Digita(const QString& testo) {
        Misura()->clear();
        QTest::keyClicks(Misura(), testo);
    }
    int32_t Stato(int n) const { return p.Sistema.StatoNumeri[n]; }
    // Ascending and without the fixed numbers, so a test can compare the list whatever the order
    // of the draws.
    std::vector<int> InGioco() const {
        std::vector<int> v;
        for (int n = 1; n <= 50; ++n)
            if (p.Sistema.StatoNumeri[n] == NumeroInGioco) v.push_back(n);
        return v;
    }
};

}  // namespace

TEST(StatComputer, CasualeDellaMisuraDigitata) {
    Finestra t;
    t.p.Sistema.StatoNumeri[10] = t.p.Sistema.StatoNumeri[20] = NumeroCapogioco;
    QSignalSpy scritti(t.w.get(), &StatComputer::PronosticoScritto);
    // The size box: letters refused, 0 empties, above 50 becomes 50, space empties.
    QTest::keyClicks(t.Misura(), "a4");
    EXPECT_EQ(t.Misura()->text(), "4");
    t.Digita("0");
    EXPECT_EQ(t.Misura()->text(), "");
    t.Digita("77");
    EXPECT_EQ(t.Misura()->text(), "50");
    QTest::keyClick(t.Misura(), Qt::Key_Space);
    EXPECT_EQ(t.Misura()->text(), "");
    // Empty box (size 0): nothing happens; 49 with two fixed numbers: nothing.
    t.Premi("commComputer_0");
    // Two fixed numbers leave 50 - 2 = 48 free ones, so 49 cannot be satisfied and the forecast
    // must stay as it was, not be filled in part.
    t.Digita("49");
    t.Premi("commComputer_0");
    EXPECT_EQ(scritti.count(), 0);
    EXPECT_TRUE(t.InGioco().empty());
    // 48: every free number in play, the fixed ones untouched.
    t.Digita("48");
    t.Premi("commComputer_0");
    // One signal for the whole forecast, not one for each of the 48 numbers written.
    EXPECT_EQ(scritti.count(), 1);
    EXPECT_EQ(t.InGioco().size(), 48u);
    EXPECT_EQ(t.Stato(10), NumeroCapogioco);
    EXPECT_EQ(t.Stato(20), NumeroCapogioco);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
    // A smaller forecast replaces the whole one.
    t.Digita("3");
    t.Premi("commComputer_0");
    // Choosing 48 used up the draws 1 to 50, with 10 and 20 passed over, so the sequence starts
    // again at 1.
    EXPECT_EQ(t.InGioco(), (std::vector<int>{1, 2, 3}));
}

TEST(StatComputer, AggiungiETogliCasualmente) {
    Finestra t;
    QSignalSpy scritti(t.w.get(), &StatComputer::PronosticoScritto);
    t.Premi("commComputer_2");  // no number in play
    EXPECT_EQ(scritti.count(), 0);
    t.p.Sistema.StatoNumeri[1] = NumeroCapogioco;
    t.Premi("commComputer_1");
    // The first draw is 1, which is fixed, so the next one, 2, is taken.
    EXPECT_EQ(t.InGioco(), (std::vector<int>{2}));
    EXPECT_EQ(t.Stato(1), NumeroCapogioco);
    // With 2 already in play and 1 fixed, this leaves no free number. The next press has to notice
    // that before drawing, as no draw could ever succeed.
    for (int n = 3; n <= 50; ++n) t.p.Sistema.StatoNumeri[n] = NumeroInGioco;
    t.Premi("commComputer_1");  // every number in play or fixed
    EXPECT_EQ(scritti.count(), 1);
    t.Premi("commComputer_2");
    EXPECT_EQ(t.Stato(1), NumeroCapogioco);
    // 49 numbers were in play, 2 to 50, and one was taken away.
    EXPECT_EQ(t.InGioco().size(), 48u);
}

TEST(StatComputer, FrequenzaDegliUsciti) {
    Finestra t;
    // 7 and 21 share the highest frequency (3); 1..6 and 8..10 come out once.
    t.c.Scrivi("nebu/archivio2.cna", Archivio({{7, 21, 1, 2, 3}, {7, 21, 4, 5, 6}, {7, 21, 8, 9, 10}}));
    // The count is set by hand to match the three lines just written, since the file did not come
    // through the program's own archive update.
    t.p.Archivio.ConcorsiInGioco = 3;
    t.p.Sistema.StatoNumeri[11] = NumeroCapogioco;
    // 40 is in play beforehand to show that the insertion replaces the forecast: it is missing
    // from the expected result.
    t.p.Sistema.StatoNumeri[40] = NumeroInGioco;
    for (int i = 1; i <= 3; ++i) t.Trova<QSlider>(QString("Slider1_%1").arg(i))->setValue(1);
    EXPECT_EQ(t.Trova<QLabel>("LabelPro_2")->text(), " 1");
    t.Premi("CommPron");
    // Most frequent: 7 wins the tie.  Least frequent: 12, the fixed 11 passed
    // over.  Middle, 1 number: the 26 least frequent free ones (12..20,
    // 22..38) are skipped and the next, 39, is chosen.
    EXPECT_EQ(t.InGioco(), (std::vector<int>{7, 12, 39}));
    EXPECT_EQ(t.Stato(11), NumeroCapogioco);

    // All sliders at 0: only the fixed number stays.
    for (int i = 1; i <= 3; ++i) t.Trova<QSlider>(QString("Slider1_%1").arg(i))->setValue(0);
    t.Premi("CommPron");
    EXPECT_TRUE(t.InGioco().empty());
    // An empty working archive, or none at all, chooses nothing.
    t.Trova<QSlider>("Slider1_1")->setValue(5);
    t.Trova<QSlider>("Slider1_3")->setValue(5);
    t.p.Archivio.ConcorsiInGioco = 0;
    t.Premi("CommPron");
    EXPECT_TRUE(t.InGioco().empty());
    std::filesystem::remove(t.c / "nebu/archivio2.cna");
    // The count says three draws but the file is gone. Unlike the zero count above, this still
    // fills the least frequent group: the two sliders ask for ten numbers and five arrive, 1 to 5.
    t.p.Archivio.ConcorsiInGioco = 3;
    t.Premi("CommPron");
    EXPECT_EQ(t.InGioco().size(), 5u);  // least frequent: every count is 0, the five lowest free numbers
}

// The limit is the sum of the three sliders plus the fixed numbers, at most 50. 20 + 20 + 10 + 1 =
// 51 disables the button, while 20 + 20 + 9 + 1 = 50 is still accepted.
TEST(StatComputer, InserisciSoloSeINumeriBastano) {
    Finestra t;
    t.p.Sistema.StatoNumeri[11] = NumeroCapogioco;
    auto* inserisci = t.Trova("CommPron");
    t.Trova<QSlider>("Slider1_1")->setValue(20);
    t.Trova<QSlider>("Slider1_2")->setValue(20);
    t.Trova<QSlider>("Slider1_3")->setValue(10);  // 50 + 1 fixed
    EXPECT_FALSE(inserisci->isEnabled());
    // All three labels turn red, because the excess belongs to the sum and not to the slider moved
    // last.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(t.Trova<QLabel>(QString("LabelPro_%1").arg(i))->palette().color(QPalette::Window), QColor(255, 0, 0));
    t.Trova<QSlider>("Slider1_3")->setValue(9);
    EXPECT_TRUE(inserisci->isEnabled());
    EXPECT_EQ(t.Trova<QLabel>("LabelPro_3")->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(t.Trova<QLabel>("LabelPro_3")->text(), " 9");
}

TEST(StatComputer, SenzaCalcoloImmediatoNessunRicalcolo) {
    Finestra t(0);
    int sviluppi = 0;
    // The callback takes the place of the real development, so the test counts the runs without
    // computing columns.
    t.w->ImpostaSviluppo([&] { ++sviluppi; });
    EXPECT_TRUE(t.Trova<QWidget>("FramSviluppo")->isHidden());
    t.Premi("commComputer_1");
    EXPECT_EQ(sviluppi, 0);
    EXPECT_EQ(t.InGioco().size(), 1u);
}

TEST(StatComputer, RicercaSoloQuandoCE) {
    Finestra t;
    // The button depends on a search having been supplied: disabled without a callback, usable as
    // soon as ImpostaRicerca gives one.
    EXPECT_FALSE(t.Trova("commComputer_4")->isEnabled());
    int aperte = 0;
    t.w->ImpostaRicerca([&] { ++aperte; });
    t.Premi("commComputer_4");
    EXPECT_EQ(aperte, 1);
}

TEST(StatComputer, UnCambioDuranteIlRicalcoloLoRiavviaUnaVolta) {
    Finestra t(1, 1250);
    // The window drawn at opening: the progress frame with the system's columns.
    EXPECT_TRUE(t.Trova<QWidget>("FramSviluppo")->isVisible());
    EXPECT_EQ(t.Trova<QLabel>("LabSegno")->text(), "Sistema 1250");
    std::vector<size_t> visti;
    t.w->ImpostaSviluppo([&] {
        // Cleared at the start of each run, so that only a request made during this run can
        // interrupt it.
        t.p.InterrompiSviluppo = 0;
        visti.push_back(t.InGioco().size());
        // Only the first run presses the button; without the test on the size each run would ask
        // for another one.
        if (visti.size() == 1) t.Premi("commComputer_1");  // pressed while the run yields to the events
    });
    t.Premi("commComputer_1");
    // The first run saw one number and the second both. The change made in between led to exactly
    // one more run.
    EXPECT_EQ(visti, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(t.p.Varie.CalcoloImmediato, 1);
    EXPECT_FALSE(t.p.RicalcoloInCorso);
}

TEST(StatComputer, ChiusuraDuranteIlRicalcoloRifiutata) {
    Finestra t(1);
    // Zeroed so that the values checked at the end can only come from the closing of the window.
    t.p.Impostazioni.PosizioniFinestre[31] = t.p.Impostazioni.PosizioniFinestre[32] = 0;
    t.w->move(40, 50);
    int sviluppi = 0;
    bool visibileDopoChiudi = false;
    t.w->ImpostaSviluppo([&] {
        ++sviluppi;
        t.p.InterrompiSviluppo = 0;
        t.Premi("commComputer_3");
        visibileDopoChiudi = t.w->isVisible();
        // The refused close leaves its own reason in StopRicalcolo, which tells a stop by the user
        // from a restart after a change.
        EXPECT_EQ(t.p.StopRicalcolo, StopRicalcoloUtente);
        // The run stops at its next test, as a cancelled one.
        if (t.p.InterrompiSviluppo == 1) return;
        ADD_FAILURE() << "the close did not stop the run";
    });
    t.Premi("commComputer_1");
    // Still one run: a stop by the user does not start the development again, as a change of the
    // forecast does.
    EXPECT_EQ(sviluppi, 1);
    EXPECT_TRUE(visibileDopoChiudi);
    EXPECT_EQ(t.p.StopRicalcolo, 0);
    // Closed again, it closes and keeps its place.
    t.Premi("commComputer_3");
    EXPECT_FALSE(t.w->isVisible());
    // Positions are kept as pixels times 15: x 40 gives 600 and y 50 gives 750.
    EXPECT_EQ(t.p.Impostazioni.PosizioniFinestre[31], 40 * 15);
    EXPECT_EQ(t.p.Impostazioni.PosizioniFinestre[32], 50 * 15);
}

// ---------------------------------------------------------- in the program

namespace {

// f holds references to p and d and is therefore declared after them. The helpers look for the
// forecast window inside the MDI area, so they work only once Avvia has opened it.
struct Principale {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    Quintastella f{p, d};
    Principale() {
        EXPECT_TRUE(f.Avvia());
        f.show();
    }
    QWidget* Pronostico() { return f.Area()->findChild<QWidget*>("Pronostico"); }
    QPushButton* PulsantePronostico(int i) {
        return Pronostico()->findChild<QPushButton*>(QString("CalcSviluppo_%1").arg(i));
    }
    // The text keeps its padding, so the tests compare with " 6" and not "6".
    QString Labba(int i) { return Pronostico()->findChild<QLabel*>(QString("Labba_%1").arg(i))->text(); }
};

}  // namespace

TEST(StatComputer, DalPronosticoConSviluppoImmediato) {
    Principale t;
    t.p.Varie.CalcoloImmediato = 1;
    t.p.Sistema.StatoEuroNumeri[1] = t.p.Sistema.StatoEuroNumeri[2] = 1;
    ASSERT_TRUE(t.PulsantePronostico(8)->isEnabled());
    QString segno, contatoreDurante;
    bool barraPiena = false;
    QuandoModale([&](QWidget* w) {
        auto* misura = w->findChild<QLineEdit*>("texNumComp");
        QTest::keyClicks(misura, "6");
        QTest::mouseClick(w->findChild<QPushButton*>("commComputer_0"), Qt::LeftButton);
        // Labels and bar are read here because the dialog exists only while it is open; the checks
        // on the copies follow after the click has returned.
        segno = w->findChild<QLabel*>("LabSegno")->text();
        auto* barra = w->findChild<QProgressBar*>("PictCalcolo");
        barraPiena = barra->value() == barra->maximum();
        contatoreDurante = t.Labba(0);
        QTest::mouseClick(w->findChild<QPushButton*>("commComputer_3"), Qt::LeftButton);
    });
    QTest::mouseClick(t.PulsantePronostico(8), Qt::LeftButton);
    // The change showed at once on the forecast window and was developed.
    EXPECT_EQ(contatoreDurante, " 6");
    // Six numbers taken five at a time give 6 columns.
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 6);
    EXPECT_EQ(segno, "Sistema 6");
    EXPECT_TRUE(barraPiena);
    EXPECT_EQ(t.Labba(1), " 6");
    auto* griglia = t.Pronostico()->findChild<QTableWidget*>("MSFlexGrid3");
    int rossi = 0;
    // The grid has five rows of ten: number 37 is at row 3, column 6.
    for (int n = 1; n <= 50; ++n) rossi += griglia->item((n - 1) / 10, (n - 1) % 10)->background().color() == QColor(255, 0, 0);
    EXPECT_EQ(rossi, 6);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(StatComputer, DalMenuECadenzeDalPronostico) {
    Principale t;
    QString aperta;
    QuandoModale([&](QWidget* w) {
        aperta = w->objectName() + " " + w->windowTitle();
        w->close();
    });
    t.f.Esegui("Condizioni_2");
    EXPECT_EQ(aperta, "StatComputer Pronostico statistico:");

    ASSERT_TRUE(t.PulsantePronostico(12)->isEnabled());
    // Cadenze opens as a subwindow of the MDI area and not as a modal dialog, so it is looked for
    // after the click.
    QTest::mouseClick(t.PulsantePronostico(12), Qt::LeftButton);
    bool cadenze = false;
    for (QMdiSubWindow* s : t.f.Area()->subWindowList()) cadenze |= s->widget()->objectName() == "Cadenze";
    EXPECT_TRUE(cadenze);
}

TEST(StatComputer, UnCambioDuranteLoSviluppoVeroLoRiavvia) {
    Principale t;
    t.p.Varie.CalcoloImmediato = 1;
    t.p.Sistema.StatoEuroNumeri[1] = t.p.Sistema.StatoEuroNumeri[2] = 1;
    bool duranteLoSviluppo = false;
    QuandoModale([&](QWidget* w) {
        // "Aggiungi casualmente" is pressed at the first yield of the run.
        QTimer::singleShot(0, [&, w] {
            // Recorded at the moment of the press: it proves that the change fell inside a real
            // run and not before or after it.
            duranteLoSviluppo = t.p.SviluppoInCorso;
            QTest::mouseClick(w->findChild<QPushButton*>("commComputer_1"), Qt::LeftButton);
        });
        QTest::keyClicks(w->findChild<QLineEdit*>("texNumComp"), "6");
        QTest::mouseClick(w->findChild<QPushButton*>("commComputer_0"), Qt::LeftButton);
        // The click above returns when the restarted run is over too, so this close does not meet
        // a run in progress and is not refused.
        w->close();
    });
    t.f.Esegui("Condizioni_2");
    EXPECT_TRUE(duranteLoSviluppo);
    EXPECT_EQ(t.p.Sistema.ContaNumeriInGioco(), 7);
    // Seven numbers taken five at a time give 21 columns. A result of 6 would mean that the
    // interrupted run had not been repeated.
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 21);
    EXPECT_EQ(t.Labba(4), " 21");
    EXPECT_FALSE(t.p.RicalcoloInCorso);
    EXPECT_EQ(t.p.InterrompiSviluppo, 0);
}
