#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "gui/app/QuadranteNumeri.h"

namespace {

QPoint Centro(QuadranteNumeri& q, int n) {
    return q.visualItemRect(q.item((n - 1) / 10, (n - 1) % 10)).center();
}

// A board in Gesti or Tabella mode laid out as the owners do, for the events to find their cells.
struct Banco {
    explicit Banco(const OpzioniQuadrante& o) : q(o, nullptr, QRect(0, 0, 400, 200)) { q.show(); }
    QuadranteNumeri q;
};

}  // namespace

// Which keys each key set hands to the owner (8 for Backspace, 13 for Return
// and Enter), and what the board does with the others: they stay the table's.
TEST(QuadranteNumeri, TastiRiferitiPerInsieme) {
    struct Caso {
        TastiQuadrante tasti;
        Qt::Key tasto;
        QString testo;
        int riferito;  // -1: not reported
    } casi[] = {
        {TastiQuadrante::Segno, Qt::Key_Backspace, "", 8},
        {TastiQuadrante::Segno, Qt::Key_Minus, "-", '-'},
        {TastiQuadrante::Segno, Qt::Key_C, "c", 'c'},
        {TastiQuadrante::Segno, Qt::Key_C, "C", 'C'},
        {TastiQuadrante::Segno, Qt::Key_Space, " ", ' '},
        {TastiQuadrante::Segno, Qt::Key_Plus, "+", '+'},
        {TastiQuadrante::Segno, Qt::Key_S, "s", 's'},
        {TastiQuadrante::Segno, Qt::Key_S, "S", 'S'},
        {TastiQuadrante::Segno, Qt::Key_F, "f", -1},
        {TastiQuadrante::Segno, Qt::Key_Right, "", -1},
        {TastiQuadrante::Stampabili, Qt::Key_Backspace, "", 8},
        {TastiQuadrante::Stampabili, Qt::Key_F, "F", 'F'},
        {TastiQuadrante::Stampabili, Qt::Key_7, "7", '7'},
        {TastiQuadrante::Stampabili, Qt::Key_AsciiTilde, "~", '~'},
        {TastiQuadrante::Stampabili, Qt::Key_Right, "", -1},
        {TastiQuadrante::Stampabili, Qt::Key_Return, "\r", 13},  // the owner moves on
        {TastiQuadrante::Stampabili, Qt::Key_Enter, "", 13},
        {TastiQuadrante::Stampabili, Qt::Key_Agrave, QString::fromUtf8("à"), -1},
        {TastiQuadrante::Nessuno, Qt::Key_Backspace, "", -1},
        {TastiQuadrante::Nessuno, Qt::Key_S, "s", -1},
    };
    for (const ModoQuadrante modo : {ModoQuadrante::Gesti, ModoQuadrante::Tabella})
        for (const Caso& c : casi) {
            SCOPED_TRACE(QString("modo %1 tasto \"%2\"").arg(int(modo)).arg(c.testo).toStdString());
            Banco b({modo, c.tasti, false, "MSFQuadrante"});
            b.q.setCurrentCell(2, 3);
            QSignalSpy riferiti(&b.q, &QuadranteNumeri::TastoPremuto);
            QKeyEvent e(QEvent::KeyPress, c.tasto, Qt::NoModifier, c.testo);
            QApplication::sendEvent(&b.q, &e);
            if (c.riferito < 0) {
                EXPECT_EQ(riferiti.count(), 0);
            } else {
                ASSERT_EQ(riferiti.count(), 1);
                EXPECT_EQ(riferiti.at(0).at(0).toInt(), c.riferito);
                // A reported key leaves the cursor to the owner.
                EXPECT_EQ(b.q.currentRow() * 10 + b.q.currentColumn(), 23);
            }
            EXPECT_EQ(b.q.Numeri(), 0u);
        }
}

