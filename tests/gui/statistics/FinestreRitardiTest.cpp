/*
 * Drives the delay, frequency and spy-number windows as a user would, mostly from the main
 * window's menu, and checks both what they show and what they write into the program state.
 * Principale prepares a main window with a filled archive, Apri opens a window by menu item and
 * finds it by object name, and InGioco and Ruota read numbers back for comparison. A modal dialog
 * blocks the click that opens it, so answers and QuandoModale handlers are set up before that
 * click. The last test works without the main window, on an archive of zero draws.
 */
#include "gui/statistics/FinestreRitardi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "core/archive/StatisticheArchivio.h"
#include "core/conditions/MappaCondizioni.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "gui/app/RegistroEditori.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "gui/app/ModelloStatistiche.h"
#include "gui/statistics/StatEsportaPronostico.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {

// The started main window over the sample draws of the statistics tests, in
// both archives.
struct Principale : FinestraProva {
    explicit Principale(int n = 300) : FinestraProva(1000) {
        // This environment ends with the constructor, so its archive text is copied into the
        // folder of the main window rather than referred to. Both target files receive the same
        // source text.
        AmbienteStatistiche a(n);
        c.Scrivi("nebu/archivio2.cna", a.c.Leggi("nebu/archivio2.cna"));
        c.Scrivi("nebu/archivio.cna", a.c.Leggi("nebu/archivio2.cna"));
        // The count is set separately from the files and has to match the n draws just written.
        p.Archivio.ConcorsiInGioco = n;
    }
    // The checks here don't stop the test, and a window that isn't found comes back as null.
    // Callers therefore assert on the pointer before using it.
    template <class W>
    W* Apri(const char* voce, const char* nome) {
        EXPECT_TRUE(f.VoceAbilitata(voce)) << voce;
        f.Esegui(voce);
        auto* w = f.Area()->findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Lists the numbers in ascending order, so expected lists must be sorted before they are
    // compared. A number in state NumeroCapogioco is not included.
    std::vector<int> InGioco() const {
        std::vector<int> v;
        for (int n = 1; n <= 50; ++n)
            if (p.Sistema.StatoNumeri[static_cast<size_t>(n)] == NumeroInGioco) v.push_back(n);
        return v;
    }
};

// Reads the first cells of row 1 in the order shown, which need not be ascending. The grid and
// each of the cells asked for must exist, since neither is checked for null.
std::vector<int> Ruota(QWidget* w, int quanti) {
    auto* g = w->findChild<QTableWidget*>("MSFlRuota");
    std::vector<int> v;
    for (int c = 0; c < quanti; ++c) v.push_back(g->item(1, c)->text().toInt());
    return v;
}

}  // namespace

TEST(FinestreRitardi, SpyNumbersFromTheMenu) {
    Principale w(120);
    // The item stays hidden in the menu; shown, it opens the window.
    w.f.Azione("StatistTutte_6")->setVisible(true);
    auto* s = w.Apri<NumeriSpia>("StatistTutte_6", "NumeriSpia");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), " I primi 10 numeri Spia:");
    ModelloStatistiche& m = s->Modello();
    // Each of the 50 numbers takes three rows. Number n starts at row 3 * (n - 1), with its counts
    // there and its label and listed numbers one row below: number 50 starts at 147 and its label
    // is in row 148.
    ASSERT_EQ(m.rowCount(), 150);
    EXPECT_EQ(s->findChild<QLabel*>("Label1")->text(), "Concorsi in Gioco: 119");
    EXPECT_EQ(m.Testo(1, 0), " 1");
    EXPECT_EQ(m.Testo(148, 0), " 50");
    EXPECT_TRUE(s->findChild<QLabel*>("Label2")->text().startsWith(" Dal  01-01-"));
    // The counts of a spy's row go down along its places.
    for (int c = 2; c <= 10; ++c) EXPECT_GE(m.Testo(0, c - 1).toInt(), m.Testo(0, c).toInt());
    // No box ticked, "Meno Frequenti": every spy lists 1..10 with 0.
    s->findChild<QCheckBox*>("CheckQaleEstr_1")->click();
    s->findChild<QRadioButton*>("Option2Meno")->click();
    EXPECT_EQ(s->findChild<QLabel*>("Label1")->text(), "Concorsi in Gioco: 120");
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(m.Testo(4, c), QString::number(c));
        EXPECT_EQ(m.Testo(3, c), "0");
    }
    // Its place goes to slots 27/28.
    s->parentWidget()->move(30, 20);
    s->close();
    QApplication::processEvents();
    EXPECT_EQ(w.p.Impostazioni.PosizioniFinestre[27], 30 * 15);
}

