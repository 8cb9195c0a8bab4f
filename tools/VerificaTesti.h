// The text-fit check of the screenshot program: walks a window as it is
// pictured and lists every text the user cannot read whole.  One line a fault:
//     window <TAB> object path <TAB> "text" <TAB> kind <TAB> needs N px, has M px
// Kinds: "testo" (a label, button, tick box, group title, tab, combo item,
// header section or cell wider or taller than its room, or elided with "…"),
// "fuori" (a visible widget outside its parent's area), "sovrapposto" (two
// texts, or a text and a widget over it, overlapping), "titolo" (a caption the
// frame cuts), "scorre" (a small table that has to scroll to show its rows or
// columns, or a window that scrolls on a side the screen has room for),
// "grafico" (a text a chart draws outside the chart).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The faults of `finestra` and everything visible inside it; `nome` names the
// picture in each line.
QStringList VerificaTesti(QWidget* finestra, const QString& nome);

// The caption rule (LarghezzaTitolo and IngombroTitolo of the window
// geometry): the room a frame leaves to its title text at its width.
int SpazioTitolo(const QWidget* finestra);

// The pictures of the commands `finestra` shows: one line a button with a
// picture, "picture key <TAB> command <TAB> object path", the key the same
// for the same drawing, the command its tooltip (else its text) with its
// blanks collapsed.  One picture is meant for one command.
QStringList FigureComandi(QWidget* finestra, const QString& nome);
