#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "core/ticketoffice/Clienti.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {
template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}
QString Cella(QWidget* w, const char* griglia, int r, int c) {
    const QTableWidgetItem* it = Trova<QTableWidget>(w, griglia)->item(r, c);
    return it ? it->text() : QString();
}
// Typed as a user does: each character to whatever has the focus then.
void Digita(const QString& testo) {
    for (const QChar ch : testo) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
}
}  // namespace

// From the menu: edit a customer in place, delete one, save; put a customer on
// the current system's sheet (asked twice for a twin); close with both changed.
TEST(DatiClienti, ModificaEliminaSalvaEChiusura) {
    FinestraProva t(100);
    t.p.Sistema.NomeSistema = "prova";
    t.c.Scrivi(FileClienti, "3\r\nRossi, Mario\r\n06 1\r\nVia Roma, 1\r\n\r\n1\r\nBianchi\r\n\r\n\r\n\r\n2\r\n\r\nx\r\n\r\n\r\n");
    bool vista = false;
    QuandoAperta("DatiClienti", [&](QWidget* w) {
        vista = true;
        auto* clienti = Trova<QTableWidget>(w, "MSFlNomiClienti");
        ASSERT_EQ(clienti->rowCount(), 2);  // the record without a name dropped
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 0), "3");
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 1), "Rossi, Mario");
        EXPECT_EQ(Trova<QComboBox>(w, "DataSchede")->currentText(), "prova.sse");
        EXPECT_TRUE(std::filesystem::exists(t.c / "quv/prova.par"));
        // In-place editing: a typed character opens the editor, Enter writes.
        clienti->setFocus();
        clienti->setCurrentCell(1, 2);
        QTest::keyClick(clienti, Qt::Key_A);
        auto* editore = Trova<QLineEdit>(w, "Text1");
        EXPECT_TRUE(editore->isVisible());
        editore->setText("055 7");
        QTest::keyClick(editore, Qt::Key_Return);
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 1, 2), "055 7");
        // Onto the sheet twice: the second asks, "No" adds nothing.
        clienti->setCurrentCell(0, 1);
        Trova<QPushButton>(w, "ComInserisci")->click();
        t.d.risposte.push_back(RispostaNo);
        Trova<QPushButton>(w, "ComInserisci")->click();
        EXPECT_EQ(t.d.chieste.back().Titolo, "Partecipante fià inserito:");
        auto* scheda = Trova<QTableWidget>(w, "MSFlPartec");
        EXPECT_EQ(scheda->rowCount(), 1);
        EXPECT_EQ(Cella(w, "MSFlPartec", 0, 1), "Rossi, Mario");
        // Delete the second customer.
        clienti->setCurrentCell(1, 1);
        t.d.risposte.push_back(RispostaSi);
        Trova<QPushButton>(w, "ComPulsanti_1")->click();
        EXPECT_EQ(t.d.chieste.back().Righe[2], "Eliminare la Riga N° =  1");  // the number as read
        if (editore->isVisible()) QTest::keyClick(editore, Qt::Key_Escape);
        EXPECT_EQ(clienti->rowCount(), 1);
        // Close: the database question first, "Annulla" keeps the window.
        t.d.risposte.push_back(RispostaAnnulla);
        w->close();
        EXPECT_TRUE(w->isVisible());
        // Then "Sì" to both.
        t.d.risposte.push_back(RispostaSi);
        t.d.risposte.push_back(RispostaSi);
        w->close();
    });
    t.f.Esegui("Ricevitori_4");
    EXPECT_TRUE(vista);
    const auto clienti = LeggiClienti(t.c.Percorso());
    ASSERT_EQ(clienti.size(), 1u);
    EXPECT_EQ(clienti[0][1], "Rossi, Mario");
    EXPECT_EQ(clienti[0][3], "Via Roma, 1");
    const auto scheda = LeggiScheda(t.c / "quv/prova.par");
    ASSERT_EQ(scheda.size(), 1u);
    EXPECT_EQ(scheda[0][0], "Rossi, Mario");
    EXPECT_EQ(t.d.chieste.back().Titolo, "Scheda Modificata:");
}

