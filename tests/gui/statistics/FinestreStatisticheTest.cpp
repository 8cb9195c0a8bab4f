/*
 * Exercises the statistics windows and their outputs against temporary archives of varying length.
 * Some tests start from the main window's menu to check opening, reuse and placement, while the
 * others build a window directly and drive its buttons, grids and signals. What a window shows is
 * read through its table model and compared with saved files or with tables computed by the core
 * functions. Long computations let events through, so zero-delay timers queued beforehand can
 * stop, restart or close them midway. File, print and settings dialogs are likewise given their
 * answers before the button is pressed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <numeric>
#include <random>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/statistics/CombinazioniCapoGioco.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/program/Quintastella.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "gui/statistics/AnalisiStatistiche.h"
#include "gui/statistics/FinestreStatistiche.h"
#include "gui/app/ModelloStatistiche.h"
#include "gui/printing/Stampanti.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/LetturaXlsx.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

using Ambiente = AmbienteStatistiche;

// Returns null when the view is missing. The cast isn't checked at run time, so the named view
// must really use a ModelloStatistiche.
ModelloStatistiche* Modello(QWidget* w, const char* vista) {
    auto* v = w->findChild<QTableView*>(vista);
    return v ? static_cast<ModelloStatistiche*>(v->model()) : nullptr;
}

}  // namespace

// Runs every listed item twice: the second run must find the open window and activate it instead
// of creating another.
TEST(FinestreStatistiche, MenuItemsOpenTheirWindowsOnceAndBringThemForward) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    const struct {
        const char* voce;
        const char* nome;
        const char* titolo;
    } casi[] = {{"StatistTutte_1", "StatisticheS", "Ritardi:"},
                {"StatistTutte_2", "StatAnalisi", "Analisi sulle Combinazioni:"},
                {"StatistTutte_3", "StatAnalisi2", "Analisi sulle Combinazioni  2:"},
                {"StatistTutte_4", "StatAnalisi3", "Frequenza Numeri in Cicli:"},
                {"StatistTutte_5", "StatAnalisi4", "Frequenza dei 50 Numeri:"}};
    for (const auto& c : casi) {
        ASSERT_TRUE(f.VoceAbilitata(c.voce)) << c.voce;
        f.Esegui(c.voce);
        f.Esegui(c.voce);
        // Searching the whole main area for the object name would reveal a second copy, even one
        // hidden behind the first.
        const auto trovate = f.Area()->findChildren<QWidget*>(c.nome);
        ASSERT_EQ(trovate.size(), 1) << c.nome;
        EXPECT_EQ(trovate[0]->windowTitle(), c.titolo);
        EXPECT_EQ(f.Area()->activeSubWindow()->widget(), trovate[0]);
    }
    // Closing keeps the place in slots 81/82 and frees the window.
    QWidget* w = f.Area()->findChild<QWidget*>("StatAnalisi4");
    // The frame is moved, not the window inside it. At 15 units a pixel, 40 and 30 are stored as
    // 600 and 450.
    w->parentWidget()->move(40, 30);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(a.p.Impostazioni.PosizioniFinestre[81], 40 * 15);
    EXPECT_EQ(a.p.Impostazioni.PosizioniFinestre[82], 30 * 15);
    // Opening again after the close must leave exactly one window, which shows that the closed one
    // no longer hangs in the main area.
    f.Esegui("StatistTutte_5");
    EXPECT_EQ(f.Area()->findChildren<QWidget*>("StatAnalisi4").size(), 1);
    f.close();
}

// Both ladders open from their menu items on their end: the row of delay 0
// (the newest draws) stands whole in the grid, and stays there when the
// window grows and after the search settings recompute it.
TEST(FinestreStatistiche, LaScalaSiApreSullaSuaFine) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    for (const char* voce : {"StatistTutte_1", "StatistTutte_10"}) {
        SCOPED_TRACE(voce);
        f.Esegui(voce);
        QApplication::processEvents();
        QWidget* w = f.Area()->activeSubWindow()->widget();
        auto* vista = w->findChild<QTableView*>("MSFrequenza");
        // Looks up the last row again at each call, because a recomputation may change the row
        // count. The rectangle is in viewport coordinates, so a top of at least 0 and a bottom
        // below the viewport height mean that the row is entirely visible.
        auto inVista = [vista] {
            const int ultima = vista->model()->rowCount() - 1;
            const QRect r = vista->visualRect(vista->model()->index(ultima, 0));
            return ultima > 5 && vista->model()->index(ultima, 0).data().toString() == " 0" && r.top() >= 0 &&
                   r.bottom() < vista->viewport()->height();
        };
        EXPECT_TRUE(inVista());
        // Makes the frame 120 pixels taller and keeps its width, then lets the layout settle
        // before looking again.
        CorniceFiglia(w)->resize(CorniceFiglia(w)->width(), CorniceFiglia(w)->height() + 120);
        QApplication::processEvents();
        EXPECT_TRUE(inVista());
        // The button opens the search settings as a modal window, so the handler that closes it
        // has to be waiting already.
        QuandoModale([](QWidget* r) { r->close(); });
        Premi(w, "ComandiF_4");
        QApplication::processEvents();
        EXPECT_TRUE(inVista());
    }
    f.close();
}

// Saves the same ladder as text, spreadsheet and PDF, and checks each result against the model or
// the expected layout.
TEST(FinestreStatistiche, LadderWindowAndItsThreeOutputs) {
    Ambiente a;
    StatisticheS w(a.p, a.d);
    w.show();
    ModelloStatistiche* m = Modello(&w, "MSFrequenza");
    ASSERT_NE(m, nullptr);
    ASSERT_GT(m->rowCount(), 5);
    EXPECT_EQ(m->Testo(m->rowCount() - 1, 0), " 0");
    // Testi() puts the headings in row 0, while Testo() counts data rows only.
    EXPECT_EQ(m->Testi()[0][2], "1°");
    EXPECT_FALSE(w.findChild<QToolButton*>("ComandiF_1")->isEnabled());

    // The file name is supplied before the press, because the save dialog would otherwise hold the
    // test.
    RispondiFile(a.File("scala.txt"));
    Premi(&w, "ComandiF_2");
    // Comparing with the model's own texts ties the saved file to the grid as it is shown,
    // headings included.
    EXPECT_EQ(a.c.Leggi("scala.txt"), TestoGriglia(TestoStatistica(GrigliaStatistica::Ritardi), m->Testi()));

    RispondiFile(a.File("scala.xlsx"));
    Premi(&w, "ComandiF_0");
    const FoglioLetto foglio = LeggiXlsx(a.File("scala.xlsx"));
    EXPECT_EQ(foglio.Celle["F1"].Testo, "5°");
    EXPECT_EQ(foglio.Celle["F1"].Sfondo, "FF00FFFF");
    // The headings take spreadsheet row 1, so the last of n data rows is in row n + 1.
    EXPECT_TRUE(foglio.Celle.contains(QString("A%1").arg(m->rowCount() + 1)));

    StampaDallAnteprima(a.File("scala.pdf"));
    Premi(&w, "ComandiF_3");
    EXPECT_EQ(PaginePdf(a.File("scala.pdf")), 1);
    // None of the three outputs may have raised a question.
    EXPECT_TRUE(a.d.chieste.empty());

    // The search settings, then the ladder again.
    QuandoModale([](QWidget* r) { r->close(); });
    Premi(&w, "ComandiF_4");
    EXPECT_EQ(m->Testo(m->rowCount() - 1, 0), " 0");
}

// Checks that sorting changes the order of the rows, that a saved file keeps this order and that a
// recount restores number order.
TEST(FinestreStatistiche, FiftyNumbersSortByHeadingAndRecountInNumberOrder) {
    Ambiente a;
    StatAnalisi4 w(a.p, a.d);
    w.show();
    ModelloStatistiche* m = &w.Modello();
    ASSERT_EQ(m->rowCount(), 50);
    // Before any sort, number n is in row n - 1 and is written with two digits, so row 6 reads 07.
    EXPECT_EQ(m->Testo(6, 0), "07");
    auto* intestazione = w.Vista()->horizontalHeader();
    // The first click on a heading sorts downwards and the second upwards. Values are compared as
    // numbers, not as text, and equal neighbours are accepted.
    emit intestazione->sectionClicked(3);
    for (int r = 1; r < 50; ++r) EXPECT_GE(ValoreTesto(m->Testo(r - 1, 3)), ValoreTesto(m->Testo(r, 3)));
    emit intestazione->sectionClicked(3);
    for (int r = 1; r < 50; ++r) EXPECT_LE(ValoreTesto(m->Testo(r - 1, 3)), ValoreTesto(m->Testo(r, 3)));
    // The outputs follow the order shown.
    RispondiFile(a.File("f.txt"));
    Premi(&w, "ComandiF_2");
    EXPECT_EQ(a.c.Leggi("f.txt"), TestoGriglia(TestoStatistica(GrigliaStatistica::Frequenze), m->Testi()));
    QuandoModale([](QWidget* r) { r->close(); });
    Premi(&w, "ComandiF_4");
    EXPECT_EQ(m->Testo(0, 0), "01");
    EXPECT_EQ(m->Testo(49, 0), "50");
    Premi(&w, "ComandiF_5");
}

TEST(FinestreStatistiche, CyclesModeLengthAndTitle) {
    Ambiente a(30);
    StatAnalisi3 w(a.p, a.d);
    w.show();
    auto* combo = w.findChild<QComboBox*>("Combo1");
    EXPECT_EQ(combo->count(), 100);
    EXPECT_EQ(combo->currentText(), "10");
    // The mode is chosen before saving, because the title written to the file names both the mode
    // and the cycle length.
    Premi(&w, "CommCalFre_1");
    RispondiFile(a.File("c.txt"));
    Premi(&w, "ComandiF_2");
    const std::string t = a.c.Leggi("c.txt");
    EXPECT_NE(t.find(std::string(47, ' ') + "Statistiche sui numeri fredi, con Ciclo =  10\r\n"), std::string::npos);
    // A length above the draws becomes the draw count.
    combo->setCurrentIndex(59);
    emit combo->activated(59);
    EXPECT_EQ(combo->currentText(), "30");
}

// Goes through the number board by mouse and keyboard. The cell at row r and column c holds number
// r * 10 + c + 1, so row 1, column 9 is 20.
TEST(FinestreStatistiche, CombinationAnalysisBoard) {
    Ambiente a;
    // Number 20 enters the forecast before the window is built, so the board shows it grey from
    // the start.
    a.p.Sistema.StatoNumeri[20] = NumeroInGioco;
    StatAnalisi w(a.p, a.d);
    w.show();
    auto* q = w.findChild<QTableWidget*>("MSFQuadrante");
    ModelloStatistiche* uscite = Modello(&w, "MSFlUscite");
    ModelloStatistiche* insieme = Modello(&w, "MSFInsieme");
    // No number chosen: every companion count reads "0" and nothing is listed.
    w.ClicQuadrante(0, 0, 2);
    EXPECT_EQ(insieme->Testo(0, 1), "0");
    EXPECT_EQ(uscite->rowCount(), 0);
    EXPECT_EQ(q->item(1, 9)->background().color(), QColor(159, 159, 159));
    w.ClicQuadrante(0, 6, 1);  // 7
    ASSERT_GT(uscite->rowCount(), 10);
    EXPECT_EQ(q->item(0, 6)->background().color(), QColor(255, 0, 0));
    // Row 6 of the companion table belongs to number 7 itself. Its count must equal the number of
    // draws listed, and so must the one in the details.
    EXPECT_EQ(insieme->Testo(6, 1), " " + QString::number(uscite->rowCount()));
    auto* dettagli = w.findChild<QTableWidget*>("MSFDettagli");
    EXPECT_EQ(dettagli->item(1, 1)->text(), " " + QString::number(uscite->rowCount()));
    // A right click recomputes without changing the choice.
    w.ClicQuadrante(0, 6, 2);
    // The choice is a bit mask in which number n uses bit n, so 7 alone is 1 shifted left by 7.
    EXPECT_EQ(w.Scelti(), uint64_t{1} << 7);
    // "S" on 50 chooses it and moves to 1; "-" on a forecast number turns it grey again.
    q->setCurrentCell(4, 9);
    QTest::keyClick(q, Qt::Key_S);
    EXPECT_EQ(w.Scelti(), (uint64_t{1} << 7) | (uint64_t{1} << 50));
    EXPECT_EQ(q->currentRow(), 0);
    EXPECT_EQ(q->currentColumn(), 0);
    q->setCurrentCell(1, 9);
    QTest::keyClick(q, Qt::Key_Plus);
    QTest::keyClick(q, Qt::Key_Left);  // another key does nothing
    // Keys can move the current cell, as S did above, so 20 is selected again before the next one.
    q->setCurrentCell(1, 9);
    QTest::keyClick(q, Qt::Key_Minus);
    EXPECT_EQ(q->item(1, 9)->background().color(), QColor(159, 159, 159));
    // Six numbers: no hit, the relative delays not available.
    for (int c = 0; c < 6; ++c) w.ClicQuadrante(2, c, 1);
    EXPECT_EQ(uscite->rowCount(), 0);
    EXPECT_EQ(dettagli->item(7, 1)->text(), "Non Disp.");
    EXPECT_EQ(dettagli->item(8, 1)->text(), "Non Disp");
    // Year sort: descending first, then ascending.
    for (int c = 0; c < 6; ++c) w.ClicQuadrante(2, c, 1);
    w.ClicQuadrante(0, 6, 1);
    w.ClicQuadrante(0, 6, 1);
    ModelloStatistiche* anni = Modello(&w, "MSFlAnnoUscite");
    ASSERT_GT(anni->rowCount(), 1);
    Premi(&w, "AggElim_0");
    EXPECT_GT(anni->Testo(0, 0), anni->Testo(1, 0));
    Premi(&w, "AggElim_0");
    EXPECT_LT(anni->Testo(0, 0), anni->Testo(1, 0));
}

// Takes one window through its tables, through a computation interrupted in three ways, and
// through its sort buttons. The chosen tab, the CapoGioco and the sort carry over from one step to
// the next.
TEST(FinestreStatistiche, CapoGiocoTablesStopRestartAndClose) {
    Ambiente a(2000);
    // Created on the heap because closing destroys the window, which the end of the test relies
    // on.
    auto* w = new StatAnalisi2(a.p, a.d);
    w->show();
    ModelloStatistiche& m = w->Modello();
    EXPECT_EQ(m.rowCount(), 50);  // the Ambata table at load
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "50");

    // No CapoGioco: the message and an empty table.
    w->ScegliTab(Terno);
    ASSERT_EQ(a.d.caselle.size(), 1u);
    EXPECT_EQ(a.d.caselle[0].Testo, "Inserire un CapoGioco..\nSelezionare un numero nel quadrante accanto");
    EXPECT_EQ(m.rowCount(), 0);

    w->ScegliCapoGioco(7);
    // The Terno tab is still selected, so choosing 7 fills it. The other two numbers come from the
    // remaining 49: 49 * 48 / 2 = 1176 rows.
    EXPECT_EQ(m.rowCount(), 1176);
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "1177");
    EXPECT_EQ(m.Testo(0, 0), "07-01-02");

    // A Cinquina computation stopped at its first pause keeps the rows so far.
    QTimer::singleShot(0, w, [w] { w->findChild<QPushButton*>("CalcSviluppo")->click(); });
    w->ScegliTab(Cinquina);
    EXPECT_FALSE(w->InCalcolo());
    const int fermate = m.rowCount();
    EXPECT_GE(fermate, 1);
    std::vector<RigaGriglia> tutte;
    // The core function computes the whole table without interruption, giving the length that the
    // stopped one must stay below.
    CalcolaTabellaCapoGioco(LeggiEstrazioniStatistiche(a.p.Cartella, a.p.Archivio.ConcorsiInGioco), 7, Cinquina, '.', tutte);
    EXPECT_LT(fermate, static_cast<int>(tutte.size()));

    // A new CapoGioco picked during the computation starts it again for that number.
    QTimer::singleShot(0, w, [w] {
        auto* q = w->findChild<QTableWidget*>("MSFQuadrante");
        // Row 1, column 1 of the board is number 12.
        emit q->cellClicked(1, 1);  // 12
    });
    w->ScegliTab(Cinquina);
    std::vector<RigaGriglia> dodici;
    CalcolaTabellaCapoGioco(LeggiEstrazioniStatistiche(a.p.Cartella, a.p.Archivio.ConcorsiInGioco), 12, Cinquina, '.', dodici);
    EXPECT_EQ(w->CapoGioco(), 12);
    // ScegliTab returns only after the restarted computation has finished, so the full table for
    // 12 is already there to compare.
    ASSERT_EQ(m.rowCount(), static_cast<int>(dodici.size()));
    EXPECT_EQ(m.Testo(0, 0).left(2), "12");

    // Sort buttons: the first click descending, the next ascending; a new table keeps the last sort.
    w->ScegliTab(Terno);
    Premi(w, "AggElim_1");
    // Rows 0 and 1175 are the two ends of the 1176, so comparing them shows the direction of the
    // sort.
    EXPECT_GE(ValoreTesto(m.Testo(0, 1)), ValoreTesto(m.Testo(1175, 1)));
    w->ScegliCapoGioco(13);
    EXPECT_GE(ValoreTesto(m.Testo(0, 1)), ValoreTesto(m.Testo(1175, 1)));

    // Closing during a computation stops it first, then closes.
    QPointer<StatAnalisi2> guardia(w);
    QTimer::singleShot(0, w, [w] { w->close(); });
    w->ScegliTab(Cinquina);
    QApplication::processEvents();
    EXPECT_TRUE(guardia.isNull());
}

TEST(FinestreStatistiche, ExportOfAllCombinationsSavedOrStopped) {
    Ambiente a(200);
    StatAnalisi2 w(a.p, a.d);
    // This window lives on the stack, so it must not delete itself when closed.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    Premi(&w, "Option1_1");
    RispondiFile(a.File("ambi.txt"));
    Premi(&w, "CommSalvaTXT");
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "File salvato:");
    EXPECT_EQ(a.d.chieste[0].Righe[2], a.File("ambi.txt"));
    // Fifty numbers make 50 * 49 / 2 = 1225 pairs. At 96 bytes each, plus 92 bytes besides, the
    // file comes to 117692 bytes.
    EXPECT_EQ(a.c.Leggi("ambi.txt").size(), 92u + 1225u * 96u);
    EXPECT_EQ(w.Modello().rowCount(), 0);

    // Stopped during the triples: no "File salvato:", the old file stays.
    a.c.Scrivi("terni.txt", "vecchio");
    Premi(&w, "Option1_2");
    QTimer::singleShot(0, &w, [&w] { w.findChild<QPushButton*>("CalcSviluppo")->click(); });
    QuandoModale([](QWidget*) {});
    RispondiFile(a.File("terni.txt"));
    // The save dialog asks before replacing: answer yes.
    auto* timer = new QTimer;
    // Polls every 10 ms until the active modal window is a message box, passing over other
    // dialogs. It has to be running before the save button is pressed, and it deletes itself once
    // it has answered.
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
            timer->deleteLater();
        }
    });
    timer->start(10);
    Premi(&w, "CommSalvaTXT");
    ASSERT_EQ(a.d.chieste.size(), 2u);
    EXPECT_EQ(a.d.chieste[1].Titolo, "Esportazione interrotta:");
    EXPECT_EQ(a.c.Leggi("terni.txt"), "vecchio");
}
