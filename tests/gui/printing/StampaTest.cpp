/*
 * Drives the printing code end to end, from engine calls and preview windows to a PDF that is read
 * back, and checks page counts, ink positions, messages and settings in millimetres. The fixture
 * gives each test a fresh folder, program and question recorder, with the PDF printer selected.
 * Calls that open a window hold up the test until the window closes, so the callback that inspects
 * and closes it, or the reply with the file name, has to be set beforehand. Results leave those
 * callbacks through captured locals, and flags such as aperta or vista, checked afterwards, prove
 * that the callback ran.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/printing/Montepremi.h"
#include "core/program/Programma.h"
#include "gui/app/DomandeQt.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/Cattura.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/F_SelPagine.h"
#include "gui/printing/Montepremi.h"
#include "gui/printing/ProprietaStampante.h"
#include "gui/printing/Stampanti.h"
#include "support/AnteprimaProva.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/InchiostroPagina.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/StampaPdf.h"
#include "support/StampantiProva.h"

namespace {

struct Stampa : ::testing::Test {
    // The folder is declared before the program because p is built from c.Percorso(); members are
    // built in this order and destroyed in reverse, so the folder also outlives the program.
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva domande;
    void SetUp() override { p.Stampa.StampanteCorrente = StampantePdf; }
    // Only composes a path inside the test folder. Nothing is created, so a name with a subfolder,
    // such as "manca/pagina.pdf", points to a place that does not exist.
    std::string Pdf(const std::string& nome) const { return (c / nome).string(); }
};

// The dark pixels of page 1 at 10 pixels a mm: their bounding box in mm.
QRectF ZonaScura(const std::string& file) {
    const QString base = QString::fromStdString(file + "-p1");
    // 254 dots an inch divided by 25.4 mm gives exactly 10 pixels a mm, which the division by 10.0
    // at the end relies on. With -singlefile the output name carries no page number, so the
    // picture is found at base + ".pgm".
    QProcess::execute("pdftoppm", {"-r", "254", "-gray", "-f", "1", "-l", "1", "-singlefile",
                                   QString::fromStdString(file), base});
    QImage img(base + ".pgm");
    EXPECT_FALSE(img.isNull());
    // The box starts inside out, with the minimum past the image and the maximum at -1, so the
    // first dark pixel sets both corners. An x1 still at -1 means that no dark pixel was found,
    // and an empty rectangle is returned.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Both end pixels belong to the ink, hence the + 1: dark columns 300 to 309 give a left edge
    // of 30.0 mm and a width of 1.0 mm, not 0.9.
    return QRectF(x0 / 10.0, y0 / 10.0, (x1 - x0 + 1) / 10.0, (y1 - y0 + 1) / 10.0);
}

// Looks the action up by object name and triggers it in place, so an action that opens a modal
// window returns only when that window closes. The ASSERT leaves just this helper: with a wrong
// name the test is marked failed, but the caller goes on.
void Premi(QWidget* w, const char* chiave) {
    QAction* a = w->findChild<QAction*>(chiave);
    ASSERT_NE(a, nullptr) << chiave;
    a->trigger();
}

}  // namespace

TEST_F(Stampa, ReportOfTheCommandEngineOnThePdfPrinterThreePagesTitleInItsBox) {
    const std::string file = Pdf("report.pdf");
    MotoreReport report(p, domande, nullptr);
    DideVazer& m = report.Motore();
    m.FontName("Arial");
    m.FontSize(24);
    // Measured while the font is the Arial 24 that the title is printed in, so the two sizes can
    // serve as the expected box further down.
    const float larghezza = m.TextWidth("TITOLO"), altezza = m.TextHeight("TITOLO");
    RispondiFile(file);
    m.PrintLeft(30, 40, "TITOLO");
    m.NewPage();
    m.PrintLeft(30, 40, "due");
    m.NewPage();
    m.PrintLeft(30, 40, "tre");
    m.EndDoc();
    EXPECT_EQ(PaginePdf(file), 3);
    const QRectF scuro = ZonaScura(file);
    ASSERT_FALSE(scuro.isEmpty());
    // The expected box is the measured text at (30, 40) with 1 mm of slack on each side, hence 29,
    // 39 and the + 2. The width check after it keeps a stray dot inside the box from passing as
    // the title.
    EXPECT_TRUE(QRectF(29, 39, larghezza + 2, altezza + 2).contains(scuro)) << scuro.x() << " " << scuro.y();
    EXPECT_GT(scuro.width(), larghezza / 2);
    EXPECT_TRUE(domande.caselle.empty());
}

TEST_F(Stampa, AFileThatCannotBeWrittenEndsTheJobOnceAndTheNextDocumentStartsClean) {
    const std::string file = Pdf("manca/pagina.pdf");
    MotoreReport report(p, domande, nullptr);
    DideVazer& m = report.Motore();
    m.Anteprima(true);
    // The 23 lines stand at 10, 20 and so on to 230 mm, so they fit on one A4 page without a
    // NewPage.
    for (int i = 1; i <= 23; ++i) m.PrintLeft(20, 10.0f * i, "Riga " + std::to_string(i));
    // Starts at -1 so that a callback that never ran can be told from one that counted no dialogs.
    int dialoghi = -1;
    report.Ospite().Preparata = [&](F_Anteprima& f) {
        ContaDialoghiFile conta(file);
        Premi(&f, "PaginaCorrente");
        dialoghi = conta.Aperti();
        // The close is queued, not made here: it runs when an event loop next turns, after this
        // callback has returned. Without it EndDoc would go on waiting for the preview to be
        // closed.
        QTimer::singleShot(0, &f, [&f] { f.reject(); });
    };
    m.EndDoc();
    EXPECT_EQ(dialoghi, 1);
    // One message, naming the file and why, not the engine's error number.
    EXPECT_TRUE(domande.caselle.empty());
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Stampa non eseguita:");
    EXPECT_EQ(domande.chieste[0].Righe[1], file);
    EXPECT_EQ(domande.chieste[0].Righe[2], "cartella inesistente.");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(p.Stampa.StampaAnnullata);

    // The flag left by the failure does not hide the next document: the poster shows at once.
    bool vista = false;
    // Set before poster.Anteprima(), which does not return until the window is closed. If the
    // poster were held back by the cancelled flag, the callback would not run and vista would stay
    // false.
    QuandoAperta("frm_PrinterPreview", [&](QWidget* w) {
        vista = true;
        qobject_cast<QDialog*>(w)->reject();
    });
    Montepremi poster(p, domande);
    poster.Anteprima();
    EXPECT_TRUE(vista);
}

TEST_F(Stampa, PageRecorderWindowShowsAndPrintsItsThreePages) {
    const std::string file = Pdf("pagine.pdf");
    AnteprimaPagine finestra(p, domande, false);
    EXPECT_EQ(finestra.windowTitle(), "Anteprima di Stampa:    QUV-Marbelon");
    cPrinterPreview& r = finestra.Preview();
    r.StartDoc();
    // Makes one unit a millimetre on an A4 sheet, so the coordinates given to DrawText can be
    // compared directly with what ZonaScura measures.
    r.ScaleMode(0, 0, 210, 297);
    r.FontName("Arial");
    r.FontSize(24);
    r.DrawText(30, 40, 150, 60, "TITOLO", 256);
    r.NewPage();
    r.DrawText(30, 40, 150, 60, "due", 256);
    r.NewPage();
    r.DrawRect(false, 10, 10, 50, 50);
    r.EndDoc();
    r.ShowReport();
    finestra.show();
    auto testo = [&](const char* n) { return finestra.findChild<QLineEdit*>(n)->text(); };
    EXPECT_EQ(testo("Text1"), "3");
    // The page and zoom arrows have no tool tip.
    for (const char* chiave : {"PaginaMeno", "PaginaPiu", "ZoomMeno", "ZoomPiu"})
        EXPECT_EQ(finestra.findChild<QAction*>(chiave)->toolTip(), "") << chiave;
    EXPECT_EQ(testo("Text2"), "1");
    Premi(&finestra, "PaginaMeno");
    EXPECT_EQ(testo("Text2"), "1");
    Premi(&finestra, "UltimaPagina");
    Premi(&finestra, "PaginaPiu");
    EXPECT_EQ(testo("Text2"), "3");
    // A page typed in the page box and Enter: shown; a number outside the
    // document gives way to the page shown.
    auto* text2 = finestra.findChild<QLineEdit*>("Text2");
    // Each pair is the text typed and the page expected after Return. The order matters: "7" and
    // "0" expect 2 only because the first pair has just moved to page 2.
    const std::pair<const char*, const char*> battute[] = {{"2", "2"}, {"7", "2"}, {"0", "2"}, {"1", "1"}, {"3", "3"}};
    for (const auto& [tasti, pagina] : battute) {
        // The key has to replace the number in the box. Without the selection, typing "2" after
        // the 3 left by the arrows would make a two-digit number outside the document.
        text2->selectAll();
        QTest::keyClicks(text2, tasti);
        QTest::keyClick(text2, Qt::Key_Return);
        EXPECT_EQ(testo("Text2"), pagina) << tasti;
        EXPECT_EQ(r.Page(), QString(pagina).toInt()) << tasti;
        // Return in the page box must be used up there and not close the window.
        EXPECT_TRUE(finestra.isVisible());
    }
    QTest::keyClicks(text2, "x");
    EXPECT_EQ(testo("Text2"), "3");
    // The zoom beside the page.
    EXPECT_EQ(finestra.findChild<QLabel*>("LabZoom")->text(), "100 %");
    // Kept as the reference at 100 %. At 200 % the page widget must be twice as wide, give or take
    // 2 pixels of rounding.
    const QSize cento = finestra.findChild<QWidget*>("PCT")->size();
    for (int i = 0; i < 10; ++i) Premi(&finestra, "ZoomPiu");
    EXPECT_EQ(finestra.ZoomPercent(), 200);
    EXPECT_EQ(finestra.findChild<QLabel*>("LabZoom")->text(), "200 %");
    EXPECT_NEAR(finestra.findChild<QWidget*>("PCT")->width(), cento.width() * 2, 2);
    for (int i = 0; i < 10; ++i) Premi(&finestra, "ZoomMeno");
    EXPECT_EQ(finestra.ZoomPercent(), 20);
    // Any value other than "Stampato" would do: it shows that the print itself changed the signal,
    // and that it was not already there.
    p.Stampa.SegnaleFinestre = "Cedolina";
    RispondiFile(file);
    Premi(&finestra, "StampaTutto");
    EXPECT_EQ(p.Stampa.SegnaleFinestre, "Stampato");
    EXPECT_EQ(PaginePdf(file), 3);
    const QRectF scuro = ZonaScura(file);
    // The title was drawn in the box from (30, 40) to (150, 60). One millimetre more on each side
    // gives origin 29, 39 and size 122 by 22.
    EXPECT_TRUE(QRectF(29, 39, 122, 22).contains(scuro)) << scuro.x() << " " << scuro.y() << " " << scuro.width();
    EXPECT_GT(scuro.width(), 10);
    // The printer list holds the PDF printer, shown as the listing printer.
    auto* combo = finestra.findChild<QComboBox*>("Combo1");
    ASSERT_NE(combo, nullptr);
    EXPECT_NE(combo->findText("PDF"), -1);
    EXPECT_EQ(p.Impostazioni.StampanteTabulato, combo->itemText(0).toStdString());
    EXPECT_TRUE(domande.caselle.empty());

    // The last constructor argument selects the listing variant, which has its own title and no
    // printer list.
    AnteprimaPagine tabulato(p, domande, true);
    EXPECT_EQ(tabulato.windowTitle(), "Anteprima Tabulato:");
    EXPECT_EQ(tabulato.findChild<QComboBox*>("Combo1"), nullptr);
}

TEST_F(Stampa, PreviewWindowOfTheCommandEngine) {
    const std::string file = Pdf("selezione.pdf");
    MotoreReport report(p, domande, nullptr);
    DideVazer& m = report.Motore();
    m.Anteprima(true);
    for (int i = 1; i <= 6; ++i) {
        m.FontSize(14);
        m.PrintLeft(20, 20, "Pagina " + std::to_string(i));
        // No new page after the sixth text, or the document would end with a blank seventh page
        // and the counts below would be off by one.
        if (i < 6) m.NewPage();
    }
    bool aperta = false;
    report.Ospite().Preparata = [&](F_Anteprima& f) {
        aperta = true;
        EXPECT_EQ(f.windowTitle(), "Anteprima di stampa");
        auto* zoom = f.findChild<QComboBox*>("CmbZoom");
        // The 49 entries go from 10 to 250 in steps of 5, so entry i stands for 10 + 5 * i per
        // cent: index 18 is 100 %, index 38 is 200 % and index 48 is 250 %.
        ASSERT_EQ(zoom->count(), 49);
        EXPECT_EQ(zoom->itemText(0), "10 %");
        EXPECT_EQ(zoom->itemText(48), "250 %");
        EXPECT_EQ(zoom->currentText(), "100 %");
        auto* text1 = f.findChild<QLineEdit*>("Text1");
        auto* pag = f.findChild<QLineEdit*>("TxtPag");
        EXPECT_EQ(text1->text(), "6");
        EXPECT_EQ(pag->text(), "1");
        Premi(&f, "Indietro");
        EXPECT_EQ(pag->text(), "1");
        Premi(&f, "Avanti");
        EXPECT_EQ(pag->text(), "2");
        Premi(&f, "Ultima");
        Premi(&f, "Avanti");
        EXPECT_EQ(pag->text(), "6");
        Premi(&f, "Prima");
        EXPECT_EQ(f.PaginaVisualizzata(), 1);
        // Typing a page: digits only; 0 and numbers past the last are refused.
        for (const char* sbagliato : {"0", "9"}) {
            pag->setText(sbagliato);
            QTest::keyClick(pag, Qt::Key_Return);
        }
        // The recorder keeps every message box in order and is not emptied between steps. This
        // exact count therefore needs the steps before it to have shown none; the later checks
        // look at the last entry instead.
        ASSERT_EQ(domande.caselle.size(), 2u);
        EXPECT_EQ(domande.caselle[1].Testo, "Numero di pagina non valido");
        pag->setText("3");
        QTest::keyClick(pag, Qt::Key_A);
        EXPECT_EQ(pag->text(), "3");
        QTest::keyClick(pag, Qt::Key_Return);
        EXPECT_EQ(f.PaginaVisualizzata(), 3);
        // The page shown is drawn on the sheet.
        const QImage foglio = f.Foglio();
        bool scuro = false;
        for (int y = 0; y < foglio.height() && !scuro; ++y)
            for (int x = 0; x < foglio.width() && !scuro; ++x) scuro = qGray(foglio.pixel(x, y)) < 100;
        EXPECT_TRUE(scuro);
        // Zoom steps resize the sheet; "Zoom" goes back to 100 %.
        const int larghezza100 = f.findChild<QWidget*>("PicPrinter")->width();
        zoom->setCurrentIndex(38);  // 200 %
        EXPECT_NEAR(f.findChild<QWidget*>("PicPrinter")->width(), 2 * larghezza100, 2);
        Premi(&f, "Zoom");
        EXPECT_EQ(zoom->currentText(), "100 %");
        // The delete question: No keeps the page, Yes deletes it.
        domande.risposte = {RispostaNo};
        Premi(&f, "Elimina");
        EXPECT_EQ(domande.caselle.back().Testo, "Eliminare la pagina corrente n° 3 ?");
        EXPECT_EQ(domande.caselle.back().Titolo, "Conferma eliminazione pagina");
        EXPECT_EQ(text1->text(), "6");
        domande.risposte = {RispostaSi};
        Premi(&f, "Elimina");
        EXPECT_EQ(text1->text(), "5");
        // The engine's own count has to follow the window's. The page selection is filled from the
        // engine next, and its range and messages depend on there being 5 pages.
        EXPECT_EQ(m.PagineTotAnteprima(), 5);

        // The page selection: its messages, then pages 2..4 of 5 on three sheets.
        F_SelPagine sel(p, domande, &f);
        sel.Init(m);
        auto* da = sel.findChild<QLineEdit*>("Text1_0");
        auto* a = sel.findChild<QLineEdit*>("Text1_1");
        EXPECT_EQ(da->text(), "1");
        EXPECT_EQ(a->text(), "5");
        struct Caso {
            const char *da, *a, *messaggio;
        };
        // Each case trips one check, and the message tells which came first. In 7 to 9 both ends
        // are past the 5 pages, yet the start is the one reported; 5 to 3 is refused for its order
        // although both pages exist.
        for (const Caso c : {Caso{"", "3", "Pagina DA non valida"},
                             {"5", "3", "Pagina DA non può essere maggiore di Pagina A"},
                             {"7", "9", "Pagina DA non valida le pagine totali sono 5"},
                             {"2", "9", "Pagina A non valida  le pagine totali sono 5"}}) {
            da->setText(c.da);
            a->setText(c.a);
            EXPECT_FALSE(sel.VerificaCoerenza());
            EXPECT_EQ(domande.caselle.back().Testo, c.messaggio);
            EXPECT_EQ(domande.caselle.back().Titolo, "Seleziona pagine da stampare:");
        }
        da->setText("2");
        a->setText("4");
        RispondiFile(file);
        // Messages from the refused ranges are already recorded, so the count is noted here and
        // only those added by the print are reported as failures.
        const auto prima = domande.caselle.size();
        sel.findChild<QPushButton*>("Command1_0")->click();
        EXPECT_EQ(PaginePdf(file), 3);
        for (auto i = prima; i < domande.caselle.size(); ++i) ADD_FAILURE() << domande.caselle[i].Titolo << ": " << domande.caselle[i].Testo;
        // Switches from the range to the list of single pages. Nothing is selected there yet, so
        // the check must refuse even though the range 2 to 4 is still valid.
        sel.findChild<QRadioButton*>("Option1_1")->setChecked(true);
        EXPECT_FALSE(sel.VerificaCoerenza());
        EXPECT_EQ(domande.caselle.back().Testo, "Nessun numero di pagina è stato selezionato");
        auto* lista = sel.findChild<QListWidget*>("List1");
        ASSERT_EQ(lista->count(), 5);
        EXPECT_EQ(lista->item(0)->text(), "Pagina       1");
        // Picks page 5 first and then page 2. Both must stay selected, as the label's count and
        // the two-page PDF confirm.
        lista->item(4)->setSelected(true);
        lista->item(1)->setSelected(true);
        EXPECT_EQ(sel.findChild<QLabel*>("LabNumSel")->text(), "Pagine selezionate 2");
        RispondiFile(Pdf("lista.pdf"));
        sel.findChild<QPushButton*>("Command1_0")->click();
        EXPECT_EQ(PaginePdf(Pdf("lista.pdf")), 2);
        // Return, wherever it is not taken, presses "CONFERMA".
        sel.show();
        lista->setFocus();
        RispondiFile(Pdf("invio.pdf"));
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_EQ(PaginePdf(Pdf("invio.pdf")), 2);
        sel.hide();

        // "Stampa" opens the same window modally.
        QString aperto;
        // Waits for the next modal window. It has to be set before "Stampa" is triggered, since
        // that call comes back only after the window has been closed here.
        QuandoModale([&](QWidget* w) {
            aperto = w->objectName();
            w->close();
        });
        Premi(&f, "Stampa");
        EXPECT_EQ(aperto, "F_SelPagine");
        QTimer::singleShot(0, &f, &QDialog::reject);
    };
    m.EndDoc();
    EXPECT_TRUE(aperta);
    // Once EndDoc has returned, the recorded preview pages are gone and the engine counts none.
    EXPECT_EQ(m.PagineTotAnteprima(), 0);
}

TEST_F(Stampa, PlainMessageBoxesOfTheEnginesThroughQMessageBox) {
    DomandeQt qt(nullptr);
    QString testo, titolo;
    QuandoModale([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        testo = box->text();
        titolo = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    Casella c;
    c.Icona = IconaCasella::Domanda;
    c.Pulsanti = PulsantiCasella::SiNo;
    c.Titolo = "Quintastella";
    c.Testo = "Visualizzare ulteriori errori ?";
    EXPECT_EQ(qt.MostraCasella(c), RispostaNo);
    EXPECT_EQ(testo, "Visualizzare ulteriori errori ?");
    EXPECT_EQ(titolo, "Quintastella");
}

TEST_F(Stampa, PrinterChoiceByNameAndThePropertiesDialog) {
    EXPECT_TRUE(ElencoStampanti().contains("PDF"));
    EXPECT_FALSE(ScegliStampante(p, "Nessuna stampante"));
    EXPECT_EQ(StampanteCorrente(p), "PDF");
    // A blank or unknown name shows nothing; a known one a modal dialog with an owner.
    QWidget proprietario;
    QString aperto;
    Qt::WindowModality modo = Qt::NonModal;
    // Stays pending across the two calls that must open nothing, and is used up by the third. An
    // empty aperto after the first two therefore proves that no dialog appeared, and " PDF " shows
    // that blanks around a name are ignored.
    QuandoModale([&](QWidget* w) {
        aperto = w->objectName();
        modo = w->windowModality();
        static_cast<QDialog*>(w)->reject();
    });
    ApriProprietaStampante(p, domande, &proprietario, "   ");
    ApriProprietaStampante(p, domande, &proprietario, "Nessuna stampante");
    EXPECT_TRUE(aperto.isEmpty());
    ApriProprietaStampante(p, domande, &proprietario, " PDF ");
    EXPECT_EQ(aperto, "ProprietaStampante");
    EXPECT_NE(modo, Qt::NonModal);
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/pagine.txt"));  // cancelled: nothing kept

    // A 10 mm top margin confirmed with OK: the next printouts start 5 mm lower
    // than on the 5 mm of the PDF printer, after a restart too; a 1 mm left
    // margin stays out of the unprintable 5 mm.
    QuandoModale([&](QWidget* w) {
        auto* unita = w->findChild<QComboBox*>("unitCombo");
        ASSERT_NE(unita, nullptr);
        // The margin boxes hold numbers in the unit currently chosen, so millimetres must be
        // selected before 10 and 1 are entered.
        for (int i = 0; i < unita->count(); ++i)
            if (unita->itemText(i).contains("mm")) unita->setCurrentIndex(i);
        auto* alto = w->findChild<QDoubleSpinBox*>("topMargin");
        auto* sinistra = w->findChild<QDoubleSpinBox*>("leftMargin");
        ASSERT_TRUE(alto && sinistra);
        alto->setValue(10);
        sinistra->setValue(1);
        static_cast<QDialog*>(w)->accept();
    });
    ApriProprietaStampante(p, domande, &proprietario, "PDF");
    // The list is built after the dialog was confirmed, so the second program starts on the same
    // folder with the margins already stored, as after a restart.
    for (Programma* q : {&p, std::make_unique<Programma>(c.Percorso(), 10).release()}) {
        // Takes back ownership of the released second program, which is deleted at the end of its
        // pass. For p, which belongs to the fixture, it holds null, or p would be deleted twice.
        std::unique_ptr<Programma> riavviato(q == &p ? nullptr : q);
        q->Stampa.StampanteCorrente = StampantePdf;
        StampanteQt stampante(*q, nullptr);
        const MisureStampante m = stampante.MisureCorrenti();
        EXPECT_NEAR(m.OffsetYMm, 10, 0.01);
        EXPECT_NEAR(m.OffsetXMm, 5, 0.01);
        // The sheet's 297 mm less the new 10 mm at the top and the unchanged 5 mm at the bottom
        // leave 282 mm.
        EXPECT_NEAR(m.AltezzaMm, 297 - 10 - 5, 0.01);
    }
    EXPECT_TRUE(domande.chieste.empty());
}

TEST_F(Stampa, CaptureAndComboLookup) {
    QWidget finestra;
    finestra.resize(400, 120);
    finestra.setStyleSheet("background: rgb(10, 200, 10)");
    finestra.show();
    // Text typed and selected, with the focus and its caret in the box.
    auto* testo = new QLineEdit("Auguri, Mario!", &finestra);
    testo->setGeometry(10, 10, 200, 30);
    testo->show();
    testo->setStyleSheet("background: white; color: black; selection-background-color: rgb(200, 0, 200)");
    finestra.activateWindow();
    testo->setFocus();
    testo->selectAll();
    QApplication::processEvents();
    const QImage img = CatturaForm(&finestra);
    // The size on screen, at four device pixels a screen pixel: 384 dots an inch on paper.
    EXPECT_EQ(img.deviceIndependentSize().toSize(), QSize(400, 120));
    EXPECT_EQ(img.width(), 1600);
    // Device pixel (800, 240) is point (200, 60) on screen at four pixels each. That is below the
    // text box, which ends at 40, so the window's green must show there.
    EXPECT_GT(qGreen(img.pixel(800, 240)), 150);
    EXPECT_NEAR(ImmagineStampabile(img)->LarghezzaMm(), 400 * 25.4 / 96, 0.5);
    EXPECT_GE(ImmagineStampabile(img)->Dpi, 300);
    // The text prints without its selection; the box keeps it afterwards.
    int selezionati = 0, scritti = 0;
    // The text box in device pixels: 10 to 40 down and 10 to 210 across, times four. Inside it the
    // loop counts pixels in the magenta of the selection and pixels dark enough to be letters.
    for (int y = 40; y < 160; ++y)
        for (int x = 40; x < 840; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 60 && c.blue() > 150) ++selezionati;
            if (qGray(c.rgb()) < 80) ++scritti;
        }
    EXPECT_EQ(selezionati, 0);
    EXPECT_GT(scritti, 100);
    EXPECT_EQ(testo->selectedText(), "Auguri, Mario!");
    EXPECT_TRUE(testo->hasFocus());

    QComboBox combo;
    for (int i = 0; i <= 48; ++i) combo.addItem(QString("%1 %").arg(10 + 5 * i));
    EXPECT_TRUE(SelezionaVoceCombo("100 %", &combo));
    EXPECT_EQ(combo.currentText(), "100 %");
    EXPECT_TRUE(SelezionaVoceCombo("100", &combo));
    EXPECT_EQ(combo.currentText(), "100 %");
    // A value that is not in the list returns false and also clears the choice: the index becomes
    // -1 and does not stay on "100 %".
    EXPECT_FALSE(SelezionaVoceCombo("300", &combo));
    EXPECT_EQ(combo.currentIndex(), -1);
    QComboBox due;
    due.addItems({"Arial", "arial narrow", "Courier"});
    EXPECT_TRUE(SelezionaVoceCombo("ARIAL", &due));
    // Case is ignored, and both "Arial" and "arial narrow" fit the text. The later one is expected
    // to win, even over the entry that equals the whole name.
    EXPECT_EQ(due.currentIndex(), 1);
}

TEST_F(Stampa, PreviewGridUnderThePageAndPanningByDrag) {
    MotoreReport report(p, domande, nullptr);
    DideVazer& m = report.Motore();
    m.Anteprima(true);
    m.PrintLeft(20, 20, "x");
    bool aperta = false;
    report.Ospite().Preparata = [&](F_Anteprima& f) {
        aperta = true;
        auto grigi = [&] {
            const QImage img = f.Foglio();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(192, 192, 192);
            return n;
        };
        EXPECT_EQ(grigi(), 0);
        Premi(&f, "Griglia");
        EXPECT_GT(grigi(), 1000);
        Premi(&f, "Griglia");
        EXPECT_EQ(grigi(), 0);

        // At 250 % the sheet is larger than the area: dragging it scrolls, within the limits.
        f.findChild<QComboBox*>("CmbZoom")->setCurrentIndex(48);
        auto* foglio = f.findChild<QWidget*>("PicPrinter");
        auto* hs = f.findChild<QScrollBar*>("HScroll1");
        auto* vs = f.findChild<QScrollBar*>("VScroll1");
        // The bar needs room beyond 20, or the drag below would stop at its maximum and the
        // expected value would prove nothing.
        ASSERT_GT(hs->maximum(), 20);
        auto invia = [&](QEvent::Type tipo, QPoint punto, Qt::MouseButton pulsante) {
            // A move reports the left button as held, even in the right-button drag further down.
            // That drag must still not scroll, so it is the press that has to start the panning.
            QMouseEvent e(tipo, QPointF(punto), QPointF(foglio->mapToGlobal(punto)), pulsante,
                          tipo == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(pulsante),
                          Qt::NoModifier);
            QApplication::sendEvent(foglio, &e);
        };
        const QPoint pos0 = foglio->pos();
        invia(QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
        invia(QEvent::MouseMove, QPoint(124, 300), Qt::NoButton);  // 20 mm left, 26 mm down
        invia(QEvent::MouseButtonRelease, QPoint(124, 300), Qt::LeftButton);
        // 76 pixels to the left at 96 an inch are 76 * 25.4 / 96, about 20.1 mm, which gives 20.
        // The 250 % zoom does not enter into it: scaled by it, the same drag would come to about
        // 8.
        EXPECT_EQ(hs->value(), 20);
        EXPECT_EQ(vs->value(), 0);  // the vertical axis would go below 0: it stays
        EXPECT_LT(foglio->pos().x(), pos0.x());
        invia(QEvent::MouseButtonPress, QPoint(200, 200), Qt::RightButton);
        invia(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton);
        EXPECT_EQ(hs->value(), 20);
        QTimer::singleShot(0, &f, &QDialog::reject);
    };
    m.EndDoc();
    EXPECT_TRUE(aperta);
}

// The preview's bar across shows only where the sheet is wider than its area
// (at 100 % it showed with nothing to scroll), and its room then goes to the
// sheet's area.
TEST_F(Stampa, PreviewBarAcrossOnlyForASheetWiderThanItsArea) {
    bool aperta = false;
    SullAnteprimaDiUnaRiga(p, domande, nullptr, [&](F_Anteprima& f) {
        aperta = true;
        auto* zoom = f.findChild<QComboBox*>("CmbZoom");
        auto* hs = f.findChild<QScrollBar*>("HScroll1");
        auto* area = f.findChild<QWidget*>("PicContainer");
        zoom->setCurrentIndex(zoom->findData(100));
        EXPECT_TRUE(hs->isHidden());
        EXPECT_EQ(hs->maximum(), 0);
        // With the bar hidden, the area reaches down to where the bar's lower edge would be; with
        // it shown, the area must end above the bar's top.
        EXPECT_EQ(area->geometry().bottom(), hs->geometry().bottom());
        zoom->setCurrentIndex(48);  // 250 %
        EXPECT_FALSE(hs->isHidden());
        EXPECT_GT(hs->maximum(), 0);
        EXPECT_LT(area->geometry().bottom(), hs->geometry().top());
    });
    EXPECT_TRUE(aperta);
}

// Every line of the poster prints whole, on printers of 5 (PDF), 3.4 and
// 6.35 mm margins: a line wider than the printable width is drawn smaller,
// and no ink comes nearer than 4.9 mm to an edge of the sheet.
TEST_F(Stampa, PosterLinesPrintWholeAwayFromTheEdges) {
    UsaStampantiProva stampanti;
    stampanti.Aggiungi("Margini34", 3.4, c / "margini34.pdf");
    stampanti.Aggiungi("Margini635", 6.35, c / "margini635.pdf");
    const std::pair<const char*, std::string> casi[] = {
        {"PDF", Pdf("poster.pdf")}, {"Margini34", Pdf("margini34.pdf")}, {"Margini635", Pdf("margini635.pdf")}};
    for (const auto& [stampante, file] : casi) {
        SCOPED_TRACE(stampante);
        p.Impostazioni.StampanteTabulato = stampante;
        Montepremi finestra(p, domande);
        QuandoAperta("frm_PrinterPreview", [&](QWidget* w) {
            // Only the PDF printer asks for a file name. The two test printers were given their
            // output file when they were added, so no reply is prepared for them.
            if (std::string(stampante) == "PDF") RispondiFile(file);
            Premi(w, "StampaTutto");
            qobject_cast<QDialog*>(w)->reject();
        });
        finestra.findChild<QPushButton*>("PulsanteGiu_0")->click();
        const std::vector<ParolaPdf> parole = ParolePdf(file);
        ASSERT_FALSE(parole.empty());
        // Each category line, the slogans and the combination, to their last character.
        std::string tutto;
        // The PDF is read back word by word. Joining the words with blanks lets a whole line be
        // searched for, so a line cut short at its end is not found.
        for (const ParolaPdf& w : parole) tutto += w.Testo + " ";
        for (const char* riga : {"5+2 0 €.1.234.567", "5+1 0 €.1.234.567", "5 0 €.1.234.567", "4+2 0 €.1.234.567",
                                 "4+1 0 €.1.234.567", "Per Vincere bisogna Giocare!!!",
                                 "Realizzate in questa Ricevitoria!!!", "04-22-35-43-44--02-06"})
            EXPECT_NE(tutto.find(riga), std::string::npos) << riga;
        const QRectF dentro(4.9, 4.9, 210 - 9.8, 297 - 9.8);
        for (const ParolaPdf& w : parole) EXPECT_TRUE(dentro.contains(w.Riquadro)) << w.Testo;
        // The word boxes cover text alone. The rendered page is measured as well, so that bands
        // and other drawing also keep 4.9 mm from the edges.
        const QImage pagina = PrimaPaginaPdf(file);
        ASSERT_FALSE(pagina.isNull());
        EXPECT_GE(MargineInchiostro(pagina), 4.9);
    }
    EXPECT_TRUE(domande.chieste.empty());
}

// The red band of the first slogan is the slogan's background: on printers of
// 2.5, 3.4 and 5 mm margins it ends at least as far from the right edge as it
// starts from the left, never within 4.9 mm of it (it ran to the letters'
// limit, 4.5 mm from the edge of a 2.5 mm printer).
TEST_F(Stampa, PosterBandEndsAsFarFromTheRightEdgeAsItStartsFromTheLeft) {
    UsaStampantiProva stampanti;
    for (const double margine : {2.5, 3.4, 5.0}) {
        SCOPED_TRACE(margine);
        const QString nome = "Margini" + QString::number(margine);
        stampanti.Aggiungi(nome, margine, c / (nome.toStdString() + ".pdf"));
        p.Impostazioni.StampanteTabulato = nome.toStdString();
        Montepremi finestra(p, domande);
        QRectF fascia;
        double larghezza = 0;
        QuandoAperta("frm_PrinterPreview", [&](QWidget* w) {
            const InchiostroPagina pagina = MisuraInchiostro(qobject_cast<AnteprimaPagine*>(w)->Preview(), 1);
            // The ink is looked up by the text as it was drawn, so the slogan has to go through
            // the same widening, with the same 40, as on the poster.
            fascia = pagina.Di(AllargaTesto("Realizzate in questa Ricevitoria!!!", 40));
            larghezza = pagina.LarghezzaMm;
            qobject_cast<QDialog*>(w)->reject();
        });
        finestra.findChild<QPushButton*>("PulsanteGiu_0")->click();
        // An empty rectangle has its right edge at 0, so the distance from the right would be the
        // whole page width and both checks below would pass without a band.
        ASSERT_FALSE(fascia.isEmpty());
        const double sinistra = fascia.left(), destra = larghezza - fascia.right();
        EXPECT_GE(destra, 4.9);
        EXPECT_GE(destra, sinistra - 0.3) << sinistra;
    }
    EXPECT_TRUE(domande.chieste.empty());
}

// The report preview's printer button opens the same page set-up as every
// "Propietà.": the margins shown are the ones the printouts use (a 3.4 mm
// printer shows 3.4 mm, not 0), in millimetres; no orientation and no pages
// per sheet are offered (neither would be kept); what OK confirms is kept for
// that printer and the document stays portrait.
TEST_F(Stampa, ThePrinterButtonOfTheReportPreviewOffersWhatPrints) {
    UsaStampantiProva stampanti;
    stampanti.Aggiungi("Margini34", 3.4, c / "margini34.pdf");
    ASSERT_TRUE(ScegliStampante(p, "Margini34"));
    MotoreReport report(p, domande, nullptr);
    DideVazer& m = report.Motore();
    m.Orientation(1);
    m.Anteprima(true);
    m.PrintLeft(20, 20, "Riga");
    bool vista = false;
    report.Ospite().Preparata = [&](F_Anteprima& f) {
        // Set inside the preview's callback, just before the button is pressed, so that it meets
        // the set-up dialog and not the preview, which is closed separately by the queued reject.
        QuandoModale([&](QWidget* w) {
            vista = true;
            EXPECT_EQ(w->objectName(), "ProprietaStampante");
            for (const char* voce : {"groupBox_3", "portrait", "landscape", "pagesPerSheetButtonGroup", "pagesPerSheetCombo"})
                if (auto* x = w->findChild<QWidget*>(voce)) {
                    // Visibility is asked relative to the dialog, so the answer depends on whether
                    // the control or a parent inside the dialog was hidden, not on whether the
                    // dialog is on screen yet. A control that is absent passes too.
                    EXPECT_FALSE(x->isVisibleTo(w)) << voce;
                }
            auto* unita = w->findChild<QComboBox*>("unitCombo");
            ASSERT_NE(unita, nullptr);
            EXPECT_NE(unita->currentText().indexOf("mm"), -1) << unita->currentText().toStdString();
            for (const char* lato : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"})
                EXPECT_NEAR(w->findChild<QDoubleSpinBox*>(lato)->value(), 3.4, 0.01) << lato;
            w->findChild<QDoubleSpinBox*>("topMargin")->setValue(10);
            static_cast<QDialog*>(w)->accept();
        });
        Premi(&f, "ShowPrinter");
        QTimer::singleShot(0, &f, [&f] { f.reject(); });
    };
    m.EndDoc();
    EXPECT_TRUE(vista);
    EXPECT_EQ(p.Stampa.Impostazioni.Orientamento, 1);
    // A new printer object made after the dialog reads what was kept: 10 mm at the top from OK,
    // while the left margin, which was not touched, is still the printer's 3.4 mm.
    StampanteQt stampante(p, nullptr);
    EXPECT_NEAR(stampante.MisureCorrenti().OffsetYMm, 10, 0.01);
    EXPECT_NEAR(stampante.MisureCorrenti().OffsetXMm, 3.4, 0.01);
    EXPECT_TRUE(std::filesystem::exists(c / "nebu/pagine.txt"));
}
