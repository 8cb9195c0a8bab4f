/*
 * Works the windows that open, save, merge, copy and import systems through their real widgets,
 * found by object name, then checks the program's state, the files in a scratch folder and the
 * recorded messages. Some tests build one window and replace its reading or file-choosing hook;
 * others start the main window and run menu commands by name. A command that opens a modal window
 * blocks, so its handler is registered with QuandoModale first. Likewise, answers to questions go
 * into d.risposte before the click; questions put are kept in d.caselle and notices in d.chieste.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/app/TestoFile.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "gui/system/Cadenze.h"
#include "gui/app/GestioneSalva.h"
#include "gui/system/GestioneSistemi.h"
#include "gui/system/GestioneUnione.h"
#include "gui/system/Importa.h"
#include "gui/system/ImportaDaTesto.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaFinestreFile.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/SolaLettura.h"
#include "support/TestataProva.h"

namespace fs = std::filesystem;

namespace {

// The program started in a scratch folder, its columns saved with the system.
struct ProgrammaAvviato : ::testing::Test {
    // Declaration order matters: the program is built on the folder's path, the main window on the
    // program and the recorder, and s refers into p. Destruction runs the other way, so the window
    // goes before what it uses.
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    Quintastella principale{p, d};
    SistemaCorrente& s = p.Sistema;
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running on a program that did not
        // start.
        ASSERT_TRUE(principale.Avvia());
        // Set after the start, so the tests begin with this value whatever the start did to the
        // options. With it a save writes the ".cna" of columns beside the ".sse".
        p.Varie.SalvaColonneConSistema = 1;
    }
};

// "Apri" from the menu, choosing the row of the system `nome`.
void ApriDallElenco(Quintastella& principale, Programma& p, const QString& nome) {
    // With slot 21 at 1 the list window closes itself after opening a system. At 0 it would stay
    // open, and the modal command below would not return.
    p.Impostazioni.PosizioniFinestre[21] = 1;
    QuandoModale([nome](QWidget* w) {
        auto* griglia = w->findChild<QTableWidget*>("MSFGestioneS");
        // Column 1 holds the name. If no row matches, the current row stays selected and is opened
        // instead, so callers check NomeSistema afterwards.
        for (int r = 0; r < griglia->rowCount(); ++r)
            if (griglia->item(r, 1)->text() == nome) griglia->setCurrentCell(r, 1);
        w->findChild<QPushButton*>("CommApri")->click();
    });
    // Runs last because it returns only when the modal window has closed; the handler above does
    // its work in the meantime.
    principale.Esegui("MenuFile_2");
}

}  // namespace

// Keystrokes are filtered and lowercased as they arrive, while blanks at the ends stay in the box
// and are cut only when Return accepts the name. Refusals put their reason in LabMotivo and leave
// the text as it was.
TEST(GestioneSalva, RegoleDelNome) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    GestioneSalva f(p, "Proposta-Libera");
    f.show();
    auto* nome = f.findChild<QLineEdit*>("TextNome");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text(), "Proposta-Libera");  // the proposal is not filtered
    nome->clear();
    QTest::keyClicks(nome, "  Ab-.C 1");
    // Ctrl+V must not type a "v": the text expected below goes straight from "1" to "è".
    QTest::keyClick(nome, Qt::Key_V, Qt::ControlModifier);
    // The event is built by hand with an unknown key code, so the box has to judge the letter by
    // the event's text. The euro sign below is sent in the same way.
    QKeyEvent accentata(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("è"));
    QApplication::sendEvent(nome, &accentata);
    QTest::keyClicks(nome, "2  ");
    EXPECT_EQ(nome->text(), QString::fromUtf8("  ab-.c 1è2  "));
    auto* motivo = f.findChild<QLabel*>("LabMotivo");
    EXPECT_EQ(motivo->text(), "");
    QTest::keyClicks(nome, "/");  // refused, with its reason
    EXPECT_EQ(nome->text(), QString::fromUtf8("  ab-.c 1è2  "));
    EXPECT_EQ(motivo->text(), "Il carattere  /  non è ammesso nel nome di un file.");
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"));
    QApplication::sendEvent(nome, &euro);
    EXPECT_TRUE(nome->text().endsWith(QString::fromUtf8("€")));
    EXPECT_EQ(f.findChild<QLabel*>("LabNome")->text(), "Nome del sistema:");
    // An empty name is not taken: the box stays, and says why.
    nome->setText("   ");
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(motivo->text(), "Scrivere il nome del sistema.");
    // A character past the longest name is refused aloud, never dropped unseen.
    nome->setText(QString(69, 'a'));
    motivo->clear();
    QTest::keyClicks(nome, "bc");
    EXPECT_EQ(nome->text(), QString(69, 'a') + "b");
    EXPECT_EQ(motivo->text(), QString::fromUtf8("Il nome può avere al più 70 caratteri."));
    // The box is full at 70, but typing over one selected letter gives 70 - 1 + 1 = 70, so the
    // limit must count the selection as already gone.
    nome->setSelection(0, 1);  // typed over a selection it still fits
    motivo->clear();
    QTest::keyClicks(nome, "z");
    EXPECT_EQ(nome->text(), "z" + QString(68, 'a') + "b");
    EXPECT_EQ(motivo->text(), "");
    nome->setText("  mio sistema  ");
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(f.TestoComando(), "mio sistema");

    // Escape returns an empty text although the box still held the proposal "quv0", so a caller
    // can tell a cancelled box from an accepted name.
    GestioneSalva g(p, "quv0");
    g.show();
    QTest::keyClick(g.findChild<QLineEdit*>("TextNome"), Qt::Key_Escape);
    EXPECT_EQ(g.TestoComando(), "");
}

// One system has 120 columns and a type, the other has neither, which covers both kinds of row.
// The reading itself is replaced, so the test sees what the window asks for and what it does with
// the result.
TEST(GestioneSistemi, ElencoEApertura) {
    CartellaProva c;
    c.Scrivi("quv/colonne.sse", TestataSistemaProva(120, "Integrale"));
    c.Scrivi("quv/Senza.SSE", TestataSistemaProva(0, ""));
    Programma p(c.Percorso(), 100);
    // Slot 21 decides whether the window closes after opening a system; it starts at 0 here and is
    // switched to 1 before the second opening.
    p.Impostazioni.PosizioniFinestre[21] = 0;
    DomandeProva d;
    std::vector<std::pair<std::string, int>> letture;
    int cambi = 0;
    GestioneSistemi f(p, d, false, [&] { ++cambi; });
    // Replaces the reading: it notes the name and mode asked for, then fills the system fields the
    // window relies on afterwards. The 120 final columns set here are what ColonneDaRielaborare
    // must hold after a re-working. The progress callback has to answer true, that is, carry on.
    f.Leggi = [&](Programma& q, const std::string& nome, uint8_t modo, const Avanzamento& avanza) {
        letture.emplace_back(nome, modo);
        EXPECT_TRUE(avanza(1, 2));
        q.Sistema.NomeSistema = nome;
        q.Sistema.ModoRielaborazione = modo;
        q.Sistema.NumColonneFinali = nome == "colonne" ? 120 : 0;
        EsitoFile e;
        e.Riuscito = true;
        return e;
    };
    f.show();
    auto* griglia = f.findChild<QTableWidget*>("MSFGestioneS");
    ASSERT_EQ(griglia->rowCount(), 2);
    EXPECT_EQ(griglia->item(0, 0)->text(), "Integrale");
    EXPECT_EQ(griglia->item(0, 1)->text(), "colonne");
    EXPECT_EQ(griglia->item(0, 2)->text(), " 120");
    // An empty type in the header is shown as an unknown system and gets another background than a
    // known one. The name "Senza.SSE" is listed in lowercase and without its extension.
    EXPECT_EQ(griglia->item(1, 0)->text(), "Sistema Sconosciuto");
    EXPECT_EQ(griglia->item(1, 1)->text(), "senza");
    EXPECT_EQ(griglia->item(0, 0)->background().color(), QColor(255, 192, 192));
    EXPECT_EQ(griglia->item(1, 0)->background().color(), QColor(255, 224, 192));
    // Cyan marks the name of the current row; once row 1 becomes current, this cell must lose its
    // brush again.
    EXPECT_EQ(griglia->item(0, 1)->background().color(), QColor(0, 255, 255));
    EXPECT_EQ(f.findChild<QLineEdit*>("Text1")->text(), "colonne");

    auto* rielabora = f.findChild<QCheckBox*>("CheckRical");
    // Re-working is offered because the current row has columns. Its frame of choices appears only
    // after the box is ticked.
    EXPECT_TRUE(rielabora->isEnabled());
    EXPECT_FALSE(f.findChild<QGroupBox*>("Frame3")->isVisible());
    rielabora->click();
    EXPECT_TRUE(f.findChild<QGroupBox*>("Frame3")->isVisible());
    f.findChild<QPushButton*>("CommApri")->click();
    ASSERT_EQ(letture.size(), 1u);
    // The ticked box reaches the reader as mode 1; an untouched one gives mode 0, as the other row
    // shows.
    EXPECT_EQ(letture[0], (std::pair<std::string, int>{"colonne", 1}));
    EXPECT_EQ(p.Sistema.ModoRielaborazione, 1);
    EXPECT_EQ(p.Sistema.ColonneDaRielaborare, 120);
    EXPECT_EQ(cambi, 1);
    EXPECT_TRUE(f.isVisible());  // slot 21 is 0: the window stays

    // The row without columns: no re-working, opened plain.
    QTest::keyClick(griglia, Qt::Key_Down);  // a key in the list opens the current row
    griglia->setCurrentCell(1, 2);
    EXPECT_FALSE(rielabora->isEnabled());
    EXPECT_EQ(f.findChild<QLineEdit*>("Text1")->text(), "senza");
    EXPECT_EQ(griglia->item(0, 1)->background().style(), Qt::NoBrush);
    p.Impostazioni.PosizioniFinestre[21] = 1;
    // visualItemRect is measured in viewport coordinates, so the mouse events are sent to the
    // viewport and not to the table itself.
    const QRect cella = griglia->visualItemRect(griglia->item(1, 1));
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
    QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
    // The last entry is checked, not the count, because the key pressed above may have recorded a
    // reading of its own. The mode is 0 although the box was ticked for the previous row, since a
    // row without columns cannot be re-worked.
    EXPECT_EQ(letture.back(), (std::pair<std::string, int>{"senza", 0}));
    EXPECT_EQ(p.Sistema.ModoRielaborazione, 0);
    EXPECT_EQ(p.ParametroComune, DoppioClicElenco);
    EXPECT_FALSE(f.isVisible());  // slot 21 is 1: closed after the opening
}

// Delete asks before it removes, and an empty list must ignore both Delete and the open button.
// The replaced reader counts its calls, so an opening by accident would show.
TEST(GestioneSistemi, EliminaETastiDellElenco) {
    CartellaProva c;
    c.Scrivi("quv/uno.sse", TestataSistemaProva(5, "A"));
    c.Scrivi("quv/uno.cna", "x");
    c.Scrivi("quv/uno.par", "partecipante");
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    int letture = 0;
    GestioneSistemi f(p, d);
    f.Leggi = [&](Programma&, const std::string&, uint8_t, const Avanzamento&) {
        ++letture;
        return EsitoFile{};
    };
    f.show();
    auto* griglia = f.findChild<QTableWidget*>("MSFGestioneS");
    // F1 is a key the list must not treat as an opening, so the counter stays at 0 and no notice
    // appears.
    QTest::keyClick(griglia, Qt::Key_F1);
    EXPECT_EQ(letture, 0);
    EXPECT_TRUE(d.chieste.empty());
    // Two answers for one Delete: Yes removes the system with its columns, and No keeps "uno.par",
    // which is still there afterwards.
    d.risposte = {RispostaSi, RispostaNo};
    QTest::keyClick(griglia, Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(c / "quv/uno.sse"));
    EXPECT_FALSE(fs::exists(c / "quv/uno.cna"));
    EXPECT_TRUE(fs::exists(c / "quv/uno.par"));
    ASSERT_EQ(griglia->rowCount(), 1);  // the last row is emptied
    EXPECT_EQ(griglia->item(0, 1)->text(), "");
    // Earlier notices are cleared so that the check below speaks just for the two commands given
    // on the emptied row.
    d.chieste.clear();
    QTest::keyClick(griglia, Qt::Key_Delete);
    f.findChild<QPushButton*>("CommApri")->click();
    EXPECT_TRUE(d.chieste.empty());
    EXPECT_EQ(letture, 0);
}

// The name "archivio" is opened only after a question. No means the reader is not called at all;
// Yes means it is called with mode 1 and the re-working box is ticked, though nobody clicked it.
TEST(GestioneSistemi, ArchivioSoloInRielaborazione) {
    CartellaProva c;
    c.Scrivi("quv/archivio.sse", TestataSistemaProva(300, "Archivio"));
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    std::vector<int> modi;
    GestioneSistemi f(p, d);
    f.Leggi = [&](Programma&, const std::string&, uint8_t modo, const Avanzamento&) {
        modi.push_back(modo);
        return EsitoFile{};
    };
    f.show();
    d.risposte = {RispostaNo};
    f.ApriCorrente();
    EXPECT_TRUE(modi.empty());
    d.risposte = {RispostaSi};
    f.ApriCorrente();
    EXPECT_EQ(modi, std::vector<int>{1});
    EXPECT_TRUE(f.findChild<QCheckBox*>("CheckRical")->isChecked());
}

// The third constructor argument chooses what is listed: the empty one shows the ".cna" files of
// quv, "PicchettoPiu" the saved files of picchetto. The choice is then read with NomeSelezionato,
// with its extension in the first mode ("primo.cna") and without it in the second ("pesi").
TEST(GestioneUnione, ModiDelSelettore) {
    CartellaProva c;
    c.Scrivi("quv/primo.cna", "x");
    // The column count shown beside "primo" comes from this header, as the ".cna" written above
    // holds just one letter.
    c.Scrivi("quv/primo.sse", TestataSistemaProva(8, "Tipo"));
    c.Scrivi("picchetto/pesi.txt", "x");
    // This file lies in the same folder but must not be listed: the one row expected below is
    // "pesi".
    c.Scrivi("picchetto/picchetto.txt", "x");
    Programma p(c.Percorso(), 100);
    DomandeProva d;

    GestioneUnione colonne(p, d, "");
    colonne.show();
    EXPECT_EQ(colonne.windowTitle(), "Apri sistemi colonnari:");
    auto* griglia = colonne.findChild<QTableWidget*>("MSFGestioneS");
    EXPECT_EQ(griglia->item(0, 2)->text(), " 8");
    griglia->setCurrentCell(0, 2);
    colonne.findChild<QPushButton*>("CommApri")->click();
    EXPECT_EQ(colonne.NomeSelezionato(), "primo.cna");

    GestioneUnione pesi(p, d, "PicchettoPiu");
    pesi.show();
    EXPECT_EQ(pesi.windowTitle(), "Apri Colonne Picchetto Salvate");
    auto* grigliaPesi = pesi.findChild<QTableWidget*>("MSFGestioneS");
    ASSERT_EQ(grigliaPesi->rowCount(), 1);
    EXPECT_EQ(grigliaPesi->item(0, 0)->text(), "Picchetto");
    QTest::keyClick(grigliaPesi, Qt::Key_Return);
    EXPECT_EQ(pesi.NomeSelezionato(), "pesi");

    // Annulla leaves the caller's value; the empty row of an empty folder
    // chooses nothing (never a bare ".cna").
    GestioneUnione annullato(p, d, "");
    annullato.show();
    annullato.findChild<QPushButton*>("ComChiudi")->click();
    EXPECT_EQ(annullato.NomeSelezionato(), "");

    // One Yes covers the pair: the column file and the ".sse" of the same name are both removed.
    d.risposte = {RispostaSi};
    GestioneUnione elimina(p, d, "");
    elimina.show();
    QTest::keyClick(elimina.findChild<QTableWidget*>("MSFGestioneS"), Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(c / "quv/primo.cna"));
    EXPECT_FALSE(fs::exists(c / "quv/primo.sse"));
    // With the list emptied the open button chooses nothing, and the window stays open for another
    // try.
    elimina.findChild<QPushButton*>("CommApri")->click();
    EXPECT_EQ(elimina.NomeSelezionato(), "");
    EXPECT_TRUE(elimina.isVisible());
}

// The second scratch folder plays the removable drive. The test exports a pair, imports one file
// back, then exports to a path that does not exist; the same button does all three, and its
// caption follows the direction chosen.
TEST(Importa, CopiaInUnaCartellaEFallimento) {
    CartellaProva c;
    CartellaProva chiavetta;
    c.Scrivi("quv/mio.sse", "sistema");
    c.Scrivi("quv/mio.cna", "colonne");
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    Importa f(p, d);
    f.show();
    EXPECT_EQ(f.findChild<QPushButton*>("CommApri")->text(), "Esporta");
    f.ScegliUnita(QString::fromStdString(chiavetta.Percorso().string()));
    auto* griglia = f.findChild<QTableWidget*>("MSFGestioneS");
    EXPECT_EQ(griglia->item(0, 0)->text(), "Sistema");
    EXPECT_EQ(griglia->item(0, 1)->text(), "mio");
    f.findChild<QPushButton*>("CommApri")->click();
    // One row of the list is a pair: the header and the column file must both arrive.
    EXPECT_EQ(chiavetta.Leggi("mio.sse"), "sistema");
    EXPECT_EQ(chiavetta.Leggi("mio.cna"), "colonne");
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, " Sistema trasferito:");
    EXPECT_EQ(d.chieste[0].Righe[2], "sull'unità con successo.");

    // Import from the folder: Pippo.SSE arrives as pippo.sse.
    chiavetta.Scrivi("Pippo.SSE", "pippo");
    f.findChild<QRadioButton*>("Option1_1")->click();
    EXPECT_EQ(f.findChild<QPushButton*>("CommApri")->text(), "Importa");
    EXPECT_EQ(f.findChild<QLabel*>("Label1")->text(), "Importa Sistema da dischetto.");
    // The drive now lists two systems: "mio", exported a moment ago, and "pippo". The latter has
    // no column file, and its ".sse" alone is enough for the import.
    ASSERT_EQ(griglia->rowCount(), 2);
    griglia->setCurrentCell(1, 1);
    EXPECT_EQ(griglia->item(1, 1)->text(), "pippo");
    QTest::keyClick(griglia, Qt::Key_Space);
    EXPECT_EQ(c.Leggi("quv/pippo.sse"), "pippo");

    // A folder that cannot be written: the failure is reported, no success.
    f.findChild<QRadioButton*>("Option1_0")->click();
    // The direction is set back to export first, because the failure wanted here is a write to the
    // drive. Neither folder of this path exists.
    f.ScegliUnita(QString::fromStdString((chiavetta.Percorso() / "non" / "esiste").string()));
    d.chieste.clear();
    f.findChild<QPushButton*>("CommApri")->click();
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, " Errore Scrittura, lettura:");
}

// A copy over a name already at the destination asks first, in the words of
// "Salva col nome": No (the box closed alike) leaves both files of the pair
// as they were, Sì replaces the pair.  Export and import alike.
TEST(Importa, SuUnNomeEsistenteChiedePrima) {
    for (const bool esporta : {true, false}) {
        SCOPED_TRACE(esporta ? "export" : "import");
        CartellaProva c, chiavetta;
        // Origin and destination swap with the direction, and so do the prefixes: an export goes
        // from "quv/" to the root of the drive, an import the other way. The checks below are then
        // written once for both.
        const CartellaProva& origine = esporta ? c : chiavetta;
        const CartellaProva& destinazione = esporta ? chiavetta : c;
        const std::string da = esporta ? "quv/" : "", a = esporta ? "" : "quv/";
        origine.Scrivi(da + "mio.sse", "nuovo sistema");
        origine.Scrivi(da + "mio.cna", "nuove colonne");
        destinazione.Scrivi(a + "mio.sse", "vecchio sistema");
        destinazione.Scrivi(a + "mio.cna", "vecchie colonne");
        Programma p(c.Percorso(), 100);
        DomandeProva d;
        Importa f(p, d);
        f.show();
        f.ScegliUnita(QString::fromStdString(chiavetta.Percorso().string()));
        // The window opens in export mode, so just the import case has to change the option; the
        // list then shows the drive's files.
        if (!esporta) f.findChild<QRadioButton*>("Option1_1")->click();
        auto* griglia = f.findChild<QTableWidget*>("MSFGestioneS");
        ASSERT_EQ(griglia->item(0, 1)->text(), "mio");
        // One answer is supplied per click. Closing the box counts as No, so both rounds must
        // leave the old pair untouched.
        for (const int risposta : {RispostaNo, RispostaAnnulla}) {
            d.risposte = {risposta};
            f.findChild<QPushButton*>("CommApri")->click();
            EXPECT_EQ(destinazione.Leggi(a + "mio.sse"), "vecchio sistema");
            EXPECT_EQ(destinazione.Leggi(a + "mio.cna"), "vecchie colonne");
            EXPECT_TRUE(d.chieste.empty());  // nothing copied, nothing told
        }
        // Two refused rounds gave two questions, one per pair and not one per file; the accepted
        // round below brings them to 3.
        ASSERT_EQ(d.caselle.size(), 2u);
        EXPECT_EQ(d.caselle[0].Titolo, "Nome sistema = mio.cna");
        EXPECT_EQ(d.caselle[0].Testo, "File già esistente  = mio.cna\nSostituire il file?");
        d.risposte = {RispostaSi};
        f.findChild<QPushButton*>("CommApri")->click();
        EXPECT_EQ(destinazione.Leggi(a + "mio.sse"), "nuovo sistema");
        EXPECT_EQ(destinazione.Leggi(a + "mio.cna"), "nuove colonne");
        ASSERT_EQ(d.chieste.size(), 1u);
        EXPECT_EQ(d.chieste[0].Titolo, " Sistema trasferito:");
        EXPECT_EQ(d.caselle.size(), 3u);
    }
}

// Choosing a group puts its numbers in play and discards results worked out for the earlier
// forecast. "Cadenze 1" is the numbers ending in 1: 1, 11, 21, 31 and 41.
TEST(Cadenze, GruppiNelPronostico) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    // 21 belongs to the group chosen below, so its state must change from NumeroCapogioco to
    // NumeroInGioco with the others.
    p.Sistema.StatoNumeri[21] = NumeroCapogioco;
    int ridisegni = 0;
    Cadenze f(p, [&] { ++ridisegni; });
    f.show();
    EXPECT_EQ(ridisegni, 0);  // opening applies nothing
    auto* lista = f.findChild<QComboBox*>("Combo1_0");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->currentText(), "Cadenze");
    EXPECT_EQ(f.findChild<QComboBox*>("Combo1_19")->currentText(), "Sestine di Renard 7");
    EXPECT_EQ(f.findChild<QComboBox*>("Combo1_22")->count(), 29);
    p.Sistema.NumColonneCondizionate = p.Sistema.NumColonneFinali = 9;  // a result of the old forecast
    const int indice = lista->findText("Cadenze 1");
    lista->setCurrentIndex(indice);
    // Qt emits activated when a user picks an entry, not when code sets the index, so the test
    // emits it itself.
    emit lista->activated(indice);
    for (int n : {1, 11, 21, 31, 41}) EXPECT_EQ(p.Sistema.StatoNumeri[n], NumeroInGioco) << n;
    EXPECT_EQ(ridisegni, 1);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    emit lista->activated(0);  // the family heading changes nothing
    // Counting over 1 to 50 also shows that no number outside the group was put in play.
    int inGioco = 0;
    for (int n = 1; n <= 50; ++n) inGioco += p.Sistema.StatoNumeri[n] == NumeroInGioco;
    EXPECT_EQ(inGioco, 5);
}

// Follows "Salva col nome" from the menu with the save service replaced, so the test sees when and
// under which name a save is asked for. The same main window is then used to check the windows
// other commands open.
TEST(FinestreFile, SalvaColNomeDalMenu) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva d;
    Quintastella principale(p, d);
    ASSERT_TRUE(principale.Avvia());
    std::vector<std::string> salvati;
    // Notes the system's name at the moment of saving and reports success; the name must already
    // be the new one when the service is called.
    principale.Servizi.SalvaSistema = [&] {
        salvati.push_back(p.Sistema.NomeSistema);
        return true;
    };
    principale.AggiornaComandi();
    // The capital letter is typed on purpose: the box lowercases it, so the service and the window
    // title must both show "vincente".
    QuandoModale([](QWidget* w) {
        auto* nome = w->findChild<QLineEdit*>("TextNome");
        nome->clear();
        QTest::keyClicks(nome, "Vincente");
        QTest::keyClick(nome, Qt::Key_Return);
    });
    principale.Esegui("MenuFile_5");
    EXPECT_EQ(salvati, std::vector<std::string>{"vincente"});
    EXPECT_TRUE(p.Sistema.SistemaSviluppato);
    EXPECT_TRUE(principale.windowTitle().endsWith("vincente.cna"));

    // Each modal window gets its own handler. "archivio" passes the name box but is refused after
    // it: the service is not called a second time, the system keeps its old name and the last
    // notice gives the reason.
    QuandoModale([](QWidget* w) {
        auto* nome = w->findChild<QLineEdit*>("TextNome");
        nome->setText("archivio");
        QTest::keyClick(nome, Qt::Key_Return);
    });
    principale.Esegui("MenuFile_5");
    EXPECT_EQ(salvati.size(), 1u);
    EXPECT_EQ(p.Sistema.NomeSistema, "vincente");
    EXPECT_EQ(d.chieste.back().Righe[1], "Non è possibile salvare un sistema col nome ''archivio''");

    // The forecast window offers no close box; its button 5 opens the
    // ready-made designs window.
    auto* pronostico = principale.Area()->findChild<QWidget*>("Pronostico");
    ASSERT_NE(pronostico, nullptr);
    EXPECT_FALSE(pronostico->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(pronostico->findChild<QPushButton*>("CalcSviluppo_5")->isEnabled());

    // "Chiudi" of the number groups closes their frame too.
    principale.Esegui("Cadenze");
    // Counts the frames, not the windows inside them. A frame may have lost its inner widget,
    // hence the null test before the name is read.
    auto cadenzeAperte = [&] {
        int n = 0;
        for (QMdiSubWindow* w : principale.Area()->subWindowList())
            n += w->widget() && w->widget()->objectName() == "Cadenze";
        return n;
    };
    ASSERT_EQ(cadenzeAperte(), 1);
    principale.Area()->findChild<QPushButton*>("Command1")->click();
    // deleteLater posts a DeferredDelete event that waits for an event loop. Delivering these
    // events here completes the deletion; otherwise the frame could still be in the list when it
    // is counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cadenzeAperte(), 0);

    // "Apri" and "Import\\Export" open their windows.
    for (const char* voce : {"MenuFile_2", "MenuFile_6"}) {
        QString vista;
        // Closing the window lets Esegui return. The name stays empty if no modal window came up,
        // which is what the check after the command detects.
        QuandoModale([&vista](QWidget* w) {
            vista = w->objectName();
            w->close();
        });
        principale.Esegui(voce);
        EXPECT_FALSE(vista.isEmpty()) << voce;
    }
}

// While this window is open the option to save columns is forced to 1; the test starts it at 0 so
// that its return to 0 at the end can be seen. The inner block exists to destroy the window before
// that last check.
TEST(ImportaDaTesto, OpzioneColonneEImportazione) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(p.Sistema.Colonne.Alloca(100));
    p.Sistema.NomeSistema = "quv7";
    p.Varie.SalvaColonneConSistema = 0;
    // The lines differ on purpose: blanks with one trailing, commas, then just three numbers. The
    // first two give a column each and the short one gives none, hence the 2 final columns below.
    c.Scrivi("colonne.txt", "05 12 23 34 45 \r\n1,2,3,4,5\r\n7 8 9\r\n");
    DomandeProva d;
    int cambi = 0;
    {
        ImportaDaTesto f(p, d, [&] { ++cambi; });
        f.show();
        EXPECT_EQ(p.Varie.SalvaColonneConSistema, 1);
        auto* rielabora = f.findChild<QCheckBox*>("CheckRical");
        rielabora->click();
        EXPECT_TRUE(rielabora->isChecked());
        EXPECT_TRUE(f.findChild<QLabel*>("Label1")->text().startsWith("Le colonne verranno aggiunte"));

        f.ScegliFile = [] { return QString(); };  // the dialog cancelled: nothing happens
        f.ApriTesto();
        EXPECT_EQ(cambi, 0);
        EXPECT_EQ(p.Sistema.NumColonneFinali, 0);

        f.findChild<QRadioButton*>("OptAggiungi_1")->click();
        EXPECT_TRUE(f.findChild<QLabel*>("Label1")->text().startsWith("Le colonne caricate"));
        // The same hook now returns a real path, so the command that did nothing before carries
        // the import through and calls the change callback once.
        f.ScegliFile = [&] { return QString::fromStdString((c / "colonne.txt").string()); };
        f.ApriTesto();
        EXPECT_EQ(cambi, 1);
        EXPECT_EQ(p.Sistema.NumColonneFinali, 2);
        EXPECT_EQ(p.Sistema.ModoRielaborazione, 1);
        // 8 occurs only in the short third line; it is in play afterwards even though that line
        // gave no column.
        EXPECT_EQ(p.Sistema.StatoNumeri[8], NumeroInGioco);
        // The name is read back from the program and not assumed to be still "quv7".
        EXPECT_TRUE(fs::exists(c / ("quv/" + p.Sistema.NomeSistema + ".cna")));
        f.findChild<QPushButton*>("Command1")->click();
    }
    EXPECT_EQ(p.Varie.SalvaColonneConSistema, 0);
}

using FinestreFileAvviate = ProgrammaAvviato;

// A full round trip on disk: save under a name, start a new system, open the saved one. The values
// used differ from an empty system in numbers, euro numbers, a condition and columns, so anything
// not written or not read back shows up.
TEST_F(FinestreFileAvviate, SalvaNuovoERiapri) {
    for (int n : {2, 9, 17, 25, 33, 41}) s.StatoNumeri[n] = NumeroInGioco;
    s.StatoNumeri[9] = NumeroCapogioco;
    s.StatoEuroNumeri[3] = s.StatoEuroNumeri[5] = 1;
    p.Condizioni.CondAttiva[12] = 1;
    const uint8_t colonne[2][5] = {{2, 9, 17, 25, 33}, {9, 17, 25, 33, 41}};
    // Rows and positions of the column store count from 1, those of the array from 0.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) s.Colonne(r + 1, k + 1) = colonne[r][k];
    // The three counts are set together to agree with the two rows just stored.
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = 2;
    s.SistemaModificato = true;
    // A copy, since the new system started below clears the state it is compared with.
    const auto pronostico = s.StatoNumeri;

    QuandoModale([](QWidget* w) {
        auto* nome = w->findChild<QLineEdit*>("TextNome");
        nome->setText("sei numeri");
        QTest::keyClick(nome, Qt::Key_Return);
    });
    principale.Esegui("MenuFile_5");
    ASSERT_TRUE(fs::exists(c / "quv/sei numeri.sse"));
    ASSERT_TRUE(fs::exists(c / "quv/sei numeri.cna"));

    // The new system wipes the name, the columns and condition 12. Without this step the checks
    // after reopening would pass on values still in memory.
    principale.Esegui("MenuFile_1");
    EXPECT_NE(s.NomeSistema, "sei numeri");
    EXPECT_EQ(s.NumColonneFinali, 0);
    EXPECT_EQ(p.Condizioni.CondAttiva[12], 0);

    ApriDallElenco(principale, p, "sei numeri");
    EXPECT_EQ(s.NomeSistema, "sei numeri");
    EXPECT_EQ(s.StatoNumeri, pronostico);
    EXPECT_EQ(s.StatoEuroNumeri[3], 1);
    EXPECT_EQ(p.Condizioni.CondAttiva[12], 1);
    ASSERT_EQ(s.NumColonneFinali, 2);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(s.Colonne(r + 1, k + 1), colonne[r][k]);
    EXPECT_TRUE(principale.windowTitle().endsWith("sei numeri.cna"));
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(d.chieste.empty()) << d.chieste.front().Titolo;
}

// A column file with a line written twice, opened from "Apri": every line
// is a column of the system, and one notice names both counts.
TEST_F(FinestreFileAvviate, ApriUnFileDiColonneConUnaRigaDoppia) {
    const uint8_t colonne[3][5] = {{2, 9, 17, 25, 33}, {9, 17, 25, 33, 41}, {1, 2, 3, 4, 5}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 5; ++k) s.Colonne(r + 1, k + 1) = colonne[r][k];
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = 3;
    s.NomeSistema = "doppia";
    s.SistemaSviluppato = true;
    // Writes a consistent pair first, with 3 columns in the header and 3 lines in the column file;
    // just the column file is altered afterwards.
    ASSERT_TRUE(SalvaSistema(p).Riuscito);
    const std::string cna = c.Leggi("quv/doppia.cna");
    c.Scrivi("quv/doppia.cna", cna.substr(0, 34) + cna.substr(17));  // the second line twice

    principale.Esegui("MenuFile_1");
    ApriDallElenco(principale, p, "doppia");
    ASSERT_EQ(s.NomeSistema, "doppia");
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Righe[0], "Il file delle colonne ( doppia.cna ) non concorda con il sistema:");
    EXPECT_EQ(d.chieste[0].Righe[1], "il sistema indica 3 colonne, il file ha 4 righe.");
    EXPECT_EQ(d.chieste[0].Righe[3], "Sono state lette 4 colonne.");
    ASSERT_EQ(s.NumColonneFinali, 4);
    EXPECT_EQ(s.Colonne(3, 1), 9);  // the copy stays
    EXPECT_EQ(s.Colonne(4, 5), 5);  // and the last column is not lost
}

// A whole column file opened from "Apri" in a folder that cannot be written:
// the system fits in memory, so it opens with every column and no message.
TEST(FinestreFile, ApriInUnaCartellaNonScrivibileConTutteLeColonne) {
    // The 7 here leads to the 21 columns expected after the development, the number of ways to
    // take 5 numbers out of 7.
    FinestraProva w(100, 7);
    w.f.Servizi.AvviaSviluppo();
    ASSERT_EQ(w.p.Sistema.NumColonneInMemoria, 21);
    // Copied before the new system clears the store: 21 rows of 5 bytes, lying one after the other
    // from row 1.
    std::vector<uint8_t> sviluppate(w.p.Sistema.Colonne.Riga(1), w.p.Sistema.Colonne.Riga(1) + 5 * 21);
    w.p.Varie.SalvaColonneConSistema = 1;
    w.p.Sistema.NomeSistema = "sola";
    ASSERT_TRUE(SalvaSistema(w.p).Riuscito);
    w.f.Esegui("MenuFile_1");
    ASSERT_EQ(w.p.Sistema.NumColonneFinali, 0);

    // Made read-only after the save, which still needed to write there. The object is named so
    // that it lives until the end of the test.
    CartellaSolaLettura sola(w.c / "quv");
    // Confirms that the folder really refuses writes. Where permissions do not bind the user
    // running the test, it stops here and does not pass for nothing.
    ASSERT_NE(ProvaScrittura(w.c / "quv"), 0);
    ApriDallElenco(w.f, w.p, "sola");
    ASSERT_EQ(w.p.Sistema.NomeSistema, "sola");
    EXPECT_TRUE(w.d.chieste.empty()) << w.d.chieste.front().Righe[0] << "\n" << w.d.chieste.front().Righe[1];
    ASSERT_EQ(w.p.Sistema.NumColonneInMemoria, 21);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 21);
    // Compares all 105 bytes in order, so a lost, repeated or moved column would show even with
    // the right count.
    EXPECT_TRUE(std::equal(sviluppate.begin(), sviluppate.end(), w.p.Sistema.Colonne.Riga(1)));
}

// "Salva colonne su file di testo" with a name typed without an extension
// writes the columns to that name with ".txt", which the import's filter shows.
TEST(FinestreFile, ColonneSuTestoPrendonoLEstensioneDelFiltro) {
    FinestraProva w(100, 6);
    w.f.Servizi.AvviaSviluppo();
    // Six numbers give six columns of five, which is also the count of lines expected in the text
    // file.
    ASSERT_EQ(w.p.Sistema.NumColonneInMemoria, 6);
    // The column commands are enabled before the menu entry is run, and the dialog's answer is set
    // before it opens.
    w.f.AbilitaComandiColonne();
    RispondiFile((w.c / "quv" / "mie").string());
    w.f.Esegui("MenuFile_8");
    const std::string scritto = w.c.Leggi("quv/mie.txt");
    // One line end per column, so 6 also shows that the last line is terminated.
    EXPECT_EQ(std::count(scritto.begin(), scritto.end(), '\n'), 6);
    EXPECT_FALSE(std::filesystem::exists(w.c / "quv" / "mie"));
}