// The keys of a board that marks its members: which add, which remove, which
// do nothing, and the cursor moving on (50 to 1) after each of its keys.
TEST(QuadranteNumeri, TastiCheSegnano) {
    struct Caso {
        Qt::Key tasto;
        QString testo;
        int corrente;
        bool prima, dopo;
        int cursore;
    } casi[] = {
        {Qt::Key_Space, " ", 24, false, true, 25}, {Qt::Key_Plus, "+", 24, false, true, 25},
        {Qt::Key_S, "S", 50, false, true, 1},      {Qt::Key_S, "s", 24, true, true, 25},
        {Qt::Key_Backspace, "", 24, true, false, 25}, {Qt::Key_Minus, "-", 24, true, false, 25},
        {Qt::Key_C, "C", 50, true, false, 1},      {Qt::Key_C, "c", 24, false, false, 25},
        {Qt::Key_F, "f", 24, false, false, 24},    {Qt::Key_F, "F", 24, true, true, 24},
        {Qt::Key_Right, "", 24, false, false, 25}, {Qt::Key_Down, "", 24, false, false, 34},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QString("tasto \"%1\" su %2").arg(c.testo).arg(c.corrente).toStdString());
        QuadranteNumeri q;
        q.show();
        if (c.prima) q.ImpostaNumeri(uint64_t{1} << c.corrente);
        q.setCurrentCell((c.corrente - 1) / 10, (c.corrente - 1) % 10);
        QSignalSpy cambiato(&q, &QuadranteNumeri::Cambiato), gesto(&q, &QuadranteNumeri::Gesto),
            riferiti(&q, &QuadranteNumeri::TastoPremuto);
        QKeyEvent e(QEvent::KeyPress, c.tasto, Qt::NoModifier, c.testo);
        QApplication::sendEvent(&q, &e);
        EXPECT_EQ(bool(q.Numeri() >> c.corrente & 1), c.dopo);
        EXPECT_EQ(q.NumeroCorrente(), c.cursore);
        const bool delQuadrante = c.cursore != c.corrente && !c.testo.isEmpty();
        const bool backspace = c.tasto == Qt::Key_Backspace;
        EXPECT_EQ(cambiato.count(), delQuadrante || backspace ? 1 : 0);
        EXPECT_EQ(gesto.count(), delQuadrante || backspace ? 1 : 0);
        EXPECT_EQ(riferiti.count(), 0);
    }
}

// The mouse on a board in Gesti mode: nothing changes on the board; moves,
// releases and clicks are reported, a click only after a press on the board.
TEST(QuadranteNumeri, GestiRiferiti) {
    Banco b({ModoQuadrante::Gesti, TastiQuadrante::Stampabili, false, "MSFlexGrid3"});
    EXPECT_EQ(b.q.objectName(), "MSFlexGrid3");
    QSignalSpy rilasci(&b.q, &QuadranteNumeri::Rilascio), clic(&b.q, &QuadranteNumeri::Clic);
    b.q.setCurrentCell(0, 0);
    QTest::mouseClick(b.q.viewport(), Qt::RightButton, {}, Centro(b.q, 17));
    ASSERT_EQ(rilasci.count(), 1);
    EXPECT_EQ(rilasci.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    ASSERT_EQ(clic.count(), 1);
    EXPECT_EQ(clic.at(0).at(0).toInt(), 1);
    EXPECT_EQ(clic.at(0).at(1).toInt(), 6);
    EXPECT_EQ(b.q.NumeroCorrente(), 1);  // the owner moves the cursor
    // A release without a press on the board is reported, but is no click.
    QMouseEvent r(QEvent::MouseButtonRelease, Centro(b.q, 30), b.q.viewport()->mapToGlobal(Centro(b.q, 30)),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.q.viewport(), &r);
    EXPECT_EQ(rilasci.count(), 2);
    EXPECT_EQ(clic.count(), 1);
    QSignalSpy movimenti(&b.q, &QuadranteNumeri::Movimento);
    QMouseEvent m(QEvent::MouseMove, Centro(b.q, 42), b.q.viewport()->mapToGlobal(Centro(b.q, 42)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b.q.viewport(), &m);
    ASSERT_EQ(movimenti.count(), 1);
    EXPECT_EQ(movimenti.at(0).at(0).toInt(), 4);
    EXPECT_EQ(movimenti.at(0).at(1).toInt(), 1);
    EXPECT_EQ(movimenti.at(0).at(2).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::LeftButton));
    EXPECT_EQ(b.q.Numeri(), 0u);
}

// A board in Tabella mode stays a table: the press makes the cell current and a
// left click gives `cellClicked`; the release is reported with its button only when asked.
TEST(QuadranteNumeri, TabellaRiferisceIlRilascioSeRichiesto) {
    for (const bool alRilascio : {false, true})
        for (const Qt::MouseButton pulsante : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(QString("al rilascio %1, pulsante %2").arg(alRilascio).arg(int(pulsante)).toStdString());
            Banco b({ModoQuadrante::Tabella, TastiQuadrante::Nessuno, alRilascio, "MSFQuadrante"});
            EXPECT_EQ(b.q.item(2, 4)->text(), " 25");
            EXPECT_EQ(b.q.item(2, 4)->background().color(), b.q.palette().color(QPalette::Button));
            QSignalSpy clic(&b.q, &QuadranteNumeri::Clic), cella(&b.q, &QTableWidget::cellClicked);
            QTest::mouseClick(b.q.viewport(), pulsante, {}, Centro(b.q, 25));
            EXPECT_EQ(b.q.NumeroCorrente(), 25);
            EXPECT_EQ(cella.count(), pulsante == Qt::LeftButton ? 1 : 0);
            ASSERT_EQ(clic.count(), alRilascio ? 1 : 0);
            if (alRilascio) {
                EXPECT_EQ(clic.at(0).at(0).toInt(), 2);
                EXPECT_EQ(clic.at(0).at(1).toInt(), 4);
                EXPECT_EQ(clic.at(0).at(2).value<Qt::MouseButton>(), pulsante);
            }
        }
}