// Follows one window through its simulated range, its two copy buttons and an older draw. The
// steps share the same state, so each relies on what the previous ones left behind.
TEST(FinestreRitardi, LateNumbersViewRangeAndCopies) {
    Principale w;
    auto* r = w.Apri<StatRitardatari>("StatistTutte_14", "StatRitardatari");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), "Giochiamo sui ritardi:");
    EXPECT_EQ(r->findChild<QComboBox*>("Combo1")->currentText(), " 5");
    EXPECT_EQ(r->findChild<QLabel*>("Label2")->text(), " 300");
    EXPECT_EQ(r->findChild<QLabel*>("Label33")->text(), "300");
    auto* g1 = r->findChild<QTableWidget*>("MSFlexGrid1");
    // The six rows split the simulated draws among them without overlap, so their counts add up to
    // the full range of 300.
    int somma = 0;
    for (int h = 1; h <= 6; ++h) somma += g1->item(h, 1)->text().toInt();
    EXPECT_EQ(somma, 300);

    // Da dragged above A moves A with it; one draw simulated.
    auto* da = r->findChild<QScrollBar*>("Scrol1_0");
    auto* fine = r->findChild<QScrollBar*>("Scrol1_1");
    fine->setValue(200);
    // The range includes both ends, so 250 to 250 counts one draw.
    da->setValue(250);
    EXPECT_EQ(fine->value(), 250);
    EXPECT_EQ(r->findChild<QLabel*>("Label33")->text(), "1");
    EXPECT_EQ(r->findChild<QLabel*>("Label3")->text(), "1");

    // N = 3, then "Adatta al pronostico": exactly the three numbers, a fixed
    // one cleared, the developed result kept.
    auto* combo = r->findChild<QComboBox*>("Combo1");
    combo->setCurrentIndex(0);
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand.
    emit combo->activated(0);
    // Taken before the copy and kept in display order. A sorted duplicate is compared with the
    // forecast, while this list serves again for the filter column.
    const std::vector<int> tre = Ruota(r, 3);
    // Number 44 starts in another state to show that the copy rewrites it. It may by chance be one
    // of the three, hence the two outcomes allowed below.
    w.p.Sistema.StatoNumeri[44] = NumeroCapogioco;
    // A nonzero count makes the reset to 0 visible after the copy.
    w.p.Sistema.NumColonneFinali = 12;
    w.d.risposte = {RispostaSi};
    r->findChild<QPushButton*>("Command2_0")->click();
    std::vector<int> attesi = tre;
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(w.InGioco(), attesi);
    EXPECT_EQ(w.p.Sistema.StatoNumeri[44], tre[0] == 44 || tre[1] == 44 || tre[2] == 44 ? NumeroInGioco : NumeroEscluso);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 0);  // the old forecast's result is dropped
    EXPECT_EQ(w.d.caselle.back().Titolo, "Copia Ritardatari sulla finestra del Pronostico:");
    // Cancel changes nothing; a run in progress refuses silently.
    w.p.Sistema.StatoNumeri[1] = NumeroInGioco;
    r->findChild<QPushButton*>("Command2_0")->click();
    EXPECT_EQ(w.p.Sistema.StatoNumeri[1], NumeroInGioco);
    w.p.SviluppoInCorso = true;
    // The number of questions asked so far is kept, because a silent refusal must not add one.
    const size_t chieste = w.d.caselle.size();
    r->findChild<QPushButton*>("Command2_1")->click();
    EXPECT_EQ(w.d.caselle.size(), chieste);
    w.p.SviluppoInCorso = false;

    // "Adatta a colonne filtro": column 1 made, then the editor of id 0 through the registry.
    int aperto = 0;
    // A counter is registered in place of the editor, so the test sees that the registry was asked
    // to open it without a real window appearing.
    Registro(w.f).Registra("ColonneFiltro", [&aperto] { ++aperto; });
    w.d.risposte = {RispostaSi};
    r->findChild<QPushButton*>("Command2_1")->click();
    EXPECT_EQ(aperto, 1);
    EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondColonneFiltro], 1);
    // The first index is the column and the second the number itself, both counted from 1.
    for (int x : tre) EXPECT_EQ(w.p.Condizioni.NumeriColonneFiltro[1][static_cast<size_t>(x)], 1);

    // An older draw: the copies are refused.
    r->findChild<QScrollBar*>("VScroll1")->setValue(1);
    EXPECT_FALSE(r->findChild<QPushButton*>("Command2_0")->isEnabled());
    EXPECT_EQ(r->findChild<QLabel*>("Label4")->text(), "0");
    EXPECT_EQ(r->findChild<QTableWidget*>("MSFlRuota1")->item(1, 0)->text(), "");
}