// Sorting by a header, the only row deleted, and "No" at both close questions.
TEST(DatiClienti, OrdinamentoEChiusuraSenzaSalvare) {
    FinestraProva t(100);
    t.c.Scrivi(FileClienti, "1\r\nZeta\r\n\r\n\r\n\r\n2\r\nAlfa\r\n\r\n\r\n\r\n");
    QuandoAperta("DatiClienti", [&](QWidget* w) {
        auto* clienti = Trova<QTableWidget>(w, "MSFlNomiClienti");
        clienti->horizontalHeader()->sectionPressed(1);
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 1), "Alfa");
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 0), "2");  // numbers move with their rows
        clienti->horizontalHeader()->sectionPressed(1);
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 1), "Zeta");
        // With the header current a confirmed deletion removes no row.
        t.d.risposte.push_back(RispostaSi);
        Trova<QPushButton>(w, "ComPulsanti_1")->click();
        EXPECT_EQ(clienti->rowCount(), 2);
        t.d.risposte.push_back(RispostaNo);
        w->close();
    });
    t.f.Esegui("Ricevitori_4");
    EXPECT_EQ(t.c.Leggi(FileClienti), "1\r\nZeta\r\n\r\n\r\n\r\n2\r\nAlfa\r\n\r\n\r\n\r\n");  // untouched
}

// Typed as a user types, on an empty database: the first row inserted is row
// 1; the key that opens a cell is its first character; Tab and Shift+Tab move
// from cell to cell; Escape drops the cell being edited and, with no cell
// open, closes the window (after the save question).  A window closed without
// a change writes no database.
TEST(DatiClienti, CelleDigitateComeUnUtente) {
    FinestraProva t(100);
    t.p.Sistema.NomeSistema = "prova10";
    bool vista = false;
    QuandoAperta("DatiClienti", [&](QWidget* w) {
        vista = true;
        auto* clienti = Trova<QTableWidget>(w, "MSFlNomiClienti");
        auto* editore = Trova<QLineEdit>(w, "Text1");
        const auto tasto = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }));
        Trova<QPushButton>(w, "ComPulsanti_0")->click();  // "Inserisci Riga"
        EXPECT_EQ(clienti->rowCount(), 1);
        EXPECT_TRUE(editore->isVisible());
        Digita("Mario Rossi");
        tasto(Qt::Key_Tab);
        Digita("0612345");
        tasto(Qt::Key_Tab);
        Digita("Via Roma, 5");
        tasto(Qt::Key_Tab);
        Digita("Anna");
        tasto(Qt::Key_Backtab, Qt::ShiftModifier);  // back to "Indirizzo"
        const char* attese[] = {"1", "Mario Rossi", "0612345", "Via Roma, 5", "Anna"};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, c), attese[c]) << c;
        EXPECT_EQ(clienti->currentColumn(), 3);
        // Escape in an open cell drops what was typed there; the window stays.
        Digita("Piazza");
        EXPECT_TRUE(editore->isVisible());
        tasto(Qt::Key_Escape);
        EXPECT_FALSE(editore->isVisible());
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 3), "Via Roma, 5");
        EXPECT_TRUE(w->isVisible());
        // Escape with no cell open closes: the save question, "Annulla" keeps the window.
        t.d.risposte.push_back(RispostaAnnulla);
        tasto(Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        ASSERT_FALSE(t.d.chieste.empty());
        EXPECT_EQ(t.d.chieste.back().Titolo, "Database Modificatato:");
        t.d.risposte.push_back(RispostaNo);
        tasto(Qt::Key_Escape);
    });
    t.f.Esegui("Ricevitori_4");
    EXPECT_TRUE(vista);
    EXPECT_FALSE(std::filesystem::exists(t.c / FileClienti));
    // Opened and closed with no change: no question, no database written.
    t.d.chieste.clear();
    QuandoAperta("DatiClienti", [&](QWidget* w) { w->close(); });
    t.f.Esegui("Ricevitori_4");
    EXPECT_TRUE(t.d.chieste.empty());
    EXPECT_FALSE(std::filesystem::exists(t.c / FileClienti));
}

