// The keys a box that takes only digits lets through besides the digits.
#pragma once

class QKeyEvent;

// True for the standard editing keys every box keeps: select all, copy, cut,
// undo and redo, Backspace and Delete, the cursor moves (Left, Right, Home,
// End, by word) and the selections made with Shift; a paste only when the
// clipboard holds nothing but digits.  The filters of the digit-only boxes
// let these pass before they drop what is not a digit.
bool TastoDiModifica(const QKeyEvent* k);