// Da <= A holds once a number is typed whole: leaving the box or Enter, not
// each key ("1500" into A with Da 500 passed through 1, 15 and 150).
TEST(FinestreRitardi, LateNumbersRangeTypedInTheBoxes) {
    // With 2000 draws, four-digit ends such as 1500 are valid, and 9999 still lies above the last
    // one.
    Principale w(2000);
    auto* r = w.Apri<StatRitardatari>("StatistTutte_14", "StatRitardatari");
    ASSERT_NE(r, nullptr);
    w.f.activateWindow();
    // Keyboard focus, and the leaving of a box, depend on the window being active, so the test
    // doesn't go on without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.f));
    auto* da = r->findChild<QScrollBar*>("Scrol1_0");
    auto* fine = r->findChild<QScrollBar*>("Scrol1_1");
    auto* testoDa = r->findChild<QLineEdit*>("TextColUsc_0");
    auto* testoA = r->findChild<QLineEdit*>("TextColUsc_1");
    auto* conto = r->findChild<QLabel*>("Label33");
    enum Fine { Invio, Uscita };
    // Types over the whole old text key by key, then ends the entry with Enter or by moving the
    // focus to the combo box. The focus check in between shows that no single key pushed the user
    // out of the box.
    auto digita = [&](QLineEdit* t, const char* testo, Fine come) {
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, testo);
        ASSERT_TRUE(t->hasFocus());
        if (come == Invio) QTest::keyClick(t, Qt::Key_Return);
        else r->findChild<QComboBox*>("Combo1")->setFocus();
    };
    const struct {
        const char* da;
        const char* a;
        Fine come;
        int attesoDa, attesoA;
    } casi[] = {
        {"500", "1500", Invio, 500, 1500},   // A passes below Da while typed: Da stays
        {"500", "1500", Uscita, 500, 1500},
        {"500", "300", Invio, 300, 300},     // A left below Da: Da follows it
        {"500", "300", Uscita, 300, 300},
        {"1800", "9999", Invio, 1800, 2000}, // above the draw shown: the draw
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.da) + ".." + c.a);
        // Puts A back at the top first, so that each Da typed next lies below it and the cases
        // don't depend on one another.
        fine->setValue(2000);
        digita(testoDa, c.da, Invio);
        ASSERT_EQ(da->value(), std::atoi(c.da));
        digita(testoA, c.a, c.come);
        EXPECT_EQ(da->value(), c.attesoDa);
        EXPECT_EQ(fine->value(), c.attesoA);
        EXPECT_EQ(testoDa->text().toStdString(), std::to_string(c.attesoDa));
        EXPECT_EQ(testoA->text().toStdString(), std::to_string(c.attesoA));
        // Both ends count: 500 to 1500 gives 1001 draws, and 1800 to 2000 gives 201.
        EXPECT_EQ(conto->text().toStdString(), std::to_string(c.attesoA - c.attesoDa + 1));
    }
}

