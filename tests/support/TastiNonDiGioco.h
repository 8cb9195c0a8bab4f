// The keys no board or strip of the play may act on, each pressed as a user
// presses it: a modifier alone with no text, every other key through the
// shortcut map first.  The window tests press each on a board and check that
// what the board holds did not change: the chords and the window's keys, the
// navigation keys that only move and the keys that type nothing.
#pragma once

#include <QTest>
#include <QWidget>
#include <vector>

struct TastoNonDiGioco {
    const char* Nome;
    Qt::Key Tasto;
    Qt::KeyboardModifiers Modificatori;
};

inline const std::vector<TastoNonDiGioco>& TastiNonDiGioco() {
    static const std::vector<TastoNonDiGioco> tasti = {
        {"Ctrl", Qt::Key_Control, {}},
        {"Shift", Qt::Key_Shift, {}},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier},
        {"Meta+Plus", Qt::Key_Plus, Qt::MetaModifier},
        {"Ctrl+Plus", Qt::Key_Plus, Qt::ControlModifier},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier},
        {"F5", Qt::Key_F5, {}},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier},
        {"Escape", Qt::Key_Escape, {}},
        {"Tab", Qt::Key_Tab, {}},
        {"Left", Qt::Key_Left, {}},
        {"Right", Qt::Key_Right, {}},
        {"Up", Qt::Key_Up, {}},
        {"Down", Qt::Key_Down, {}},
        {"Home", Qt::Key_Home, {}},
        {"End", Qt::Key_End, {}},
        {"Page Up", Qt::Key_PageUp, {}},
        {"Page Down", Qt::Key_PageDown, {}},
        {"Insert", Qt::Key_Insert, {}},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"Menu", Qt::Key_Menu, {}},
    };
    return tasti;
}

// Return and Enter (the keypad's), each pressed as a user presses it: on a
// board or strip of the play they keep the board's own meaning (they move on,
// or toggle where every key toggles) and never press a button of the window
// nor close it.
inline const std::vector<TastoNonDiGioco>& TastiInvio() {
    static const std::vector<TastoNonDiGioco> tasti = {
        {"Return", Qt::Key_Return, {}},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    return tasti;
}

inline void Premi(QWidget* w, const TastoNonDiGioco& t) {
    if (t.Tasto == Qt::Key_Control || t.Tasto == Qt::Key_Shift)
        QTest::sendKeyEvent(QTest::Click, w, t.Tasto, QString(), t.Modificatori);
    else
        QTest::keyClick(w, t.Tasto, t.Modificatori);
}
