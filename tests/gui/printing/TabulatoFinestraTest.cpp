/*
 * Drives the listing, bet slip, poster and printer set-up windows by clicking their widgets, found
 * by object name, and checks pages, notices, files and printing state. Most windows are modal: the
 * call that opens one returns only after it closes, so what happens inside is registered with
 * QuandoAperta before the trigger or click, and nested windows nest their hooks. Hooks report
 * through local variables, checked once the opening call has returned. Expected page counts come
 * from running Tabulato directly on the same Programma, not from fixed figures.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/program/Programma.h"
#include "core/printing/Tabulato.h"
#include "core/printing/cPrinterPreview.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/program/Quintastella.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/StampaTab.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/StampanteDecimi.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/StampaPdf.h"

namespace {

// The type defaults to QPushButton, so only other widgets name theirs. The check is an EXPECT
// because ASSERT macros cannot be used in a function that returns a value.
template <class T = QPushButton> T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

// The pages of the previews opened while `azione` runs (each closed at once).
int PagineAnteprima(const QString& nome, const std::function<void()>& azione) {
    // Stays 0 when no preview opens or its page field holds no number, so a caller comparing with
    // a positive count notices both.
    int pagine = 0;
    // Registered before azione runs, since the click inside it waits on the modal preview; the
    // reject is what lets it return.
    QuandoAperta(nome, [&](QWidget* w) {
        pagine = Trova<QLineEdit>(w, "Text1")->text().toInt();
        qobject_cast<QDialog*>(w)->reject();
    });
    azione();
    return pagine;
}

// Watches for a modal window that must not open: closes it and notes it.
// The watch ends with the scope, so it never reaches a later test.
struct MaiAperta {
    QTimer timer;
    bool vista = false;
    explicit MaiAperta(const QString& nome) {
        // The lambda holds `this`, which is sound because the timer is a member: it dies with the
        // object and takes the connection along.
        QObject::connect(&timer, &QTimer::timeout, [this, nome] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == nome) {
                vista = true;
                qobject_cast<QDialog*>(w)->reject();
            }
        });
        // Polling also works inside a modal window's own event loop, where the test's code is held
        // up and could not look for itself.
        timer.start(5);
    }
};

// Counts the pages the window should give by composing the same listing without any window. With
// soloColonne only the columns are listed and the section flags play no part in choosing the call.
int PagineAttese(Programma& p, std::array<bool, 6> sezioni, bool soloColonne = false) {
    StampanteDecimi s;
    DomandeProva d;
    StatoStampa stato;
    // Copied before the preview and the listing receive p.Stampa, and put back after EndDoc, so
    // that the window under test starts from the state it would have had without this trial run.
    const StatoStampa prima = p.Stampa;
    cPrinterPreview r(s, d, p.Stampa);
    Tabulato t(p.Sistema, p.Stampa, p.Condizioni, p.Varie, p.Tabelle, r, {12, 4, 25});
    t.Sezioni = sezioni;
    t.ApriDocumento();
    if (soloColonne) t.ElencaColonneTabulato(d, true);
    else t.CompilaTabulato(d);
    r.EndDoc();
    p.Stampa = prima;
    return r.Pages();
}

// A developed system of the numbers 1..10 with a few conditions in force.
struct Tabulati : ::testing::Test {
    FinestraProva w{1000, 10};
    void SetUp() override {
        w.p.Stampa.StampanteCorrente = w.p.Impostazioni.StampanteTabulato = StampantePdf;
        ASSERT_TRUE(w.f.Servizi.AvviaSviluppo);
        w.f.Servizi.AvviaSviluppo();
        // Ten numbers taken five at a time: 10*9*8*7*6 / 120 = 252 columns. The page counts below
        // rest on this system, so set-up stops if it differs.
        ASSERT_EQ(w.p.Sistema.NumColonneInMemoria, 252);
        TabelleCondizioni& t = w.p.Condizioni;
        t.CondAttiva[1] = 1;
        t.StatiValori[1] = {0, 1, 1, 2, 0, 0};
        // A level within the accepted 0..40; the error test overwrites this same entry with 41.
        t.LivelliValori[1][3] = 2;
        t.CondAttiva[111] = 1;
        // Both ends are included, so 181 sums are switched on.
        for (int v = 20; v <= 200; ++v) t.StatiSomma[1][static_cast<std::size_t>(v)] = 1;
    }
    std::string Pdf(const std::string& nome) const { return (w.c / nome).string(); }
};

}  // namespace

TEST_F(Tabulati, MenuPreviewAndThreeCopiesOnThePdfPrinter) {
    Programma& p = w.p;
    const int pagine = PagineAttese(p, {true, true, true, true, true, true});
    // With 0 pages expected, a preview that never opened would also count 0 and pass; with one
    // page, the listing would not show that following pages are counted.
    ASSERT_GT(pagine, 1);
    const std::string pdf = Pdf("tabulato.pdf");
    QAction* voce = w.f.Azione("MenuStampa_3");
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(voce->isEnabled());
    // Checks inside a hook that never runs cannot fail, so the flag proves that the window did
    // open.
    bool aperta = false;
    int anteprima = 0;
    QuandoAperta("StampaTab", [&](QWidget* f) {
        aperta = true;
        EXPECT_TRUE(p.Stampa.AnteprimaTabulato);
        auto* tutto = Trova<QCheckBox>(f, "ChStampaSelez");
        tutto->click();
        EXPECT_EQ(tutto->text(), "Deseleziona Tutto");
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(Trova<QCheckBox>(f, QString("ChStampa_%1").arg(i))->isChecked());
        EXPECT_TRUE(Trova<QRadioButton>(f, "OptionCarattere_1")->isChecked());  // no caratt.txt: "Normale"
        anteprima = PagineAnteprima("Frm_P2", [&] { Trova(f, "AnteprimaStampa")->click(); });
        // Three copies on the PDF printer: one file, three times the pages.
        auto* copie = Trova<QLineEdit>(f, "TextCopie");
        copie->clear();
        // Typed as key events, because setText would bypass the field's filtering of input: the
        // "x" is dropped and the "3" stays.
        QTest::keyClicks(copie, "x3");
        EXPECT_EQ(copie->text(), "3");
        // The answer and the file name must be waiting before the click, which asks for both while
        // it prints.
        w.d.risposte.push_back(RispostaSi);
        RispondiFile(pdf);
        Trova(f, "PulsanteGiu_0")->click();
        EXPECT_EQ(w.d.chieste.back().Titolo, "Stampante in corso... PDF");
        EXPECT_EQ(p.Stampa.StatoStampa, 0);
        EXPECT_TRUE(Trova<QWidget>(f, "FrameS")->isHidden());
        // The choice made here is what the check of caratt.txt finds after the window has closed:
        // index 0, where the window had opened on 1.
        Trova<QRadioButton>(f, "OptionCarattere_0")->click();
        Trova(f, "PulsanteGiu_1")->click();
    });
    voce->trigger();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(anteprima, pagine);
    // One file holds all the copies: a listing of 4 pages would give 12.
    EXPECT_EQ(PaginePdf(pdf), 3 * pagine);
    // The PDF printer keeps a real printer's margins: no ink on the sheet's outer 5 mm.
    EXPECT_GE(MargineInchiostro(PrimaPaginaPdf(pdf)), 4.9);
    EXPECT_FALSE(p.Stampa.AnteprimaTabulato);
    EXPECT_EQ(w.c.Leggi("andor/caratt.txt"), " 0 \r\n");
}

TEST_F(Tabulati, AnnullaStopsTheRunAndAnErrorClosesTheWindow) {
    Programma& p = w.p;
    const std::string pdf = Pdf("annullato.pdf");
    {
        StampaTab f(p, w.d, &w.f);
        f.show();
        Trova<QCheckBox>(&f, "ChStampa_4")->setChecked(true);
        // "Annulla:" pressed while the listing is drawn: nothing is printed.
        QTimer::singleShot(0, &f, [&f] { Trova(&f, "PulsanteGiu_2")->click(); });
        w.d.risposte.push_back(RispostaSi);
        Trova(&f, "PulsanteGiu_0")->click();
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(p.Stampa.StatoStampa, 0);
        EXPECT_TRUE(p.Stampa.StampaInCorso.empty());
        EXPECT_TRUE(f.isVisible());
        f.close();
    }
    // A level outside 0..40: error 9, nothing shown, the window closes.
    p.Condizioni.LivelliValori[1][3] = 41;
    StampaTab f(p, w.d, &w.f);
    f.show();
    Trova<QCheckBox>(&f, "ChStampa_1")->setChecked(true);
    // Must be watching before the click: a preview opened by mistake would be modal and hold the
    // test there.
    MaiAperta anteprima("Frm_P2");
    Trova(&f, "AnteprimaStampa")->click();
    EXPECT_FALSE(anteprima.vista);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(w.d.chieste.back().Titolo, "Errore:");
    EXPECT_EQ(w.d.chieste.back().Righe[0], "Errore Imprevisto  N° =  9");
    // The error path too has to clear the job in progress, not just the normal end and "Annulla:".
    EXPECT_TRUE(p.Stampa.StampaInCorso.empty());
}

TEST_F(Tabulati, BetSlipTabulatoListsTheColumnsAndCloses) {
    Programma& p = w.p;
    for (const char* estensione : {".txx", ".txr"})
        std::filesystem::copy_file(CartellaDatiInstallati() / "nebu" / (std::string("FRANCIA") + estensione),
                                   w.c / ("nebu/FRANCIA" + std::string(estensione)));
    p.Varie.ModelloSchedina = 1;
    // The model number is set first because this call works from p.Varie, and the calibration read
    // next takes its name from there.
    ScegliModelloSchedina(p.Varie, p.Cartella);
    LeggiTaratura(p.Cartella, p.Varie.NomeTaratura, p.Impostazioni);
    // The empty braces leave all six sections off; the last argument asks for the columns alone,
    // as the slip window's button does.
    const int pagine = PagineAttese(p, {}, true);
    int anteprima = 0;
    bool chiusa = false;
    QuandoAperta("ImpostaStampa", [&](QWidget* f) {
        anteprima = PagineAnteprima("Frm_P2", [&] { Trova(f, "ComStampaTab")->click(); });
        // The listing window closed itself: the slip window is modal again.
        chiusa = QApplication::activeModalWidget() == f;
        Trova(f, "PulsanteGiu_1")->click();
    });
    ApriImpostaStampa(p, w.d, &w.f);
    EXPECT_EQ(anteprima, pagine);
    EXPECT_TRUE(chiusa);
    EXPECT_FALSE(p.Stampa.AnteprimaTabulato);
}

TEST_F(Tabulati, CloseDuringTheColumnsOnlyRunActsAsAnnulla) {
    Programma& p = w.p;
    MaiAperta anteprima("Frm_P2");
    StampaTab f(p, w.d, &w.f, true);
    // Runs only once exec() is turning events; the inner timer then queues the close for a later
    // turn, behind what is already waiting.
    QTimer::singleShot(0, &f, [&f] {
        // The run yields once before drawing: the close box then stops it.
        QTimer::singleShot(0, &f, [&f] { f.close(); });
    });
    f.exec();
    EXPECT_FALSE(anteprima.vista);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p.Stampa.StatoStampa, 0);
}

TEST_F(Tabulati, PosterPreviewSaveAndCancel) {
    Programma& p = w.p;
    QAction* voce = w.f.Azione("MenuStampa_7");
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(voce->isEnabled());
    int pagine = 0;
    QuandoAperta("Montepremi", [&](QWidget* f) {
        EXPECT_EQ(Trova<QLineEdit>(f, "TextT_1")->text(), "1.234.567");
        // This figure is followed through the test: saved by "OK:", looked for in the file as a
        // quoted "1", then read back when the window reopens.
        Trova<QLineEdit>(f, "TextQ_2")->setText("1");
        pagine = PagineAnteprima("frm_PrinterPreview", [&] { Trova(f, "PulsanteGiu_0")->click(); });
        Trova(f, "PulsanteGiu_1")->click();  // "OK:"
    });
    voce->trigger();
    EXPECT_EQ(pagine, 1);
    // Printed from its preview on the PDF printer, the poster keeps 5 mm off the sheet's edges.
    const std::string pdf = Pdf("montepremi.pdf");
    p.Stampa.StampanteCorrente = p.Impostazioni.StampanteTabulato = "PDF";
    QuandoAperta("Montepremi", [&](QWidget* f) {
        // Hooked from inside the outer window, before the click that opens the preview; that click
        // comes back only after the reject below.
        QuandoAperta("frm_PrinterPreview", [&](QWidget* anteprima) {
            RispondiFile(pdf);
            anteprima->findChild<QAction*>("StampaTutto")->trigger();
            qobject_cast<QDialog*>(anteprima)->reject();
        });
        Trova(f, "PulsanteGiu_0")->click();
        // Leaves by "Annulla", so the file read next is still the one saved by the first opening.
        Trova(f, "PulsanteGiu_2")->click();
    });
    voce->trigger();
    EXPECT_GE(MargineInchiostro(PrimaPaginaPdf(pdf)), 4.9);
    const std::string salvato = w.c.Leggi("nebu/montepremi.txt");
    EXPECT_NE(salvato.find("\"1\"\r\n"), std::string::npos);
    QuandoAperta("Montepremi", [&](QWidget* f) {
        EXPECT_EQ(Trova<QLineEdit>(f, "TextQ_2")->text(), "1");
        Trova<QLineEdit>(f, "TextQ_2")->setText("7");
        Trova(f, "PulsanteGiu_2")->click();  // "Annulla": the file stays
    });
    voce->trigger();
    // Compares the whole file, so the 7 typed before cancelling must have left no trace.
    EXPECT_EQ(w.c.Leggi("nebu/montepremi.txt"), salvato);

    // A save that fails is told, and the window stays open with the figures typed.
    std::filesystem::remove(w.c / "nebu/montepremi.txt");
    // A folder now has the file's name, so it cannot be opened for writing; the folder inside it
    // keeps it from being removed as an empty one.
    std::filesystem::create_directories(w.c / "nebu/montepremi.txt/bloccato");
    bool aperta = false;
    QuandoAperta("Montepremi", [&](QWidget* f) {
        Trova<QLineEdit>(f, "TextQ_3")->setText("2");
        Trova(f, "PulsanteGiu_1")->click();
        aperta = f->isVisible();
        EXPECT_EQ(Trova<QLineEdit>(f, "TextQ_3")->text(), "2");
        Trova(f, "PulsanteGiu_2")->click();
    });
    // Counted beforehand so that exactly one new notice is required, not merely a last one with
    // the right text.
    const std::size_t chieste = w.d.chieste.size();
    voce->trigger();
    EXPECT_TRUE(aperta);
    ASSERT_EQ(w.d.chieste.size(), chieste + 1);
    EXPECT_EQ(w.d.chieste.back().Righe[0], "Il prospetto montepremi non è stato salvato:");
    EXPECT_TRUE(w.d.chieste.back().Errore);  // shown with the error picture
    (void)p;
}

// "Imposta stampa": a printer chosen in it opens that printer's page set-up.
TEST_F(Tabulati, PrintSetUpOpensThePageSetUpOfThePrinterChosen) {
    QAction* voce = w.f.Azione("MenuStampa_4");
    ASSERT_NE(voce, nullptr);
    QString impostazione;
    QuandoAperta("ImpostaStampante", [&](QWidget* f) {
        auto* stampanti = Trova<QComboBox>(f, "Combo1");
        // On a list that is not editable, setCurrentText ignores an entry it lacks, so the
        // printer's presence is checked first.
        EXPECT_TRUE(stampanti->findText("PDF") >= 0);
        stampanti->setCurrentText("PDF");
        QuandoAperta("ProprietaStampante", [&](QWidget* d) {
            // Stays empty if the page set-up never opens, which the final comparison then reports.
            impostazione = d->objectName();
            qobject_cast<QDialog*>(d)->reject();
        });
        Trova(f, "ImpostaPagina")->click();
    });
    voce->trigger();
    EXPECT_EQ(impostazione, "ProprietaStampante");
}
