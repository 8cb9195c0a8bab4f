/*
 * Tests the window that checks developed columns against a winning column, the window that
 * compares them with an archive of draws, and, without a window, the model behind the results
 * grid. Columns come from the development service or are written straight into the store, and
 * archive files are written before the window that reads them opens. Some tests build the window
 * directly; others go through the main window, where the checks run inside a modal loop by way of
 * QuandoModale. Long runs are interrupted from an observer callback that presses buttons while the
 * run is still on the stack.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/checking/ColonnaVincente.h"
#include "gui/program/Quintastella.h"
#include "gui/checking/Confrontiamo.h"
#include "gui/checking/GraficoSpoglio.h"
#include "gui/checking/Spoglio.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/TastiNonDiGioco.h"

namespace {

template <class T = QPushButton> T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

void Clic(QWidget* w, const QString& nome) { QTest::mouseClick(Trova(w, nome), Qt::LeftButton); }

// The board has ten numbers to a row, counted from 1: number 10 is row 0, column 9, and 41 is row
// 4, column 0. A click toggles the number.
void ClicNumero(QWidget* w, int n) {
    auto* g = Trova<QTableWidget>(w, "MSFSpoglio");
    const QPoint p = g->visualRect(g->model()->index((n - 1) / 10, (n - 1) % 10)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
}

// The strip is a single row, so EuroNumero e stands in column e - 1.
void ClicEuro(QWidget* w, int e) {
    auto* g = Trova<QTableWidget>(w, "MSFlEuroNum");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, e - 1)).center());
}

// The text comes back as the grid shows it, leading blank included, which is why expected figures
// read " 25" and not "25".
QString Cella(QWidget* w, int riga, int colonna) {
    auto* v = Trova<QTableView>(w, "MSFVincite");
    return v->model()->index(riga, colonna).data().toString();
}

int Righe(QWidget* w) { return Trova<QTableView>(w, "MSFVincite")->model()->rowCount(); }

// Every column of the numbers 1..n, in the store.
void Sviluppa(Programma& p, int n) {
    // Store rows are counted from 1, hence the increment before use. The loops yield C(n,5)
    // columns in ascending order, 56 for n = 8 and 4,368 for n = 16, and the capacity given to
    // Programma has to cover them.
    int32_t r = 0;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int c = b + 1; c <= n; ++c)
                for (int d = c + 1; d <= n; ++d)
                    for (int e = d + 1; e <= n; ++e) {
                        uint8_t* x = p.Sistema.Colonne.Riga(++r);
                        x[0] = a, x[1] = b, x[2] = c, x[3] = d, x[4] = e;
                    }
    // Both counters and the numbers in play are set to agree with the rows just written, since no
    // development ran to do it.
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = r;
    for (int k = 1; k <= n; ++k) p.Sistema.StatoNumeri[k] = NumeroInGioco;
}

// Member order matters: the program is built on the folder, and the window, declared last, is
// destroyed first, while the program and the questions it was given still exist.
struct Finestra {
    CartellaProva c;
    Programma p;
    DomandeProva d;
    std::unique_ptr<Spoglio> w;
    explicit Finestra(int32_t capacita = 1000) : p(c.Percorso(), capacita) { AvviaProgramma(p); }
    // Kept apart from the constructor so that a test can write files and set the winning numbers
    // before the window reads them.
    Spoglio* Apri() {
        w = std::make_unique<Spoglio>(p, d);
        // A fixed seed, set before any event is handled, makes the random draws repeat from run to
        // run.
        w->Generatore().seed(5);
        w->show();
        QApplication::processEvents();
        return w.get();
    }
};

}  // namespace

// Follows one winning column from the key press in the forecast window, through marking, checking
// and a random draw, to the file found after the window closes. Ten numbers in play give C(10,5) =
// 252 columns.
TEST(SpoglioFinestra, F7OnADevelopedSystemMarksChecksAndSavesTheColumn) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    Quintastella f(p, d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    for (int n = 1; n <= 10; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    // Stops the test here if the service was not installed, before the call below would use it.
    ASSERT_TRUE(f.Servizi.AvviaSviluppo);
    f.Servizi.AvviaSviluppo();
    ASSERT_EQ(p.Sistema.NumColonneFinali, 252);
    Pronostico* pronostico = TrovaPronostico(f);
    ASSERT_NE(pronostico, nullptr);

    bool aperta = false;
    QuandoModale([&](QWidget* w) {
        aperta = w->objectName() == "spoglio";
        auto* s = qobject_cast<Spoglio*>(w);
        ASSERT_NE(s, nullptr);
        s->Generatore().seed(3);
        QApplication::processEvents();  // the first check
        Clic(w, "SpoglioVai_0");
        // Six clicks but five marks: once five numbers are drawn, a click on a sixth is refused
        // and its entry stays 0.
        for (int n = 1; n <= 6; ++n) ClicNumero(w, n);
        EXPECT_EQ(ContaVincenti(p.NumeriVincenti), 5);
        EXPECT_EQ(p.NumeriVincenti[6], 0);
        // The same limit on the strip, at two: the click on 3 changes nothing.
        for (int e : {1, 2, 3}) ClicEuro(w, e);
        EXPECT_EQ(s->EuroNumeriVincenti()[3], 0);
        Clic(w, "SpoglioVai_1");
        // 252 columns of 1..10 against 1..5 with both EuroNumeri: every
        // column holds k >= 0 numbers, all bets in "k+2".
        EXPECT_EQ(Cella(w, Righe(w) - 1, 0), "Vincite");
        EXPECT_EQ(Cella(w, Righe(w) - 1, 13), " 1");   // 5+2
        EXPECT_EQ(Cella(w, Righe(w) - 1, 10), " 25");  // 4+2: C(5,4) x 5
        // The forecast's two EuroNumeri, 1 and 2, are both drawn, so no bet can land in a tier
        // with fewer of them.
        EXPECT_EQ(Cella(w, Righe(w) - 1, 11), " 0");
        EXPECT_GT(Righe(w), 1);
        // " Debug " is ready for exactly five drawn numbers.
        EXPECT_TRUE(Trova(w, "SpoglioVai_7")->isEnabled());
        EXPECT_EQ(Trova(w, "SpoglioVai_7")->toolTip(), " Debug ");

        // "<P>" with three numbers from the forecast.
        Trova<QScrollBar>(w, "HScroll2")->setValue(3);
        EXPECT_EQ(Trova<QLabel>(w, "Label3")->text(), " 3");
        Clic(w, "SpoglioVai_8");
        EXPECT_EQ(ContaVincenti(p.NumeriVincenti), 3);
        EXPECT_FALSE(Trova(w, "SpoglioVai_7")->isEnabled());
        // The forecast holds 1 to 10, so a draw taken from it must leave every number above 10
        // unmarked.
        for (int n = 11; n <= 50; ++n) EXPECT_EQ(p.NumeriVincenti[n], 0);
        EXPECT_EQ(ContaEuroVincenti(s->EuroNumeriVincenti()), 2);
        EXPECT_EQ(Cella(w, Righe(w) - 1, 0), "Vincite");
        Clic(w, "SpoglioVai_3");
    });
    // The forecast window opens it on the key's release.
    QTest::keyClick(pronostico, Qt::Key_F7);
    EXPECT_TRUE(aperta);
    const std::string file = c.Leggi(FileColonnaVincente);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 50);
    int uni = 0;
    // One record of five bytes per number: a two-character value, a blank, CR and LF. The bound i
    // + 4 < size keeps a cut-off last record from being read.
    for (size_t i = 0; i + 4 < file.size(); i += 5) {
        EXPECT_EQ(file.substr(i + 2, 3), " \r\n");
        uni += file.substr(i, 2) == " 1";
    }
    // The saved column is the last one in the window, the three numbers drawn by "<P>", and not
    // the five clicked earlier.
    EXPECT_EQ(uni, 3);
}

TEST(SpoglioFinestra, ArchiveNavigationCoversTheLast5000Draws) {
    Finestra t;
    // Day, month and year advance like digits, with 28 days to a month and 336 to a year, so each
    // date is valid and belongs to one draw only.
    auto data = [](int i) {
        char s[16];
        std::snprintf(s, sizeof s, "%02d-%02d-%04d", i % 28 + 1, i / 28 % 12 + 1, 1990 + i / 336);
        return std::string(s);
    };
    std::string archivio;
    for (int i = 1; i <= 7000; ++i) {
        char riga[64];
        // The first two numbers stay at 41 or below, so the five always ascend. The row is 14
        // characters of numbers, 4 of EuroNumeri and 10 of date, followed by the tail added below.
        std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d%02d%02d%s", i % 40 + 1, i % 40 + 2, 45, 46, 47,
                      i % 12 + 1, (i + 1) % 12 + 1, data(i).c_str());
        archivio += std::string(riga) + "   1   1.000,00\r\n";
    }
    t.c.Scrivi("nebu/archivio.cna", archivio);
    Spoglio* w = t.Apri();
    EXPECT_EQ(Trova<QLabel>(w, "LabArch")->text(), "");  // no winning column yet: no draw's date
    Clic(w, "CommArc_2");  // "<<"
    EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Archivio 1");
    // With 7,000 draws and the last 5,000 reachable, position 1 is draw 7000 - 5000 + 1 = 2001.
    EXPECT_EQ(Trova<QLabel>(w, "LabArch")->text(), QString::fromStdString("Del " + data(2001)));
    // Draw 2001 starts with 2001 % 40 + 1 = 2, and its first EuroNumero is 2001 % 12 + 1 = 10.
    EXPECT_EQ(t.p.NumeriVincenti[2001 % 40 + 1], 1);
    EXPECT_EQ(t.p.NumeriVincenti[45], 1);
    EXPECT_EQ(w->EuroNumeriVincenti()[2001 % 12 + 1], 1);
    Clic(w, "CommArc_0");  // "<---" at the first draw stays
    EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Archivio 1");
    Clic(w, "CommArc_3");
    EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Archivio 5000");
    // A step forward from the last draw stays there, as the step back did at the first.
    Clic(w, "CommArc_1");
    EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Archivio 5000");
}

// The date beside the archive's arrows is the winning column's own draw: a
// column kept from draws the archive no longer holds names none, not the
// newest draw's; a column changed by hand names the draw it now is, if any.
TEST(SpoglioFinestra, LaDataEQuellaDellaColonnaVincente) {
    // The saved column is 3-13-15-37-47 in both cases. Only the second archive holds it, as its
    // middle draw, so a label that took the newest draw's date would fail both cases.
    const struct {
        std::vector<const char*> estrazioni;
        const char* data;
    } casi[] = {
        {{"05-11-20-33-410709", "08-19-22-40-500102", "01-02-03-04-050304"}, ""},  // was "Del 30-01-2026"
        {{"05-11-20-33-410709", "03-13-15-37-470102", "01-02-03-04-050304"}, "Del 23-01-2026"},
    };
    for (const auto& k : casi) {
        Finestra t;
        std::string colonna;
        // The saved file has one line per number from 1 to 50, with 1 for a drawn number and 0 for
        // the others.
        for (int n = 1; n <= 50; ++n) colonna += (n == 3 || n == 13 || n == 15 || n == 37 || n == 47) ? " 1 \r\n" : " 0 \r\n";
        t.c.Scrivi(FileColonnaVincente, colonna);
        const char* date[] = {"16-01-2026", "23-01-2026", "30-01-2026"};
        std::string archivio;
        for (size_t i = 0; i < k.estrazioni.size(); ++i)
            archivio += std::string(k.estrazioni[i]) + date[i] + "   1   1.000,00\r\n";
        t.c.Scrivi("nebu/archivio.cna", archivio);
        Spoglio* w = t.Apri();
        auto* etichetta = Trova<QLabel>(w, "LabArch");
        EXPECT_EQ(etichetta->text(), k.data);
        // Shows that the saved column was loaded, so an empty label means no matching draw and not
        // a missing column.
        ASSERT_EQ(t.p.NumeriVincenti[47], 1);

        Clic(w, "CommArc_2");  // "<<": the first draw
        EXPECT_EQ(etichetta->text(), "Del 16-01-2026");
        // 41 belongs to the first draw in both archives, so this click unmarks it and leaves four
        // numbers. The next click marks it again, and the date must return with it.
        ClicNumero(w, 41);  // no longer that draw's column
        EXPECT_EQ(etichetta->text(), "");
        ClicNumero(w, 41);
        EXPECT_EQ(etichetta->text(), "Del 16-01-2026");
        Clic(w, "SpoglioVai_0");  // " Cancella colonna "
        EXPECT_EQ(etichetta->text(), "");
    }
}

// After every check the grid shows its last rows, the totals row "Vincite"
// among them, whatever started the check and however many rows the check
// before it left.
TEST(SpoglioFinestra, TheTotalsRowShowsAfterEveryArchiveStep) {
    Finestra t(20'000);
    Sviluppa(t.p, 16);  // 4,368 columns
    // Draws 1 and 3 hit nothing of 1..16; draw 2 gives thousands of winning slips.
    std::string archivio;
    for (const char* numeri : {"41-42-43-44-45", "01-04-07-10-13", "41-42-43-44-45"})
        archivio += std::string(numeri) + "010201-01-2020   1   1.000,00\r\n";
    t.c.Scrivi("nebu/archivio.cna", archivio);
    Spoglio* w = t.Apri();
    auto* vista = Trova<QTableView>(w, "MSFVincite");
    // The draw listed is the one expected after the press, and each step starts from where the
    // step before ended, so the order of the entries matters. The sequence makes the grid grow
    // from one row to many and shrink back, first with the grid in view and then behind the chart.
    const struct {
        const char* pulsante;
        int concorso;
        bool grafico;  // the check runs while the chart stands over the grid
    } passi[] = {{"CommArc_2", 1, false}, {"CommArc_1", 2, false}, {"CommArc_3", 3, false},
                 {"CommArc_0", 2, false}, {"SpoglioVai_1", 2, false}, {"CommArc_2", 1, true},
                 {"CommArc_1", 2, true},  {"CommArc_3", 3, true},      {"CommArc_0", 2, true}};
    for (const auto& passo : passi) {
        SCOPED_TRACE(std::string(passo.pulsante) + (passo.grafico ? " grafico" : ""));
        if (passo.grafico) Clic(w, "SpoglioVai_5");
        Clic(w, passo.pulsante);
        if (passo.grafico) Clic(w, "SpoglioVai_6");
        // Lets pending layout and scrolling finish before positions are measured.
        QApplication::processEvents();
        EXPECT_EQ(Trova<QGroupBox>(w, "Frame1")->title(), "Archivio " + QString::number(passo.concorso));
        // Draw 2 lies wholly within 1..16 and fills the grid; the other two hit no column, which
        // leaves the totals row alone.
        if (passo.concorso == 2) EXPECT_GT(Righe(w), 100);
        else EXPECT_EQ(Righe(w), 1);
        EXPECT_EQ(Cella(w, Righe(w) - 1, 0), "Vincite");
        const QRect totali = vista->visualRect(vista->model()->index(Righe(w) - 1, 0));
        // The whole rectangle must be inside the viewport, so a totals row cut off at the edge
        // fails too.
        EXPECT_TRUE(vista->viewport()->rect().contains(totali)) << "row at " << totali.y();
    }
}

TEST(SpoglioFinestra, StopLeavesTheTotalsRowAndCloseWaitsForTheCheck) {
    Finestra t(200'000);
    Sviluppa(t.p, 30);  // 142,506 columns
    for (int n : {1, 2, 3, 4, 5}) t.p.NumeriVincenti[n] = 1;
    Spoglio* w = t.Apri();
    int ridisegni = 0;
    // Installed after Apri, so the opening check runs undisturbed. The observer is called from
    // within the check, and the stop button is pressed on its first call only.
    w->ImpostaOsservatore([&] {
        if (++ridisegni == 1) Clic(w, "SpoglioVai_2");
    });
    w->EseguiSpoglio();
    // Fewer columns examined than the 142,506 stored shows that the check was really cut short.
    EXPECT_LT(w->Contatori().Esaminate, 142'506);
    EXPECT_EQ(Cella(w, Righe(w) - 1, 0), "Vincite");
    EXPECT_TRUE(Trova<QLabel>(w, "LabIncompleto")->isVisible());
    EXPECT_TRUE(w->StatoSpoglio().isEmpty());
    EXPECT_TRUE(Trova(w, "SpoglioVai_1")->isEnabled());

    // A close during a check stops it, then closes the window.
    ridisegni = 0;
    // The close is asked for in the middle of the check. The window must stay visible for as long
    // as the observer is still being called, and be gone once EseguiSpoglio returns.
    w->ImpostaOsservatore([&] {
        if (++ridisegni == 1) w->close();
        EXPECT_TRUE(w->isVisible());
    });
    w->EseguiSpoglio();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST(SpoglioFinestra, ChartAndSavedSystems) {
    Finestra t;
    Sviluppa(t.p, 8);
    for (int n : {1, 2, 3}) t.p.NumeriVincenti[n] = 1;
    t.c.Scrivi("quv/uno.cna", " 1  2  3  4  5 \r\n");
    // The header line is twenty fields of three characters, with the ninth set to 1 and the rest
    // to 0.
    std::string testata;
    for (int i = 1; i <= 20; ++i) testata += i == 9 ? " 1 " : " 0 ";
    t.c.Scrivi("quv/uno.sse", testata + "\r\n 1 \r\n 0  0  0  0  0  0  0  0  0  0  0 \r\n");
    Spoglio* w = t.Apri();
    Clic(w, "SpoglioVai_5");
    auto* grafico = Trova<GraficoSpoglio>(w, "GraficoSpoglio");
    EXPECT_TRUE(grafico->isVisible());
    // Of the 56 columns of 1..8, those holding 1, 2 and 3 take their other two numbers from 4..8:
    // C(5,2) = 10.
    EXPECT_EQ(grafico->Etichetta(7), " 10");  // "3": columns holding 1, 2, 3
    EXPECT_GT(grafico->Quota(7), 0.4);
    Clic(w, "SpoglioVai_6");
    EXPECT_FALSE(grafico->isVisible());
    Clic(w, "SpoglioVai_4");
    EXPECT_EQ(Righe(w), 2);
    EXPECT_EQ(Cella(w, 0, 0), "uno");
    // The saved system is the single column 1-2-3-4-5, which holds all three winning numbers and
    // so counts once.
    EXPECT_EQ(Cella(w, 0, 5), " 1");
    auto* vincite = Trova<QTableView>(w, "MSFVincite");
    EXPECT_EQ(vincite->model()->headerData(14, Qt::Horizontal).toString(), "Colonne");
    // A name wider than the column's design: the column, the grid and the
    // window grow, and the name shows whole without scrolling.
    const int finestra = w->width(), colonna = vincite->columnWidth(0);
    t.c.Scrivi("quv/q11combo35.cna", " 1  2  3  4  5 \r\n");
    t.c.Scrivi("quv/q11combo35.sse", testata + "\r\n 1 \r\n 0  0  0  0  0  0  0  0  0  0  0 \r\n");
    Clic(w, "SpoglioVai_4");
    ASSERT_EQ(Righe(w), 4);
    EXPECT_EQ(Cella(w, 0, 0), "q11combo35");
    EXPECT_GE(vincite->columnWidth(0), vincite->fontMetrics().horizontalAdvance("q11combo35") + 6);
    // The window must grow by exactly what the column gained, so the other columns keep their
    // room.
    EXPECT_EQ(w->width() - finestra, vincite->columnWidth(0) - colonna);
    QCoreApplication::processEvents();
    // A maximum of 0 means there is nothing to scroll to sideways; the events before it let the
    // new layout reach the scroll bar.
    EXPECT_EQ(vincite->horizontalScrollBar()->maximum(), 0);
}

// ------------------------------------------------------------------ Confrontiamo

namespace {

// A hundred draws to a year, so 250 rows span three years. The rows are 28 characters without the
// tail of the master archive, and the numbers ascend because the first three stay at 32 or below.
std::string ArchivioInGioco(int righe) {
    std::string s;
    for (int i = 0; i < righe; ++i) {
        char riga[64];
        std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d0512%02d-01-%04d\r\n", i % 30 + 1, i % 30 + 2,
                      i % 30 + 3, 44, 45, i % 28 + 1, 2000 + i / 100);
        s += riga;
    }
    return s;
}

// Runs `azione` once the window has run its first comparison.
void QuandoFinito(Confrontiamo* w, std::function<void()> azione) {
    // Looks again every 10 ms. Before the run starts InCorso is already false, so a zero draw
    // count is also taken as not finished; the archive must therefore hold at least one draw. With
    // the window as the timer's context, nothing fires after it is destroyed.
    QTimer::singleShot(10, w, [w, azione] {
        if (w->InCorso() || w->Risultato().Concorsi == 0) QuandoFinito(w, azione);
        else azione();
    });
}

}  // namespace

TEST(ConfrontiamoFinestra, RunsOnOpeningAndFromTheMenu) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    Quintastella f(p, d);
    ASSERT_TRUE(f.Avvia());
    c.Scrivi("nebu/archivio2.cna", ArchivioInGioco(250));
    // The draw count is set by hand to match the file just written, because the main window had
    // already started without it.
    p.Archivio.ConcorsiInGioco = 250;
    Sviluppa(p, 9);
    f.AbilitaComandiColonne();
    bool vista = false;
    QuandoModale([&](QWidget* w) {
        vista = w->objectName() == "Confrontiamo";
        auto* cf = qobject_cast<Confrontiamo*>(w);
        ASSERT_NE(cf, nullptr);
        // The run starts once the window is shown: look when it has ended.
        QuandoFinito(cf, [&, w] {
            auto* elenco = Trova<QTableWidget>(w, "MSFlexGrid6");
            ASSERT_GT(elenco->rowCount(), 0);
            EXPECT_TRUE(elenco->item(0, 0)->text().endsWith("05 12 [ 01-01-2000 ]"));
            // One row per year: 250 draws at a hundred a year.
            EXPECT_EQ(Trova<QTableWidget>(w, "MSFlexGrid1")->rowCount(), 3);
            auto* statistiche = Trova<QTableWidget>(w, "MSFLStatistiche");
            EXPECT_EQ(statistiche->item(0, 5)->text(), "Ciclo");
            ASSERT_NE(statistiche->item(6, 1), nullptr);
            EXPECT_EQ(statistiche->item(6, 1)->text(), " 0");
            EXPECT_EQ(Trova(w, "esci_0")->text(), "Chiudi");
            Clic(w, "esci_0");
        });
    });
    f.Esegui("ColonneSistema_6");
    EXPECT_TRUE(vista);
}

// The integral of fifty against 104 draws of one year: the year grid holds
// the whole totals in sight, under a heading that stands over them.
TEST(ConfrontiamoFinestra, WholeYearTotalsOfTheIntegralOfFifty) {
    CartellaProva c;
    // The capacity is exactly C(50,5), every column of fifty numbers.
    Programma p(c.Percorso(), 2'118'760);
    DomandeProva d;
    Quintastella f(p, d);
    ASSERT_TRUE(f.Avvia());
    std::string archivio;
    // The numbers are the same in each draw and the dates fall in one year, so the year grid has a
    // single row whose totals are 104 times those of one draw.
    for (int i = 0; i < 104; ++i) archivio += "01-02-03-04-050511" + std::string(i % 2 ? "09" : "02") + "-01-2007\r\n";
    c.Scrivi("nebu/archivio2.cna", archivio);
    p.Archivio.ConcorsiInGioco = 104;
    Sviluppa(p, 50);
    f.AbilitaComandiColonne();
    bool vista = false;
    QuandoModale([&](QWidget* w) {
        auto* cf = qobject_cast<Confrontiamo*>(w);
        ASSERT_NE(cf, nullptr);
        QuandoFinito(cf, [&, w] {
            auto* anni = Trova<QTableWidget>(w, "MSFlexGrid1");
            ASSERT_EQ(anni->rowCount(), 1);
            const QString riga = anni->item(0, 0)->text();
            // Per draw, the columns with one to five hits are 5 x C(45,4) = 744,975, 10 x C(45,3)
            // = 141,900, 10 x C(45,2) = 9,900, 5 x 45 = 225 and 1. Times 104 they give the five
            // totals.
            EXPECT_EQ(riga, "2007  77477400 14757600 1029600 23400 104");
            EXPECT_GE(anni->columnWidth(0), QFontMetrics(anni->font()).horizontalAdvance(riga));
            QCoreApplication::processEvents();
            EXPECT_EQ(anni->horizontalScrollBar()->maximum(), 0);  // the row needs no scrolling
            EXPECT_LE(anni->geometry().right(), Trova<QWidget>(w, "Frame3")->width());
            EXPECT_GE(anni->x(), Trova<QWidget>(w, "MSFlexGrid6")->geometry().right());
            const QString intestazione = anni->horizontalHeaderItem(0)->text();
            // Heading and row are compared by character index: the place of each hit count in the
            // heading must hold a digit of its total in the row, not a gap.
            for (const QChar k : QString("12345")) {
                const int dove = static_cast<int>(intestazione.indexOf(k));
                ASSERT_GT(dove, 0) << k.toLatin1();
                EXPECT_TRUE(riga.at(dove).isDigit()) << k.toLatin1() << " " << intestazione.toStdString();
            }
            // Set after the checks, so an ASSERT that leaves early also shows in the final test of
            // this flag.
            vista = true;
            Clic(w, "esci_0");
        });
    });
    f.Esegui("ColonneSistema_6");
    EXPECT_TRUE(vista);
}

// A draw after 10000 draws without a hit widens the first field: the rows
// shown before it are rewritten, and the heading's columns are every row's.
TEST(ConfrontiamoFinestra, RowsShownBeforeAFieldWidensAreRewritten) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    AvviaProgramma(p);
    std::string archivio = "01-20-21-22-23051202-01-2000\r\n";
    // 40 to 44 are outside the nine numbers in play, so these draws hit nothing and add no row to
    // the list. Only the first and the last draw are listed.
    for (int i = 0; i < 10'000; ++i) archivio += "40-41-42-43-44051205-01-2000\r\n";
    archivio += "01-02-21-22-23051209-01-2000\r\n";
    c.Scrivi("nebu/archivio2.cna", archivio);
    p.Archivio.ConcorsiInGioco = 10'002;
    Sviluppa(p, 9);
    Confrontiamo w(p, d);
    w.show();
    w.Avvia();
    auto* elenco = Trova<QTableWidget>(&w, "MSFlexGrid6");
    const std::vector<std::string>& righe = w.Risultato().Elenco;
    ASSERT_EQ(elenco->rowCount(), 2);
    const QString intestazione = elenco->horizontalHeaderItem(0)->text();
    const auto numeri = intestazione.indexOf("Numeri usciti");
    for (int r = 0; r < 2; ++r) {
        const QString riga = elenco->item(r, 0)->text();
        EXPECT_EQ(riga.toStdString(), righe[static_cast<size_t>(r)]);
        // Both listed draws start with 01, so one test serves both rows: a blank just before the
        // heading's position, then the number right beneath it.
        EXPECT_EQ(riga.mid(numeri - 1, 4), " 01-") << riga.toStdString();
    }
    // The second row counts the 10,000 draws passed without a hit, the five-digit value that
    // widens the field.
    EXPECT_TRUE(elenco->item(1, 0)->text().startsWith("10000    "));
}

TEST(ConfrontiamoFinestra, CancelAndCloseDuringARun) {
    CartellaProva c;
    Programma p(c.Percorso(), 200'000);
    DomandeProva d;
    AvviaProgramma(p);
    c.Scrivi("nebu/archivio2.cna", ArchivioInGioco(3000));
    p.Archivio.ConcorsiInGioco = 3000;
    Sviluppa(p, 30);
    Confrontiamo w(p, d);
    int ridisegni = 0;
    // The one button serves two purposes: during a run it reads "Annulla calcolo" and stops it,
    // afterwards it reads "Chiudi".
    w.ImpostaOsservatore([&] {
        if (++ridisegni == 1) {
            EXPECT_EQ(Trova(&w, "esci_0")->text(), "Annulla calcolo");
            Clic(&w, "esci_0");
        }
    });
    w.show();
    w.Avvia();
    EXPECT_FALSE(w.InCorso());
    EXPECT_LT(w.Risultato().Esaminati, 3000);
    EXPECT_EQ(Trova(&w, "esci_0")->text(), "Chiudi");
    EXPECT_TRUE(Trova(&w, "esci_1")->isEnabled());
    // A cancelled run leaves the statistics unfilled, so the cell has no item at all.
    EXPECT_EQ(Trova<QTableWidget>(&w, "MSFLStatistiche")->item(1, 1), nullptr);

    ridisegni = 0;
    w.ImpostaOsservatore([&] {
        if (++ridisegni == 1) w.close();
    });
    // Unlike the checking window, a close during this run only stops it; it takes the second
    // close, with nothing running, to hide the window.
    w.Avvia();
    EXPECT_TRUE(w.isVisible());  // the close stopped the run
    EXPECT_LT(w.Risultato().Esaminati, 3000);
    w.close();
    EXPECT_FALSE(w.isVisible());
}

// Return and Enter on the numbers board move the cursor on, on the winning
// EuroNumeri strip they toggle the current one as every key there does;
// neither presses "Inizia spoglio".
TEST(SpoglioFinestra, InvioNonAvviaLoSpoglio) {
    Finestra t;
    Spoglio* w = t.Apri();
    auto* euro = Trova<QTableWidget>(w, "MSFlEuroNum");
    auto* numeri = Trova<QTableWidget>(w, "MSFSpoglio");
    int avvii = 0;
    // Counts presses of the start button itself, since a check started by mistake might leave the
    // marks unchanged.
    QObject::connect(Trova(w, "SpoglioVai_1"), &QPushButton::clicked, [&] { ++avvii; });
    for (const TastoNonDiGioco& k : TastiInvio()) {
        SCOPED_TRACE(k.Nome);
        numeri->setFocus();
        numeri->setCurrentCell(0, 3);
        const auto numeriPrima = t.p.NumeriVincenti;
        Premi(numeri, k);
        EXPECT_EQ(t.p.NumeriVincenti, numeriPrima);
        EXPECT_EQ(numeri->currentColumn(), 4);
        euro->setFocus();
        euro->setCurrentCell(0, 3);
        const EuroVincenti euroPrima = w->EuroNumeriVincenti();
        Premi(euro, k);
        // Each key in the list toggles the same EuroNumero, so the mark alternates between passes;
        // the test compares with the value before the key and not with a fixed one. Column 3 is
        // EuroNumero 4.
        EXPECT_NE(w->EuroNumeriVincenti()[4], euroPrima[4]);
        EXPECT_EQ(euro->currentColumn(), 4);
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(avvii, 0);
}

// On the winning EuroNumeri strip and on the numbers board only a key of the
// play changes the winning column: a reflex Ctrl+S, F5 or Escape, an arrow,
// Home, Insert or the Menu key leaves it as it stands, a plain Space still marks.
TEST(SpoglioFinestra, SoloUnTastoDiGiocoCambiaLaColonnaVincente) {
    Finestra t;
    Spoglio* w = t.Apri();
    auto* euro = Trova<QTableWidget>(w, "MSFlEuroNum");
    auto* numeri = Trova<QTableWidget>(w, "MSFSpoglio");
    for (QTableWidget* g : {euro, numeri})
        for (const TastoNonDiGioco& k : TastiNonDiGioco()) {
            SCOPED_TRACE(g->objectName().toStdString() + " " + k.Nome);
            if (!w->isVisible()) w->show();  // Escape closed it
            g->setFocus();
            g->setCurrentCell(0, 3);
            // Both marks are copied before the key, whichever grid has the focus, so a key that
            // changed the other grid's marks would be caught as well.
            const EuroVincenti euroPrima = w->EuroNumeriVincenti();
            const auto numeriPrima = t.p.NumeriVincenti;
            Premi(g, k);
            EXPECT_EQ(w->EuroNumeriVincenti(), euroPrima);
            EXPECT_EQ(t.p.NumeriVincenti, numeriPrima);
        }
    if (!w->isVisible()) w->show();
    euro->setCurrentCell(0, 3);
    QTest::keyClick(euro, Qt::Key_Space);
    // None of the keys above left a mark, so one Space takes entry 4 from 0 to 1.
    EXPECT_EQ(w->EuroNumeriVincenti()[4], 1);
    numeri->setCurrentCell(0, 3);
    QTest::keyClick(numeri, Qt::Key_Space);
    EXPECT_EQ(t.p.NumeriVincenti[4], 1);
    // "P" draws a random column, on the board and on a button; a reflex Ctrl+P or Alt+P does not.
    for (QWidget* dove : {static_cast<QWidget*>(numeri), static_cast<QWidget*>(Trova(w, "SpoglioVai_1"))})
        for (const Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier}) {
            const auto prima = t.p.NumeriVincenti;
            QTest::keyClick(dove, Qt::Key_P, m);
            EXPECT_EQ(t.p.NumeriVincenti, prima) << dove->objectName().toStdString() << " " << m;
        }
    const auto prima = t.p.NumeriVincenti;
    // The same key without a modifier, pressed on a button, must replace the column. The seed set
    // in Apri keeps this outcome the same on each run.
    QTest::keyClick(Trova(w, "SpoglioVai_1"), Qt::Key_P);
    EXPECT_NE(t.p.NumeriVincenti, prima);
}

// Every tier of the results grid, "3+1" among them, lines its figures up as
// the others do: "3+1" alone stood on the left.
TEST(SpoglioFinestra, OgniFasciaAllineataComeLeAltre) {
    TabellaVincite t;
    t.Svuota(IntestazioneVincite());
    RigaTabella riga;
    riga[0] = "Vincite";
    // Each tier gets the same text, so a difference in alignment can come only from the column.
    for (int c = 1; c < ColonneTabella; ++c) riga[static_cast<size_t>(c)] = " 12";
    t.Aggiungi(riga);
    ModelloVincite m(t);
    m.Righe(false);
    // The first tier is the reference for the rest; column 0 holds the row's name and is left out.
    const QVariant prima = m.data(m.index(0, 1), Qt::TextAlignmentRole);
    for (int c = 2; c <= NumFasce; ++c)
        EXPECT_EQ(m.data(m.index(0, c), Qt::TextAlignmentRole), prima)
            << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
}
