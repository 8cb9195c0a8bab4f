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
// systems' boards, the condition editors' grids and strips): only a key
// pressed without Ctrl, Alt or Meta that types a character (Shift with a
// character being that character), or Backspace, Delete, Return or Enter, may
// act on it.  Return and Enter keep the board's own meaning (they move on to
// the next cell, or toggle where every key toggles) and stay on the board
// (`TabelloneDiGioco`).  Escape, Tab, the function keys and a modifier pressed
// alone never act: they belong to the window, so a reflex Ctrl+S or F5 never
// changes the play.  The navigation keys (arrows, Home, End, Page Up/Down)
// only move the cursor, and a key that types nothing (Insert, the Menu key)
// changes nothing.
bool TastoDiGioco(const QKeyEvent* k);
// True for a key pressed with Ctrl, Alt or Meta: it never acts on a board,
// not even as the window's own key there (Return in the designs' editor).
bool TastoConModificatore(const QKeyEvent* k);
// Return or Enter (of the keypad too) pressed without Ctrl, Alt or Meta.
bool TastoInvio(const QKeyEvent* k);

// Makes `tabellone` a board or strip of the play for Return and Enter: pressed
// on it, or on a cell's editor it holds, they end there, whatever the board
// did with them, and never reach its window (the default button, a window's
// own Enter).  Every board that asks `TastoDiGioco` is marked so.
void TabelloneDiGioco(QWidget* tabellone);

// Every button of `finestra` (a window that holds a board of the play) is
// pressed by a click, Space or its shortcut, never by a Return as the
// window's default: no button there becomes the default by itself.
void PulsantiSenzaInvio(QWidget* finestra);