// Return in the customer grid moves on to the next cell and in the sheet grid
// down a row: neither puts a customer on the sheet, which only its button and a
// double click on the customer do.
TEST(DatiClienti, InvioNelleGriglieNonAggiungeAllaScheda) {
    FinestraProva t(100);
    t.p.Sistema.NomeSistema = "prova";
    t.c.Scrivi(FileClienti, "1\r\nRossi\r\n06 1\r\n\r\n\r\n2\r\nBianchi\r\n\r\n\r\n\r\n");
    bool vista = false;
    QuandoAperta("DatiClienti", [&](QWidget* w) {
        vista = true;
        auto* clienti = Trova<QTableWidget>(w, "MSFlNomiClienti");
        auto* scheda = Trova<QTableWidget>(w, "MSFlPartec");
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }));
        clienti->setFocus();
        clienti->setCurrentCell(0, 4);
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(clienti, k);
        EXPECT_EQ(clienti->currentRow(), 1);  // past the row's end onto the next
        EXPECT_EQ(clienti->currentColumn(), 2);
        scheda->setFocus();
        QTest::keyClick(scheda, Qt::Key_Return);
        EXPECT_EQ(Cella(w, "MSFlPartec", 0, 1), "");
        EXPECT_FALSE(w->findChild<QLineEdit*>("Text1")->isVisible());
        // The button and a double click do add.
        clienti->setCurrentCell(1, 1);
        Trova<QPushButton>(w, "ComInserisci")->click();
        EXPECT_EQ(Cella(w, "MSFlPartec", 0, 1), "Bianchi");
        const QPoint centro = clienti->visualItemRect(clienti->item(0, 1)).center();
        QTest::mouseClick(clienti->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(clienti->viewport(), Qt::LeftButton, {}, centro);
        EXPECT_EQ(Cella(w, "MSFlPartec", 1, 1), "Rossi");
        t.d.risposte.push_back(RispostaNo);
        w->close();
    });
    t.f.Esegui("Ricevitori_4");
    EXPECT_TRUE(vista);
}

// Return at the end of a cell's edit writes it and moves on as Tab does, so the
// next field typed lands in its own cell; Return with no cell open moves on too,
// and past the last cell onto a new row's name, never staying on the note.
TEST(DatiClienti, InvioDopoLaModificaPassaAllaCellaSeguente) {
    FinestraProva t(100);
    t.p.Sistema.NomeSistema = "prova";
    bool vista = false;
    QuandoAperta("DatiClienti", [&](QWidget* w) {
        vista = true;
        auto* clienti = Trova<QTableWidget>(w, "MSFlNomiClienti");
        auto* editore = Trova<QLineEdit>(w, "Text1");
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }));
        // The one blank row: Return on its last cell goes back to its name, adding no row.
        clienti->setFocus();
        clienti->setCurrentCell(0, 4);
        QTest::keyClick(clienti, Qt::Key_Return);
        EXPECT_EQ(clienti->rowCount(), 1);
        EXPECT_EQ(clienti->currentColumn(), 1);
        Trova<QPushButton>(w, "ComPulsanti_0")->click();  // "Inserisci Riga": the editor on the name
        ASSERT_TRUE(editore->isVisible());
        Digita("Mario Rossi");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(editore->isVisible());
        EXPECT_EQ(clienti->currentColumn(), 2);
        Digita("0612");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 1), "Mario Rossi");
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 2), "0612");
        EXPECT_EQ(clienti->currentColumn(), 3);
        // No cell open: Return moves on all the same.
        ASSERT_EQ(QApplication::focusWidget(), clienti);
        QTest::keyClick(clienti, Qt::Key_Return);
        EXPECT_EQ(clienti->currentColumn(), 4);
        Digita("nota uno");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(clienti->rowCount(), 2);
        EXPECT_EQ(clienti->currentRow(), 1);
        EXPECT_EQ(clienti->currentColumn(), 1);
        Digita("Anna Bianchi");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 0, 4), "nota uno");
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 1, 0), "2");
        EXPECT_EQ(Cella(w, "MSFlNomiClienti", 1, 1), "Anna Bianchi");
        // And with no cell open on the last cell of the last customer.
        clienti->setCurrentCell(1, 4);
        QTest::keyClick(clienti, Qt::Key_Return);
        EXPECT_EQ(clienti->rowCount(), 3);
        EXPECT_EQ(clienti->currentRow(), 2);
        EXPECT_EQ(clienti->currentColumn(), 1);
        t.d.risposte.push_back(RispostaNo);
        w->close();
    });
    t.f.Esegui("Ricevitori_4");
    EXPECT_TRUE(vista);
}