// Exports table rows to the forecast from three starting points: an open sorted table, an editor
// while the table is closed, and another table. Each result is the starting state of the next
// step.
TEST(FinestreRitardi, RowsOfTheFrequencyTableIntoTheForecast) {
    Principale w;
    Pronostico* pronostico = TrovaPronostico(w.f);
    ASSERT_NE(pronostico, nullptr);
    auto* f4 = w.Apri<StatAnalisi4>("StatistTutte_5", "StatAnalisi4");
    ASSERT_NE(f4, nullptr);
    // Sorting first makes the shown order differ from number order, so the export is seen to take
    // the rows as displayed.
    emit f4->Vista()->horizontalHeader()->sectionClicked(3);  // by Ritardo, descending
    std::vector<int> primi;
    for (int r = 0; r < 10; ++r) primi.push_back(f4->Modello().Testo(r, 0).toInt());
    std::sort(primi.begin(), primi.end());
    w.p.Sistema.StatoNumeri[50] = NumeroCapogioco;
    // Set to 1 beforehand so that the export's reset to 0 can be observed.
    w.p.Sistema.ModoRielaborazione = 1;
    QuandoModale([](QWidget* d) {
        EXPECT_EQ(d->objectName(), "StatEsportaPronostico");
        EXPECT_EQ(d->windowTitle(), "Esporta sul Pronostico:");
        auto* fine = d->findChild<QComboBox*>("Combo1_1");
        // Entries count from 0, so index 9 ends the export at the tenth row, matching the ten rows
        // collected above.
        fine->setCurrentIndex(9);
        emit fine->activated(9);
        d->findChild<QCheckBox*>("Check1")->setChecked(false);
        d->findChild<QPushButton*>("ComandiF_0")->click();
    });
    f4->findChild<QToolButton*>("ComandiF_1")->click();
    EXPECT_EQ(w.p.ParametroComune, FonteEsportazioneFrequenze);
    EXPECT_EQ(w.InGioco(), primi);
    EXPECT_EQ(w.p.Stampa.SegnaleFinestre, "1x");
    EXPECT_EQ(w.p.Sistema.ModoRielaborazione, 0);
    // The table must really be gone before the next step, which expects the rows in number order
    // and not in the sorted order just used.
    f4->close();
    QApplication::processEvents();

    // From the "Somma" editor with the table closed: the table in number order.
    QuandoModale([](QWidget* e) {
        QuandoModale([](QWidget* d) {
            auto* inizio = d->findChild<QComboBox*>("Combo1_0");
            inizio->setCurrentIndex(4);
            emit inizio->activated(4);
            auto* fine = d->findChild<QComboBox*>("Combo1_1");
            // The start was at index 4 and the end becomes 2, so both meet at index 2. In number
            // order that single row is number 3, the forecast expected afterwards.
            emit fine->activated(2);  // before the start: the start follows
            EXPECT_EQ(inizio->currentIndex(), 2);
            d->findChild<QCheckBox*>("Check1")->setChecked(false);
            d->findChild<QPushButton*>("ComandiF_0")->click();
        });
        auto* b = e->findChild<QPushButton*>("ComandiF_1");
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isHidden());
        b->click();
        e->close();
    });
    ASSERT_TRUE(Registro(w.f).Apri("CondizioneDue", TipoInvariato));
    EXPECT_EQ(w.InGioco(), std::vector<int>{3});

    // The cycles' table exports its own rows (source 1).
    auto* f3 = w.Apri<StatAnalisi3>("StatistTutte_4", "StatAnalisi3");
    ASSERT_NE(f3, nullptr);
    EXPECT_TRUE(f3->findChild<QToolButton*>("ComandiF_1")->isEnabled());
    EXPECT_EQ(RigheFonteEsportazione(w.f, FonteEsportazioneCicli).front(), f3->Modello().Testo(0, 0).toStdString());
    f3->close();
    QApplication::processEvents();

    // "Annulla" leaves the forecast.
    QuandoModale([](QWidget* d) { d->findChild<QPushButton*>("ComandiF_1")->click(); });
    ApriEsportaPronostico(w.f, FonteEsportazioneCicli);
    EXPECT_EQ(w.InGioco(), std::vector<int>{3});
}

// Builds the window directly on an archive of zero draws. Its lists and counts must come out as
// zeros, and its copy must still work.
TEST(FinestreRitardi, LateNumbersWithoutAMasterArchive) {
    AmbienteStatistiche a(0);
    StatRitardatari r(a.p, a.d);
    r.show();
    EXPECT_EQ(r.Righe().Numero(), 0);
    EXPECT_EQ(r.findChild<QTableWidget*>("MSFlRuota")->item(1, 0)->text(), "0");
    // The copy marks no number: the forecast is left with every number out.
    a.p.Sistema.StatoNumeri[9] = NumeroInGioco;
    a.d.risposte = {RispostaSi};
    r.findChild<QPushButton*>("Command2_0")->click();
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(a.p.Sistema.StatoNumeri[static_cast<size_t>(n)], NumeroEscluso);
    // Changing the quantity and the range is also allowed with no draws, and the count stays at 0.
    r.ScegliQuanti(30);
    r.ImpostaIntervallo(1, 1);
    EXPECT_EQ(r.findChild<QTableWidget*>("MSFlexGrid1")->item(1, 1)->text(), "0");
}
