// Types a number into a text field of a window and leaves the field, as a
// user does before the next control (a range chooser couples its pair then).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

inline void DigitaCampo(QWidget* w, const QString& nome, int valore) {
    auto* t = w->findChild<QLineEdit*>(nome);
    ASSERT_TRUE(t) << nome.toStdString();
    t->selectAll();
    QTest::keyClicks(t, QString::number(valore));
    QFocusEvent fuori(QEvent::FocusOut);
    QApplication::sendEvent(t, &fuori);
}
