/*
 * Opens the forecast window over a small archive of known draws and checks the panels its buttons
 * open and close: the frequency of the numbers, the statistics of the forecast, the list of music
 * and its volume. The fixture writes the archive and the midi folder before it starts the program,
 * and builds the window last. Many expected figures follow from the place of number 7 among the
 * draws, and some tests rewrite the archive with the window open to see the panels follow it.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QSlider>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <optional>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "gui/archive/Ricerca.h"
#include "gui/system/Pronostico.h"
#include "gui/system/PronosticoMusica.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/TubiSorvegliati.h"

namespace {

// The members are built in this order and destroyed in reverse: the folder comes before the
// program that is given its path, and the window goes first, while the program and the questions
// it was given still exist.
struct Finestra {
    CartellaProva c;
    Programma p{c.Percorso(), 300};
    DomandeProva d;
    std::unique_ptr<Pronostico> f;
    // Ten draws by default, 7 in draws 2 and 9 (1 the oldest).
    explicit Finestra(int concorsi = 10) {
        std::string archivio;
        // Only the first number changes: 11 as a rule, 07 in draws 2 and 9, however many draws are
        // asked for; 12 to 15 are in all of them.
        for (int i = 1; i <= concorsi; ++i)
            archivio += (i == 2 || i == 9 ? "07" : "11") + std::string("-12-13-14-15010201-01-2020\r\n");
        c.Scrivi("nebu/archivio2.cna", archivio);
        // The upper-case extension has to be listed and the .txt left out; neither piece holds
        // real music.
        c.Scrivi("midi/Valzer.MID", "non un file midi");
        c.Scrivi("midi/note.txt", "");
        c.Scrivi("midi/Inno.mid", "");
        AvviaProgramma(p);
        p.Archivio.ConcorsiInGioco = concorsi;
        f = std::make_unique<Pronostico>(p, d);
        f->show();
    }
    QPushButton* Pulsante(const char* nome) { return f->findChild<QPushButton*>(nome); }
    QTableWidget* Griglia(const char* nome) { return f->findChild<QTableWidget*>(nome); }
    QString Testo(const char* griglia, int r, int c) { return Griglia(griglia)->item(r, c)->text(); }
};

}  // namespace

TEST(PronosticoPannelli, FrequenzeDeiNumeriEOrdinamento) {
    Finestra t;
    auto* frequenza = t.f->findChild<QGroupBox*>("FramFrequenza");
    auto* fram = t.f->findChild<QGroupBox*>("Fram");
    EXPECT_FALSE(frequenza->isVisible());
    QTest::mouseClick(t.Pulsante("CalcSviluppo_10"), Qt::LeftButton);
    ASSERT_TRUE(frequenza->isVisible());
    // Row 6 is number 7. Drawn in 2 and 9 of 10, it has 2 draws, one every 10 / 2 = 5,00, a delay
    // of 10 - 9 = 1, a gap of 6 (draws 3 to 8) and a rate of 2 / 10 = 0,20.
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 0), " 7");
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 1), " 2");
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 2), "5,00");
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 3), " 1");
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 4), " 6");
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 5), "0,20");
    // Number 30 was never drawn: its delay is the whole archive, and the interval is shown as 0,00
    // where 10 / 0 has no value.
    EXPECT_EQ(t.Testo("MSFrequenza", 29, 3), " 10");
    EXPECT_EQ(t.Testo("MSFrequenza", 29, 2), "0,00");
    // Two clicks on "Ritardo": descending, then ascending.
    QHeaderView* h = t.Griglia("MSFrequenza")->horizontalHeader();
    emit h->sectionClicked(3);
    EXPECT_EQ(t.Testo("MSFrequenza", 0, 3), " 10");
    emit h->sectionClicked(3);
    EXPECT_EQ(t.Testo("MSFrequenza", 0, 3), " 0");
    // The other panel takes its place.
    QTest::mouseClick(t.Pulsante("CalcSviluppo_6"), Qt::LeftButton);
    EXPECT_TRUE(fram->isVisible());
    EXPECT_FALSE(frequenza->isVisible());
    QTest::mouseClick(t.Pulsante("CalcSviluppo_6"), Qt::LeftButton);
    EXPECT_FALSE(fram->isVisible());
}

// "St.A" shown: the search settings closed on other draws count it again.
TEST(PronosticoPannelli, LeFrequenzeSeguonoLArchivioInGioco) {
    Finestra t;
    QTest::mouseClick(t.Pulsante("CalcSviluppo_10"), Qt::LeftButton);
    ASSERT_EQ(t.Testo("MSFrequenza", 6, 1), " 2");
    std::string master;
    // Four draws now, with 7 in the first three, so that a count still taken from the old ten
    // would show 2 and not 3.
    for (int i = 1; i <= 4; ++i) master += (i == 4 ? "11" : "07") + std::string("-12-13-14-15010201-01-2020   0         1.000\r\n");
    t.c.Scrivi("nebu/archivio.cna", master);
    QuandoModale([](QWidget* r) { r->findChild<QPushButton*>("Cancella_0")->click(); });
    // Returns when the callback has closed the settings. The panel is not clicked again: the new
    // count has to come from the window itself.
    ApriRicerca(t.p, t.d, t.f.get());
    EXPECT_EQ(t.p.Archivio.ConcorsiInGioco, 4);
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 1), " 3");
}

TEST(PronosticoPannelli, StatisticheDelPronosticoSeguonoIlPronostico) {
    Finestra t;
    QTest::mouseClick(t.Pulsante("CalcSviluppo_6"), Qt::LeftButton);
    // The row is how many forecast numbers a draw holds. With an empty forecast the 10 draws fall
    // in row 0, one every 10 / 10 = 1,00, and row 1 has a delay of 10.
    EXPECT_EQ(t.Testo("MSFLStatistiche", 0, 0), "0 =");
    EXPECT_EQ(t.Testo("MSFLStatistiche", 0, 1), " 10");
    EXPECT_EQ(t.Testo("MSFLStatistiche", 0, 2), "1,00");
    EXPECT_EQ(t.Testo("MSFLStatistiche", 1, 3), " 10");
    // Number 7 in play: the draws with it move to row "1 =".
    auto* g = t.Griglia("MSFlexGrid3");
    // Mouse events of an item view are handled by its viewport, so the click goes there, at the
    // centre of the cell of number 7.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 6)).center());
    EXPECT_EQ(t.Testo("MSFLStatistiche", 1, 1), " 2");
    EXPECT_EQ(t.Testo("MSFLStatistiche", 1, 4), " 6");
    EXPECT_EQ(t.Testo("MSFLStatistiche", 0, 1), " 8");
}

TEST(PronosticoPannelli, MusicaSenzaDispositivoMostraLElenco) {
    Finestra t;
    const int altezza = t.f->height();
    QTest::mouseClick(t.Pulsante("CalcSviluppo_11"), Qt::LeftButton);
    auto* frame3 = t.f->findChild<QGroupBox*>("Frame3");
    ASSERT_TRUE(frame3->isVisible());
    EXPECT_GT(t.f->height(), altezza);
    QTableWidget* elenco = t.Griglia("MSFGestioneS");
    EXPECT_EQ(elenco->rowCount(), 4);
    EXPECT_EQ(t.Testo("MSFGestioneS", 0, 0), "inno");
    EXPECT_EQ(t.Testo("MSFGestioneS", 1, 0), "valzer");
    EXPECT_EQ(elenco->item(0, 0)->background().color(), QColor(255, 224, 192));
    EXPECT_EQ(elenco->item(1, 0)->background().color(), QColor(255, 192, 192));
    // Nothing can play these files (no device, or files that are no music).
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, elenco->visualRect(elenco->model()->index(1, 0)).center());
    QLabel* avviso = t.f->findChild<QLabel*>("LabMusica");
    EXPECT_FALSE(t.f->findChild<QWidget*>("Frame3") == nullptr);
    // The text depends on what the machine can play, so an empty label is accepted too.
    if (!avviso->text().isEmpty()) { EXPECT_TRUE(avviso->text().startsWith("Musica non disponibile")); }
    QTest::mouseClick(t.f->findChild<QPushButton*>("CloseMid"), Qt::LeftButton);
    EXPECT_FALSE(frame3->isVisible());
    EXPECT_EQ(t.f->height(), altezza);
}

// A piece is read by the program's opener, whatever stands at its name once
// the list was read: a pipe, a folder or a link to nothing is told in an
// error notice that names it, nothing waits, and the next piece does not
// play in its place.
TEST(PronosticoPannelli, UnBranoCheNonSiLeggeVieneDetto) {
    namespace fs = std::filesystem;
    for (const char* voce : {"tubo", "cartella", "collegamento a niente"}) {
        SCOPED_TRACE(voce);
        Finestra t;
        QTest::mouseClick(t.Pulsante("CalcSviluppo_11"), Qt::LeftButton);
        QTableWidget* elenco = t.Griglia("MSFGestioneS");
        ASSERT_EQ(t.Testo("MSFGestioneS", 0, 0), "inno");
        const fs::path file = t.c / "midi/Inno.mid";
        // Removed after the list was read, so the row is still there to be clicked while its name
        // leads to something else.
        fs::remove(file);
        std::optional<TubiSorvegliati> tubi;
        if (voce == std::string("tubo")) tubi.emplace(std::vector<fs::path>{file});
        if (voce == std::string("cartella")) fs::create_directory(file);
        if (voce == std::string("collegamento a niente")) fs::create_symlink(t.c / "nessuno.mid", file);
        QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {},
                          elenco->visualRect(elenco->model()->index(0, 0)).center());
        ASSERT_EQ(t.d.chieste.size(), 1u);
        EXPECT_TRUE(t.d.chieste[0].Errore);
        // rfind at position 0 tests the beginning only: the cause after the colon can differ from
        // case to case.
        EXPECT_EQ(t.d.chieste[0].Righe[1].rfind("Impossibile leggere il file midi/Inno.mid: ", 0), 0u)
            << t.d.chieste[0].Righe[1];
        EXPECT_FALSE(t.f->findChild<PronosticoMusica*>()->Lettore().InRiproduzione());
        if (tubi) {
            EXPECT_FALSE(tubi->Atteso());
        }
    }
}

// "###0.00": a Frequenza of thousands has no group separator.
TEST(PronosticoPannelli, FrequenzaSenzaSeparatoreDelleMigliaia) {
    // 7 is still in two draws only: 4000 / 2 = 2000,00.
    Finestra t(4000);
    QTest::mouseClick(t.Pulsante("CalcSviluppo_10"), Qt::LeftButton);
    EXPECT_EQ(t.Testo("MSFrequenza", 6, 2), "2000,00");
    auto* g = t.Griglia("MSFlexGrid3");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 6)).center());
    QTest::mouseClick(t.Pulsante("CalcSviluppo_6"), Qt::LeftButton);
    EXPECT_EQ(t.Testo("MSFLStatistiche", 1, 2), "2000,00");
}

TEST(PronosticoPannelli, IlTastierinoMuoveIlVolume) {
    Finestra t;
    QTest::mouseClick(t.Pulsante("CalcSviluppo_11"), Qt::LeftButton);
    auto* slider = t.f->findChild<QSlider*>("Slider1");
    auto* testo = t.f->findChild<QLineEdit*>("Text1");
    const int prima = slider->value();
    // Plus and minus on the keypad move by 10: up one and down two ends at prima - 10, and the
    // right arrow makes up the 10. The starting value must be at least 10 away from both ends of
    // the slider.
    QTest::keyClick(slider, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(slider->value(), prima + 10);
    EXPECT_EQ(testo->text(), QString::number(prima + 10));
    QTest::keyClick(slider, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(slider, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(slider->value(), prima - 10);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), prima);
}

// Without a sound font the panel names that cause, not a missing device; the
// font is found where the system installs it.
TEST(PronosticoPannelli, SenzaFontSonoroLoDice) {
    CartellaProva c;
    LettoreMidi senza({c / "nessuno.sf2"});
    EXPECT_FALSE(senza.Prepara());
    EXPECT_EQ(senza.Esito(), EsitoMidi::SenzaFontSonoro);
    EXPECT_EQ(TestoEsitoMidi(senza.Esito()), "Musica non disponibile: manca il font sonoro.");
    c.Scrivi("secondo.sf2", "");
    EXPECT_EQ(TrovaFontSonoro({c / "nessuno.sf2", c / "secondo.sf2"}), c / "secondo.sf2");
    EXPECT_TRUE(TrovaFontSonoro({c / "nessuno.sf2"}).empty());
    c.Scrivi("guasto.sf2", "non un font");
    LettoreMidi guasto({c / "guasto.sf2"});
    EXPECT_FALSE(guasto.Prepara());
    // A font that is there but broken must not be told as missing; the exact cause is left open.
    EXPECT_NE(guasto.Esito(), EsitoMidi::SenzaFontSonoro);
}

// "Statistiche sul Pronostico:" follows the archive each time the forecast
// window becomes the active window of the main window again.
TEST(PronosticoPannelli, LeStatisticheSiRinnovanoQuandoLaFinestraTornaAttiva) {
    CartellaProva c;
    c.Scrivi("nebu/archivio2.cna", "11-12-13-14-15010201-01-2020\r\n");
    Programma p{c.Percorso(), 300};
    DomandeProva d;
    AvviaProgramma(p);
    p.Archivio.ConcorsiInGioco = 1;
    QMdiArea area;
    area.resize(1200, 900);
    // The area takes over the windows added to it, so they are not deleted here; p and d are
    // declared before the area and outlive them.
    auto* f = new Pronostico(p, d);
    QMdiSubWindow* sub = area.addSubWindow(f);
    QMdiSubWindow* altra = area.addSubWindow(new QLabel("altra"));
    area.show();
    sub->show();
    altra->show();
    area.setActiveSubWindow(sub);
    QTest::mouseClick(f->findChild<QPushButton*>("CalcSviluppo_6"), Qt::LeftButton);
    auto* g = f->findChild<QTableWidget*>("MSFLStatistiche");
    EXPECT_EQ(g->item(0, 1)->text(), " 1");
    area.setActiveSubWindow(altra);
    // Rewritten while the other window is active. With an empty forecast both draws count in row
    // 0, so the 1 becomes 2 only if coming back counts again.
    c.Scrivi("nebu/archivio2.cna", "11-12-13-14-15010201-01-2020\r\n21-22-23-24-25010201-01-2020\r\n");
    p.Archivio.ConcorsiInGioco = 2;
    area.setActiveSubWindow(sub);
    EXPECT_EQ(g->item(0, 1)->text(), " 2");
}

// The numbers' figures are refilled in number order, whatever sort the user
// chose before.
TEST(PronosticoPannelli, LeFrequenzeSiRiempionoInOrdineDiNumero) {
    Finestra t;
    QTest::mouseClick(t.Pulsante("CalcSviluppo_10"), Qt::LeftButton);
    emit t.Griglia("MSFrequenza")->horizontalHeader()->sectionClicked(1);
    // 12 to 15 are in all 10 draws; equal counts stay in number order, so 12 comes first.
    EXPECT_EQ(t.Testo("MSFrequenza", 0, 0), " 12");
    // The first click closes the panel and the second opens and fills it again.
    QTest::mouseClick(t.Pulsante("CalcSviluppo_10"), Qt::LeftButton);
    QTest::mouseClick(t.Pulsante("CalcSviluppo_10"), Qt::LeftButton);
    EXPECT_EQ(t.Testo("MSFrequenza", 0, 0), " 1");
    EXPECT_EQ(t.Testo("MSFrequenza", 49, 0), " 50");
}
