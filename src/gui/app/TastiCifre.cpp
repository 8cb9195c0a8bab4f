/*
 * Tells a digit-only filter which editing keys to let through: a paste is judged by the clipboard
 * alone, then come the platform's standard shortcuts, then a few plain keys by their code.
 */
#include "gui/app/TastiCifre.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

bool TastoDiModifica(const QKeyEvent* k) {
    if (k->matches(QKeySequence::Paste)) {
        // Only 0-9 count, so "12 3" is refused; an empty clipboard passes, as all_of is true for
        // no characters.
        const QString testo = QGuiApplication::clipboard()->text();
        return std::all_of(testo.begin(), testo.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    }
    static constexpr QKeySequence::StandardKey standard[] = {
        QKeySequence::SelectAll,          QKeySequence::Copy,
        QKeySequence::Cut,                QKeySequence::Undo,
        QKeySequence::Redo,               QKeySequence::Delete,
        QKeySequence::Backspace,          QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,    QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,    QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar, QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
    };
    if (std::any_of(std::begin(standard), std::end(standard), [k](auto s) { return k->matches(s); })) return true;
    // Catches these keys with Shift or Ctrl where the platform binds no standard sequence to them;
    // Alt and Meta combinations stay out.
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: return !(k->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    default: return false;
    }
}
