/*
 * Drives the statistics windows for groups of numbers (pairs, triples, EuroNumeri) through their
 * own widgets, found by object name, and checks what they show and put out. The draws come from
 * fixed seeds, so a failure repeats with the same data. Row counts follow from combinatorics,
 * while the text, spreadsheet and PDF outputs are read back and compared with the window's model
 * or measured on the page. Any answer to a dialog has to be prepared before the click that opens
 * it, because the click returns only once the modal dialog has ended.
 */
#include "gui/statistics/FinestreGruppi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QToolButton>
#include <numeric>
#include <random>

#include "core/program/Programma.h"
#include "core/statistics/StatisticheGruppi.h"
#include "gui/program/Quintastella.h"
#include "gui/printing/Stampanti.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "gui/app/ModelloStatistiche.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/LetturaXlsx.h"
#include "support/QuandoModale.h"
#include "support/StampaPdf.h"
#include "support/SupportoArchivio.h"

namespace {

using Ambiente = AmbienteStatistiche;

// Chooses an entry as a user would: setCurrentIndex alone does not emit activated in Qt, so the
// signal is sent by hand. Entry 0 stands for all groups and entry n for those holding the number
// n.
void Scegli(QWidget* w, int indice) {
    auto* combo = w->findChild<QComboBox*>("Combo1");
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

}  // namespace

TEST(FinestreGruppi, MenuItemsOpenTheirWindows) {
    Ambiente a(40);
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    const struct {
        const char* voce;
        const char* nome;
        const char* titolo;
    } casi[] = {{"StatistTutte_7", "StatAmbi", "Analisi degli Ambi"},
                {"StatistTutte_8", "StataaTerni", "Analisi dei Terni"},
                {"StatistTutte_10", "StatisticheSEuroNum", "Ritardi Euro Numeri"},
                {"StatistTutte_11", "StatAnalisi5", "Statistiche EuroNumeri"},
                {"StatistTutte_12", "StatAmbiEurNum", "Analisi degli Ambi Euronumeri:"}};
    for (const auto& c : casi) {
        ASSERT_TRUE(f.VoceAbilitata(c.voce)) << c.voce;
        f.Esegui(c.voce);
        // The second run must bring back the window already open; a second instance would make the
        // search below find two.
        f.Esegui(c.voce);
        const auto trovate = f.Area()->findChildren<QWidget*>(c.nome);
        ASSERT_EQ(trovate.size(), 1) << c.nome;
        EXPECT_EQ(trovate[0]->windowTitle(), c.titolo);
        EXPECT_EQ(f.Area()->activeSubWindow()->widget(), trovate[0]);
    }
    // The ladder of the EuroNumeri keeps its place in slots 45/46.
    QWidget* w = f.Area()->findChild<QWidget*>("StatisticheSEuroNum");
    // The window sits inside its MDI frame, so it is the frame that moves. The position is stored
    // multiplied by 15: 20 and 10 become 300 and 150.
    w->parentWidget()->move(20, 10);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(a.p.Impostazioni.PosizioniFinestre[45], 20 * 15);
    EXPECT_EQ(a.p.Impostazioni.PosizioniFinestre[46], 10 * 15);
    f.close();
}

TEST(FinestreGruppi, PairsChooseSortAndPutOut) {
    Ambiente a;
    StatAmbi w(a.p, a.d);
    w.show();
    ModelloStatistiche* m = &w.Modello();
    // All pairs of 50 numbers: 50 * 49 / 2 = 1225. With one number chosen, 49 partners remain and
    // the chosen number is written first, as in "07,01".
    ASSERT_EQ(m->rowCount(), 1225);
    EXPECT_FALSE(w.findChild<QToolButton*>("ComandiF_1")->isEnabled());
    Scegli(&w, 7);
    ASSERT_EQ(m->rowCount(), 49);
    EXPECT_EQ(m->Testo(0, 0), "07,01");
    Scegli(&w, 0);
    ASSERT_EQ(m->rowCount(), 1225);
    // Descending, then ascending; the labels by their numbers.
    auto* intestazione = w.Vista()->horizontalHeader();
    // The first click on a column of this window sorts descending and the next click on the same
    // one ascending. Measures are compared by value, not as text.
    emit intestazione->sectionClicked(1);
    for (int r = 1; r < m->rowCount(); ++r) ASSERT_GE(ValoreTesto(m->Testo(r - 1, 1)), ValoreTesto(m->Testo(r, 1)));
    emit intestazione->sectionClicked(0);
    EXPECT_EQ(m->Testo(0, 0), "49,50");
    emit intestazione->sectionClicked(0);
    EXPECT_EQ(m->Testo(0, 0), "01,02");
    EXPECT_EQ(m->Testo(1, 0), "01,03");
    // The outputs copy the grid as shown, with the number chosen.
    Scegli(&w, 12);
    RispondiFile(a.File("ambi.txt"));
    Premi(&w, "ComandiF_2");
    // The expected text is built from the model's present rows, so the file must follow the choice
    // of 12 and not the full grid.
    EXPECT_EQ(a.c.Leggi("ambi.txt"), TestoGriglia(TestoGruppi(GrigliaGruppi::Ambi, 12), m->Testi()));
    RispondiFile(a.File("ambi.xlsx"));
    Premi(&w, "ComandiF_0");
    const FoglioLetto foglio = LeggiXlsx(a.File("ambi.xlsx"));
    // Row 1 of the sheet holds the titles, so the first pair is in A2 and the 49th in row 50; F is
    // the last of the six columns.
    EXPECT_EQ(foglio.Celle["A2"].Testo, "12,01");
    EXPECT_TRUE(foglio.Celle.contains("F50"));
    Scegli(&w, 0);
    StampaDallAnteprima(a.File("ambi.pdf"));
    Premi(&w, "ComandiF_3");
    // A full page takes 90 pairs: 13 * 90 = 1170, and the remaining 55 go on page 14.
    EXPECT_EQ(PaginePdf(a.File("ambi.pdf")), 14);
    EXPECT_TRUE(a.d.chieste.empty());
    // The search settings, then the grid again.
    QuandoModale([](QWidget* r) { r->close(); });
    Premi(&w, "ComandiF_4");
    EXPECT_EQ(m->rowCount(), 1225);
}

// The heading of the pair and triple reports as printed: the version line,
// the title, the choice line and the first rule stand apart, each a band of
// ink of its own with white between (the title's descenders ran into the
// choice line).
TEST(FinestreGruppi, TheHeadingLinesOfThePairAndTripleReportsStandApart) {
    Ambiente a(40);
    StatAmbi ambi(a.p, a.d);
    StataaTerni terni(a.p, a.d);
    for (FinestraGruppi* w : std::initializer_list<FinestraGruppi*>{&ambi, &terni}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        Scegli(w, 9);
        // Named after the window, so that the second report does not overwrite the first.
        const std::string pdf = a.File(w->objectName().toStdString() + ".pdf");
        StampaDallAnteprima(pdf);
        Premi(w, "ComandiF_3");
        const QImage pagina = PrimaPaginaPdf(pdf);
        ASSERT_FALSE(pagina.isNull());
        // Rows of ink down to just under the rule (the column titles start at 23 mm).
        std::vector<std::pair<int, int>> bande;
        for (int y = 0; y < 225; ++y) {
            const uchar* riga = pagina.constScanLine(y);
            // Reads one byte per pixel, which holds only while the page image is 8-bit grey.
            const bool inchiostro = std::any_of(riga, riga + pagina.width(), [](uchar g) { return g < 128; });
            if (!inchiostro) continue;
            // A row of ink next to the last band extends it, any other starts a new one: ink on
            // rows 10, 11, 12 and 20 gives the bands 10-12 and 20-20. Two lines that touch would
            // merge and lower the count below four.
            if (!bande.empty() && bande.back().second == y - 1)
                bande.back().second = y;
            else
                bande.push_back({y, y});
        }
        ASSERT_EQ(bande.size(), 4u);  // version, title, choice, rule
        // The difference is between row indexes, so 5 means at least four white rows: a band
        // ending at 12 and one starting at 17 leave 13 to 16 white.
        for (size_t i = 1; i < bande.size(); ++i) EXPECT_GE(bande[i].first - bande[i - 1].second, 5) << i;
    }
}

// Every page of the pair report as printed: each column title stands over
// the values of its column (they share at least half of the narrower box)
// and the rule above the titles reaches the table's right bar.
TEST(FinestreGruppi, ThePairReportsColumnTitlesStandOverTheirColumnsOnEveryPage) {
    Ambiente a;
    StatAmbi w(a.p, a.d);
    w.show();
    const std::string pdf = a.File("ambi.pdf");
    StampaDallAnteprima(pdf);
    Premi(&w, "ComandiF_3");
    ASSERT_EQ(PaginePdf(pdf), 14);
    const char* const titoli[] = {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    for (int pagina : {1, 2, 14}) {
        SCOPED_TRACE(pagina);
        const std::vector<ParolaPdf> parole = ParolePdf(pdf, pagina);
        // Gathers the words printed on one line, by tops within 0.5 of each other, and sorts them
        // left to right, so that the order of the words in the PDF does not matter.
        auto riga = [&](double y) {
            std::vector<ParolaPdf> r;
            for (const ParolaPdf& p : parole)
                if (std::abs(p.Riquadro.top() - y) < 0.5) r.push_back(p);
            std::sort(r.begin(), r.end(), [](auto& x, auto& y) { return x.Riquadro.left() < y.Riquadro.left(); });
            return r;
        };
        const auto usciti = std::find_if(parole.begin(), parole.end(), [](auto& p) { return p.Testo == "Usciti"; });
        ASSERT_NE(usciti, parole.end());
        std::vector<ParolaPdf> intestazione;
        for (const ParolaPdf& p : riga(usciti->Riquadro.top()))
            if (p.Testo != "|") intestazione.push_back(p);
        ASSERT_EQ(intestazione.size(), 6u);
        // The rule is found as a word of more than 50 characters, all dashes; the length keeps out
        // a lone dash.
        const auto regola = std::find_if(parole.begin(), parole.end(), [](auto& p) {
            return p.Testo.size() > 50 && p.Testo.find_first_not_of('-') == std::string::npos;
        });
        ASSERT_NE(regola, parole.end());
        int righe = 0;
        for (const ParolaPdf& p : parole) {
            if (p.Testo != "|" || p.Riquadro.top() <= usciti->Riquadro.bottom()) continue;
            const std::vector<ParolaPdf> r = riga(p.Riquadro.top());
            if (r.front().Riquadro != p.Riquadro) continue;  // the right bar of a row already seen
            ++righe;
            // Eight words: the left bar, six values and the right bar. This is why the value under
            // title c is r[c + 1].
            ASSERT_EQ(r.size(), 8u) << r.front().Riquadro.top();
            EXPECT_NEAR(regola->Riquadro.right(), r.back().Riquadro.right(), 1.0);
            for (size_t c = 0; c < 6; ++c) {
                EXPECT_EQ(intestazione[c].Testo, titoli[c]);
                const QRectF& t = intestazione[c].Riquadro;
                const QRectF& v = r[c + 1].Riquadro;
                // Width shared by title and value, negative when they do not meet. A title from 10
                // to 30 over a value from 24 to 34 shares 6, which passes against half of the
                // narrower box, 5; a value from 27 to 37 shares 3 and fails.
                const double comune = std::min(t.right(), v.right()) - std::max(t.left(), v.left());
                EXPECT_GE(comune, std::min(t.width(), v.width()) / 2)
                    << titoli[c] << " at " << t.left() << " over " << r[c + 1].Testo << " at " << v.left();
            }
        }
        EXPECT_EQ(righe, pagina == 14 ? 55 : 90);
    }
}

TEST(FinestreGruppi, TriplesOfAllAndOfOneNumber) {
    Ambiente a;
    StataaTerni w(a.p, a.d);
    w.show();
    ModelloStatistiche* m = &w.Modello();
    // 50 * 49 * 48 / 6 = 19600 triples; with one number fixed, the other two come from 49, giving
    // 49 * 48 / 2 = 1176.
    ASSERT_EQ(m->rowCount(), 19600);
    EXPECT_EQ(m->Testo(19599, 0), "48,49,50");
    Scegli(&w, 9);
    ASSERT_EQ(m->rowCount(), 1176);
    RispondiFile(a.File("terni.txt"));
    Premi(&w, "ComandiF_2");
    EXPECT_NE(a.c.Leggi("terni.txt").find(std::string(51, ' ') + "Del Segno? 9\r\nTerni"), std::string::npos);
    // The measures match the pair grid's for the same draws.
    const auto righe = CalcolaStatisticheTerni(LeggiEstrazioniStatistiche(a.p.Cartella, a.p.Archivio.ConcorsiInGioco), 9, SeparatoreDecimale());
    // Rows can be compared by index because the window has not been sorted since the choice of 9.
    EXPECT_EQ(m->Testo(100, 3).toStdString(), righe[100].Testi[3]);
}

TEST(FinestreGruppi, EuroNumeriLadderAndTable) {
    Ambiente a;
    StatisticheSEuroNum scala(a.p, a.d);
    scala.show();
    ModelloStatistiche* s = &scala.Modello();
    ASSERT_GT(s->rowCount(), 1);
    // The ladder ends at the bottom with delay 0. Testo counts data rows only, while the first
    // entry of Testi is the row of titles.
    EXPECT_EQ(s->Testo(s->rowCount() - 1, 0), " 0");
    EXPECT_EQ(s->Testi()[0], (std::vector<std::string>{"Rit.", "", "1°", "2°"}));
    RispondiFile(a.File("scala.txt"));
    Premi(&scala, "ComandiF_2");
    EXPECT_EQ(a.c.Leggi("scala.txt"), TestoGriglia(TestoGruppi(GrigliaGruppi::ScalaEuroNumeri), s->Testi()));

    StatAnalisi5 w(a.p, a.d);
    w.show();
    ModelloStatistiche* m = &w.Modello();
    ASSERT_EQ(m->rowCount(), 12);
    auto* intestazione = w.Vista()->horizontalHeader();
    // The first click on "Val" sorts ascending: nothing moves; the next descending.
    emit intestazione->sectionClicked(0);
    EXPECT_EQ(m->Testo(0, 0), " 1");
    emit intestazione->sectionClicked(0);
    // Sorted by value: as text, 9 would come before 12. Unlike the pair window, this one takes its
    // first click on the first column as ascending.
    EXPECT_EQ(m->Testo(0, 0), " 12");
    emit intestazione->sectionClicked(3);
    for (int r = 1; r < 12; ++r) EXPECT_GE(ValoreTesto(m->Testo(r - 1, 3)), ValoreTesto(m->Testo(r, 3)));
    RispondiFile(a.File("euro.xlsx"));
    Premi(&w, "ComandiF_0");
    const FoglioLetto foglio = LeggiXlsx(a.File("euro.xlsx"));
    // The sheet follows the order left by the sort on column 3, and its cell carries the label
    // without the grid's leading space.
    EXPECT_EQ(foglio.Celle["A2"].Testo, m->Testo(0, 0).trimmed());
    // The search settings put the rows back in EuroNumero order.
    QuandoModale([](QWidget* r) { r->close(); });
    Premi(&w, "ComandiF_4");
    EXPECT_EQ(m->Testo(0, 0), " 1");
    EXPECT_EQ(m->Testo(11, 0), " 12");
}

TEST(FinestreGruppi, PairsOfEuroNumeri) {
    Ambiente a;
    StatAmbiEurNum w(a.p, a.d);
    w.show();
    ModelloStatistiche* m = &w.Modello();
    // 12 * 11 / 2 = 66 pairs; the combo has 13 entries, one for all and one for each EuroNumero.
    ASSERT_EQ(m->rowCount(), 66);
    auto* combo = w.findChild<QComboBox*>("Combo1");
    EXPECT_EQ(combo->count(), 13);
    Scegli(&w, 12);
    ASSERT_EQ(m->rowCount(), 11);
    // The partners of 12 run from 1 to 11, so the last of the 11 rows is "12,11".
    EXPECT_EQ(m->Testo(10, 0), "12,11");
    Scegli(&w, 0);
    StampaDallAnteprima(a.File("ae.pdf"));
    Premi(&w, "ComandiF_3");
    EXPECT_EQ(PaginePdf(a.File("ae.pdf")), 1);
}
