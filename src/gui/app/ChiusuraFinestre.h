// The one way a window of the program closes, whatever asked for it: its
// own button ("Chiudi", " OK"...), Escape, or the close box of its frame.
#pragma once

class QMdiSubWindow;
class QWidget;

// The frame the main window gave `finestra` (Quintastella::MostraFiglia);
// null for a window on its own, such as a modal dialog.
QMdiSubWindow* CorniceFiglia(const QWidget* finestra);

// Closes `finestra` as the close box of its frame does.  A child of the main
// window closes its frame: the frame asks the window first (its closeEvent
// may refuse, or put the closing off: a computation still running, a save
// question answered "Annulla") and, once the window agrees, goes with it, so
// that no empty titled frame stays behind.  A window on its own closes
// itself the same way (a dialog through its reject path).  A window stays
// while a modal dialog of its own (or of a dialog it opened) is open.  True
// when the window closed.
bool ChiudiFinestra(QWidget* finestra);
