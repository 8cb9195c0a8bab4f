// A key acts on its release only in the widget its press went to.  The
// release of Enter that closed a dialog, or of a key whose press a shortcut
// took, reaches whatever has the focus next: there it must do nothing.
//
//     if (e->type() == QEvent::KeyRelease && RilascioDelTastoPremuto(static_cast<QKeyEvent*>(e))) ...
#pragma once

class QKeyEvent;
class QWidget;

// True for the release (not a repeat) of a key whose press was delivered to
// the same widget as this release; false for any other event.  The presses
// are followed from the start of the application.
bool RilascioDelTastoPremuto(const QKeyEvent* rilascio);

// True while a modal dialog is open and `w` lies outside it (in the window
// the dialog stands over, or any other): its keys and shortcuts wait.  The
// shortcuts of such widgets are dropped for the whole application.
bool FuoriDallaModale(const QWidget* w);

// True for a modifier or lock key pressed alone (Shift, Ctrl, Alt, AltGr,
// Meta, Caps Lock, Num Lock...): it is no key of its own, only part of the
// next one.
bool SoloModificatore(const QKeyEvent* k);

// True when the key with its modifiers is bound to an action or shortcut of
// the window `w` stands in (a menu item's "Ctrl+A"), enabled or not: that
// key belongs to its command, never to the control that has the focus.
bool ScorciatoiaDellaFinestra(const QKeyEvent* k, const QWidget* w);

// The one rule of the keys on every board and strip that holds numbers of the
// play (the number board, the EuroNumeri strips, the pyramid's and the reduced
// systems' boards, the condition editors' strips): only a key pressed without
// Ctrl, Alt or Meta may act on it, Shift with a character being that
// character.  Escape, Tab, Return and Enter, the function keys and a modifier
// pressed alone never act: they belong to the window, so a reflex Ctrl+S or
// F5 never changes the play.
bool TastoDiGioco(const QKeyEvent* k);
// True for a key pressed with Ctrl, Alt or Meta: it never acts on a board,
// not even as the window's own key there (Return in the designs' editor).
bool TastoConModificatore(const QKeyEvent* k);
