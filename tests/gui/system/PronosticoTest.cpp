/*
 * Drives the forecast window the way a user would, with clicks, drags and keys, and checks both
 * the program's state and what the window shows. Each test builds its own fixture: a temporary
 * folder, a started program on it, a recorder for the questions asked, and the visible window on
 * top. Input goes through the widgets found by object name, and results are read back from the
 * shared system state, the cell colours and the counter labels. Some tests write the state
 * directly to reach a situation quickly. Development is replaced by callbacks, so the tests see
 * when a run is requested without computing one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

// Member order matters: the program needs the folder's path, and the window is built on the
// program and the question recorder. Members are destroyed in reverse order, so the window goes
// before what it was given.
struct Finestra {
    CartellaProva c;
    Programma p{c.Percorso(), 300};
    DomandeProva d;
    std::unique_ptr<Pronostico> f;
    Finestra() {
        AvviaProgramma(p);
        f = std::make_unique<Pronostico>(p, d);
        f->show();
    }
    QTableWidget* Griglia() { return f->findChild<QTableWidget*>("MSFlexGrid3"); }
    QTableWidget* Euro() { return f->findChild<QTableWidget*>("MSFlEuroNumP"); }
    QString Labba(int i) { return f->findChild<QLabel*>(QString("Labba_%1").arg(i))->text(); }
    QPushButton* Pulsante(const QString& nome) { return f->findChild<QPushButton*>(nome); }
    // Numbers 1 to 50 lie ten to a row, while rows and columns count from 0: number 12 gives row
    // 11 / 10 = 1 and column 11 % 10 = 1. The point is in viewport coordinates, so mouse events
    // must be sent to the viewport and not to the table.
    QPoint Centro(int n) {
        return Griglia()->visualRect(Griglia()->model()->index((n - 1) / 10, (n - 1) % 10)).center();
    }
    void Clic(int n, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(Griglia()->viewport(), b, {}, Centro(n));
    }
    // The event is built by hand so that it carries the held buttons, which is how a drag differs
    // from plain hovering. A move has no button of its own, hence NoButton. sendEvent delivers it
    // at once, so the state can be checked on return.
    void Muovi(int n, Qt::MouseButtons pulsanti) {
        QMouseEvent e(QEvent::MouseMove, Centro(n), Griglia()->viewport()->mapToGlobal(Centro(n)), Qt::NoButton,
                      pulsanti, Qt::NoModifier);
        QApplication::sendEvent(Griglia()->viewport(), &e);
    }
    QColor Colore(int n) { return Griglia()->item((n - 1) / 10, (n - 1) % 10)->background().color(); }
    int32_t Stato(int n) { return p.Sistema.StatoNumeri[n]; }
};

const QColor Nero(0, 0, 0), Rosso(255, 0, 0), Giallo(255, 255, 0);

}  // namespace

TEST(PronosticoFinestra, ClicSinistroEDestro) {
    Finestra t;
    EXPECT_EQ(t.Labba(0), " 0");
    t.Clic(7);
    EXPECT_EQ(t.Stato(7), NumeroInGioco);
    EXPECT_EQ(t.Colore(7), Rosso);
    EXPECT_EQ(t.Labba(0), " 1");
    t.Clic(8, Qt::RightButton);
    EXPECT_EQ(t.Stato(8), NumeroCapogioco);
    EXPECT_EQ(t.Colore(8), Giallo);
    EXPECT_EQ(t.Labba(6), " 1");
    // A fixed number also counts as in play: 7 in play plus 8 fixed gives 2.
    EXPECT_EQ(t.Labba(0), " 2");
    // A left click on a fixed number takes it out.
    t.Clic(8);
    EXPECT_EQ(t.Stato(8), NumeroEscluso);
    EXPECT_EQ(t.Colore(8), Nero);
    // A right click on an in-play number takes it out.
    t.Clic(7, Qt::RightButton);
    EXPECT_EQ(t.Stato(7), NumeroEscluso);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
}

TEST(PronosticoFinestra, AlPiuQuattroCapogiochi) {
    Finestra t;
    for (int n : {1, 2, 3, 4}) t.Clic(n, Qt::RightButton);
    EXPECT_EQ(t.Labba(6), " 4");
    // With 1 to 4 already fixed, a fifth is refused outright: number 5 stays out and is not put in
    // play instead.
    t.Clic(5, Qt::RightButton);
    EXPECT_EQ(t.Stato(5), NumeroEscluso);
    EXPECT_EQ(t.Colore(5), Nero);
    t.Griglia()->setCurrentCell(0, 5);  // number 6
    // The F key is the keyboard way to fix a number, and the limit of four must hold there too.
    QTest::keyClick(t.Griglia(), Qt::Key_F, Qt::NoModifier);
    EXPECT_EQ(t.Stato(6), NumeroEscluso);
    EXPECT_EQ(t.p.Sistema.ContaNumeriFissi(), 4);
}

TEST(PronosticoFinestra, TrascinamentoDipingeINumeri) {
    Finestra t;
    // The drag will cross a fixed number and one already in play. Toggling would take 12 out;
    // painting must leave 3, 7 and 12 all in play.
    t.p.Sistema.StatoNumeri[7] = NumeroCapogioco;
    t.p.Sistema.StatoNumeri[12] = NumeroInGioco;
    t.p.Sistema.SviluppoEseguito = true;
    t.p.Sistema.NumColonneInMemoria = 5;
    t.f->MostraPronostico();
    QTest::mousePress(t.Griglia()->viewport(), Qt::LeftButton, {}, t.Centro(3));
    for (int n : {3, 7, 12}) t.Muovi(n, Qt::LeftButton);
    for (int n : {3, 7, 12}) EXPECT_EQ(t.Stato(n), NumeroInGioco) << n;
    EXPECT_EQ(t.Colore(7), Rosso);
    // The developed result waits for the click that ends the drag.
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 5);
    // The release ends on 12, which the drag has just painted. It must not act as a further click
    // there, or 12 would be taken out again.
    QTest::mouseRelease(t.Griglia()->viewport(), Qt::LeftButton, {}, t.Centro(12));
    EXPECT_EQ(t.Stato(12), NumeroInGioco);
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 0);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
    // The right button takes every number passed over out.
    QTest::mousePress(t.Griglia()->viewport(), Qt::RightButton, {}, t.Centro(3));
    for (int n : {3, 7}) t.Muovi(n, Qt::RightButton);
    QTest::mouseRelease(t.Griglia()->viewport(), Qt::RightButton, {}, t.Centro(7));
    EXPECT_EQ(t.Stato(3), NumeroEscluso);
    EXPECT_EQ(t.Stato(7), NumeroEscluso);
    // Only 12 is left, since the second drag passed over 3 and 7 alone.
    EXPECT_EQ(t.Labba(0), " 1");
}

TEST(PronosticoFinestra, TastiSullaGriglia) {
    Finestra t;
    t.Griglia()->setFocus();
    // Number 10 ends the first row, so the key must also carry the cursor on to 11, at the start
    // of the next row.
    t.Griglia()->setCurrentCell(0, 9);  // 10
    QTest::keyClick(t.Griglia(), Qt::Key_X);
    EXPECT_EQ(t.Stato(10), NumeroEscluso);
    EXPECT_EQ(t.Griglia()->currentRow(), 1);
    EXPECT_EQ(t.Griglia()->currentColumn(), 0);
    // Each key acts on the current cell and then advances, so one string sets three consecutive
    // numbers.
    QTest::keyClicks(t.Griglia(), "s+f");  // 11 in play, 12 in play, 13 fixed
    EXPECT_EQ(t.Stato(11), NumeroInGioco);
    EXPECT_EQ(t.Stato(12), NumeroInGioco);
    EXPECT_EQ(t.Stato(13), NumeroCapogioco);
    t.Griglia()->setCurrentCell(1, 0);
    QTest::keyClick(t.Griglia(), Qt::Key_Minus);
    EXPECT_EQ(t.Stato(11), NumeroEscluso);
    // The last cell: after 50 the cursor wraps round to number 1.
    t.Griglia()->setCurrentCell(4, 9);  // 50
    QTest::keyClick(t.Griglia(), Qt::Key_Space);
    EXPECT_EQ(t.Stato(50), NumeroInGioco);
    EXPECT_EQ(t.Griglia()->currentRow(), 0);
    EXPECT_EQ(t.Griglia()->currentColumn(), 0);
    t.Griglia()->setCurrentCell(4, 9);
    QTest::keyClick(t.Griglia(), Qt::Key_Backspace);
    EXPECT_EQ(t.Stato(50), NumeroEscluso);
}

TEST(PronosticoFinestra, StrisciaDegliEuroNumeri) {
    Finestra t;
    QSignalSpy comandi(t.f.get(), &Pronostico::ComandiColonne);
    QTableWidget* e = t.Euro();
    // Column c holds EuroNumero c + 1 and the state array is indexed by the number itself, so a
    // click on column 2 sets StatoEuroNumeri[3].
    auto clic = [&](int c) { QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(0, c)).center()); };
    EXPECT_FALSE(t.p.Sistema.SistemaModificato);
    clic(2);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);  // an extra number is part of what is saved
    clic(4);
    EXPECT_EQ(t.p.Sistema.StatoEuroNumeri[3], 1);
    EXPECT_EQ(t.p.Sistema.StatoEuroNumeri[5], 1);
    EXPECT_EQ(e->item(0, 2)->background().color(), Giallo);
    EXPECT_EQ(e->item(0, 2)->text(), "3");
    // Drops the signals of the earlier clicks, so that the count below belongs to the next click
    // alone.
    comandi.clear();
    clic(4);  // the second-last chosen goes: the column commands are disabled
    EXPECT_EQ(t.p.Sistema.StatoEuroNumeri[5], 0);
    ASSERT_EQ(comandi.count(), 1);
    EXPECT_FALSE(comandi.at(0).at(0).toBool());
    // A key toggles the current cell and moves on, from the twelfth to the first.
    t.p.Sistema.SistemaModificato = false;
    e->setCurrentCell(0, 11);
    QTest::keyClick(e, Qt::Key_A);
    EXPECT_EQ(t.p.Sistema.StatoEuroNumeri[12], 1);
    // The flag was cleared just before, so it is the key press that set it again.
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
    EXPECT_EQ(e->currentColumn(), 0);
}

// After a run, an EuroNumero chosen or dropped prices the columns held, not
// the integral of the forecast.
TEST(PronosticoFinestra, UnEuroNumeroDopoLoSviluppoCostaLeColonneTenute) {
    Finestra t;
    t.p.Varie.CostoColonna = 5000;  // 0.50
    // The state is written directly because clicking numbers discards a held result, and this test
    // needs one in place.
    for (int n = 1; n <= 10; ++n) t.p.Sistema.StatoNumeri[n] = NumeroInGioco;
    t.p.Sistema.StatoEuroNumeri[1] = t.p.Sistema.StatoEuroNumeri[2] = 1;
    // Stands for a finished run that left six columns.
    t.p.Sistema.NumColonneFinali = t.p.Sistema.NumColonneCondizionate = t.p.Sistema.NumColonneInMemoria = 6;
    QTableWidget* e = t.Euro();
    auto clic = [&](int c) { QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(0, c)).center()); };
    // The price is columns held × pairs × cost: 6 × 3 × 0.50 = 9,00. With all twelve chosen, 12 ×
    // 11 / 2 = 66 pairs give 6 × 66 × 0.50 = 198,00.
    clic(2);  // EuroNumero 3: three pairs
    EXPECT_EQ(t.Labba(2), "9,00");
    for (int c = 3; c < 12; ++c) clic(c);  // all twelve: 66 pairs
    EXPECT_EQ(t.Labba(2), "198,00");
    // The integral count still shows the ten numbers taken five at a time, although the price no
    // longer follows it.
    EXPECT_EQ(t.Labba(1), " 252");
}

TEST(PronosticoFinestra, ContatoriEColonneIntegrali) {
    Finestra t;
    t.p.Varie.CostoColonna = 5000;  // 0.50
    for (int n = 1; n <= 10; ++n) t.Clic(n);
    EXPECT_EQ(t.Labba(0), " 10");
    EXPECT_EQ(t.Labba(1), " 252");
    // 252 columns × 0.50. No EuroNumero is chosen here, and the price is then that of the columns
    // alone, not zero.
    EXPECT_EQ(t.Labba(2), "126,00");
    EXPECT_EQ(t.Labba(7), "5");
    EXPECT_EQ(t.Labba(10), "5");
}

TEST(PronosticoFinestra, BloccoETuttiINumeri) {
    Finestra t;
    QPushButton* blocco = t.Pulsante("ComRossoNero");
    QPushButton* tutti = t.Pulsante("CalcSviluppo_13");
    QPushButton* nessuno = t.Pulsante("CalcSviluppo_14");
    // A made-up result of three columns, shown by the refresh below, so that its removal can be
    // observed.
    t.p.Sistema.NumColonneInMemoria = t.p.Sistema.NumColonneFinali = t.p.Sistema.NumColonneCondizionate = 3;
    t.f->MostraPronostico();
    QTest::mouseClick(tutti, Qt::LeftButton);
    EXPECT_EQ(t.Labba(0), " 50");
    // The result of the old forecast goes, as after a click on a number.
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(t.Labba(4), "0");
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
    QTest::mouseClick(blocco, Qt::LeftButton);
    EXPECT_EQ(blocco->text(), "Sblocca");
    EXPECT_FALSE(t.f->findChild<QGroupBox*>("Frame1")->isEnabled());
    EXPECT_FALSE(tutti->isEnabled());
    EXPECT_FALSE(nessuno->isEnabled());
    t.Clic(3);
    EXPECT_EQ(t.Stato(3), NumeroInGioco);  // the locked grid does not react
    QTest::mouseClick(blocco, Qt::LeftButton);
    EXPECT_EQ(blocco->text(), "Blocca");
    EXPECT_TRUE(nessuno->isEnabled());
    QTest::mouseClick(nessuno, Qt::LeftButton);
    EXPECT_EQ(t.Labba(0), " 0");
    // During a re-working the two buttons stay disabled after unlocking.
    t.f->ImpostaRielaborazione(true);
    // Two clicks lock and then unlock the window, whose unlocking would otherwise enable the
    // buttons again.
    QTest::mouseClick(blocco, Qt::LeftButton);
    QTest::mouseClick(blocco, Qt::LeftButton);
    EXPECT_FALSE(tutti->isEnabled());
}

TEST(PronosticoFinestra, SviluppaSenzaMotoreEDisabilitato) {
    Finestra t;
    // The develop button stays disabled until a development action has been supplied.
    EXPECT_FALSE(t.Pulsante("CalcSviluppo_0")->isEnabled());
    int sviluppi = 0;
    AzioniPronostico a;
    a.AvviaSviluppo = [&] { ++sviluppi; };
    t.f->ImpostaAzioni(a);
    ASSERT_TRUE(t.Pulsante("CalcSviluppo_0")->isEnabled());
    for (int n = 1; n <= 5; ++n) t.Clic(n);
    // Five numbers make a column, but a single EuroNumero makes no pair: the click must give a
    // message and start nothing. The second EuroNumero, set further down, lets the same click
    // through.
    t.p.Sistema.StatoEuroNumeri[1] = 1;
    QTest::mouseClick(t.Pulsante("CalcSviluppo_0"), Qt::LeftButton);
    EXPECT_EQ(sviluppi, 0);
    ASSERT_EQ(t.d.chieste.size(), 1u);
    EXPECT_EQ(t.d.chieste[0].Titolo, "Sviluppo:");
    t.p.Sistema.StatoEuroNumeri[2] = 1;
    QTest::mouseClick(t.Pulsante("CalcSviluppo_0"), Qt::LeftButton);
    EXPECT_EQ(sviluppi, 1);
}

TEST(PronosticoFinestra, RicalcoloImmediatoDopoUnaModifica) {
    Finestra t;
    t.p.Varie.CalcoloImmediato = 1;
    std::vector<int> visti;
    AzioniPronostico a;
    bool primo = true;
    a.AvviaSviluppo = [&] {
        // The callback plays the part of the development, clearing the interruption flag as it
        // starts and recording how many numbers it finds in play.
        t.p.InterrompiSviluppo = 0;
        visti.push_back(t.p.Sistema.ContaNumeriInGioco());
        // The guard limits this to the first run. Otherwise each run would click 9 again and ask
        // for yet another one.
        if (primo) {  // a change arrives while the run yields to the event loop
            primo = false;
            t.Clic(9);
        }
    };
    t.f->ImpostaAzioni(a);
    t.Clic(1);
    // The change made during the first run must not be lost: a second run follows and sees both 1
    // and 9.
    ASSERT_EQ(visti.size(), 2u);
    EXPECT_EQ(visti[0], 1);
    EXPECT_EQ(visti[1], 2);
}

// With the live recount on and no EuroNumeri: four numbers develop silently
// (the development does nothing with them); the fifth, and "Tutti i numeri
// in gioco", say what the develop button says and run nothing.
TEST(PronosticoFinestra, RicalcoloImmediatoSenzaEuroNumeri) {
    Finestra t;
    t.p.Varie.CalcoloImmediato = 1;
    int sviluppi = 0;
    AzioniPronostico a;
    a.AvviaSviluppo = [&] {
        t.p.InterrompiSviluppo = 0;
        // The callback is also reached with fewer than five numbers, so only runs with enough for
        // a column are counted.
        if (t.p.Sistema.ContaNumeriInGioco() >= 5) ++sviluppi;
    };
    t.f->ImpostaAzioni(a);
    for (int n = 1; n <= 4; ++n) t.Clic(n);
    EXPECT_TRUE(t.d.chieste.empty());
    t.Clic(5);
    t.Pulsante("CalcSviluppo_13")->click();
    EXPECT_EQ(sviluppi, 0);
    // One message for the fifth number and one for the button that puts all in play.
    ASSERT_EQ(t.d.chieste.size(), 2u);
    for (const Messaggio& m : t.d.chieste) {
        EXPECT_EQ(m.Titolo, "Sviluppo:");
        EXPECT_EQ(m.Righe[1], "scegliere almeno 2 EuroNumeri (ora 0)");
    }
    // Refusing to develop does not undo the choice: all the numbers stay in play.
    EXPECT_EQ(t.Stato(50), NumeroInGioco);
}

TEST(PronosticoFinestra, NonSiChiudeFinoAllUscita) {
    Finestra t;
    EXPECT_FALSE(t.f->close());
    // The window refuses to close until the program's state says it is leaving, which this value
    // signals.
    t.p.StopRicalcolo = 100;
    EXPECT_TRUE(t.f->close());
}

// A personal design that does not fit the forecast is refused and changes
// nothing on the window.
TEST(PronosticoFinestra, UnRidottoRifiutatoNonCambiaIContatori) {
    Finestra t;
    // The header's 10 agrees with the ten numbers clicked below, but the first column contains a 0
    // and no column contains a 10, so the design cannot be laid over the forecast.
    t.c.Scrivi("ridotti/x.rid", " 2 \r\n 10 \r\n 0 \r\n 3 \r\n*\r\n 1  2  3  4  0 \r\n 5  6  7  8  9 \r\n");
    for (int n = 1; n <= 10; ++n) t.Clic(n);
    AzioniPronostico a;
    // Answers in place of the chooser, so no modal dialog waits for input.
    a.ScegliRidottoPersonale = [] { return std::string("x.rid"); };
    t.f->ImpostaAzioni(a);
    // This text and the current cell set next are markers: a refusal that still refreshed the
    // counters or moved the cursor would show in the checks below.
    t.f->ScriviContatore(5, " 7");
    t.Griglia()->setCurrentCell(2, 3);
    t.Pulsante("CalcSviluppo_1")->click();
    ASSERT_EQ(t.d.chieste.size(), 1u);
    EXPECT_EQ(t.d.chieste[0].Titolo, "Ridotto inesistente:");
    EXPECT_EQ(t.Labba(5), " 7");
    EXPECT_EQ(t.Griglia()->currentRow(), 2);
    EXPECT_EQ(t.p.Sistema.NumColonneFinali, 0);
}
